// LKPW0177 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0177 : PlaceholderWindow {
    LKPW0177() : PlaceholderWindow("LKPW0177") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0177, "PGMS\\LKP\\LKPW0177.DLL");
}  // namespace erp::outside
