// CHK00158 company settings: function "1", the 151-character record
// (company_parameters.hpp). Positions 72-76 hold the company's currency.
// When none is stored: the national currency, code "00000"; positions 79-80
// (two digits) and 89-92, 93-96 (rates of 9(2)V9(2)) zeros; the other
// settings its callers read (57-71, 88, 123, 124-132, 134, 145) blank.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00158.hpp"

namespace erp::outside {
namespace chk00158_local {
namespace {
constexpr ParameterDefault kDefaults[] = {{72, "00000"}, {79, "00"}, {89, "00000000"}};
struct CHK00158 : ParameterReader<151> {
    CHK00158() : ParameterReader("CHK00158", kDefaults) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00158, routines::CHK00158);
}  // namespace chk00158_local
}  // namespace erp::outside
