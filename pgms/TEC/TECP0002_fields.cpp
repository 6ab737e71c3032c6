// TECP0002 operation-sheet revision and description screen: the field map
// of its data block, for the screen description screens/TEC/TECP0002.scr.
#include <cstddef>

#include "pgms/TEC/TECP0002.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::tec {
namespace tecp0002_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Tecp0002Block, m)
const screen::FieldMapRegistrar fields{kTecp0002Spec.screenset, {
    FIELD(result), FIELD(item), FIELD(description), FIELD(unit), FIELD(item_revision), FIELD(sheet_revision),
    FIELD(revision_date), FIELD(effective_date), FIELD(kind), FIELD(topic_setting), FIELD(counter_1),
    FIELD(counter_2), FIELD(page),
}};
#undef FIELD

}  // namespace
}  // namespace tecp0002_fields_local
}  // namespace erp::tec
