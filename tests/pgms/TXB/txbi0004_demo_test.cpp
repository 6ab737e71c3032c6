// The IN86 set over the whole demo: the demo parameter record (December
// 2026, issued and service invoices) writes NFCD, NFLN, NSCD, NSLN and the
// table files of the demo's December invoices; every file passes the IN86
// check and matches its golden.
#include <gtest/gtest.h>

#include "routines/TXB/TXBI0004.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/txbi0002_support.hpp"
#include "tests/pgms/TXB/txbi0004_support.hpp"

namespace erp::txb::in86_testing::txbi0004_demo_test {
namespace {

namespace check = erp::testing::in86_check;

class In86Demo : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    // Runs a kept demo record (its folder put in the test's) and checks
    // every file written against the IN86 check and its golden; the number
    // of files.
    std::size_t run_record(const std::string& record_file, std::string_view flags, const std::string& golden) {
        std::string record = erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/" + record_file));
        EXPECT_EQ(record.size(), sizeof(In86Parameters));
        In86Parameters p;
        std::memcpy(&p, record.data(), sizeof p);
        EXPECT_EQ(p.date_from.view(), "01122026");
        EXPECT_EQ(p.flags.view(), flags);
        p.folder.set(out_.path().string() + "/");
        record.assign(reinterpret_cast<const char*>(&p), sizeof p);
        const In86Result r = erp::testing::run_batch_program(routines::TXBI0004, {"01", "MATRIZ  "}, *db,
                                                             work_.path() / "LVFLIN86", &record,
                                                             (work_.path() / "LVFRIN86").string());
        EXPECT_EQ(r.result.view(), "00000");
        std::size_t files = 0;
        for (const auto& e : fs::directory_iterator(out_.path())) {
            const std::string name = e.path().filename().string();
            const std::string bytes = erp::testing::file_bytes(e.path());
            ++files;
            EXPECT_EQ(check::problems(name, bytes), std::vector<std::string>{}) << name;
            erp::testing::expect_golden(
                bytes, erp::testing::source_path("tests/pgms/TXB/golden/txbi0004/" + golden + "/" + name));
        }
        // Every invoice adds up to its total and its lines.
        EXPECT_EQ(check::invoice_problems(erp::testing::file_bytes(out_.path() / "NFCD.TXT"),
                                          erp::testing::file_bytes(out_.path() / "NFLN.TXT")),
                  std::vector<std::string>{});
        return files;
    }
    bool empty(const char* name) const {
        return check::records(erp::testing::file_bytes(out_.path() / name)).empty();
    }

    Clock clock_;
    TempFolder work_, out_;
};

TEST_P(In86Demo, TheDemoRecordWritesTheDecemberInvoices) {
    EXPECT_EQ(run_record("LVFLIN86", "0010100000000", "demo"), 7u);
    for (const char* f : {"NFCD.TXT", "NFLN.TXT", "NSCD.TXT"}) EXPECT_FALSE(empty(f)) << f;
}

// The second kept record, every flag chosen: the whole set of 23 files,
// the received notes, guides, stock rows, the inventory of 31/12/2026 and
// the structures of December's production among them.
TEST_P(In86Demo, TheRecordOfEveryFlagWritesTheWholeSet) {
    // The inventory book of 31/12/2026 first, as the README runs it.
    const std::string book = erp::txb::testing::record_of(erp::txb::testing::parameters());
    ASSERT_EQ(erp::txb::testing::run_book(*db, work_.path() / "LVFLGRIV", &book,
                                          (work_.path() / "LVFRGRIV.txt").string())
                  .result.view(),
              "00000");
    EXPECT_EQ(run_record("LVFLIN86-ALL", "1111111111111", "demo-all"), 23u);
    for (const char* f : {"NRMC.TXT", "NRMI.TXT", "NFIM.TXT", "RCPE.TXT", "INVE.TXT", "ESTE.TXT"})
        EXPECT_FALSE(empty(f)) << f;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(In86Demo);

}  // namespace
}  // namespace erp::txb::in86_testing
