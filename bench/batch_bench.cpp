// Batch runs: 5,000 inserts and 5,000 lookups on SQLite and, when
// ERP_TEST_PG names a server (scripts/pg-test-server.sh), on PostgreSQL.
//
//   Insert/Autocommit   one statement per row, each committed on its own
//   Insert/Batch        the batch form: BatchCommit every 500 rows, rows
//                       sent through BulkInsert (column arrays through
//                       unnest() on PostgreSQL, VALUES lists on SQLite)
//   Lookup/Fresh        one text-form SELECT per row (prepared each time)
//   Lookup/Prepared     the builder's parameter form: prepared once, bound
//
// The "us_per_row" counter (wall time per row) is the figure to compare.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/db/batch.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace {

using namespace erp::db;

constexpr int kRows = 5000;
constexpr std::size_t kCommitEvery = 500;
constexpr char kType[] = "SYBASEANY      ";

enum Backend : int { kSQLite = 0, kPostgreSQL = 1 };

// One database per back end, made on first use and kept for the run.
struct BenchDb {
    Connection conn;
    std::string sqlite_path;
    std::string error;

    explicit BenchDb(Backend b) {
        ConnectionConfig config;
        if (b == kSQLite) {
            sqlite_path = (std::filesystem::temp_directory_path() /
                           ("erp-batch-bench-" + std::to_string(getpid()) + ".db")).string();
            config.driver_or_dsn_string = "Driver={SQLite3};Database=" + sqlite_path + ";";
        } else {
            const char* base = std::getenv("ERP_TEST_PG");
            if (!base) {
                error = "ERP_TEST_PG not set";
                return;
            }
            config.driver_or_dsn_string = std::string(base) + "Database=postgres;";
        }
        conn = connect(config);
        if (!conn.ok()) {
            error = conn.error;
            return;
        }
        error = run_script(conn.conn,
                           "DROP TABLE IF EXISTS TSTBBENCH;\n"
                           "CREATE TABLE TSTBBENCH (BB_COD CHAR(10) NOT NULL PRIMARY KEY, BB_NOME CHAR(30),\n"
                           "  BB_DATA CHAR(8), BB_VALOR DECIMAL(15,2));\n");
    }
    ~BenchDb() {
        if (conn.ok()) run_script(conn.conn, "DROP TABLE TSTBBENCH;\n");
        disconnect(conn.env, conn.conn);
        if (!sqlite_path.empty()) {
            std::error_code ec;
            for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(sqlite_path + s, ec);
        }
    }
    DbContext ctx() const { return {std::string_view(kType, 15), conn.env, conn.conn}; }
    // Every pass starts from an empty table without dead rows.
    void empty() const {
        run_script(conn.conn, sqlite_path.empty() ? "TRUNCATE TABLE TSTBBENCH;\n" : "DELETE FROM TSTBBENCH;\n");
    }
};

BenchDb* bench_db(benchmark::State& state) {
    static std::unique_ptr<BenchDb> dbs[2];
    const auto b = static_cast<Backend>(state.range(0));
    if (!dbs[b]) dbs[b] = std::make_unique<BenchDb>(b);
    state.SetLabel(b == kSQLite ? "SQLite" : "PostgreSQL");
    if (!dbs[b]->error.empty()) {
        state.SkipWithError(dbs[b]->error.c_str());
        return nullptr;
    }
    return dbs[b].get();
}

struct RowFields {
    char cod[10], nome[30], data[8], valor[15];
    explicit RowFields(int n) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%010d", n);
        std::memcpy(cod, buf, 10);
        std::snprintf(buf, sizeof buf, "PRODUTO D'AGUA %-15d", n);
        std::memcpy(nome, buf, 30);
        std::memcpy(data, "05032024", 8);
        std::snprintf(buf, sizeof buf, "%015d", n * 37);
        std::memcpy(valor, buf, 15);
    }
};

void insert_row(SqlBuilder& sql, int n) {
    const RowFields f(n);
    sql.clear();
    sql << "INSERT INTO TSTBBENCH (BB_COD, BB_NOME, BB_DATA, BB_VALOR) VALUES (";
    sql.digits(std::string_view(f.cod, 10)) << ", ";
    sql.text(std::string_view(f.nome, 30)) << ", ";
    sql.date_dmy(std::string_view(f.data, 8)) << ", ";
    sql.decimal(std::string_view(f.valor, 15), 2) << ")";
}

void lookup(SqlBuilder& sql, int n) {
    const RowFields f(n);
    sql.clear();
    sql << "SELECT BB_NOME, BB_VALOR FROM TSTBBENCH WHERE BB_COD = ";
    sql.digits(std::string_view(f.cod, 10));
}

void per_row(benchmark::State& state) {
    state.counters["us_per_row"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kRows * 1e-6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Insert_Autocommit(benchmark::State& state) {
    BenchDb* db = bench_db(state);
    if (!db) return;
    SqlBuilder sql;
    for (auto _ : state) {
        state.PauseTiming();
        db->empty();
        state.ResumeTiming();
        for (int n = 0; n < kRows; ++n) {
            insert_row(sql, n);
            StatementRunner w(db->ctx());
            if (w.run(sql.str()) != 0) state.SkipWithError("insert failed");
        }
    }
    per_row(state);
}

void BM_Insert_Batch(benchmark::State& state) {
    BenchDb* db = bench_db(state);
    if (!db) return;
    SqlBuilder sql;
    for (auto _ : state) {
        state.PauseTiming();
        db->empty();
        state.ResumeTiming();
        BulkInsert rows(db->ctx());
        BatchCommit batch(db->ctx(), CommitPolicy::every(kCommitEvery));
        batch.stage(rows);
        for (int n = 0; n < kRows; ++n) {
            batch.row([&] {
                insert_row(sql, n);
                return rows.add(sql);
            });
        }
        if (!batch.finish() || batch.committed_rows() != kRows) state.SkipWithError("batch failed");
    }
    per_row(state);
}

template <bool kPrepared>
void lookups(benchmark::State& state) {
    BenchDb* db = bench_db(state);
    if (!db) return;
    {  // the rows to look up
        db->empty();
        BulkInsert rows(db->ctx());
        BatchCommit batch(db->ctx(), CommitPolicy::every(kCommitEvery));
        batch.stage(rows);
        SqlBuilder sql;
        for (int n = 0; n < kRows; ++n) batch.row([&] {
            insert_row(sql, n);
            return rows.add(sql);
        });
        if (!batch.finish()) state.SkipWithError("setup failed");
    }
    SqlBuilder sql;
    char nome[30], valor[16];
    for (auto _ : state) {
        int found = 0;
        for (int n = 0; n < kRows; ++n) {
            lookup(sql, n);
            if constexpr (kPrepared) found += read_one(db->ctx(), sql, {text(nome), text(valor)});
            else found += read_one(db->ctx(), sql.str(), {text(nome), text(valor)});
        }
        if (found != kRows) state.SkipWithError("rows missing");
    }
    per_row(state);
}

void BM_Lookup_Fresh(benchmark::State& state) { lookups<false>(state); }
void BM_Lookup_Prepared(benchmark::State& state) { lookups<true>(state); }

}  // namespace

BENCHMARK(BM_Insert_Autocommit)->Arg(kSQLite)->Arg(kPostgreSQL)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Insert_Batch)->Arg(kSQLite)->Arg(kPostgreSQL)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup_Fresh)->Arg(kSQLite)->Arg(kPostgreSQL)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup_Prepared)->Arg(kSQLite)->Arg(kPostgreSQL)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
