// STDR0017 finer numeric-text converter: (1) text 20 in, (2) signed digits
// 8.10 out, for values with more than eight decimals.
#include "outside/numeric_text.hpp"
#include "routines/STDR/STDR0017.hpp"

namespace erp::outside {
using STDR0017 = NumericTextConverter<20, 8, 10>;
ERP_REGISTER_PROGRAM(STDR0017, routines::STDR0017);
}  // namespace erp::outside
