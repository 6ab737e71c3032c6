// LKPW0017 fiscal classification window: the field map of its data block,
// for the screen description screens/LKP/LKPW0017.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0017.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0017_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ClassificationWindow, m)
const screen::FieldMapRegistrar fields{kClassificationScreenset, {
    {"RESULT", offsetof(ClassificationWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size), FIELD(loaded),
    FIELD(screen_fields), FIELD(current_row), FIELD(code), FIELD(description), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0017_fields_local
}  // namespace erp::lkp
