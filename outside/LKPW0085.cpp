// LKPW0085 stand-in: the location lookup that the item stock transactions
// window LKPW0001 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0085 : PlaceholderWindow {
    LKPW0085() : PlaceholderWindow("LKPW0085") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0085, "PGMS\\LKP\\LKPW0085.DLL");
}  // namespace erp::outside
