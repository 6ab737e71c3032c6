// MTLP0004 inventory adjustment: the field map of its data block, for the
// screen description screens/MTL/MTLP0004.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0004.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0004_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0004Block, m)
const screen::FieldMapRegistrar fields{kMtlp0004Spec.screenset, {
    FIELD(result), FIELD(observation_flag), FIELD(item_code), FIELD(item_description), FIELD(item_unit),
    FIELD(item_available_qty), FIELD(location), FIELD(location_status), FIELD(lot), FIELD(project),
    FIELD(lot_limit_date), FIELD(current_quantity), FIELD(new_quantity), FIELD(movement_date),
    FIELD(movement_time), FIELD(selected_row), FIELD(row_count), FIELD(positions),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0004_fields_local
}  // namespace erp::mtl
