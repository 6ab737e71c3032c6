// An address as the partner readers give it and as the address-text
// routine CHK00080 takes it (its key, 125 characters): street, number,
// complement, district, postal code, city and state back to back.
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"
#include "runtime/fields/record_bytes.hpp"

namespace erp::sls {

struct AddressArea : RecordBytes<AddressArea> {
    Text<40> street;      //   0
    Num<5> number;        //  40
    Text<10> complement;  //  45
    Text<30> district;    //  55
    Num<8> postal_code;   //  85
    Text<30> city;        //  93
    Text<2> state;        // 123
};
static_assert(sizeof(AddressArea) == 125 && offsetof(AddressArea, number) == 40 &&
              offsetof(AddressArea, postal_code) == 85 && offsetof(AddressArea, city) == 93 &&
              offsetof(AddressArea, state) == 123);

}  // namespace erp::sls
