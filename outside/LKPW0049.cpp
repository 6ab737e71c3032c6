// LKPW0049 stand-in: a window of the wider suite that the item revisions window
// LKPW0002 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0049 : PlaceholderWindow {
    LKPW0049() : PlaceholderWindow("LKPW0049") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0049, "PGMS\\LKP\\LKPW0049.DLL");
}  // namespace erp::outside
