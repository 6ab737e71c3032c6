// The answer of the customer's credit situation routine (CHK00129) that the
// invoice screens and the packing order ask before an invoice goes on.
#pragma once

#include "runtime/fields/field.hpp"

namespace erp::sls {

// "N": the customer's credit allows no invoice.
inline bool credit_refuses_invoice(const Text<1>& allowed) { return allowed == "N"; }

}  // namespace erp::sls
