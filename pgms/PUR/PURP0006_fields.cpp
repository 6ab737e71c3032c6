// PURP0006 item-by-supplier register: the field map of its data block, for
// the screen description screens/PUR/PURP0006.scr.
#include <cstddef>

#include "pgms/PUR/PURP0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace purp0006_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0006Block, m)
const screen::FieldMapRegistrar fields{kPurp0006Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(item), FIELD(stock_unit), FIELD(item_description), FIELD(item_extra_text),
    FIELD(item_rate), FIELD(supplier_type), FIELD(supplier), FIELD(supplier_name), FIELD(supplier_status),
    FIELD(pair_rate_short), FIELD(quotation_date), FIELD(lead_time), FIELD(payment_term), FIELD(payment_term_text),
    FIELD(currency), FIELD(supplier_item), FIELD(quantity), FIELD(quoted_value), FIELD(current_value), FIELD(values),
    FIELD(current_percent), FIELD(percents), FIELD(labels), FIELD(components), FIELD(currency_count),
    FIELD(currency_list), FIELD(current_component), FIELD(total_1), FIELD(total_2),
}};
#undef FIELD

}  // namespace
}  // namespace purp0006_fields_local
}  // namespace erp::pur
