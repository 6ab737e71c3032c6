// SLSP0008, the invoice lines screen: the line table (the invoice's lines
// loaded into it, a row shown as the current line and put back after a
// save), the line number event and the completion of a stored line.
#include "messages/0900.hpp"
#include "messages/1000.hpp"
#include "messages/1500.hpp"
#include "pgms/SLS/SLSP0008_screen.hpp"

namespace erp::sls::slsp0008 {

void SLSP0008::load_lines() {
    if (!ok()) return;
    lines_loaded_ = false;
    accepted_new_line_ = 0;
    accepted_delete_ = 0;
    b_.line_table = LinesTable{};
    b_.last_line_number = Num<2>{};
    b_.invoice_line_count = Num<2>{};
    LinesInvoiceTotals& t = b_.totals;
    t.freight_total = Amount{};
    t.insurance_total = Amount{};
    t.other_total = Amount{};
    t.lines_value_total = Amount{};
    t.icms_base_total = Amount{};
    reader();
    t.lines_value_total.set(t.lines_value_total.value() - t.suframa_value.value());
    if (ok()) {
        b_.current_line.set(Decimal(1));
        show_row();
    }
    if (ok()) {
        next_line_rule();
        lines_loaded_ = !held_key_.empty() && held_key_ == key();
    }
}

// NEXT-LINE-NUMBER: the count plus one when no line is missing below the
// last one, else the last line number; never beyond 99.
void SLSP0008::next_line_rule() {
    const std::int64_t count = b_.invoice_line_count.value().to_int64();
    const std::int64_t last = b_.last_line_number.value().to_int64();
    b_.next_line_number.set(Decimal(count >= last ? std::min<std::int64_t>(count + 1, 99) : last));
}

LineRow& SLSP0008::current_row() {
    std::int64_t n = b_.current_line.value().to_int64();
    n = std::clamp<std::int64_t>(n, 1, 99);
    return b_.line_table.rows[n - 1];
}

// The row's columns and the current line's fields, one way or the other.
template <bool ToLine>
void SLSP0008::exchange(LineRow& r) {
    CurrentLine& c = l();
    auto x = [](auto& row_field, auto& line_field) {
        if constexpr (ToLine)
            move(line_field, row_field);
        else
            move(row_field, line_field);
    };
    x(r.row_line_number, c.anfln_linha_nota);
    x(r.anfln_pedido, c.anfln_pedido);
    x(r.anfln_linha_ped, c.anfln_linha_ped);
    x(r.anfln_entre_ped, c.anfln_entre_ped);
    x(r.anfln_produto, c.anfln_produto);
    x(r.anfln_revisao, c.anfln_revisao);
    x(r.aitcd_descricao, c.aitcd_descricao);
    x(r.aitcd_unid_medida, c.aitcd_unid_medida);
    x(r.aitcd_sts_docum, c.aitcd_sts_docum);
    x(r.aitdt_procedencia, c.aitdt_procedencia);
    x(r.adcit_class_fiscal, c.adcit_class_fiscal);
    x(r.aclfi_cod_redu, c.aclfi_cod_redu);
    x(r.order_link_number, c.reservation_number);
    x(r.order_link_sequence, c.reservation_sequence);
    x(r.source_key_number, c.sm_number);
    x(r.source_key_code, c.sm_line);
    x(r.source_quantity, c.sm_quantity);
    x(r.anfln_unid_medida, c.anfln_unid_medida);
    x(r.anfln_cod_fiscal, c.anfln_cod_fiscal);
    x(r.anfln_cod_orig, c.anfln_cod_orig);
    x(r.anfln_cod_trib, c.anfln_cod_trib);
    x(r.anfln_cst_ipi, c.anfln_cst_ipi);
    x(r.anfln_cst_pis, c.anfln_cst_pis);
    x(r.anfln_cst_cofins, c.anfln_cst_cofins);
    x(r.anfln_cst_iss, c.anfln_cst_iss);
    x(r.anfln_csosn, c.anfln_csosn);
    x(r.anfln_nbmsh, c.anfln_nbmsh);
    x(r.anfln_det_esp, c.anfln_det_esp);
    x(r.anfln_ind_apur, c.anfln_ind_apur);
    x(r.anfln_ind_tot, c.anfln_ind_tot);
    x(r.anfln_mod_bcicms, c.anfln_mod_bcicms);
    x(r.anfln_mod_bcst, c.anfln_mod_bcst);
    x(r.anfln_destino, c.anfln_destino);
    x(r.atpve_abreviada, c.atpve_abreviada);
    x(r.anfln_comissao, c.anfln_comissao);
    x(r.anfln_afm, c.anfln_afm);
    x(r.anfln_data_cota, c.anfln_data_cota);
    x(r.anfln_perc_ipi, c.anfln_perc_ipi);
    x(r.anfln_perc_icms, c.anfln_perc_icms);
    x(r.line_discount_percent, c.line_discount_percent);
    x(r.anfln_perc_iss, c.anfln_perc_iss);
    x(r.anfln_perc_dspfin, c.anfln_perc_dspfin);
    x(r.anfln_perc_mvast, c.anfln_perc_mvast);
    x(r.anfln_perc_subst, c.anfln_perc_subst);
    x(r.anfln_perc_pis, c.anfln_perc_pis);
    x(r.anfln_perc_pisst, c.anfln_perc_pisst);
    x(r.anfln_perc_cofins, c.anfln_perc_cofins);
    x(r.anfln_perc_cofst, c.anfln_perc_cofst);
    x(r.anfln_perc_credsn, c.anfln_perc_credsn);
    x(r.anfln_red_bcicms, c.anfln_red_bcicms);
    x(r.anfln_red_bcst, c.anfln_red_bcst);
    x(r.packing_list_flag, c.anfln_usa_romanei);
    x(r.anfln_qtd_imp, c.anfln_qtd_imp);
    x(r.anfln_qtd_entr, c.anfln_qtd_entr);
    x(r.anfln_valor_unit, c.anfln_valor_unit);
    x(r.anfln_valor_entr, c.anfln_valor_entr);
    x(r.anfln_base_ipi, c.anfln_base_ipi);
    x(r.anfln_base_icms, c.anfln_base_icms);
    x(r.anfln_base_iss, c.anfln_base_iss);
    x(r.anfln_base_dspfin, c.anfln_base_dspfin);
    x(r.anfln_base_subst, c.anfln_base_subst);
    x(r.anfln_base_pis, c.anfln_base_pis);
    x(r.anfln_base_pisst, c.anfln_base_pisst);
    x(r.anfln_base_cofins, c.anfln_base_cofins);
    x(r.anfln_base_cofst, c.anfln_base_cofst);
    x(r.anfln_base_ii, c.anfln_base_ii);
    x(r.anfln_valor_ipi, c.anfln_valor_ipi);
    x(r.anfln_valor_icms, c.anfln_valor_icms);
    x(r.anfln_valor_iss, c.anfln_valor_iss);
    x(r.anfln_valor_dsc, c.anfln_valor_dsc);
    x(r.anfln_valor_frete, c.anfln_valor_frete);
    x(r.anfln_valor_seguro, c.anfln_valor_seguro);
    x(r.anfln_valor_dspfin, c.anfln_valor_dspfin);
    x(r.anfln_valor_dspipi, c.anfln_valor_dspipi);
    x(r.anfln_valor_subst, c.anfln_valor_subst);
    x(r.anfln_valor_pis, c.anfln_valor_pis);
    x(r.anfln_valor_pisst, c.anfln_valor_pisst);
    x(r.anfln_valor_cofins, c.anfln_valor_cofins);
    x(r.anfln_valor_cofst, c.anfln_valor_cofst);
    x(r.anfln_valor_credsn, c.anfln_valor_credsn);
    x(r.anfln_valor_dspadu, c.anfln_valor_dspadu);
    x(r.anfln_valor_ii, c.anfln_valor_ii);
    x(r.anfln_valor_iof, c.anfln_valor_iof);
    x(r.anfln_valor_linha, c.anfln_valor_linha);
}

// "EDITA-TELA": row CURRENT-LINE into the line fields.
void SLSP0008::show_row() {
    LineRow& r = current_row();
    exchange<true>(r);
    l().anfln_valor_icms2 = l().anfln_valor_icms;
    l().delivery.price1 = Amount{};
    l().delivery.price2 = Amount{};
    accepted_new_line_ = 0;
    accepted_delete_ = 0;
    if (r.loaded()) {
        b_.mode.set("A");
        l().anfln_aplicacao = r.anfln_aplicacao;
        l().anfln_tipo_linha = r.anfln_tipo_linha;
    } else {
        b_.mode.set("I");
        l().anfln_tipo_linha.set("P");
    }
    // The own ICMS that an ST value is reduced by belongs to the line shown.
    icms_own_value_ = l().anfln_valor_icms;
    line_type_text();
}

void SLSP0008::line_type_text() {
    l().line_type_text.set(l().service_line() ? "SERVICO" : l().other_line() ? "OUTROS" : "PRODUTO");
}

void SLSP0008::line_number() {
    if (!ok()) return;
    accepted_new_line_ = 0;
    CurrentLine& c = l();
    const char mode = mode_char();
    if (c.anfln_linha_nota.value().is_zero()) return set_result(messages::kInvoiceLineZero);
    if (mode == 'I') {
        const Decimal used = b_.used_lines.value();
        if (b_.observations_among_lines() ? used >= b_.line_limit.value() : used == Decimal(99))
            return set_result(messages::kTooManyInvoiceLines);
    }
    const bool reserved = b_.header.reserved();
    if (mode == 'I' && reserved) return set_result(messages::kReservedInvoiceCannotAdd);
    if (mode == 'E' && reserved) return set_result(messages::kReservedInvoiceCannotDelete);
    if (mode == 'I') clear_order_data();
    if (normal_regime()) c.anfln_csosn.set(Decimal(0));
    b_.observation_count = Num<2>{};
    b_.order_observation_count = Num<2>{};
    b_.icms_base_factor.set(Decimal(100) - c.anfln_red_bcicms.value());
    b_.st_base_factor.set(Decimal(100) - c.anfln_red_bcst.value());
    LineSnapshot& s = b_.snapshot;
    s.cod_fiscal = c.anfln_cod_fiscal;
    s.destino = c.anfln_destino;
    s.discount_percent = c.line_discount_percent;
    s.usa_romanei = c.anfln_usa_romanei;
    s.qtd_imp = c.anfln_qtd_imp;
    s.qtd_entr = c.anfln_qtd_entr;
    s.valor_unit = c.anfln_valor_unit;
    s.valor_entr = c.anfln_valor_entr;
    s.tipo_linha = c.anfln_tipo_linha;
    s.base_icms = c.anfln_base_icms;
    s.valor_dsc = c.anfln_valor_dsc;
    s.valor_linha = c.anfln_valor_linha;
    if (b_.entry_invoice())
        b_.line_origin.set("I");
    else if (mode == 'I')
        b_.line_origin.set(b_.new_line_origin.view());
    else
        b_.line_origin.set(c.anfln_pedido.value().is_zero() ? "I" : "P");
    if (mode != 'I') {
        Text<2> line_text;
        move(line_text, c.anfln_linha_nota);
        call(kObservations, code("2"), b_.invoice_type, b_.invoice_number, line_text, b_.observation_count,
             b_.observation_lines, area_->company, area_->unit, area_->database_type, env_, conn_);
        b_.observation_lines.clear();
    }
    // A new line may be written only for the row of its number, while
    // the invoice held is the one loaded.
    if (ok() && mode == 'I' && c.anfln_linha_nota.value() == b_.current_line.value())
        accepted_new_line_ = static_cast<int>(c.anfln_linha_nota.value().to_int64());
}

void SLSP0008::clear_order_data() {
    CurrentLine& c = l();
    c.order_text5.clear();
    c.order_sale_type.clear();
    c.order_sale_type_text.clear();
    c.order_date = Num<8>{};
    c.order_discount_percent = Rate{};
    c.delivery = OrderDelivery{};
}

// "COMPLEMENTA-NFF".
void SLSP0008::complete_line() {
    if (!ok() || b_.new_line()) return;
    if (b_.order_line()) {
        order_number();
        order_delivery();
    }
    item();
    sale_type();
    // A line stored with a fiscal code since made inactive still opens,
    // so that it can be mended or deleted; its save refuses the code.
    opening_line_ = true;
    fiscal_code();
    opening_line_ = false;
    keep_operation_copies();
    if (ok() && b_.existing_line()) {
        l().anfln_nbmsh = l().item_class_fiscal;
        l().anfln_det_esp = l().item_det_esp;
        recompute_taxes();
    }
}

void SLSP0008::update_line_table(char mode) {
    LineRow& r = current_row();
    if (mode == 'I' || mode == 'A') {
        exchange<false>(r);
        r.anfln_aplicacao = l().anfln_aplicacao;
        r.anfln_tipo_linha = l().anfln_tipo_linha;
        r.row_loaded_flag.set("X");
    }
    if (mode == 'I') {
        count_up(b_.invoice_line_count);
        count_up(b_.current_line);
    }
    if (mode == 'E') {
        const Num<2> number = l().anfln_linha_nota;
        const Num<8> date = l().anfln_data_cota;
        r = LineRow{};
        r.row_line_number = number;
        r.anfln_ind_tot.set(Decimal(1));
        r.anfln_mod_bcicms.set(Decimal(3));
        r.anfln_mod_bcst.set(Decimal(4));
        r.packing_list_flag.set("0");
        r.anfln_qtd_imp.set(Decimal(1));
        r.anfln_cst_iss.set("N");
        r.anfln_tipo_linha.set("P");
        r.anfln_data_cota = date;
        r.row_loaded_flag.clear();
        count_down(b_.invoice_line_count);
    }
    std::int64_t last = 0;
    for (std::size_t i = 0; i < kInvoiceLineRows; ++i)
        if (b_.line_table.rows[i].loaded()) last = static_cast<std::int64_t>(i + 1);
    b_.last_line_number.set(Decimal(last));
    next_line_rule();
    if (b_.next_line_number.value() < b_.current_line.value()) b_.current_line = b_.next_line_number;
    if (b_.current_line.value().is_zero()) b_.current_line.set(Decimal(1));
}

}  // namespace erp::sls::slsp0008
