// TREL (GENP0008) main menu: the field map of its data block, for the screen
// description screens/GEN/GENP0008.scr.
#include <cstddef>

#include "pgms/GEN/TREL.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace trel_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(MainScreen, m)
const screen::FieldMapRegistrar fields{kMainScreenset, {
    FIELD(screen_only1), FIELD(zeros), FIELD(user_id), FIELD(result), FIELD(screen_only2),
    FIELD(options_answer), FIELD(options_request), FIELD(title), FIELD(version_text), FIELD(version_suffix),
    FIELD(level_text), FIELD(help_program), FIELD(connection_code), FIELD(second_connection), FIELD(date),
    FIELD(time), FIELD(option_is_program), FIELD(menu_field), FIELD(option_password), FIELD(screen_only3),
    FIELD(user_name), FIELD(user_selector), FIELD(option_target), FIELD(option_program), FIELD(user_priority),
    FIELD(screen_only4), FIELD(menu_level), FIELD(properties), FIELD(properties.text),
    FIELD(properties.priority), FIELD(properties.availability), FIELD(properties.availability_word),
    FIELD(properties.kind), FIELD(properties.kind_word), FIELD(properties.target), FIELD(start_program),
    FIELD(start_programs), FIELD(chosen_row), FIELD(level_rows), FIELD(menu),
}};
#undef FIELD

}  // namespace
}  // namespace trel_fields_local
}  // namespace erp::gen
