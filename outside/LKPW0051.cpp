// LKPW0051 stand-in: a window of the wider suite that the invoice and
// receiving-note consult menus LKPW0010 and LKPW0007 open. Not delivered by
// this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0051 : PlaceholderWindow {
    LKPW0051() : PlaceholderWindow("LKPW0051") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0051, "PGMS\\LKP\\LKPW0051.DLL");
}  // namespace erp::outside
