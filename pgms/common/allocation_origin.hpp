// The origin of a production order's material allocation (AALOC_ORIGEM), as
// the allocation screen shows it and the cost reports total it.
#pragma once

#include "runtime/fields/field.hpp"

namespace erp::pgms {

// "P": planned with the order.
inline bool planned_allocation(const Text<1>& origin) { return origin == "P"; }
// "M": added by hand.
inline bool manual_allocation(const Text<1>& origin) { return origin == "M"; }
// "E": a loss.
inline bool loss_allocation(const Text<1>& origin) { return origin == "E"; }

}  // namespace erp::pgms
