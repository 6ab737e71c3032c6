// A benchmark's SQLite database file: the tables of schema/ and the rows of
// a script (run at once through SQLite, in one transaction), in a temporary
// folder of its own that goes with it; one session open on it, on which the
// benchmark's statements and batch programs run.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/batch_run.hpp"

namespace erp::bench {

class SqliteFile {
public:
    // The folder is `name` with the process id; `script` holds the rows.
    SqliteFile(std::string_view name, const std::string& script)
        : dir(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "erp.db").string();
        const std::string dsn = "Driver={SQLite3};Database=" + path + ";";
        db::Connection make = db::connect(db::ConnectionConfig{dsn, "SYBASEANY", ""});
        if (!make.ok()) throw std::runtime_error(make.error);
        if (const std::string e = db::create_schema(make.conn); !e.empty()) throw std::runtime_error(e);
        db::disconnect(make.env, make.conn);

        // The rows come as from a session that wrote many, which analyses
        // the tables as it closes (db::disconnect): the benchmarks measure
        // the plans a run meets on a grown database, not the first guess.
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

        conn = db::connect(db::ConnectionConfig{dsn, "SYBASEANY", ""});
        if (!conn.ok()) throw std::runtime_error(conn.error);
        db::store_id(env, conn.env);
        db::store_id(handle, conn.conn);
    }
    ~SqliteFile() {
        db::disconnect(conn.env, conn.conn);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Runs the batch program `dll` ("PGMS\\SLS\\SLSI0002.DLL") on this file
    // as the batch menu starts it for `who`; answers its RESULT-CODE.
    Num<5> run_batch(std::string_view dll, const testing::BatchRunner& who, const std::string& print_file,
                     const std::string& param_file) {
        return testing::run_batch_program(dll, who, "SYBASEANY      ", env, handle, param_file, nullptr, print_file)
            .result;
    }

    db::DbContext ctx() const { return {std::string_view("SYBASEANY      ", 15), conn.env, conn.conn}; }

    // A bare ODBC loop over `text` on this session: executed, its columns
    // bound as characters at `widths` (plus the NUL), every row fetched and
    // nothing more; the number of rows. What a program's load is measured
    // against.
    std::size_t bare_fetch(const std::string& text, std::span<const int> widths) const;

    std::filesystem::path dir;
    db::Connection conn;
    char env[4] = {}, handle[4] = {};  // the routine-tail fields
};

// Times a batch run against the bare loop over its statement, in turns:
// `run` answers the run's RESULT-CODE, `loop` the rows it fetched, which
// must be `rows`. The counter "loop_ratio" is run time over loop time; a
// run above `factor` times the loop is an error. Answers the run's seconds.
template <class Run, class Loop>
double time_against_loop(benchmark::State& state, Run&& run, Loop&& loop, std::size_t rows, double factor) {
    double run_seconds = 0, loop_seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (run() != "00000") state.SkipWithError("the run failed");
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (loop() != rows) state.SkipWithError("the statement gave another row count");
        const auto t2 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        run_seconds += std::chrono::duration<double>(t1 - t0).count();
        loop_seconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["loop_ratio"] = run_seconds / loop_seconds;
    if (run_seconds > factor * loop_seconds) {
        // The message keeps the ratio: an error hides the counters.
        static std::string message;
        const double passes = static_cast<double>(state.iterations());
        message = "the run costs more than allowed over the bare loop: " + std::to_string(run_seconds / loop_seconds) +
                  " times (run " + std::to_string(run_seconds / passes) + " s, loop " +
                  std::to_string(loop_seconds / passes) + " s a pass)";
        state.SkipWithError(message.c_str());
    }
    return run_seconds;
}

inline std::size_t SqliteFile::bare_fetch(const std::string& text, std::span<const int> widths) const {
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
