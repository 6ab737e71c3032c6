// CHK00142 company purchasing parameters: function "1", the 124-character
// record (company_parameters.hpp), blank when none is stored. Positions
// 41-55 hold the default person code.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00142.hpp"

namespace erp::outside {
namespace {
struct CHK00142 : ParameterReader<124> {
    CHK00142() : ParameterReader("CHK00142", {}) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00142, routines::CHK00142);
}  // namespace erp::outside
