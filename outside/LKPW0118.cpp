// LKPW0118 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0118 : PlaceholderWindow {
    LKPW0118() : PlaceholderWindow("LKPW0118") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0118, "PGMS\\LKP\\LKPW0118.DLL");
}  // namespace erp::outside
