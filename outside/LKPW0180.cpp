// LKPW0180 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0180 : PlaceholderWindow {
    LKPW0180() : PlaceholderWindow("LKPW0180") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0180, "PGMS\\LKP\\LKPW0180.DLL");
}  // namespace erp::outside
