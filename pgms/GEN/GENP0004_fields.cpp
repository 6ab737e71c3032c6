// GENP0004 login: the field map of its data block, for the screen
// description screens/GEN/GENP0004.scr.
#include <cstddef>

#include "pgms/GEN/GENP0004.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace genp0004_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(LoginScreen, m)
const screen::FieldMapRegistrar fields{kLoginScreenset, {
    FIELD(conn_handle), FIELD(env_handle), FIELD(company), FIELD(unit), FIELD(database_type),
    FIELD(user_id), FIELD(screen_only1), FIELD(result), FIELD(list_operation), FIELD(title),
    FIELD(login_mode), FIELD(password), FIELD(user_selector), FIELD(user_priority), FIELD(attempts),
    FIELD(password_changed), FIELD(connection_details), FIELD(second_connection), FIELD(connection_code),
    FIELD(version_text), FIELD(version_suffix), FIELD(picture), FIELD(list_count), FIELD(list),
    FIELD(screen_only2),
}};
#undef FIELD

}  // namespace
}  // namespace genp0004_fields_local
}  // namespace erp::gen
