// CHK00050 supplier quotations: the statement of the best-quotation search,
// for tests and reviews to compare with its expected text.
#pragma once

#include "pgms/LKP/reader_frame.hpp"

namespace erp::chk {

// The statement of function "3" for the call's parameters: each qualified,
// active supplier's latest quotation of the item since QUOTES-SINCE, the
// supplier type, code and date joined with the concatenation operator of the
// call's database type.
db::SqlBuilder best_quotation_statement(lkp::Reading& r);

}  // namespace erp::chk
