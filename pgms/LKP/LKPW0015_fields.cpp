// LKPW0015 item position window: the field map of its data block, for the
// screen description screens/LKP/LKPW0015.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0015.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0015_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ItemPositionWindow, m)
const screen::FieldMapRegistrar fields{kItemPositionScreenset, {
    {"RESULT", offsetof(ItemPositionWindow, head.result), 5},
    FIELD(screen_fields), FIELD(call_mode), FIELD(position), FIELD(group_size), FIELD(loaded), FIELD(current_row),
    FIELD(first_choice), FIELD(second_choice), FIELD(screen_field), FIELD(item), FIELD(unit), FIELD(origin),
    FIELD(description), FIELD(document_status), FIELD(order_multiple), FIELD(economic_lot), FIELD(minimum_stock),
    FIELD(reorder_point), FIELD(manufacturing_cycle), FIELD(lead_time), FIELD(total_lead_time), FIELD(stock),
    FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0015_fields_local
}  // namespace erp::lkp
