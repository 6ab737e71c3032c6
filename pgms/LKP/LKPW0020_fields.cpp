// LKPW0020 item sales data: the field map of its data block, for the screen
// description screens/LKP/LKPW0020.scr.
#include <cstddef>

#include "pgms/LKP/LKPW0020.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::lkp {
namespace lkpw0020_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(ItemSalesWindow, m)
const screen::FieldMapRegistrar fields{kItemSalesScreenset, {
    {"RESULT", offsetof(ItemSalesWindow, head.result), 5}, FIELD(call_mode), FIELD(item), FIELD(description),
    FIELD(origin), FIELD(document_status), FIELD(unit), FIELD(sales_family), FIELD(species), FIELD(species_name),
    FIELD(external_code), FIELD(bar_code), FIELD(sales_description), FIELD(traceability), FIELD(detail_flag),
    FIELD(anvisa_code), FIELD(price_pmc), FIELD(price_pmv), FIELD(packaging), FIELD(group), FIELD(net_weight),
    FIELD(gross_weight), FIELD(discount), FIELD(commission), FIELD(icms), FIELD(icms_reduction),
    FIELD(icms_complement), FIELD(special_icms), FIELD(last_update), FIELD(accounts), FIELD(sales_origin),
    FIELD(sales_code), FIELD(type_topic)
}};
#undef FIELD

}  // namespace
}  // namespace lkpw0020_fields_local
}  // namespace erp::lkp
