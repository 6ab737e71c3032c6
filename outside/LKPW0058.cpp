// LKPW0058 stand-in: a window of the wider suite that the item position window
// LKPW0015 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0058 : PlaceholderWindow {
    LKPW0058() : PlaceholderWindow("LKPW0058") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0058, "PGMS\\LKP\\LKPW0058.DLL");
}  // namespace erp::outside
