// SLSP0008, the invoice lines screen: the writers a line's save calls
// (insert, update or delete of the line, the invoice's totals and its
// bill), each with its argument list.
#include "pgms/SLS/SLSP0008_screen.hpp"

namespace erp::sls::slsp0008 {

int SLSP0008::call_writer(std::string_view path, std::span<ArgView> a) {
    return Registry::instance().call(path, Args(a.data(), a.size()));
}

// The argument groups the insert and update writers share.
void SLSP0008::line_key_args(std::vector<ArgView>& a) {
    CurrentLine& c = l();
    for (const ArgView v : {arg(b_.invoice_type), arg(b_.invoice_number), arg(c.anfln_linha_nota),
                            arg(c.anfln_pedido), arg(c.anfln_linha_ped), arg(c.anfln_entre_ped),
                            arg(c.anfln_produto), arg(c.anfln_revisao), arg(c.anfln_unid_medida),
                            arg(c.anfln_cod_fiscal), arg(c.anfln_cod_orig)})
        a.push_back(v);
}

void SLSP0008::line_body_args(std::vector<ArgView>& a) {
    CurrentLine& c = l();
    for (const ArgView v :
         {arg(c.anfln_cod_trib), arg(c.anfln_cst_ipi), arg(c.anfln_cst_pis), arg(c.anfln_cst_cofins),
          arg(c.anfln_cst_iss), arg(c.anfln_csosn), arg(st_code1_), arg(st_code3_), arg(c.adcit_class_fiscal),
          arg(c.anfln_nbmsh), arg(c.anfln_det_esp), arg(c.anfln_ind_apur), arg(c.anfln_ind_tot),
          arg(c.anfln_mod_bcicms), arg(c.anfln_mod_bcst), arg(c.anfln_destino), arg(c.anfln_comissao),
          arg(c.anfln_aplicacao), arg(c.anfln_afm), arg(c.anfln_data_cota), arg(c.anfln_red_bcicms),
          arg(c.anfln_red_bcst), arg(c.anfln_usa_romanei), arg(c.anfln_qtd_imp), arg(c.anfln_qtd_entr),
          arg(c.anfln_valor_unit), arg(c.anfln_valor_entr), arg(c.anfln_tipo_linha), arg(c.anfln_perc_ipi),
          arg(c.anfln_perc_icms), arg(c.anfln_perc_iss), arg(c.anfln_perc_dspfin), arg(c.anfln_perc_mvast),
          arg(c.anfln_perc_subst), arg(c.anfln_perc_pis), arg(c.anfln_perc_pisst), arg(c.anfln_perc_cofins),
          arg(c.anfln_perc_cofst), arg(c.anfln_perc_credsn), arg(c.anfln_base_ipi), arg(c.anfln_base_icms),
          arg(c.anfln_base_iss), arg(c.anfln_base_dspfin), arg(c.anfln_base_subst), arg(c.anfln_base_pis),
          arg(c.anfln_base_pisst), arg(c.anfln_base_cofins), arg(c.anfln_base_cofst), arg(c.anfln_base_ii),
          arg(c.anfln_valor_ipi), arg(c.anfln_valor_icms), arg(c.anfln_valor_iss), arg(c.anfln_valor_dsc),
          arg(c.anfln_valor_frete), arg(c.anfln_valor_seguro), arg(c.anfln_valor_dspfin),
          arg(c.anfln_valor_dspipi), arg(c.anfln_valor_subst), arg(c.anfln_valor_pis), arg(c.anfln_valor_pisst),
          arg(c.anfln_valor_cofins), arg(c.anfln_valor_cofst), arg(c.anfln_valor_credsn),
          arg(c.anfln_valor_dspadu), arg(c.anfln_valor_ii), arg(c.anfln_valor_iof), arg(c.anfln_valor_linha)})
        a.push_back(v);
}

// ANFCD_ABT_QTD_PED ... COMPANY-STATE, two writers' flags of the operation.
void SLSP0008::order_tail_args(std::vector<ArgView>& a) {
    CurrentLine& c = l();
    for (const ArgView v :
         {arg(b_.totals.deduct_order_quantity), arg(b_.totals.deduct_order_value), arg(b_.customer.flag_853),
          arg(c.delivery.quantity2), arg(c.delivery.unit_price), arg(c.delivery.unit_discount),
          arg(b_.order_repricing), arg(b_.header.customer_state), arg(b_.company_state),
          operation_.flag_arg(rule::kWriterFlag7), operation_.flag_arg(rule::kWriterFlag9)})
        a.push_back(v);
}

void SLSP0008::session_tail(std::vector<ArgView>& a) {
    for (const ArgView v : {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
        a.push_back(v);
}

int SLSP0008::insert_writer() {
    std::vector<ArgView> a;
    line_key_args(a);
    line_body_args(a);
    a.push_back(arg(b_.observation_count));
    a.push_back(arg(b_.copy_order_observations));
    order_tail_args(a);
    a.push_back(arg(invoicing_.writer_code1));
    a.push_back(arg(invoicing_.writer_code2));
    a.push_back(arg(b_.invoice_currency));
    a.push_back(arg(area_->user_id));
    session_tail(a);
    return call_writer(kLineInsert, a);
}

int SLSP0008::update_writer() {
    std::vector<ArgView> a;
    line_key_args(a);
    a.push_back(arg(current_row().anfln_cod_orig));
    line_body_args(a);
    CurrentLine& c = l();
    for (const ArgView v : {arg(c.sm_number), arg(c.sm_line), arg(c.sm_quantity), arg(b_.snapshot.qtd_entr)})
        a.push_back(v);
    order_tail_args(a);
    a.push_back(ArgView{b_.snapshot.flags.data() + 1, 1});
    a.push_back(arg(invoicing_.writer_code1));
    a.push_back(arg(invoicing_.writer_code2));
    a.push_back(arg(area_->user_id));
    session_tail(a);
    return call_writer(kLineUpdate, a);
}

int SLSP0008::delete_writer() {
    CurrentLine& c = l();
    Text<1> one("1");
    std::vector<ArgView> a{arg(one),
                           arg(b_.invoice_type),
                           arg(b_.invoice_number),
                           arg(c.anfln_linha_nota),
                           arg(c.anfln_pedido),
                           arg(c.anfln_linha_ped),
                           arg(c.anfln_entre_ped),
                           arg(b_.header.customer_type),
                           arg(b_.header.customer_code),
                           arg(b_.totals.deduct_order_quantity),
                           arg(b_.totals.deduct_order_value),
                           arg(c.reservation_number),
                           arg(b_.snapshot.qtd_entr),
                           arg(area_->user_id)};
    session_tail(a);
    return call_writer(kLineDelete, a);
}

int SLSP0008::totals_writer() {
    LinesInvoiceTotals& t = b_.totals;
    LinesInvoiceHeader& h = b_.header;
    std::vector<ArgView> a{arg(b_.invoice_type),    arg(b_.invoice_number),   arg(t.line_count),
                           arg(t.service_count),    arg(t.observation_count), arg(h.suframa_percent),
                           arg(h.irrf_percent),     arg(t.suframa_base),      arg(t.irrf_base),
                           arg(t.suframa_value),    arg(t.irrf_value),        arg(t.pis_withheld),
                           arg(t.cofins_withheld),  arg(t.iss_withheld),      arg(t.lines_value_total)};
    session_tail(a);
    return call_writer(kTotalsUpdate, a);
}

// The bill follows the invoice's new total: the instalments of its
// payment term registered again (CHK00125, from the header's emission
// date), in the line's transaction.
int SLSP0008::bill_writer() {
    Text<1> one("1");
    Num<8> from_header, registration;
    std::vector<ArgView> a{arg(one), arg(b_.invoice_type), arg(b_.invoice_number), arg(from_header),
                           arg(registration)};
    session_tail(a);
    return call_writer(kBillWriter, a);
}

}  // namespace erp::sls::slsp0008
