// CHK00152 invoice defaults: function "1", the 64-character record
// (company_parameters.hpp). Positions 3-4 hold the default transport mode,
// 15-19 the default carrier, 20-21 and 22-23 the default delivery and
// billing address codes; without a stored record: no carrier and the
// customer's main address ("00") for both.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00152.hpp"

namespace erp::outside {
namespace chk00152_local {
namespace {
constexpr ParameterDefault kDefaults[] = {{15, "00000"}, {20, "00"}, {22, "00"}};
struct CHK00152 : ParameterReader<64> {
    CHK00152() : ParameterReader("CHK00152", kDefaults) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00152, routines::CHK00152);
}  // namespace chk00152_local
}  // namespace erp::outside
