// PURP0009 orders from a price collection: the field map of its data block,
// for the screen description screens/PUR/PURP0009.scr.
#include <cstddef>

#include "pgms/PUR/PURP0009.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace purp0009_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0009Block, m)
const screen::FieldMapRegistrar fields{kPurp0009Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(collection), FIELD(buyer), FIELD(buyer_name), FIELD(collection_revision),
    FIELD(created), FIELD(updated), FIELD(closed), FIELD(locked_requisition), FIELD(lookup_type),
    FIELD(lookup_code), FIELD(order_type), FIELD(lookup_place), FIELD(delivery_choice), FIELD(delivery_text),
    FIELD(billing_choice), FIELD(billing_text), FIELD(collection_choice), FIELD(collection_text),
    FIELD(freight_choice), FIELD(freight_text), FIELD(carrier_choice), FIELD(carrier_name), FIELD(selected_row),
    FIELD(row_count), FIELD(summary), FIELD(h_order_type), FIELD(h_order_number), FIELD(h_supplier),
    FIELD(h_supplier_name), FIELD(h_payment), FIELD(h_payment_text), FIELD(h_freight), FIELD(h_carrier),
    FIELD(h_line_count), FIELD(h_total), FIELD(h_order_date), FIELD(line_count), FIELD(lines), FIELD(place_count),
    FIELD(place_list), FIELD(freight_count), FIELD(freight_list),
}};
#undef FIELD

}  // namespace
}  // namespace purp0009_fields_local
}  // namespace erp::pur
