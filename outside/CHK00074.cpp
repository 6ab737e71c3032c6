// CHK00074 production booking settings of the company and unit: function
// "1", the 23-character record (company_parameters.hpp). Position 1 and 2:
// operation checks enforced ("S") for orders of kind "P" and "S"; 3: the
// flag handed to the booking writers; 5: the order start-date check and 6:
// the date-and-time check ("N" = check). With nothing stored nothing is
// enforced and both checks are made.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00074.hpp"

namespace erp::outside {
namespace {
constexpr ParameterDefault kDefaults[] = {{1, "NNN"}, {5, "NN"}};
struct CHK00074 : ParameterReader<23> {
    CHK00074() : ParameterReader("CHK00074", kDefaults) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00074, routines::CHK00074);
}  // namespace erp::outside
