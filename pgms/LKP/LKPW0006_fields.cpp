// LKPW0006 item allocations window: the field map of its data block, for the
// screen description screens/LKP/LKPW0006.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0006_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ItemAllocationsWindow, m)
const screen::FieldMapRegistrar fields{kItemAllocationsScreenset, {
    {"RESULT", offsetof(ItemAllocationsWindow, head.result), 5},
    {"ORDER", offsetof(ItemAllocationsWindow, head.screen_char), 1},
    FIELD(screen_fields), FIELD(call_mode), FIELD(status_text), FIELD(order_text), FIELD(heading), FIELD(status),
    FIELD(position), FIELD(group_size), FIELD(loaded), FIELD(current_row), FIELD(item), FIELD(description),
    FIELD(unit), FIELD(origin), FIELD(document_status), FIELD(quantity), FIELD(date_from), FIELD(date_to),
    FIELD(application), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0006_fields_local
}  // namespace erp::lkp
