// CHK00143 company fiscal parameters: function "1", the 157-character record
// (company_parameters.hpp), blank when none is stored. Positions 113-124 hold
// the fiscal-code classes of entries in the state, from other states and from
// abroad; the receiving-note screen shows 113-136.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00143.hpp"

namespace erp::outside {
namespace {
struct CHK00143 : ParameterReader<157> {
    CHK00143() : ParameterReader("CHK00143", {}) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00143, routines::CHK00143);
}  // namespace erp::outside
