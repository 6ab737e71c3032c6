// LKPW0168 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0168 : PlaceholderWindow {
    LKPW0168() : PlaceholderWindow("LKPW0168") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0168, "PGMS\\LKP\\LKPW0168.DLL");
}  // namespace erp::outside
