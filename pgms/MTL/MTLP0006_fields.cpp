// MTLP0006 receiving-note screen: the field map of its data block, for the
// screen description screens/MTL/MTLP0006.scr. The note's items are named
// NOTE-..., the screen's own fields FIELDS-....
#include <cstddef>

#include "pgms/MTL/MTLP0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace mtlp0006_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0006Block, m)
const screen::FieldMapRegistrar fields{kMtlp0006Spec.screenset, {
    {"RESULT", offsetof(Mtlp0006Block, head.result), 5},
    {"OPTION1", offsetof(Mtlp0006Block, head.option1), 1},
    FIELD(note.nrm_number), FIELD(note.nrm_entry_date), FIELD(note.nrm_arrival_date), FIELD(note.nrm_issue_date),
    FIELD(note.supplier_type), FIELD(note.supplier_code), FIELD(note.supplier_short_name),
    FIELD(note.supplier_cnpj), FIELD(note.supplier_invoice_type), FIELD(note.invoice_type_name),
    FIELD(note.supplier_invoice_series), FIELD(note.invoice_series_name), FIELD(note.supplier_invoice_number),
    FIELD(note.operation_nature), FIELD(note.freight_terms), FIELD(note.invoice_type_sintegra),
    FIELD(note.nrm_base_irrf), FIELD(note.nrm_rate_irrf), FIELD(note.nrm_value_irrf),
    FIELD(note.nrm_base_inss), FIELD(note.nrm_rate_inss), FIELD(note.nrm_value_inss),
    FIELD(note.nrm_base_csll), FIELD(note.nrm_rate_csll), FIELD(note.nrm_value_csll),
    FIELD(note.nrm_base_issrf), FIELD(note.nrm_rate_issrf), FIELD(note.nrm_value_issrf),
    FIELD(note.nrm_base_pisrf), FIELD(note.nrm_rate_pisrf), FIELD(note.nrm_value_pisrf),
    FIELD(note.nrm_base_cofrf), FIELD(note.nrm_rate_cofrf), FIELD(note.nrm_value_cofrf),
    FIELD(note.nrm_value_freight), FIELD(note.nrm_value_insurance), FIELD(note.nrm_value_invoice),
    FIELD(note.nrm_line_count), FIELD(note.last_line_number), FIELD(note.line_table),
    FIELD(fields.arrival_time), FIELD(fields.access_key), FIELD(fields.partner_search),
    FIELD(fields.observation_set), FIELD(fields.order_chosen), FIELD(fields.line.fiscal_class), FIELD(fields.line.item_code),
    FIELD(fields.freight_text), FIELD(fields.freight_list_op), FIELD(note.total_value_material), FIELD(note.total_value_ipi),
    FIELD(note.total_value_icm), FIELD(note.total_value_subt),
    // The lines window: the current line, its order, its taxes.
    FIELD(note.line_number), FIELD(note.po_type), FIELD(note.po_number), FIELD(note.po_line),
    FIELD(note.po_instalment), FIELD(note.line_application), FIELD(fields.fiscal_code),
    FIELD(fields.line.line_mode), FIELD(fields.line.new_line_choice), FIELD(fields.line.line_kind),
    FIELD(fields.line.item_description), FIELD(fields.line.item_unit), FIELD(fields.line.quotation_date),
    FIELD(fields.line.received_qty), FIELD(fields.line.gross_qty), FIELD(fields.line.unit_price),
    FIELD(fields.line.item_value), FIELD(fields.line.icms_origin), FIELD(fields.line.icms_taxation),
    FIELD(fields.line.ipi_situation), FIELD(fields.line.pis_situation), FIELD(fields.line.cofins_situation),
    FIELD(fields.line.freight), FIELD(fields.line.chosen_line),
    FIELD(note.line_base_ipi), FIELD(note.line_rate_ipi), FIELD(note.line_value_ipi),
    FIELD(note.line_base_icm), FIELD(note.line_rate_icm), FIELD(note.line_value_icm),
    FIELD(note.line_base_subt), FIELD(note.line_rate_subt), FIELD(note.line_value_subt),
    FIELD(note.line_base_pis), FIELD(note.line_rate_pis), FIELD(note.line_value_pis),
    FIELD(note.line_base_cofins), FIELD(note.line_rate_cofins), FIELD(note.line_value_cofins),
}};
#undef FIELD

}  // namespace
}  // namespace mtlp0006_fields_local
}  // namespace erp::mtl
