// The read-only snapshot: a row another session commits meanwhile is not
// seen until the snapshot ends, on SQLite and PostgreSQL; a write inside it
// is refused on PostgreSQL; it does not begin over an open transaction.
#include <gtest/gtest.h>

#include <string>

#include "runtime/call/program.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/db/transaction.hpp"
#include "tests/support/testdb.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::db::snapshot_test {
namespace {

using erp::testing::Backend;

class SnapshotTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "CREATE TABLE TSTASNAP (ASNAP_COD CHAR(5) NOT NULL PRIMARY KEY);\n"
               "INSERT INTO TSTASNAP VALUES ('00001');\n";
    }
    int count(const DbContext& c) { return static_cast<int>(erp::testing::row_count(c, "TSTASNAP")); }
    DbContext other_session() {
        other_ = connect(db->config());
        EXPECT_TRUE(other_.ok()) << other_.error;
        return {ctx().database_type, other_.env, other_.conn};
    }
    void TearDown() override {
        disconnect(other_.env, other_.conn);
        DbTest::TearDown();
    }
    int reports = 0;
    RecordingFake reporter{std::string(kErrorReporter), [this](Args) {
                               ++reports;
                               return 7;
                           }};
    Connection other_;
};

TEST_P(SnapshotTest, ARowCommittedMeanwhileIsUnseenUntilTheEnd) {
    const DbContext other = other_session();
    ReadSnapshot snapshot;
    ASSERT_TRUE(snapshot.begin(ctx()));
    EXPECT_EQ(count(ctx()), 1);
    StatementRunner w(other);
    w.run("INSERT INTO TSTASNAP VALUES ('00002')");
    ASSERT_FALSE(w.failed()) << "another session writes while the snapshot reads";
    EXPECT_EQ(count(other), 2);
    EXPECT_EQ(count(ctx()), 1) << "the snapshot sees the database as it began";
    EXPECT_TRUE(snapshot.end());
    EXPECT_EQ(count(ctx()), 2);
    EXPECT_EQ(tx_state(ctx().conn), TxState::Idle);
    EXPECT_EQ(reports, 0);
}

TEST_P(SnapshotTest, DoesNotBeginOverAnOpenTransaction) {
    Transaction tx;
    ASSERT_TRUE(tx.begin(ctx()));
    ReadSnapshot snapshot;
    EXPECT_FALSE(snapshot.begin(ctx()));
    tx.rollback();
    EXPECT_TRUE(snapshot.begin(ctx()));
}

TEST_P(SnapshotTest, AWriteInsideIsRefusedOnPostgreSql) {
    if (GetParam() != Backend::PostgreSQL) GTEST_SKIP() << "SQLite has no read-only transaction";
    ReadSnapshot snapshot;
    ASSERT_TRUE(snapshot.begin(ctx()));
    StatementRunner w(ctx());
    w.run("INSERT INTO TSTASNAP VALUES ('00003')");
    EXPECT_TRUE(w.failed());
    snapshot.end();
    EXPECT_EQ(count(ctx()), 1);
}

// A long read inside the snapshot streams (a month's invoice lines are
// never held whole in memory) and still sees only the snapshot's rows: on
// SQLite the stepped statement stays with the read, where a whole read
// gives it back at once; on PostgreSQL the session holds a cursor.
TEST_P(SnapshotTest, AReadInsideStreamsTheSnapshotsRows) {
    ASSERT_EQ(db->exec("INSERT INTO TSTASNAP VALUES ('00002');\nINSERT INTO TSTASNAP VALUES ('00003');\n"), "");
    const DbContext other = other_session();
    ReadSnapshot snapshot;
    ASSERT_TRUE(snapshot.begin(ctx()));
    EXPECT_EQ(count(ctx()), 3);
    StatementRunner w(other);
    w.run("INSERT INTO TSTASNAP VALUES ('00009')");
    ASSERT_FALSE(w.failed());
    const std::size_t statements = live_handles(HandleKind::Stmt);
    Query q(ctx());
    q.stream("SELECT ASNAP_COD FROM TSTASNAP ORDER BY ASNAP_COD");
    char cod[5];
    q.bind(digits(cod));
    ASSERT_TRUE(q.fetch());
    if (GetParam() == Backend::SQLite) {
        EXPECT_EQ(live_handles(HandleKind::Stmt), statements + 1) << "the read was held whole";
    } else {
        char n[5];
        ASSERT_TRUE(read_one(ctx(), "SELECT COUNT(*) FROM pg_cursors", {digits(n)}));
        EXPECT_EQ(std::stoi(std::string(n, 5)), 1) << "no cursor of the session";
    }
    int rows = 1;
    while (q.fetch()) ++rows;
    EXPECT_EQ(rows, 3);
    q.close();
    EXPECT_TRUE(snapshot.end());
    EXPECT_EQ(count(ctx()), 4);
    EXPECT_EQ(reports, 0);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(SnapshotTest);

}  // namespace
}  // namespace erp::db
