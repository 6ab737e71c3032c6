// LKPW0172 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0172 : PlaceholderWindow {
    LKPW0172() : PlaceholderWindow("LKPW0172") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0172, "PGMS\\LKP\\LKPW0172.DLL");
}  // namespace erp::outside
