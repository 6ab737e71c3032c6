// Block E of the fiscal file: the balance rule, the tables the document
// lines feed, the period cursor's statement, and the ICMS assessment
// groups (E100, E110, E111, E115) from the books, on the demo month and on
// small books of their own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pgms/TXB/efd/block_e.hpp"
#include "pgms/TXB/efd/block_e_tables.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00105.hpp"
#include "routines/CHK/CHK00218.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_block_e_test {
namespace {

using efd::BlockETables;

std::string money(const Decimal& d) { return d.truncated(2).str(); }

// The lines of a file whose record code is one of `codes`, in file order.
std::vector<std::string> lines_of(const std::string& file, std::initializer_list<std::string_view> codes) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        for (std::string_view c : codes)
            if (line.starts_with("|" + std::string(c) + "|")) out.push_back(line);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(EfdAssessmentBalance, DebitsCreditsAndDeductions) {
    struct Case {
        const char *debits, *credits, *deductions, *before, *to_pay, *carry;
    };
    for (const Case& c : {Case{"100.00", "30.00", "80.00", "70.00", "0.00", "10.00"},
                          Case{"50.00", "100.00", "5.00", "0.00", "0.00", "55.00"},
                          Case{"100.00", "100.00", "0.00", "0.00", "0.00", "0.00"},
                          Case{"100.00", "30.00", "20.00", "70.00", "50.00", "0.00"},
                          Case{"100.00", "30.00", "70.00", "70.00", "0.00", "0.00"}}) {
        SCOPED_TRACE(std::string(c.debits) + " " + c.credits + " " + c.deductions);
        const auto b = efd::assessment_balance(Decimal::parse(c.credits), Decimal::parse(c.debits),
                                               Decimal::parse(c.deductions));
        EXPECT_EQ(money(b.before_deductions), c.before);
        EXPECT_EQ(money(b.to_pay), c.to_pay);
        EXPECT_EQ(money(b.carry), c.carry);
    }
}

TEST(EfdBlockETables, E115KeepsEachDateAndCodeOnceInTheOrderMet) {
    BlockETables t;
    t.benefit_code("SP800001", "20261201");
    t.benefit_code("SP800001", "20261201");
    t.benefit_code("SP800002", "20261201");
    t.benefit_code("SP800001", "20261203");
    t.benefit_code("        ", "20261203");
    std::string seen;
    for (const auto& e : t.e115_codes()) seen += e.date + " " + e.code + ";";
    EXPECT_EQ(seen, "20261201 SP800001;20261201 SP800002;20261203 SP800001;");
    // More pairs than the 99 slots of the old tables: all kept.
    BlockETables many;
    for (int i = 0; i < 150; ++i) many.add_e115_entry("202612" + std::to_string(10 + i % 20), "SP8" + std::to_string(10000 + i));
    EXPECT_EQ(many.e115_codes().size(), 150u);
    ASSERT_FALSE(many.e115_codes().empty());
    EXPECT_EQ(many.e115_codes().back().code, "SP810149");
}

TEST(EfdBlockETables, StAmountsGoToExactlyOneColumnOfTheirStateAndDay) {
    BlockETables t;
    t.st_amount(Decimal::parse("10.00"), "GO", "6401", false, '1', "20261201");  // exit: retained
    t.st_amount(Decimal::parse("5.00"), "GO", "6401", false, '1', "20261201");
    t.st_amount(Decimal::parse("3.00"), "GO", "1411", true, '0', "20261201");   // return
    t.st_amount(Decimal::parse("2.00"), "GO", "1603", false, '0', "20261201");  // reimbursement
    t.st_amount(Decimal::parse("4.00"), "GO", "2603", true, '0', "20261201");   // return first
    t.st_amount(Decimal::parse("1.00"), "GO", "2603", false, '0', "20261201");
    t.st_amount(Decimal::parse("7.00"), "GO", "1102", false, '0', "20261201");  // other credit
    t.st_amount(Decimal::parse("9.00"), "PE", "6401", false, '1', "20261201");
    t.st_amount(Decimal::parse("8.00"), "GO", "6401", false, '1', "20261202");
    ASSERT_EQ(t.st_states().size(), 3u);
    const auto& go = t.st_states()[0];
    EXPECT_EQ(go.state + go.date, "GO20261201");
    EXPECT_EQ(money(go.returns), "7.00");
    EXPECT_EQ(money(go.reimbursements), "3.00");
    EXPECT_EQ(money(go.other_credits), "7.00");
    EXPECT_EQ(money(go.retained), "15.00");
    EXPECT_EQ(money(go.special_debits), "0.00");
    EXPECT_EQ(t.st_states()[1].state + money(t.st_states()[1].retained), "PE9.00");
    EXPECT_EQ(t.st_states()[2].date + money(t.st_states()[2].retained), "202612028.00");
    // 120 state-and-day keys: every one kept, none understated.
    BlockETables many;
    for (int i = 0; i < 120; ++i)
        many.st_amount(Decimal(1), i % 6 == 0 ? "GO" : i % 6 == 1 ? "PE" : i % 6 == 2 ? "MG" : i % 6 == 3 ? "RJ" : i % 6 == 4 ? "PR" : "BA",
                       "6401", false, '1', "202612" + std::to_string(10 + i / 6));
    EXPECT_EQ(many.st_states().size(), 120u);
    Decimal sum;
    for (const auto& s : many.st_states()) sum += s.retained;
    EXPECT_EQ(money(sum), "120.00");
}

TEST(EfdBlockETables, DifalSharesGoToTheSenderAndTheDestination) {
    BlockETables t;
    // Z not zero on an exit: the company's state F4 takes Z; the customer's
    // state F2 takes X and F4 Y.
    t.difal_shares(Decimal::parse("2.00"), Decimal::parse("60.00"), Decimal::parse("40.00"), "SP", "MG", '1', "20261201");
    // Z zero: only the customer's state.
    t.difal_shares(Decimal::parse("1.00"), Decimal::parse("10.00"), Decimal(), "SP", "MG", '1', "20261201");
    // An entry: credits, the sender first.
    t.difal_shares(Decimal::parse("0.50"), Decimal::parse("5.00"), Decimal::parse("3.00"), "BA", "SP", '0', "20261202");
    // Zero amounts still make the destination's slot.
    t.difal_shares(Decimal(), Decimal(), Decimal(), "SP", "RJ", '1', "20261203");
    std::string seen;
    for (const auto& s : t.difal_states())
        seen += s.state + " " + s.date + " " + money(s.fund_credits) + " " + money(s.fund_debits) + " " +
                money(s.difal_credits) + " " + money(s.difal_debits) + ";";
    EXPECT_EQ(seen,
              "SP 20261201 0.00 0.00 0.00 40.00;MG 20261201 0.00 3.00 0.00 70.00;"
              "BA 20261202 0.00 0.00 3.00 0.00;SP 20261202 0.50 0.00 5.00 0.00;"
              "RJ 20261203 0.00 0.00 0.00 0.00;");
}

// A recorder put in place hears what the tables take; the IPI values go
// to their (CFOP, IPI situation) pair.
TEST(EfdBlockETables, TheIpiValuesAreKeptAndAListenerHearsEveryCall) {
    struct Listener final : efd::BlockEHandover {
        int calls = 0;
        void benefit_code(std::string_view, std::string_view) override { ++calls; }
        void st_amount(const Decimal&, std::string_view, std::string_view, bool, char, std::string_view) override { ++calls; }
        void difal_shares(const Decimal&, const Decimal&, const Decimal&, std::string_view, std::string_view, char,
                          std::string_view) override { ++calls; }
        void ipi_amounts(std::string_view, std::string_view, const Decimal&, const Decimal&, const Decimal&,
                         std::string_view) override { ++calls; }
    } listener;
    efd::set_block_e_handover(&listener);
    BlockETables t;
    t.ipi_amounts("5101", "50", Decimal::parse("1342.50"), Decimal::parse("1250.00"), Decimal::parse("62.50"), "20261201");
    t.ipi_amounts("6101", "50", Decimal::parse("131.25"), Decimal::parse("125.00"), Decimal::parse("6.25"), "20261201");
    t.benefit_code("SP800001", "20261201");
    efd::set_block_e_handover(nullptr);
    EXPECT_EQ(listener.calls, 3);
    ASSERT_EQ(t.ipi_totals().size(), 2u);
    EXPECT_EQ(t.ipi_totals()[1].cfop + " " + money(t.ipi_totals()[1].dates[0].amount), "6101 6.25");
}

TEST(EfdE100Statement, TheIcmsPeriodsOfTheRunsDays) {
    EfdParameterRecord p;
    p.period_flag.set("1");
    p.first_day.set(Decimal(1122026));
    p.last_day.set(Decimal(31122026));
    const efd::ScanKey k{"01", "MATRIZ  ", p};
    std::string text = efd::e100_statement(k).str() + "\n";
    p.period_flag.set("0");
    text += efd::e100_statement(k).str() + "\n";
    erp::testing::expect_golden(text, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_e100_statement.golden"));
}

class EfdBlockE : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return sls::nfe_demo_golden::demo_scripts() + std::string(efd_testing::kWithoutClosingSales);
    }

    // The demo record's choices: block C and E, the six book codes.
    EfdParameterRecord record(std::string_view first, std::string_view last, std::string_view version,
                              std::string_view codes = "100020003000500060007000") const {
        EfdParameterRecord r = efd_testing::record(first, last, version, work_.path());
        r.block_c.set("1");
        r.block_e.set("1");
        std::memcpy(r.block_e_codes, codes.data(), sizeof r.block_e_codes);
        return r;
    }

    // A run of the file; the month's issued invoices are booked before the
    // first (an issued invoice left unbooked is named as left out).
    erp::testing::BatchRunItems run(const EfdParameterRecord& r) {
        if (!booked_) book_december();
        return efd_testing::run(r, *db, work_.path());
    }

    void book_december() {
        booked_ = true;
        const std::string rsa = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGRSA"));
        ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                                  work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                      .result.view(),
                  "00000");
    }

    void exec(const std::string& sql) { ASSERT_EQ(db->exec(sql), ""); }

    // A book total and an adjustment entry of tax "C".
    static std::string total(std::string_view first, std::string_view last, std::string_view code,
                             std::string_view value) {
        return "INSERT INTO LVFALIVT (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_DATA_FIN, "
               "ALIVT_CODIGO, ALIVT_DESCRICAO, ALIVT_VALOR) VALUES ('01', 'MATRIZ  ', 'C', '" +
               std::string(first) + "', '" + std::string(last) + "', '" + std::string(code) + "', 'TOTAL', " +
               std::string(value) + ");\n";
    }
    static std::string entry(std::string_view last, std::string_view book, std::string_view seq,
                             std::string_view description, std::string_view value) {
        return "INSERT INTO LVFALIVA (ALIVA_EMPRESA, ALIVA_UNIDADE, ALIVA_IMPOSTO, ALIVA_DATA_FIN, ALIVA_LIVRO, "
               "ALIVA_SEQUENCIA, ALIVA_DESCRICAO, ALIVA_VALOR) VALUES ('01', 'MATRIZ  ', 'C', '" +
               std::string(last) + "', '" + std::string(book) + "', '" + std::string(seq) + "', '" +
               std::string(description) + "', " + std::string(value) + ");\n";
    }
    static std::string period(std::string_view first, std::string_view last) {
        return "INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
               "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', 'C', 'SP', '" +
               std::string(first) + "', '" + std::string(last) + "', '0');\n";
    }

    std::string file() const { return erp::testing::file_bytes(work_.path() / "efd.txt"); }

    erp::testing::TempFolder work_;
    bool booked_ = false;
};

// The demo month as the README runs it, with the demo record's codes and
// a benefit code on the bearings sold in the state: E100 to E115 from the
// demo books, which agree with the booked exits of block C.
TEST_P(EfdBlockE, TheDemoMonthAssessesTheBookedExits) {
    book_december();
    exec("INSERT INTO GRLABENF (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL, ABENF_COD_BENEF) "
         "VALUES ('01', 'MATRIZ  ', '8482.10.10     ', '5101', 'SP800001');\n");
    const std::string demo = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGEFD"));
    ASSERT_EQ(demo.size(), sizeof(EfdParameterRecord));
    EfdParameterRecord r;
    std::memcpy(&r, demo.data(), sizeof r);
    EXPECT_EQ(std::string_view(r.block_e_codes[0].data(), 24), "100020003000500060007000");
    EXPECT_EQ(r.block_e.view(), "1");
    r.text_file.set((work_.path() / "efd.txt").string());
    r.block_h.set("0");  // the inventory book is not generated here
    std::vector<std::string> steps;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) { steps.emplace_back(p.item); };
    const auto items = run(r);
    pgms::batch_progress_observer() = nullptr;
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    EXPECT_NE(std::find(steps.begin(), steps.end(), "E990"), steps.end());
    EXPECT_EQ(lines_of(f, {"E001"}), std::vector<std::string>{"|E001|0|"});
    erp::testing::expect_golden(joined(lines_of(f, {"E100", "E110", "E111", "E115"})),
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_demo_block_e.golden"));
}

// One period of small books and no document: E100, E110 with its 14
// amounts (the books' totals count no more: the debits and credits are the
// documents'), E111 in book order (entries in the order returned), and the
// amount due in E116 under the company state's revenue code, due on the
// code's day of the next month.
TEST_P(EfdBlockE, OnePeriodFromItsBooks) {
    exec(period("20240201", "20240229") + total("20240201", "20240229", "1000", "30.00") +
         total("20240201", "20240229", "5000", "100.00") +
         entry("20240229", "012", "001", "DEDUCAO", "3.00") + entry("20240229", "007", "001", "ESTORNO DE DEBITO", "2.00") +
         entry("20240229", "006", "001", "OUTRO CREDITO", "1.00") + entry("20240229", "003", "001", "ESTORNO DE CREDITO", "4.00") +
         entry("20240229", "002", "002", "SEGUNDO DEBITO", "6.00") + entry("20240229", "002", "001", "", "5.00") +
         entry("20240229", "009", "001", "SALDO ANTERIOR", "7.00") + entry("20240131", "002", "001", "OUTRO MES", "50.00"));
    // credits 1 + 2 + 7 = 10; debits 11 + 4 = 15; deductions 3: 2.00 due.
    const auto items = run(record("01022024", "29022024", "018"));
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(joined(lines_of(f, {"E001", "E100", "E110", "E111", "E115", "E116", "E990"})),
              "|E001|0|\n|E100|01022024|29022024|\n"
              "|E110|0,00|0,00|11,00|4,00|0,00|0,00|1,00|2,00|7,00|5,00|3,00|2,00|0,00|0,00|\n"
              "|E111|SP009999||5,00|\n|E111|SP009999|SEGUNDO DEBITO|6,00|\n"
              "|E111|SP019999|ESTORNO DE CREDITO|4,00|\n|E111|SP029999|OUTRO CREDITO|1,00|\n"
              "|E111|SP039999|ESTORNO DE DEBITO|2,00|\n|E111|SP049999|DEDUCAO|3,00|\n"
              "|E116|000|2,00|20032024|0462|||||022024|\n|E990|11|\n");
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");

    // Without the state's revenue code the amount due cannot be declared:
    // 00003 naming the state and the tax, and the old file stays.
    exec("DELETE FROM LVFARECE WHERE ARECE_UF = 'SP';\n");
    std::ofstream(work_.path() / "efd.txt") << "old";
    const auto refused = run(record("01022024", "29022024", "018"));
    EXPECT_EQ(refused.result.view(), "00003");
    EXPECT_EQ(file(), "old");
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    EXPECT_NE(page.find("LVFARECE UF SP IMPOSTO C ICMS PROPRIO"), std::string::npos) << page;
}

// Two periods: two groups, each with the adjustments of its own last day;
// an E115 code met on a day of the second period only under it.
TEST_P(EfdBlockE, TwoPeriodsTwoGroups) {
    book_december();
    exec("DELETE FROM LVFARACD WHERE ARACD_IMPOSTO = 'C';\nDELETE FROM LVFALIVA;\n" + period("20261201", "20261202") +
         period("20261203", "20261231") + entry("20261202", "002", "001", "PRIMEIRA QUINZENA", "1.00") +
         entry("20261231", "006", "001", "SEGUNDA QUINZENA", "2.00") +
         "INSERT INTO GRLABENF (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL, ABENF_COD_BENEF) "
         "VALUES ('01', 'MATRIZ  ', '00             ', '5101', 'SP800009');\n");
    const auto items = run(record("01122026", "31122026", "020"));
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    EXPECT_EQ(joined(lines_of(file(), {"E100", "E110", "E111", "E115"})),
              "|E100|01122026|02122026|\n"
              "|E110|288,90|0,00|1,00|0,00|0,00|0,00|0,00|0,00|0,00|289,90|0,00|289,90|0,00|0,00|\n"
              "|E111|SP009999|PRIMEIRA QUINZENA|1,00|\n"
              "|E100|03122026|31122026|\n"
              "|E110|301,40|0,00|0,00|0,00|947,00|0,00|2,00|0,00|0,00|0,00|0,00|0,00|647,60|0,00|\n"
              "|E111|SP029999|SEGUNDA QUINZENA|2,00|\n"
              "|E115|SP800009|0,00||\n"
              "|E115|SP800002|0,00||\n");
}

// No ICMS period in the run's days, or the E choice off: the file still
// has one E100 of its days with its E110 (zeros for a month without
// movement), as the layout wants in every file. With the choice off the
// month's documents carry no ST, rate difference or IPI (their sales and
// the IPI go), which only the choice assesses.
TEST_P(EfdBlockE, NoPeriodOrNoChoiceStillAssessesTheMonth) {
    struct Case {
        const char *choice, *lines;
    };
    for (const Case& c : {Case{"1", "|E001|0|\n|E100|01012025|31012025|\n"
                                    "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|\n"
                                    "|E990|4|\n"},
                          Case{"0", "|E001|0|\n|E100|01122026|31122026|\n"
                                    "|E110|314,10|0,00|50,00|0,00|947,00|0,00|320,00|0,00|12,00|0,00|0,00|0,00|914,90|0,00|\n"
                                    "|E990|6|\n"}}) {
        SCOPED_TRACE(c.choice);
        const bool on = c.choice[0] == '1';
        EfdParameterRecord r = record(on ? "01012025" : "01122026", on ? "31012025" : "31122026", on ? "019" : "020");
        r.block_e.set(c.choice);
        if (!on)
            exec("DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA >= '0000008005' AND ANFLN_NUM_NOTA <= '0000008009';\n"
                 "DELETE FROM VNDANFCD WHERE ANFCD_NUM_NOTA >= '0000008005' AND ANFCD_NUM_NOTA <= '0000008009';\n"
                 "UPDATE VNDANFLN SET ANFLN_VALOR_IPI = 0;\nUPDATE ADMANRMI SET ANRMI_VALOR_IPI = 0;\n");
        const auto items = run(r);
        ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
        const std::string f = file();
        EXPECT_EQ(joined(lines_of(f, {"E001", "E100", "E110", "E990"})), c.lines);
        EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    }
}

// A negative entry of the books (an adjustment, the previous balance):
// 01599, the page naming the period, the book and the entry; the old file
// stays.
TEST_P(EfdBlockE, ANegativeBookEntryEndsTheRun) {
    struct Case {
        const char *book, *row;
    };
    for (const Case& c : {Case{"002", "PERIODO 01122026 A 31122026 LIVRO 002 LANCAMENTO 02 VALOR NEGATIVO -1.50 ESTORNO"},
                          Case{"009", "PERIODO 01122026 A 31122026 LIVRO 009 LANCAMENTO 02 VALOR NEGATIVO -1.50 ESTORNO"}}) {
        SCOPED_TRACE(c.book);
        exec("DELETE FROM LVFALIVA;\n" + entry("20261231", c.book, "001", "POSITIVO", "3.00") +
             entry("20261231", c.book, "002", "ESTORNO", "-1.50"));
        std::ofstream(work_.path() / "efd.txt") << "old";
        const auto items = run(record("01122026", "31122026", "020"));
        EXPECT_EQ(items.result.view(), "01599");
        EXPECT_EQ(file(), "old");
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        EXPECT_NE(page.find("MENSAGEM 01599"), std::string::npos) << page;
        EXPECT_NE(page.find(c.row), std::string::npos) << page;
    }
}

// The book readers: CHK00105's totals per code of the periods inside the
// days, count before the list; CHK00218's entries of one book in sequence
// order, the amount's sign in its last digit, list before the count.
TEST_P(EfdBlockE, TheBookReadersListTheirEntries) {
    exec(total("20261101", "20261130", "5000", "7.00") + total("20261201", "20261215", "2000", "1.25") +
         "INSERT INTO LVFALIVT (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_DATA_FIN, "
         "ALIVT_CODIGO, ALIVT_DESCRICAO, ALIVT_VALOR) VALUES ('01', 'MATRIZ  ', 'C', '20261216', '20261231', '2000', "
         "'ENTRADAS', 2.00);\n" +
         entry("20261231", "002", "002", "SEGUNDO", "-1.23") + entry("20261130", "002", "001", "OUTRO MES", "9.00"));
    erp::testing::Tail tail(ctx());
    std::memcpy(tail.unit, "MATRIZ  ", 8);
    erp::testing::Field<1> function("1"), tax("C");
    erp::testing::Field<8> first("20261201"), last("20261231");
    erp::testing::Field<3> count;
    erp::testing::Field<99 * 76> totals;
    call(routines::CHK00105, function, tax, first, last, count, totals, tail.company, tail.unit, tail.type,
         tail.env, tail.conn);
    EXPECT_EQ(count.view(), "004");
    const std::string_view t = totals.view();
    EXPECT_EQ(t.substr(72, 4), "1000");
    EXPECT_EQ(t.substr(36, 12), "000000054000") << "the demo's own total";
    EXPECT_EQ(t.substr(76 + 72, 4), "2000");
    EXPECT_EQ(t.substr(76 + 36, 12), "000000000325");
    EXPECT_EQ(t.substr(2 * 76 + 72, 4), "5000");
    EXPECT_EQ(t.substr(2 * 76 + 36, 12), "000000053010") << "the demo's own total";
    EXPECT_EQ(t.substr(3 * 76 + 72, 4), "6000");
    EXPECT_EQ(t.substr(4 * 76, 76), std::string(76, ' '));

    erp::testing::Field<3> book("002");
    erp::testing::Field<99 * 67> entries;
    erp::testing::Field<2> n;
    call(routines::CHK00218, function, tax, last, book, entries, n, tail.company, tail.unit, tail.type,
         tail.env, tail.conn);
    EXPECT_EQ(n.view(), "02");
    const std::string_view e = entries.view();
    EXPECT_EQ(std::string(e.substr(0, 55)).substr(0, 31), "ICMS SOBRE BRINDES DISTRIBUIDOS");
    EXPECT_EQ(e.substr(55, 12), "000000005000");
    EXPECT_EQ(std::string(e.substr(67, 7)), "SEGUNDO");
    SNum<10, 2> signed_value;
    std::memcpy(signed_value.data(), e.data() + 67 + 55, 12);
    EXPECT_EQ(money(signed_value.value()), "-1.23");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdBlockE);

}  // namespace
}  // namespace erp::txb
