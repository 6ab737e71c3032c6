// The benchmark database on SQLite only (bench_db.hpp), for the benchmarks
// that measure against the sqlite3 file alone.
#pragma once

#include <string>
#include <string_view>

#include "bench/bench_db.hpp"

namespace erp::bench {

struct SqliteFile : BenchDb {
    SqliteFile(std::string_view name, const std::string& script) : BenchDb(name, script, Backend::SQLite) {}
};

}  // namespace erp::bench
