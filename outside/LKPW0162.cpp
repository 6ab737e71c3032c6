// LKPW0162 stand-in: a window of the wider suite that the receiving-interface
// window LKPW0022 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0162 : PlaceholderWindow {
    LKPW0162() : PlaceholderWindow("LKPW0162") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0162, "PGMS\\LKP\\LKPW0162.DLL");
}  // namespace erp::outside
