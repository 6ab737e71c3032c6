// LKPW0065 stand-in: a window of the wider suite that the item allocations
// window LKPW0006 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0065 : PlaceholderWindow {
    LKPW0065() : PlaceholderWindow("LKPW0065") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0065, "PGMS\\LKP\\LKPW0065.DLL");
}  // namespace erp::outside
