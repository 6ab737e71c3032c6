// GENP0016 stand-in: the help program of the selector, opened from the
// main program's menu. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"
#include "routines/GEN/GENP0016.hpp"

namespace erp::outside {
namespace {
struct GENP0016 : PlaceholderWindow {
    GENP0016() : PlaceholderWindow("GENP0016") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(GENP0016, routines::GENP0016);
}  // namespace erp::outside
