// LKPW0021 import guide list: the field map of its data block, for the
// screen description screens/LKP/LKPW0021.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0021.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0021_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(GuideListWindow, m)
const screen::FieldMapRegistrar fields{kGuideListScreenset, {
    {"RESULT", offsetof(GuideListWindow, head.result), 5}, FIELD(current_row), FIELD(group_size), FIELD(call_mode),
    FIELD(order_number), FIELD(header_a), FIELD(order_line), FIELD(item), FIELD(description), FIELD(header_c),
    FIELD(header_d), FIELD(installment), FIELD(position), FIELD(loaded), FIELD(rows), FIELD(header_b), FIELD(header_e),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0021_fields_local
}  // namespace erp::lkp
