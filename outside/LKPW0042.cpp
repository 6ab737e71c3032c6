// LKPW0042 stand-in: a window of the wider suite that the item position window
// LKPW0015 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0042 : PlaceholderWindow {
    LKPW0042() : PlaceholderWindow("LKPW0042") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0042, "PGMS\\LKP\\LKPW0042.DLL");
}  // namespace erp::outside
