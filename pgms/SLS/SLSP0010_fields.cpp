// SLSP0010 invoice-from-shipping-order screen: the field map of its data
// block, for the screen description screens/SLS/SLSP0010.scr. The line shown
// is LINE-DETAIL-..., the generator's totals TOTALS-....
#include <cstddef>

#include "pgms/SLS/SLSP0010.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace slsp0010_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0010Block, m)
const screen::FieldMapRegistrar fields{kSlsp0010Spec.screenset, {
    FIELD(result), FIELD(shipping_order_number), FIELD(entered_percent),
    FIELD(customer_type), FIELD(customer_code), FIELD(customer_cnpj), FIELD(customer_cpf),
    FIELD(customer_id_kind), FIELD(customer_short_name), FIELD(customer_state_registration),
    FIELD(customer_state), FIELD(carrier_code), FIELD(carrier_short_name), FIELD(issue_date),
    FIELD(stock_location), FIELD(shipping_order_status), FIELD(status_text),
    FIELD(payment_terms_code), FIELD(payment_terms_percent), FIELD(operation_type),
    FIELD(nature_of_operation), FIELD(invoice_direction), FIELD(invoice_number),
    FIELD(line_builder_date), FIELD(line_builder_number), FIELD(current_line), FIELD(line_count),
    FIELD(line_table),
    FIELD(line_detail.sales_order_number), FIELD(line_detail.sales_order_line),
    FIELD(line_detail.order_delivery), FIELD(line_detail.shipping_quantity), FIELD(line_detail.line_quantity),
    FIELD(line_detail.item_code), FIELD(line_detail.item_application), FIELD(line_detail.unit_of_measure),
    FIELD(line_detail.item_origin), FIELD(line_detail.line_kind), FIELD(line_detail.stock_reduction_flag),
    FIELD(totals.invoice_total), FIELD(totals.instalment_base), FIELD(totals.invoice_line_total),
    FIELD(totals.further),
}};
#undef FIELD

}  // namespace
}  // namespace slsp0010_fields_local
}  // namespace erp::sls
