// LKPW0167 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0167 : PlaceholderWindow {
    LKPW0167() : PlaceholderWindow("LKPW0167") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0167, "PGMS\\LKP\\LKPW0167.DLL");
}  // namespace erp::outside
