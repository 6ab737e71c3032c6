// SLSP0008: the invoice lines screen. The user (or the invoice header
// screen, with the invoice's key) names an invoice; the reader SLSV0008 reads
// and locks its header and places its lines in the 99-row line table, row n
// holding line n (SLSP0008_lines.cpp). A line is typed or taken from a
// sales-order delivery (SLSP0008_order_events.cpp); its item, sale type and
// fiscal code come from the registers (SLSP0008_item.cpp,
// SLSP0008_fiscal_code.cpp); it is priced from a price list or the order
// (SLSP0008_pricing.cpp) and its taxes are worked out from the rates, flags
// and factors the routines return (SLSP0008_taxes.cpp). A save writes one
// line and the header totals that follow from it (SLSP0008_save.cpp,
// SLSP0008_writers.cpp). The class and what the files share stand in
// SLSP0008_screen.hpp.
//
// This file: the start and its settings, the reader, the invoice's number
// and customer checks, the locks and the windows.
#include "pgms/SLS/SLSP0008_screen.hpp"
#include "pgms/SLS/credit_situation.hpp"
#include "pgms/common/customer_commercial_call.hpp"
#include "pgms/common/partner_flags_call.hpp"

#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "routines/SLS/SLSP0008.hpp"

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
// SLSP0013 gets the invoice and the line number, then the mode "L".
constexpr KeyPiece kObservationsKey[] = {INVOICE_KEY, P(line.anfln_linha_nota, 12)};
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


void SLSP0008::reset() {
    b_ = Slsp0008Block{};
    window_area_ = CommonArea{};
    issuer_ = Issuer{};
    unit_record_ = blank_record<UnitRecord>();
    invoicing_ = blank_record<InvoicingSettings>();
    sales_parameters_ = blank_record<SalesParameters>();
    fiscal_parameters_ = blank_record<UnitFiscalParameters>();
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
            const Slsp0008Settings& s = field_at<Slsp0008Settings>(settings_.bytes());
            b_.invoice_type = s.invoice_type;
            b_.new_line_origin = s.new_line_origin;
        } else {
            b_.invoice_type.set("S");
            b_.new_line_origin.set("PS");
        }
    }
    routine(kIssuer, code("L"), issuer_.type, issuer_.code, issuer_.name, issuer_.cnpj, issuer_.cpf,
            issuer_.flag, issuer_.text15, b_.company_state, b_.company_country);
    routine(kUnitRecord, code("1"), unit_record_);
    routine(kRecord516, code("1"), invoicing_);
    if (ok()) {
        routine(kSalesParameters, code("1"), sales_parameters_);
        take_sales_parameters();
    }
    if (ok()) {
        routine(kFiscalParameters, code("1"), fiscal_parameters_);
        const UnitFiscalParameters& f = fiscal_parameters_;
        b_.tax_regime = f.tax_regime;
        b_.sn_credit_rate = f.sn_credit_rate;
        // The unit's ISS rate (positions 101-104, digits 2.2) that a
        // service line takes; none stored (not digits) leaves it zero.
        if (f.iss_rate.is_numeric()) b_.iss_rate = f.iss_rate;
    }
    if (ok() && b_.started_with_invoice()) {
        const InvoiceStartKey& k = field_at<InvoiceStartKey>(window_area_.start_key.bytes());
        b_.invoice_type = k.type;
        b_.invoice_number.set(text_integer(k.number.view()));
        event().set("NUMERO-NFF");
        invoice_number();
    }
    if (ok() && b_.started_with_invoice()) {
        event().set("WIN-SLSP0008");
        load_lines();
    }
}

// The sales parameters the screen keeps in its block; the observations
// counted apart allow 99 of them on any invoice.
void SLSP0008::take_sales_parameters() {
    const SalesParameters& p = sales_parameters_;
    b_.sales_parameters_57 = p.setting_57;
    b_.invoice_currency = p.invoice_currency;
    b_.input_line_limit = p.input_line_limit;
    b_.output_line_limit = p.output_line_limit;
    b_.input_second_limit = p.input_second_limit;
    b_.output_second_limit = p.output_second_limit;
    b_.pis_cofins_rate_source = p.pis_cofins_rate_source;
    b_.pis_rate = p.pis_rate;
    b_.cofins_rate = p.cofins_rate;
    b_.icms_rule_code = p.icms_rule_code;
    b_.compare_carriers = p.compare_carriers;
    b_.compare_payment_terms = p.compare_payment_terms;
    b_.run_order_check = p.run_order_check;
    b_.flags_311 = p.flags_311;
    b_.compare_delivery_terms = p.compare_delivery_terms;
    b_.compare_transport_modes = p.compare_transport_modes;
    b_.check_delivery_address = p.check_delivery_address;
    b_.check_billing_address = p.check_billing_address;
    b_.output_limits_everywhere = p.output_limits_everywhere;
    b_.credit_check_mode = p.credit_check_mode;
    b_.stock_check = p.stock_check;
    b_.parameter_146 = p.parameter_146;
    b_.order_repricing = p.order_repricing;
    b_.parameters_148 = p.parameters_148;
    b_.copy_order_observations = p.copy_order_observations;
    b_.observation_count_mode = p.observation_count_mode;
    if (b_.observations_apart()) {
        b_.output_second_limit.set(Decimal(99));
        b_.input_second_limit.set(Decimal(99));
    }
}

void SLSP0008::save_settings() {
    cancel(kSlsv0008Path);
    Slsp0008Settings& s = field_at<Slsp0008Settings>(settings_.bytes());
    s.invoice_type = b_.invoice_type;
    s.new_line_origin = b_.new_line_origin;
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
    const LoadingStep loading(*this);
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
    if (b_.observations_among_lines()) used += t.observation_count.value();
    b_.used_lines.set(used);
    if (b_.output_limits_for_all() || !b_.entry_invoice()) {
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
    // The number and the date the commercial data answer are handed on to
    // the fiscal data.
    Num<3> commercial_number;
    Num<8> commercial_date;
    if (ok()) {
        pgms::CustomerCommercialAnswers answers;
        pgms::CustomerCommercialCall commercial =
            answers.call(code("2"), h.customer_type, h.customer_code, b_.result, routine_tail());
        commercial.number_13 = commercial_number;
        commercial.date_20 = commercial_date;
        commercial.commission = c.commission;
        commercial.discount = c.discount_percent;
        commercial.minimum_invoice = c.minimum_invoice_value;
        commercial.credit_check = c.credit_limit;
        commercial.price_list = c.price_list;
        commercial.credit_situation = c.credit_flag;
        commercial.code_23 = c.customer_code2;
        commercial.category = c.default_sale_type;
        commercial.flag_25 = b_.net_price_mode;
        pgms::call_customer_commercial(commercial);
    }
    if (ok()) {
        pgms::PartnerFlags p;
        std::array<Text<1>, 7>& w = p.work_flags;
        const auto flag = [&](std::size_t f) { return pgms::as<Text<1>>(ArgView{c.flags_1_2.data() + f, 1}); };
        pgms::call_partner_flags({
            .function = code("3"),
            .type = h.customer_type,
            .code = h.customer_code,
            .customer_flags = {flag(0), flag(1), c.partial_delivery_flag, c.flag_853, c.early_delivery_flag},
            .work_9 = p.work_9,
            .work_10 = p.work_10,
            .work_flags = {w[0], w[1], w[2], w[3], w[4], w[5], w[6]},
            .delivery_hours = p.delivery_hours,
            .work_19 = commercial_number,
            .work_20 = p.work_20,
            .work_21 = commercial_date,
            .suframa_registration = p.suframa_registration,
            .work_23 = p.work_23,
            .taxpayer = c.st_flag,
            .work_25 = p.work_25,
            .work_26 = p.work_26,
            .result = b_.result,
            .tail = {arg(area_->database_type), env_, conn_},
        });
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
        const bool credit_refused = credit_refuses_invoice(answer);
        if (ok() && credit_refused) set_result(messages::kCreditRefusesInvoice);
    }
}

// "STATUS-EMPRESA".
void SLSP0008::company_status() {
    if (!ok()) return;
    short_routine(kStatusCheck, code("1"), b_.status_check_code, b_.header.customer_status);
}

// "RESERVA-NFF".
void SLSP0008::reservation() {
    if (ok() && b_.header.reserved()) set_result(messages::kInvoiceHasReservedMaterial);
}

void SLSP0008::release_invoice_and_orders() { release_tables({"VNDANFCD", "VNDAPECD"}); }

void SLSP0008::release_orders() { release_tables({"VNDAPECD"}); }

void SLSP0008::lookup() {
    if (const Lookup* l = frame::lookup_for(kLookups, event().view())) open_lookup_window(*l, window_area_);
}

void SLSP0008::fiscal_code_window() {
    Lookup l = kFiscalCodeWindow;
    l.start_mode = b_.entry_invoice() ? '2' : '3';
    open_lookup_window(l, window_area_);
}

void SLSP0008::observations_screen() {
    const Lookup& l = kObservationsScreen;
    open_program(
        l.window, *area_, window_area_, false,
        [&] {
            frame::give_key(l, data(), window_area_);
            field_at<InvoiceStartKey>(window_area_.start_key.bytes()).observations_mode.set("L");
        },
        [] {});
}

ERP_REGISTER_SCREEN(SLSP0008, kSlsp0008Spec, routines::SLSP0008);

}  // namespace erp::sls::slsp0008
