// STDR0016 numeric-text converter: (1) text 18 in, (2) signed digits 8.10 out.
#include "outside/numeric_text.hpp"
#include "routines/STDR/STDR0016.hpp"

namespace erp::outside {
using STDR0016 = NumericTextConverter<18, 8, 10>;
ERP_REGISTER_PROGRAM(STDR0016, routines::STDR0016);
}  // namespace erp::outside
