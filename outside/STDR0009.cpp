// STDR0009 quantity editor: (1) edit code text 2, (2) text 20 out, (3) signed
// digits 8.10. Codes "03" and "12" (quantities) and "06" (a signed
// balance) all show three decimals: "-40,000", "1234,5" as "1234,500".
#include "outside/number_editor.hpp"
#include "routines/STDR/STDR0009.hpp"

namespace erp::outside {
inline constexpr EditCode kQuantityCodes[] = {{"03", 3}, {"06", 3}, {"12", 3}};
using STDR0009 = NumberEditor<8, 10, kQuantityCodes, 3>;
ERP_REGISTER_PROGRAM(STDR0009, routines::STDR0009);
}  // namespace erp::outside
