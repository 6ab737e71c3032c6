// LKPW0077 stand-in: a window of the wider suite that the item position window
// LKPW0015 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0077 : PlaceholderWindow {
    LKPW0077() : PlaceholderWindow("LKPW0077") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0077, "PGMS\\LKP\\LKPW0077.DLL");
}  // namespace erp::outside
