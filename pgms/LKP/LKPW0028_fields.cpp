// LKPW0028 qualifications of a resource: the field map of its data block,
// for the screen description screens/LKP/LKPW0028.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0028.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0028_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(QualificationWindow, m)
const screen::FieldMapRegistrar fields{kQualificationScreenset, {
    {"RESULT", offsetof(QualificationWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(resource), FIELD(short_name), FIELD(chosen), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0028_fields_local
}  // namespace erp::lkp
