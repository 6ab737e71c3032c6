// MTLP0006 receiving-note screen: the field map of its data block, for the
// screen description screens/MTL/MTLP0006.scr. The note's items are named
// NOTE-..., the screen's own fields FIELDS-....
#include <cstddef>

#include "pgms/MTL/MTLP0006.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::mtl {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Mtlp0006Block, m)
const screen::FieldMapRegistrar fields{kMtlp0006Spec.screenset, {
    {"RESULT", offsetof(Mtlp0006Block, head.result), 5},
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
    FIELD(fields.observation_set), FIELD(fields.line.fiscal_class), FIELD(fields.line.item_code),
    FIELD(fields.freight_text),
}};
#undef FIELD

}  // namespace
}  // namespace erp::mtl
