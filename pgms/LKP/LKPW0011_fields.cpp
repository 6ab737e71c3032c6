// LKPW0011 commodity consult menu: the field map of its data block, for
// the screen description screens/LKP/LKPW0011.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0011.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0011_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(CommodityConsultMenu, m)
const screen::FieldMapRegistrar fields{kCommodityMenuScreenset, {
    {"RESULT", offsetof(CommodityConsultMenu, head.result), 5},
    FIELD(choice.list_operation), FIELD(choice.call_mode), FIELD(choice.consult_text),
    FIELD(choice.consult_program), FIELD(choice.consult_priority),
    FIELD(commodity), FIELD(commodity_text), FIELD(consults.count), FIELD(consults.entries),
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0011_fields_local
}  // namespace erp::lkp
