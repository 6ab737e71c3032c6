// GENP0001 password change: the field map of its data block, for the screen
// description screens/GEN/GENP0001.scr.
#include <cstddef>

#include "pgms/GEN/GENP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(PasswordScreen, m)
const screen::FieldMapRegistrar fields{kPasswordScreenset, {
    FIELD(screen_only1), FIELD(result), FIELD(start_mode), FIELD(user_id), FIELD(user_name),
    FIELD(user_selector), FIELD(compare), FIELD(current), FIELD(new_password), FIELD(confirmation),
    FIELD(screen_only2),
}};
#undef FIELD

}  // namespace
}  // namespace erp::gen
