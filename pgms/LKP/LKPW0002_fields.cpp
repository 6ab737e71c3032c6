// LKPW0002 item revisions window: the field map of its data block, for the
// screen description screens/LKP/LKPW0002.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0002.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0002_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ItemRevisionsWindow, m)
const screen::FieldMapRegistrar fields{kItemRevisionsScreenset, {
    {"RESULT", offsetof(ItemRevisionsWindow, head.result), 5},
    {"ORDER", offsetof(ItemRevisionsWindow, head.screen_char), 1},
    FIELD(screen_fields), FIELD(call_mode), FIELD(filter_text), FIELD(order_text), FIELD(heading), FIELD(filter),
    FIELD(position), FIELD(group_size), FIELD(loaded), FIELD(current_row), FIELD(item), FIELD(description),
    FIELD(unit), FIELD(document_status), FIELD(origin), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0002_fields_local
}  // namespace erp::lkp
