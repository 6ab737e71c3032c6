// LKPW0078 stand-in: a window of the wider suite that the item data window
// LKPW0003 opens for its item. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0078 : PlaceholderWindow {
    LKPW0078() : PlaceholderWindow("LKPW0078") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0078, "PGMS\\LKP\\LKPW0078.DLL");
}  // namespace erp::outside
