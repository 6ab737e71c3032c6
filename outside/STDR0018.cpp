// STDR0018 numeric-text converter: (1) text 18 in, (2) signed digits 10.8 out.
#include "outside/numeric_text.hpp"
#include "routines/STDR/STDR0018.hpp"

namespace erp::outside {
using STDR0018 = NumericTextConverter<18, 10, 8>;
ERP_REGISTER_PROGRAM(STDR0018, routines::STDR0018);
}  // namespace erp::outside
