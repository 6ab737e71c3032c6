// LKPW0003 item data: the field map of its data block, for the screen
// description screens/LKP/LKPW0003.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0003.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0003_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ItemDataWindow, m)
const screen::FieldMapRegistrar fields{kItemDataScreenset, {
    {"RESULT", offsetof(ItemDataWindow, head.result), 5}, FIELD(call_mode), FIELD(item), FIELD(description),
    FIELD(unit), FIELD(origin), FIELD(other_code), FIELD(text_1), FIELD(code), FIELD(text_2), FIELD(value),
    FIELD(quantities), FIELD(signed_value), FIELD(values), FIELD(setting_1), FIELD(setting_2), FIELD(more_values)
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0003_fields_local
}  // namespace erp::lkp
