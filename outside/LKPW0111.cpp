// LKPW0111 stand-in: a window of the wider suite that the fiscal classification
// window LKPW0017 opens for its current row. Not delivered by this system:
// see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0111 : PlaceholderWindow {
    LKPW0111() : PlaceholderWindow("LKPW0111") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0111, "PGMS\\LKP\\LKPW0111.DLL");
}  // namespace erp::outside
