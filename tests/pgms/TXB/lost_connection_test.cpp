// The fiscal file, the inventory book and the IN86 set at a lost
// connection: the server drops the run's session (PostgreSQL: the backend
// ended by another session; SQLite, which never loses its file, has its
// connection marked lost as the driver's failure would) while a reader
// program called once per document or item works on the second of three.
// Each run stops there: it answers a failure code (never "00000"), its
// report names no document or item after that one, and it leaves no
// partial output (no text file, no book rows). The book and the IN86 set
// name the item or invoice at hand; the fiscal file names the scan the
// loss broke off. The fiscal file and the IN86 set word the stop alike:
// the connection lost at the document.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00183.hpp"
#include "routines/CHK/CHK00217.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/pgms/TXB/txbi0002_support.hpp"
#include "tests/pgms/TXB/txbi0004_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/lost_connection.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::lost_connection_test {
namespace {

namespace fs = std::filesystem;

// Stands in for a reader program called once per document or item: on the
// first call whose key argument (`key_arg`) starts with `at`, it ends the
// run's session; every call answers that the reader found nothing, with
// `answer` in the argument `answer_arg` when one is given (-1: none).
class DropAtKey {
public:
    DropAtKey(erp::testing::TestDatabase& db, std::string path, std::size_t key_arg, std::string at,
              int answer_arg = -1, std::string answer = {})
        : fake_(std::move(path), [&db, this, key_arg, at, answer_arg, answer](Args a) {
              if (answer_arg >= 0) text_store(a[static_cast<std::size_t>(answer_arg)].bytes(), answer);
              if (!dropped_ && a[key_arg].str().starts_with(at)) {
                  dropped_ = true;
                  erp::testing::drop_connection(db);
              }
              return 0;
          }) {}
    bool dropped() const { return dropped_; }

private:
    bool dropped_ = false;
    ScopedFake fake_;
};

// Whether `text` holds `what`, and none of `after`.
void expect_stopped_at(const std::string& text, std::string_view what, std::initializer_list<std::string_view> after) {
    EXPECT_NE(text.find(what), std::string::npos) << what << " not named:\n" << text;
    for (std::string_view a : after) EXPECT_EQ(text.find(a), std::string::npos) << a << " named after the loss";
}

// ---------------------------------------------------------------- fiscal file

// The demo's December booked (its issued invoices S 8001 to S 8003 in
// block C); the loss comes while S 8001's referenced documents are read.
class EfdLostConnection : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }
    erp::testing::TempFolder work_;
};

TEST_P(EfdLostConnection, TheFileStopsInTheScanAndIsNotWritten) {
    ASSERT_EQ(efd_testing::book_demo_month(*db, work_.path()), "00000");
    ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ' WHERE ANFCD_NUM_NOTA >= '0000008005' AND "
                       "ANFCD_NUM_NOTA <= '0000008009';\n"),
              "");
    EfdParameterRecord r = efd_testing::record("01122026", "31122026", "020", work_.path());
    r.block_c.set("1");
    const DropAtKey drop(*db, routines::CHK00183, 2, "0000008001");
    const erp::testing::BatchRunItems run = efd_testing::run(r, *db, work_.path());
    ASSERT_TRUE(drop.dropped()) << run.result.view();
    EXPECT_EQ(run.result.view(), "01599");
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    expect_stopped_at(page, "CONEXAO COM O BANCO DE DADOS PERDIDA NO DOCUMENTO NF S 0000008001", {"8002", "8003"});
    EXPECT_NE(page.find("NENHUM ARQUIVO FOI GRAVADO"), std::string::npos) << page;
    EXPECT_FALSE(fs::exists(work_.path() / "efd.txt"));
    for (const auto& f : fs::directory_iterator(work_.path()))
        EXPECT_NE(f.path().extension(), ".tmp") << f.path() << " left behind";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdLostConnection);

// ---------------------------------------------------------------- inventory book

// Three items, each on a receiving note in transit; the loss comes while
// the stored row of the second is looked up (CHK00217, which answers "not
// found").
class BookLostConnection : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        std::string sql = testing::registers_sql();
        int note = 0;
        for (const char* item : {"B-1", "B-2", "B-3"}) {
            sql += testing::item_sql(item);
            testing::ReceiptLine r;
            r.item = item;
            r.note = fmt::format("{:010}", ++note);
            sql += testing::receipt_sql(r);
        }
        return sql;
    }
    erp::testing::TempFolder dir_;
    testing::Clock clock_;
};

TEST_P(BookLostConnection, TheBookStopsAtTheItemAndNothingIsStored) {
    const DropAtKey drop(*db, routines::CHK00217, 1, "B-2", 17, "00100");
    const std::string record = testing::record_of(testing::parameters());
    const testing::BookRun r =
        testing::run_book(*db, dir_.path() / "LVFLGRIV", &record, (dir_.path() / "LVFRGRIV.txt").string());
    ASSERT_TRUE(drop.dropped()) << r.result.view() << erp::testing::file_bytes(dir_.path() / "LVFRGRIV.txt");
    EXPECT_EQ(r.result.view(), "01599");
    const std::string report = erp::testing::file_bytes(dir_.path() / "LVFRGRIV.txt");
    expect_stopped_at(report, "\nB-2 ", {"B-3"});
    EXPECT_NE(report.find("LIVRO NAO GRAVADO: FALHA DO BANCO DE DADOS; NADA FOI GRAVADO"), std::string::npos)
        << report;
    EXPECT_TRUE(testing::own_rows(db->second()).empty()) << "rows of a book stopped halfway";
    EXPECT_EQ(testing::header_row(db->second()), "");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BookLostConnection);

// ---------------------------------------------------------------- IN86

// Three issued invoices of one line; the loss comes while the second's
// observations are read (CHK00160).
class In86LostConnection : public erp::testing::DbTest, protected in86_testing::In86Folders {
protected:
    std::string fixture_sql() const override {
        std::string sql = in86_testing::registers_sql();
        for (const char* number : {"0000000101", "0000000102", "0000000103"}) {
            in86_testing::Invoice i;
            i.number = number;
            sql += in86_testing::invoice_sql(i) + in86_testing::line_sql(i, {});
        }
        return sql;
    }
    in86_testing::Clock clock_;
};

TEST_P(In86LostConnection, TheSetStopsAtTheInvoiceAndNoFileIsLeft) {
    const DropAtKey drop(*db, routines::CHK00160, 2, "0000000102");
    const std::string record = in86_testing::parameters("35", out_.path().string() + "/");
    const in86_testing::In86Result r = in86_testing::run_in86(*db, work_.path() / "LVFLIN86", &record, print());
    ASSERT_TRUE(drop.dropped());
    EXPECT_EQ(r.result.view(), "01599");
    const std::string page = erp::testing::file_bytes(work_.path() / "LVFRIN86");
    expect_stopped_at(page, "NOTA FISCAL: S 0000000102", {"0000000103"});
    // Worded as the fiscal file words it: the loss, not a failed read.
    EXPECT_NE(page.find("CONEXAO COM O BANCO DE DADOS PERDIDA NO DOCUMENTO S 0000000102"), std::string::npos)
        << page;
    EXPECT_EQ(page.find("lidos"), std::string::npos) << page;
    EXPECT_EQ(made(), std::set<std::string>{}) << "files of a set stopped halfway";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(In86LostConnection);

}  // namespace
}  // namespace erp::txb
