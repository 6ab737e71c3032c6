// GENP0018 stand-in: the batch-report window (choice of the batch option), opened from the
// main program's menu. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct GENP0018 : PlaceholderWindow {
    GENP0018() : PlaceholderWindow("GENP0018") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(GENP0018, "PGMS\\GEN\\GENP0018.DLL");
}  // namespace erp::outside
