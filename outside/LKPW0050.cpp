// LKPW0050 stand-in: a window of the wider suite that the commodity consult
// menu LKPW0011 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0050 : PlaceholderWindow {
    LKPW0050() : PlaceholderWindow("LKPW0050") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0050, "PGMS\\LKP\\LKPW0050.DLL");
}  // namespace erp::outside
