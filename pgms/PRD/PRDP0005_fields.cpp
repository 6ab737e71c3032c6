// PRDP0005 machine qualifications: the field map of its data block, for the
// screen description screens/PRD/PRDP0005.scr.
#include <cstddef>

#include "pgms/PRD/PRDP0005.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::prd {
namespace prdp0005_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Prdp0005Block, m)
const screen::FieldMapRegistrar fields{kPrdp0005Spec.screenset, {
    FIELD(result), FIELD(option_1), FIELD(option_2), FIELD(start_mode), FIELD(available_row), FIELD(held_row),
    FIELD(machine), FIELD(description), FIELD(filter), FIELD(available_count), FIELD(available),
    FIELD(held_count), FIELD(held),
}};
#undef FIELD

}  // namespace
}  // namespace prdp0005_fields_local
}  // namespace erp::prd
