// SLSP0008: the invoice lines screen. The user (or the invoice header
// screen, with the invoice's key) names an invoice; the reader SLSV0008 reads
// and locks its header and places its lines in the 99-row line table, row n
// holding line n. A line is typed or taken from a sales-order delivery,
// priced from a price list or the order (converted between currencies,
// discounts folded in or held apart: SLSP0008_pricing.cpp), and its taxes
// are worked out from the rates, flags and factors the routines return
// (SLSP0008_taxes.cpp). A save writes one line and the header totals that
// follow from it. The class and what the three files share stand in
// SLSP0008_screen.hpp.
//
// Every save runs in the save bracket: the line writer and the totals writer
// either both stand or nothing does, and a failure leaves the screen as it
// was before the save with the failure shown. Writes go only to the invoice
// whose "NUMERO-NFF" answered "00000" and whose lines were loaded whole; a
// new line only after its "LINHA-NFF" answered "00000", a delete only after
// "EXCLUIR" did.
//
// Arithmetic is decimal with every digit kept until a result is stored,
// then cut to the field; a division by zero leaves its target unchanged.
#include "pgms/SLS/SLSP0008_screen.hpp"

#include <tuple>

#include "pgms/frame/save_bracket.hpp"
#include "runtime/fields/charset.hpp"
#include "routines/SLS.hpp"

namespace erp::sls::slsp0008 {

// The windows and sub-screens: the fields each gets in START-KEY-AREA, one
// after the other, and the field its answer comes back into.
using frame::KeyPiece;
using frame::Lookup;
using B = Slsp0008Block;
#define P(m, position) KeyPiece{offsetof(B, m), sizeof(std::declval<B&>().m), position}
// The invoice's type and number, which stand together in the block.
static_assert(offsetof(B, invoice_number) == offsetof(B, invoice_type) + 1);
constexpr KeyPiece kInvoice{offsetof(B, invoice_type), 11, 1};
#define INVOICE_KEY P(invoice_type, 1), P(invoice_number, 2)
#define CUSTOMER(position) P(header.customer_type, position), P(header.customer_code, position + 1)
#define ORDER_SALE(position) \
    P(line.order_sale_type, position), P(line.order_sale_type_text, position + 2), P(line.order_date, position + 22)
constexpr KeyPiece kWin0073Key[] = {INVOICE_KEY, P(header.invoice_flag, 12), P(header.issue_date, 13), CUSTOMER(21),
                                    P(header.customer_short_name, 27)};
constexpr KeyPiece kWin0068Key[] = {CUSTOMER(1),
                                    P(header.customer_cnpj, 7),
                                    P(header.customer_cpf, 22),
                                    P(header.customer_short_name, 33),
                                    P(header.customer_name, 53),
                                    P(header.customer_id_kind, 108)};
constexpr KeyPiece kWin0070Key[] = {P(line.anfln_pedido, 2), CUSTOMER(12), P(header.customer_short_name, 18),
                                    ORDER_SALE(38)};
constexpr KeyPiece kWin0071Key[] = {P(line.anfln_pedido, 1),        CUSTOMER(11),
                                    P(header.customer_short_name, 17), ORDER_SALE(37),
                                    P(line.anfln_linha_ped, 67),     P(line.anfln_produto, 69),
                                    P(line.anfln_revisao, 85),       P(line.aitcd_unid_medida, 87),
                                    P(line.aitcd_descricao, 91)};
constexpr KeyPiece kWin0002Key[] = {P(line.anfln_produto, 2), P(line.aitcd_descricao, 18),
                                    P(line.aitcd_unid_medida, 73), P(line.aitdt_procedencia, 77)};
// SLSP0013 gets "L" at 14, after the invoice and the line number.
constexpr KeyPiece kObservationsKey[] = {INVOICE_KEY, P(line.anfln_linha_nota, 12)};
constexpr std::size_t kObservationsMark = 14;
#undef ORDER_SALE
#undef CUSTOMER
#undef INVOICE_KEY
// A window given one field and answering into the same field.
#define SAME(event, window, m, position) {event, window, '1', P(m, position), P(m, position)}
constexpr Lookup kLookups[] = {
    {"WIN-LKPW0100", "LKPW0100", '1', kInvoice, kInvoice},
    {"WIN-LKPW0010", "LKPW0010", '1', kInvoice, {}},
    {"WIN-LKPW0073", "LKPW0073", ' ', {}, {}, false, {}, kWin0073Key},
    {"WIN-LKPW0068", "LKPW0068", '1', {}, {}, false, {}, kWin0068Key},
    {"WIN-LKPW0070", "LKPW0070", ' ', {}, {}, false, {}, kWin0070Key},
    {"WIN-LKPW0071", "LKPW0071", '1', {}, {}, false, {}, kWin0071Key},
    SAME("WIN-LKPW0050", "LKPW0050", line.anfln_produto, 2),
    {"WIN-LKPW0002", "LKPW0002", '1', {}, {}, false, {}, kWin0002Key},
    SAME("WIN-LKPW0017", "LKPW0017", line.anfln_nbmsh, 1),
    SAME("WIN-LKPW0149", "LKPW0149", line.anfln_destino, 1),
    SAME("WIN-LKPW0089", "LKPW0089", line.anfln_aplicacao, 1),
    SAME("WIN-LKPW0121", "LKPW0121", line.anfln_cod_orig, 1),
    SAME("WIN-LKPW0112", "LKPW0112", line.anfln_cod_trib, 1),
    SAME("WIN-LKPW0102", "LKPW0102", line.anfln_unid_medida, 1),
    SAME("WIN-LKPW0129", "LKPW0129", line.code_0129, 1),
    SAME("WIN-LKPW0130", "LKPW0130", line.anfln_cst_ipi, 1),
    SAME("WIN-LKPW0132", "LKPW0132", line.anfln_csosn, 1),
    {"WIN-SLSP0012", "SLSP0012", '1', kInvoice, {}},
};
// Its START-MODE is "2" on an entry invoice and "3" on an output one.
constexpr Lookup kFiscalCodeWindow = SAME("WIN-LKPW0101", "LKPW0101", line.anfln_cod_fiscal, 1);
constexpr Lookup kObservationsScreen = {"WIN-SLSP0013", "SLSP0013", '1', {}, {}, false, {}, kObservationsKey};
#undef SAME
#undef P

// The codes a line's NF-e needs, checked again by the save: the origin of
// the goods and the tax situations of IPI, PIS and COFINS, then the ICMS
// situation (normal regime and the Simples sublimit) or the CSOSN (Simples
// Nacional). A blank or unregistered code refuses the save, named after its
// field; nothing is written.
#define LINE_CODE(event, label, m) \
    frame::RequiredField{event, label, offsetof(B, line) + offsetof(CurrentLine, m), sizeof(CurrentLine::m)}
constexpr frame::RequiredField kLineCodes[] = {
    LINE_CODE("COD-ORIGEM", "ORIGEM", anfln_cod_orig),
    LINE_CODE("COD-SIT-TRIB-IPI", "CST IPI", anfln_cst_ipi),
    LINE_CODE("COD-SIT-TRIB-PIS", "CST PIS", anfln_cst_pis),
    LINE_CODE("COD-SIT-TRIB-COF", "CST COFINS", anfln_cst_cofins),
};
constexpr frame::RequiredField kIcmsSituation = LINE_CODE("COD-TRIBUTACAO", "CST ICMS", anfln_cod_trib);
constexpr frame::RequiredField kCsosnCode = LINE_CODE("COD-CSOSN", "CSOSN", anfln_csosn);
#undef LINE_CODE

void SLSP0008::reset() {
    b_ = Slsp0008Block{};
    window_area_ = CommonArea{};
    issuer_ = Issuer{};
    unit_record_.clear();
    record516_.clear();
    sales_parameters_.clear();
    fiscal_parameters_.clear();
    order_ = Order{};
    operation_ = FiscalOperation{};
    st_destination_ = {};
    settings_.clear();
    held_key_.clear();
    lines_loaded_ = false;
    refusal_ = 0;
    accepted_new_line_ = 0;
    accepted_delete_ = 0;
    CommonArea own;
    take_start_area(*area_, own);
    window_area_ = own;
}

void SLSP0008::start() {
    call(kDateTime, date_time_, area_->company, area_->unit, area_->database_type, env_, conn_);
    if (ok()) {
        if (read_settings()) {
            b_.invoice_type.set(settings_.view().substr(0, 1));
            b_.new_line_origin.set(settings_.view().substr(1, 2));
        } else {
            b_.invoice_type.set("S");
            b_.new_line_origin.set("PS");
        }
    }
    routine(kIssuer, code("L"), issuer_.type, issuer_.code, issuer_.name, issuer_.cnpj, issuer_.cpf,
            issuer_.flag, issuer_.text15, b_.company_state, b_.company_country);
    routine(kUnitRecord, code("1"), unit_record_);
    routine(kRecord516, code("1"), record516_);
    if (ok()) {
        routine(kSalesParameters, code("1"), sales_parameters_);
        const std::string_view p = sales_parameters_.view();
        b_.sales_parameters_57.set(p.substr(56, 15));
        b_.invoice_currency.set(p.substr(71, 5));
        std::memcpy(b_.input_line_limit.data(), p.data() + 76, 2);
        std::memcpy(b_.output_line_limit.data(), p.data() + 78, 2);
        std::memcpy(b_.input_second_limit.data(), p.data() + 83, 2);
        std::memcpy(b_.output_second_limit.data(), p.data() + 85, 2);
        b_.pis_cofins_rate_source.set(p.substr(87, 1));
        std::memcpy(b_.pis_rate.data(), p.data() + 88, 8);
        b_.icms_rule_code.set(p.substr(122, 1));
        std::memcpy(b_.compare_carriers.data(), p.data() + 123, 11);
        b_.stock_check.set(p.substr(143, 1));
        std::memcpy(b_.parameter_146.data(), p.data() + 145, 5);
        b_.observation_count_mode.set(p.substr(151, 1));
        if (b_.observation_count_mode.view() == "S") {
            b_.output_second_limit.set(Decimal(99));
            b_.input_second_limit.set(Decimal(99));
        }
    }
    if (ok()) {
        routine(kFiscalParameters, code("1"), fiscal_parameters_);
        std::memcpy(b_.tax_regime.data(), fiscal_parameters_.data() + 90, 6);
        // The unit's ISS rate (positions 101-104, digits 2.2) that a
        // service line takes; none stored (not digits) leaves it zero.
        const std::string_view iss = fiscal_parameters_.view().substr(100, 4);
        if (std::all_of(iss.begin(), iss.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            std::memcpy(b_.iss_rate.data(), iss.data(), 4);
    }
    if (ok() && b_.start_mode.view() == "1") {
        b_.invoice_type.set(window_area_.start_key.view().substr(0, 1));
        b_.invoice_number.set(text_integer(window_area_.start_key.view().substr(1, 10)));
        event().set("NUMERO-NFF");
        invoice_number();
    }
    if (ok() && b_.start_mode.view() == "1") {
        event().set("WIN-SLSP0008");
        load_lines();
    }
}

void SLSP0008::save_settings() {
    cancel(kSlsv0008Path);
    settings_.data()[0] = b_.invoice_type.data()[0];
    std::memcpy(settings_.data() + 1, b_.new_line_origin.data(), 2);
    write_settings();
}

void SLSP0008::on_options() {
    call(frame::kOptions, b_.options_first, b_.options_second, b_.head.help_number, area_->user_id,
         area_->database_type);
    continue_screen();
}

void SLSP0008::reader() {
    LinesInvoiceHeader& h = b_.header;
    LinesInvoiceTotals& t = b_.totals;
    ArgView a[] = {
        arg(event()), arg(b_.invoice_type), arg(b_.invoice_number), arg(h.customer_type), arg(h.customer_code),
        arg(h.customer_id_kind), arg(h.customer_cnpj), arg(h.customer_cpf), arg(h.customer_name),
        arg(h.customer_short_name), arg(h.customer_state_registration), arg(h.customer_status),
        arg(h.customer_country), arg(h.suframa_registration), arg(h.tax_office_registration),
        arg(h.customer_state), arg(h.issue_date), arg(h.operation_nature), arg(h.type_instalments_flag),
        arg(h.type_icms_flag), arg(h.type_iss_flag), arg(h.type_ipi_flag), arg(h.type_suframa_flag),
        arg(h.entry_date), arg(h.freight_terms), arg(h.payment_terms), arg(h.payment_dspfin_percent),
        arg(h.transport_mode), arg(h.carrier_code), arg(h.redispatch_carrier_code), arg(h.invoice_location),
        arg(h.delivery_address_code), arg(h.billing_address_code), arg(h.suframa_percent), arg(h.irrf_percent),
        arg(h.invoice_flag), arg(t.line_count), arg(t.service_count), arg(t.observation_count),
        arg(t.deduct_order_quantity), arg(t.deduct_order_value), arg(t.nfe_status), arg(t.icms_base_total),
        arg(t.suframa_base), arg(t.irrf_base), arg(t.suframa_value), arg(t.irrf_value), arg(t.pis_withheld),
        arg(t.cofins_withheld), arg(t.iss_withheld), arg(t.freight_total), arg(t.insurance_total),
        arg(t.other_total), arg(t.lines_value_total), arg(t.duplicates_total), arg(t.representative_code),
        arg(b_.last_line_number), arg(b_.invoice_line_count), arg(b_.line_table), arg(area_->user_id),
        arg(own_id_), arg(b_.mode), arg(b_.result), arg(area_->company), arg(area_->unit),
        arg(area_->database_type), env_, conn_};
    static_assert(std::size(a) == 68);
    Registry::instance().call(kSlsv0008Path, Args(a, std::size(a)));
}

void SLSP0008::invoice_number() {
    if (!ok()) return;
    held_key_.clear();
    lines_loaded_ = false;
    accepted_new_line_ = 0;
    accepted_delete_ = 0;
    reader();
    if (!ok()) {
        refusal_ = result_number();
        return;
    }
    refusal_ = 0;
    b_.invoice_status_text.set("EMITIDA");
    LinesInvoiceTotals& t = b_.totals;
    Decimal used = t.line_count.value() + t.service_count.value();
    if (b_.observation_count_mode.view() == "N") used += t.observation_count.value();
    b_.used_lines.set(used);
    if (b_.output_limits_everywhere.view() == "S" || b_.invoice_type.view() != "E") {
        b_.line_limit = b_.output_line_limit;
        b_.second_limit = b_.output_second_limit;
    } else {
        b_.line_limit = b_.input_line_limit;
        b_.second_limit = b_.input_second_limit;
    }
    customer_checks();
    // Held (and written to) only when every check of the invoice passed.
    if (ok())
        held_key_ = key();
    else
        refusal_ = result_number();
}

void SLSP0008::customer_checks() {
    LinesInvoiceHeader& h = b_.header;
    LinesCustomerData& c = b_.customer;
    Text<13> t13;
    Amount a1, a2;
    Text<2> c1, c2;
    Num<3> n3;
    Text<1> f1, f2;
    Num<5> n5a, n5b;
    Num<1> d1;
    Num<8> date;
    Text<3> t3;
    routine(kCommercialData, code("2"), h.customer_type, h.customer_code, t13, c.commission, c.discount_percent,
            c.minimum_invoice_value, a1, a2, c.credit_limit, c1, c2, n3, c.price_list, f1, n5a, n5b, c.credit_flag,
            d1, date, f2, t3, c.customer_code2, c.default_sale_type, b_.net_price_mode);
    if (ok()) {
        Text<10> t10a, t10b;
        Text<7> seven, t7;
        Text<20> t20;
        Text<110> t110;
        Text<15> t15;
        Text<1> g1, g2;
        std::vector<ArgView> a{arg(code("3")), arg(h.customer_type), arg(h.customer_code),
                               ArgView{c.flags_1_2.data(), 1}, ArgView{c.flags_1_2.data() + 1, 1},
                               arg(c.partial_delivery_flag), arg(c.flag_853), arg(c.early_delivery_flag),
                               arg(t10a), arg(t10b)};
        for (int i = 0; i < 7; ++i) a.push_back(ArgView{seven.data() + i, 1});
        for (const ArgView v : {arg(t20), arg(n3), arg(t110), arg(date), arg(t15), arg(t7), arg(c.st_flag),
                                arg(g1), arg(g2), arg(b_.result), arg(area_->database_type), env_, conn_})
            a.push_back(v);
        Registry::instance().call(kFiscalData, Args(a.data(), a.size()));
    }
    if (ok()) {
        Text<1> f;
        Num<2, 7> r1, r2, r3, r4;
        Text<45> t45;
        Text<1> g;
        routine(kStateRates, code("5"), b_.company_state, h.customer_state, f, r1, r2, t45,
                h.tax_office_registration, c.interstate_icms_rate, r3, r4, g);
    }
    if (ok() && c.commission.value().is_zero()) {
        Text<1> r("R");
        Text<2> k2;
        Text<1> fl;
        Text<10> t10;
        Num<8> d8;
        call(kRepresentative, code("1"), r, b_.totals.representative_code, k2, c.commission, fl, t10, d8,
             b_.result, area_->database_type, env_, conn_);
        set_result(0);
    }
    if (ok()) {
        Text<1> fn = b_.credit_check_mode;
        Text<80> t80;
        Text<20> t20;
        Text<1> answer, fl;
        call(kCreditSituation, fn, c.credit_flag, t80, t20, answer, fl, b_.result, area_->database_type, env_,
             conn_);
        if (ok() && answer.view() == "N") set_result(kMsgCredit);
    }
}

// "STATUS-EMPRESA".
void SLSP0008::company_status() {
    if (!ok()) return;
    short_routine(kStatusCheck, code("1"), b_.status_check_code, b_.header.customer_status);
}

// "RESERVA-NFF".
void SLSP0008::reservation() {
    if (ok() && !b_.header.invoice_location.trimmed().empty()) set_result(kMsgReserved);
}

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
    const char t = l().anfln_tipo_linha.data()[0];
    l().line_type_text.set(t == 'S' ? "SERVICO" : t == 'O' ? "OUTROS" : "PRODUTO");
}

void SLSP0008::line_number() {
    if (!ok()) return;
    accepted_new_line_ = 0;
    CurrentLine& c = l();
    const char mode = mode_char();
    if (c.anfln_linha_nota.value().is_zero()) return set_result(kMsgLineZero);
    if (mode == 'I') {
        const Decimal used = b_.used_lines.value();
        if (b_.observation_count_mode.view() == "N" ? used >= b_.line_limit.value() : used == Decimal(99))
            return set_result(kMsgLineLimit);
    }
    const bool reserved = !b_.header.invoice_location.trimmed().empty();
    if (mode == 'I' && reserved) return set_result(kMsgReservedInsert);
    if (mode == 'E' && reserved) return set_result(kMsgReservedDelete);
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
    if (b_.invoice_type.view() == "E")
        b_.line_origin.set("I");
    else if (mode == 'I')
        b_.line_origin.set(b_.new_line_origin.view().substr(0, 1));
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
    if (!ok() || mode_char() == 'I') return;
    if (b_.line_origin.view() == "P") {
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
    if (ok() && mode_char() == 'A') {
        l().anfln_nbmsh = l().item_class_fiscal;
        l().anfln_det_esp = l().item_det_esp;
        recompute_taxes();
    }
}

void SLSP0008::order_number() {
    if (!ok()) return;
    CurrentLine& c = l();
    LinesInvoiceHeader& h = b_.header;
    routine(kSalesOrder, code("3"), c.anfln_pedido, order_.customer_type, order_.customer_code, c.order_text5,
            order_.flag, order_.carrier, order_.redispatch, order_.payment_terms, order_.code2,
            order_.delivery_terms, order_.transport_mode, c.order_sale_type, c.order_date, order_.date2,
            c.order_discount_percent, order_.afm, order_.number5, order_.text10a, order_.text10b, order_.flag2,
            order_.representative, order_.text20);
    if (!ok()) return;
    if (order_.customer_type.view() != h.customer_type.view() ||
        order_.customer_code.value() != h.customer_code.value())
        return set_result(kMsgOtherCustomer);
    if (text_integer(order_.representative.view()) != b_.totals.representative_code.value())
        return set_result(kMsgOtherRepresentative);
    if (mode_char() == 'I') {
        if (b_.compare_carriers.view() == "S" && (order_.carrier.value() != h.carrier_code.value() ||
                                                  order_.redispatch.value() != h.redispatch_carrier_code.value()))
            return set_result(kMsgCarrier);
        if (b_.compare_payment_terms.view() == "S" && order_.payment_terms.view() != h.payment_terms.view())
            return set_result(kMsgPaymentTerms);
        if (b_.compare_delivery_terms.view() == "S" && order_.delivery_terms.view() != h.freight_terms.view())
            return set_result(kMsgDeliveryTerms);
        if (b_.compare_transport_modes.view() == "S" && order_.transport_mode.view() != h.transport_mode.view())
            return set_result(kMsgTransportMode);
        if (b_.run_order_check.view() == "S")
            routine(kInvoiceCheck, code("9"), b_.invoice_type, b_.invoice_number, c.anfln_linha_nota,
                    h.customer_type, h.customer_code, c.order_sale_type);
        if (!ok()) return;
    }
    release_tables({"VNDAPECD"});
    Text<1> mode("M");
    Text<8> table("VNDAPECD");
    Text<80> lock_key(c.anfln_pedido.view());
    routine(kLock, code("1"), mode, area_->user_id, own_id_, table, lock_key);
    if (!ok() || mode_char() != 'I') return;
    c.anfln_afm = order_.afm;
    c.anfln_destino = c.order_sale_type;
    b_.snapshot.destino = c.order_sale_type;
    sale_type();
    c.order_sale_type_text = c.atpve_abreviada;
}

// "LINHA-PEDIDO".
void SLSP0008::order_line() {
    if (!ok() || mode_char() != 'I') return;
    CurrentLine& c = l();
    Num<5> n5;
    Text<50> t50;
    routine(kOrderLine, code("1"), c.anfln_pedido, c.anfln_linha_ped, c.anfln_produto, c.anfln_revisao, n5, t50,
            c.anfln_aplicacao);
    if (ok() && b_.copy_order_observations.view() == "S") {
        b_.order_observation_count = Num<2>{};
        call(kOrderObservations, code("1"), c.anfln_pedido, c.anfln_linha_ped, b_.order_observation_count,
             order_observations_, area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    item();
}

void SLSP0008::order_delivery() {
    if (!ok()) return;
    CurrentLine& c = l();
    OrderDelivery& d = c.delivery;
    Num<1> d1;
    routine(kOrderDelivery, code("3"), c.anfln_pedido, c.anfln_linha_ped, c.anfln_entre_ped, d1, d.delivery_date,
            d.second_date, d.delivery_address, d.billing_address, d.sale_type, d.quantity, d.quantity2,
            d.quantity3, d.quantity4, d.currency, d.unit_price, d.unit_discount, d.commission,
            d.line_discount_percent, d.status, d.text9, d.price1, d.price2, b_.invoice_currency);
    if (!ok()) return;
    if (mode_char() == 'I') {
        if (d.quantity.value() <= d.quantity3.value() && d.quantity.value() <= d.quantity4.value())
            return set_result(kMsgNoBalance);
        switch (d.status.data()[0]) {
        case 'E': return set_result(kMsgDeliveryClosed);
        case 'C': return set_result(kMsgDeliveryCancelled);
        case 'S': return set_result(kMsgDeliverySuspended);
        case ' ': return set_result(kMsgNotReleased);
        default: break;
        }
        if (b_.check_delivery_address.view() == "S" &&
            d.delivery_address.view() != b_.header.delivery_address_code.view())
            return set_result(kMsgDeliveryAddress);
        if (b_.check_delivery_address.view() != "S" && b_.check_billing_address.view() == "S" &&
            d.billing_address.view() != b_.header.billing_address_code.view())
            return set_result(kMsgBillingAddress);
        if (b_.customer.early_delivery_flag.view() == "0") {
            Num<10> time;
            routine(kEarlyDate, code("1"), d.delivery_date, time);
            if (!ok()) return set_result(kMsgEarlyDelivery);
        }
    }
    order_delivery_values();
}

void SLSP0008::order_delivery_values() {
    CurrentLine& c = l();
    OrderDelivery& d = c.delivery;
    d.balance_by_quantity = Quantity{};
    d.balance_by_value = Quantity{};
    if (d.quantity.value() > d.quantity3.value())
        d.balance_by_quantity.set(d.quantity.value() - d.quantity3.value());
    if (d.quantity.value() > d.quantity4.value()) d.balance_by_value.set(d.quantity.value() - d.quantity4.value());
    order_values();
    if (mode_char() == 'I') {
        c.anfln_destino = d.sale_type;
        b_.snapshot.destino = d.sale_type;
        c.anfln_comissao = d.commission;
        c.anfln_data_cota = d.delivery_date;
        read_sale_type();
        const Quantity* q = !d.balance_by_quantity.value().is_zero() ? &d.balance_by_quantity
                            : !d.balance_by_value.value().is_zero() ? &d.balance_by_value
                                                                     : nullptr;
        if (q) {
            c.anfln_qtd_entr = *q;
            c.anfln_qtd_imp = *q;
            b_.snapshot.qtd_imp = *q;
        }
    } else if (b_.line_origin.view() == "P") {
        lookup_list_price(d.currency, d.price_list, d.delivery_date);
    }
}

// ORDER-GROSS-VALUE, ORDER-NET-VALUE, ORDER-DISCOUNTED-VALUE and the
// net unit price (rounded half up) from the order's price and discounts.
void SLSP0008::order_values() {
    OrderDelivery& d = l().delivery;
    order_gross_value_.set(d.unit_price.value() * d.quantity.value());
    order_net_value_.set((d.unit_price.value() - d.unit_discount.value()) * d.quantity.value());
    order_discounted_value_.set(order_net_value_.value() -
                                pct(order_net_value_.value(), b_.line.order_discount_percent.value()));
    if (!d.quantity.value().is_zero())
        d.net_unit_price.set(divide(divide(order_discounted_value_.value(), d.quantity.value(), 3), Decimal(1), 2,
                                    Rounding::half_away_from_zero));
}

void SLSP0008::item() {
    if (!ok()) return;
    CurrentLine& c = l();
    const bool new_line = mode_char() == 'I';
    const bool typed = b_.line_origin.view() == "I";
    {
        Text<16> t16a, t16b;
        Text<10> item_text10;
        Text<40> t40;
        Quantity q1, q2, q3;
        routine(kItem, code("1"), c.anfln_produto, c.aitcd_descricao, c.aitcd_unid_medida, c.aitcd_sts_docum,
                t16a, item_text10, t16b, t40, q1, q2, q3);
    }
    {
        Text<15> t15;
        Text<1> t1;
        Text<3> t3;
        Text<2> a, b, d;
        routine(kItemData, code("1"), c.anfln_produto, c.aitdt_procedencia, t15, c.default_revision, t1, t3, a, b,
                d);
    }
    routine(kItemSales, code("4"), c.anfln_produto, c.sales_multiple, c.item_quantity);
    if (ok())
        call(kOriginCheck, code("2"), b_.origin_check_code, c.aitdt_procedencia, c.item_kind, b_.result,
             area_->database_type, env_, conn_);
    if (new_line && output_invoice() && typed)
        short_routine(kDocumentCheck, code("1"), b_.document_status_check_code, c.aitcd_sts_docum);
    {
        Num<2> n2;
        Text<11> a, b, d, e;
        Text<2> t2;
        Num<8, 7> n87;
        Num<8> n8;
        // A new line takes the item's own classification and NCM: one
        // without them is refused below, never given those of the line
        // typed before.
        if (new_line) {
            c.adcit_class_fiscal.clear();
            c.item_ncm.clear();
        }
        routine(kItemFiscal, code("1"), c.anfln_produto, n2, a, b, d, e, c.adcit_class_fiscal, t2, c.item_origin,
                n87, n8);
    }
    if (ok()) {
        Text<40> t40;
        Text<4> t4;
        Text<1> t1;
        Num<7> n7;
        Text<3> t3;
        Num<2> n2;
        Num<4> n4;
        routine(kClassification, code("1"), c.anfln_produto, c.adcit_class_fiscal, t40, c.item_ipi_rate,
                c.item_pis_rate, c.item_cofins_rate, t4, c.icms_reduction_code, c.item_st_flag, c.aclfi_cod_redu,
                t1, c.item_ncm, n7, t3, n2, n4, c.anfln_ind_apur);
        if (!ok()) return set_result(kMsgNoClassification);
        c.item_class_fiscal = c.item_ncm;
    }
    if (ok()) {
        Text<4> t4;
        Num<4> n4;
        Text<1> t1, t1b, origin;
        Rate p1, p2;
        Num<8> n8;
        std::array<Text<11>, 10> texts;
        Text<2> sale;
        Text<3> t3;
        Quantity q1, q2, q3;
        std::vector<ArgView> a{arg(code("1")), arg(c.anfln_produto), arg(t4), arg(n4), arg(t1),
                               arg(c.item_discount_percent), arg(c.item_commission), arg(c.item_icms_rate),
                               arg(p1), arg(p2), arg(t1b), arg(n8)};
        for (auto& t : texts) a.push_back(arg(t));
        for (const ArgView v : {arg(origin), arg(sale), arg(item_sales_kind_), arg(t3), arg(q1), arg(q2), arg(q3), arg(b_.result),
                                arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_})
            a.push_back(v);
        item_sales_kind_.clear();
        Registry::instance().call(kItemCommercial, Args(a.data(), a.size()));
    }
    if (!ok()) return;
    if (new_line && typed && output_invoice())
        c.anfln_comissao = b_.customer.commission.value().is_zero() ? c.item_commission : b_.customer.commission;
    c.item_det_esp.clear();
    {
        Text<10> t10;
        Text<16> a, b;
        Text<55> t55;
        Text<1> t1;
        Text<13> t13;
        Amount m1, m2;
        Quantity q1, q2;
        routine(kItemDetail, code("1"), c.anfln_produto, t10, a, b, t55, t1, c.item_det_esp, t13, m1, m2, q1, q2);
        set_result(0);
    }
    {
        Num<8> d1, d2;
        Text<15> s1, s2;
        Quantity q3;
        call(kItemQuantities, code("D"), c.anfln_produto, d1, d2, s1, s2, b_.customer.item_qty_d1,
             b_.customer.item_qty_d2, q3, area_->company, area_->unit, area_->database_type, env_, conn_);
        call(kItemQuantities, code("B"), c.anfln_produto, d1, d2, s1, s2, b_.customer.item_qty_b1,
             b_.customer.item_qty_b2, q3, area_->company, area_->unit, area_->database_type, env_, conn_);
        Quantity q2;
        call(kItemQuantities, code("C"), c.anfln_produto, d1, d2, s1, s2, b_.customer.item_qty_c1, q2, q3,
             area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    if (!new_line && typed) lookup_list_price(b_.invoice_currency, b_.customer.price_list, c.anfln_data_cota);
    if (new_line && typed) {
        c.anfln_revisao = c.default_revision;
        c.anfln_destino = b_.customer.default_sale_type;
        b_.snapshot.destino = b_.customer.default_sale_type;
        read_sale_type();
    }
    if (new_line) {
        c.anfln_unid_medida = c.aitcd_unid_medida;
        c.anfln_cod_orig = c.item_origin;
        c.anfln_nbmsh = c.item_ncm;
        c.anfln_det_esp = c.item_det_esp;
        fiscal_code_by_sale_type();
        st_data();
        c.anfln_cod_trib = icms_tax_code_;
        c.anfln_csosn = st_csosn_;
        keep_operation_copies();
    }
    sn_icms_rate();
    if (new_line) {
        const std::string_view item_code = c.anfln_produto.view();
        if (item_code.substr(0, 5) == "FRETE" || item_code.substr(0, 6) == "SEGURO" ||
            item_code.substr(0, 6) == "OUTRAS")
            c.anfln_tipo_linha.set("O");
        // An item whose sales data make it a service is billed on a
        // service line (ISS in place of ICMS); another item typed over
        // it makes the line a product line again.
        else if (item_sales_kind_.view() == "S")
            c.anfln_tipo_linha.set("S");
        else
            c.anfln_tipo_linha.set("P");
        line_type_text();
    }
}

// "REV-PRODUTO".
void SLSP0008::revision() {
    if (!ok()) return;
    if (l().item_kind.view() != "F" && l().anfln_revisao.trimmed().empty()) return;
    Num<8> a, b;
    Text<15> c, d;
    Text<80> e;
    routine(kRevision, code("6"), l().anfln_produto, l().anfln_revisao, a, c, b, d, e);
}

// CHK00048: the sale type's short text and its financial-expense flag.
void SLSP0008::read_sale_type() {
    if (!ok()) return;
    short_routine(kSaleType, code("1"), l().anfln_destino, t80_, l().atpve_abreviada, l().sale_type_dspfin);
}

// "COD-VENDA-ITEM".
void SLSP0008::sale_type() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    read_sale_type();
    if (!ok()) return;
    CurrentLine& c = l();
    if (mode_char() == 'I' && c.anfln_destino.view() != b_.snapshot.destino.view()) {
        b_.snapshot.destino = c.anfln_destino;
        sale_type_rate_defaults();
        fiscal_code_by_sale_type();
    }
    fiscal_code_changed();
    if (ok() && b_.recompute_flag.view() == "S") recompute_taxes();
}

// After a new fiscal code on a new line: its ST data, rate defaults and
// flag changes.
void SLSP0008::fiscal_code_changed() {
    if (!ok() || l().anfln_cod_fiscal.view() == b_.snapshot.cod_fiscal.view()) return;
    if (mode_char() != 'I') {
        // A changed line keeps its rates but takes none the new code
        // does not levy.
        b_.snapshot.cod_fiscal = l().anfln_cod_fiscal;
        drop_taxes_not_levied();
        return;
    }
    b_.snapshot.cod_fiscal = l().anfln_cod_fiscal;
    st_data();
    // The ICMS situation follows the new code as the other situations
    // do; left as the proposed code gave it, the line's NF-e would have
    // no ICMS group.
    l().anfln_cod_trib = icms_tax_code_;
    l().anfln_csosn = st_csosn_;
    sale_type_rate_defaults();
    drop_taxes_not_levied();
    rate_defaults();
    if (l().anfln_perc_subst.value().is_zero() && st_applies() && !iss_line()) {
        l().anfln_perc_subst.set(st_rate());
        b_.recompute_flag.set("S");
    }
    flag_changes();
}

// A service line taxed by the municipalities' ISS (an ISS rate, or a
// code of the services the ISS taxes, x933) bears no ICMS, IPI or
// substitution: the two taxes never fall on the same line.
bool SLSP0008::iss_line() const {
    const CurrentLine& c = l_const();
    return (c.anfln_tipo_linha.view() == "S" && !c.anfln_perc_iss.value().is_zero()) ||
           c.anfln_cod_fiscal.view().substr(1, 3) == "933";
}

// The taxes the line's fiscal code does not levy leave it, rate, base
// and value, so that the taxes worked out again follow the code's rules.
void SLSP0008::drop_taxes_not_levied() {
    CurrentLine& c = l();
    const bool iss = iss_line();
    const auto drop = [&](bool levied, auto& rate, std::initializer_list<Amount*> amounts) {
        if (levied) return;
        bool had = !rate.value().is_zero();
        rate.set(Decimal());
        for (Amount* a : amounts) {
            had = had || !a->value().is_zero();
            *a = Amount{};
        }
        if (had) b_.recompute_flag.set("S");
    };
    drop(operation_.flag(rule::kIcmsApplies) && !iss, c.anfln_perc_icms,
         {&c.anfln_base_icms, &c.anfln_valor_icms, &c.anfln_valor_icms2, &icms_own_value_});
    drop(operation_.flag(rule::kIpiApplies) && !iss, c.anfln_perc_ipi, {&c.anfln_base_ipi, &c.anfln_valor_ipi});
    drop(operation_.flag(rule::kStLevied) && !iss, c.anfln_perc_subst, {&c.anfln_base_subst, &c.anfln_valor_subst});
    drop(operation_.flag(rule::kPisApplies), c.anfln_perc_pis, {&c.anfln_base_pis, &c.anfln_valor_pis});
    drop(operation_.flag(rule::kCofinsApplies), c.anfln_perc_cofins, {&c.anfln_base_cofins, &c.anfln_valor_cofins});
}

// "VAL-COD-VENDA".
void SLSP0008::sale_type_check() {
    if (!ok() || l().anfln_destino.view() == b_.snapshot.destino2.view()) return;
    b_.snapshot.destino2 = l().anfln_destino;
    routine(kNatureAndType, code("1"), b_.header.operation_nature, l().anfln_destino, sale_type_code_);
}

void SLSP0008::fiscal_code_by_sale_type() {
    if (!ok()) return;
    CurrentLine& c = l();
    Text<4> normal, st;
    auto ask = [&](std::string_view fn) {
        routine(kFiscalCodeByType, code(fn), c.anfln_destino, b_.header.customer_state, sale_type_code_,
                operation_.nature, c.aitdt_procedencia, normal, st);
    };
    ask("2");
    if (!ok()) {
        set_result(0);
        ask("1");
    }
    if (ok()) {
        const bool use_st = c.item_st_flag.view() == "S" && st_regime() && normal.view() != st.view() &&
                            b_.customer.st_flag.view() == "S";
        c.anfln_cod_fiscal = use_st ? st : normal;
        fiscal_operation_read();
    }
    set_result(0);
}

// CHK00165 "1": the 48 flags travel as 48 one-character arguments.
void SLSP0008::fiscal_operation_read() {
    if (!ok()) return;
    FiscalOperation& o = operation_;
    std::vector<ArgView> a{arg(code("1")), arg(l().anfln_cod_fiscal)};
    o.outputs(a);
    for (const ArgView v : {arg(b_.result), arg(area_->company), arg(area_->unit),
                            arg(area_->database_type), env_, conn_})
        a.push_back(v);
    Registry::instance().call(kFiscalOperation, Args(a.data(), a.size()));
    l().fiscal_class = o.group;
    l().fiscal_nature = o.nature;
    l().fiscal_text = o.description;
}

// "APLICACAO".
void SLSP0008::application() {
    if (!ok()) return;
    Text<55> t55;
    Text<2> t2, t2b, t2c;
    Num<8> d1, d2, d3, d4;
    Text<15> t15, t15b;
    Text<17> flags;  // the one-character outputs, in their order
    Num<5> n5;
    Text<20> t20;
    Text<3> t3;
    std::vector<ArgView> a{arg(code("1")), arg(l().anfln_aplicacao), arg(t55), arg(t2), arg(d1), arg(d2),
                           arg(d3), arg(d4), arg(t15)};
    for (int i = 0; i < 4; ++i) a.push_back(ArgView{flags.data() + i, 1});
    for (const ArgView v : {arg(n5), arg(t2b), arg(t2c), arg(t20), ArgView{flags.data() + 4, 1}, arg(t3),
                            arg(t15b)})
        a.push_back(v);
    Text<13> tail_flags;
    for (int i = 0; i < 13; ++i) a.push_back(ArgView{tail_flags.data() + i, 1});
    for (const ArgView v : {arg(b_.result), arg(area_->company), arg(area_->unit), arg(area_->database_type),
                            env_, conn_})
        a.push_back(v);
    Registry::instance().call(kApplication, Args(a.data(), a.size()));
    // The sale flag: "N" when the application allows no sales.
    if (ok() && tail_flags.data()[12] == 'N') set_result(kMsgApplication);
}

std::string_view SLSP0008::class_code(int n) const { return unit_record_.view().substr(112 + 4 * (n - 1), 4); }

// The fiscal code on the line read again and checked as its field is:
// false, with the refusal naming the code and what was not done ("CFOP
// 5101: Codificação Fiscal Inativa, linha não calculada"), when the line
// cannot use it.
bool SLSP0008::usable_fiscal_code(std::string_view not_done) {
    if (!ok()) return false;
    fiscal_operation_read();
    if (ok()) set_result(fiscal_code_refusal());
    if (ok()) return true;
    Num<5> number = b_.result;
    Text<62> text;
    call(routines::STDR0029, number, text);
    set_result(result_number(), "CFOP " + latin1_to_utf8(l().anfln_cod_fiscal.trimmed()) + ": " +
                                    latin1_to_utf8(text.trimmed()) + ", " + std::string(not_done));
    return false;
}

// The save's check of the line's codes (kLineCodes and the ICMS situation
// or CSOSN of the unit's regime): the first one blank or not registered
// refuses the save, named after its field.
bool SLSP0008::line_codes_registered() {
    if (recheck(kLineCodes)) return false;
    if (!simples_regime()) return !recheck(std::span(&kIcmsSituation, 1));
    // Under the Simples Nacional every line bears a CSOSN: "000", which
    // only the normal regime carries, is none.
    if (l().anfln_csosn.view() == "000") {
        set_result(kMsgNotStored);
        refused_check(kCsosnCode);
        return false;
    }
    return !recheck(std::span(&kCsosnCode, 1));
}

// Why the line cannot use the fiscal code CHK00165 last read (a message
// number), 0 when it can: inactive (unless a stored line is being
// opened), kept from stock on an invoice or line that moves it, not of the
// invoice's direction, or not of the customer's state or country.
int SLSP0008::fiscal_code_refusal() const {
    const FiscalOperation& o = operation_;
    const char flag13 = o.raw(13);
    if (o.raw(2) == 'N' && !opening_line_) return kMsgInactive;
    if (flag13 == 'N' && !b_.header.invoice_location.trimmed().empty()) return kMsgReservedNeedsStock;
    if (!b_.line.reservation_number.value().is_zero() && flag13 == 'N') return kMsgLineReserved;
    if (!b_.line.sm_number.value().is_zero() && flag13 == 'S') return kMsgLineSm;
    const std::string_view cls = o.group.view();
    auto among = [&](int a, int b, int c) { return cls == class_code(a) || cls == class_code(b) || cls == class_code(c); };
    if (b_.invoice_type.view() == "E" && !among(1, 2, 3)) return kMsgNotEntry;
    if (b_.invoice_type.view() == "S" && !among(4, 5, 6)) return kMsgNotExit;
    auto either = [&](int a, int b) { return cls == class_code(a) || cls == class_code(b); };
    const bool same_state = b_.header.customer_state.view() == b_.company_state.view();
    const bool same_country = b_.header.customer_country.view() == b_.company_country.view();
    if (same_state && !either(1, 4)) return kMsgInState;
    if (!same_state && same_country && !either(2, 5)) return kMsgOutOfState;
    if (!same_country && !either(3, 6)) return kMsgAbroad;
    return 0;
}

// "COD-FISCAL".
void SLSP0008::fiscal_code() {
    if (!ok()) return;
    b_.recompute_flag.set("N");
    fiscal_operation_read();
    if (!ok()) return;
    if (const int refusal = fiscal_code_refusal(); refusal != 0) {
        set_result(refusal);
        return name_in_message("CFOP", l().anfln_cod_fiscal.view());
    }
    fiscal_code_changed();
    if (ok() && b_.recompute_flag.view() == "S") recompute_taxes();
}

// "VAL-FISCAL".
void SLSP0008::fiscal_nature_check() {
    if (ok() && operation_.nature.view() != b_.header.operation_nature.view()) set_result(kMsgNature);
}

// "USA-ROMANEIO".
void SLSP0008::packing_list() {
    if (!ok() || mode_char() == 'I') return;
    if (l().anfln_usa_romanei.view() != "0" || b_.snapshot.usa_romanei.view() != "1") return;
    Text<2> t2;
    routine(kInvoiceCheck, code("8"), b_.invoice_type, b_.invoice_number, l().anfln_linha_nota,
            b_.header.customer_type, b_.header.customer_code, t2);
    if (ok()) b_.snapshot.usa_romanei.set("0");
}

template <std::size_t N, class F>
void SLSP0008::code_check(std::string_view path, F& field) {
    if (!ok()) return;
    Text<N> text;
    call(path, field, text, t20_, b_.result, area_->database_type, env_, conn_);
}

void SLSP0008::origin_code() { code_check<80>(kOriginCode, l().anfln_cod_orig); }

void SLSP0008::tax_code() { code_check<80>(kTaxCode, l().anfln_cod_trib); }

void SLSP0008::ipi_situation() { code_check<80>(kIpiSituation, l().anfln_cst_ipi); }

void SLSP0008::pis_situation() { code_check<100>(kPisCofinsSituation, l().anfln_cst_pis); }

void SLSP0008::cofins_situation() { code_check<100>(kPisCofinsSituation, l().anfln_cst_cofins); }

void SLSP0008::csosn() {
    if (!ok() || l().anfln_csosn.view() == "000") return;
    short_routine(kCsosn, code("1"), l().anfln_csosn, t100_, t20_);
}

void SLSP0008::unit_of_sale() {
    if (!ok()) return;
    Text<6> t6;
    Text<1> a, b, c;
    Quantity q;
    short_routine(kUnit, code("2"), l().anfln_unid_medida, t80_, t20_, t6, a, b, c, q);
}

// "QTD-LINHA-NFF".
void SLSP0008::delivered_quantity() {
    if (!ok()) return;
    CurrentLine& c = l();
    const OrderDelivery& d = c.delivery;
    const Decimal q = c.anfln_qtd_entr.value();
    const char flag13 = operation_.raw(13);
    if (q.is_zero() && flag13 == 'S') return set_result(kMsgQuantityZero);
    if (!c.sm_number.value().is_zero() && q > c.sm_quantity.value()) return set_result(kMsgAboveSm);
    const bool from_order = b_.line_origin.view() == "P";
    if (from_order && b_.totals.deduct_order_quantity.view() == "S" &&
        q > d.balance_by_quantity.value() + b_.snapshot.qtd_entr.value())
        return set_result(kMsgAboveBalance);
    if (from_order && b_.totals.deduct_order_value.view() == "S" &&
        q > d.balance_by_value.value() + b_.snapshot.qtd_entr.value())
        return set_result(kMsgAboveBalance);
    if (from_order && q != d.quantity.value() && !q.is_zero() && b_.customer.partial_delivery_flag.view() == "0")
        return set_result(kMsgPartial);
    if (output_invoice() && flag13 == 'S' && c.anfln_tipo_linha.view() == "P" && b_.stock_check.view() == "S" &&
        c.anfln_usa_romanei.view() == "0")
        check_stock();
}

void SLSP0008::check_stock() {
    CurrentLine& c = l();
    Quantity available;
    Text<10> item10, location("%");
    Text<15> lot("%");
    Num<8> date;
    Text<1> three("3"), n("N");
    routine(kStock, code("3"), item10, c.anfln_produto, location, lot, date, available, three, n, area_->user_id);
    if (!ok()) return;
    const LinesCustomerData& k = b_.customer;
    const Decimal needed = k.item_qty_d2.value() + k.item_qty_d1.value() + k.item_qty_c1.value() +
                           k.item_qty_b2.value() - c.delivery.quantity2.value() + c.anfln_qtd_entr.value() -
                           b_.snapshot.qtd_entr.value();
    if (available.value() < needed) set_result(kMsgStock);
}

// "QTD-LINHA-NFF1".
void SLSP0008::sales_multiple() {
    if (!ok() || b_.line_origin.view() != "I") return;
    const Decimal m = l().sales_multiple.value();
    if (m.is_zero()) return;
    const Decimal q = l().anfln_qtd_entr.value();
    const Decimal whole = divide(q, m, 0);
    if (!(q - whole * m).truncated(2).is_zero()) set_result(kMsgMultiple);
}

// "VALOR-LINHA-NFF": the credit check when the line's value grows.
void SLSP0008::line_value() {
    if (!ok()) return;
    const char mode = mode_char();
    const Decimal now = l().anfln_valor_linha.value();
    const Decimal before = b_.snapshot.valor_linha.value();
    if ((mode != 'I' && mode != 'A') || now <= before || b_.header.type_instalments_flag.view() != "S" ||
        b_.customer.credit_limit.value().is_zero())
        return;
    Amount increase(now - before);
    Text<3> t3;
    Amount passed;
    Text<10> t10;
    Num<10> n10;
    routine(kCreditCheck, code(b_.credit_check_mode.view() == "S" ? "3" : "4"), b_.header.customer_type,
            b_.header.customer_code, sale_type_code_, t3, b_.invoice_type, b_.invoice_number,
            b_.customer.credit_limit, passed, passed, increase, t10, n10);
}

// "EXCLUIR".
void SLSP0008::delete_asked() {
    if (!ok()) return;
    accepted_delete_ = 0;
    if (!b_.header.invoice_location.trimmed().empty()) return set_result(kMsgReservedDelete);
    for (int i = 1; i <= 5 && ok(); ++i) {
        Num<3> counter;
        counter.set(Decimal(i));
        routine(kDeleteCheck, counter, b_.invoice_type, b_.invoice_number, l().anfln_linha_nota);
    }
    if (ok() && current_row().loaded() &&
        l().anfln_linha_nota.value() == b_.current_line.value())
        accepted_delete_ = static_cast<int>(l().anfln_linha_nota.value().to_int64());
}

void SLSP0008::invoice_total() {
    if (ok() && !b_.customer.minimum_invoice_value.value().is_zero() &&
        b_.totals.lines_value_total.value() < b_.customer.minimum_invoice_value.value())
        set_result(kMsgMinimum);
}

void SLSP0008::duplicates_total() {
    if (ok() && !b_.totals.duplicates_total.value().is_zero() &&
        b_.totals.lines_value_total.value() < b_.totals.duplicates_total.value())
        set_result(kMsgDuplicates);
}

// The number of the sales-order line's observation lines a new line takes.
void SLSP0008::observation_share() {
    CurrentLine& c = l();
    const Decimal n = b_.order_observation_count.value();
    if (b_.copy_order_observations.view() != "S" || c.anfln_pedido.value().is_zero() ||
        c.anfln_tipo_linha.view() == "O" || n.is_zero())
        return;
    if (b_.observation_count_mode.view() == "S") {
        const Decimal taken = b_.totals.observation_count.value();
        b_.observation_count.set(taken + n <= Decimal(99) ? n : Decimal(99) - taken);
    } else {
        const Decimal used = b_.used_lines.value(), limit = b_.line_limit.value();
        b_.observation_count.set(used + n <= limit ? n : (limit > used ? limit - used : Decimal(0)));
    }
}

// Whether the screen may write the current line in its mode; a refusal
// is left in RESULT-CODE.
bool SLSP0008::may_write(char mode) {
    if (held_key_.empty() || held_key_ != key() || !lines_loaded_) {
        set_result(refusal_ != 0 ? refusal_ : kMsgNoInvoice);
        return false;
    }
    const int line = static_cast<int>(l().anfln_linha_nota.value().to_int64());
    const bool ready = mode == 'I' ? accepted_new_line_ != 0 && accepted_new_line_ == line
                     : mode == 'E' ? accepted_delete_ != 0 && accepted_delete_ == line
                                   : current_row().loaded();
    if (!ready || line != b_.current_line.value().to_int64()) {
        set_result(kMsgNotStored);
        return false;
    }
    return true;
}

// P "WIN-SLSP0008": the current line written with the header totals, in
// one transaction; on a failure the screen is put back as it was.
void SLSP0008::save_line() {
    b_.field_markers.clear();
    const char mode = mode_char();
    if (mode != 'I' && mode != 'A' && mode != 'E') return;
    if (!ok()) return;
    if (!may_write(mode)) return;
    if (mode != 'E') {
        // The code may have been proposed (by the sale type) rather than
        // typed: it is checked here as its own field check does, and so
        // are the origin and tax situations the line's NF-e needs.
        if (!usable_fiscal_code("linha não gravada")) return;
        if (!line_codes_registered()) return;
    }
    int failed = 0;
    const bool stored = frame::save_or_restore(context(), std::tie(b_), [&] {
        if (mode != 'E') write_time_fields();
        if (mode == 'I') observation_share();
        if (mode == 'A') {
            l().anfln_nbmsh = l().item_ncm.trimmed().empty() ? l().anfln_nbmsh : l().item_ncm;
            l().anfln_det_esp = l().item_det_esp;
        }
        const int rc = mode == 'I' ? insert_writer() : mode == 'A' ? update_writer() : delete_writer();
        if (rc != 0) return failed = rc;
        update_header_totals(mode);
        const int totals = totals_writer();
        if (totals != 0) return failed = totals;
        const int bill = bill_writer();
        if (bill != 0) return failed = bill;
        return 0;
    });
    if (!stored) {
        set_result(kMsgNotStored);
        return;
    }
    update_line_table(mode);
    accepted_new_line_ = 0;
    accepted_delete_ = 0;
}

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

// ANFCD_ABT_QTD_PED ... COMPANY-STATE, flags 7 and 9 of the operation.
void SLSP0008::order_tail_args(std::vector<ArgView>& a) {
    CurrentLine& c = l();
    for (const ArgView v :
         {arg(b_.totals.deduct_order_quantity), arg(b_.totals.deduct_order_value), arg(b_.customer.flag_853),
          arg(c.delivery.quantity2), arg(c.delivery.unit_price), arg(c.delivery.unit_discount),
          arg(b_.order_repricing), arg(b_.header.customer_state), arg(b_.company_state),
          ArgView{operation_.flags.data() + 6, 1}, ArgView{operation_.flags.data() + 8, 1}})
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
    a.push_back(ArgView{record516_.data(), 1});
    a.push_back(ArgView{record516_.data() + 1, 3});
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
    a.push_back(ArgView{record516_.data(), 1});
    a.push_back(ArgView{record516_.data() + 1, 3});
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

// The three totals of "O" lines by the item code's beginning.
Amount& SLSP0008::other_total_for() {
    const std::string_view item_code = l().anfln_produto.view();
    LinesInvoiceTotals& t = b_.totals;
    if (item_code.substr(0, 5) == "FRETE") return t.freight_total;
    if (item_code.substr(0, 6) == "SEGURO") return t.insurance_total;
    return t.other_total;
}

void SLSP0008::update_header_totals(char mode) {
    CurrentLine& c = l();
    LinesInvoiceTotals& t = b_.totals;
    LinesInvoiceHeader& h = b_.header;
    const LineSnapshot& s = b_.snapshot;
    if (mode == 'I' || mode == 'A') {
        const char type = c.anfln_tipo_linha.data()[0];
        if (type == 'S')
            count_up(t.service_count);
        else if (type == 'P')
            count_up(t.line_count);
        else {
            Amount& total = other_total_for();
            total.set(total.value() + c.anfln_valor_entr.value());
        }
    }
    if (mode == 'A' || mode == 'E') {
        const char type = s.tipo_linha.data()[0];
        if (type == 'S')
            count_down(t.service_count);
        else if (type == 'P')
            count_down(t.line_count);
        else {
            Amount& total = other_total_for();
            total.set(total.value() - s.valor_entr.value());
        }
    }
    t.lines_value_total.set(t.lines_value_total.value() + t.suframa_value.value());
    if (mode == 'I' || mode == 'A') {
        t.icms_base_total.set(t.icms_base_total.value() + c.anfln_base_icms.value());
        t.lines_value_total.set(t.lines_value_total.value() + c.anfln_valor_linha.value());
    }
    if (mode == 'A' || mode == 'E') {
        t.icms_base_total.set(t.icms_base_total.value() - s.base_icms.value());
        t.lines_value_total.set(t.lines_value_total.value() - s.valor_linha.value());
    }
    if (!h.suframa_percent.value().is_zero()) {
        t.suframa_base = t.icms_base_total;
        t.suframa_value.set(pct(t.suframa_base.value(), h.suframa_percent.value()));
    } else {
        t.suframa_base = Amount{};
        t.suframa_value = Amount{};
    }
    if (!h.suframa_registration.trimmed().empty() && h.type_suframa_flag.view() == "S" &&
        !b_.customer.interstate_icms_rate.value().is_zero() && !t.icms_base_total.value().is_zero() &&
        h.suframa_percent.value().is_zero()) {
        h.suframa_percent.set(b_.customer.interstate_icms_rate.value());
        t.suframa_base = t.icms_base_total;
        t.suframa_value.set(pct(t.suframa_base.value(), h.suframa_percent.value()));
    }
    t.lines_value_total.set(t.lines_value_total.value() - t.suframa_value.value());
    const std::int64_t obs = b_.observation_count.value().to_int64();
    if (mode == 'I' && c.anfln_tipo_linha.view() != "O")
        t.observation_count.set(std::min<std::int64_t>(t.observation_count.value().to_int64() + obs, 99));
    if (mode == 'E' && s.tipo_linha.view() != "O")
        t.observation_count.set(std::max<std::int64_t>(t.observation_count.value().to_int64() - obs, 0));
    if (ok()) {
        Decimal used = t.line_count.value() + t.service_count.value();
        if (b_.observation_count_mode.view() == "N") used += t.observation_count.value();
        b_.used_lines.set(used);
    }
    h.irrf_percent = Rate{};
    t.irrf_base = Amount{};
    t.irrf_value = Amount{};
    t.pis_withheld = Amount{};
    t.cofins_withheld = Amount{};
    t.iss_withheld = Amount{};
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

void SLSP0008::release_invoice_and_orders() { release_tables({"VNDANFCD", "VNDAPECD"}); }

void SLSP0008::release_orders() { release_tables({"VNDAPECD"}); }

void SLSP0008::lookup() {
    if (const Lookup* l = frame::lookup_for(kLookups, event().view())) open_lookup_window(*l, window_area_);
}

void SLSP0008::fiscal_code_window() {
    Lookup l = kFiscalCodeWindow;
    l.start_mode = b_.invoice_type.view() == "E" ? '2' : '3';
    open_lookup_window(l, window_area_);
}

void SLSP0008::observations_screen() {
    const Lookup& l = kObservationsScreen;
    open_program(
        l.window, *area_, window_area_, false,
        [&] {
            frame::give_key(l, data(), window_area_);
            window_area_.start_key.data()[kObservationsMark - 1] = 'L';
        },
        [] {});
}

void SLSP0008::nothing() {}

ERP_REGISTER_SCREEN(SLSP0008, kSlsp0008Spec, routines::SLSP0008);

}  // namespace erp::sls::slsp0008
