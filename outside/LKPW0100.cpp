// LKPW0100 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0100 : PlaceholderWindow {
    LKPW0100() : PlaceholderWindow("LKPW0100") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0100, "PGMS\\LKP\\LKPW0100.DLL");
}  // namespace erp::outside
