// CHK00156 purchase history of an item: the statement that callers' tests
// and reviews compare with its expected text.
#pragma once

#include "pgms/LKP/reader_frame.hpp"

namespace erp::chk {

// The statement of function "5" (first open installment) for the call's
// parameters: the supplier clause (the supplier's code, or the range of
// company tax numbers sharing the supplier's root), the authorization and
// application clauses, and the outer join of ADMAPEST in the form of the
// call's database type.
db::SqlBuilder open_installment_statement(lkp::Reading& r);

}  // namespace erp::chk
