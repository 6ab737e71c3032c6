// LKPW0184 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0184 : PlaceholderWindow {
    LKPW0184() : PlaceholderWindow("LKPW0184") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0184, "PGMS\\LKP\\LKPW0184.DLL");
}  // namespace erp::outside
