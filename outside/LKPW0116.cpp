// LKPW0116 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0116 : PlaceholderWindow {
    LKPW0116() : PlaceholderWindow("LKPW0116") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0116, "PGMS\\LKP\\LKPW0116.DLL");
}  // namespace erp::outside
