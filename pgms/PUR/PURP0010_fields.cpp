// PURP0010 orders from requisitions: the field map of its data block, for
// the screen description screens/PUR/PURP0010.scr.
#include <cstddef>

#include "pgms/PUR/PURP0010.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace purp0010_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0010Block, m)
const screen::FieldMapRegistrar fields{kPurp0010Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(date_from), FIELD(date_to), FIELD(supplier_type), FIELD(supplier),
    FIELD(supplier_name), FIELD(expediter), FIELD(quotation_date), FIELD(lead_time), FIELD(unit_price),
    FIELD(currency), FIELD(payment), FIELD(payment_text), FIELD(buyer), FIELD(buyer_name), FIELD(quotation_taken),
    FIELD(open_order_found), FIELD(order_type), FIELD(order_number), FIELD(order_revision), FIELD(order_line),
    FIELD(delivery_place), FIELD(billing_place), FIELD(collection_place), FIELD(freight), FIELD(carrier),
    FIELD(list_generated), FIELD(list_number), FIELD(current_row), FIELD(requisition), FIELD(item),
    FIELD(description), FIELD(application), FIELD(unit), FIELD(open_quantity), FIELD(requisition_count),
    FIELD(requisition_table), FIELD(buyer_count), FIELD(buyer_list), FIELD(place_count), FIELD(place_list),
    FIELD(freight_count), FIELD(freight_list), FIELD(add_to_open_order), FIELD(use_quotation),
    FIELD(quotation_limit), FIELD(order_limit), FIELD(force), FIELD(default_order_type), FIELD(lookup_code),
    FIELD(default_delivery), FIELD(default_delivery_text), FIELD(default_billing), FIELD(default_billing_text),
    FIELD(default_collection), FIELD(default_collection_text), FIELD(default_freight), FIELD(default_freight_text),
    FIELD(default_carrier), FIELD(default_carrier_name),
}};
#undef FIELD

}  // namespace
}  // namespace purp0010_fields_local
}  // namespace erp::pur
