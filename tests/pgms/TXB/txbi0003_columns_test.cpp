// The output register as an accountant reads it: every tax situation booked
// in columns that add up, the rows of each invoice adding up to its NF-e's
// totals (the reduction of the invoice type and the FCP as the NF-e states
// them, ST retained earlier not debited), discounts, freight, insurance and
// expenses placed, a cancelled invoice without values. Each run is checked
// by the register check of tests/support.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/register_check.hpp"

namespace erp::txb::register_testing::txbi0003_columns_test {
namespace {

namespace check = erp::testing::register_check;
using check::NfeTotals;

std::string cents(std::string_view column) { return fmt::format("CAST(ROUND({} * 100) AS INTEGER)", column); }

// An invoice type reducing values by 10 %, a return, and an item whose
// fiscal class bears FCP in a state charging 2 %.
constexpr std::string_view kMoreRegisters = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_PERC_REDUTOR) VALUES ('01', 'UNID01  ', 'RED', '55', '1', 10);
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'DEV', '55', '4');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-FCP         ', 'ROLAMENTO COM FCP', 'PC  ');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) VALUES ('01', 'UNID01  ', 'ROL-FCP         ', '31101001   ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'ROL-FCP         ', '84829900FCP    ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'UNID01  ', '84829900FCP    ', 'S');
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP) VALUES ('SP', 2);
)SQL";

class RegisterColumns : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return registers_sql() + std::string(kMoreRegisters); }

    void invoice(const Invoice& i, const std::vector<Line>& lines) {
        std::string sql = invoice_sql(i);
        for (const Line& l : lines) sql += line_sql(i, l);
        ASSERT_EQ(db->exec(sql), "");
    }
    void run() {
        const std::string params = parameters();
        ASSERT_EQ(run_register(*db, work_.path() / "LVFLGRSA", &params, (work_.path() / "LVFRGRSA").string())
                      .result.view(),
                  "00000");
    }
    std::vector<std::string> query(const std::string& sql, std::size_t columns) { return rows(ctx(), sql, columns); }
    // The whole register passes the check, and the invoice agrees with its
    // NF-e's totals.
    void expect_signable(std::string_view number, const NfeTotals& nfe) {
        EXPECT_EQ(check::joined(check::problems(ctx(), kCompany, kUnit)), "");
        EXPECT_EQ(check::joined(check::against_nfe(ctx(), kCompany, kUnit, number, nfe)), "");
    }
    // Per item: line, accounting value, ICMS base, ICMS, exempt, other, ST,
    // IPI base, IPI, IPI exempt, IPI other (cents).
    std::vector<std::string> items(std::string_view number) {
        return query(fmt::format("SELECT ARSIT_LINHA_NOTA, {}, {}, {}, {}, {}, {}, {}, {}, {}, {} FROM LVFARSIT "
                                 "WHERE ARSIT_NUM_NF = '{}' ORDER BY 1",
                                 cents("ARSIT_VALOR_CONTABIL"), cents("ARSIT_BASE_ICMS"), cents("ARSIT_VALOR_ICMS"),
                                 cents("ARSIT_ISENTO_ICMS"), cents("ARSIT_OUTRAS_ICMS"), cents("ARSIT_VALOR_SUBST"),
                                 cents("ARSIT_BASE_IPI"), cents("ARSIT_VALOR_IPI"), cents("ARSIT_ISENTO_IPI"),
                                 cents("ARSIT_OUTRAS_IPI"), number),
                     11);
    }

    Clock clock_;
    TempFolder work_;
};

// A line of 1,000.00 of goods in the tax situation `cst`.
Line situation(std::string line, std::string cst, auto edit) {
    Line l;
    l.line = std::move(line);
    l.cst = std::move(cst);
    l.ipi_cst = "53";  // no IPI unless the case says so
    l.ipi_base = "0";
    l.ipi = "0";
    edit(l);
    return l;
}

TEST_P(RegisterColumns, EveryTaxSituationBooksColumnsThatAddUp) {
    Invoice i;
    invoice(i, {
                   situation("01", "00", [](Line& l) { l.ipi_cst = "50", l.ipi_base = "1000", l.ipi = "50",
                                                       l.accounting = "1050"; }),
                   situation("02", "10", [](Line& l) { l.st_rate = "18", l.st_base = "1400", l.st = "72",
                                                       l.accounting = "1072"; }),
                   situation("03", "20", [](Line& l) { l.ipi_cst = "99", l.icms_base = "600", l.icms = "108"; }),
                   situation("04", "40", [](Line& l) { l.icms_rate = "0", l.icms_base = "0", l.icms = "0"; }),
                   situation("05", "41", [](Line& l) { l.icms_rate = "0", l.icms_base = "0", l.icms = "0",
                                                       l.ipi_cst = "50", l.ipi_base = "1000", l.ipi = "50",
                                                       l.accounting = "1050"; }),
                   // The whole ICMS deferred: the base as computed, no ICMS.
                   situation("06", "51", [](Line& l) { l.icms_rate = "0", l.icms = "0"; }),
                   // ST retained by the supplier: on the line, not on this invoice,
                   // and not in the line's value the line builder stores.
                   situation("07", "60", [](Line& l) { l.icms_rate = "0", l.icms_base = "0", l.icms = "0",
                                                       l.st_rate = "18", l.st_base = "1400", l.st = "72",
                                                       l.accounting = "1000"; }),
                   situation("08", "70", [](Line& l) { l.icms_base = "600", l.icms = "108", l.st_rate = "18",
                                                       l.st_base = "822.22", l.st = "40", l.accounting = "1040"; }),
                   situation("09", "90", [](Line&) {}),
               });
    run();
    EXPECT_EQ(items(i.number), (std::vector<std::string>{
                                   "01|105000|100000|18000|0|5000|0|100000|5000|0|0",
                                   "02|107200|100000|18000|0|7200|7200|0|0|107200|0",
                                   // the reduced part of the base is exempt
                                   "03|100000|60000|10800|40000|0|0|0|0|0|100000",
                                   "04|100000|0|0|100000|0|0|0|0|100000|0",
                                   // IPI outside the ICMS base goes to other
                                   "05|105000|0|0|100000|5000|0|100000|5000|0|0",
                                   // deferral debits nothing: other
                                   "06|100000|0|0|0|100000|0|0|0|100000|0",
                                   // retained ST neither debited nor in the accounting value
                                   "07|100000|0|0|0|100000|0|0|0|100000|0",
                                   "08|104000|60000|10800|40000|4000|4000|0|0|104000|0",
                                   "09|100000|100000|18000|0|0|0|0|0|100000|0",
                               }));
    // vNF: 9,000.00 of goods, IPI 100.00, ST 112.00 (the retained 72.00 not
    // among them).
    expect_signable(i.number, {.v_nf = Decimal::parse("9212"), .v_icms = Decimal::parse("756"),
                               .v_fcp = Decimal(), .v_ipi = Decimal::parse("100"), .v_st = Decimal::parse("112"),
                               .v_fcp_st = Decimal()});
}

TEST_P(RegisterColumns, DiscountFreightInsuranceAndExpensesAndAReturn) {
    Invoice sale;
    Line l;
    l.discount = "100";
    l.freight = "50";
    l.insurance = "10";
    l.expenses = "20";
    l.icms_base = "980";
    l.icms = "176.4";
    l.ipi_base = "980";
    l.ipi = "49";
    l.accounting = "1029";
    invoice(sale, {l});
    Invoice back;
    back.number = "0000000101";
    back.kind = "DEV";
    Line r;
    r.goods = "500";
    r.icms_base = "500";
    r.icms = "90";
    r.ipi_base = "500";
    r.ipi = "25";
    r.accounting = "525";
    invoice(back, {r});
    run();
    // Goods 1,000.00 less 100.00 plus freight, insurance and expenses: the
    // ICMS and IPI base 980.00; the IPI outside the ICMS base is other.
    EXPECT_EQ(items(sale.number), (std::vector<std::string>{"01|102900|98000|17640|0|4900|0|98000|4900|0|0"}));
    EXPECT_EQ(query(fmt::format("SELECT {}, {}, {} FROM LVFARSHD WHERE ARSHD_NUM_NF = '{}'",
                                cents("ARSHD_VALOR_FRETE"), cents("ARSHD_VALOR_SEGURO"),
                                cents("ARSHD_VALOR_DESPESAS"), sale.number),
                    3),
              (std::vector<std::string>{"5000|1000|2000"}));
    expect_signable(sale.number, {.v_nf = Decimal::parse("1029"), .v_icms = Decimal::parse("176.4"),
                                  .v_fcp = Decimal(), .v_ipi = Decimal::parse("49"), .v_st = Decimal(),
                                  .v_fcp_st = Decimal()});
    expect_signable(back.number, {.v_nf = Decimal::parse("525"), .v_icms = Decimal::parse("90"),
                                  .v_fcp = Decimal(), .v_ipi = Decimal::parse("25"), .v_st = Decimal(),
                                  .v_fcp_st = Decimal()});
}

TEST_P(RegisterColumns, TheInvoiceTypesReductionAndTheFcpAsTheNfeStatesThem) {
    Invoice reduced;
    reduced.kind = "RED";
    Line r;
    r.goods = "150";
    r.accounting = "150";
    r.icms_base = "150";
    r.icms = "27";
    r.ipi_cst = "53";
    r.ipi_base = "0";
    r.ipi = "0";
    r.pis_base = "150";
    r.pis = "2.48";
    invoice(reduced, {r});
    Invoice fcp;
    fcp.number = "0000000101";
    Line f;
    f.item = "ROL-FCP";
    f.icms_rate = "20";  // 18 % of ICMS and 2 % of FCP
    f.icms = "200";
    f.ipi_cst = "53";
    f.ipi_base = "0";
    f.ipi = "0";
    invoice(fcp, {f});
    run();
    EXPECT_EQ(items(reduced.number), (std::vector<std::string>{"01|13500|13500|2430|0|0|0|0|0|13500|0"}));
    EXPECT_EQ(query(fmt::format("SELECT {}, {} FROM LVFARSIT WHERE ARSIT_NUM_NF = '{}'", cents("ARSIT_VALOR_ENTR"),
                                cents("ARSIT_VALOR_PIS"), reduced.number),
                    2),
              (std::vector<std::string>{"13500|223"}));
    expect_signable(reduced.number, {.v_nf = Decimal::parse("135"), .v_icms = Decimal::parse("24.3"),
                                     .v_fcp = Decimal(), .v_ipi = Decimal(), .v_st = Decimal(),
                                     .v_fcp_st = Decimal()});
    // The FCP apart: ICMS 18 % (180.00), FCP 2 % (20.00), on the item and
    // on the row of its fiscal code.
    EXPECT_EQ(query(fmt::format("SELECT {}, {}, {} FROM LVFARSIT WHERE ARSIT_NUM_NF = '{}'", cents("ARSIT_PERC_ICMS"),
                                cents("ARSIT_VALOR_ICMS"), cents("ARSIT_PERC_FCP"), fcp.number),
                    3),
              (std::vector<std::string>{"1800|18000|200"}));
    EXPECT_EQ(query(fmt::format("SELECT {}, {}, {} FROM LVFARSCD WHERE ARSCD_NUM_NF = '{}'", cents("ARSCD_PERC_ICMS"),
                                cents("ARSCD_VALOR_ICM_01"), cents("ARSCD_PERC_FCP"), fcp.number),
                    3),
              (std::vector<std::string>{"1800|18000|200"}));
    expect_signable(fcp.number, {.v_nf = Decimal::parse("1000"), .v_icms = Decimal::parse("180"),
                                 .v_fcp = Decimal::parse("20"), .v_ipi = Decimal(), .v_st = Decimal(),
                                 .v_fcp_st = Decimal()});
}

TEST_P(RegisterColumns, ACancelledInvoiceIsBookedWithItsNumberSituationAndNoValues) {
    Invoice i;
    i.flag = "C";
    i.status = "C";
    Line l;
    l.freight = "30";
    l.accounting = "1080";
    invoice(i, {l});
    run();
    EXPECT_EQ(query("SELECT ARSHD_NUM_NF, ARSHD_SITUACAO, ARSHD_FLAG_CANCELADA FROM LVFARSHD", 3),
              (std::vector<std::string>{"0000000100|02|C"}));
    EXPECT_EQ(items(i.number), (std::vector<std::string>{"01|0|0|0|0|0|0|0|0|0|0"}));
    EXPECT_EQ(query(fmt::format("SELECT {}, {}, {} FROM LVFARSCD", cents("ARSCD_VALOR_CONTABIL"),
                                cents("ARSCD_VALOR_ICM_01"), cents("ARSCD_VALOR_IPI")),
                    3),
              (std::vector<std::string>{"0|0|0"}));
    EXPECT_EQ(check::joined(check::problems(ctx(), kCompany, kUnit)), "");
}

// The check itself finds what an accountant would refuse.
TEST_P(RegisterColumns, TheCheckNamesColumnsThatDoNotAddUpAndValuesOfACancelledInvoice) {
    Invoice i;
    invoice(i, {Line{}});
    Invoice cancelled;
    cancelled.number = "0000000101";
    cancelled.flag = "C";
    cancelled.status = "C";
    invoice(cancelled, {Line{}});
    run();
    ASSERT_EQ(db->exec("UPDATE LVFARSIT SET ARSIT_OUTRAS_ICMS = 1 WHERE ARSIT_NUM_NF = '0000000100';\n"
                       "UPDATE LVFARSCD SET ARSCD_VALOR_CONTABIL = 5 WHERE ARSCD_NUM_NF = '0000000101';\n"),
              "");
    const std::string found = check::joined(check::problems(ctx(), kCompany, kUnit));
    EXPECT_NE(found.find("NFE 1 0000000100 LVFARSIT 01: valor contabil 1000.00 <> base ICMS 1000.00 + isentas "
                         "0.00 + outras 1.00 = 1001.00"),
              std::string::npos)
        << found;
    EXPECT_NE(found.find("NFE 1 0000000101 LVFARSCD 5102: documento de situacao 02 com valores"), std::string::npos)
        << found;
    EXPECT_NE(found.find("NFE 1 0000000100: outras ICMS dos itens 1.00 <> dos codigos fiscais 0.00"),
              std::string::npos)
        << found;
    const std::vector<std::string> against =
        check::against_nfe(ctx(), kCompany, kUnit, i.number,
                           {.v_nf = Decimal::parse("1000"), .v_icms = Decimal::parse("170"), .v_fcp = Decimal(),
                            .v_ipi = Decimal::parse("50"), .v_st = Decimal(), .v_fcp_st = Decimal()});
    EXPECT_EQ(check::joined(against), "NF 0000000100: ICMS / vICMS: livro 180.00 <> NF-e 170.00\n");
    const auto totals = check::nfe_totals(
        "<total><ICMSTot><vBC>1.00</vBC><vICMS>2.00</vICMS><vFCP>0.50</vFCP><vST>3.00</vST><vFCPST>0.10</vFCPST>"
        "<vIPI>4.00</vIPI><vNF>10.00</vNF></ICMSTot></total>");
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->v_icms, Decimal::parse("2"));
    EXPECT_EQ(totals->v_fcp_st, Decimal::parse("0.1"));
    EXPECT_EQ(totals->v_nf, Decimal::parse("10"));
    EXPECT_FALSE(check::nfe_totals("<ICMSTot><vNF>1.00</vNF></ICMSTot>"));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RegisterColumns);

}  // namespace
}  // namespace erp::txb::register_testing
