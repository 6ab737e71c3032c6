// LKPW0175 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0175 : PlaceholderWindow {
    LKPW0175() : PlaceholderWindow("LKPW0175") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0175, "PGMS\\LKP\\LKPW0175.DLL");
}  // namespace erp::outside
