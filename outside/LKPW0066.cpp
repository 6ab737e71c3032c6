// LKPW0066 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0066 : PlaceholderWindow {
    LKPW0066() : PlaceholderWindow("LKPW0066") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0066, "PGMS\\LKP\\LKPW0066.DLL");
}  // namespace erp::outside
