// LKPW0026 codes of a non-conformity record: the field map of its data
// block, for the screen description screens/LKP/LKPW0026.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0026.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0026_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(NonConformityWindow, m)
const screen::FieldMapRegistrar fields{kNonConformityScreenset, {
    {"RESULT", offsetof(NonConformityWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(key1), FIELD(key3), FIELD(key2), FIELD(key4), FIELD(key5), FIELD(key6),
    FIELD(key7), FIELD(name), FIELD(key8), FIELD(chosen), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0026_fields_local
}  // namespace erp::lkp
