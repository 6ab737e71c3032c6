// TXBI0003: the booking of one invoice from its loaded lines. The header
// takes the invoice's data and the totals of its lines; each product,
// service or other line becomes an item whose amounts are the invoice's
// figures, its ICMS and IPI columns by the line's tax situations and its
// PIS and COFINS by the fiscal code's flags; the lines are summed per
// fiscal code and ICMS rate. The writers run in one save bracket per
// invoice, ending with the booking mark.
#include <algorithm>
#include <bitset>
#include <cstring>
#include <string>
#include <string_view>

#include "messages/1000.hpp"
#include "pgms/TXB/TXBI0003_run.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/invoice_figures.hpp"
#include "pgms/common/negative_amounts.hpp"
#include "pgms/common/output_register_calls.hpp"
#include "routines/DEL/DA071R01.hpp"
#include "routines/UPD/DA027C01.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::txb::output_register {

namespace {

// Refusals of an invoice: message 1032 through STDR0029, and two texts of
// this program (Latin-1, at most 62 characters).
constexpr std::string_view kBadLineText = "Linha da NF com n\xfamero fora de 01 a 99 ou repetida";
constexpr std::string_view kWriteFailedText = "Falha ao gravar no livro; NF n\xe3o lan\xe7" "ada";
constexpr std::string_view kFiguresFailedText = "Falha ao ler os valores da NF; NF n\xe3o lan\xe7" "ada";

// "YYYYMMDD" as "DDMMYYYY".
std::string day_first(std::string_view ymd) {
    return pgms::ymd_as_dmy(ymd);
}

// An amount the rules make negative is booked as zero: the register keeps
// no sign.
Decimal not_below_zero(const Decimal& v) { return v.is_negative() ? Decimal() : v; }

}  // namespace

// ---------------------------------------------------------------- booking

void TXBI0003::book_invoices() {
    if (!run_->result_is(0) || lines_.empty()) return;
    std::size_t invoices = 1;
    for (std::size_t i = 1; i < lines_.size(); ++i)
        if (!same_invoice(lines_[i - 1], lines_[i])) ++invoices;
    std::size_t done = 0, at = 0;
    // A lost connection stops the run at the invoice that met it.
    while (at < lines_.size() && run_->result_is(0) && !run_->connection_lost()) {
        std::size_t end = at + 1;
        while (end < lines_.size() && same_invoice(lines_[at], lines_[end])) ++end;
        current_ = &lines_[at];
        const std::string item = std::string(text(TIPO_NOTA)) + " " + std::string(text(NUM_NOTA));
        run_->progress(done++, invoices, item);
        book_invoice(at, end);
        at = end;
    }
    run_->progress(done, invoices, {});
    current_ = nullptr;
}

bool TXBI0003::same_invoice(const StoredLine& a, const StoredLine& b) {
    // Type and number are the first two columns, side by side.
    const std::size_t n = kStoredOffsets[NUM_NOTA + 1];
    return std::memcmp(a.data(), b.data(), n) == 0;
}

void TXBI0003::book_invoice(std::size_t first, std::size_t end) {
    header_ = RegisterHeader{};
    for (RegisterItem& it : items_) it = RegisterItem{};
    for (FiscalCodeEntry& e : entries_) e = FiscalCodeEntry{};
    run_->server_stamp(stamp_);
    current_ = &lines_[first];
    key_type_.set(text(TIPO_NOTA));
    key_number_.set(text(NUM_NOTA));
    fill_header();
    figures_ = pgms::read_invoice_figures(ctx_, run_->company().str(), run_->unit().str(), key_type_.view(),
                                          key_number_.view());
    if (!figures_) return refuse_unless_lost(kFiguresFailedText);

    bool codes_ok = true, lines_ok = true;
    std::bitset<kItemSlots + 1> seen;
    for (std::size_t i = first; i < end; ++i) {
        current_ = &lines_[i];
        const char kind = text(TIPO_LINHA)[0];
        if (kind != 'P' && kind != 'S' && kind != 'O') continue;
        // The slot of a line is its number: 01 to 99, once.
        const std::string_view number = text(LINHA_NOTA);
        const int n = all_digits(number) ? (number[0] - '0') * 10 + (number[1] - '0') : 0;
        if (n < 1 || seen[static_cast<std::size_t>(n)]) {
            lines_ok = false;
            break;
        }
        seen.set(static_cast<std::size_t>(n));
        // A situation the books cannot state keeps the invoice out,
        // named with its line (a cancelled, denied or voided document
        // is booked without its lines' values or situations).
        if (!void_document()) {
            const std::string why = line_situation_refusal(text(COD_ORIG), text(COD_TRIB), text(CST_IPI),
                                                           text(CST_PIS), text(CST_COFINS),
                                                           !value(VALOR_IPI).is_zero());
            if (!why.empty()) return refuse("NAO LANCADA: LINHA " + std::string(number) + " " + why);
        }
        const pgms::LineFigures* figures = figures_->line(number);
        if (figures == nullptr) return refuse_unless_lost(kFiguresFailedText);
        // The books state no amount below zero (negative_amounts.hpp).
        if (!void_document()) {
            const std::string negative = pgms::negative_figures(*figures);
            if (!negative.empty())
                return refuse("NAO LANCADA: LINHA " + std::string(number) + " COM VALOR NEGATIVO: " + negative);
        }
        // A document cancelled, denied or voided is booked with its
        // number and situation, and no values.
        const pgms::LineFigures line = void_document() ? without_values(*figures) : *figures;
        add_line_totals(kind, line);
        if (!build_item(items_[static_cast<std::size_t>(n - 1)], line)) codes_ok = false;
    }
    if (!lines_ok) return refuse(kBadLineText);
    if (!codes_ok) return refuse(message_text(messages::kNotAllLinesPosted));
    if (!db::run_save(ctx_, [this] { return write_register_rows(); })) refuse_unless_lost(kWriteFailedText);
}

void TXBI0003::fill_header() {
    RegisterHeader& h = header_;
    h.nf_type.set(text(TIPO_NF));
    h.series.set(text(SERIE_NF));
    h.number.set(text(NUM_NOTA));
    if (all_digits(text(DATA_EMISSAO))) text_store(h.emission.bytes(), day_first(text(DATA_EMISSAO)));
    text_store(h.booking.bytes(), day_first(stamp_.date.view()));
    if (all_digits(text(DATA_ENT_SAI))) text_store(h.exit.bytes(), day_first(text(DATA_ENT_SAI)));
    h.invoice_type.set(text(TIPO_NOTA));
    h.partner_type.set(text(TIPO_EMPR));
    if (all_digits(text(CLIENTE))) text_store(h.partner.bytes(), text(CLIENTE));
    h.state.set(text(UF));
    h.state_registration.set(text(INSC_FAZENDA));
    h.sintegra_series.set(text(SERIE_SINTEGRA));
    h.sub_series.set(text(SUB_SERIE));
    h.model.set(text(MODELO));
    h.access_key.set(text(CHAVE_NFE));
    if (!void_document()) h.suframa.set(value(VALOR_SUF));
    if (flag(FLAG_NOTA, 'C')) h.cancelled.set("C");

    // Document situation: denied, voided, cancelled, complementary,
    // regular.
    if (flag(STS_NFE, 'D')) h.situation.set("04");
    else if (flag(STS_NFE, 'I')) h.situation.set("05");
    else if (flag(FLAG_NOTA, 'C')) h.situation.set("02");
    else if (flag(FINALIDADE, '2') || flag(FINALIDADE, '3')) h.situation.set("06");
    else h.situation.set("00");

    // Before July 2012 a payment of kind "2" is booked as "9".
    const std::string_view emitted = text(DATA_EMISSAO);
    h.payment.set(flag(TIPO_PGTO, '2') && emitted < "20120701" ? std::string_view("9") : text(TIPO_PGTO));
    // The freight indicator changed its codes in 2012.
    h.freight_indicator.set(emitted < "20120101" ? text(IND_COND_ENTREGA) : text(MODA_COND_ENTREGA));
}

void TXBI0003::add(Amount& total, const Decimal& v) { total.set(total.value() + v); }

// Cancelled (by its flag or its NF-e status), denied or voided.
bool TXBI0003::void_document() const { return flag(STS_NFE, 'D') || flag(STS_NFE, 'I') || flag(FLAG_NOTA, 'C'); }

// A line's codes and rates without any amount.
pgms::LineFigures TXBI0003::without_values(const pgms::LineFigures& f) {
    pgms::LineFigures z;
    z.line = f.line;
    z.kind = f.kind;
    z.situation = f.situation;
    z.ipi_situation = f.ipi_situation;
    z.fiscal_code = f.fiscal_code;
    z.icms_rate = f.icms_rate;
    z.icms_own_rate = f.icms_own_rate;
    z.fcp_rate = f.fcp_rate;
    return z;
}

void TXBI0003::add_line_totals(char kind, const pgms::LineFigures& f) {
    add(header_.freight, f.freight);
    add(header_.insurance, f.insurance);
    add(header_.other, f.other_expenses);
    if (kind != 'O') return;
    const std::string_view product = text(PRODUTO);
    if (product.starts_with("FRETE")) add(header_.freight, f.line_total);
    else if (product.starts_with("SEGURO")) add(header_.insurance, f.goods);
    else add(header_.other, f.goods);
}

// The rule of the fiscal code's flags for PIS or COFINS: recoverable
// (base and value, then exempt or other the rest of the work amount), or
// exempt and other, or exempt alone, or other alone.
TaxAmounts TXBI0003::tax_rule(std::size_t r, std::size_t e, std::size_t o, const Decimal& b, const Decimal& tax,
                              const Decimal& work) const {
    TaxAmounts t;
    const bool exempt = flag(e, 'S'), other = flag(o, 'S');
    if (flag(r, 'S')) {
        t.base.set(b);
        t.value.set(tax);
        if (exempt) t.exempt.set(not_below_zero(work - b));
        else if (other) t.other.set(not_below_zero(work - b));
    } else if (exempt && other) {
        t.exempt.set(b);
        t.other.set(not_below_zero(work - b));
    } else if (exempt) {
        t.exempt.set(work);
    } else if (other) {
        t.other.set(work);
    }
    return t;
}

Decimal TXBI0003::social_work(const pgms::LineFigures& f, std::size_t ipi_in, std::size_t icms_in,
                              std::size_t st_in) const {
    Decimal w = f.goods + f.other_expenses - f.discount;
    if (flag(ipi_in, 'S')) w += f.ipi;
    if (flag(icms_in, 'N')) w -= f.icms;
    if (flag(st_in, 'S')) w += f.st_charged;
    return not_below_zero(w);
}

// The ICMS columns of a line, by its tax situation, so that the
// accounting value is the base plus the exempt or non-taxed plus the
// other amounts: situations 30, 40 and 41 put the goods (less the
// discount) under exempt; 20 and 70 the part of the full base their
// reduction leaves out; a whole deferral (51 without ICMS) and ST
// retained earlier (60) debit nothing; IPI outside the base, freight,
// insurance and charges outside it and ST go to other.
TaxAmounts TXBI0003::icms_columns(const pgms::LineFigures& f) const {
    TaxAmounts t;
    const Decimal goods = not_below_zero(f.goods - f.discount);
    Decimal base, exempt;
    const std::string_view cst = f.situation;
    if (cst == "30" || cst == "40" || cst == "41") {
        exempt = goods;
    } else if (cst == "60" || (cst == "51" && f.icms_own.is_zero())) {
    } else {
        base = f.icms_base;
        t.value.set(f.icms_own);
        if (cst == "20" || cst == "70") {
            Decimal full = goods + f.freight + f.insurance + f.other_expenses;
            if (flag(INTEGRA_ICMS, 'S')) full += f.ipi;
            exempt = not_below_zero(full - base);
        }
    }
    exempt = std::min(exempt, not_below_zero(f.accounting - base));
    t.base.set(base);
    t.exempt.set(exempt);
    t.other.set(not_below_zero(f.accounting - base - exempt));
    return t;
}

// The IPI columns of a line: the accounting value is the base plus the
// IPI plus the exempt or non-taxed plus the other amounts. An exempt,
// non-taxed or immune line (situations 52 to 54, or 02 to 04 on
// entries) goes whole to exempt; a suspended one (55, 05) to other.
TaxAmounts TXBI0003::ipi_columns(const pgms::LineFigures& f) {
    TaxAmounts t;
    const std::string_view cst = f.ipi_situation;
    const bool exempt = cst == "52" || cst == "53" || cst == "54" || cst == "02" || cst == "03" || cst == "04";
    const bool suspended = cst == "55" || cst == "05";
    Decimal base, value;
    if (!exempt && !suspended) {
        base = f.ipi_base;
        value = f.ipi;
    }
    const Decimal rest = not_below_zero(f.accounting - base - value);
    t.base.set(base);
    t.value.set(value);
    if (exempt) t.exempt.set(rest);
    else t.other.set(rest);
    return t;
}

// The item of the current line; false when its fiscal code and rate
// found no entry.
bool TXBI0003::build_item(RegisterItem& it, const pgms::LineFigures& f) {
    it = RegisterItem{};
    text_store(it.line.bytes(), text(LINHA_NOTA));
    it.line_type.set(text(TIPO_LINHA));
    it.product.set(text(PRODUTO));
    it.ncm.set(text(NBMSH));
    it.quantity.set(value(QTD_IMP));
    it.unit.set(text(UNID_MEDIDA));
    it.goods.set(f.goods);
    it.discount.set(f.discount);
    it.stock.set(text(ESTOQUE));
    it.operation.set(text(NAT_OPER_RED));
    it.fiscal_code.set(text(COD_FISCAL));
    it.fiscal_code2.set(text(COD_FISCAL));
    it.accounting.set(f.accounting);

    it.ipi_period.set(text(IND_APUR));
    it.ipi_situation.set(text(CST_IPI));
    it.ipi_rate.set(value(PERC_IPI));
    const TaxAmounts ipi = ipi_columns(f);
    it.ipi_base = ipi.base;
    it.ipi_value = ipi.value;
    it.ipi_exempt = ipi.exempt;
    it.ipi_other = ipi.other;

    it.origin.set(text(COD_ORIG));
    it.icms_situation.set(text(COD_TRIB));
    it.icms_rate.set(f.icms_own_rate);
    const TaxAmounts icms = icms_columns(f);
    it.icms_base = icms.base;
    it.icms_value = icms.value;
    it.icms_exempt = icms.exempt;
    it.icms_other = icms.other;

    it.dif_base.set(f.dif_base);
    it.dif_rate.set(value(PERC_DIF));
    it.fcp_rate.set(fcp_rate(f));
    it.dif_value.set(f.dif);
    if (!f.st_charged.is_zero()) it.st_base.set(f.st_base);
    it.st_rate.set(f.st_charged.is_zero() ? Decimal() : value(PERC_SUBST));
    it.st_value.set(f.st_charged);

    it.pis_situation.set(text(CST_PIS));
    it.pis_rate.set(value(PERC_PIS));
    const TaxAmounts pis =
        tax_rule(RECU_PIS, ISENTO_PIS, OUTRAS_PIS, f.pis_base, f.pis, social_work(f, IPI_INT_PIS, ICMS_INT_PIS, SUBT_INT_PIS));
    it.pis_base = pis.base;
    it.pis_value = pis.value;
    it.pis_exempt = pis.exempt;
    it.pis_other = pis.other;

    it.cofins_situation.set(text(CST_COFINS));
    it.cofins_rate.set(value(PERC_COFINS));
    const TaxAmounts cofins = tax_rule(RECU_COFINS, ISE_COFINS, OUT_COFINS, f.cofins_base, f.cofins,
                                       social_work(f, IPI_INT_COF, ICMS_INT_COF, SUBT_INT_COF));
    it.cofins_base = cofins.base;
    it.cofins_value = cofins.value;
    it.cofins_exempt = cofins.exempt;
    it.cofins_other = cofins.other;
    it.revenue_account.set(text(CNT_RECEITA));

    return post_fiscal_code(f, ipi, icms, it);
}

// The FCP rate booked: the FCP the line's ICMS includes, else the one
// of the destination state's share the line carries.
Decimal TXBI0003::fcp_rate(const pgms::LineFigures& f) const {
    return f.fcp_rate.is_zero() ? value(PERC_FCP) : f.fcp_rate;
}

// Adds the line to the entry of its fiscal code and ICMS rate, or opens
// the first free one.
bool TXBI0003::post_fiscal_code(const pgms::LineFigures& f, const TaxAmounts& ipi, const TaxAmounts& icms,
                                const RegisterItem& it) {
    const std::string_view code = text(COD_FISCAL);
    const Decimal rate = f.icms_own_rate;
    for (FiscalCodeEntry& e : entries_) {
        if (e.in_use && !(e.fiscal_code.view() == code && e.icms_rate.value() == rate)) continue;
        if (!e.in_use) {
            e.in_use = true;
            e.fiscal_code.set(code);
            e.dif_rate.set(value(PERC_DIF));
            e.fcp_rate.set(fcp_rate(f));
            e.icms_rate.set(rate);
            e.st_rate.set(it.st_rate.value());
        }
        add(e.accounting, f.accounting);
        add(e.dif_base, f.dif_base);
        add(e.dif_value, f.dif);
        add(e.st_base, it.st_base.value());
        add(e.st_value, it.st_value.value());
        add(e.ipi_base, ipi.base.value());
        add(e.ipi_value, ipi.value.value());
        add(e.ipi_exempt, ipi.exempt.value());
        add(e.ipi_other, ipi.other.value());
        add(e.icms_base, icms.base.value());
        add(e.icms_value, icms.value.value());
        add(e.icms_exempt, icms.exempt.value());
        add(e.icms_other, icms.other.value());
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- writes

// The invoice's rows and its booking mark, inside the save bracket: the
// first failure ends the steps and rolls the invoice back.
int TXBI0003::write_register_rows() {
    RegisterHeader& h = header_;
    Text<1> mode("1");
    if (int rc = call(routines::DA071R01, mode, h.nf_type, h.series, h.number, run_->company(),
                      run_->unit(), run_->database_type(), run_->env(), run_->conn()))
        return rc;
    const pgms::SessionTail tail = run_->routine_tail();
    if (int rc = pgms::call_output_register_header({
            .nf_type = h.nf_type, .series = h.series, .number = h.number, .emission = h.emission,
            .booking = h.booking, .exit = h.exit, .invoice_type = h.invoice_type, .partner_type = h.partner_type,
            .partner = h.partner, .state = h.state, .state_registration = h.state_registration,
            .sintegra_series = h.sintegra_series, .sub_series = h.sub_series, .model = h.model,
            .situation = h.situation, .payment = h.payment, .freight_indicator = h.freight_indicator,
            .access_key = h.access_key, .suframa = h.suframa, .freight = h.freight, .insurance = h.insurance,
            .other = h.other, .flag1 = h.flag1, .flag2 = h.flag2, .flag3 = h.flag3, .flag4 = h.flag4,
            .cancelled = h.cancelled, .tail = tail}))
        return rc;
    for (RegisterItem& it : items_) {
        if (it.line.view() == "00") continue;
        if (int rc = write_item(it)) return rc;
    }
    for (FiscalCodeEntry& e : entries_) {
        if (!e.in_use) continue;
        if (int rc = pgms::call_output_register_code({
                .number = h.number, .series = h.series, .nf_type = h.nf_type, .booking = h.booking,
                .fiscal_code = e.fiscal_code, .accounting = e.accounting, .dif_base = e.dif_base,
                .dif_rate = e.dif_rate, .fcp_rate = e.fcp_rate, .dif_value = e.dif_value,
                .icms_base = e.icms_base, .icms_rate = e.icms_rate, .icms_value = e.icms_value,
                .icms_exempt = e.icms_exempt, .icms_other = e.icms_other, .ipi_base = e.ipi_base,
                .ipi_value = e.ipi_value, .ipi_exempt = e.ipi_exempt, .ipi_other = e.ipi_other,
                .st_base = e.st_base, .st_rate = e.st_rate, .st_value = e.st_value, .spare1 = e.spare1,
                .spare2 = e.spare2, .tail = tail}))
            return rc;
    }
    return call(routines::DA027C01, key_type_, key_number_, run_->company(), run_->unit(),
                run_->database_type(), run_->env(), run_->conn());
}

int TXBI0003::write_item(RegisterItem& it) {
    RegisterHeader& h = header_;
    return pgms::call_output_register_item({
        .nf_type = h.nf_type, .series = h.series, .number = h.number, .line = it.line,
        .line_type = it.line_type, .invoice_type = h.invoice_type, .product = it.product, .ncm = it.ncm,
        .quantity = it.quantity, .unit = it.unit, .goods = it.goods, .discount = it.discount, .stock = it.stock,
        .operation = it.operation, .fiscal_code = it.fiscal_code, .fiscal_code2 = it.fiscal_code2,
        .accounting = it.accounting, .origin = it.origin, .icms_situation = it.icms_situation,
        .icms_base = it.icms_base, .icms_rate = it.icms_rate, .icms_value = it.icms_value,
        .icms_exempt = it.icms_exempt, .icms_other = it.icms_other, .dif_base = it.dif_base,
        .dif_rate = it.dif_rate, .fcp_rate = it.fcp_rate, .dif_value = it.dif_value, .st_base = it.st_base,
        .st_rate = it.st_rate, .st_value = it.st_value, .spare1 = it.spare1, .spare2 = it.spare2,
        .ipi_period = it.ipi_period, .ipi_situation = it.ipi_situation, .ipi_framing = it.ipi_framing,
        .ipi_base = it.ipi_base, .ipi_rate = it.ipi_rate, .ipi_value = it.ipi_value,
        .ipi_exempt = it.ipi_exempt, .ipi_other = it.ipi_other, .pis_situation = it.pis_situation,
        .pis_base = it.pis_base, .pis_rate = it.pis_rate, .pis_quantity = it.pis_quantity,
        .pis_per_unit = it.pis_per_unit, .pis_value = it.pis_value, .pis_exempt = it.pis_exempt,
        .pis_other = it.pis_other, .cofins_situation = it.cofins_situation, .cofins_base = it.cofins_base,
        .cofins_rate = it.cofins_rate, .cofins_quantity = it.cofins_quantity,
        .cofins_per_unit = it.cofins_per_unit, .cofins_value = it.cofins_value,
        .cofins_exempt = it.cofins_exempt, .cofins_other = it.cofins_other,
        .revenue_account = it.revenue_account, .tail = run_->routine_tail()});
}

}  // namespace erp::txb::output_register
