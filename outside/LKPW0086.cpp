// LKPW0086 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0086 : PlaceholderWindow {
    LKPW0086() : PlaceholderWindow("LKPW0086") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0086, "PGMS\\LKP\\LKPW0086.DLL");
}  // namespace erp::outside
