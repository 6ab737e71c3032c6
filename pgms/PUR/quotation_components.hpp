// The value components of a quotation as CHK00029 gives them: the table
// the item-by-supplier register PURP0006 shows and the quotation map
// PURI0011 prints by.
#pragma once

#include <array>
#include <cstddef>

#include "pgms/shared/routine_tables.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

inline constexpr std::size_t kQuotationComponents = 10;

// A row of COMPONENT-TABLE is erp::QuotationComponent (routine_tables.hpp);
// a new row is "00" and blanks: the routine leaves a component without a
// register row as the caller put it.
using QuotationComponents = std::array<QuotationComponent, kQuotationComponents>;
static_assert(sizeof(QuotationComponents) == 190);

}  // namespace erp::pur
