// LKPW0045 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0045 : PlaceholderWindow {
    LKPW0045() : PlaceholderWindow("LKPW0045") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0045, "PGMS\\LKP\\LKPW0045.DLL");
}  // namespace erp::outside
