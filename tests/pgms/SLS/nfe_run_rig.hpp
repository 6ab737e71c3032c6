// The NF-e generators on a test database, for company "01" and unit
// "MATRIZ": the session they read it through, and a whole run as the batch
// menu starts it (user "OPERADOR") with the progress it shows.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/common/batch_frame.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::nfe_run_rig {

inline NfeSession session(const erp::testing::TestDatabase& db) {
    NfeSession s;
    s.company.set("01");
    s.unit.set("MATRIZ  ");
    s.database_type.set(std::string_view(db.database_type, 15));
    std::copy_n(db.env_handle, 4, s.env);
    std::copy_n(db.conn_handle, 4, s.conn);
    return s;
}

struct Run {
    erp::testing::BatchRunItems items;  // print path, parameter path, result code
    std::vector<std::string> progress;  // "done/total item", a line a step
};

// Runs the generator `program` ("PGMS\\SLS\\SLSI0001.DLL") with `record` in
// `param_file` (none when null), printing to `print`, RESULT-CODE `code` on
// entry.
inline Run run(std::string_view program, const erp::testing::TestDatabase& db, const std::filesystem::path& param_file,
               const std::string* record, const std::string& print, std::string_view code = "00000") {
    Run r;
    pgms::batch_progress_observer() = [&r](const pgms::BatchProgress& b) {
        r.progress.push_back(fmt::format("{}/{} {}", b.done, b.total, b.item));
    };
    r.items = erp::testing::run_batch_program(program, {"01", "MATRIZ  "}, db, param_file, record, print, code);
    pgms::batch_progress_observer() = nullptr;
    return r;
}

}  // namespace erp::sls::nfe_run_rig
