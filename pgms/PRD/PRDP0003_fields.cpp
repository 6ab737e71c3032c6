// PRDP0003 work-centre resources: the field map of its data block, for the
// screen description screens/PRD/PRDP0003.scr.
#include <cstddef>

#include "pgms/PRD/PRDP0003.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::prd {
namespace prdp0003_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Prdp0003Block, m)
const screen::FieldMapRegistrar fields{kPrdp0003Spec.screenset, {
    FIELD(result), FIELD(option_1), FIELD(option_2), FIELD(setting), FIELD(work_centre), FIELD(work_centre_text),
    FIELD(subcentre), FIELD(subcentre_text), FIELD(subcentre_flag), FIELD(resource), FIELD(abbreviation),
    FIELD(description), FIELD(kind), FIELD(kind_text), FIELD(yield), FIELD(selected), FIELD(count), FIELD(list),
}};
#undef FIELD

}  // namespace
}  // namespace prdp0003_fields_local
}  // namespace erp::prd
