// LKPW0057 stand-in: a window of the wider suite that the item allocations
// window LKPW0006 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0057 : PlaceholderWindow {
    LKPW0057() : PlaceholderWindow("LKPW0057") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0057, "PGMS\\LKP\\LKPW0057.DLL");
}  // namespace erp::outside
