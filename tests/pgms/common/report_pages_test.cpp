// The report-page frame: a line longer than the page's width is carried on
// indented continuation lines, never cut, and stays on one page; a line
// that fits (trailing blanks aside) is written as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pgms/common/report_pages.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::pgms::report_pages_test {
namespace {

using erp::testing::file_bytes;

TEST(CarriedLines, BreakAfterTheLastWordThatFits) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits exactly", std::string(10, 'A'), 10, {std::string(10, 'A')}},
        {"trailing blanks past the width", "ABC" + std::string(20, ' '), 10, {"ABC" + std::string(20, ' ')}},
        {"empty", "", 10, {""}},
        {"broken at the last blank", "AAAA BBBB CCCC", 10, {"AAAA BBBB", "  CCCC"}},
        {"a blank at the last column", "AAAA BBBBB CC", 10, {"AAAA BBBBB", "  CC"}},
        {"blanks between words dropped at the break", "AAAA    BBBBBBB", 10, {"AAAA", "  BBBBBBB"}},
        {"a word longer than the line is broken", "ABCDEFGHIJKLMNOPQRST", 10, {"ABCDEFGHIJ", "  KLMNOPQR", "  ST"}},
        {"leading blanks then a long word", "   ABCDEFGHIJKL", 10, {"   ABCDEFG", "  HIJKL"}},
        {"several continuations", "AA BB CC DD EE FF", 6, {"AA BB", "  CC", "  DD", "  EE", "  FF"}},
        {"an indent wider than the line is dropped", "AAAA BBBB", 5, {"AAAA", "BBBB"}},
    };
    for (const Case& c : cases) {
        const std::size_t indent = c.width == 5 ? 5 : 2;
        EXPECT_EQ(carried_lines(c.text, c.width, indent), c.lines) << c.what;
    }
}

class LongLines : public ::testing::Test {
protected:
    std::string path() const { return (folder_.path() / "report.txt").string(); }

    // A report of 12 lines a page whose heading is its two first lines.
    std::unique_ptr<ReportPages> report() const {
        auto r = std::make_unique<ReportPages>(path(), PageHeading{"TSTI0002", "01.00", "TESTE", 2}, 12);
        r->set_run_stamp("202612311530");
        return r;
    }

    // The lines of the file after the heading of its first page.
    std::vector<std::string> body() const {
        std::vector<std::string> out;
        const std::string text = file_bytes(path());
        std::size_t at = 0;
        while (at <= text.size()) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            out.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return {out.begin() + 2, out.end()};
    }

    erp::testing::TempFolder folder_;
};

// A left-out line with a long reason: its end on a continuation line
// indented by four, nothing cut; the count takes both lines.
TEST_F(LongLines, ALongReasonIsCarriedNotCut) {
    const std::string why = "MUNICIPIO 3550308 DO PARTICIPANTE NAO CADASTRADO (GRLAMUNI) E CLASSIFICACAO FISCAL "
                            "8482.10.10 NAO CADASTRADA (GRLACLFI)";
    const std::string line = "ESTOQUE ITEM ROLAMENTO-6205-ZZ DO PARTICIPANTE F 09002 NAO INCLUIDO NO ARQUIVO: " + why;
    ASSERT_GT(line.size(), 132u);
    const auto r = report();
    ASSERT_TRUE(r->line(line).ok());
    EXPECT_EQ(r->line_count(), 2 + 1 + 1);
    ASSERT_TRUE(r->line(std::string(132, 'X') + "   ").ok()) << "fits without its trailing blanks";
    ASSERT_TRUE(r->end().ok());
    const std::vector<std::string> lines = body();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_LE(lines[0].size(), 132u);
    EXPECT_EQ(lines[1].substr(0, 4), "    ");
    EXPECT_NE(lines[1][4], ' ');
    EXPECT_EQ(lines[0] + " " + lines[1].substr(4), line) << "every word kept, in order";
    EXPECT_EQ(lines[2], std::string(132, 'X'));
    EXPECT_EQ(lines[3], "");
}

// A carried line that would pass the page's last line begins a page with
// its continuation: the two are never split by a page heading.
TEST_F(LongLines, ALineAndItsContinuationStayOnOnePage) {
    const auto r = report();
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(r->line("L" + std::to_string(i)).ok());
    EXPECT_EQ(r->line_count(), 11);
    EXPECT_FALSE(r->will_begin_page(1));
    ASSERT_TRUE(r->line(std::string(100, 'A') + " " + std::string(100, 'B')).ok());
    EXPECT_EQ(r->page_number(), 2);
    EXPECT_EQ(r->line_count(), 2 + 2);
    ASSERT_TRUE(r->end().ok());
    const std::string text = file_bytes(path());
    EXPECT_NE(text.find("L8\n\fTSTI0002"), std::string::npos) << text;
    EXPECT_NE(text.find("\n" + std::string(100, 'A') + "\n    " + std::string(100, 'B') + "\n"), std::string::npos)
        << text;
}

// write() carries too, without a check; a line that fits is the same bytes
// as before.
TEST_F(LongLines, WriteCarriesWithoutACheck) {
    const auto r = report();
    const int before = r->line_count();
    ASSERT_TRUE(r->write("CURTA", 0).ok());
    ASSERT_TRUE(r->write(std::string(130, 'A') + " " + std::string(10, 'B'), 2).ok());
    EXPECT_EQ(r->line_count(), before + 3);
    ASSERT_TRUE(r->end().ok());
    EXPECT_EQ(file_bytes(path()), "CURTA\n\n" + std::string(130, 'A') + "\n    " + std::string(10, 'B') + "\n");
}

}  // namespace
}  // namespace erp::pgms
