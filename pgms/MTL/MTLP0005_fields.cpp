// MTLP0005 returns-by-lot screen: the field map of its data block, for the
// screen description screens/MTL/MTLP0005.scr.
#include <cstddef>

#include "pgms/MTL/MTLP0005.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0005_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0005Block, m)
const screen::FieldMapRegistrar fields{kMtlp0005Spec.screenset, {
    FIELD(result), FIELD(mode), FIELD(link_mode), FIELD(lot_entry_mode), FIELD(nrm_number), FIELD(supplier_type),
    FIELD(supplier_code), FIELD(supplier_short_name), FIELD(supplier_invoice_number), FIELD(arrival_date),
    FIELD(return_document_flag), FIELD(nrm_line), FIELD(item_code), FIELD(item_revision), FIELD(item_description),
    FIELD(unit_of_measure), FIELD(gross_quantity), FIELD(received_quantity), FIELD(nrm_returned_total),
    FIELD(material_cost), FIELD(fiscal_code), FIELD(invoice_type), FIELD(invoice_number),
    FIELD(invoice_status_flag), FIELD(nfe_status), FIELD(invoice_issue_date), FIELD(customer_type),
    FIELD(customer_code), FIELD(customer_short_name), FIELD(invoice_line), FIELD(invoice_product),
    FIELD(delivered_quantity), FIELD(invoice_unit_value), FIELD(delivered_value), FIELD(stock_exit_quantity),
    FIELD(invoice_returned_total), FIELD(link_quantity), FIELD(link_value), FIELD(current_lot_row),
    FIELD(lot_count), FIELD(lots), FIELD(entered_lot), FIELD(entry_invoiced_quantity),
    FIELD(entry_returned_quantity), FIELD(entry_balance_quantity), FIELD(return_quantity),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0005_fields_local
}  // namespace erp::mtl
