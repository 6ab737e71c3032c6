// Opening and closing the session's connection.
//
// The back end is chosen by the connection file alone: a small text file of
// key=value lines ('#' starts a comment line):
//
//   driver=SQLite3                      ODBC driver name (or dsn=NAME)
//   database=/var/lib/erp/erp.db        file (SQLite) or database name
//   server=127.0.0.1  port=5432  user=erp       (client/server drivers)
//   password_env=ERP_DB_PASSWORD        password from this environment variable
//   password_file=/etc/erp/db.pass      or from this file, which must be
//                                       readable by its owner only
//   database_type=SYBASEANY             the session's dialect (default SYBASEANY)
//   lock_timeout=5                      seconds a statement waits for another
//                                       session's lock before the database
//                                       refuses it (1 to 600, default 5)
//   sslmode=verify-full                 TLS (disable, allow, prefer, require,
//                                       verify-ca, verify-full)
//   sslrootcert=/etc/erp/root.crt       the authority that signed the server's
//   sslcert=...  sslkey=...             certificate; the client's own pair
//   descricao=Produção                  the connection's name in the list
//
// A password never stands in the file itself; a "password" key is refused.
// A connection file that anyone but its owner may write is refused (another
// local user could point the programs at another server).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/db/handles.hpp"

namespace erp::db {

struct ConnectionConfig {
    // ODBC connection string without the password ("Driver={SQLite3};Database=...;").
    std::string driver_or_dsn_string;
    // The session's database type, as the programs compare it ("SYBASEANY").
    std::string database_type = "SYBASEANY";
    // Empty when the back end needs none. Added to the connection string only
    // for the moment of connecting; never logged.
    std::string password;
    // How long a statement waits for a lock another session holds.
    int lock_timeout_ms = kDefaultLockTimeoutMs;
    static constexpr int kDefaultLockTimeoutMs = 5000;
};

// False, with the reason in error, when the file at path is missing or
// others than its owner may write it.
bool connection_file_trusted(const std::string& path, std::string& error);

// Reads a password from the first line of a file that only its owner may
// read or write (the connection file's password_file). False, with the
// reason in error (which never holds the password), otherwise.
bool read_password_file(const std::string& path, std::string& password, std::string& error);

// Reads a connection file. On failure returns false and says why in error
// (UTF-8; the message never contains the password).
bool read_connection_file(const std::string& path, ConnectionConfig& out, std::string& error);
// The same from the text of a connection file already in memory.
bool read_connection_text(std::string_view text, ConnectionConfig& out, std::string& error);

struct Connection {
    Id env = 0;
    Id conn = 0;
    std::string error;  // why the connection failed (UTF-8), empty on success
    bool ok() const { return conn != 0; }
};

// Allocates an environment and a connection, connects and sets up the
// session: on PostgreSQL the lock timeout (lock_timeout); on SQLite the
// busy timeout, write-ahead logging (a save does not block readers) and
// synchronous=FULL (a committed save survives a power cut). A setting the
// database refuses fails the connection. Autocommit is on.
Connection connect(const ConnectionConfig& config);

// Tests only: whether SQLite sessions opened from now on wait for the disk
// at each commit (synchronous=FULL, the product's setting, which nothing in
// the product changes) or not (synchronous=OFF: a throw-away test database
// needs no durability, and its suites otherwise spend most of their time
// waiting on fsync). Returns the previous setting.
bool set_commits_wait_for_disk(bool wait);

// True when a failed connection's error says that the client refused the
// server's TLS certificate (signed by an authority other than sslrootcert's,
// or for another host name than server=): the server answered, but is not
// the one the connection file trusts.
bool server_certificate_refused(std::string_view error);

// True when a failed connection's error says the server refused the login
// (a wrong password, an unknown user): the server answered.
bool login_refused(std::string_view error);

// Closes the connection and releases both handles (and any statement still
// open on it, the prepared statements it kept included). An open transaction is rolled back first. Ids that are not
// live are ignored. On SQLite it first brings the table statistics the
// planner uses up to date (every table after a session that wrote many rows).
void disconnect(Id env, Id conn);

// On SQLite, analyses again every table of 64 rows or more whose size is
// now more than twice, or less than half, what its statistics recorded (or
// that has none), from a sample of bounded size: rows may come from many
// small sessions, a copy or another tool, none of which keeps the planner's
// statistics. It reads one index step per table. Nothing on other back
// ends or inside a transaction. A batch run calls it as it starts;
// disconnect calls it as a session closes.
void refresh_statistics(Id conn);

// On PostgreSQL, the number of tables of the installation that hold rows
// and were never analysed (a database restored from a dump brings no
// statistics, and autovacuum may never analyse a small table): the server
// plans their reads blind, many times slower. The application role may not
// analyse them; erp-setup run with the owner's connection does. 0 on other
// back ends, inside a transaction, or when the question cannot be asked.
long long tables_without_statistics(Id conn);
// The warning a session or run gives once when tables_without_statistics
// finds any (UTF-8, naming the set-up step that takes them); empty else.
std::string missing_statistics_note(Id conn);

// ---------------------------------------------------------------- reconnection
//
// A connection whose server went away (connection_lost, handles.hpp) is
// opened again under the same ids, so that the records holding them, and
// the session tag that names the session in the database, stay as they
// are. restore() tries a bounded number of times with a wait between
// tries, inside the wait bracket (wait_hook.hpp: the screens show the wait
// indicator); each try connects with the connection's own settings and sets
// the session up as connect() does. Once connected, the restore hooks run
// in order (the session layer takes its session row and record locks
// again); the first that answers false ends the restore as refused, and the
// connection stays lost and broken: nothing more runs on it.
//
// A transaction object that was open when the connection was lost stays
// open on the new connection: the new connection begins with autocommit
// off, its transaction rollback-only, so nothing done before that object
// ends is committed. With none open, the connection is idle (autocommit on).

struct RestorePolicy {
    int tries = 10;                               // connection attempts, at least 1
    std::chrono::milliseconds wait{3000};         // between two attempts
};
// The policy of every later restore (tests shorten it).
void set_restore_policy(RestorePolicy policy);
RestorePolicy restore_policy();

// A hook runs on the restored connection (env, conn); false refuses it.
using RestoreHook = std::function<bool(Id env, Id conn)>;
// Adds a hook for the rest of the process (registered at start-up).
void add_restore_hook(RestoreHook hook);

enum class Restored : std::uint8_t {
    not_lost,     // the connection was not lost: nothing done
    reconnected,  // connected again and every hook agreed
    unreachable,  // the server did not answer on any try
    refused,      // connected, but a hook refused (the session cannot go on)
};
Restored restore(Id conn);

}  // namespace erp::db
