// PURP0002 import data of an order installment: the field map of its data
// block, for the screen description screens/PUR/PURP0002.scr.
#include <cstddef>

#include "pgms/PUR/PURP0002.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace purp0002_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0002Block, m)
const screen::FieldMapRegistrar fields{kPurp0002Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(order_type), FIELD(order_number), FIELD(line), FIELD(installment),
    FIELD(guide), FIELD(guide_code), FIELD(guide_code_text), FIELD(broker), FIELD(broker_name), FIELD(guide_value),
    FIELD(shipment_place), FIELD(storage_place), FIELD(due_date), FIELD(remittance_date), FIELD(loss_date),
    FIELD(shipment_date), FIELD(supplier_type), FIELD(supplier), FIELD(supplier_name), FIELD(buyer),
    FIELD(buyer_name), FIELD(item), FIELD(item_description), FIELD(expense_names), FIELD(expenses),
    FIELD(guide_code_count), FIELD(guide_code_list), FIELD(broker_count), FIELD(broker_list),
}};
#undef FIELD

}  // namespace
}  // namespace purp0002_fields_local
}  // namespace erp::pur
