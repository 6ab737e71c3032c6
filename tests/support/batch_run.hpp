// A run of a batch program on the ten items of its batch list, as the
// submitting screen would start it, against a test database.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/testdb.hpp"

namespace erp::testing {

// The items a batch run gives back: the print path (blank when it left no
// report), the parameter path and RESULT-CODE.
struct BatchRunItems {
    Text<256> print;
    Text<256> params;
    Num<5> result;
};

// Who a test run is started for.
struct BatchRunner {
    std::string_view company;
    std::string_view unit;
    std::string_view user = "OPERADOR";
};

// Runs the batch program `dll` on the session `database_type`, `env`,
// `conn` with `record` in its parameter file (none when null), the print
// path `print` and RESULT-CODE `code` on entry.
inline BatchRunItems run_batch_program(std::string_view dll, const BatchRunner& who, std::string_view database_type,
                                       const char (&env)[4], const char (&conn)[4],
                                       const std::filesystem::path& param_file, const std::string* record,
                                       const std::string& print, std::string_view code = "00000") {
    if (record) files::write_parameter_file(param_file.string(), *record);
    BatchRunItems r;
    r.print.set(print);
    r.params.set(param_file.string());
    r.result.set(Decimal(std::stoi(std::string(code))));
    Text<8> kind("C");
    Text<15> user(who.user);
    Text<2> company(who.company);
    Text<8> unit(who.unit);
    Text<15> type(database_type);
    char env_handle[4], conn_handle[4];
    std::copy_n(env, 4, env_handle);
    std::copy_n(conn, 4, conn_handle);
    call(dll, kind, r.print, r.params, r.result, user, company, unit, type, env_handle, conn_handle);
    return r;
}

// The same run on a test database's session.
inline BatchRunItems run_batch_program(std::string_view dll, const BatchRunner& who, const TestDatabase& db,
                                       const std::filesystem::path& param_file, const std::string* record,
                                       const std::string& print, std::string_view code = "00000") {
    return run_batch_program(dll, who, std::string_view(db.database_type, 15), db.env_handle, db.conn_handle,
                             param_file, record, print, code);
}

}  // namespace erp::testing
