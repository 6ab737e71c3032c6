// CHK00241 fiscal settings of the company and unit: function "1", the
// 868-character record (company_parameters.hpp). Position 91 is the tax
// regime ("1" Simples Nacional, "3" normal regime), which the invoice header
// insert also reads as the switch of the unit's standard text ("1" adds it);
// 92-96 a rate of 9(3)V9(2); 97 and 98-100 the flag and code of the unit's
// standard text; 101-104 the unit's ISS rate, 9(2)V9(2), which the
// invoice lines screen gives a service line. With nothing stored: the rates
// zeros, the rest blank.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00241.hpp"

namespace erp::outside {
namespace chk00241_local {
namespace {
constexpr ParameterDefault kDefaults[] = {{92, "00000"}, {101, "0000"}};
struct CHK00241 : ParameterReader<868> {
    CHK00241() : ParameterReader("CHK00241", kDefaults) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00241, routines::CHK00241);
}  // namespace chk00241_local
}  // namespace erp::outside
