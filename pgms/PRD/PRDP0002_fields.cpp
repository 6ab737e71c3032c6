// PRDP0002 time-booking check list request: the field map of its data
// block, for the screen description screens/PRD/PRDP0002.scr.
#include <cstddef>

#include "pgms/PRD/PRDP0002.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::prd {
namespace prdp0002_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Prdp0002Block, m)
const screen::FieldMapRegistrar fields{kPrdp0002Spec.screenset, {
    FIELD(result), FIELD(machine_flag), FIELD(machine_lookup), FIELD(first_machine), FIELD(last_machine),
    FIELD(subcentre_flag), FIELD(subcentre_lookup), FIELD(first_subcentre), FIELD(last_subcentre),
    FIELD(order_flag), FIELD(order_lookup), FIELD(first_order), FIELD(last_order), FIELD(operation_flag),
    FIELD(first_operation), FIELD(last_operation), FIELD(date_flag), FIELD(first_date), FIELD(last_date),
    FIELD(summary_flag),
}};
#undef FIELD

}  // namespace
}  // namespace prdp0002_fields_local
}  // namespace erp::prd
