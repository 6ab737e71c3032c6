// LKPW0094 stand-in: a window of the wider suite that the receiving-note
// consult menu LKPW0007 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0094 : PlaceholderWindow {
    LKPW0094() : PlaceholderWindow("LKPW0094") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0094, "PGMS\\LKP\\LKPW0094.DLL");
}  // namespace erp::outside
