// A connection whose server ends the session: the loss is reported once,
// every later statement on it fails without reaching the driver (a batch run
// counts the failures), and restore() opens it again under the same ids. A
// transaction object open across the loss ends rolled back on the new
// connection; afterwards the connection commits as before. A restore hook
// that refuses leaves the connection lost. SQLite never loses its
// connection.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/restore_progress.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/transaction.hpp"
#include "tests/support/testdb.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::db::reconnect_test {
namespace {

using erp::testing::Backend;
using erp::testing::DbTest;

// Whether the restore hook this test adds refuses (the session layer's
// answer when its locks are another's).
bool refuse_restore = false;
[[maybe_unused]] const bool hook_added = [] {
    add_restore_hook([](Id, Id) { return !refuse_restore; });
    return true;
}();

class ReconnectTest : public DbTest {
protected:
    std::string fixture_sql() const override {
        return "CREATE TABLE TSTAPECA (APECA_COD CHAR(5) NOT NULL PRIMARY KEY);\n"
               "INSERT INTO TSTAPECA VALUES ('00001');\n";
    }
    void SetUp() override {
        DbTest::SetUp();
        refuse_restore = false;
        set_restore_policy({3, std::chrono::milliseconds(50)});
    }
    void TearDown() override {
        set_restore_policy({});
        DbTest::TearDown();
    }
    int count(const DbContext& c) { return static_cast<int>(erp::testing::row_count(c, "TSTAPECA")); }
    int insert(std::string_view cod) {
        StatementRunner w(ctx());
        w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('" + std::string(cod) + "')");
        return w.result();
    }
    // The server ends the main session, as a restart does to every session.
    void end_main_session_on_server() {
        char pid[12];
        ASSERT_TRUE(read_one(ctx(), "SELECT pg_backend_pid()", {text(pid)}));
        const std::string p = std::string(pid, sizeof pid).substr(0, std::string(pid, sizeof pid).find(' '));
        const DbContext other = db->second();
        char done[8];
        ASSERT_TRUE(read_one(other, "SELECT pg_terminate_backend(" + p + ")", {text(done)}));
        for (int i = 0; i < 200; ++i) {
            char n[9];
            ASSERT_TRUE(read_one(other, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid = " + p, {digits(n)}));
            if (std::stoi(std::string(n, sizeof n)) == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "the server did not end the session";
    }

    std::vector<std::string> reports;  // the SQLSTATE of each report
    RecordingFake reporter{std::string(kErrorReporter), [this](Args a) {
                               auto d = diagnostics(load_id(a[0].bytes()), load_id(a[1].bytes()),
                                                    load_id(a[2].bytes()));
                               reports.push_back(d.empty() ? "" : d[0].sqlstate);
                               return -1;
                           }};
};

TEST_P(ReconnectTest, LostConnectionIsReportedOnceAndOpenedAgainUnderItsIds) {
    if (GetParam() == Backend::SQLite) {
        // A failure on the embedded database is never a lost connection.
        EXPECT_NE(insert("00001"), 0);
        EXPECT_FALSE(connection_lost(ctx().conn));
        EXPECT_EQ(restore(ctx().conn), Restored::not_lost);
        EXPECT_EQ(insert("00002"), 0);
        return;
    }
    const Id conn = ctx().conn;
    const DbContext other = db->second();
    Transaction kept;  // a transaction kept across events, open when the server goes away
    ASSERT_TRUE(kept.begin(ctx()));
    ASSERT_EQ(insert("00002"), 0);
    Query open_read(ctx());
    char cod[5];
    ASSERT_EQ(open_read.exec("SELECT APECA_COD FROM TSTAPECA"), 0);
    open_read.bind(text(cod));
    end_main_session_on_server();
    const std::uint64_t failures = failure_count(conn);

    EXPECT_NE(insert("00003"), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("08") || reports[0].starts_with("57P0")) << reports[0];
    EXPECT_TRUE(connection_lost(conn));
    // Nothing more reaches the driver or is reported; each failure counts.
    EXPECT_NE(insert("00004"), 0);
    EXPECT_FALSE(open_read.fetch());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_GE(failure_count(conn), failures + 2);

    // Each try is told before it is made (a screen shows "tentativa 1 de 3").
    std::vector<std::pair<int, int>> tries;
    {
        const ScopedRestoreProgress told([&](int attempt, int of) { tries.emplace_back(attempt, of); });
        ASSERT_EQ(restore(conn), Restored::reconnected);
    }
    EXPECT_EQ(tries, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(ctx().conn, conn);
    EXPECT_FALSE(connection_lost(conn));
    EXPECT_EQ(tx_state(conn), TxState::RollbackOnly);
    // The read from before the loss ends quietly; the kept transaction runs
    // on but can only roll back.
    EXPECT_FALSE(open_read.fetch());
    open_read.close();
    EXPECT_EQ(insert("00005"), 0);
    EXPECT_FALSE(kept.commit());
    EXPECT_EQ(tx_state(conn), TxState::Idle);
    EXPECT_EQ(count(other), 1);
    // The connection works as before: a save commits.
    EXPECT_TRUE(run_save(ctx(), [&] { return insert("00006"); }));
    EXPECT_EQ(count(other), 2);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_GE(failure_count(conn), failures + 2) << "a batch run still knows it failed";
}

TEST_P(ReconnectTest, RefusedRestoreLeavesTheConnectionLost) {
    if (GetParam() == Backend::SQLite) GTEST_SKIP() << "SQLite never loses its connection";
    end_main_session_on_server();
    EXPECT_NE(insert("00002"), 0);
    refuse_restore = true;
    EXPECT_EQ(restore(ctx().conn), Restored::refused);
    EXPECT_TRUE(connection_lost(ctx().conn));
    EXPECT_NE(insert("00003"), 0);
    EXPECT_EQ(reports.size(), 1u);
    refuse_restore = false;
    EXPECT_EQ(restore(ctx().conn), Restored::reconnected);
    EXPECT_EQ(insert("00003"), 0);
    EXPECT_EQ(count(db->second()), 2);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReconnectTest);

}  // namespace
}  // namespace erp::db
