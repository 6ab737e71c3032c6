// LKPW0147 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0147 : PlaceholderWindow {
    LKPW0147() : PlaceholderWindow("LKPW0147") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0147, "PGMS\\LKP\\LKPW0147.DLL");
}  // namespace erp::outside
