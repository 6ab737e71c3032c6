// LKPW0131 stand-in: a window of the wider suite that the sales order window
// LKPW0009 opens for the order's customer. Not delivered by this system:
// see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0131 : PlaceholderWindow {
    LKPW0131() : PlaceholderWindow("LKPW0131") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0131, "PGMS\\LKP\\LKPW0131.DLL");
}  // namespace erp::outside
