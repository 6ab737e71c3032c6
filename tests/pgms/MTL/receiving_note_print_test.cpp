// The receiving-note print MTLI0007: its selection conditions and
// statement, the cut of the fetched numbers, the masks, the two text
// columns, and runs over the demo's notes and over notes made to cross
// pages, on both back ends (print files golden), with the run's file
// handling and failures.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pgms/MTL/receiving_note_print.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/MTL/MTLI0007.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::receiving_note_print_test {
namespace {

namespace fs = std::filesystem;
using namespace nrm;
using erp::testing::file_bytes;

const fs::path kGolden = fs::path(ERP_MTL_GOLDEN_DIR) / "receiving_note_print";
constexpr std::string_view kEmptyRun = "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *";

// The parameter record, field by field.
struct Choices {
    std::string heading = "EMPRESA DE TESTE";
    std::string number_flag = "0", number_from, number_to;
    std::string issue_flag = "0", issue_from, issue_to;
    std::string registration_flag = "0", registration_from, registration_to;
    std::string arrival_flag = "0", arrival_from, arrival_to;
    std::string supplier_flag = "0", supplier_from, supplier_to;
    std::string types = "1111";
};

std::string record_of(const Choices& c) {
    return fmt::format("{:<80.80}{:1.1}{:<10.10}{:<10.10}{:1.1}{:<8.8}{:<8.8}{:1.1}{:<8.8}{:<8.8}{:1.1}{:<8.8}{:<8.8}"
                       "{:1.1}{:<5.5}{:<5.5}{:<4.4}",
                       c.heading, c.number_flag, c.number_from, c.number_to, c.issue_flag, c.issue_from, c.issue_to,
                       c.registration_flag, c.registration_from, c.registration_to, c.arrival_flag, c.arrival_from,
                       c.arrival_to, c.supplier_flag, c.supplier_from, c.supplier_to, c.types);
}

NoteParameters parameters_of(const Choices& c) {
    NoteParameters p;
    std::string rec = record_of(c);
    rec.resize(sizeof p, ' ');
    std::memcpy(&p, rec.data(), sizeof p);
    return p;
}

std::string conditions(const Choices& c) {
    db::SqlBuilder s;
    if (!append_conditions(s, parameters_of(c))) return "<nothing>";
    return s.str();
}

Choices all_ranges() {
    Choices c;
    c.number_flag = "1", c.number_from = "0000000001", c.number_to = "0000000999";
    c.issue_flag = "1", c.issue_from = "01112026", c.issue_to = "30112026";
    c.registration_flag = "1", c.registration_from = "01122026", c.registration_to = "31122026";
    c.arrival_flag = "1", c.arrival_from = "01122026", c.arrival_to = "15122026";
    c.supplier_flag = "1", c.supplier_from = "00001", c.supplier_to = "00999";
    return c;
}

Choices all_equal() {
    Choices c = all_ranges();
    c.number_to = c.number_from;
    c.issue_to = c.issue_from;
    c.registration_to = c.registration_from;
    c.arrival_to = c.arrival_from;
    c.supplier_to = c.supplier_from;
    return c;
}

// ---------------------------------------------------------------- statement

TEST(ReceivingNoteStatement, IsTheSameTextForEveryChoiceOfTheLayout) {
    std::string all;
    struct Case {
        const char* name;
        Choices choices;
    };
    const Case cases[] = {{"none", Choices{}}, {"equal", all_equal()}, {"ranges", all_ranges()}};
    for (const Case& c : cases) {
        const auto s = note_statement(parameters_of(c.choices), "01", "MATRIZ  ");
        ASSERT_TRUE(s) << c.name;
        all += std::string(c.name) + ": " + s->str() + "\n";
    }
    erp::testing::expect_golden(all, kGolden / "statements.sql");
}

TEST(ReceivingNoteStatement, RangeConditionsFillTheirFields) {
    // The range texts have the widths of the condition fields: 69, 75, 67,
    // 67 and 65 characters.
    const std::string text = conditions(all_ranges());
    const std::size_t widths[] = {69, 75, 67, 67, 65};
    std::size_t at = 0;
    for (std::size_t w : widths) {
        const std::string piece = text.substr(at, w);
        EXPECT_TRUE(piece.starts_with(" ANRMC_")) << piece;
        EXPECT_TRUE(piece.ends_with("' AND ")) << piece;
        at += w;
    }
    EXPECT_EQ(at, text.size());
    EXPECT_EQ(text.substr(69, 75),
              " ANRMC_DATA_EMISSAO >= '20261101' AND ANRMC_DATA_EMISSAO <= '20261130' AND ");
}

TEST(ReceivingNoteStatement, ConditionBuilders) {
    struct Case {
        const char* name;
        Choices choices;
        std::string expected;
    };
    Choices number;
    number.number_flag = "1", number.number_from = number.number_to = "0000000750";
    Choices issue;
    issue.issue_flag = "1", issue.issue_from = issue.issue_to = "31122026";
    Choices supplier;
    supplier.supplier_flag = "1", supplier.supplier_from = "00010", supplier.supplier_to = "00020";
    Choices flag2 = number;
    flag2.number_flag = "2";
    Choices letters = number;
    letters.number_from = letters.number_to = "00000007A0";
    Choices quote = supplier;
    quote.supplier_to = "0'1 -";
    Choices no_date = issue;
    no_date.issue_from = no_date.issue_to = "31022026";
    Choices blank_date = issue;
    blank_date.issue_to = "        ";
    Choices no_types;
    no_types.types = "0000";
    Choices bad_type;
    bad_type.types = "1201";
    const Case cases[] = {
        {"number =", number, " ANRMC_NUM_NRM = '0000000750' AND "},
        {"issue = as YYYYMMDD", issue, " ANRMC_DATA_EMISSAO = '20261231' AND "},
        {"supplier range", supplier, " ANRMC_FORNECEDOR >= '00010' AND ANRMC_FORNECEDOR <= '00020' AND "},
        {"flag 2 selects nothing", flag2, ""},
        {"all types 0: no condition", no_types, ""},
        {"a flag neither 0 nor 1: no condition", bad_type, ""},
        {"letters in a number", letters, "<nothing>"},
        {"a quote in a supplier", quote, "<nothing>"},
        {"a date that is no date", no_date, "<nothing>"},
        {"a blank date", blank_date, "<nothing>"},
    };
    for (const Case& c : cases) EXPECT_EQ(conditions(c.choices), c.expected) << c.name;
}

TEST(ReceivingNoteStatement, TheFifteenTypePatterns) {
    const std::pair<const char*, const char*> patterns[] = {
        {"1111", ""},
        {"1110", "ANRMC_TIPO IN ('C','F','T') AND "},
        {"1101", "ANRMC_TIPO IN ('C','F','R') AND "},
        {"1011", "ANRMC_TIPO IN ('C','T','R') AND "},
        {"1100", "ANRMC_TIPO IN ('C','F') AND     "},
        {"1010", "ANRMC_TIPO IN ('C','T') AND     "},
        {"1001", "ANRMC_TIPO IN ('C','R') AND     "},
        {"0111", "ANRMC_TIPO IN ('F','T','R') AND "},
        {"0101", "ANRMC_TIPO IN ('F','R') AND     "},
        {"0110", "ANRMC_TIPO IN ('F','T') AND     "},
        {"0011", "ANRMC_TIPO IN ('T','R') AND     "},
        {"1000", "ANRMC_TIPO = 'C' AND            "},
        {"0100", "ANRMC_TIPO = 'F' AND            "},
        {"0010", "ANRMC_TIPO = 'T' AND            "},
        {"0001", "ANRMC_TIPO = 'R' AND            "},
    };
    for (const auto& [flags, text] : patterns) {
        Choices c;
        c.types = flags;
        EXPECT_EQ(conditions(c), text) << flags;
        if (*text) { EXPECT_EQ(std::string_view(text).size(), 32u) << flags; }
    }
    // The type condition stands between the arrival date and the supplier.
    Choices c = all_equal();
    c.types = "1000";
    EXPECT_NE(conditions(c).find("'20261201' AND ANRMC_TIPO = 'C' AND             ANRMC_FORNECEDOR = '00001'"),
              std::string::npos);
}

// ---------------------------------------------------------------- numbers and texts

TEST(ReceivingNoteNumbers, FetchedNumbersAreCutAsAMoveCuts) {
    struct Case {
        const char* text;
        int int_digits, decimals;
        const char* value;
    };
    const Case cases[] = {
        {"350.51", 10, 2, "350.51"},
        {"12345678901.999", 10, 2, "2345678901.99"},  // the highest digit and the third decimal drop
        {"-150.5", 10, 2, "150.50"},                  // the magnitude
        {"1250.5", 8, 3, "1250.500"},
        {"123456789.1234", 8, 3, "23456789.123"},
        {"0.001", 8, 3, "0.001"},
        {"123.456", 2, 2, "23.45"},
        {"", 10, 2, "0.00"},
        {"1.0e-02", 10, 2, "0.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(cut_number(c.text, c.int_digits, c.decimals).str(), c.value) << c.text;
}

TEST(ReceivingNoteNumbers, Masks) {
    struct Case {
        const char* value;
        Mask mask;
        const char* printed;
    };
    const Case cases[] = {
        {"12345678.90", Mask::amount14, "  12345.678,90"},
        {"0", Mask::amount14, "          0,00"},
        {"1234567890.12", Mask::amount12, "234567890,12"},
        {"123456789.00", Mask::amount11, "23456789,00"},
        {"1234567890.12", Mask::amount13, "1234567890,12"},
        {"-72.15", Mask::amount14, "         72,15"},
        {"5.5", Mask::rate, " 5,50"},
        {"0", Mask::rate, " 0,00"},
        {"1250.5", Mask::quantity, "     1.250,500"},
        {"0", Mask::quantity, "         0,000"},
        {"0", Mask::amount13, "         0,00"},
        {"0", Mask::amount12, "        0,00"},
        {"0", Mask::amount11, "       0,00"},
        {"-0.00", Mask::amount14, "          0,00"},
    };
    for (const Case& c : cases) EXPECT_EQ(masked(Decimal::parse(c.value), c.mask), c.printed) << c.value;
    EXPECT_EQ(printed_date("20261130"), "30/11/2026");
    EXPECT_EQ(printed_date("30112026", true), "30/11/2026");
    EXPECT_EQ(printed_date("00000000"), "00/00/0000");
}

TEST(ReceivingNoteNumbers, RowsConvertedOneAfterTheOther) {
    // One row fetched after the other: each number holds what its text of
    // that row gives, whether the text repeats the row before (the note's
    // own columns, a rate), changes, turns blank or comes back; a value the
    // print set in place is read anew from the text.
    struct Case {
        const char* cost;      // ANRMI_CUSTO_MAT as the driver gives it
        const char* rate;      // ANRMI_PERC_ICM
        const char* quantity;  // ANRMI_QTD_RECEBIDA
        const char* invoice;   // ANRMC_VALOR_NF
        bool set_cost;         // the print sets the cost after the conversion
        const char *cost_value, *rate_value, *quantity_value, *invoice_value;
    };
    const Case cases[] = {
        {"100.5", "18", "10.5", "2000", false, "100.50", "18.00", "10.500", "2000.00"},
        {"100.5", "18", "10.5", "2000", false, "100.50", "18.00", "10.500", "2000.00"},
        {"100.5", "18", "10.5", "2000", true, "100.50", "18.00", "10.500", "2000.00"},
        {"100.5", "12", "", "2000", false, "100.50", "12.00", "0.000", "2000.00"},
        {"7", "12", "", "350.51", false, "7.00", "12.00", "0.000", "350.51"},
        {"", "18", "10.5", "350.51", false, "0.00", "18.00", "10.500", "350.51"},
        {"100.5", "18", "10.5", "2000", false, "100.50", "18.00", "10.500", "2000.00"},
    };
    NoteRow row;
    auto put = [&](Col c, std::string_view text) {
        const std::span<char> f = row.field(c);
        std::fill(f.begin(), f.end(), ' ');
        std::memcpy(f.data(), text.data(), text.size());
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        put(kMaterialCost, c.cost);
        put(kRateIcms, c.rate);
        put(kQuantity, c.quantity);
        put(kInvoiceValue, c.invoice);
        row.convert();
        EXPECT_EQ(row.value(kMaterialCost).str(), c.cost_value) << i;
        EXPECT_EQ(row.value(kRateIcms).str(), c.rate_value) << i;
        EXPECT_EQ(row.value(kQuantity).str(), c.quantity_value) << i;
        EXPECT_EQ(row.value(kInvoiceValue).str(), c.invoice_value) << i;
        EXPECT_EQ(row.value(kValueIpi).str(), "0.00") << i << ": a column left blank";
        if (c.set_cost) row.set_value(kMaterialCost, Decimal::parse("999.99"));
    }
}

TEST(ReceivingNoteTexts, TwoColumns) {
    using Lines = std::vector<std::pair<int, int>>;
    EXPECT_EQ(two_columns(0), Lines{});
    EXPECT_EQ(two_columns(1), (Lines{{1, 0}}));
    EXPECT_EQ(two_columns(4), (Lines{{1, 3}, {2, 4}}));
    EXPECT_EQ(two_columns(5), (Lines{{1, 4}, {2, 5}, {3, 0}}));
    EXPECT_EQ(two_columns(99).size(), 50u);
    ASSERT_FALSE(two_columns(99).empty());
    EXPECT_EQ(two_columns(99).back(), (std::pair<int, int>{50, 0}));
}

// ---------------------------------------------------------------- report frame

TEST(DocumentHeadings, TheFormGivesEveryLineAndDocumentsCountTheirOwnPages) {
    erp::testing::TempFolder folder;
    const std::string path = (folder.path() / "doc.txt").string();
    pgms::ReportPages report(path, pgms::PageHeading{"TSTI0001", "01.00", "TESTE"});
    std::vector<std::pair<int, int>> asked;
    report.set_heading_form([&](int page, int document_page) {
        asked.emplace_back(page, document_page);
        return std::vector<pgms::HeadingLine>{{fmt::format("H1 {} {}", page, document_page), 0}, {"H2", 1}, {"H3", 2}};
    });
    report.begin_document();
    ASSERT_TRUE(report.page_check().ok());
    EXPECT_EQ(report.line_count(), 4);  // line 1, then 1 and 2 lines below it
    EXPECT_EQ(report.heading_lines(), 4);
    report.write("A", 53);  // line 57: the next check begins a page
    ASSERT_TRUE(report.page_check().ok());
    report.begin_document();  // a new document begins a page even at line 5
    report.write("B", 1);
    ASSERT_TRUE(report.page_check().ok());
    ASSERT_TRUE(report.end().ok());
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 1}}));
    EXPECT_EQ(report.page_number(), 3);
    EXPECT_EQ(report.document_page(), 1);
    const std::string text = file_bytes(path);
    EXPECT_TRUE(text.starts_with("H1 1 1\nH2\n\nH3\n")) << text;
    EXPECT_NE(text.find("\fH1 3 1\n"), std::string::npos) << text;
}

// ---------------------------------------------------------------- runs

std::string demo_fixture() { return file_bytes(erp::testing::source_path("schema/demo/receiving-note-print.sql")); }

// Notes made to cross pages (on top of the demo's supplier, items and codes):
//   0000000801  33 lines: the fiscal section's first group is reached at
//               line 55 and runs to 61; the next group begins page 2;
//   0000000802  one line with 60 texts: the texts cross a page;
//   0000000803  two lines and one observation: the box after line 40;
//   0000000804  two lines and 30 observations: the box after line 54.
std::string break_fixture() {
    std::string sql;
    auto header = [&](std::string_view note) {
        sql += fmt::format(
            "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CAD, ANRMC_DATA_CHE, "
            "ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO, "
            "ANRMC_NAT_OPER, ANRMC_COND_FRETE, ANRMC_VALOR_NF) VALUES ('01', 'MATRIZ  ', '{}', '20261210', "
            "'20261210', 'F', '00750', 'NFE', '001', '0000000{}', '20261209', '1124    ', 'NR', 10);\n",
            note, note.substr(7));
    };
    auto line = [&](std::string_view note, int n) {
        sql += fmt::format(
            "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, "
            "ANRMI_DATA_COTACAO, ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL) VALUES "
            "('01', 'MATRIZ  ', '{}', '{:03}', 'NRM-CHAPA-A     ', '20261201', {}, {}.00, {}.00, '1124');\n",
            note, n, n, n, n);
    };
    auto text = [&](std::string_view note, std::string_view key, int n) {
        sql += fmt::format("INSERT INTO ADMANRMO (ANRMO_EMPRESA, ANRMO_UNIDADE, ANRMO_NUM_NRM, ANRMO_LINHA_NRM, "
                           "ANRMO_LINHA, ANRMO_OBSERVACAO) VALUES ('01', 'MATRIZ  ', '{}', '{}', '{:02}', "
                           "'TEXTO {:02} DE {}');\n",
                           note, key, n, n, key);
    };
    header("0000000801");
    for (int i = 1; i <= 33; ++i) line("0000000801", i);
    header("0000000802");
    line("0000000802", 1);
    for (int i = 1; i <= 60; ++i) text("0000000802", "001", i);
    header("0000000803");
    line("0000000803", 1);
    line("0000000803", 2);
    text("0000000803", "000", 1);
    header("0000000804");
    line("0000000804", 1);
    line("0000000804", 2);
    for (int i = 1; i <= 30; ++i) text("0000000804", "000", i);
    return sql;
}

class ReceivingNotePrint : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return demo_fixture() + break_fixture(); }

    struct Result {
        erp::testing::BatchRunItems items;
        std::string print;
    };

    Result run(const std::string* record, std::string_view code = "00000", std::string print = {}) {
        if (print.empty()) print = (folder.path() / "print.txt").string();
        Result r{erp::testing::run_batch_program(routines::MTLI0007, {"01", "MATRIZ  "}, *db,
                                                 folder.path() / "ADMLNRMI", record, print, code),
                 fs::exists(print) ? file_bytes(print) : std::string()};
        return r;
    }

    Result run(const Choices& c, std::string_view code = "00000") {
        const std::string record = record_of(c);
        return run(&record, code);
    }

    static Choices notes(std::string_view from, std::string_view to) {
        Choices c;
        c.heading = "EMPRESA DEMONSTRACAO LTDA - MATRIZ";
        c.number_flag = "1", c.number_from = from, c.number_to = to;
        return c;
    }

    erp::testing::TempFolder folder;
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202612151530000000");
                          return 0;
                      }};
};

// The lines of a print, each with its page and its line on the page (the
// heading's first line is line 1).
struct PrintedLine {
    int page, line;
    std::string text;
};

std::vector<PrintedLine> printed_lines(const std::string& print) {
    std::vector<PrintedLine> out;
    int page = 1, line = 1;
    std::string current;
    for (char c : print) {
        if (c == '\f') {
            ++page;
            line = 1;
            continue;
        }
        if (c == '\n') {
            out.push_back({page, line, current});
            current.clear();
            ++line;
            continue;
        }
        current += c;
    }
    return out;
}

const PrintedLine* find_line(const std::vector<PrintedLine>& lines, std::string_view text, int nth = 1) {
    for (const PrintedLine& l : lines)
        if (l.text.find(text) != std::string::npos && --nth == 0) return &l;
    return nullptr;
}

TEST_P(ReceivingNotePrint, TheDemoNotesPrintWholeAndTwoNotesCountTheirOwnPages) {
    const auto res = run(notes("0000000750", "0000000751"));
    EXPECT_EQ(res.items.result.view(), "00000");
    erp::testing::expect_golden(res.print, kGolden / "demo.txt");
    EXPECT_FALSE(fs::exists(folder.path() / "ADMLNRMI"));
    // Totals of 100,00 + 250,50 + 0,01 and the header's invoice value.
    EXPECT_NE(res.print.find("        350,51"), std::string::npos);
    const auto lines = printed_lines(res.print);
    const PrintedLine* second = find_line(lines, "0000000751  001");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->line, 5);
    EXPECT_NE(find_line(lines, "PAGINA: 0002"), nullptr);
}

TEST_P(ReceivingNotePrint, PageBreaksAndTheQualityBox) {
    const auto res = run(notes("0000000801", "0000000804"));
    EXPECT_EQ(res.items.result.view(), "00000");
    erp::testing::expect_golden(res.print, kGolden / "breaks.txt");
    const auto lines = printed_lines(res.print);
    // Note 801: the fiscal section's first group from line 55 (its title) to
    // 61; the next group on page 2 ("FOLHA" 002) under the title and labels.
    const PrintedLine* fiscal = find_line(lines, "- F I S C A L -");
    ASSERT_NE(fiscal, nullptr);
    EXPECT_EQ(fiscal->line, 57);
    const PrintedLine* line2 = find_line(lines, "002 1124-IND.ENC.");
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line2->page, fiscal->page + 1);
    EXPECT_NE(find_line(lines, "0000000801  002"), nullptr);
    // Note 802: the texts go on after a page break under A1, A2 and the line.
    const PrintedLine* text = find_line(lines, "TEXTO 49 DE 001");
    ASSERT_NE(text, nullptr);
    const PrintedLine* repeated = find_line(lines, "001  0000000000 00 00 NRM-CHAPA-A", 3);
    ASSERT_NE(repeated, nullptr);
    EXPECT_EQ(repeated->page, text->page);
    // Note 803: the box after line 40: Q1 on 53, Q2 on 55. Note 804: after
    // 54: Q1 on 57, Q2 on 59.
    const PrintedLine* q803 = find_line(lines, "ANOTACOES-CQ", 3);
    const PrintedLine* q804 = find_line(lines, "ANOTACOES-CQ", 4);
    ASSERT_NE(q803, nullptr);
    ASSERT_NE(q804, nullptr);
    EXPECT_EQ(q803->line, 53);
    EXPECT_EQ(q804->line, 57);
}

TEST_P(ReceivingNotePrint, NothingSelectedPrintsTheEmptyRunPage) {
    const auto res = run(notes("0000000999", "0000000001"));
    EXPECT_EQ(res.items.result.view(), "00000");
    erp::testing::expect_golden(res.print, kGolden / "empty.txt");
    // Not asked for: the same page, no query, the parameter file deleted.
    const auto refused = run(notes("0000000750", "0000000751"), "00356");
    EXPECT_EQ(refused.items.result.view(), "00356");
    EXPECT_EQ(refused.print, res.print);
    EXPECT_FALSE(fs::exists(folder.path() / "ADMLNRMI"));
}

TEST_P(ReceivingNotePrint, AValueNotOfItsKindSelectsNothingAndFails) {
    Choices c = notes("0000000750", "0000000751");
    c.supplier_flag = "1", c.supplier_from = "0'750", c.supplier_to = "0'750";
    const auto res = run(c);
    EXPECT_NE(res.items.result.view(), "00000");
    EXPECT_NE(res.print.find(std::string(kEmptyRun)), std::string::npos);
    EXPECT_EQ(res.print.find("METAIS"), std::string::npos);
}

TEST_P(ReceivingNotePrint, AFailedStatementIsNoEmptyRun) {
    ScopedFake quiet(routines::STDR0015, [](Args) { return 0; });
    ASSERT_EQ(db->exec("DROP TABLE GRLADEST;"), "");
    const auto res = run(notes("0000000750", "0000000751"));
    EXPECT_NE(res.items.result.view(), "00000");
    EXPECT_NE(res.print.find(std::string(pgms::kIncompleteReportLine)), std::string::npos);
    EXPECT_EQ(res.print.find(std::string(kEmptyRun)), std::string::npos);
}

TEST_P(ReceivingNotePrint, FileErrors) {
    RecordingFake reported(routines::STDR0028);
    // No parameter file: "ADMLNRMI" "35", the print path blank, nothing made.
    const auto missing = run(nullptr);
    ASSERT_EQ(reported.calls().size(), 1u);
    EXPECT_EQ(reported.calls()[0].args[0], "ADMLNRMI");
    EXPECT_EQ(reported.calls()[0].args[1], "35");
    EXPECT_EQ(missing.items.print.view(), std::string(256, ' '));
    EXPECT_FALSE(fs::exists(folder.path() / "print.txt"));
    // A print path that cannot be written: "ADMRNRMI"; the parameter file stays.
    const std::string record = record_of(notes("0000000750", "0000000750"));
    const auto unwritable = run(&record, "00000", (folder.path() / "no-such-folder" / "print.txt").string());
    ASSERT_EQ(reported.calls().size(), 2u);
    EXPECT_EQ(reported.calls()[1].args[0], "ADMRNRMI");
    EXPECT_EQ(unwritable.items.print.view(), std::string(256, ' '));
    EXPECT_TRUE(fs::exists(folder.path() / "ADMLNRMI"));
    EXPECT_NE(unwritable.items.result.view(), "00000");
}

TEST_P(ReceivingNotePrint, OnlyThePrinterEndsWithABlankLineAfterAPage) {
    const fs::path spooled = folder.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    const std::string record = record_of(notes("0000000999", "0000000001"));
    auto r = run(&record, "00000", ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.items.result.view(), "00000");
    const std::string text = file_bytes(spooled);
    EXPECT_TRUE(text.ends_with(std::string(kEmptyRun) + "\n\f\n")) << text.substr(text.size() - 20);
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    r = run(&record, "00000", ":LP:X");
    fs::current_path(before);
    const std::string file = file_bytes(folder.path() / ":LP:X");
    EXPECT_TRUE(file.ends_with(std::string(kEmptyRun) + "\n")) << file.substr(file.size() - 20);
    EXPECT_EQ(file.find('\f'), std::string::npos);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingNotePrint);

}  // namespace
}  // namespace erp::mtl
