// LKPW0090 stand-in: a window of the wider suite that the item stock
// transactions window LKPW0001 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0090 : PlaceholderWindow {
    LKPW0090() : PlaceholderWindow("LKPW0090") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0090, "PGMS\\LKP\\LKPW0090.DLL");
}  // namespace erp::outside
