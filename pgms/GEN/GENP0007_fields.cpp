// GENP0007 planning and production parameters: the field map of its data
// block, for the screen description screens/GEN/GENP0007.scr.
#include <cstddef>

#include "pgms/GEN/GENP0007.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace genp0007_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Genp0007Block, m)
const screen::FieldMapRegistrar fields{kGenp0007Spec.screenset, {
    FIELD(result), FIELD(operation), FIELD(boxes), FIELD(options_18_19), FIELD(box_17), FIELD(looked_up_code),
    FIELD(codes), FIELD(item), FIELD(looked_up_unit), FIELD(unit_from), FIELD(unit_to), FIELD(unit_text),
    FIELD(forms), FIELD(requisitioner), FIELD(code_texts),
}};
#undef FIELD

}  // namespace
}  // namespace genp0007_fields_local
}  // namespace erp::gen
