// CHK00097 stock settings of the company and unit: function "1", the
// 99-character record (company_parameters.hpp). Positions 5-6, 7-8 and 9-10
// are two-digit settings, zeros when none is stored; position 76 is the
// price-check mode and 87 the order-read option of the receiving-interface
// manager.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00097.hpp"

namespace erp::outside {
namespace chk00097_local {
namespace {
constexpr ParameterDefault kDefaults[] = {{5, "000000"}};
struct CHK00097 : ParameterReader<99> {
    CHK00097() : ParameterReader("CHK00097", kDefaults) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00097, routines::CHK00097);
}  // namespace chk00097_local
}  // namespace erp::outside
