// Block E of the fiscal file beyond the ICMS assessment: the ST groups per
// state (E200, E210), the rate-difference and poverty-fund groups (E300,
// E310), the IPI table and the IPI groups (E500 to E530), and the closer
// E990; on tables and books of their own and on whole runs of the demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pgms/TXB/efd/block_e.hpp"
#include "pgms/TXB/efd/block_e_tables.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_block_e_taxes_test {
namespace {

using efd::BlockETables;

std::string money(const Decimal& d) { return d.truncated(2).str(); }

// The lines of a file whose record code is one of `codes` (all when
// empty), in file order, one a line.
std::string lines_of(const std::string& file, std::initializer_list<std::string_view> codes = {}) {
    std::string out;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        bool wanted = codes.size() == 0;
        for (std::string_view c : codes) wanted = wanted || line.starts_with("|" + std::string(c) + "|");
        if (wanted) out += line + "\n";
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

TEST(EfdIpiTotals, OneEntryPerPairAndDateInTheOrderMet) {
    BlockETables t;
    t.ipi_amounts("5101", "50", Decimal::parse("105.00"), Decimal::parse("100.00"), Decimal::parse("5.00"), "20261201");
    t.ipi_amounts("5101", "50", Decimal::parse("210.00"), Decimal::parse("200.00"), Decimal::parse("10.00"), "20261201");
    t.ipi_amounts("5101", "50", Decimal::parse("21.00"), Decimal::parse("20.00"), Decimal::parse("1.00"), "20261202");
    t.ipi_amounts("5101", "99", Decimal::parse("1.00"), Decimal(), Decimal::parse("0.10"), "20261201");
    t.ipi_amounts("6101", "50", Decimal::parse("2.00"), Decimal::parse("2.00"), Decimal::parse("0.20"), "20261201");
    std::string seen;
    for (const auto& p : t.ipi_totals()) {
        seen += p.cfop + "/" + p.situation + ":";
        for (const auto& d : p.dates)
            seen += " " + d.date + " " + money(d.value) + " " + money(d.base) + " " + money(d.amount);
        seen += ";";
    }
    EXPECT_EQ(seen,
              "5101/50: 20261201 315.00 300.00 15.00 20261202 21.00 20.00 1.00;"
              "5101/99: 20261201 1.00 0.00 0.10;6101/50: 20261201 2.00 2.00 0.20;");
    // Thirty pairs on 150 days each: far past the twenty pairs of 99 days
    // of the old table, every amount kept.
    BlockETables many;
    for (int pair = 0; pair < 30; ++pair)
        for (int day = 0; day < 150; ++day)
            many.add_e510_ipi_totals(std::to_string(5101 + pair), "50", std::to_string(20260101 + day), Decimal(1),
                                     Decimal(1), Decimal::parse("0.01"));
    ASSERT_EQ(many.ipi_totals().size(), 30u);
    Decimal sum;
    for (const auto& p : many.ipi_totals()) {
        EXPECT_EQ(p.dates.size(), 150u);
        for (const auto& d : p.dates) sum += d.amount;
    }
    EXPECT_EQ(money(sum), "45.00");
}

TEST(EfdBlockEStatements, TheStDifalAndIpiPeriodCursors) {
    EfdParameterRecord p;
    p.period_flag.set("1");
    p.first_day.set(Decimal(1122026));
    p.last_day.set(Decimal(31122026));
    const efd::ScanKey k{"01", "MATRIZ  ", p};
    std::string text = efd::e200_statement(k, "S").str() + "\n" + efd::e200_statement(k, "D").str() + "\n" +
                       efd::e500_statement(k).str() + "\n";
    p.period_flag.set("0");
    text += efd::e500_statement(k).str() + "\n";
    erp::testing::expect_golden(text,
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_e200_e500_statements.golden"));
}

class EfdBlockETaxes : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return sls::nfe_demo_golden::demo_scripts() + std::string(efd_testing::kWithoutClosingSales);
    }

    EfdParameterRecord record(std::string_view version = "020") const {
        EfdParameterRecord r = efd_testing::record("01122026", "31122026", version, work_.path());
        r.block_c.set("1");
        r.block_e.set("1");
        std::memcpy(r.block_e_codes, "100020003000500060007000", sizeof r.block_e_codes);
        return r;
    }

    void exec(const std::string& sql) { ASSERT_EQ(db->exec(sql), ""); }

    // No period, book total or book entry but those of the test.
    void own_books() { exec("DELETE FROM LVFARACD;\nDELETE FROM LVFALIVT;\nDELETE FROM LVFALIVA;\n"); }

    static std::string period(char tax, std::string_view state, std::string_view first, std::string_view last) {
        return "INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
               "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', '" +
               std::string(1, tax) + "', '" + std::string(state) + "', '" + std::string(first) + "', '" +
               std::string(last) + "', '0');\n";
    }
    static std::string total(std::string_view code, std::string_view value) {
        return "INSERT INTO LVFALIVT (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_DATA_FIN, "
               "ALIVT_CODIGO, ALIVT_DESCRICAO, ALIVT_VALOR) VALUES ('01', 'MATRIZ  ', 'P', '20261201', '20261231', '" +
               std::string(code) + "', 'TOTAL', " + std::string(value) + ");\n";
    }
    static std::string entry(std::string_view book, std::string_view seq, std::string_view description,
                             std::string_view value) {
        return "INSERT INTO LVFALIVA (ALIVA_EMPRESA, ALIVA_UNIDADE, ALIVA_IMPOSTO, ALIVA_DATA_FIN, ALIVA_LIVRO, "
               "ALIVA_SEQUENCIA, ALIVA_DESCRICAO, ALIVA_VALOR) VALUES ('01', 'MATRIZ  ', 'P', '20261231', '" +
               std::string(book) + "', '" + std::string(seq) + "', '" + std::string(description) + "', " +
               std::string(value) + ");\n";
    }

    // Block E alone on the test's database: `fill` feeds the run's tables
    // as the document lines would, then the block's lines in file order.
    template <class Fill>
    std::string block_e(const EfdParameterRecord& r, Fill&& fill) {
        char company[2] = {'0', '1'}, unit[8] = {'M', 'A', 'T', 'R', 'I', 'Z', ' ', ' '};
        char blank[4][256];
        std::memset(blank, ' ', sizeof blank);
        char result[5] = {'0', '0', '0', '0', '0'};
        ArgView views[10] = {{blank[0], 8},   {blank[1], 256},         {blank[2], 256},    {result, 5},
                             {blank[3], 15},  {company, 2},            {unit, 8},          {db->database_type, 15},
                             {db->env_handle, 4}, {db->conn_handle, 4}};
        pgms::BatchRun batch(Args(views, 10), "TXBI0001");
        efd::EfdRun run(batch, r);
        run.company().state = "SP";
        fill(run.block_e());
        efd::write_block_e(run);
        std::string out;
        run.write_lines([&](std::string_view line) {
            out.append(line).append("\n");
            return true;
        });
        return out;
    }

    // A run of the file, the month booked before the first.
    erp::testing::BatchRunItems run(const EfdParameterRecord& r) {
        return efd_testing::run_booked(r, *db, work_.path(), booked_);
    }
    bool booked_ = false;
    std::string file() const { return erp::testing::file_bytes(work_.path() / "efd.txt"); }

    erp::testing::TempFolder work_;
};

const std::string kZero13 = "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|";

// ST per state: the groups after the ICMS group, by first day and state;
// the slots of the period's state and days only; the balance both ways; a
// state without slots moves nothing; a state with ST but no period of its
// own (RJ) gets its group for the file's days, after the others.
TEST_P(EfdBlockETaxes, StGroupsPerStateAndPeriod) {
    own_books();
    exec(period('C', "SP", "20261201", "20261231") + period('S', "GO", "20261201", "20261215") +
         period('S', "PE", "20261201", "20261231") + period('S', "MG", "20261201", "20261231") +
         period('S', "GO", "20261216", "20261231") +
         "INSERT INTO LVFARECE (ARECE_UF, ARECE_IMPOSTO, ARECE_COD_OR, ARECE_COD_REC, ARECE_DIA_VENC) VALUES "
         "('RJ', 'S', '999', '100099', '09');\n");
    const std::string lines = block_e(record(), [](BlockETables& t) {
        t.st_amount(Decimal::parse("500.00"), "GO", "6401", false, '1', "20261203");
        t.st_amount(Decimal::parse("120.00"), "GO", "2411", true, '0', "20261210");
        t.st_amount(Decimal::parse("200.00"), "PE", "2411", true, '0', "20261205");
        t.st_amount(Decimal::parse("150.00"), "PE", "6401", false, '1', "20261206");
        t.st_amount(Decimal::parse("70.00"), "RJ", "6401", false, '1', "20261206");  // no period of its state
        t.st_amount(Decimal::parse("30.00"), "GO", "6401", false, '1', "20261130");  // before the periods
        t.st_amount(Decimal::parse("9.00"), "GO", "6401", false, '1', "20261220");   // the second GO period
    });
    EXPECT_EQ(lines,
              "|E001|0|\n|E100|01122026|31122026|\n"
              "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\n"
              "|E200|GO|01122026|15122026|\n"
              "|E210|1|0,00|120,00|0,00|0,00|0,00|500,00|0,00|0,00|380,00|0,00|380,00|0,00|0,00|\n"
              "|E250|999|380,00|09012027|100099|||||122026|\n"
              "|E200|MG|01122026|31122026|\n"
              "|E210|0|" + kZero13 + "\n"
              "|E200|PE|01122026|31122026|\n"
              "|E210|1|0,00|200,00|0,00|0,00|0,00|150,00|0,00|0,00|0,00|0,00|0,00|50,00|0,00|\n"
              "|E200|GO|16122026|31122026|\n"
              "|E210|1|0,00|0,00|0,00|0,00|0,00|9,00|0,00|0,00|9,00|0,00|9,00|0,00|0,00|\n"
              "|E250|999|9,00|09012027|100099|||||122026|\n"
              "|E200|RJ|01122026|31122026|\n"
              "|E210|1|0,00|0,00|0,00|0,00|0,00|70,00|0,00|0,00|70,00|0,00|70,00|0,00|0,00|\n"
              "|E250|999|70,00|09012027|100099|||||122026|\n"
              "|E990|17|\n");
}

// DIFAL and poverty fund per state, each balanced on its own; a slot of
// zero amounts still moves; below layout "010" no group at all.
TEST_P(EfdBlockETaxes, DifalGroupsPerStateFromLayout010) {
    own_books();
    exec(period('D', "MG", "20261201", "20261231") + period('D', "RJ", "20261201", "20261231") +
         period('D', "PR", "20261201", "20261231"));
    const auto fill = [](BlockETables& t) {
        t.difal_shares(Decimal::parse("40.00"), Decimal::parse("300.00"), Decimal(), "SP", "MG", '1', "20261204");
        t.difal_shares(Decimal(), Decimal::parse("100.00"), Decimal(), "BA", "MG", '0', "20261205");
        t.difal_shares(Decimal::parse("25.00"), Decimal(), Decimal(), "BA", "RJ", '0', "20261206");
        t.difal_shares(Decimal(), Decimal(), Decimal(), "SP", "PR", '1', "20261207");
    };
    EXPECT_EQ(block_e(record(), fill),
              "|E001|0|\n|E100|01122026|31122026|\n" "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\n"
              "|E300|MG|01122026|31122026|\n"
              "|E310|1|0,00|300,00|0,00|100,00|0,00|200,00|0,00|200,00|0,00|0,00|"
              "0,00|40,00|0,00|0,00|0,00|40,00|0,00|40,00|0,00|0,00|\n"
              "|E316|000|200,00|15012027|100102|||||122026|\n"
              "|E316|006|40,00|15012027|100129|||||122026|\n"
              "|E300|PR|01122026|31122026|\n"
              "|E310|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
              "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\n"
              "|E300|RJ|01122026|31122026|\n"
              "|E310|1|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"
              "0,00|0,00|0,00|25,00|0,00|0,00|0,00|0,00|25,00|0,00|\n"
              "|E990|12|\n");
    EXPECT_EQ(block_e(record("009"), fill),
              "|E001|0|\n|E100|01122026|31122026|\n" "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\n" "|E990|4|\n");
}

// The IPI period: E510 per pair with IPI in the period, E520 after them
// and before its E530 lines, its debits and credits the IPI of the E510
// exits and entries (the books' totals count no more), the adjustment
// groups in table order.
TEST_P(EfdBlockETaxes, IpiPeriodFromTheTableAndTheBooks) {
    struct Case {
        std::string books, tail;
    };
    const Case cases[] = {
        {total("1000", "30.00") + total("5000", "50.00") + total("7000", "4.00") + total("9000", "99.00") +
             entry("007", "001", "SALDO CREDOR ANTERIOR", "10.00") + entry("012", "001", "OUTRO DEBITO", "1.00") +
             entry("010", "001", "ESTORNO DE CREDITO", "2.00") + entry("004", "001", "ESTORNO DE DEBITO", "3.00"),
         // credits 10 + 30 + 3 = 43 against debits 50 + 3: 10.00 due.
         "|E520|10,00|50,00|30,00|3,00|3,00|0,00|10,00|\n"
         "|E530|1|3,00|001|9||ESTORNO DE DEBITO|\n"
         "|E530|0|2,00|101|9||ESTORNO DE CREDITO|\n"
         "|E530|0|1,00|199|9||OUTRO DEBITO|\n"},
        // The books' totals alone change nothing.
        {total("1000", "50.00") + total("5000", "50.00"), "|E520|0,00|50,00|30,00|0,00|0,00|0,00|20,00|\n"},
        // The adjustments of the books still count.
        {total("2000", "80.00") + total("6000", "50.00") + entry("005", "001", "OUTROS CREDITOS", "5.00") +
             entry("011", "001", "RESSARCIMENTO", "4.00"),
         "|E520|0,00|50,00|30,00|4,00|5,00|0,00|19,00|\n"
         "|E530|1|5,00|099|9||OUTROS CREDITOS|\n"
         "|E530|0|4,00|103|9||RESSARCIMENTO|\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        own_books();
        exec(period('P', "SP", "20261201", "20261231") + c.books);
        EXPECT_EQ(block_e(record(),
                          [](BlockETables& t) {
                              t.ipi_amounts("5101", "50", Decimal::parse("1050.00"), Decimal::parse("1000.00"),
                                            Decimal::parse("50.00"), "20261205");
                              t.ipi_amounts("6101", "50", Decimal::parse("110.00"), Decimal::parse("100.00"),
                                            Decimal::parse("10.00"), "20261130");  // before the period
                              t.ipi_amounts("1101", "00", Decimal::parse("330.00"), Decimal::parse("300.00"),
                                            Decimal::parse("30.00"), "20261210");
                          }),
                  "|E001|0|\n|E100|01122026|31122026|\n" "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\n"
                  "|E500|0|01122026|31122026|\n"
                  "|E510|5101|50|1050,00|1000,00|50,00|\n"
                  "|E510|1101|00|330,00|300,00|30,00|\n" +
                      c.tail + "|E990|" + std::to_string(7 + std::count(c.tail.begin(), c.tail.end(), '\n')) +
                      "|\n");
    }
}

// The whole run with the C choice off: the IPI group is the same as with
// block C, its E510 lines the period's documents' (the assessment is of the
// documents whatever blocks are written); E990 counts every line of the
// block, E001 and itself included.
TEST_P(EfdBlockETaxes, WithoutBlockCTheIpiGroupStillAssessesTheDocuments) {
    exec("DELETE FROM LVFALIVT WHERE ALIVT_IMPOSTO = 'P';\nDELETE FROM LVFALIVA WHERE ALIVA_IMPOSTO = 'P';\n" +
         entry("011", "001", "RESSARCIMENTO DE CREDITOS", "4.00"));
    ASSERT_EQ(run(record()).result.view(), "00000");
    const std::string with_c = lines_of(file(), {"E500", "E510", "E520", "E530"});
    EXPECT_NE(with_c.find("|E510|"), std::string::npos);
    EfdParameterRecord r = record();
    r.block_c.set("0");
    const auto items = run(r);
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(lines_of(f, {"E500", "E510", "E520", "E530"}), with_c);
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    std::size_t e_lines = 0;
    for (std::size_t at = f.find("\n|E"); at != std::string::npos; at = f.find("\n|E", at + 1)) ++e_lines;
    EXPECT_NE(f.find("|E990|" + std::to_string(e_lines) + "|"), std::string::npos) << lines_of(f, {"E001", "E990"});
}

// Below layout "010" (a file of December 2015, layout "009") a
// rate-difference period gives no E300, E310 or 9900 line for them.
TEST_P(EfdBlockETaxes, Layout009HasNoDifalGroup) {
    exec(period('S', "GO", "20151201", "20151231") + period('D', "MG", "20151201", "20151231"));
    EfdParameterRecord r = efd_testing::record("01122015", "31122015", "009", work_.path());
    r.block_e.set("1");
    const auto items = run(r);
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(lines_of(f, {"E001", "E200", "E300", "E310", "E990"}), "|E001|0|\n|E200|GO|01122015|31122015|\n|E990|6|\n");
    EXPECT_EQ(f.find("|9900|E300|"), std::string::npos);
    EXPECT_EQ(f.find("|9900|E310|"), std::string::npos);
}

// The demo month as the README runs it: the booked invoices' ST, DIFAL
// and IPI reach E210, E310 and E510, the IPI books E520 and E530; the
// checker finds nothing.
TEST_P(EfdBlockETaxes, TheDemoMonthWritesEveryGroup) {
    const std::string rsa = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGRSA"));
    ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                              work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                  .result.view(),
              "00000");
    const std::string demo = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGEFD"));
    ASSERT_EQ(demo.size(), sizeof(EfdParameterRecord));
    EfdParameterRecord r;
    std::memcpy(&r, demo.data(), sizeof r);
    r.text_file.set((work_.path() / "efd.txt").string());
    r.block_h.set("0");  // the inventory book is not generated here
    const auto items = run(r);
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    erp::testing::expect_golden(lines_of(f, {"E001", "E200", "E210", "E300", "E310", "E500", "E510", "E520", "E530", "E990"}),
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_demo_block_e_taxes.golden"));
}

// A negative entry of the IPI books: 01599, the page naming the period,
// the book and the entry; the old file stays.
TEST_P(EfdBlockETaxes, ANegativeIpiBookEntryEndsTheRun) {
    for (const char* book : {"010", "007"}) {
        SCOPED_TRACE(book);
        exec("DELETE FROM LVFALIVA WHERE ALIVA_IMPOSTO = 'P';\n" + entry(book, "001", "ESTORNO", "-2.00"));
        std::ofstream(work_.path() / "efd.txt") << "old";
        const auto items = run(record());
        EXPECT_EQ(items.result.view(), "01599");
        EXPECT_EQ(file(), "old");
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        EXPECT_NE(page.find("MENSAGEM 01599"), std::string::npos) << page;
        EXPECT_NE(page.find("PERIODO 01122026 A 31122026 LIVRO " + std::string(book) +
                            " LANCAMENTO 01 VALOR NEGATIVO -2.00 ESTORNO"),
                  std::string::npos)
            << page;
    }
}

// Block E not chosen while the month's documents carry ST, the rate
// difference and IPI: the file would leave out their assessments, so the
// run refuses it by name and keeps the old file.
TEST_P(EfdBlockETaxes, WithoutBlockETheTaxesOfTheDocumentsRefuseTheRun) {
    EfdParameterRecord r = record();
    r.block_e.set("0");
    std::ofstream(work_.path() / "efd.txt") << "old";
    EXPECT_EQ(run(r).result.view(), "00254");
    EXPECT_EQ(file(), "old");
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    EXPECT_NE(page.find("REGISTRO: BLOCO E NAO ESCOLHIDO E OS DOCUMENTOS TEM ST (GO), DIFAL (MG), IPI"),
              std::string::npos)
        << page;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdBlockETaxes);

}  // namespace
}  // namespace erp::txb
