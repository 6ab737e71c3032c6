// LKPW0123 stand-in: a window of the wider suite that the receiving-interface
// window LKPW0022 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0123 : PlaceholderWindow {
    LKPW0123() : PlaceholderWindow("LKPW0123") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0123, "PGMS\\LKP\\LKPW0123.DLL");
}  // namespace erp::outside
