// The connection's transaction: saves inside saves, a transaction kept
// across events, failed commits and rollbacks, a database that stops
// writing mid-session, lock waits and the session settings, on SQLite and
// PostgreSQL.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/transaction.hpp"
#include "tests/support/test_settings.hpp"
#include "tests/support/testdb.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::db::transaction_test {
namespace {

using erp::testing::Backend;
using erp::testing::DbTest;

constexpr int kReporterCode = 7;

class TransactionTest : public DbTest {
protected:
    std::string fixture_sql() const override {
        return "CREATE TABLE TSTAPECA (APECA_COD CHAR(5) NOT NULL PRIMARY KEY, APECA_NOME VARCHAR(40));\n"
               "INSERT INTO TSTAPECA VALUES ('00001', 'PORCA');\n"
               // A row of TSTAFILHO must have its parent by the commit.
               "CREATE TABLE TSTAPAI (APAI_COD CHAR(5) NOT NULL PRIMARY KEY);\n"
               "CREATE TABLE TSTAFILHO (AFILHO_COD CHAR(5) NOT NULL PRIMARY KEY,\n"
               "  AFILHO_PAI CHAR(5) REFERENCES TSTAPAI (APAI_COD) DEFERRABLE INITIALLY DEFERRED);\n";
    }
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (GetParam() == Backend::SQLite) {
            ASSERT_EQ(db->exec("PRAGMA foreign_keys = ON;"), "");
        }
    }
    int count(const DbContext& c, std::string_view where = "1 = 1") {
        return static_cast<int>(erp::testing::row_count(c, "TSTAPECA WHERE " + std::string(where)));
    }
    int insert(const DbContext& c, std::string_view cod) {
        StatementRunner w(c);
        w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('" + std::string(cod) + "')");
        return w.result();
    }
    // Another user's session, opened with its own settings.
    DbContext other_session(int lock_timeout_ms) {
        ConnectionConfig config = db->config();
        config.lock_timeout_ms = lock_timeout_ms;
        other_ = connect(config);
        EXPECT_TRUE(other_.ok()) << other_.error;
        return {ctx().database_type, other_.env, other_.conn};
    }
    void TearDown() override {
        disconnect(other_.env, other_.conn);
        DbTest::TearDown();
    }

    std::vector<std::string> reports;  // the SQLSTATE of each report
    RecordingFake reporter{std::string(kErrorReporter), [this](Args a) {
                               auto d = diagnostics(load_id(a[0].bytes()), load_id(a[1].bytes()),
                                                    load_id(a[2].bytes()));
                               reports.push_back(d.empty() ? "" : d[0].sqlstate);
                               return kReporterCode;
                           }};
    Connection other_;
};

// ---------------------------------------------------------------- nesting

TEST_P(TransactionTest, NestedSaveCommitsOnlyAtTheOutermostEnd) {
    struct Case {
        const char* name;
        bool outer_fails_first;  // the outer save's first INSERT is refused (duplicate key)
        int inner_result, outer_result;
        bool committed;
    } cases[] = {
        {"all succeed", false, 0, 0, true},
        {"inner body fails", false, 1, 0, false},
        {"outer body fails after the inner save", false, 0, 1, false},
        {"outer INSERT failed before the inner save", true, 0, 0, false},
    };
    int next = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string a = "000" + std::to_string(next++), b = "000" + std::to_string(next++),
                          d = "000" + std::to_string(next++);
        const int before = count(ctx());
        bool inner_committed = true;
        const bool committed = run_save(ctx(), [&] {
            insert(ctx(), c.outer_fails_first ? "00001" : a);
            inner_committed = run_save(ctx(), [&] {
                insert(ctx(), b);
                return c.inner_result;
            });
            EXPECT_EQ(count(db->second()), before) << "nothing is seen before the outermost end";
            insert(ctx(), d);
            return c.outer_result;
        });
        EXPECT_EQ(committed, c.committed);
        EXPECT_EQ(inner_committed, !c.outer_fails_first && c.inner_result == 0);
        EXPECT_EQ(count(db->second()), before + (c.committed ? 3 : 0));
        EXPECT_EQ(tx_state(db->conn()), TxState::Idle);
    }
    // Autocommit is on again: a plain statement is seen at once.
    insert(ctx(), "00099");
    EXPECT_EQ(count(db->second(), "APECA_COD = '00099'"), 1);
}

// ---------------------------------------------------------------- across events

// A small program that keeps its transaction in its storage between calls:
// "B" begins and inserts, "S" inserts inside a save of its own (which
// joins), "C" inserts and commits, "R" inserts and rolls back.
class KeepsATransaction : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        const DbContext ctx = DbContext::from_fields(a[2].str(), a[3], a[4]);
        const char op = a[0].data[0];
        if (op == 'B' && !tx_.begin(ctx)) return 1;
        auto insert = [&] {
            StatementRunner w(ctx);
            w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('" + std::string(a[1].str()) + "')");
            return w.result();
        };
        if (op == 'S') return run_save(ctx, insert) ? 0 : 1;
        insert();
        if (op == 'C') return tx_.commit() ? 0 : 1;
        if (op == 'R') tx_.rollback();
        return 0;
    }

private:
    Transaction tx_;
};
ERP_REGISTER_PROGRAM(KeepsATransaction, "PGMS\\TST\\TSTTX001.DLL");

TEST_P(TransactionTest, TransactionKeptAcrossEventsEndsWhole) {
    constexpr const char* kPath = "PGMS\\TST\\TSTTX001.DLL";
    struct Case {
        const char* name;
        std::vector<std::pair<char, std::string>> events;  // op and code, one call each
        bool cancel_at_end;
        int stored;
    } cases[] = {
        {"committed by the last event", {{'B', "00020"}, {'S', "00021"}, {'C', "00022"}}, false, 3},
        {"rolled back by the last event", {{'B', "00030"}, {'S', "00031"}, {'R', "00032"}}, false, 0},
        {"a failed step in the first event", {{'B', "00001"}, {'C', "00040"}}, false, 0},
        {"program cancelled while open", {{'B', "00050"}, {'S', "00051"}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = count(ctx());
        for (const auto& [op, code] : c.events) {
            char o[1] = {op}, k[5];
            std::memcpy(k, code.data(), 5);
            erp::call(kPath, o, k, db->database_type, db->env_handle, db->conn_handle);
            if (op != 'C' && op != 'R') {
                EXPECT_EQ(count(db->second()), before) << "nothing is seen between events";
                EXPECT_NE(tx_state(db->conn()), TxState::Idle);
            }
        }
        if (c.cancel_at_end) erp::cancel(kPath);
        EXPECT_EQ(tx_state(db->conn()), TxState::Idle);
        EXPECT_EQ(count(db->second()), before + c.stored);
    }
    erp::cancel(kPath);
}

// ---------------------------------------------------------------- broken connection

// After the break: one report in all, and nothing more runs or is stored.
void expect_broken_and_refusing(const DbContext& ctx, const DbContext& other,
                                const std::vector<std::string>& reports, std::size_t reports_at_break) {
    EXPECT_EQ(tx_state(ctx.conn), TxState::Broken);
    EXPECT_EQ(reports.size(), reports_at_break);
    bool body_ran = false;
    EXPECT_FALSE(run_save(ctx, [&] {
        body_ran = true;
        return 0;
    }));
    EXPECT_FALSE(body_ran) << "no save begins on a broken connection";
    StatementRunner w(ctx);
    EXPECT_EQ(w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00090')"), -1);
    char n[9] = "xxxxxxxx";
    EXPECT_FALSE(read_one(ctx, "SELECT COUNT(*) FROM TSTAPECA", {digits(n)}));
    EXPECT_TRUE(has_failed(ctx.conn));
    EXPECT_EQ(reports.size(), reports_at_break) << "the break is reported once";
    char m[9];
    ASSERT_TRUE(read_one(other, "SELECT COUNT(*) FROM TSTAPECA WHERE APECA_COD >= '00060'", {digits(m)}));
    EXPECT_EQ(std::stoi(std::string(m, 8)), 0) << "nothing written outside a transaction";
}

TEST_P(TransactionTest, FailedCommitLeavesTheConnectionBrokenAndNothingCommitted) {
    // The child row's parent is missing: the deferred check refuses the commit.
    const bool committed = run_save(ctx(), [&] {
        insert(ctx(), "00060");
        StatementRunner w(ctx());
        w.run("INSERT INTO TSTAFILHO (AFILHO_COD, AFILHO_PAI) VALUES ('00001', '00009')");
        return w.result();
    });
    EXPECT_FALSE(committed);
    ASSERT_EQ(reports.size(), 1u);
    expect_broken_and_refusing(ctx(), db->second(), reports, 1);
    // Closing the broken session releases everything.
    const std::size_t conns = live_handles(HandleKind::Conn);
    disconnect(db->env(), db->conn());
    EXPECT_EQ(live_handles(HandleKind::Conn), conns - 1);
}

// The database stops taking writes in the middle of a session: SQLite can
// no longer grow its files (a disk I/O error at the commit, after which
// SQLite has dropped the transaction and the rollback fails too);
// PostgreSQL loses the session's server process.
TEST_P(TransactionTest, DatabaseFailingWritesMidSessionStoresNothingAfterwards) {
    ASSERT_TRUE(run_save(ctx(), [&] { return insert(ctx(), "00002"); }));
    const DbContext other = db->second();
    std::size_t at_break = 0;
    if (GetParam() == Backend::SQLite) {
        namespace fs = std::filesystem;
        const std::string wal = db->sqlite_file() + "-wal";
        ASSERT_TRUE(fs::exists(wal)) << "the database is in write-ahead-log mode";
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = fs::file_size(wal);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool committed = run_save(ctx(), [&] { return insert(ctx(), "00061"); });
        setrlimit(RLIMIT_FSIZE, &old);  // the disk is well again
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(committed);
        EXPECT_EQ(reports.size(), 1u) << "the failed commit; the rollback after it is not reported again";
        at_break = reports.size();
    } else {
        char pid[12];
        ASSERT_TRUE(read_one(ctx(), "SELECT CAST(pg_backend_pid() AS VARCHAR(11))", {text(pid)}));
        const std::string kill = "SELECT pg_terminate_backend(" + std::string(pid, strnlen(pid, 11)) + ")";
        char done[1];
        EXPECT_TRUE(read_one(other, std::string(kill.c_str()), {text(done)}));
        const bool committed = run_save(ctx(), [&] {
            insert(ctx(), "00061");
            return insert(ctx(), "00062");
        });
        EXPECT_FALSE(committed);
        EXPECT_GE(reports.size(), 1u);
        at_break = reports.size();
    }
    expect_broken_and_refusing(ctx(), other, reports, at_break);
}

// ---------------------------------------------------------------- lock waits

TEST_P(TransactionTest, SaveBlockedByAnotherSessionsLockEndsWithinTheBound) {
    Transaction holder;
    ASSERT_TRUE(holder.begin(ctx()));
    StatementRunner(ctx()).run("UPDATE TSTAPECA SET APECA_NOME = 'ARRUELA' WHERE APECA_COD = '00001'");

    const DbContext other = other_session(1000);
    const auto start = std::chrono::steady_clock::now();
    const bool committed = run_save(other, [&] {
        StatementRunner w(other);
        w.run("UPDATE TSTAPECA SET APECA_NOME = 'PARAFUSO' WHERE APECA_COD = '00001'");
        return w.result();
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(committed);
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 4.0) << "the wait is bounded by the session's lock timeout";
    EXPECT_EQ(reports.size(), 1u) << "the refusal is reported once";
    EXPECT_EQ(tx_state(other.conn), TxState::Idle) << "a refused lock does not break the session";

    EXPECT_TRUE(holder.commit());
    EXPECT_TRUE(run_save(other, [&] {
        StatementRunner w(other);
        w.run("UPDATE TSTAPECA SET APECA_NOME = 'PARAFUSO' WHERE APECA_COD = '00002'");
        return w.result();
    }));
    char nome[10];
    ASSERT_TRUE(read_one(other, "SELECT APECA_NOME FROM TSTAPECA WHERE APECA_COD = '00001'", {text(nome)}));
    EXPECT_EQ(std::string(nome, 10), "ARRUELA   ");
}

// ---------------------------------------------------------------- settings

TEST_P(TransactionTest, SessionSettings) {
    auto value = [&](std::string_view sql) {
        char v[20];
        EXPECT_TRUE(read_one(ctx(), sql, {text(v)})) << sql;
        std::string s(v, sizeof v);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    if (GetParam() == Backend::SQLite) {
        EXPECT_EQ(value("PRAGMA journal_mode"), "wal");
        EXPECT_EQ(value("PRAGMA synchronous"), "0") << "the tests' sessions do not wait for the disk";
        EXPECT_EQ(value("PRAGMA busy_timeout"), "5000");
        // The product's sessions wait for the disk at every commit: that is
        // the default, which only the tests' main changes.
        EXPECT_TRUE(erp::testing::product_defaults().commits_wait_for_disk);
        const bool before = set_commits_wait_for_disk(true);
        Connection product = connect(db->config());
        set_commits_wait_for_disk(before);
        ASSERT_TRUE(product.ok()) << product.error;
        char v[4];
        EXPECT_TRUE(read_one({ctx().database_type, product.env, product.conn}, "PRAGMA synchronous", {text(v)}));
        EXPECT_EQ(std::string_view(v, 1), "2") << "FULL";
        disconnect(product.env, product.conn);
    } else {
        EXPECT_EQ(value("SHOW lock_timeout"), "5s");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TransactionTest);

}  // namespace
}  // namespace erp::db
