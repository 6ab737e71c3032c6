// LKPW0053 stand-in: a window of the wider suite that the item allocations
// window LKPW0006 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0053 : PlaceholderWindow {
    LKPW0053() : PlaceholderWindow("LKPW0053") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0053, "PGMS\\LKP\\LKPW0053.DLL");
}  // namespace erp::outside
