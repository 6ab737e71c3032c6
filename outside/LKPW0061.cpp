// LKPW0061 stand-in: a window of the wider suite that the item allocations
// window LKPW0006 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0061 : PlaceholderWindow {
    LKPW0061() : PlaceholderWindow("LKPW0061") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0061, "PGMS\\LKP\\LKPW0061.DLL");
}  // namespace erp::outside
