// The fiscal file's frame on the demo: an all-off run writes block 0's
// head, the empty blocks, blocks B, 1 and 9, passing the EFD checker and
// matching its golden; refused parameters and a code set on entry leave
// the old file untouched, no temporary, and the failure page; the period
// pieces and STDR0025's masks.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>

#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/TXBI0003_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb {
namespace {

namespace fs = std::filesystem;

std::string stdr0025(char mask, const Decimal& v) { return efd::EfdRun::number(mask, v); }

TEST(Stdr0025, MasksGiveTheirDecimalsWithTheComma) {
    EXPECT_EQ(stdr0025('1', 1234), "1234");
    EXPECT_EQ(stdr0025('3', 0), "0,00");
    EXPECT_EQ(stdr0025('3', Decimal::parse("1234.5")), "1234,50");
    EXPECT_EQ(stdr0025('2', Decimal::parse("0.5")), "0,5000");
    EXPECT_EQ(stdr0025('4', Decimal::parse("1.234")), "1,234");
    EXPECT_EQ(stdr0025('5', Decimal::parse("2.5")), "2,500000");
    EXPECT_EQ(stdr0025('6', 3), "3,00000");
    EXPECT_EQ(stdr0025('3', Decimal::parse("-1.239")), "-1,23");
}

TEST(EfdPeriod, PiecesOfOneDayAMonthAndNoFlag) {
    const auto day = efd::period_pieces("1", "05122026", "05122026");
    EXPECT_EQ(day.issued_invoice, "ANFCD_DATA_EMISSAO = '20261205' AND ");
    EXPECT_EQ(day.assessment, " AND ARACD_DATA_INI = '20261205' ");
    const auto month = efd::period_pieces("1", "01122026", "31122026");
    EXPECT_EQ(month.assessment, " AND ARACD_DATA_INI >= '20261201' AND ARACD_DATA_FIN <= '20261231' ");
    EXPECT_EQ(month.assessment.size() + 1, 68u) << "the piece and its NUL fill the field";
    EXPECT_EQ(efd::period_pieces("0", "01122026", "31122026").assessment, "");
}

TEST(EfdText, FieldsLoseEdgeBlanksBarsAndControls) {
    EXPECT_EQ(efd::EfdRun::text("  A|B\tC  "), "A B C");
    EXPECT_EQ(efd::EfdRun::text("     "), "");
    EXPECT_EQ(efd::EfdRun::digits("(11) 3456-7890", 11), "1134567890");
    EXPECT_EQ(efd::EfdRun::digits("551134567890", 11), "55113456789");
}

class Txbi0001 : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    EfdParameterRecord record(std::string_view first, std::string_view last, std::string_view version) const {
        EfdParameterRecord r;
        r.heading.set("EMPRESA DEMONSTRACAO");
        r.period_flag.set("1");
        std::memcpy(r.first_day.data(), first.data(), 8);
        std::memcpy(r.last_day.data(), last.data(), 8);
        r.layout_version.set(version);
        r.purpose.set("0");
        r.profile.set("A");
        r.activity.set("0");
        r.company_data.set("ISENTO");
        r.text_file.set((work_.path() / "efd.txt").string());
        return r;
    }

    erp::testing::BatchRunItems run(const EfdParameterRecord& r, std::string_view code = "00000") {
        const std::string bytes(reinterpret_cast<const char*>(&r), sizeof r);
        std::ofstream(work_.path() / "print.txt").close();
        return erp::testing::run_batch_program("PGMS\\TXB\\TXBI0001.DLL", {"01", "MATRIZ  "}, *db,
                                               work_.path() / "LVFLGEFD", &bytes, (work_.path() / "print.txt").string(),
                                               code);
    }

    std::size_t temporaries() const {
        std::size_t n = 0;
        for (const auto& f : fs::directory_iterator(work_.path()))
            if (f.path().extension() == ".tmp") ++n;
        return n;
    }

    register_testing::Clock clock_;
    erp::testing::TempFolder work_;
};

TEST_P(Txbi0001, AnAllOffRunWritesTheFrameOfTheFile) {
    const auto r = run(record("01122026", "31122026", "020"));
    ASSERT_EQ(r.result.view(), "00000");
    EXPECT_EQ(r.print.trimmed(), "") << "no report";
    EXPECT_FALSE(fs::exists(work_.path() / "print.txt"));
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(file)), "");
    erp::testing::expect_golden(file, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_all_off.golden"));
    EXPECT_EQ(temporaries(), 0u);
}

TEST_P(Txbi0001, OlderVersionsLeaveOutBlocksBAndK) {
    struct Case {
        const char* first;
        const char* last;
        const char* version;
        bool b, k;
    };
    for (const Case& c : {Case{"01012015", "31012015", "009", false, false}, Case{"01012018", "31012018", "012", false, true},
                          Case{"01012019", "31012019", "013", true, true}, Case{"01012023", "31012023", "017", true, true},
                          Case{"01012025", "31012025", "019", true, true}}) {
        SCOPED_TRACE(c.version);
        const auto r = run(record(c.first, c.last, c.version));
        ASSERT_EQ(r.result.view(), "00000");
        const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_NE(file.find("|0000|" + std::string(c.version) + "|"), std::string::npos);
        EXPECT_NE(file.find("|0990|6|"), std::string::npos);
        EXPECT_EQ(file.find("|B001|1|\r\n|B990|2|") != std::string::npos, c.b);
        EXPECT_EQ(file.find("|K001|1|\r\n|K990|2|") != std::string::npos, c.k);
        EXPECT_EQ(file.find("|9900|B001|") != std::string::npos, c.b);
        EXPECT_NE(file.find("|1001|0|\r\n|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|\r\n|1990|3|"), std::string::npos);
        if (std::string(c.version) >= "016") EXPECT_EQ(erp::testing::efd::joined(erp::testing::efd::problems(file)), "");
    }
}

TEST_P(Txbi0001, ARefusedRunLeavesTheOldFileAndAFailurePage) {
    struct Case {
        const char* first;
        const char* last;
        const char* version;
        const char* path;  // nullptr: the work folder's file
        const char* code;
        const char* result;
    };
    const std::string folder = work_.path().string();
    const Case cases[] = {
        {"31022024", "31032024", "018", nullptr, "00000", "00018"},
        {"01'12026", "31122026", "020", nullptr, "00000", "00018"},
        {"31122026", "01122026", "020", nullptr, "00000", "00079"},
        {"01012024", "31012024", "017", nullptr, "00000", "00205"},
        {"01122026", "31122026", "020", "", "00000", "00425"},
        {"01122026", "31122026", "020", "FOLDER", "00000", "01472"},
        {"01122026", "31122026", "020", nullptr, "00254", "00254"},
    };
    std::ofstream(work_.path() / "efd.txt") << "old";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.version + " " + c.result);
        EfdParameterRecord r = record(c.first, c.last, c.version);
        if (c.path) r.text_file.set(std::string(c.path) == "FOLDER" ? folder : std::string(c.path));
        const auto items = run(r, c.code);
        EXPECT_EQ(items.result.view(), c.result);
        EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), "old");
        EXPECT_EQ(temporaries(), 0u);
        const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
        EXPECT_NE(page.find("TXBI0001"), std::string::npos);
        EXPECT_NE(page.find(std::string("MENSAGEM ") + c.result), std::string::npos) << page;
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Txbi0001);

}  // namespace
}  // namespace erp::txb
