// CHK00103 company receiving parameters: function "1", the 50-character
// record (company_parameters.hpp), blank when none is stored. Position 40
// switches the third lot check of the receiving-interface manager.
#include "outside/company_parameters.hpp"
#include "routines/CHK/CHK00103.hpp"

namespace erp::outside {
namespace {
struct CHK00103 : ParameterReader<50> {
    CHK00103() : ParameterReader("CHK00103", {}) {}
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00103, routines::CHK00103);
}  // namespace erp::outside
