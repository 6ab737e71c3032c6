// LKPW0154 stand-in: a window of the wider suite that the sales order window
// LKPW0009 opens for the order's payment term. Not delivered by this
// system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0154 : PlaceholderWindow {
    LKPW0154() : PlaceholderWindow("LKPW0154") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0154, "PGMS\\LKP\\LKPW0154.DLL");
}  // namespace erp::outside
