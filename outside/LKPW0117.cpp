// LKPW0117 stand-in: a window of the wider suite that the item data window
// LKPW0003 opens for its item. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0117 : PlaceholderWindow {
    LKPW0117() : PlaceholderWindow("LKPW0117") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0117, "PGMS\\LKP\\LKPW0117.DLL");
}  // namespace erp::outside
