// LKPW0018 activity window: the field map of its data block, for the screen
// description screens/LKP/LKPW0018.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0018.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0018_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ActivityWindow, m)
const screen::FieldMapRegistrar fields{kActivityScreenset, {
    {"RESULT", offsetof(ActivityWindow, head.result), 5}, FIELD(call_mode), FIELD(type_word), FIELD(condition),
    FIELD(order_text), FIELD(heading), FIELD(type_filter), FIELD(items_filter), FIELD(orders_filter),
    FIELD(position), FIELD(group_size), FIELD(loaded), FIELD(screen_fields), FIELD(chosen), FIELD(description),
    FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0018_fields_local
}  // namespace erp::lkp
