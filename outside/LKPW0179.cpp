// LKPW0179 stand-in: a window of the wider suite that the invoice consult menu
// LKPW0010 opens. Not delivered by this system: see placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0179 : PlaceholderWindow {
    LKPW0179() : PlaceholderWindow("LKPW0179") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0179, "PGMS\\LKP\\LKPW0179.DLL");
}  // namespace erp::outside
