// LKPW0016 production-resource consult menu: the field map of its data
// block, for the screen description screens/LKP/LKPW0016.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0016.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0016_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ResourceConsultMenu, m)
const screen::FieldMapRegistrar fields{kResourceMenuScreenset, {
    {"RESULT", offsetof(ResourceConsultMenu, head.result), 5},
    FIELD(choice.list_operation), FIELD(choice.call_mode), FIELD(choice.consult_text),
    FIELD(choice.consult_program), FIELD(choice.consult_priority),
    FIELD(resource), FIELD(abbreviation), FIELD(consults.count), FIELD(consults.entries),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0016_fields_local
}  // namespace erp::lkp
