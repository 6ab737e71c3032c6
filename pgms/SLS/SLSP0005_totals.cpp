// SLSP0005, the invoice header screen: the totals window "WIN1-SLSP0005",
// the invoice's taxes by rate from its lines (CHK00117) and the SUFRAMA
// discount.
#include "pgms/SLS/SLSP0005_screen.hpp"
#include "pgms/common/credit_check_call.hpp"

#include "messages/0500.hpp"
#include "messages/1500.hpp"

namespace erp::sls::slsp0005 {

namespace {

struct RateSums {
    Decimal base, amount;
};

// The sums of a TAX-RATE-TABLE's bases and amounts.
RateSums sum_rates(const TaxRateTable& t) {
    RateSums s;
    for (const TaxRateRow& r : t.rows) {
        s.base += r.base.value();
        s.amount += r.amount.value();
    }
    return s;
}

}  // namespace

void SLSP0005::read_tax_totals(char code) {
    function_code_.data()[0] = code;
    TotalsWindow& t = b_.totals;
    with_tail(kTaxTotals, function_code_, b_.invoice_type, b_.invoice_number, t.grid);
    if (!ok()) return;
    auto amount = [&t](std::size_t row) { return t.grid.rows[row - 1].amount.value(); };
    switch (code) {
    case '1': t.iss_detail = t.grid; break;
    case '2': t.ipi_detail = t.grid; break;
    case '3': t.icms_detail = t.grid; break;
    case '4': t.pis_detail = t.grid; break;
    case '5': t.cofins_detail = t.grid; break;
    case '6': t.subst_detail = t.grid; break;
    case '7': t.dspfin_detail = t.grid; break;
    case '8':
        t.lines_freight.set(amount(1));
        t.lines_insurance.set(amount(2));
        t.import_tax_total.set(amount(3));
        break;
    case '9':
        t.freight_charge_lines.set(amount(1));
        t.insurance_charge_lines.set(amount(2));
        t.other_charges_total.set(amount(3));
        break;
    default: break;
    }
}

// "WIN1-SLSP0005": the totals read from the invoice's lines.
void SLSP0005::open_totals() {
    TotalsWindow& t = b_.totals;
    t.lines_freight = Amount{};
    t.freight_charge_lines = Amount{};
    t.lines_insurance = Amount{};
    t.insurance_charge_lines = Amount{};
    t.import_tax_total = Amount{};
    t.other_charges_total = Amount{};
    for (char code = '1'; code <= '9'; ++code) read_tax_totals(code);
    const struct {
        TaxRateTable* detail;
        Amount* base;
        Amount* value;
    } taxes[] = {{&t.iss_detail, &t.iss_base, &t.iss_value},         {&t.ipi_detail, &t.ipi_base, &t.ipi_value},
                 {&t.icms_detail, &t.icms_base, &t.icms_value},      {&t.pis_detail, &t.pis_base, &t.pis_value},
                 {&t.cofins_detail, &t.cofins_base, &t.cofins_value},
                 {&t.subst_detail, &t.subst_base, &t.subst_value},
                 {&t.dspfin_detail, &t.dspfin_base, &t.dspfin_value}};
    for (const auto& tax : taxes) {
        t.grid = *tax.detail;
        const RateSums s = sum_rates(t.grid);
        tax.base->set(s.base);
        tax.value->set(s.amount);
    }
    t.freight_total.set(t.lines_freight.value() + t.freight_charge_lines.value());
    t.insurance_total.set(t.lines_insurance.value() + t.insurance_charge_lines.value());
    read_tax_totals('T');
    auto amount = [&t](std::size_t row) { return t.grid.rows[row - 1].amount.value(); };
    t.products_total.set(amount(1));
    t.services_total.set(amount(3));
    t.other_lines_total.set(amount(5));
    t.discount_total.set(amount(7));
    t.lines_total.set(amount(2) + amount(4) + amount(6));
    set_invoice_total(b_.header_amounts[2].value());
    t.count1 = b_.header_count1;
    t.count2 = b_.header_count2;
    t.suframa_percent = b_.suframa_percent;
    t.irrf_percent = b_.irrf_percent;
    t.suframa_base = b_.header_amounts[0];
    t.amount2 = b_.header_amounts[1];
    t.suframa_value = b_.header_amounts[2];
    t.amount4 = b_.header_amounts[3];
    t.amount5 = b_.header_amounts[4];
    t.amount6 = b_.header_amounts[5];
    t.amount7 = b_.header_amounts[6];
}

// LINES-TOTAL less a discount; a discount above the lines' total leaves
// the invoice total as it was and answers 01562.
void SLSP0005::set_invoice_total(const Decimal& discount) {
    TotalsWindow& t = b_.totals;
    if (discount > t.lines_total.value()) return set_result(messages::kDiscountsAboveInvoice);
    t.invoice_total.set(t.lines_total.value() - discount);
}

void SLSP0005::compute_suframa() {
    TotalsWindow& t = b_.totals;
    if (t.suframa_base.value().is_zero() || t.suframa_percent.value().is_zero()) {
        t.suframa_value = Amount{};
        return;
    }
    t.suframa_value.set(divide(t.suframa_base.value() * t.suframa_percent.value(), Decimal(100), 2,
                               Rounding::half_away_from_zero));
}

void SLSP0005::detail_ipi() { b_.totals.grid = b_.totals.ipi_detail; }

void SLSP0005::detail_iss() { b_.totals.grid = b_.totals.iss_detail; }

void SLSP0005::detail_icms() { b_.totals.grid = b_.totals.icms_detail; }

void SLSP0005::detail_subst() { b_.totals.grid = b_.totals.subst_detail; }

void SLSP0005::detail_pis() { b_.totals.grid = b_.totals.pis_detail; }

void SLSP0005::detail_cofins() { b_.totals.grid = b_.totals.cofins_detail; }

void SLSP0005::detail_dspfin() { b_.totals.grid = b_.totals.dspfin_detail; }

// "BASE-SUF-NFF".
void SLSP0005::suframa_base() {
    if (!ok()) return;
    compute_suframa();
    TotalsWindow& t = b_.totals;
    if (t.suframa_value.value() < t.lines_total.value())
        t.invoice_total.set(t.lines_total.value() - t.suframa_value.value());
}

// "VALOR-SUF-NFF".
void SLSP0005::suframa_value() {
    if (!ok()) return;
    compute_suframa();
    set_invoice_total(b_.totals.suframa_value.value());
}

// "RECALCULA".
void SLSP0005::recalculate() {
    TotalsWindow& t = b_.totals;
    t.suframa_base = Amount{};
    t.suframa_value = Amount{};
    if (!t.suframa_percent.value().is_zero() && !t.icms_base.value().is_zero()) {
        t.suframa_base = t.icms_base;
        compute_suframa();
    }
    set_invoice_total(t.suframa_value.value());
}

// "VALOR-TOTAL-NFF".
void SLSP0005::invoice_total() {
    if (ok()) set_invoice_total(b_.totals.suframa_value.value());
    TotalsWindow& t = b_.totals;
    if (ok() && !b_.minimum_invoice_amount.value().is_zero() &&
        t.invoice_total.value() < b_.minimum_invoice_amount.value())
        set_result(messages::kBelowMinimumBilling);
    if (ok() && !b_.credit_check_amount.value().is_zero()) {
        Text<1> fn(b_.credit_check_function());
        pgms::CreditCheckAnswers unused;
        pgms::call_credit_check({.function = fn, .customer_type = b_.customer_type, .customer_code = b_.customer_code,
                                 .text_4 = b_.operation_type, .text_5 = b_.invoice_series,
                                 .invoice_type = b_.invoice_type, .invoice_number = b_.invoice_number,
                                 .credit_limit = b_.credit_check_amount, .amount_9 = unused.amount_9,
                                 .amount_10 = unused.amount_9, .receivable = t.invoice_total,
                                 .text_12 = unused.text_12, .number_13 = unused.number_13, .result = b_.result,
                                 .tail = routine_tail()});
    }
}

}  // namespace erp::sls::slsp0005
