// LKPW0122 stand-in: a window of the wider suite that the receiving-interface
// windows LKPW0022 and LKPW0023 open. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0122 : PlaceholderWindow {
    LKPW0122() : PlaceholderWindow("LKPW0122") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0122, "PGMS\\LKP\\LKPW0122.DLL");
}  // namespace erp::outside
