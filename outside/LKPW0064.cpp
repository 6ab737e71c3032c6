// LKPW0064 stand-in: a window of the wider suite that the item allocations
// window LKPW0006 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0064 : PlaceholderWindow {
    LKPW0064() : PlaceholderWindow("LKPW0064") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0064, "PGMS\\LKP\\LKPW0064.DLL");
}  // namespace erp::outside
