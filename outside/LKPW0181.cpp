// LKPW0181 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0181 : PlaceholderWindow {
    LKPW0181() : PlaceholderWindow("LKPW0181") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0181, "PGMS\\LKP\\LKPW0181.DLL");
}  // namespace erp::outside
