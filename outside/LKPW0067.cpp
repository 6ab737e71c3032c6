// LKPW0067 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0067 : PlaceholderWindow {
    LKPW0067() : PlaceholderWindow("LKPW0067") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0067, "PGMS\\LKP\\LKPW0067.DLL");
}  // namespace erp::outside
