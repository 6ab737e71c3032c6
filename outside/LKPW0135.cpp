// LKPW0135 stand-in: a window of the wider suite that the fiscal classification
// window LKPW0017 opens for its current row. Not delivered by this system:
// see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0135 : PlaceholderWindow {
    LKPW0135() : PlaceholderWindow("LKPW0135") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0135, "PGMS\\LKP\\LKPW0135.DLL");
}  // namespace erp::outside
