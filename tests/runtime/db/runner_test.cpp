// The statement runner (writer and reader forms) and the save bracket, on
// SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/db/wait_hook.hpp"
#include "tests/support/testdb.hpp"
#include "tests/support/test_fields.hpp"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's allocator
#else
#include <malloc.h>
#endif

namespace erp::db::runner_test {
namespace {

using erp::testing::DbTest;

// The bytes the process has allocated and not yet given back.
std::size_t allocated_bytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

constexpr int kReporterCode = 7;

// One report as the error routine received it, with what the driver said
// about the statement at that moment.
struct Report {
    Id stmt, env, conn;
    std::string sqlstate;
};

class RunnerTest : public DbTest {
protected:
    std::string fixture_sql() const override {
        return "CREATE TABLE TSTAPECA (APECA_COD CHAR(5) NOT NULL PRIMARY KEY, APECA_NOME VARCHAR(40),\n"
               "  APECA_DATA CHAR(8), APECA_VALOR DECIMAL(12,2));\n"
               "INSERT INTO TSTAPECA VALUES ('00001', 'Ação', '20240305', 12.50);\n"
               "INSERT INTO TSTAPECA VALUES ('00002', 'PARAFUSO SEXTAVADO M8', NULL, NULL);\n"
               "INSERT INTO TSTAPECA VALUES ('00003', NULL, '20210318', 0);\n";
    }
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        statements_before = live_handles(HandleKind::Stmt);
    }
    // Counts rows through a plain reader on any session.
    int count(const DbContext& c, std::string_view where = "1 = 1") {
        return static_cast<int>(erp::testing::row_count(c, "TSTAPECA WHERE " + std::string(where)));
    }
    std::vector<Report> reports;
    RecordingFake reporter{std::string(kErrorReporter), [this](Args a) {
                               Report r{load_id(a[0].bytes()), load_id(a[1].bytes()), load_id(a[2].bytes()), {}};
                               auto d = diagnostics(r.stmt, r.env, r.conn);
                               if (!d.empty()) r.sqlstate = d[0].sqlstate;
                               reports.push_back(r);
                               return kReporterCode;
                           }};
    std::size_t statements_before = 0;
};

// ---------------------------------------------------------------- writer form

TEST_P(RunnerTest, WriterReportsFailureFreesHandleAndGoesOn) {
    StatementRunner w(ctx());
    EXPECT_EQ(w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00010')"), 0);
    EXPECT_TRUE(reports.empty());

    w.run("INSERT INTO TSTANADA (X) VALUES ('1')");  // no such table
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].stmt, 0u) << "reported while the statement was live";
    EXPECT_EQ(reports[0].env, db->env());
    EXPECT_EQ(reports[0].conn, db->conn());
    EXPECT_FALSE(reports[0].sqlstate.empty());
    EXPECT_EQ(w.last_rc(), 0) << "the release succeeded after the failure";
    EXPECT_EQ(w.first_failure(), kReporterCode);
    EXPECT_EQ(w.result(), kReporterCode);
    EXPECT_TRUE(has_failed(db->conn()));

    w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00011')");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(w.result(), kReporterCode) << "the first failure is kept";
    EXPECT_EQ(count(ctx(), "APECA_COD IN ('00010', '00011')"), 2);
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements_before);
}

TEST_P(RunnerTest, WriterAfterFailedAllocationStillRunsEveryStep) {
    DbContext dead{ctx().database_type, db->env(), 0};  // no connection: allocation fails
    StatementRunner w(dead);
    w.run("DELETE FROM TSTAPECA");
    // Allocation, execution and release are each reported.
    EXPECT_EQ(reports.size(), 3u);
    for (const Report& r : reports) EXPECT_EQ(r.stmt, 0u);
    EXPECT_EQ(w.last_rc(), kReporterCode);
    EXPECT_EQ(count(ctx()), 3);
}

TEST_P(RunnerTest, UpdateTouchingNoRowIsNoFailure) {
    StatementRunner w(ctx());
    EXPECT_EQ(w.run("DELETE FROM TSTAPECA WHERE APECA_COD = '99999'"), 0);
    EXPECT_FALSE(w.failed());
    EXPECT_TRUE(reports.empty());
}

TEST_P(RunnerTest, StaticCursorOnlyForSqlServer) {
    const std::size_t before = static_cursor_requests();
    for (std::string_view type : {"SYBASEANY      ", "SYBASESRV      ", "SQLSERVERX     ", "ORACLE         "}) {
        StatementRunner w({type, db->env(), db->conn()});
        w.run("DELETE FROM TSTAPECA WHERE APECA_COD = '99999'");
    }
    EXPECT_EQ(static_cursor_requests(), before);
    StatementRunner w({"SQLSERVER      ", db->env(), db->conn()});
    w.run("DELETE FROM TSTAPECA WHERE APECA_COD = '99999'");
    EXPECT_EQ(static_cursor_requests(), before + 1);
}

TEST_P(RunnerTest, QuoteInTextReachesDatabaseAsData) {
    const std::string cod = "00020", nome = "D'AVILA'; DROP TABLE TSTAPECA; --";
    SqlBuilder sql;
    sql << "INSERT INTO TSTAPECA (APECA_COD, APECA_NOME) VALUES (";
    sql.digits(cod) << ", ";
    sql.text(nome) << ")";
    StatementRunner w(ctx());
    EXPECT_EQ(w.run(sql.str()), 0);
    char back[40];
    EXPECT_TRUE(read_one(ctx(), "SELECT APECA_NOME FROM TSTAPECA WHERE APECA_COD = '00020'", {text(back)}));
    EXPECT_EQ(std::string(back, nome.size()), nome);
    EXPECT_EQ(count(ctx()), 4);

    // The same text as a key in a reader's WHERE clause finds its row, and a
    // digits key holding a quote is refused before any SQL exists.
    SqlBuilder where;
    where << "SELECT APECA_COD FROM TSTAPECA WHERE APECA_NOME = ";
    where.text(nome);
    char cod_back[5];
    EXPECT_TRUE(read_one(ctx(), where.str(), {digits(cod_back)}));
    EXPECT_EQ(std::string(cod_back, 5), cod);
    SqlBuilder bad;
    EXPECT_THROW(bad.digits(std::string_view("0'1--")), SqlValueError);
}

// ---------------------------------------------------------------- reader form

TEST_P(RunnerTest, ReaderFillsAdjacentFixedFields) {
    // Adjacent fields, as in a row buffer: no NUL may land in a neighbour.
    struct Row {
        char cod[5], nome[10], data[8], guard[3];
    } row;
    std::memset(&row, '#', sizeof row);
    Query q(ctx());
    q.exec("SELECT APECA_COD, APECA_NOME, APECA_DATA FROM TSTAPECA ORDER BY APECA_COD");
    q.bind(row.cod, Kind::Digits);
    q.bind(row.nome);
    q.bind(row.data, Kind::Digits);
    struct Expect {
        std::string cod, nome, data;
    } expected[] = {
        {"00001", "A\xE7\xE3o      ", "20240305"},  // UTF-8 in the database, Latin-1 here
        {"00002", "PARAFUSO S", "00000000"},         // cut on the right; NULL date -> zeros
        {"00003", "          ", "20210318"},         // NULL text -> spaces
    };
    for (const Expect& e : expected) {
        ASSERT_TRUE(q.fetch());
        EXPECT_EQ(std::string(row.cod, 5), e.cod);
        EXPECT_EQ(std::string(row.nome, 10), e.nome);
        EXPECT_EQ(std::string(row.data, 8), e.data);
        EXPECT_EQ(std::string(row.guard, 3), "###");
    }
    EXPECT_FALSE(q.fetch());
    EXPECT_EQ(q.last_rc(), 100);
    EXPECT_FALSE(q.fetch()) << "the end stays the end";
    q.close();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements_before);
}

TEST_P(RunnerTest, LatinOneRoundTripAndWideCut) {
    StatementRunner w(ctx());
    w.run("INSERT INTO TSTAPECA (APECA_COD, APECA_NOME) VALUES ('00030', 'Jos\xE9 \xC7\xE3o Ch\xE2ntal')");
    char two[2];
    char nome[20];
    // A value many times wider than its field: cut, not a failed fetch.
    ASSERT_TRUE(read_one(ctx(), "SELECT APECA_NOME, APECA_NOME FROM TSTAPECA WHERE APECA_COD = '00030'",
                         {text(two), text(nome)}));
    EXPECT_EQ(std::string(nome, 20), "Jos\xE9 \xC7\xE3o Ch\xE2ntal    ");
    EXPECT_EQ(std::string(two, 2), "Jo");
    EXPECT_TRUE(reports.empty());
}

// Amounts summed or computed by the database read as the amounts they are
// (SQLite sums floating values: 1.23 ten times is 12.299999999999997), and
// values that need all their digits keep them.
TEST_P(RunnerTest, SumsAndComputedAmountsReadAsTheirDecimals) {
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += "INSERT INTO TSTAPECA (APECA_COD, APECA_VALOR) VALUES ('1" +
                                         std::to_string(1000 + i) + "', 1.23);\n";
    ASSERT_EQ(db->exec(rows), "");
    struct Case {
        std::string select, read;
    } cases[] = {
        {"SELECT SUM(APECA_VALOR) FROM TSTAPECA WHERE APECA_COD LIKE '11%'", "12.3"},
        {"SELECT SUM(APECA_VALOR) * 3 FROM TSTAPECA WHERE APECA_COD LIKE '11%'", "36.9"},
        {"SELECT 0.1 + 0.2 FROM TSTAPECA WHERE APECA_COD = '00001'", "0.3"},
        {"SELECT -1.1 - 2.2 FROM TSTAPECA WHERE APECA_COD = '00001'", "-3.3"},
        {"SELECT APECA_VALOR FROM TSTAPECA WHERE APECA_COD = '00001'", "12.5"},
        {"SELECT APECA_COD FROM TSTAPECA WHERE APECA_COD = '00001'", "00001"},
    };
    for (const Case& c : cases) {
        char v[30];
        ASSERT_TRUE(read_one(ctx(), c.select, {text(v)})) << c.select;
        std::string got(v, sizeof v);
        got.erase(got.find_last_not_of(' ') + 1);
        // PostgreSQL keeps the decimals of its exact numbers ("12.30").
        if (got.find('.') != std::string::npos) got.erase(got.find_last_not_of('0') + 1);
        EXPECT_EQ(got, c.read) << c.select;
    }
}

TEST_P(RunnerTest, NoRowLeavesFieldsAsPassed) {
    char nome[10];
    std::memset(nome, 'x', sizeof nome);
    EXPECT_FALSE(read_one(ctx(), "SELECT APECA_NOME FROM TSTAPECA WHERE APECA_COD = '99999'", {text(nome)}));
    EXPECT_EQ(std::string(nome, 10), "xxxxxxxxxx");
    EXPECT_TRUE(reports.empty());
}

TEST_P(RunnerTest, FailedExecIsReportedAndEndsCleanly) {
    char nome[10];
    std::memset(nome, 'x', sizeof nome);
    Query q(ctx());
    q.exec("SELECT APECA_NADA FROM TSTAPECA");
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports[0].stmt, 0u);
    q.bind(nome);
    EXPECT_FALSE(q.fetch());
    EXPECT_NE(q.last_rc(), 0);
    q.close();
    EXPECT_GE(reports.size(), 2u) << "the fetch on the failed statement is reported too";
    EXPECT_EQ(std::string(nome, 10), "xxxxxxxxxx");
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements_before);
}

TEST_P(RunnerTest, StatementOutlivingItsConnectionClosesQuietly) {
    const DbContext other = db->second();
    char nome[10];
    {
        Query q(other);
        q.exec("SELECT APECA_NOME FROM TSTAPECA ORDER BY APECA_COD");
        q.bind(nome);
        ASSERT_TRUE(q.fetch());
        disconnect(other.env, other.conn);
    }  // the open statement ends after its connection
    EXPECT_TRUE(reports.empty()) << "a statement closed with its connection is no failure";
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements_before);
}

TEST_P(RunnerTest, ForEachRowStopsWhenTableIsFull) {
    char cod[5];
    std::string seen;
    const std::size_t rows = for_each_row(ctx(), "SELECT APECA_COD FROM TSTAPECA ORDER BY APECA_COD",
                                          {digits(cod)}, [&] {
                                              seen.append(cod, 5);
                                              return seen.size() < 10;  // room for two rows
                                          });
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(seen, "0000100002");
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements_before);
}

// A read of the default form keeps every row when a save runs inside its
// loop; a streamed read gives the same rows, for a text and for a builder,
// and a save begun inside its loop is a programming error where the driver
// streams (it would end the rows early without a word).
TEST_P(RunnerTest, ReadsKeepTheirRowsAndAStreamedReadRefusesASaveInsideItsLoop) {
    for (int i = 4; i <= 40; ++i)
        StatementRunner(ctx()).run("INSERT INTO TSTAPECA (APECA_COD, APECA_NOME) VALUES ('" +
                                   std::string(5 - std::to_string(i).size(), '0') + std::to_string(i) + "', 'X')");
    const std::string all = "SELECT APECA_COD FROM TSTAPECA ORDER BY APECA_COD";
    char cod[5];
    const auto read = [&](auto&& start, bool save_at_third) {
        Query q(ctx());
        start(q);
        q.bind(digits(cod));
        int rows = 0;
        while (q.fetch()) {
            if (++rows == 3 && save_at_third) {
                EXPECT_TRUE(run_save(ctx(), [&] {
                    StatementRunner w(ctx());
                    w.run("UPDATE TSTAPECA SET APECA_NOME = 'Y' WHERE APECA_COD = '00040'");
                    return w.result();
                }));
            }
        }
        return rows;
    };
    EXPECT_EQ(read([&](Query& q) { q.exec(all); }, true), 40);
    EXPECT_EQ(read([&](Query& q) { q.stream(all); }, false), 40);
    SqlBuilder b;
    b << "SELECT APECA_COD FROM TSTAPECA WHERE APECA_NOME = ";
    b.text(std::string_view("X"));
    b << " ORDER BY APECA_COD";
    EXPECT_EQ(read([&](Query& q) { q.exec(b); }, true), 36);  // 00040 was saved as "Y"
    EXPECT_EQ(read([&](Query& q) { q.stream(b); }, false), 36);
    if (GetParam() == erp::testing::Backend::SQLite) {
        EXPECT_THROW(read([&](Query& q) { q.stream(all); }, true), std::logic_error);
    } else {
        EXPECT_EQ(read([&](Query& q) { q.stream(all); }, true), 40);
    }
    // Inside a transaction nothing streams: a save there only joins it.
    Transaction outer;
    ASSERT_TRUE(outer.begin(ctx()));
    EXPECT_EQ(read([&](Query& q) { q.stream(all); }, true), 40);
    outer.rollback();
    EXPECT_TRUE(reports.empty());
}

// A whole read takes its rows before the first fetch however they reach the
// client (on SQLite a statement without parameters is stepped through and
// held by the query): every row and value as bound, a value longer than
// the pieces it is taken in, a builder without values, a whole read inside
// a streamed one's loop, and a statement already given back, so that a
// streamed read opened after it still streams.
TEST_P(RunnerTest, WholeReadsHoldEveryRowAndValue) {
    const std::string long_value = GetParam() == erp::testing::Backend::SQLite
                                       ? "SUBSTR(REPLACE(HEX(ZEROBLOB(5000)), '00', 'AB'), 1, 9001)"
                                       : "SUBSTR(REPEAT('ABAB', 5000), 1, 9001)";
    std::string expected;
    for (int i = 0; i < 9001; ++i) expected += i % 2 == 0 ? 'A' : 'B';
    std::vector<char> wide(9010, 'x');
    char cod[5];
    Query q(ctx());
    q.exec("SELECT APECA_COD, " + long_value + " FROM TSTAPECA ORDER BY APECA_COD");
    q.bind(digits(cod));
    q.bind({wide.data(), wide.size()});
    int rows = 0;
    while (q.fetch()) {
        ++rows;
        EXPECT_EQ(std::string(wide.data(), 9001), expected);
        EXPECT_EQ(std::string(wide.data() + 9001, 9), std::string(9, ' '));
    }
    EXPECT_EQ(rows, 3);
    q.close();

    // Inside a streamed read's loop, with a builder that has no values.
    SqlBuilder no_values;
    no_values << "SELECT COUNT(*) FROM TSTAPECA";
    char n[5];
    Query outer(ctx());
    outer.stream("SELECT APECA_COD FROM TSTAPECA ORDER BY APECA_COD");
    outer.bind(digits(cod));
    rows = 0;
    while (outer.fetch()) {
        ++rows;
        ASSERT_TRUE(read_one(ctx(), no_values, {digits(n)}));
        EXPECT_EQ(std::stoi(std::string(n, 5)), 3);
    }
    EXPECT_EQ(rows, 3);
    outer.close();

    if (GetParam() == erp::testing::Backend::SQLite) {
        Query whole(ctx());
        whole.exec("SELECT APECA_COD FROM TSTAPECA ORDER BY APECA_COD");  // open, not read
        Query streamed(ctx());
        streamed.stream("SELECT APECA_COD FROM TSTAPECA ORDER BY APECA_COD");
        streamed.bind(digits(cod));
        ASSERT_TRUE(streamed.fetch());
        EXPECT_TRUE(run_save(ctx(), [&] {
            return StatementRunner(ctx()).run("UPDATE TSTAPECA SET APECA_NOME = 'Z' WHERE APECA_COD = '00002'");
        }));
        EXPECT_THROW(while (streamed.fetch()) {}, std::logic_error) << "the streamed read stepped";
        whole.bind(digits(cod));
        rows = 0;
        while (whole.fetch()) ++rows;
        EXPECT_EQ(rows, 3);
    }
    EXPECT_TRUE(reports.empty());
}

// The memory a whole read keeps for its rows grows with them: a screen
// runs dozens of one-row reads for every key, and a block sized for a
// company's table taken for each of them (allocated, touched and given
// back every time) made every such read many times slower.
TEST_P(RunnerTest, AWholeReadKeepsMemoryInProportionToItsRows) {
    struct Case {
        const char* what;
        std::string sql;
        std::size_t rows, most_bytes;
    };
    // 3,000 rows of about 140 bytes: some 420 KB of values.
    const std::string wide_rows =
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3000) "
        "SELECT APECA_COD, " +
        std::string(GetParam() == erp::testing::Backend::SQLite ? "SUBSTR(REPLACE(HEX(ZEROBLOB(70)), '00', 'AB'), 1, 130)"
                                                                 : "SUBSTR(REPEAT('AB', 70), 1, 130)") +
        " FROM TSTAPECA, N WHERE APECA_COD = '00001'";
    const Case cases[] = {
        {"one row", "SELECT APECA_COD, APECA_NOME FROM TSTAPECA WHERE APECA_COD = '00001'", 1, 64 * 1024},
        {"no row", "SELECT APECA_COD, APECA_NOME FROM TSTAPECA WHERE APECA_COD = '99999'", 0, 64 * 1024},
        {"3,000 rows", wide_rows, 3000, 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char cod[5], value[140];
        Query q(ctx());
        const std::size_t before = allocated_bytes();
        ASSERT_EQ(q.exec(c.sql), 0);
        const std::size_t held = allocated_bytes() - before;
        EXPECT_LT(held, c.most_bytes);
        q.bind(digits(cod));
        q.bind(text(value));
        std::size_t rows = 0;
        while (q.fetch()) ++rows;
        EXPECT_EQ(rows, c.rows);
    }
    EXPECT_TRUE(reports.empty());
}

// A long whole read shows the wait indicator while the database works,
// and ends it with the read: on SQLite the work is done as the rows are
// stepped to and held, after the driver's execution has returned.
TEST_P(RunnerTest, ALongWholeReadShowsTheWaitIndicator) {
    const bool sqlite = GetParam() == erp::testing::Backend::SQLite;
    const int expected = sqlite ? 100000 : 1000;
    const std::string many =
        sqlite ? "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) SELECT I FROM N"
               : "SELECT G FROM generate_series(1, 1000) G, (SELECT pg_sleep(0.05)) S";
    std::vector<bool> heard;
    {
        const ScopedWaitHook hook([&](bool waiting) { heard.push_back(waiting); }, std::chrono::milliseconds(10));
        char n[7];
        Query q(ctx());
        ASSERT_EQ(q.exec(many), 0);
        // The wait, then its end, before the first fetch. On a loaded machine
        // the execution and the stepping to the rows may each pass the
        // threshold: two waits, each shown and ended.
        ASSERT_FALSE(heard.empty()) << "no wait shown before the first fetch";
        EXPECT_EQ(heard.size() % 2, 0u) << "a wait shown and not ended";
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i], i % 2 == 0) << "call " << i;
        q.bind(digits(n));
        int rows = 0;
        while (q.fetch()) ++rows;
        EXPECT_EQ(rows, expected);
    }
    EXPECT_TRUE(reports.empty());
}

// A whole read the database breaks off part-way (an overflow at the third
// row on SQLite, at execution on PostgreSQL) is reported once and gives no
// row: never the rows before the failure as if they were all.
TEST_P(RunnerTest, AWholeReadFailingPartWayGivesNoRow) {
    char cod[5], v[25];
    std::memset(cod, 'x', sizeof cod);
    Query q(ctx());
    const std::string overflow =
        GetParam() == erp::testing::Backend::SQLite
            ? "ABS(-9223372036854775807 - CASE WHEN APECA_COD = '00003' THEN 1 ELSE 0 END)"
            : "ABS(CAST(-9223372036854775807 AS BIGINT) - CASE WHEN APECA_COD = '00003' THEN 2 ELSE 0 END)";
    EXPECT_NE(q.exec("SELECT APECA_COD, " + overflow + " FROM TSTAPECA ORDER BY APECA_COD"), 0);
    EXPECT_EQ(reports.size(), 1u);
    q.bind(digits(cod));
    q.bind(text(v));
    EXPECT_FALSE(q.fetch());
    EXPECT_TRUE(q.failed());
    EXPECT_EQ(std::string(cod, 5), "xxxxx");
    q.close();
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements_before);
}

// On PostgreSQL a streamed read comes from a cursor of the session a block
// at a time: every row in order across the blocks, a save inside the loop
// leaves it open, and closing the read early closes the cursor.
TEST_P(RunnerTest, APostgresqlStreamReadsEveryBlockAndClosesItsCursor) {
    if (GetParam() != erp::testing::Backend::PostgreSQL) GTEST_SKIP() << "cursor of the PostgreSQL session";
    const std::string numbers =
        "SELECT LPAD(CAST(G AS VARCHAR(5)), 5, '0') FROM generate_series(1, 2500) G ORDER BY 1";
    const auto cursors = [&] {
        char n[6] = {};
        read_one(ctx(), "SELECT COUNT(*) FROM pg_cursors", {digits(n)});
        return std::stoi(std::string(n, 5));
    };
    char value[5];
    {
        Query q(ctx());
        ASSERT_EQ(q.stream(numbers), 0);
        q.bind(digits(value));
        int rows = 0;
        bool in_order = true;
        while (q.fetch()) {
            ++rows;
            in_order = in_order && std::stoi(std::string(value, 5)) == rows;
            if (rows == 1500) {
                EXPECT_TRUE(run_save(ctx(), [&] {
                    StatementRunner w(ctx());
                    w.run("UPDATE TSTAPECA SET APECA_NOME = 'Y' WHERE APECA_COD = '00001'");
                    return w.result();
                }));
            }
        }
        EXPECT_EQ(rows, 2500);
        EXPECT_TRUE(in_order);
    }
    {
        Query q(ctx());
        ASSERT_EQ(q.stream(numbers), 0);
        q.bind(digits(value));
        for (int i = 0; i < 1200; ++i) ASSERT_TRUE(q.fetch());
        EXPECT_EQ(cursors(), 1);
    }
    EXPECT_EQ(cursors(), 0);
    EXPECT_TRUE(reports.empty());
    // A statement the server refuses is reported and gives no row.
    Query bad(ctx());
    EXPECT_NE(bad.stream("SELECT NOPE FROM TSTAPECA"), 0);
    bad.bind(digits(value));
    EXPECT_FALSE(bad.fetch());
    EXPECT_FALSE(reports.empty());
}

// ---------------------------------------------------------------- save bracket

TEST_P(RunnerTest, SaveCommitsWhenEveryWriterSucceeds) {
    const bool committed = run_save(ctx(), [&] {
        StatementRunner w(ctx());
        w.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00040')");
        w.run("UPDATE TSTAPECA SET APECA_NOME = 'X' WHERE APECA_COD = '00001'");
        return w.result();
    });
    EXPECT_TRUE(committed);
    EXPECT_EQ(count(db->second(), "APECA_COD = '00040' OR APECA_NOME = 'X'"), 2);
    // Autocommit is back on: a later statement is seen at once by another session.
    StatementRunner(ctx()).run("DELETE FROM TSTAPECA WHERE APECA_COD = '00040'");
    EXPECT_EQ(count(db->second()), 3);
}

TEST_P(RunnerTest, SaveRollsBackWhenALaterWriterFails) {
    const bool committed = run_save(ctx(), [&] {
        StatementRunner first(ctx());
        first.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00050')");
        StatementRunner second(ctx());
        second.run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00001')");  // duplicate key
        // The writer's own result would be 0 in the original frame: the
        // connection's failure mark is what decides.
        return 0;
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(count(ctx()), 3);
    EXPECT_EQ(count(db->second()), 3);
}

TEST_P(RunnerTest, SaveRollsBackOnBodyFailureOrException) {
    auto insert = [&] { StatementRunner(ctx()).run("INSERT INTO TSTAPECA (APECA_COD) VALUES ('00060')"); };
    EXPECT_FALSE(run_save(ctx(), [&] { insert(); return 1; }));
    EXPECT_THROW(run_save(ctx(), [&]() -> int { insert(); throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_EQ(count(ctx()), 3);
    EXPECT_TRUE(reports.empty());
    // An earlier failure on the connection does not spoil the next save.
    StatementRunner(ctx()).run("SELECT * FROM TSTANADA");
    reports.clear();
    EXPECT_TRUE(run_save(ctx(), [&] { insert(); return 0; }));
    EXPECT_EQ(count(db->second()), 4);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RunnerTest);

}  // namespace
}  // namespace erp::db
