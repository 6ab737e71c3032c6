// LKPW0105 natures of operation: the field map of its data block, for the
// screen description screens/LKP/LKPW0105.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0105.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0105_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(NatureWindow, m)
const screen::FieldMapRegistrar fields{kNatureScreenset, {
    {"RESULT", offsetof(NatureWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(nature), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0105_fields_local
}  // namespace erp::lkp
