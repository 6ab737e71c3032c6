// LKPW0075 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0075 : PlaceholderWindow {
    LKPW0075() : PlaceholderWindow("LKPW0075") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0075, "PGMS\\LKP\\LKPW0075.DLL");
}  // namespace erp::outside
