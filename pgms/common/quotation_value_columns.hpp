// An entry of the quotation value columns' table that CHK00029 fills (ten
// entries of 19 characters, one for each of a quotation's additional
// values): the column's code and name and its two price flags, "S" when the
// column's value adds to the first or to the second price.
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct QuotationValueColumn {
    Text<2> code;
    Text<15> name;
    Text<1> price_flag_1;
    Text<1> price_flag_2;

    bool adds_to_first_price() const { return price_flag_1.view() == "S"; }
    bool adds_to_second_price() const { return price_flag_2.view() == "S"; }
};
static_assert(sizeof(QuotationValueColumn) == 19 && offsetof(QuotationValueColumn, price_flag_1) == 17);

}  // namespace erp::pgms
