// LKPW0164 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0164 : PlaceholderWindow {
    LKPW0164() : PlaceholderWindow("LKPW0164") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0164, "PGMS\\LKP\\LKPW0164.DLL");
}  // namespace erp::outside
