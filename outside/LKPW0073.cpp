// LKPW0073 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0073 : PlaceholderWindow {
    LKPW0073() : PlaceholderWindow("LKPW0073") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0073, "PGMS\\LKP\\LKPW0073.DLL");
}  // namespace erp::outside
