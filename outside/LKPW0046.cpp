// LKPW0046 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0046 : PlaceholderWindow {
    LKPW0046() : PlaceholderWindow("LKPW0046") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0046, "PGMS\\LKP\\LKPW0046.DLL");
}  // namespace erp::outside
