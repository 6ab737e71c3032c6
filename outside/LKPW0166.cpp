// LKPW0166 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0166 : PlaceholderWindow {
    LKPW0166() : PlaceholderWindow("LKPW0166") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0166, "PGMS\\LKP\\LKPW0166.DLL");
}  // namespace erp::outside
