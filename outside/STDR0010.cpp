// STDR0010 value editor: (1) edit code text 2, (2) text 20 out, (3) signed
// digits 10.8. Code "03" shows two decimals: "-1234,50".
#include "outside/number_editor.hpp"
#include "routines/STDR/STDR0010.hpp"

namespace erp::outside {
inline constexpr EditCode kValueCodes[] = {{"03", 2}};
using STDR0010 = NumberEditor<10, 8, kValueCodes, 1>;
ERP_REGISTER_PROGRAM(STDR0010, routines::STDR0010);
}  // namespace erp::outside
