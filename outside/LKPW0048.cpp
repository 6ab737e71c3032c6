// LKPW0048 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0048 : PlaceholderWindow {
    LKPW0048() : PlaceholderWindow("LKPW0048") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0048, "PGMS\\LKP\\LKPW0048.DLL");
}  // namespace erp::outside
