// LKPW0038 stand-in: a window of the wider suite that the item position window
// LKPW0015 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0038 : PlaceholderWindow {
    LKPW0038() : PlaceholderWindow("LKPW0038") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0038, "PGMS\\LKP\\LKPW0038.DLL");
}  // namespace erp::outside
