// PRDP0006 production-order operations: the field map of its data block,
// for the screen description screens/PRD/PRDP0006.scr.
#include <cstddef>

#include "pgms/PRD/PRDP0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::prd {
namespace prdp0006_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Prdp0006Block, m)
const screen::FieldMapRegistrar fields{kPrdp0006Spec.screenset, {
    FIELD(result), FIELD(mode), FIELD(list_code), FIELD(option_2), FIELD(order_kind), FIELD(order),
    FIELD(application), FIELD(item), FIELD(revision), FIELD(item_text), FIELD(operation), FIELD(subcentre),
    FIELD(subcentre_text), FIELD(subcentre_short), FIELD(qualification), FIELD(qualification_text), FIELD(lot),
    FIELD(setup_time), FIELD(run_time), FIELD(minimum), FIELD(percentage), FIELD(qualification_count),
    FIELD(qualifications),
}};
#undef FIELD

}  // namespace
}  // namespace prdp0006_fields_local
}  // namespace erp::prd
