// LKPW0072 stand-in: a window of the wider suite that the item position window
// LKPW0015 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0072 : PlaceholderWindow {
    LKPW0072() : PlaceholderWindow("LKPW0072") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0072, "PGMS\\LKP\\LKPW0072.DLL");
}  // namespace erp::outside
