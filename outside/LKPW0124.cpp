// LKPW0124 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0124 : PlaceholderWindow {
    LKPW0124() : PlaceholderWindow("LKPW0124") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0124, "PGMS\\LKP\\LKPW0124.DLL");
}  // namespace erp::outside
