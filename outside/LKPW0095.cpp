// LKPW0095 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0095 : PlaceholderWindow {
    LKPW0095() : PlaceholderWindow("LKPW0095") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0095, "PGMS\\LKP\\LKPW0095.DLL");
}  // namespace erp::outside
