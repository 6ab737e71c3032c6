// LKPW0160 stand-in: a window of the wider suite that the sales order window
// LKPW0009 opens for the order's price table. Not delivered by this
// system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0160 : PlaceholderWindow {
    LKPW0160() : PlaceholderWindow("LKPW0160") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0160, "PGMS\\LKP\\LKPW0160.DLL");
}  // namespace erp::outside
