// LKPW0185 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0185 : PlaceholderWindow {
    LKPW0185() : PlaceholderWindow("LKPW0185") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0185, "PGMS\\LKP\\LKPW0185.DLL");
}  // namespace erp::outside
