// LKPW0171 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0171 : PlaceholderWindow {
    LKPW0171() : PlaceholderWindow("LKPW0171") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0171, "PGMS\\LKP\\LKPW0171.DLL");
}  // namespace erp::outside
