// LKPW0178 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0178 : PlaceholderWindow {
    LKPW0178() : PlaceholderWindow("LKPW0178") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0178, "PGMS\\LKP\\LKPW0178.DLL");
}  // namespace erp::outside
