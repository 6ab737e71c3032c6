// LKPW0174 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0174 : PlaceholderWindow {
    LKPW0174() : PlaceholderWindow("LKPW0174") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0174, "PGMS\\LKP\\LKPW0174.DLL");
}  // namespace erp::outside
