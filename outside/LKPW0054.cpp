// LKPW0054 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0054 : PlaceholderWindow {
    LKPW0054() : PlaceholderWindow("LKPW0054") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0054, "PGMS\\LKP\\LKPW0054.DLL");
}  // namespace erp::outside
