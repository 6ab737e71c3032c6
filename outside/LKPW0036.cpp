// LKPW0036 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0036 : PlaceholderWindow {
    LKPW0036() : PlaceholderWindow("LKPW0036") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0036, "PGMS\\LKP\\LKPW0036.DLL");
}  // namespace erp::outside
