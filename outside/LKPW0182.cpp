// LKPW0182 stand-in: a window of the wider suite that the production-resource
// consult menu LKPW0016 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0182 : PlaceholderWindow {
    LKPW0182() : PlaceholderWindow("LKPW0182") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0182, "PGMS\\LKP\\LKPW0182.DLL");
}  // namespace erp::outside
