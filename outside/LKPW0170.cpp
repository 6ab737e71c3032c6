// LKPW0170 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0170 : PlaceholderWindow {
    LKPW0170() : PlaceholderWindow("LKPW0170") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0170, "PGMS\\LKP\\LKPW0170.DLL");
}  // namespace erp::outside
