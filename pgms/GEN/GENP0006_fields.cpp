// GENP0006 user register: the field map of its data block, for the screen
// description screens/GEN/GENP0006.scr.
#include <cstddef>

#include "pgms/GEN/GENP0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace genp0006_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Genp0006Block, m)
const screen::FieldMapRegistrar fields{kGenp0006Spec.screenset, {
    FIELD(result), FIELD(amounts_mode), FIELD(operation), FIELD(option_2), FIELD(user), FIELD(unit_code),
    FIELD(unit_text), FIELD(priority), FIELD(selector), FIELD(name), FIELD(short_name), FIELD(marks),
    FIELD(group_text), FIELD(programs), FIELD(email), FIELD(expediter), FIELD(planner), FIELD(coordinator),
    FIELD(buyer), FIELD(active), FIELD(group_count), FIELD(selector_count), FIELD(group), FIELD(group_list),
    FIELD(selector_list),
}};
#undef FIELD

}  // namespace
}  // namespace genp0006_fields_local
}  // namespace erp::gen
