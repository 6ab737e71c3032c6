// LKPW0183 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0183 : PlaceholderWindow {
    LKPW0183() : PlaceholderWindow("LKPW0183") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0183, "PGMS\\LKP\\LKPW0183.DLL");
}  // namespace erp::outside
