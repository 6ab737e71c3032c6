// LKPW0089 stand-in: the application lookup that the item stock transactions
// window LKPW0001 and the item allocations window LKPW0006 open. Not delivered
// by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0089 : PlaceholderWindow {
    LKPW0089() : PlaceholderWindow("LKPW0089") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0089, "PGMS\\LKP\\LKPW0089.DLL");
}  // namespace erp::outside
