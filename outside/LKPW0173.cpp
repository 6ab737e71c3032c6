// LKPW0173 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0173 : PlaceholderWindow {
    LKPW0173() : PlaceholderWindow("LKPW0173") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0173, "PGMS\\LKP\\LKPW0173.DLL");
}  // namespace erp::outside
