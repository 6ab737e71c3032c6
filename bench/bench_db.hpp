// A benchmark's database: the tables of schema/ and the rows of a script,
// made fresh for the benchmark and removed with it; one session open on it,
// on which the benchmark's statements and batch programs run.
//
//   SQLite       a file in a temporary folder of its own; the script runs
//                at once through SQLite, in one transaction.
//   PostgreSQL   a database of its own on the server that ERP_BENCH_PG
//                names (an ODBC connection string without a database, as
//                scripts/pg-test-server.sh exports in ERP_TEST_PG); the
//                script runs statement by statement (each ending with ';'
//                at a line's end) in one transaction. Without ERP_BENCH_PG
//                the benchmark is skipped with a message (skipped()).
//
// A script for both back ends keeps to what both understand: CAST(n AS
// CHAR(k)) and SUBSTR(text, from, length), WITH RECURSIVE, no negative
// SUBSTR start, no || on numbers.
//
// Both are analysed once loaded, as a session that wrote many rows leaves
// SQLite (db::disconnect) and as PostgreSQL's autovacuum would soon after.
//
// A grown database (Growth) is what a company's data becomes: the script
// is the small database as installed and analysed; then rows come outside
// the measured session and nothing analyses after them: many small
// transactions (each invoice typed, each note received), then one bulk
// insert by another connection (an import, a copy, another tool). The
// measured runs meet the statistics of the small database, as erp-batch
// would, which refreshes the stale ones as a run starts (run_batch does
// the same; last_refresh_seconds() is what that took).
//
// ERP_BENCH_SQLITE_SYNC (OFF, NORMAL or FULL) sets the SQLite session's
// `synchronous` for a benchmark's runs instead of the connection's FULL:
// with OFF a run that commits often no longer waits for the disk, which
// shows how much of its wall time the disk's flushes take.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/batch_run.hpp"

namespace erp::bench {

enum class Backend : int { SQLite = 0, PostgreSQL = 1 };

inline const char* backend_name(Backend b) { return b == Backend::SQLite ? "SQLite" : "PostgreSQL"; }

// The PostgreSQL server of the benchmarks: ERP_BENCH_PG, ending with ';'.
// Empty when not set.
inline std::string pg_server() {
    const char* env = std::getenv("ERP_BENCH_PG");
    std::string base = env ? env : "";
    if (!base.empty() && base.back() != ';') base += ';';
    return base;
}

// Labels the benchmark with its back end; true (and the benchmark skipped
// with a message) when it is PostgreSQL and no server is named.
inline bool skip_without_server(benchmark::State& state, Backend b) {
    state.SetLabel(backend_name(b));
    if (b == Backend::PostgreSQL && pg_server().empty()) {
        state.SkipWithError("ERP_BENCH_PG not set: PostgreSQL skipped (scripts/pg-test-server.sh starts a server)");
        return true;
    }
    return false;
}

// The client's memory over a step: start() gives back to the system what
// the allocator holds free and sets the process's peak resident memory
// (VmHWM) back to what it holds now (Linux: clear_refs 5); after the step,
// peak_mb() is the highest the process held since, and rise_mb() how far
// that rose above the start.
class PeakMemory {
public:
    void start() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        start_mb_ = status_mb("VmRSS:");
    }
    double peak_mb() const { return status_mb("VmHWM:"); }
    double rise_mb() const { return peak_mb() - start_mb_; }
    double start_mb() const { return start_mb_; }

private:
    static double status_mb(std::string_view key) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with(key)) return std::strtod(line.c_str() + key.size(), nullptr) / 1024.0;
        return 0;
    }
    double start_mb_ = 0;
};

// The processor time this process has used, in seconds.
inline double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor time another process of this machine has used (user and
// system, from /proc), in seconds; -1 when it cannot be read.
inline double other_process_cpu_seconds(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (pid <= 0 || !std::getline(in, stat)) return -1;
    // The fields after the command's closing parenthesis: state is the
    // first, user and system time the 12th and 13th, in clock ticks.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    unsigned long long user = 0, system = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                    &system) != 2)
        return -1;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Growth with the data: a benchmark run at several sizes of one kind
// (`kind`, e.g. "proof print on SQLite") gives each size's seconds a pass,
// the smallest first. Each larger size gets the counter "growth" (its
// seconds over the smallest's) and is an error above `limit` times the
// ratio of the sizes (1.1: eleven times the cost for ten times the data).
//
// Given `cpu_seconds` too (the processor time a pass took: the client's,
// and on PostgreSQL the server session's), the larger sizes also get
// "cpu_growth", and the error's message gives both: on a machine loaded by
// other work a long run waits for processors and for the disk's flushes
// more than a short one, and the processor time tells whether the work
// itself grew or the waiting did.
//
// `prefix` starts the counters' names, for a benchmark that checks more
// than one kind ("date_" gives "date_growth" and "date_cpu_growth").
inline void check_growth(benchmark::State& state, const std::string& kind, double size, double seconds,
                         double limit = 1.1, double cpu_seconds = -1, const std::string& prefix = "") {
    struct First {
        double size, seconds, cpu_seconds;
    };
    static std::vector<std::pair<std::string, First>> firsts;
    const auto it = std::find_if(firsts.begin(), firsts.end(), [&](const auto& f) { return f.first == kind; });
    if (it == firsts.end()) {
        firsts.push_back({kind, {size, seconds, cpu_seconds}});
        return;
    }
    const double growth = seconds / it->second.seconds, allowed = limit * size / it->second.size;
    state.counters[prefix + "growth"] = growth;
    const bool with_cpu = cpu_seconds > 0 && it->second.cpu_seconds > 0;
    const double cpu_growth = with_cpu ? cpu_seconds / it->second.cpu_seconds : 0;
    if (with_cpu) state.counters[prefix + "cpu_growth"] = cpu_growth;
    if (growth > allowed) {
        static std::string message;
        message = kind + " grows " + std::to_string(growth) + " times for " + std::to_string(size / it->second.size) +
                  " times the data (at most " + std::to_string(allowed) + ")";
        if (with_cpu) message += "; its processor time " + std::to_string(cpu_growth) + " times";
        state.SkipWithError(message.c_str());
    }
}

// The rows a grown database receives after it was made and analysed:
// each of `transactions` committed alone, one after another, by one
// connection; then `bulk` in one transaction by another.
struct Growth {
    std::vector<std::string> transactions;
    std::string bulk;
};

// A company's growth to `total` documents from the `installed` the
// database was made with: the documents up to half the total one small
// transaction each, the rest in one bulk insert. `rows(from, to)` gives the
// script of documents `from` to `to`.
template <class Rows>
Growth grown_in_halves(int installed, int total, Rows&& rows) {
    Growth g;
    const int half = total / 2;
    for (int n = installed + 1; n <= half; ++n) g.transactions.push_back(rows(n, n));
    if (total > std::max(half, installed)) g.bulk = rows(std::max(half, installed) + 1, total);
    return g;
}

class BenchDb {
public:
    // `name` names the folder or database (with the process id added);
    // `script` holds the rows. Throws when the database cannot be made;
    // on PostgreSQL without a server it is left unmade (skipped()).
    BenchDb(std::string_view name, const std::string& script, Backend backend = Backend::SQLite)
        : BenchDb(name, script, Growth{}, backend) {}
    // The database of `script`, analysed, then grown by `growth`.
    BenchDb(std::string_view name, const std::string& script, const Growth& growth, Backend backend)
        : backend_(backend) {
        try {
            if (backend == Backend::SQLite)
                make_sqlite(name, script, growth);
            else
                make_postgresql(name, script, growth);
        } catch (...) {
            remove();
            throw;
        }
    }
    ~BenchDb() { remove(); }
    BenchDb(const BenchDb&) = delete;
    BenchDb& operator=(const BenchDb&) = delete;

    Backend backend() const { return backend_; }
    bool skipped() const { return !conn.ok(); }

    // Runs the batch program `dll` ("PGMS\\SLS\\SLSI0002.DLL") on this
    // database as erp-batch starts it for `who` (the stale statistics
    // refreshed first); answers its RESULT-CODE.
    Num<5> run_batch(std::string_view dll, const testing::BatchRunner& who, const std::string& print_file,
                     const std::string& param_file) {
        const auto t0 = std::chrono::steady_clock::now();
        db::refresh_statistics(conn.conn);
        last_refresh_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return testing::run_batch_program(dll, who, "SYBASEANY      ", env, handle, param_file, nullptr, print_file)
            .result;
    }
    // The seconds the last run_batch spent refreshing statistics.
    double last_refresh_seconds() const { return last_refresh_seconds_; }

    db::DbContext ctx() const { return {std::string_view("SYBASEANY      ", 15), conn.env, conn.conn}; }

    // A bare ODBC loop over `text` on this session: executed, its columns
    // bound as characters at `widths` (plus the NUL), every row fetched and
    // nothing more; the number of rows. What a program's load is measured
    // against.
    std::size_t bare_fetch(const std::string& text, std::span<const int> widths) const;

    // The processor time of the session's server process until now (the
    // PostgreSQL backend; 0 on SQLite, whose work is the client's own), or
    // -1 when it cannot be read.
    double server_cpu_seconds() const { return backend_ == Backend::SQLite ? 0 : other_process_cpu_seconds(server_pid_); }

    // The benchmark's own folder (parameter and print files; on SQLite the
    // database file too).
    std::filesystem::path dir;
    db::Connection conn;
    char env[4] = {}, handle[4] = {};  // the routine-tail fields

private:
    void remove() {
        db::disconnect(conn.env, conn.conn);
        conn = {};
        if (!pg_name_.empty()) db::run_script(admin_.conn, "DROP DATABASE " + pg_name_ + " WITH (FORCE);\n");
        pg_name_.clear();
        db::disconnect(admin_.env, admin_.conn);
        admin_ = {};
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    void make_dir(std::string_view name) {
        dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void open(const std::string& connection_string) {
        conn = db::connect(db::ConnectionConfig{connection_string, "SYBASEANY", ""});
        if (!conn.ok()) throw std::runtime_error(conn.error);
        db::store_id(env, conn.env);
        db::store_id(handle, conn.conn);
        if (backend_ == Backend::PostgreSQL) {
            char pid[12] = {};
            db::read_one(ctx(), "SELECT pg_backend_pid()", {{{pid, sizeof pid}}});
            server_pid_ = std::strtol(pid, nullptr, 10);
        } else if (const char* sync = std::getenv("ERP_BENCH_SQLITE_SYNC")) {
            const std::string mode = sync;
            if (mode != "OFF" && mode != "NORMAL" && mode != "FULL")
                throw std::runtime_error("ERP_BENCH_SQLITE_SYNC: OFF, NORMAL or FULL");
            if (std::string e = db::run_script(conn.conn, "PRAGMA synchronous = " + mode + ";\n"); !e.empty())
                throw std::runtime_error(e);
        }
    }

    void make_sqlite(std::string_view name, const std::string& script, const Growth& growth) {
        make_dir(name);
        const std::string path = (dir / "erp.db").string();
        const std::string dsn = "Driver={SQLite3};Database=" + path + ";";
        db::Connection make = db::connect(db::ConnectionConfig{dsn, "SYBASEANY", ""});
        if (!make.ok()) throw std::runtime_error(make.error);
        if (const std::string e = db::create_schema(make.conn); !e.empty()) throw std::runtime_error(e);
        db::disconnect(make.env, make.conn);

        const std::string all = "BEGIN;\n" + script + "COMMIT;\nPRAGMA analysis_limit = 1000;\nANALYZE;\n";
        sqlite3* lite = nullptr;
        if (sqlite3_open(path.c_str(), &lite) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
        char* err = nullptr;
        if (sqlite3_exec(lite, all.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string e = err ? err : "sqlite3_exec";
            sqlite3_free(err);
            sqlite3_close(lite);
            throw std::runtime_error(e);
        }
        sqlite3_close(lite);
        grow_sqlite(path, growth);
        open(dsn);
    }

    // Runs `sql` on a connection of its own to the file; throws on failure.
    // `synchronous = OFF`: the benchmark needs each transaction committed,
    // not on the disk.
    static void sqlite_exec_alone(sqlite3* lite, const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(lite, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string e = err ? err : "sqlite3_exec";
            sqlite3_free(err);
            throw std::runtime_error(e);
        }
    }
    static void grow_sqlite(const std::string& path, const Growth& growth) {
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0 ? growth.transactions.empty() : growth.bulk.empty()) continue;
            sqlite3* lite = nullptr;
            if (sqlite3_open(path.c_str(), &lite) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
            try {
                sqlite_exec_alone(lite, "PRAGMA synchronous = OFF;\n");
                if (pass == 0)
                    for (const std::string& t : growth.transactions) sqlite_exec_alone(lite, "BEGIN;\n" + t + "COMMIT;\n");
                else
                    sqlite_exec_alone(lite, "BEGIN;\n" + growth.bulk + "COMMIT;\n");
            } catch (...) {
                sqlite3_close(lite);
                throw;
            }
            sqlite3_close(lite);
        }
    }

    void make_postgresql(std::string_view name, const std::string& script, const Growth& growth) {
        const std::string base = pg_server();
        if (base.empty()) return;
        make_dir(name);
        admin_ = db::connect(db::ConnectionConfig{base + "Database=postgres;", "SYBASEANY", ""});
        if (!admin_.ok()) throw std::runtime_error(admin_.error);
        // The name is made here of letters, digits and '_' only.
        std::string db_name = "erp_bench_" + std::string(name) + "_" + std::to_string(getpid());
        std::transform(db_name.begin(), db_name.end(), db_name.begin(),
                       [](unsigned char c) { return std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '_'; });
        if (std::string e = db::run_script(admin_.conn, "CREATE DATABASE " + db_name + ";\n"); !e.empty())
            throw std::runtime_error(e);
        pg_name_ = db_name;
        open(base + "Database=" + pg_name_ + ";");
        if (const std::string e = db::create_schema(conn.conn); !e.empty()) throw std::runtime_error(e);
        std::string failure;
        const bool saved = db::run_save(ctx(), [&] {
            failure = db::run_script(conn.conn, script);
            return failure.empty() ? 0 : 1;
        });
        if (!saved) throw std::runtime_error(failure.empty() ? "the rows were not committed" : failure);
        if (const std::string e = db::run_script(conn.conn, "ANALYZE;\n"); !e.empty()) throw std::runtime_error(e);
        if (growth.transactions.empty() && growth.bulk.empty()) return;
        // The growth comes through sessions of its own, the measured one
        // closed meanwhile so that none of it is this session's work.
        db::disconnect(conn.env, conn.conn);
        conn = {};
        const std::string dsn = base + "Database=" + pg_name_ + ";";
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 0 ? growth.transactions.empty() : growth.bulk.empty()) continue;
            db::Connection grower = db::connect(db::ConnectionConfig{dsn, "SYBASEANY", ""});
            if (!grower.ok()) throw std::runtime_error(grower.error);
            const db::DbContext g{std::string_view("SYBASEANY      ", 15), grower.env, grower.conn};
            const auto commit = [&](const std::string& sql) {
                std::string e;
                if (!db::run_save(g, [&] {
                        e = db::run_script(grower.conn, sql);
                        return e.empty() ? 0 : 1;
                    })) {
                    db::disconnect(grower.env, grower.conn);
                    throw std::runtime_error(e.empty() ? "the rows were not committed" : e);
                }
            };
            if (pass == 0)
                for (const std::string& t : growth.transactions) commit(t);
            else
                commit(growth.bulk);
            db::disconnect(grower.env, grower.conn);
        }
        open(dsn);
    }

    Backend backend_;
    db::Connection admin_;  // PostgreSQL: the server's own database, to drop ours
    std::string pg_name_;   // PostgreSQL: our database
    long server_pid_ = 0;   // PostgreSQL: the session's server process
    double last_refresh_seconds_ = 0;
};

// Processor time of this thread, in seconds.
inline double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times a batch run against the bare loop over its statement, in turns:
// `run` answers the run's RESULT-CODE, `loop` the rows it fetched, which
// must be `rows`. The counter "loop_ratio" is run time over loop time; a
// run above `factor` times the loop is an error. Beside it "cpu_ratio", the
// same in processor time, which a machine loaded by other work disturbs
// less (in the limit's error too, since an error hides the counters).
// Answers the run's seconds.
template <class Run, class Loop>
double time_against_loop(benchmark::State& state, Run&& run, Loop&& loop, std::size_t rows, double factor) {
    double run_seconds = 0, loop_seconds = 0, run_cpu = 0, loop_cpu = 0;
    for (auto _ : state) {
        const double c0 = thread_seconds();
        const auto t0 = std::chrono::steady_clock::now();
        if (run() != "00000") state.SkipWithError("the run failed");
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = thread_seconds();
        state.PauseTiming();
        if (loop() != rows) state.SkipWithError("the statement gave another row count");
        const auto t2 = std::chrono::steady_clock::now();
        const double c2 = thread_seconds();
        state.ResumeTiming();
        run_seconds += std::chrono::duration<double>(t1 - t0).count();
        loop_seconds += std::chrono::duration<double>(t2 - t1).count();
        run_cpu += c1 - c0;
        loop_cpu += c2 - c1;
    }
    state.counters["loop_ratio"] = run_seconds / loop_seconds;
    state.counters["cpu_ratio"] = run_cpu / loop_cpu;
    if (run_seconds > factor * loop_seconds) {
        // The message keeps the ratio: an error hides the counters.
        static std::string message;
        const double passes = static_cast<double>(state.iterations());
        message = "the run costs more than allowed over the bare loop: " + std::to_string(run_seconds / loop_seconds) +
                  " times (run " + std::to_string(run_seconds / passes) + " s, loop " +
                  std::to_string(loop_seconds / passes) + " s a pass; in processor time " +
                  std::to_string(run_cpu / loop_cpu) + " times)";
        state.SkipWithError(message.c_str());
    }
    return run_seconds;
}

inline std::size_t BenchDb::bare_fetch(const std::string& text, std::span<const int> widths) const {
    std::vector<std::vector<char>> buffers;
    std::vector<SQLLEN> lengths(widths.size());
    for (int w : widths) buffers.emplace_back(static_cast<std::size_t>(w) + 1);
    SQLHDBC dbc = db::find_handle(conn.conn, db::HandleKind::Conn);
    SQLHSTMT stmt = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
    SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS);
    for (std::size_t i = 0; i < buffers.size(); ++i)
        SQLBindCol(stmt, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, buffers[i].data(),
                   static_cast<SQLLEN>(buffers[i].size()), &lengths[i]);
    std::size_t rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(stmt))) ++rows;
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return rows;
}

}  // namespace erp::bench
