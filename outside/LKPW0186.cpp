// LKPW0186 stand-in: a window of the wider suite that the commodity consult
// menu LKPW0011 opens. Not delivered by this system: see
// placeholder_window.hpp.
#include "outside/placeholder_window.hpp"

namespace erp::outside {
namespace {
struct LKPW0186 : PlaceholderWindow {
    LKPW0186() : PlaceholderWindow("LKPW0186") {}
};
}  // namespace
ERP_REGISTER_PROGRAM(LKPW0186, "PGMS\\LKP\\LKPW0186.DLL");
}  // namespace erp::outside
