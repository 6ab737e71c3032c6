// LKPW0074 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0074 : PlaceholderWindow {
    LKPW0074() : PlaceholderWindow("LKPW0074") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0074, "PGMS\\LKP\\LKPW0074.DLL");
}  // namespace erp::outside
