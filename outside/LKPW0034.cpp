// LKPW0034 stand-in: a window of the wider suite that the commodity item list
// window LKPW0027 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0034 : PlaceholderWindow {
    LKPW0034() : PlaceholderWindow("LKPW0034") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0034, "PGMS\\LKP\\LKPW0034.DLL");
}  // namespace erp::outside
