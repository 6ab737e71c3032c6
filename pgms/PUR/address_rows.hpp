// The address rows of a company's free e-mail addresses: the rows the
// reader PURV0007 fills ("CARREGA-TELA") and the screen PURP0007 edits.
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp::pur {

// One address row (ADDRESS-ROW, 73 bytes).
struct AddressRow {
    Num<2> number;            //  0 ROW-NUMBER
    Text<20> identification;  //  2
    Text<50> address;         // 22
    Text<1> flag;             // 72 "X" in use

    bool used() const { return flag.view() == "X"; }
};
static_assert(sizeof(AddressRow) == 73 && offsetof(AddressRow, address) == 22 && offsetof(AddressRow, flag) == 72);

inline constexpr std::size_t kAddressRows = 99;

}  // namespace erp::pur
