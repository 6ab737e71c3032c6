// LKPW0013 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0013 : PlaceholderWindow {
    LKPW0013() : PlaceholderWindow("LKPW0013") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0013, "PGMS\\LKP\\LKPW0013.DLL");
}  // namespace erp::outside
