// The value components of a quotation as CHK00029 gives them: the table
// the item-by-supplier register PURP0006 shows and the quotation map
// PURI0011 prints by.
#pragma once

#include <array>
#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp::pur {

inline constexpr std::size_t kQuotationComponents = 10;

// One row of COMPONENT-TABLE (19 bytes). A new row is "00" and blanks: the
// routine leaves a component without a register row as the caller put it.
struct QuotationComponent {
    Num<2> number;   // COMPONENT-NUMBER
    Text<15> name;   // COMPONENT-NAME, blank: not in use
    Text<1> flag_1;  // "S": added into TOTAL-WITH-FLAG-1
    Text<1> flag_2;  // "S": added into TOTAL-WITH-FLAG-2

    bool adds_to_total_1() const { return flag_1.view() == "S"; }
    bool adds_to_total_2() const { return flag_2.view() == "S"; }
};
static_assert(sizeof(QuotationComponent) == 19 && offsetof(QuotationComponent, flag_1) == 17);

using QuotationComponents = std::array<QuotationComponent, kQuotationComponents>;
static_assert(sizeof(QuotationComponents) == 190);

}  // namespace erp::pur
