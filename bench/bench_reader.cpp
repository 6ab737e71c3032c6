// The reader form against a bare ODBC loop and the sqlite3 C API, on the same
// 100,000 rows of 20 text columns. Our reader may cost at most 20% over the
// bare ODBC loop through the same driver.
//
// The reader form reads three ways: whole before the first fetch, for a
// statement without parameters (stepped through and held by the query) and
// for one with a parameter (read whole by the driver), and streamed. The
// bare loops step (the driver's default cursor) or ask for the driver's
// static cursor, its own whole read, which the reader form's whole read
// used before it held the rows itself. One-row reads are timed too.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/db/connection.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;
constexpr std::size_t kWidth = 20;
constexpr char kSelect[] =
    "SELECT C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20 FROM BENCH";

// The database file, made once per run and removed at the end.
struct BenchDb {
    std::string path;
    erp::db::Connection conn;

    BenchDb() {
        // The driver holds a whole result set in memory and frees it at the
        // end of each statement. With glibc's adaptive thresholds, whether
        // that memory goes back to the system (and faults in again) depends
        // on what ran before, and swamps the differences measured here: keep
        // it in the process for every benchmark alike.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        path = (std::filesystem::temp_directory_path() / ("erp-bench-" + std::to_string(getpid()) + ".db")).string();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
        std::string create = "CREATE TABLE BENCH (";
        std::string insert = "INSERT INTO BENCH VALUES (";
        for (int c = 1; c <= kColumns; ++c) {
            create += (c > 1 ? ", C" : "C") + std::to_string(c) + " CHAR(20)";
            insert += c > 1 ? ", ?" : "?";
        }
        sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &st, nullptr);
        char value[32];
        for (int r = 0; r < kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                const int n = std::snprintf(value, sizeof value, "R%07d C%02d TEXTO", r, c);
                sqlite3_bind_text(st, c, value, n, SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        conn = erp::db::connect(erp::db::ConnectionConfig{"Driver={SQLite3};Database=" + path + ";", "SYBASEANY", ""});
        if (!conn.ok()) throw std::runtime_error(conn.error);
        warm_up();
    }
    // One full read before timing, so that no benchmark pays for the
    // allocator and page cache warming up on its first pass.
    void warm_up() const {
        SQLHDBC dbc = erp::db::find_handle(conn.conn, erp::db::HandleKind::Conn);
        SQLHSTMT st;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
        SQLExecDirect(st, (SQLCHAR*)kSelect, SQL_NTS);
        while (SQLFetch(st) != SQL_NO_DATA) {
        }
        SQLFreeHandle(SQL_HANDLE_STMT, st);
    }
    ~BenchDb() {
        erp::db::disconnect(conn.env, conn.conn);
        std::filesystem::remove(path);
    }
    erp::db::DbContext ctx() const { return {"SYBASEANY      ", conn.env, conn.conn}; }
};

BenchDb& bench_db() {
    static BenchDb db;
    return db;
}

// What the allocator has handed out: from its heap and as blocks of their
// own (a block larger than the mmap threshold).
std::size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// (a) the reader form into fixed fields: read whole at execution (exec; of
// the text, or of a builder with one parameter), or stepped through as
// fetched (stream). The counter "held_mb" is the heap the statement holds
// at its first row.
enum class Read { Whole, WholeWithParameter, Streamed };

template <Read How>
void BM_ReaderForm(benchmark::State& state) {
    const erp::db::DbContext ctx = bench_db().ctx();
    std::array<std::array<char, kWidth>, kColumns> row;
    erp::db::SqlBuilder with_parameter;
    with_parameter << erp::db::Literal(kSelect) << " WHERE C1 >= ";
    with_parameter.text(std::string_view("R"));
    double held = 0;
    for (auto _ : state) {
        const std::size_t before = heap_in_use();
        erp::db::Query q(ctx);
        if (How == Read::Streamed)
            q.stream(kSelect);
        else if (How == Read::WholeWithParameter)
            q.exec(with_parameter);
        else
            q.exec(kSelect);
        for (auto& field : row) q.bind(field);
        int rows = 0;
        if (q.fetch()) {
            ++rows;
            held = static_cast<double>(heap_in_use() - before) / (1 << 20);
        }
        while (q.fetch()) ++rows;
        benchmark::DoNotOptimize(row);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.counters["held_mb"] = held;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReaderForm<Read::Whole>)->Name("BM_ReaderForm")->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);
BENCHMARK(BM_ReaderForm<Read::WholeWithParameter>)
    ->Name("BM_ReaderFormWithParameter")
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(1);
BENCHMARK(BM_ReaderForm<Read::Streamed>)->Name("BM_ReaderFormStreamed")->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// (a') one-row reads, as a screen runs dozens of them for every key: the
// cost of a read that holds almost nothing (the reader form's own work
// around the driver's), whole as in (a) or with a parameter.
template <Read How>
void BM_ReaderFormOneRow(benchmark::State& state) {
    const erp::db::DbContext ctx = bench_db().ctx();
    std::array<std::array<char, kWidth>, kColumns> row;
    const std::string text = std::string(kSelect) + " WHERE ROWID = 50000";
    erp::db::SqlBuilder with_parameter;
    with_parameter << erp::db::Literal(kSelect) << " WHERE ROWID = ";
    with_parameter.digits(std::string_view("50000"));
    for (auto _ : state) {
        erp::db::Query q(ctx);
        if (How == Read::WholeWithParameter)
            q.exec(with_parameter);
        else
            q.exec(text);
        for (auto& field : row) q.bind(field);
        int rows = 0;
        while (q.fetch()) ++rows;
        benchmark::DoNotOptimize(row);
        if (rows != 1) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReaderFormOneRow<Read::Whole>)->Name("BM_ReaderFormOneRow")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReaderFormOneRow<Read::WholeWithParameter>)
    ->Name("BM_ReaderFormOneRowWithParameter")
    ->Unit(benchmark::kMicrosecond);

// (b) the bare ODBC loop through the same driver: its default cursor, which
// steps, or its static cursor, read whole at execution.
template <bool Static>
void BM_BareOdbc(benchmark::State& state) {
    SQLHDBC dbc = erp::db::find_handle(bench_db().conn.conn, erp::db::HandleKind::Conn);
    std::array<std::array<char, kWidth + 1>, kColumns> row;
    std::array<SQLLEN, kColumns> ind;
    for (auto _ : state) {
        SQLHSTMT st;
        SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
        if (Static) SQLSetStmtAttr(st, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
        SQLExecDirect(st, (SQLCHAR*)kSelect, SQL_NTS);
        for (int c = 0; c < kColumns; ++c)
            SQLBindCol(st, c + 1, SQL_C_CHAR, row[c].data(), kWidth + 1, &ind[c]);
        int rows = 0;
        while (SQLFetch(st) != SQL_NO_DATA) ++rows;
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        benchmark::DoNotOptimize(row);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareOdbc<false>)->Name("BM_BareOdbc")->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);
BENCHMARK(BM_BareOdbc<true>)->Name("BM_BareOdbcStatic")->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// (c) the sqlite3 C API directly, for scale.
void BM_SqliteApi(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(bench_db().path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::array<std::array<char, kWidth>, kColumns> row;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr);
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < kColumns; ++c) {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                const int n = std::min<int>(sqlite3_column_bytes(st, c), kWidth);
                std::memcpy(row[c].data(), t, n);
            }
            ++rows;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(row);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SqliteApi)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

}  // namespace
