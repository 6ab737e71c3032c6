// The PostgreSQL driver's own logs, off for the whole process.
//
// Debian's entry for the driver (odbcinst.ini) turns its communication log
// on, one file /tmp/psqlodbc_*.log per process. The connection string asks
// for the logs off ("CommLog=0;Debug=0;"), and the driver honours that
// while the connection is open; but it counts the open connections that
// asked for them off, and when the last one closes it goes back to the
// entry's setting before closing the server connection, and writes that
// closing line to a new log file. A connection attempt the driver refuses
// stays on that count for as long as the driver is loaded, so one refused
// attempt beside each open connection keeps the logs off to the end.
#pragma once

#include <string_view>

#include "runtime/db/odbc.hpp"

namespace erp::db {

// On the environment of a PostgreSQL connection that is open: one attempt
// through the same driver (or data source) that asks for the logs off and
// that the client library refuses before reaching any server (an option it
// does not know). `connection_string` is the one the connection was made
// with (without its password); only its first pair, "Driver={...};" or
// "DSN=...;", is used.
void keep_driver_logs_off(SQLHENV env, std::string_view connection_string);

}  // namespace erp::db
