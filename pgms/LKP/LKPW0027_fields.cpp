// LKPW0027 commodity item list window: the field map of its data block, for
// the screen description screens/LKP/LKPW0027.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0027.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0027_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(CommodityItemsWindow, m)
const screen::FieldMapRegistrar fields{kCommodityItemsScreenset, {
    {"RESULT", offsetof(CommodityItemsWindow, head.result), 5},
    FIELD(screen_fields), FIELD(call_mode), FIELD(position), FIELD(group_size), FIELD(loaded), FIELD(current_row),
    FIELD(choices), FIELD(commodity), FIELD(text), FIELD(code), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0027_fields_local
}  // namespace erp::lkp
