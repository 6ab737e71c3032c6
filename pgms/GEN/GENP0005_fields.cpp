// GENP0005 machine register: the field map of its data block, for the
// screen description screens/GEN/GENP0005.scr.
#include <cstddef>

#include "pgms/GEN/GENP0005.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::gen {
namespace genp0005_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Genp0005Block, m)
const screen::FieldMapRegistrar fields{kGenp0005Spec.screenset, {
    FIELD(result), FIELD(option_1), FIELD(option_2), FIELD(machine), FIELD(description), FIELD(abbreviation),
    FIELD(status), FIELD(first_option), FIELD(second_option),
}};
#undef FIELD

}  // namespace
}  // namespace genp0005_fields_local
}  // namespace erp::gen
