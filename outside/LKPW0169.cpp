// LKPW0169 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0169 : PlaceholderWindow {
    LKPW0169() : PlaceholderWindow("LKPW0169") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0169, "PGMS\\LKP\\LKPW0169.DLL");
}  // namespace erp::outside
