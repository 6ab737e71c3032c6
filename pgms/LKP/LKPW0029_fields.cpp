// LKPW0029 sales accounts of an item per fiscal code: the field map of its
// data block, for the screen description screens/LKP/LKPW0029.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0029.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0029_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ItemAccountsWindow, m)
const screen::FieldMapRegistrar fields{kItemAccountsScreenset, {
    {"RESULT", offsetof(ItemAccountsWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(item), FIELD(description), FIELD(unit), FIELD(origin),
    FIELD(document_status), FIELD(accounts_date), FIELD(accounts), FIELD(chosen), FIELD(picked_description),
    FIELD(picked_date), FIELD(picked_accounts), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0029_fields_local
}  // namespace erp::lkp
