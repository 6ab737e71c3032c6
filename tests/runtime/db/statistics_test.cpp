// SQLite's planner statistics follow the data, however the rows came; a
// refused login is told from a server that does not answer.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "runtime/db/connection.hpp"
#include "runtime/db/schema.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::db::statistics_test {
namespace {

// The database as another tool sees it: plain SQLite, no ODBC session.
class Direct {
public:
    explicit Direct(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        run("PRAGMA synchronous = OFF");  // a thousand one-row commits without waiting for the disk
    }
    ~Direct() { sqlite3_close(db_); }
    void run(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // The row count the statistics recorded for a table's index, or -1.
    long long recorded(const std::string& index) {
        sqlite3_stmt* st = nullptr;
        long long n = -1;
        if (sqlite3_prepare_v2(db_, "SELECT stat FROM sqlite_stat1 WHERE idx = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, index.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) n = std::stoll(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return n;
    }
    // Rows added one transaction each, as many small sessions add them.
    void add_rows(const std::string& table, int from, int count) {
        for (int i = from; i < from + count; ++i)
            run("INSERT INTO " + table + " VALUES (" + std::to_string(i) + ", 'v" + std::to_string(i % 97) + "')");
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(SqliteStatistics, TablesThatGrewOutsideTheSessionAreAnalysed) {
    erp::testing::TempFolder dir;
    const std::string path = (dir / "erp.db").string();
    {
        Direct d(path);
        d.run("CREATE TABLE GREW (K INTEGER PRIMARY KEY, V TEXT); CREATE INDEX GREW_V ON GREW (V)");
        d.run("CREATE TABLE SAME (K INTEGER PRIMARY KEY, V TEXT); CREATE INDEX SAME_V ON SAME (V)");
        d.run("CREATE TABLE SMALL (K INTEGER PRIMARY KEY, V TEXT); CREATE INDEX SMALL_V ON SMALL (V)");
        d.add_rows("GREW", 1, 100);
        d.add_rows("SAME", 1, 100);
        d.add_rows("SMALL", 1, 10);
        d.run("ANALYZE");
        d.add_rows("GREW", 101, 900);  // ten times what was analysed
        d.add_rows("SAME", 101, 50);   // less than twice
        d.add_rows("SMALL", 11, 40);   // grew, but stays under the planner's concern
        EXPECT_EQ(d.recorded("GREW_V"), 100);
    }
    ConnectionConfig c{"Driver={SQLite3};Database=" + path + ";", "SYBASEANY", ""};
    Connection s = connect(c);
    ASSERT_TRUE(s.ok()) << s.error;
    refresh_statistics(s.conn);
    {
        Direct d(path);
        EXPECT_EQ(d.recorded("GREW_V"), 1000);
        EXPECT_EQ(d.recorded("SAME_V"), 100);
        EXPECT_EQ(d.recorded("SMALL_V"), 10);
        // A table that lost most of its rows from the end counts as shrunk;
        // one emptied from its start keeps its largest rowid and is left.
        d.run("DELETE FROM GREW WHERE K > 200");
    }
    // A session that only read closes with the same check.
    disconnect(s.env, s.conn);
    Direct d(path);
    EXPECT_EQ(d.recorded("GREW_V"), 200);
}

TEST(ConnectionErrors, ARefusedLoginIsToldFromAServerThatDoesNotAnswer) {
    const char* base = std::getenv("ERP_TEST_PG");
    if (!base || !*base) GTEST_SKIP() << "ERP_TEST_PG não definida: testes em PostgreSQL pulados";
    const std::string wrong = std::regex_replace(std::string(base), std::regex("Pwd=[^;]*;"), "Pwd=errada;");
    Connection refused = connect(ConnectionConfig{wrong + "Database=postgres;", "SYBASEANY", ""});
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(login_refused(refused.error)) << refused.error;
    // Port 1: nothing listens, nothing was refused.
    Connection silent = connect(ConnectionConfig{
        "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Uid=x;Pwd=y;Database=postgres;", "SYBASEANY", ""});
    ASSERT_FALSE(silent.ok());
    EXPECT_FALSE(login_refused(silent.error)) << silent.error;
}

// Under a file-size limit (ulimit -f 8) SQLite fails its first write with
// "disk I/O error" alone: the connection's error says the limit.
TEST(ConnectionErrors, ASizeLimitIsSaidOnSqlite) {
    erp::testing::TempFolder dir;
    const std::string path = (dir.path() / "erp.db").string();
    {
        // A database larger than the limit, as any installation's is, in
        // the write-ahead-log mode the sessions keep.
        Direct d(path);
        d.run("PRAGMA journal_mode = WAL");
        d.run("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)");
        d.run("INSERT INTO T (V) WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200) "
              "SELECT printf('%0100d', I) FROM N");
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Connection c = connect(ConnectionConfig{"Driver={SQLite3};Database=" + path + ";", "SYBASEANY", ""});
        if (!c.ok()) std::fprintf(stderr, "%s\n", c.error.c_str());
        ::_exit(!c.ok() && c.error.find("limite de tamanho do sistema: ulimit -f de 8 KB") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the limit not said";
}

class RestoredStatistics : public erp::testing::DbTest {};

// A table as pg_restore leaves it (rows loaded, its index built after, no
// ANALYZE) is counted and the warning names the set-up step; once
// analysed it is not. SQLite keeps its own statistics: nothing to say.
TEST_P(RestoredStatistics, TablesNeverAnalysedAreSaid) {
    const Id conn = ctx().conn;
    if (db->backend() == erp::testing::Backend::SQLite) {
        EXPECT_EQ(tables_without_statistics(conn), 0);
        EXPECT_EQ(missing_statistics_note(conn), "");
        return;
    }
    ASSERT_EQ(run_script(conn, "ANALYZE;\n"), "");
    EXPECT_EQ(tables_without_statistics(conn), 0);
    EXPECT_EQ(missing_statistics_note(conn), "");
    ASSERT_EQ(run_script(conn, "CREATE TABLE RESTORED (K INTEGER NOT NULL, V VARCHAR(10));\n"
                               "INSERT INTO RESTORED SELECT g, 'v' || (g % 97) FROM generate_series(1, 5000) g;\n"
                               "CREATE UNIQUE INDEX RESTORED_K ON RESTORED (K);\n"),
              "");
    EXPECT_EQ(tables_without_statistics(conn), 1);
    const std::string note = missing_statistics_note(conn);
    EXPECT_NE(note.find("1 tabela do banco de dados sem estatísticas"), std::string::npos) << note;
    EXPECT_NE(note.find("erp-setup --conn"), std::string::npos) << note;
    EXPECT_NE(note.find("passo 4"), std::string::npos) << note;
    ASSERT_EQ(run_script(conn, "ANALYZE RESTORED;\n"), "");
    EXPECT_EQ(tables_without_statistics(conn), 0);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RestoredStatistics);

}  // namespace
}  // namespace erp::db
