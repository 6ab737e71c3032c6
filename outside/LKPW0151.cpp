// LKPW0151 stand-in: the lookup window of the selector's programs, opened from the
// main program's menu. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0151 : PlaceholderWindow {
    LKPW0151() : PlaceholderWindow("LKPW0151") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0151, "PGMS\\LKP\\LKPW0151.DLL");
}  // namespace erp::outside
