// The fiscal file's line store: lines filed in any order come back in key
// order whether they stayed in memory or went to the work file in sorted
// runs; a key filed twice is refused, in memory at once and across the
// work file by the merge; the work file goes with the store. The fiscal
// file is the same, byte for byte, when a tiny buffer sends nearly every
// line through the work file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pgms/TXB/efd/line_store.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_line_store_test {
namespace {

namespace fs = std::filesystem;

std::string line_key(char block, int n) {
    char key[16];
    std::snprintf(key, sizeof key, "%c%08d", block, n);
    return key;
}

std::vector<std::string> merged(efd::LineStore& store) {
    std::vector<std::string> out;
    std::string duplicate;
    EXPECT_EQ(store.merge([&](std::string_view l) { out.emplace_back(l); return true; }, duplicate),
              efd::LineStore::Merged::done);
    return out;
}

TEST(EfdLineStore, LinesFiledInAnyOrderComeBackInKeyOrderThroughTheWorkFile) {
    erp::testing::TempFolder work;
    const std::string path = (work.path() / "efd.txt.1.sort").string();
    std::map<std::string, std::string> expected;
    {
        efd::LineStore store(path, 2000);
        std::vector<int> order(3000);
        for (int i = 0; i < 3000; ++i) order[static_cast<std::size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(122));
        for (int i : order) {
            // Block 0's lines stay in memory, the others go through the buffer.
            const bool held = i % 7 == 0;
            const std::string key = line_key(held ? '0' : 'C', i);
            const std::string line = "|X" + std::to_string(i) + "|" + std::string(static_cast<std::size_t>(i % 50), 'a') + "|";
            expected.emplace(key, line);
            ASSERT_EQ(store.add(held, key, line), efd::LineStore::Added::added);
        }
        EXPECT_GT(store.runs(), 10u);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(store.has(line_key('0', 7))) << "a held line is found by its key";
        EXPECT_EQ(store.size(), 3000u);
        std::vector<std::string> want;
        for (const auto& [key, line] : expected) want.push_back(line);
        EXPECT_EQ(merged(store), want);
        // A second pass gives the same: the runs are read, not used up.
        EXPECT_EQ(merged(store).size(), 3000u);
        // The writer may stop the merge.
        std::string duplicate;
        std::size_t seen = 0;
        EXPECT_EQ(store.merge([&](std::string_view) { return ++seen < 5; }, duplicate), efd::LineStore::Merged::stopped);
        EXPECT_EQ(seen, 5u);
    }
    EXPECT_FALSE(fs::exists(path)) << "the work file goes with the store";
}

TEST(EfdLineStore, AKeyFiledTwiceIsRefusedInMemoryAndByTheMerge) {
    erp::testing::TempFolder work;
    const std::string path = (work.path() / "efd.txt.2.sort").string();
    efd::LineStore store(path, 500);
    ASSERT_EQ(store.add(true, "0A", "|0150|first|"), efd::LineStore::Added::added);
    EXPECT_EQ(store.add(true, "0A", "|0150|again|"), efd::LineStore::Added::duplicate);
    ASSERT_EQ(store.add(false, "C00000001", "|C100|first|"), efd::LineStore::Added::added);
    EXPECT_EQ(store.add(false, "C00000001", "|C100|again|"), efd::LineStore::Added::duplicate) << "still buffered";
    for (int i = 2; i < 40; ++i) ASSERT_EQ(store.add(false, line_key('C', i), "|C170|x|"), efd::LineStore::Added::added);
    ASSERT_GT(store.runs(), 0u);
    // The first line went to the work file: the second is taken, and the
    // merge stops at it.
    ASSERT_EQ(store.add(false, "C00000001", "|C100|second|"), efd::LineStore::Added::added);
    std::string duplicate;
    std::vector<std::string> out;
    EXPECT_EQ(store.merge([&](std::string_view l) { out.emplace_back(l); return true; }, duplicate),
              efd::LineStore::Merged::duplicate);
    EXPECT_EQ(duplicate, "|C100|second|");
    EXPECT_EQ(out, (std::vector<std::string>{"|0150|first|", "|C100|first|"}));
}

TEST(EfdLineStore, AWorkFileThatCannotBeMadeIsAFailure) {
    efd::LineStore store("/nonexistent-folder-of-the-test/efd.txt.3.sort", 100);
    EXPECT_EQ(store.add(false, "C1", std::string(200, 'x')), efd::LineStore::Added::work_file_failed);
    efd::LineStore none("", 100);
    EXPECT_EQ(none.add(false, "C1", std::string(200, 'x')), efd::LineStore::Added::work_file_failed);
}

class Txbi0001LineStore : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return sls::nfe_demo_golden::demo_scripts() + std::string(efd_testing::kWithoutClosingSales);
    }
    void TearDown() override {
        efd::LineStore::default_buffer_bytes() = efd::LineStore::kDefaultBufferBytes;
        DbTest::TearDown();
    }
    erp::testing::TempFolder work_;
};

// The frame of the file (every block off but E, which the month's ST,
// rate difference and IPI need) with a buffer of 64 bytes: every
// line past block 0 goes to the work file in a run of its own, and the
// merge gives the golden's bytes; no work file is left.
TEST_P(Txbi0001LineStore, TheFileIsTheSameThroughTheWorkFile) {
    efd::LineStore::default_buffer_bytes() = 64;
    ASSERT_EQ(efd_testing::book_demo_month(*db, work_.path()), "00000");
    const auto r = efd_testing::run(efd_testing::record("01122026", "31122026", "020", work_.path()), *db, work_.path());
    ASSERT_EQ(r.result.view(), "00000");
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
    erp::testing::expect_golden(file, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_all_off.golden"));
    for (const auto& f : fs::directory_iterator(work_.path()))
        EXPECT_NE(f.path().extension(), ".sort") << f.path();
}

// A work file that cannot be written: the text file's folder is reached
// through a symbolic link, where the files layer makes no file. The run
// answers 01472, writes nothing, and its page names the operation, the
// work file and the files layer's words for the refusal.
TEST_P(Txbi0001LineStore, AWorkFileThatCannotBeWrittenIsNamedWithItsCause) {
    efd::LineStore::default_buffer_bytes() = 64;
    ASSERT_EQ(efd_testing::book_demo_month(*db, work_.path()), "00000");
    const fs::path real = work_.path() / "real", link = work_.path() / "link";
    fs::create_directory(real);
    fs::create_directory_symlink(real, link);
    std::ofstream(real / "efd.txt") << "old";
    const auto r = efd_testing::run(efd_testing::record("01122026", "31122026", "020", link), *db, work_.path());
    EXPECT_EQ(r.result.view(), "01472");
    EXPECT_EQ(erp::testing::file_bytes(real / "efd.txt"), "old");
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    EXPECT_NE(page.find("MENSAGEM 01472"), std::string::npos) << page;
    EXPECT_NE(page.find("REGISTRO: GRAVACAO DO ARQUIVO DE TRABALHO " + (link / "efd.txt").string() + "."),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("CAUSA: o caminho " + (link / "efd.txt").string() + "."), std::string::npos) << page;
    for (const auto& f : fs::directory_iterator(real)) EXPECT_EQ(f.path().filename(), "efd.txt");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Txbi0001LineStore);

}  // namespace
}  // namespace erp::txb
