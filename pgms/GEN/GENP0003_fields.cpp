// GENP0003 connection administrator: the field map of its data block, for
// the screen description screens/GEN/GENP0003.scr.
#include <cstddef>

#include "pgms/GEN/GENP0003.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace genp0003_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(AdminScreen, m)
const screen::FieldMapRegistrar fields{kAdminScreenset, {
    FIELD(screen_only), FIELD(result), FIELD(title), FIELD(session_count), FIELD(session_list),
    FIELD(second_count), FIELD(second_list), FIELD(connection_code), FIELD(second_connection),
    FIELD(chosen_connection_user), FIELD(session_second), FIELD(database_type), FIELD(admin_user),
    FIELD(chosen_user), FIELD(chosen_name), FIELD(chosen_data), FIELD(chosen_selector), FIELD(date),
    FIELD(time), FIELD(chosen_flag),
}};
#undef FIELD

}  // namespace
}  // namespace genp0003_fields_local
}  // namespace erp::gen
