// LKPW0176 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0176 : PlaceholderWindow {
    LKPW0176() : PlaceholderWindow("LKPW0176") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0176, "PGMS\\LKP\\LKPW0176.DLL");
}  // namespace erp::outside
