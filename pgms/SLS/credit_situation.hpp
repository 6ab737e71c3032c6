// The answer of the customer's credit situation routine (CHK00129) that the
// invoice screens and the packing order ask before an invoice goes on.
#pragma once

#include <string_view>

#include "runtime/fields/field.hpp"

namespace erp::sls {

// "N": the customer's credit allows no invoice.
inline bool credit_refuses_invoice(const Text<1>& allowed) { return allowed == "N"; }

// The routine's function for the unit's credit-check setting: "3" when the
// setting is "S", else "4".
inline std::string_view credit_check_function(const Text<1>& setting) { return setting == "S" ? "3" : "4"; }

}  // namespace erp::sls
