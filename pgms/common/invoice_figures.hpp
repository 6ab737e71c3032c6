// The fiscal figures of one issued invoice, as its electronic invoice states
// them: every amount reduced by the invoice type's reducer, the ICMS of a
// line split into the ICMS proper and the FCP (the poverty-fund addition the
// line's rate includes when its fiscal class bears FCP), and the ST an
// earlier link of the chain retained (tax situation 60, CSOSN 500) kept apart from the
// ST this invoice charges. The output register, the invoice proof print and
// the NF-e generators read an invoice's figures from here, so the three
// never state different values.
//
// Two layers: `figure_line` turns the amounts of one line as stored into
// its figures (no database), and `read_invoice_figures` reads an invoice's
// lines with its reducer and FCP rates and figures each of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/context.hpp"
#include "runtime/fields/decimal.hpp"

// The payment indicator of an invoice as one column of a statement: the
// payment term's kind (ACPAG_TIPO_PGTO) when it is one of "0" (cash), "1"
// (term) or "2" (other); a term stored without a kind (blank or NULL, or a
// value no output knows) is read off the invoice's bill (VNDANFPC): no
// instalment "2", every instalment due by the emission date "0", an
// instalment due later (or without a due date) "1". The books' IND_PGTO,
// the fiscal file's and the NF-e's indPag (which states "0" and "1" and
// leaves "2" out) all read this column, so they state the same indicator.
// VNDANFCD's and GRLACPAG's columns are in scope.
#define ERP_INVOICE_BILL_KEY                                                                                      \
    "PI.ANFPC_EMPRESA = ANFCD_EMPRESA AND PI.ANFPC_UNIDADE = ANFCD_UNIDADE AND PI.ANFPC_TIPO_NOTA = "            \
    "ANFCD_TIPO_NOTA AND PI.ANFPC_NUM_NOTA = ANFCD_NUM_NOTA"
#define ERP_PAYMENT_INDICATOR                                                                                    \
    "CASE WHEN ACPAG_TIPO_PGTO IN ('0','1','2') THEN ACPAG_TIPO_PGTO WHEN NOT EXISTS (SELECT 1 FROM VNDANFPC PI " \
    "WHERE " ERP_INVOICE_BILL_KEY ") THEN '2' WHEN EXISTS (SELECT 1 FROM VNDANFPC PI WHERE " ERP_INVOICE_BILL_KEY \
    " AND (PI.ANFPC_VENCIMENTO IS NULL OR PI.ANFPC_VENCIMENTO < '19000101' OR "                                  \
    "PI.ANFPC_VENCIMENTO > ANFCD_DATA_EMISSAO)) THEN '1' ELSE '0' END"

namespace erp::pgms {

// One invoice line's amounts as stored (VNDANFLN), with the FCP rate that
// applies to it.
struct StoredLineAmounts {
    std::string line;         // two digits
    char kind = 'P';          // P product, S service, O other (freight, insurance, expenses)
    std::string situation;    // ICMS tax situation (ANFLN_COD_TRIB)
    std::string csosn;        // the Simples Nacional's situation (ANFLN_CSOSN)
    std::string ipi_situation;
    std::string fiscal_code;  // ANFLN_COD_FISCAL
    Decimal quantity, unit_price;  // ANFLN_QTD_IMP, ANFLN_VALOR_UNIT as stored, never reduced
    Decimal goods, discount, freight, insurance, other_expenses;
    Decimal ipi_base, ipi;
    Decimal icms_base, icms_rate, icms;  // the rate and value including the FCP
    Decimal st_base, st;
    Decimal dif_base, dif;
    Decimal pis_base, pis, cofins_base, cofins;
    Decimal line_total;  // ANFLN_VALOR_LINHA
    Decimal ipi_rate;      // ANFLN_PERC_IPI
    Decimal pis_rate, cofins_rate;  // ANFLN_PERC_PIS, ANFLN_PERC_COFINS
    std::string product;   // ANFLN_PRODUTO: a charge line's kind (FRETE..., SEGURO..., other)
    // The state's FCP rate when the line's fiscal class bears FCP and the
    // line has an ICMS rate; zero otherwise.
    Decimal fcp_rate;
    // The state's FCP rate when the line's fiscal class bears FCP and the
    // line has an ST rate (inside the state or not); zero otherwise.
    Decimal fcp_st_rate;
    // A deferred line (tax situation 51) stored without a rate: the rate its
    // NF-e item states (pICMS), that of the issuer's state to the invoice's
    // less the FCP of the line's own operation; zero otherwise.
    Decimal deferred_rate;

    // A line of another amount (freight, insurance, expenses) the items share.
    bool charge_line() const { return kind == 'O'; }
    // ICMS situation 51: the tax is deferred.
    bool deferred() const { return situation == "51"; }
};

// One line's figures: the amounts after the reduction, and
struct LineFigures : StoredLineAmounts {
    Decimal icms_own_rate;  // the ICMS rate less the FCP rate
    Decimal icms_own;       // the ICMS less the FCP
    Decimal fcp;            // the FCP: its rate on the ICMS base, to the cent below
    Decimal st_retained;    // ST retained earlier (situation 60, CSOSN 500): not charged by this invoice
    Decimal st_charged;     // ST this invoice charges (zero for situation 60)
    Decimal fcp_st;           // the FCP inside st_charged
    Decimal fcp_st_withheld;  // the FCP inside st_retained
    Decimal accounting;     // the line's part of the document's total (retained ST is not in it)
};

// The factor of a reducer percentage (zero: no reduction): one less the
// percentage as a fraction of four decimals.
// A number as the database gives it in text ("150.00", "162", blank for
// NULL); zero when it is not a number.
Decimal number_of(std::string_view text);

Decimal reduction_factor(const Decimal& reducer_percent);

// An amount times a factor (a zero factor leaves it), rounded to cents.
Decimal reduced_amount(const Decimal& amount, const Decimal& factor);

// The ICMS of a line whose rate and value include the FCP, split apart:
// the ICMS proper and the FCP are each the base times its own rate (the
// rate less the FCP's, and the FCP's), rounded to the cent. Without an FCP
// rate the value stays whole. The NF-e item groups and the line figures
// both split through here.
struct IcmsSplit {
    Decimal own_rate, own, fcp;
};
IcmsSplit split_fcp(const Decimal& base, const Decimal& rate, const Decimal& icms, const Decimal& fcp_rate);

// The FCP of a line's substitution: its rate on the ST base, rounded to the
// cent, less the FCP of the line's own operation (as the ST is less the own
// ICMS), never below zero; zero without a rate: the rule the NF-e's
// FCP-ST and the fiscal file's C191 follow.
Decimal fcp_of_st(const Decimal& st_base, const Decimal& fcp_st_rate, const Decimal& own_fcp);

// Whether a line of this fiscal operation code (CFOP) bears the FCP of its
// own operation: not one with another state or abroad (codes 2xxx, 3xxx,
// 6xxx and 7xxx).
// Between states the origin's ICMS is the interstate rate whole; the
// destination's FCP belongs to the substitution or the rate difference.
bool own_operation_fcp(std::string_view fiscal_code);

// A rate's share of an amount (rate in percent), rounded to the cent.
Decimal rate_of(const Decimal& amount, const Decimal& rate);

// The ICMS a share of a charge's base adds to an item whose base, the share
// included, is `whole_base`: the whole base times the rate less the base
// before the share times the rate, each rounded to the cent as a line's
// ICMS is. So an item's ICMS stays its base times its rate however many
// shares it took (100.03 and a share of 0.03 at 18 %: 18.01, not the
// 18.01 and 0.01 of the two apart).
Decimal icms_of_share(const Decimal& whole_base, const Decimal& share, const Decimal& rate);

// The PIS or COFINS of a base at a rate (in percent): cut to the cent, as
// the invoice line's taxes are.
Decimal contribution_of(const Decimal& base, const Decimal& rate);

// An amount of cents shared out in proportion to the weights: each share
// is its exact part cut to the cent, and the cents left over go one each
// to the largest parts cut off (the earlier on a tie), so the shares add
// up to the amount exactly. A negative amount is shared as its opposite.
// All weights zero (or none): every share is zero but the first's, which
// takes the whole amount.
std::vector<Decimal> apportion_cents(const Decimal& amount, const std::vector<Decimal>& weights);

// True when the line's ST was withheld by an earlier link of the chain
// (tax situation 60, CSOSN 500): the invoice states it but does not charge
// it, and its FCP is the FCP withheld earlier.
bool st_withheld_earlier(std::string_view situation, std::string_view csosn);

// The rates and goods value of one item, for sharing a charge over it.
struct ChargeItem {
    Decimal ipi_rate, icms_rate, goods;
};

// Which items take the charges of one rate pair (IPI, ICMS) and by what
// weight, as the NF-e shares them: the items of the same rates, by their
// goods values; every item when the pair has no rate at all, when no item
// has the pair or when its items' goods add up to nothing. `own_rates` says
// the items of the pair took it. With every weight zero, apportion_cents
// gives the whole to the first item.
struct ChargeWeights {
    std::vector<Decimal> weights;  // one per item, zero for an item left out
    bool own_rates = false;
};
ChargeWeights charge_weights(const std::vector<ChargeItem>& items, const Decimal& ipi_rate,
                             const Decimal& icms_rate);

// Charge lines (kind "O": freight, insurance, other charges) whose IPI and
// ICMS rates no item of the invoice has are stated by the NF-e inside its
// items: the charges of one rate pair summed, each sum shared over every
// item by goods value to the cent (charge_weights, apportion_cents), each
// item's share of the base taxed at the item's own rate. Such charges are
// folded into the items here the same way, summed by rate pair before they
// are shared so that no cent goes elsewhere than in the NF-e (the charge
// line keeps its codes and no amount), so that every output states the
// amounts and ICMS the NF-e states, at the items' rates. A charge at the
// rates of some items stays a line of its own, at those rates; its ICMS is
// what the items sharing it gain by it in the NF-e (icms_of_share over
// their shares of its base), so that the invoice's ICMS is the sum of the
// NF-e's items, each its base times its rate, where the stored lines,
// each rounded apart, may state a cent more or less. Its PIS and COFINS, as
// every charge's, go to the items that share it, each such item's value its
// whole base times its rate, cut to the cent, as its NF-e item states them.
void fold_charges_into_items(std::vector<StoredLineAmounts>& lines);

// A charge line's value less its discount: the charge an invoice states
// (freight, insurance, other charges). Every output states the net charge
// and no discount of it, so that the NF-e's totals and the books agree.
inline Decimal net_charge(const Decimal& value, const Decimal& discount) { return value - discount; }

// Whether a line stored with this CSOSN is a Simples Nacional line (normal
// lines hold blanks or "000"): its NF-e item states the CSOSN, not a CST.
inline bool simples_line(std::string_view csosn) { return csosn.find_first_not_of(" 0") != std::string_view::npos; }

// The amounts of a line that its NF-e item adds to the invoice's value:
// goods less discount, plus freight, insurance, other expenses, IPI and the
// ST the invoice charges (none for ST withheld earlier).
struct LineValueParts {
    Decimal goods, discount, freight, insurance, other_expenses, ipi, st_charged;
};

// A line's value after the reduction. Each part is reduced apart, rounded
// to the cent, and the NF-e's value is the sum of the reduced parts, which
// can be a cent off the line's value reduced whole (goods 100.05 less a
// discount of 0.01 at a factor of 0.875: 87.54 - 0.01 = 87.53, where
// 100.04 x 0.875 gives 87.54). The value reduced whole is put right by that
// difference, so a line whose value is its parts comes to its reduced parts
// exactly; what the stored value holds besides its parts is reduced as it
// was. A zero factor leaves the value.
Decimal reduced_line_value(const Decimal& line_value, const LineValueParts& parts, const Decimal& factor);

// The line's stored amounts (goods to line value) each times the invoice
// type's reduction factor, rounded to the cent, apart (a zero factor leaves
// them), and its value put right to its reduced parts (reduced_line_value):
// the reduction the NF-e applies to each row as it reads it, before a
// charge is netted of its discount or shared over the items.
void reduce_stored_amounts(StoredLineAmounts& s, const Decimal& factor);

// The figures of one line for the invoice type's reduction factor (its
// amounts reduced by reduce_stored_amounts; a zero factor for a line reduced
// already).
LineFigures figure_line(const StoredLineAmounts& stored, const Decimal& factor);

// An invoice's figures: its lines in line order and their sums.
struct InvoiceFigures {
    Decimal factor;  // zero: the invoice type reduces nothing
    std::vector<LineFigures> lines;
    // The document's totals over its lines.
    Decimal goods, discount, freight, insurance, other_expenses, ipi, icms_base, icms_own, fcp, st_base,
        st_charged, st_retained, pis, cofins, accounting;
    Decimal fcp_st, fcp_st_withheld;

    const LineFigures* line(std::string_view number) const;
};

// Sums the lines into the totals.
void total_invoice(InvoiceFigures& figures);

// Reads the invoice (company, unit, type "S"/"E", ten-digit number): its
// lines, its type's reducer and, for each line, the FCP rate of the
// invoice's state when the line's fiscal class bears FCP. In the NF-e's
// order: each line's amounts reduced, then its charges netted and folded
// (fold_charges_into_items), then each line figured. Nothing when the
// invoice has no lines or the read failed.
std::optional<InvoiceFigures> read_invoice_figures(const db::DbContext& ctx, std::string_view company,
                                                   std::string_view unit, std::string_view type,
                                                   std::string_view number);

}  // namespace erp::pgms
