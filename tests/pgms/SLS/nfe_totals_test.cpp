// The invoice totals both NF-e generators write: each the sum of what the
// items' groups carry, vNF by the national rule, and the refusal of an
// invoice whose lines' value differs from it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/SLS/nfe_items.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/nfe_totals.hpp"

namespace erp::sls {
namespace {

namespace nfe_totals_test {

Decimal dec(std::string_view s) { return Decimal::parse(s); }

// The state's rates: ICMS 12 %, FCP 2 %.
class StateRatesOnly : public ItemRoutines {
public:
    StateRates state_rates(const InvoiceRow&) override { return {dec("12"), dec("2")}; }
    // A deferral of the whole ICMS where the line defers (CST 51).
    void tax_benefit(const InvoiceRow&, ItemEntry& e) override { e.deferral_percentage.set(dec("100")); }
};

using Values = std::vector<std::pair<col::Column, std::string_view>>;

// A product line worth 100.00 in the invoice's total, with `values` on top,
// fetched as the generators fetch it.
InvoiceRow line(const Values& values) {
    InvoiceRow r;
    for (const auto& [c, v] : Values{{col::ANFLN_TIPO_LINHA, "P"}, {col::ANFLN_COD_TRIB, "00"},
                                     {col::ANFLN_VALOR_ENTR, "100"}, {col::ANFLN_VALOR_LINHA, "100"},
                                     {col::ANFLN_IND_TOT, "1"}, {col::ACLFI_COM_FCP, "S"}})
        r.put(c, v);
    for (const auto& [c, v] : values) r.put(c, v);
    MemoryRowSource one({r});
    InvoiceRow out;
    Decimal factor;
    EXPECT_TRUE(fetch_invoice_row(one, out, factor));
    return out;
}

NfeTotals totals(const std::vector<Values>& lines, char regime = '3', bool goods_return = false) {
    ItemModel m;
    StateRatesOnly routines;
    for (const Values& l : lines) EXPECT_EQ(m.store(line(l), routines, regime), StoreResult::stored);
    m.apportion_other_lines();
    m.prepare_icms(regime);
    const NfeTotals t = sum_invoice_totals(m, {regime, goods_return});
    // The taxes summed alone, before the items are written, are the whole
    // sum's.
    const NfeTaxTotals taxes = sum_tax_totals(m, {regime, goods_return});
    EXPECT_EQ(taxes.v_icms, t.v_icms);
    EXPECT_EQ(taxes.v_st, t.v_st);
    EXPECT_EQ(taxes.v_iss, t.v_iss);
    return t;
}

TEST(NfeTotals, EachTotalIsTheSumOfTheItemsGroups) {
    struct Case {
        std::string why;
        std::vector<Values> lines;
        char regime = '3';
        bool goods_return = false;
        std::vector<std::pair<Decimal NfeTotals::*, std::string_view>> expected;
    } const cases[] = {
        {"indTot 1 counts", {{}}, '3', false, {{&NfeTotals::v_prod, "100"}, {&NfeTotals::v_nf, "100"}}},
        {"indTot blank (NULL) counts as 1", {{{col::ANFLN_IND_TOT, " "}}}, '3', false,
         {{&NfeTotals::v_prod, "100"}, {&NfeTotals::v_nf, "100"}}},
        {"indTot 0 stays out", {{{col::ANFLN_IND_TOT, "0"}}}, '3', false,
         {{&NfeTotals::v_prod, "0"}, {&NfeTotals::v_nf, "0"}}},
        {"goods and a service, each counted once",
         {{{col::ANFLN_CST_PIS, "01"}, {col::ANFLN_VALOR_PIS, "1.65"}},
          {{col::ANFLN_TIPO_LINHA, "S"}, {col::ANFLN_VALOR_ENTR, "50"}, {col::ANFLN_VALOR_LINHA, "50"},
           {col::ANFLN_BASE_ISS, "50"}, {col::ANFLN_VALOR_ISS, "2.5"}, {col::ANFLN_CST_PIS, "01"},
           {col::ANFLN_VALOR_PIS, "0.83"}}},
         '3', false,
         {{&NfeTotals::v_prod, "100"}, {&NfeTotals::v_serv, "50"}, {&NfeTotals::v_iss, "2.50"},
          {&NfeTotals::v_pis, "1.65"}, {&NfeTotals::v_pis_iss, "0.83"}, {&NfeTotals::v_nf, "150"}}},
        {"CST 10 with FCP and FCP ST",
         {{{col::ANFLN_COD_TRIB, "10"}, {col::ANFLN_VALOR_ENTR, "200"}, {col::ANFLN_VALOR_LINHA, "228"},
           {col::ANFLN_PERC_ICMS, "14"}, {col::ANFLN_BASE_ICMS, "200"}, {col::ANFLN_VALOR_ICMS, "28"},
           {col::ANFLN_PERC_SUBST, "20"}, {col::ANFLN_BASE_SUBST, "280"}, {col::ANFLN_VALOR_SUBST, "28"}}},
         '3', false,
         {{&NfeTotals::v_bc, "200"}, {&NfeTotals::v_icms, "24"}, {&NfeTotals::v_fcp, "4"},
          {&NfeTotals::v_bc_st, "280"}, {&NfeTotals::v_st, "26.40"}, {&NfeTotals::v_fcp_st, "1.60"},
          {&NfeTotals::v_nf, "228"}}},
        {"CST 60: the ST retained earlier stays out",
         {{{col::ANFLN_COD_TRIB, "60"}, {col::ANFLN_VALOR_ENTR, "150"}, {col::ANFLN_VALOR_LINHA, "150"},
           {col::ANFLN_PERC_SUBST, "20"}, {col::ANFLN_BASE_SUBST, "210"}, {col::ANFLN_VALOR_SUBST, "12"}}},
         '3', false,
         {{&NfeTotals::v_bc_st, "0"}, {&NfeTotals::v_st, "0"}, {&NfeTotals::v_fcp_st, "0"},
          {&NfeTotals::v_fcp_st_ret, "4.20"}, {&NfeTotals::v_nf, "150"}}},
        {"CST 51: the operation's value as the base, once, the operation's FCP in vFCP",
         {{{col::ANFLN_COD_TRIB, "51"}, {col::ANFLN_VALOR_ENTR, "200"}, {col::ANFLN_VALOR_LINHA, "200"}}},
         '3', false,
         {{&NfeTotals::v_bc, "200"}, {&NfeTotals::v_icms, "0"}, {&NfeTotals::v_fcp, "4.00"},
          {&NfeTotals::v_nf, "200"}}},
        {"CSOSN 101, 500 and 900",
         {{{col::ANFLN_CSOSN, "101"}, {col::ANFLN_VALOR_CREDSN, "2.56"}},
          {{col::ANFLN_CSOSN, "500"}, {col::ANFLN_PERC_SUBST, "20"}, {col::ANFLN_BASE_SUBST, "210"},
           {col::ANFLN_VALOR_SUBST, "12"}},
          {{col::ANFLN_CSOSN, "900"}, {col::ANFLN_VALOR_LINHA, "116"}, {col::ANFLN_PERC_ICMS, "12"},
           {col::ANFLN_BASE_ICMS, "100"}, {col::ANFLN_VALOR_ICMS, "12"}, {col::ANFLN_PERC_SUBST, "20"},
           {col::ANFLN_BASE_SUBST, "140"}, {col::ANFLN_VALOR_SUBST, "16"}}},
         '1', false,
         {{&NfeTotals::v_bc, "100"}, {&NfeTotals::v_icms, "12"}, {&NfeTotals::v_fcp, "0"},
          {&NfeTotals::v_bc_st, "140"}, {&NfeTotals::v_st, "15.20"}, {&NfeTotals::v_fcp_st, "0.80"},
          {&NfeTotals::v_fcp_st_ret, "4.20"}, {&NfeTotals::v_prod, "300"}, {&NfeTotals::v_nf, "316"}}},
        {"a return gives its IPI back as vIPIDevol",
         {{{col::ANFLN_CST_IPI, "50"}, {col::ANFLN_VALOR_IPI, "10"}, {col::ANFLN_VALOR_LINHA, "110"}}}, '3', true,
         {{&NfeTotals::v_ipi, "0"}, {&NfeTotals::v_ipi_devol, "10"}, {&NfeTotals::v_nf, "110"}}},
        {"an invoice type's 10 % reduction",
         {{{col::ATINF_PERC_REDUTOR, "10"}, {col::ANFLN_VALOR_ENTR, "150"}, {col::ANFLN_VALOR_LINHA, "150"},
           {col::ANFLN_PERC_ICMS, "18"}, {col::ANFLN_BASE_ICMS, "150"}, {col::ANFLN_VALOR_ICMS, "27"}}},
         '3', false,
         {{&NfeTotals::v_prod, "135"}, {&NfeTotals::v_bc, "135"}, {&NfeTotals::v_nf, "135"}}},
    };
    for (const Case& c : cases) {
        const NfeTotals t = totals(c.lines, c.regime, c.goods_return);
        for (const auto& [field, value] : c.expected) EXPECT_EQ(t.*field, dec(value)) << c.why;
        if (c.why != "indTot 0 stays out") { EXPECT_EQ(totals_refusal(t), std::nullopt) << c.why; }
    }
}

TEST(NfeTotals, AnInvoiceWhoseLinesDoNotComeToItsTotalIsRefused) {
    // A line left out of the total (indTot 0) that the lines still charge.
    EXPECT_EQ(totals_refusal(totals({{{col::ANFLN_IND_TOT, "0"}}})),
              "TOTAL DA NF 0.00 DIFERE DA SOMA DOS VALORES 100.00");
    // An ST retained earlier charged again in the line's value.
    EXPECT_EQ(totals_refusal(totals({{{col::ANFLN_COD_TRIB, "60"}, {col::ANFLN_VALOR_LINHA, "112"},
                                      {col::ANFLN_PERC_SUBST, "20"}, {col::ANFLN_BASE_SUBST, "60"},
                                      {col::ANFLN_VALOR_SUBST, "12"}}})),
              "TOTAL DA NF 100.00 DIFERE DA SOMA DOS VALORES 112.00");
}

// A line of an invoice type with a reducer, whose parts reduced apart come
// a cent off its value reduced whole: the NF-e states the parts, and its
// value is their sum; the invoice figures every other output reads state
// the same goods, discount, charges and value, so the NF-e is written and
// the books agree with it.
TEST(NfeTotals, AReducedLineComesToItsPartsReducedApartInTheNfeAndTheFigures) {
    struct Case {
        std::string why;
        std::string_view situation, goods, discount, freight, ipi, st, line;
        std::string_view v_prod, v_desc, v_nf;
    } const cases[] = {
        // 100.05 x 0.875 = 87.54375, 0.01 x 0.875 = 0.00875, 100.04 x 0.875 = 87.535.
        {"goods less a discount", "00", "100.05", "0.01", "0", "0", "0", "100.04", "87.54", "0.01", "87.53"},
        // 0.05 x 0.875 = 0.04375: 87.54 + 0.04, where 100.10 x 0.875 = 87.5875.
        {"goods and freight", "00", "100.05", "0", "0.05", "0", "0", "100.10", "87.54", "0", "87.58"},
        {"goods and IPI", "00", "100.05", "0", "0", "0.05", "0", "100.10", "87.54", "0", "87.58"},
        // 12.01 x 0.875 = 10.50875: 87.54 + 10.51, where 112.06 x 0.875 = 98.0525.
        {"goods and ST charged", "10", "100.05", "0", "0", "0", "12.01", "112.06", "87.54", "0", "98.05"},
        // The ST withheld earlier is not in the line's value.
        {"ST withheld earlier stays out", "60", "100.05", "0.01", "0", "0", "12.01", "100.04", "87.54", "0.01",
         "87.53"},
        // Parts that reduce as their sum does keep the value reduced whole.
        {"no cent between them", "00", "100.00", "10.00", "0", "0", "0", "90.00", "87.50", "8.75", "78.75"},
    };
    for (const Case& c : cases) {
        Values row{{col::ATINF_PERC_REDUTOR, "12.50"}, {col::ANFLN_COD_TRIB, c.situation},
                   {col::ANFLN_VALOR_ENTR, c.goods},    {col::ANFLN_VALOR_DSC, c.discount},
                   {col::ANFLN_VALOR_FRETE, c.freight}, {col::ANFLN_VALOR_LINHA, c.line}};
        if (c.ipi != "0") {
            row.insert(row.end(), {{col::ANFLN_CST_IPI, "50"}, {col::ANFLN_PERC_IPI, "0.05"},
                                   {col::ANFLN_BASE_IPI, c.goods}, {col::ANFLN_VALOR_IPI, c.ipi}});
        }
        if (c.st != "0") {
            row.insert(row.end(), {{col::ANFLN_PERC_SUBST, "12"}, {col::ANFLN_BASE_SUBST, "100.08"},
                                   {col::ANFLN_VALOR_SUBST, c.st}});
        }
        const NfeTotals t = totals({row});
        EXPECT_EQ(t.v_prod, dec(c.v_prod)) << c.why;
        EXPECT_EQ(t.v_desc, dec(c.v_desc)) << c.why;
        EXPECT_EQ(t.v_nf, dec(c.v_nf)) << c.why;
        EXPECT_EQ(totals_refusal(t), std::nullopt) << c.why;

        pgms::StoredLineAmounts stored;
        stored.line = "01";
        stored.situation = std::string(c.situation);
        stored.goods = dec(c.goods);
        stored.discount = dec(c.discount);
        stored.freight = dec(c.freight);
        stored.ipi = dec(c.ipi);
        stored.st = dec(c.st);
        stored.line_total = dec(c.line);
        const pgms::LineFigures f = pgms::figure_line(stored, pgms::reduction_factor(dec("12.50")));
        EXPECT_EQ(f.goods, t.v_prod) << c.why;
        EXPECT_EQ(f.discount, t.v_desc) << c.why;
        EXPECT_EQ(f.freight, t.v_frete) << c.why;
        EXPECT_EQ(f.ipi, t.v_ipi) << c.why;
        EXPECT_EQ(f.st_charged, t.v_st + t.v_fcp_st) << c.why;
        EXPECT_EQ(f.accounting, t.v_nf) << c.why;
    }
}

}  // namespace nfe_totals_test
}  // namespace
}  // namespace erp::sls
