// SLSP0008 invoice lines screen: the field map of its data block, for the
// screen description screens/SLS/SLSP0008.scr. The invoice header's fields
// are HEADER-..., its totals TOTALS-..., the current line's LINE-... and
// the customer's CUSTOMER-....
#include <cstddef>

#include "pgms/SLS/SLSP0008.hpp"
#include "runtime/screen/field_map.hpp"

namespace erp::sls {
namespace slsp0008_fields_local {
namespace {

#define FIELD(m) ERP_SCREEN_FIELD(Slsp0008Block, m)
const screen::FieldMapRegistrar fields{kSlsp0008Spec.screenset, {
    FIELD(result), FIELD(start_mode), FIELD(new_line_origin), FIELD(invoice_type), FIELD(invoice_number),
    FIELD(invoice_currency), FIELD(line_limit), FIELD(tax_regime),
    FIELD(header.customer_type), FIELD(header.customer_code), FIELD(header.customer_short_name),
    FIELD(header.customer_name), FIELD(header.customer_state), FIELD(header.issue_date),
    FIELD(header.operation_nature), FIELD(header.invoice_location),
    FIELD(invoice_status_text), FIELD(used_lines),
    FIELD(totals.line_count), FIELD(totals.service_count), FIELD(totals.observation_count),
    FIELD(totals.icms_base_total), FIELD(totals.freight_total), FIELD(totals.insurance_total),
    FIELD(totals.other_total), FIELD(totals.lines_value_total), FIELD(totals.duplicates_total),
    FIELD(current_line), FIELD(next_line_number), FIELD(last_line_number), FIELD(invoice_line_count),
    FIELD(line_table), FIELD(line_origin),
    FIELD(line.anfln_linha_nota), FIELD(line.anfln_pedido), FIELD(line.order_sale_type_text),
    FIELD(line.anfln_linha_ped), FIELD(line.anfln_entre_ped), FIELD(line.delivery.quantity),
    FIELD(line.delivery.net_unit_price), FIELD(line.anfln_produto), FIELD(line.anfln_revisao),
    FIELD(line.aitcd_descricao), FIELD(line.anfln_unid_medida), FIELD(line.anfln_cod_fiscal),
    FIELD(line.anfln_cod_orig), FIELD(line.anfln_cod_trib), FIELD(line.anfln_cst_ipi), FIELD(line.anfln_cst_pis),
    FIELD(line.anfln_cst_cofins), FIELD(line.code_0129), FIELD(line.anfln_csosn), FIELD(line.anfln_nbmsh),
    FIELD(line.anfln_destino),
    FIELD(line.atpve_abreviada), FIELD(line.anfln_comissao), FIELD(line.anfln_aplicacao),
    FIELD(line.anfln_data_cota), FIELD(line.anfln_usa_romanei), FIELD(line.anfln_qtd_imp),
    FIELD(line.anfln_qtd_entr), FIELD(line.anfln_valor_unit), FIELD(line.anfln_valor_entr),
    FIELD(line.line_discount_percent), FIELD(line.anfln_valor_dsc), FIELD(line.line_type_text),
    FIELD(line.anfln_perc_dspfin), FIELD(line.anfln_base_dspfin), FIELD(line.anfln_valor_dspfin),
    FIELD(line.anfln_perc_ipi), FIELD(line.anfln_base_ipi), FIELD(line.anfln_valor_ipi),
    FIELD(line.anfln_perc_iss), FIELD(line.anfln_base_iss), FIELD(line.anfln_valor_iss),
    FIELD(line.anfln_perc_icms), FIELD(line.anfln_base_icms), FIELD(line.anfln_valor_icms),
    FIELD(line.anfln_perc_subst), FIELD(line.anfln_base_subst), FIELD(line.anfln_valor_subst),
    FIELD(line.anfln_perc_pis), FIELD(line.anfln_base_pis), FIELD(line.anfln_valor_pis),
    FIELD(line.anfln_perc_cofins), FIELD(line.anfln_base_cofins), FIELD(line.anfln_valor_cofins),
    FIELD(line.anfln_valor_linha),
}};
#undef FIELD

}  // namespace
}  // namespace slsp0008_fields_local
}  // namespace erp::sls
