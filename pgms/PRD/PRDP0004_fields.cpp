// PRDP0004 qualification revision dates: the field map of its data block,
// for the screen description screens/PRD/PRDP0004.scr.
#include <cstddef>

#include "pgms/PRD/PRDP0004.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::prd {
namespace prdp0004_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Prdp0004Block, m)
const screen::FieldMapRegistrar fields{kPrdp0004Spec.screenset, {
    FIELD(result), FIELD(option_1), FIELD(option_2), FIELD(start_mode), FIELD(machine), FIELD(description),
    FIELD(qualification), FIELD(qualification_text), FIELD(revision_date),
}};
#undef FIELD

}  // namespace
}  // namespace prdp0004_fields_local
}  // namespace erp::prd
