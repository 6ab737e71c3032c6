// SCHP0001 allocation process data: the field map of its data block, for
// the screen description screens/SCH/SCHP0001.scr.
#include <cstddef>

#include "pgms/SCH/SCHP0001.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sch {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Schp0001Block, m)
const screen::FieldMapRegistrar fields{kSchp0001Spec.screenset, {
    FIELD(result), FIELD(mode), FIELD(option_1), FIELD(option_2), FIELD(list_setting), FIELD(item_kind),
    FIELD(pieces_flag), FIELD(length_flag), FIELD(width_flag), FIELD(order), FIELD(order_item),
    FIELD(order_item_text), FIELD(order_text), FIELD(list), FIELD(line), FIELD(complement), FIELD(component),
    FIELD(description), FIELD(item_class), FIELD(unit), FIELD(revision), FIELD(note), FIELD(process),
    FIELD(sequence), FIELD(used), FIELD(origin), FIELD(origin_text), FIELD(pieces), FIELD(length), FIELD(width),
    FIELD(allocated), FIELD(served), FIELD(balance), FIELD(selected), FIELD(count), FIELD(allocations),
    FIELD(revision_count), FIELD(process_text),
}};
#undef FIELD

}  // namespace
}  // namespace erp::sch
