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

}  // namespace nfe_totals_test
}  // namespace
}  // namespace erp::sls
