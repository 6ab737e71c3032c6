// PURP0008 purchase-order screen: the field map of its data block, for the
// screen description screens/PUR/PURP0008.scr.
#include <cstddef>

#include "pgms/PUR/PURP0008.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::pur {
namespace purp0008_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Purp0008Block, m)
const screen::FieldMapRegistrar fields{kPurp0008Spec.screenset, {
    FIELD(result), FIELD(list_op), FIELD(opt_code_1), FIELD(opt_code_2), FIELD(param_texto), FIELD(param_cod),
    FIELD(order_type), FIELD(order_number), FIELD(revision), FIELD(supplier_type), FIELD(lkp_type),
    FIELD(supplier), FIELD(lkp_code), FIELD(supplier_name), FIELD(minimum), FIELD(maximum), FIELD(offer),
    FIELD(buyer), FIELD(buyer_name), FIELD(expediter), FIELD(expediter_name), FIELD(lkp_place),
    FIELD(delivery_place), FIELD(delivery_place_name), FIELD(billing_place), FIELD(billing_place_name),
    FIELD(collection_place), FIELD(collection_place_name), FIELD(transport), FIELD(transport_name),
    FIELD(carrier), FIELD(carrier_name), FIELD(payment_term), FIELD(payment_term_name), FIELD(issue_date),
    FIELD(line_count), FIELD(buyer_count), FIELD(buyer_list), FIELD(term_count), FIELD(term_list),
    FIELD(place_count), FIELD(place_list), FIELD(transport_count), FIELD(transport_list), FIELD(expediter_count),
    FIELD(expediter_list), FIELD(lines_mode), FIELD(inst_mode), FIELD(lines_last), FIELD(lines_count),
    FIELD(lines_table), FIELD(deliveries_count), FIELD(deliveries_table), FIELD(req_inst_count),
    FIELD(req_inst_table), FIELD(line.title), FIELD(line.line), FIELD(line.requisition), FIELD(line.item),
    FIELD(line.supplier_item), FIELD(line.description), FIELD(line.stock_unit), FIELD(line.requester),
    FIELD(line.application), FIELD(line.reference), FIELD(line.purchase_unit), FIELD(line.factor),
    FIELD(line.base_date), FIELD(line.currency), FIELD(line.unit_value), FIELD(line.value_1), FIELD(line.value_2),
    FIELD(line.ipi), FIELD(line.deliveries), FIELD(line.total), FIELD(line.ref_count), FIELD(line.ref_list),
    FIELD(line.unit_count), FIELD(line.unit_list), FIELD(line.currency_count), FIELD(line.currency_list),
    FIELD(line.delivery_title), FIELD(line.requisition_title), FIELD(line.installment), FIELD(line.need_date),
    FIELD(line.contract_date), FIELD(line.expected_date), FIELD(line.ordered), FIELD(line.received),
    FIELD(line.accepted), FIELD(line.balance), FIELD(line.req_index), FIELD(line.req_number),
    FIELD(line.req_need_date), FIELD(line.req_requested), FIELD(line.req_ordered), FIELD(line.req_open),
    FIELD(line.req_status),
}};
#undef FIELD

}  // namespace
}  // namespace purp0008_fields_local
}  // namespace erp::pur
