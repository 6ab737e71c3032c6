// LKPW0165 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0165 : PlaceholderWindow {
    LKPW0165() : PlaceholderWindow("LKPW0165") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0165, "PGMS\\LKP\\LKPW0165.DLL");
}  // namespace erp::outside
