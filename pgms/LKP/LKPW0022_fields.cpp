// LKPW0022 and LKPW0023 receiving-interface windows: the field maps of
// their data blocks, for the screen descriptions screens/LKP/LKPW0022.scr
// and LKPW0023.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0022.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(InterfaceListWindow, m)
const screen::FieldMapRegistrar list_fields{kInterfaceListScreenset, {
    {"RESULT", offsetof(InterfaceListWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(rows),
}};
#undef FIELD

#define FIELD(m) ERP_SCREEN_FIELD(InterfaceLinesWindow, m)
const screen::FieldMapRegistrar lines_fields{kInterfaceLinesScreenset, {
    {"RESULT", offsetof(InterfaceLinesWindow, head.result), 5}, FIELD(call_mode), FIELD(position), FIELD(group_size),
    FIELD(loaded), FIELD(current_row), FIELD(record_date), FIELD(record_time), FIELD(rows),
}};
#undef FIELD

}  // namespace
}  // namespace erp::lkp
