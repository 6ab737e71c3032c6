// LKPW0161 stand-in: a window of the wider suite that the receiving-interface
// lines window LKPW0023 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0161 : PlaceholderWindow {
    LKPW0161() : PlaceholderWindow("LKPW0161") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0161, "PGMS\\LKP\\LKPW0161.DLL");
}  // namespace erp::outside
