// LKPW0039 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 and the item position window LKPW0015 open. Not delivered by this
// system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0039 : PlaceholderWindow {
    LKPW0039() : PlaceholderWindow("LKPW0039") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0039, "PGMS\\LKP\\LKPW0039.DLL");
}  // namespace erp::outside
