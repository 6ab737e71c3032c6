#include "runtime/db/driver_logs.hpp"

#include <string>

namespace erp::db {

void keep_driver_logs_off(SQLHENV env, std::string_view connection_string) {
    // The first pair ends at its ';', or at "};" when its value is braced.
    const auto eq = connection_string.find('=');
    if (eq == std::string_view::npos) return;
    const bool braced = connection_string.substr(eq + 1).starts_with("{");
    const auto end = braced ? connection_string.find("};", eq) : connection_string.find(';', eq);
    if (end == std::string_view::npos) return;
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) return;
    // "erp_logs_off" is no option of the client library: it refuses the
    // attempt while reading its options, before any server is looked up.
    std::string attempt(connection_string.substr(0, end + (braced ? 2 : 1)));
    attempt += "CommLog=0;Debug=0;pqopt={erp_logs_off=1};";
    SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(attempt.data()), SQL_NTS, nullptr, 0, nullptr,
                     SQL_DRIVER_NOPROMPT);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
}

}  // namespace erp::db
