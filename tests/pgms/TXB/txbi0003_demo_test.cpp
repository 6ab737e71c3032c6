// The output register over the whole demo: a run books the demo's issued
// invoices (a printed one, a cancelled NF-e, NF-e of every ICMS tax
// situation, with FCP, a reduced invoice type, a return, an export and a
// service), and the register passes the register check: columns that add
// up, the cancelled invoice without values, and each NF-e invoice's rows
// adding up to the totals of its NF-e file (the demo's NF-e goldens).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routines/TXB/TXBI0003.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/register_check.hpp"

namespace erp::txb::register_testing::txbi0003_demo_test {
namespace {

namespace check = erp::testing::register_check;

class RegisterDemo : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    std::vector<std::string> query(const std::string& sql, std::size_t columns) { return rows(ctx(), sql, columns); }

    Clock clock_;
    TempFolder work_;
};

TEST_P(RegisterDemo, TheDemoRegisterPassesTheCheckAndAgreesWithItsNfeFiles) {
    const std::string params = parameters();
    const RegisterRun r = erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                                          work_.path() / "LVFLGRSA", &params,
                                                          (work_.path() / "LVFRGRSA").string());
    // Over the whole database (no range) the run meets the demo's invoices
    // of other features, many with NULL flags and NF-e states, which read
    // as blank: three issued invoices of no registered type it cannot book
    // (left out, named, 02146), and, named with why but not failures, the
    // ten NF-e not authorised and two without a fiscal code for the books,
    // the same invoices the fiscal-file screen counts out of the books.
    EXPECT_EQ(r.result.view(), "02146");
    const std::string report = erp::testing::file_bytes(work_.path() / "LVFRGRSA");
    for (const char* named : {"0000000063  NAO LANCADA: TIPO DE NF  NAO CADASTRADO (GRLATINF)",
                              "0000000064  NAO LANCADA: TIPO DE NF  NAO CADASTRADO (GRLATINF)",
                              "0000000070  NAO LANCADA: TIPO DE NF  NAO CADASTRADO (GRLATINF)",
                              "0000000090  NAO LANCADA: NENHUM COD. FISCAL DA NF MARCADO PARA OS LIVROS",
                              "0000007300  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO 'A')",
                              "0000007901  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000007902  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000008004  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000008401  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000008500  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000008501  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000008502  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000008504  NAO LANCADA: NENHUM COD. FISCAL DA NF MARCADO PARA OS LIVROS",
                              "0000009011  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')",
                              "0000009012  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')"})
        EXPECT_NE(report.find(named), std::string::npos) << named << "\n" << report;
    std::size_t lines = 0;
    for (std::size_t at = report.find("NAO LANCADA"); at != std::string::npos; at = report.find("NAO LANCADA", at + 1))
        ++lines;
    EXPECT_EQ(lines, 15u) << report;
    EXPECT_EQ(query("SELECT ARSHD_NUM_NF, ARSHD_SITUACAO FROM LVFARSHD ORDER BY 1", 2),
              (std::vector<std::string>{"0000008001|00", "0000008002|02", "0000008003|00", "0000008005|00",
                                        "0000008006|00", "0000008007|00", "0000008008|00", "0000008009|00",
                                        "0000009001|00", "0000009002|00", "0000009003|00", "0000009004|00",
                                        "0000009005|00"}));
    EXPECT_EQ(check::joined(check::problems(ctx(), "01", "MATRIZ  ")), "");

    // Each NF-e invoice against the totals of its demo NF-e file.
    for (const char* number : {"0000009001", "0000009002", "0000009003", "0000009005"}) {
        SCOPED_TRACE(number);
        const std::string xml = erp::testing::file_bytes(
            erp::testing::source_path("tests/pgms/SLS/golden/slsi0001/demo/S" + std::string(number) + ".xml"));
        const auto totals = check::nfe_totals(xml);
        ASSERT_TRUE(totals);
        EXPECT_EQ(check::joined(check::against_nfe(ctx(), "01", "MATRIZ  ", number, *totals)), "");
    }
    // S 9004 against the totals its NF-e states by the rules: vNF 1,551.00
    // (goods 1,450.00, IPI 10.00, ST charged 91.00; the 12.00 retained
    // earlier on line 07 is no part of it), vICMS 53.66 at the interstate
    // 7 % and no FCP of its own (the destination's FCP is in the ST), vST
    // with vFCPST 91.00.
    EXPECT_EQ(check::joined(check::against_nfe(ctx(), "01", "MATRIZ  ", "0000009004",
                                               {.v_nf = Decimal::parse("1551.00"),
                                                .v_icms = Decimal::parse("53.66"),
                                                .v_fcp = Decimal(),
                                                .v_ipi = Decimal::parse("10"),
                                                .v_st = Decimal::parse("91.00"),
                                                .v_fcp_st = Decimal()})),
              "");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RegisterDemo);

}  // namespace
}  // namespace erp::txb::register_testing
