// TECP0001 operation sheet screen: the field map of its data block, for the
// screen description screens/TEC/TECP0001.scr.
#include <cstddef>

#include "pgms/TEC/TECP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::tec {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Tecp0001Block, m)
const screen::FieldMapRegistrar fields{kTecp0001Spec.screenset, {
    FIELD(result), FIELD(row_operation), FIELD(list_op), FIELD(item), FIELD(item_revision), FIELD(sheet_revision),
    FIELD(unit), FIELD(description), FIELD(current), FIELD(count), FIELD(rows), FIELD(detail.operation),
    FIELD(detail.sub_number), FIELD(detail.subcentre), FIELD(detail.subcentre_text), FIELD(detail.qualification),
    FIELD(detail.qualification_text), FIELD(detail.first_time), FIELD(detail.execution_time), FIELD(detail.lot),
    FIELD(detail.quantity), FIELD(detail.percentage), FIELD(detail.value), FIELD(qualification_count),
    FIELD(qualification_list),
}};
#undef FIELD

}  // namespace
}  // namespace erp::tec
