// LKPW0091 stand-in: a window of the wider suite that the item stock
// transactions window LKPW0001 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0091 : PlaceholderWindow {
    LKPW0091() : PlaceholderWindow("LKPW0091") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0091, "PGMS\\LKP\\LKPW0091.DLL");
}  // namespace erp::outside
