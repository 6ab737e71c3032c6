// LKPW0146 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0146 : PlaceholderWindow {
    LKPW0146() : PlaceholderWindow("LKPW0146") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0146, "PGMS\\LKP\\LKPW0146.DLL");
}  // namespace erp::outside
