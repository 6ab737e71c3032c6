#include "runtime/files/print_file.hpp"

#include "temp_dir.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <functional>
#include <sys/stat.h>

namespace erp::files::print_file_test {
namespace {

using PrintFileTest = test::TempDirTest;

TEST_F(PrintFileTest, AdvancingLinesAndPagesGivesLineEndsAndFormFeeds) {
    using Ops = std::function<void(PrintFile&)>;
    struct Case {
        const char* name;
        Ops ops;
        std::string bytes;
    } cases[] = {
        {"first line after 0, then 1 and 2",
         [](PrintFile& p) { p.write_after("A   ", 0), p.write_after("B", 1), p.write_after("C", 2); },
         "A\nB\n\nC\n"},
        {"after 1 at the start leaves a blank first line", [](PrintFile& p) { p.write_after("A", 1); }, "\nA\n"},
        {"after page ends the line and feeds the form",
         [](PrintFile& p) { p.write_after("A", 0), p.write_after_page("B"); }, "A\n\fB\n"},
        {"before 1 and before page",
         [](PrintFile& p) { p.write_before("A", 1), p.write_before_page("B"), p.write_after("C", 1); },
         "A\nB\n\f\nC\n"},
        {"after 0 on a written line overprints", [](PrintFile& p) { p.write_after("A", 0), p.write_after("_", 0); },
         "A\r_\n"},
        {"a line is cut at the record width",
         [](PrintFile& p) { p.write_after(std::string(131, '-') + "XY", 0); }, std::string(131, '-') + "X\n"},
        {"Latin-1 bytes go as they are", [](PrintFile& p) { p.write_after("Relat\xF3rio", 0); }, "Relat\xF3rio\n"},
        {"nothing written, nothing in the file", [](PrintFile&) {}, ""},
    };
    for (const Case& c : cases) {
        PrintFile p(path("r.lst"));
        ASSERT_EQ(p.open(), FileStatus("00"));
        c.ops(p);
        ASSERT_EQ(p.close(), FileStatus("00"));
        EXPECT_EQ(slurp(path("r.lst")), c.bytes) << c.name;
    }
}

// The program decides where a page ends: a block that runs past line 56
// stays on its page, and only "after page" feeds the form.
TEST_F(PrintFileTest, PagesEndOnlyWhereTheProgramEjects) {
    PrintFile p(path("r.lst"));
    ASSERT_EQ(p.open(), FileStatus("00"));
    EXPECT_EQ(p.page(), 1);
    p.write_after("L1", 0);
    for (int i = 2; i <= 58; ++i) p.write_after("L" + std::to_string(i), 1);
    p.write_after("L60", 2);
    EXPECT_EQ(p.line(), 60);
    EXPECT_EQ(p.page(), 1);
    p.write_after_page("H");
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.line(), 1);
    ASSERT_EQ(p.close(), FileStatus("00"));
    std::string text = slurp(path("r.lst"));
    EXPECT_NE(text.find("L56\nL57\nL58\n\nL60\n\fH\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
}

TEST_F(PrintFileTest, OnlyOutputAndModeStatuses) {
    PrintFile p(path("r.lst"));
    EXPECT_EQ(p.open(OpenMode::input), FileStatus("37"));
    EXPECT_EQ(p.write_after("x", 1), FileStatus("48"));
    EXPECT_EQ(p.close(), FileStatus("42"));
    PrintFile bad(path("no/folder/r.lst"));
    EXPECT_EQ(bad.open(), FileStatus("30"));
}

TEST(SplitCommand, BlanksSeparateQuotesGroup) {
    EXPECT_EQ(split_command("  lp -d  hp "), (std::vector<std::string>{"lp", "-d", "hp"}));
    EXPECT_EQ(split_command("\"/opt/my printer/send\" 'a b' x\"y z\""),
              (std::vector<std::string>{"/opt/my printer/send", "a b", "xy z"}));
    EXPECT_EQ(split_command("''"), (std::vector<std::string>{""}));
    EXPECT_TRUE(split_command("   ").empty());
}

class PrinterTest : public test::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        const char* old = std::getenv("ERP_PRINTER_COMMAND");
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        // The fake printer copies its standard input to the file named by its argument.
        script_ = path("fake printer.sh");
        spit(script_, "#!/bin/sh\ncat > \"$1\"\n");
        ::chmod(script_.c_str(), 0755);
    }
    void TearDown() override {
        if (saved_) ::setenv("ERP_PRINTER_COMMAND", saved_->c_str(), 1);
        else ::unsetenv("ERP_PRINTER_COMMAND");
        TempDirTest::TearDown();
    }
    std::optional<std::string> saved_;
    std::string script_;
};

TEST_F(PrinterTest, LpSendsTheFinishedFileToThePrinterCommandWithoutAShell) {
    // The argument would run a second command if a shell read the line.
    std::string target = path("out; touch pwned $(touch pwned2).txt");
    ::setenv("ERP_PRINTER_COMMAND", ("\"" + script_ + "\" \"" + target + "\"").c_str(), 1);
    PrintFile p(":LP:");
    ASSERT_TRUE(p.to_printer());
    ASSERT_EQ(p.open(), FileStatus("00"));
    p.write_after("HEADING", 0);
    p.write_after_page(" ");
    EXPECT_FALSE(std::filesystem::exists(target));  // nothing printed before close
    ASSERT_EQ(p.close(), FileStatus("00"));
    EXPECT_EQ(slurp(target), "HEADING\n\f\n");
    EXPECT_FALSE(std::filesystem::exists(p.spool_path()));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(path("pwned")));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));
}

TEST_F(PrinterTest, NoCommandOrAFailingCommandIsAnError) {
    ::unsetenv("ERP_PRINTER_COMMAND");
    PrintFile none(":LP:");
    EXPECT_EQ(none.open(), FileStatus("30"));
    ::setenv("ERP_PRINTER_COMMAND", "   ", 1);
    EXPECT_EQ(none.open(), FileStatus("30"));

    for (const char* cmd : {"false", "/no/such/printer"}) {
        ::setenv("ERP_PRINTER_COMMAND", cmd, 1);
        PrintFile p(":LP:");
        ASSERT_EQ(p.open(), FileStatus("00"));
        p.write_after("LINE", 0);
        EXPECT_EQ(p.close(), FileStatus("30")) << cmd;
        EXPECT_EQ(slurp(p.spool_path()), "LINE\n") << "the print is kept";
        std::filesystem::remove(p.spool_path());
    }
    // A path that only begins with ":LP:" is an ordinary file.
    EXPECT_FALSE(PrintFile(":LP:x").to_printer());
    EXPECT_TRUE(PrintFile(":LP:" + std::string(252, ' ')).to_printer());
}

}  // namespace
}  // namespace erp::files
