// GENP0015 stand-in: the fixed program of the menu's action L, opened from the
// main program's menu. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"
#include "routines/GEN/GENP0015.hpp"

namespace erp::outside {
namespace {
struct GENP0015 : PlaceholderWindow {
    GENP0015() : PlaceholderWindow("GENP0015") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(GENP0015, routines::GENP0015);
}  // namespace erp::outside
