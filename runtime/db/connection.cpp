#include "runtime/db/connection.hpp"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/db/driver_logs.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/restore_progress.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/statement_cache.hpp"
#include "runtime/db/wait_hook.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::db {
namespace {

constexpr int kMaxLockTimeoutSeconds = 600;
constexpr long long kManyRowsWritten = 1000;  // rows a session writes before it analyses every table

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

bool contains_nocase(std::string_view s, std::string_view word) {
    for (std::size_t i = 0; i + word.size() <= s.size(); ++i) {
        if (strncasecmp(s.data() + i, word.data(), word.size()) == 0) return true;
    }
    return false;
}

// One "key=value;" pair of an ODBC connection string. A value with
// separators goes between braces; a closing brace inside cannot be written.
bool append_pair(std::string& out, std::string_view key, std::string_view value, bool braces,
                 std::string& error) {
    if (value.find('}') != std::string_view::npos) {
        error = std::string("valor de ") + std::string(key) + " contém '}'";
        return false;
    }
    braces = braces || value.find_first_of(";{=") != std::string_view::npos;
    out.append(key).append("=");
    if (braces) out.append("{");
    out.append(value);
    if (braces) out.append("}");
    out.append(";");
    return true;
}


// The TLS modes the PostgreSQL client knows, weakest first.
constexpr std::string_view kSslModes[] = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

// A value for the client library's own option list: between single quotes,
// a quote or backslash inside escaped by a backslash.
std::string libpq_quoted(std::string_view value) {
    std::string out = "'";
    for (char c : value) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

// Runs one setting statement; empty on success, else the driver's words.
std::string run_setting(SQLHDBC dbc, Id env_id, Id conn_id, const std::string& sql) {
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) return sql + ": sem comando";
    const Id id = add_handle(HandleKind::Stmt, h, conn_id);
    read_whole(h, conn_id);
    const SQLRETURN rc = SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    std::string error;
    if (!SQL_SUCCEEDED(rc)) {
        error = sql;
        for (const Diag& d : diagnostics(id, env_id, conn_id)) error += "; " + d.sqlstate + " " + latin1_to_utf8(d.message);
    }
    remove_handle(id);
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    return error;
}

// The number one statement answers in its first column, or -1 when it
// answers none.
long long run_count(SQLHDBC dbc, Id conn_id, const std::string& sql) {
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) return -1;
    const Id id = add_handle(HandleKind::Stmt, h, conn_id);
    read_whole(h, conn_id);
    long long n = -1;
    SQLLEN len = 0;
    if (SQL_SUCCEEDED(SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(h)) && !SQL_SUCCEEDED(SQLGetData(h, 1, SQL_C_SBIGINT, &n, sizeof n, &len)))
        n = -1;
    remove_handle(id);
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    return n;
}

// The rows one statement answers, each column as text (NULL as empty).
std::vector<std::vector<std::string>> run_rows(SQLHDBC dbc, Id conn_id, const std::string& sql, int columns) {
    std::vector<std::vector<std::string>> rows;
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) return rows;
    const Id id = add_handle(HandleKind::Stmt, h, conn_id);
    read_whole(h, conn_id);
    if (SQL_SUCCEEDED(SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS))) {
        while (SQL_SUCCEEDED(SQLFetch(h))) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 1; c <= columns; ++c) {
                char buf[512];
                SQLLEN len = 0;
                if (SQL_SUCCEEDED(SQLGetData(h, static_cast<SQLUSMALLINT>(c), SQL_C_CHAR, buf, sizeof buf, &len)) &&
                    len != SQL_NULL_DATA)
                    row.emplace_back(buf, std::min<std::size_t>(std::strlen(buf), sizeof buf - 1));
                else
                    row.emplace_back();
            }
        }
    }
    remove_handle(id);
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    return rows;
}

// A name between quote characters (a table name between double quotes, or
// as a text literal between single ones), the quote doubled inside.
std::string sqlite_quoted(std::string_view name, char quote) {
    std::string out(1, quote);
    for (char c : name) {
        if (c == quote) out += quote;
        out += c;
    }
    return out + quote;
}

// A table is analysed again once its size is more than twice, or less
// than half, the row count its statistics recorded; below this many rows
// the plans do not depend on the statistics.
constexpr long long kStatisticsMinimumRows = 64;

// Brings the statistics of every table whose size moved away from what
// they recorded up to date (see refresh_statistics). The size is read as
// the table's largest rowid, which costs one index step per table: rows
// added by any session, tool or copy raise it; rows deleted lower it only
// from the end, so a table emptied from its start counts as its old size.
void refresh_stale_statistics(SQLHDBC dbc, Id env_id, Id conn_id) {
    const auto tables = run_rows(dbc, conn_id,
                                 "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                 "AND upper(sql) NOT LIKE '%WITHOUT ROWID%' ORDER BY name",
                                 1);
    if (tables.empty()) return;
    std::map<std::string, long long> recorded;
    const bool have_stats = run_count(dbc, conn_id,
                                      "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                      "name = 'sqlite_stat1'") > 0;
    if (have_stats)
        for (const auto& row : run_rows(dbc, conn_id, "SELECT tbl, stat FROM sqlite_stat1", 2)) {
            const long long n = std::atoll(row[1].c_str());  // the stat's first number: the table's rows
            long long& r = recorded[row[0]];
            r = std::max(r, n);
        }
    // One statement reads every table's size.
    std::string sizes;
    for (const auto& t : tables) {
        if (!sizes.empty()) sizes += " UNION ALL ";
        sizes += "SELECT " + sqlite_quoted(t[0], '\'') + ", (SELECT coalesce(max(rowid), 0) FROM " +
                 sqlite_quoted(t[0], '"') + ")";
    }
    std::vector<std::string> stale;
    for (const auto& row : run_rows(dbc, conn_id, sizes, 2)) {
        const long long now = std::atoll(row[1].c_str());
        const auto it = recorded.find(row[0]);
        const long long then = it == recorded.end() ? 0 : it->second;
        if (std::max(now, then) < kStatisticsMinimumRows) continue;
        if (now > 2 * then || then > 2 * now) stale.push_back(row[0]);
    }
    if (stale.empty()) return;
    run_setting(dbc, env_id, conn_id, "PRAGMA analysis_limit = 1000");
    for (const std::string& t : stale) run_setting(dbc, env_id, conn_id, "ANALYZE " + sqlite_quoted(t, '"'));
}

std::atomic<bool> commits_wait_for_disk{true};

// The session settings of the back end the driver names.
std::string set_up_session(SQLHDBC dbc, Id env_id, Id conn_id, const ConnectionConfig& config) {
    char name[64] = {};
    SQLSMALLINT len = 0;
    SQLGetInfo(dbc, SQL_DBMS_NAME, name, sizeof name, &len);
    const std::string dbms = name;
    const std::string timeout = std::to_string(config.lock_timeout_ms);
    std::vector<std::string> settings;
    set_dbms(conn_id, contains_nocase(dbms, "sqlite")     ? Dbms::SQLite
                      : contains_nocase(dbms, "postgres") ? Dbms::PostgreSQL
                                                          : Dbms::Other);
    if (contains_nocase(dbms, "sqlite")) {
        settings = {"PRAGMA busy_timeout = " + timeout, "PRAGMA journal_mode = WAL",
                    commits_wait_for_disk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF"};
    } else if (contains_nocase(dbms, "postgres")) {
        // Our cursors are always read to their end (a long run's rows taken
        // a block at a time), so the planner plans them for the whole result,
        // as it does a plain query: its default plans a cursor for its first
        // tenth, whose fast-start joins made a month's document scan take
        // minutes of the server's time instead of seconds.
        settings = {"SET lock_timeout = " + timeout, "SET cursor_tuple_fraction = 1"};
    }
    for (const std::string& sql : settings)
        if (std::string e = run_setting(dbc, env_id, conn_id, sql); !e.empty()) return e;
    return {};
}

}  // namespace

bool set_commits_wait_for_disk(bool wait) { return commits_wait_for_disk.exchange(wait); }

bool read_password_file(const std::string& path, std::string& password, std::string& error) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "arquivo de senha inexistente: " + path;
        return false;
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || st.st_uid != geteuid()) {
        error = "arquivo de senha deve ser legível só pelo dono: " + path;
        return false;
    }
    std::ifstream in(path);
    if (!in || !std::getline(in, password)) {
        error = "arquivo de senha ilegível: " + path;
        return false;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return true;
}

bool connection_file_trusted(const std::string& path, std::string& error) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "arquivo de conexão inexistente: " + path;
        return false;
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        error = "arquivo de conexão não pode ter gravação para outros usuários (chmod go-w): " + path;
        return false;
    }
    return true;
}

bool read_connection_file(const std::string& path, ConnectionConfig& out, std::string& error) {
    if (!connection_file_trusted(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "arquivo de conexão inexistente: " + path;
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    if (!read_connection_text(whole.str(), out, error)) {
        if (error.starts_with("linha ")) error = path + ": " + error;
        return false;
    }
    return true;
}

bool read_connection_text(std::string_view text, ConnectionConfig& out, std::string& error) {
    static const char* const known[] = {"driver", "dsn",          "database",      "server",
                                        "port",   "user",         "password_env",  "password_file",
                                        "database_type", "lock_timeout",
                                        "sslmode", "sslrootcert",  "sslcert",       "sslkey",
                                        "descricao"};
    std::map<std::string, std::string> keys;
    int number = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto eq = t.find('=');
        const std::string key = eq == std::string::npos ? t : trim(std::string_view(t).substr(0, eq));
        if (key == "password") {
            error = "a senha não pode estar no arquivo de conexão (use password_env ou password_file)";
            return false;
        }
        if (eq == std::string::npos) {
            error = "linha " + std::to_string(number) + " inválida: falta o sinal = (chave=valor)";
            return false;
        }
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (!ok) {
            // Only the key is shown (at most 40 characters), never the value.
            std::string shown = key.substr(0, 40);
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
            error = "linha " + std::to_string(number) + " inválida: chave desconhecida \"" + shown + "\" (são aceitas:";
            for (const char* k : known) error += std::string(" ") + k;
            error += ")";
            return false;
        }
        keys[key] = trim(std::string_view(t).substr(eq + 1));
    }

    ConnectionConfig cfg;
    std::string& s = cfg.driver_or_dsn_string;
    const bool has_driver = keys.count("driver") != 0;
    if (has_driver == (keys.count("dsn") != 0)) {
        error = "o arquivo de conexão deve ter driver ou dsn (um só)";
        return false;
    }
    if (!(has_driver ? append_pair(s, "Driver", keys["driver"], true, error)
                     : append_pair(s, "DSN", keys["dsn"], false, error)))
        return false;
    static const std::pair<const char*, const char*> pairs[] = {
        {"server", "Server"}, {"port", "Port"}, {"database", "Database"}, {"user", "Uid"}};
    for (const auto& [key, odbc_key] : pairs) {
        if (auto it = keys.find(key); it != keys.end() && !append_pair(s, odbc_key, it->second, false, error))
            return false;
    }
    // TLS: the mode goes to the driver's own key; the certificate files go
    // through its list of client-library options.
    if (auto it = keys.find("sslmode"); it != keys.end()) {
        bool known_mode = false;
        for (std::string_view m : kSslModes) known_mode = known_mode || it->second == m;
        if (!known_mode) {
            error = "sslmode deve ser disable, allow, prefer, require, verify-ca ou verify-full";
            return false;
        }
        if (!append_pair(s, "SSLmode", it->second, false, error)) return false;
    }
    std::string pqopt;
    for (const char* key : {"sslrootcert", "sslcert", "sslkey"}) {
        if (auto it = keys.find(key); it != keys.end()) {
            if (it->second.empty()) {
                error = std::string(key) + " sem arquivo";
                return false;
            }
            if (!pqopt.empty()) pqopt += ' ';
            pqopt += std::string(key) + "=" + libpq_quoted(it->second);
        }
    }
    if (!pqopt.empty() && !append_pair(s, "pqopt", pqopt, true, error)) return false;
    if (auto it = keys.find("lock_timeout"); it != keys.end()) {
        const std::string& v = it->second;
        int seconds = 0;
        bool ok = !v.empty() && v.size() <= 3;
        for (char c : v) {
            ok = ok && c >= '0' && c <= '9';
            seconds = seconds * 10 + (c - '0');
        }
        if (!ok || seconds < 1 || seconds > kMaxLockTimeoutSeconds) {
            error = "lock_timeout deve ser de 1 a " + std::to_string(kMaxLockTimeoutSeconds) + " segundos";
            return false;
        }
        cfg.lock_timeout_ms = seconds * 1000;
    }

    if (auto it = keys.find("password_env"); it != keys.end()) {
        const char* value = std::getenv(it->second.c_str());
        if (!value) {
            error = "variável de ambiente da senha não definida: " + it->second;
            return false;
        }
        cfg.password = value;
    } else if (auto f = keys.find("password_file"); f != keys.end()) {
        if (!read_password_file(f->second, cfg.password, error)) return false;
    }
    if (auto it = keys.find("database_type"); it != keys.end()) cfg.database_type = it->second;
    out = std::move(cfg);
    return true;
}

namespace {

// The settings each open connection was made with, so that a lost one can
// be opened again as it was. The password stays in this process's memory
// only as long as the connection is open, and is wiped when it closes.
struct OpenConfigs {
    std::mutex mutex;
    std::map<Id, ConnectionConfig> by_conn;
};
OpenConfigs& open_configs() {
    static OpenConfigs c;
    return c;
}

void forget_config(Id conn) {
    OpenConfigs& c = open_configs();
    std::lock_guard lock(c.mutex);
    if (auto it = c.by_conn.find(conn); it != c.by_conn.end()) {
        explicit_bzero(it->second.password.data(), it->second.password.size());
        c.by_conn.erase(it);
    }
}

// Connects an allocated connection handle with the settings: the driver's
// connection string with the password for that moment only.
SQLRETURN driver_connect(SQLHDBC dbc, const ConnectionConfig& config, std::string& error) {
    std::string full = config.driver_or_dsn_string;
    // The SQLite driver's own wait, for the steps it retries by itself, and
    // its step mode, which streamed reads use (odbc.hpp, read_whole).
    if (contains_nocase(full, "sqlite"))
        full += "Timeout=" + std::to_string(config.lock_timeout_ms) + ";StepAPI=1;";
    // The PostgreSQL driver's own logs stay off whatever its entry in the
    // driver list says (Debian's turns the communication log on, one file
    // in /tmp per run); driver_logs.hpp keeps them off at the close too.
    else
        full += "CommLog=0;Debug=0;";
    if (!config.password.empty() && !append_pair(full, "Pwd", config.password, false, error)) {
        error = "a senha contém '}'";
        return SQL_ERROR;
    }
    SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(full.data()), SQL_NTS,
                                    nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    explicit_bzero(full.data(), full.size());  // the password does not linger in our memory
    return rc;
}

// Ends and frees a connection handle that is no longer registered.
void free_connection(SQLHDBC dbc) {
    if (!dbc) return;
    SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
}

}  // namespace

namespace {
// SQLite answers a write past the process's file-size limit (ulimit -f:
// its shared-memory and journal files grow at the first statement) with
// "disk I/O error" alone: the limit is said with it.
std::string with_size_limit(std::string error) {
    rlimit limit {};
    if (error.find("disk I/O error") == std::string::npos || ::getrlimit(RLIMIT_FSIZE, &limit) != 0 ||
        limit.rlim_cur == RLIM_INFINITY)
        return error;
    return error + " (arquivo maior que o limite de tamanho do sistema: ulimit -f de " +
           std::to_string(limit.rlim_cur / 1024) + " KB)";
}
}  // namespace

Connection connect(const ConnectionConfig& config) {
    Connection result;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        result.error = "não foi possível alocar o ambiente ODBC";
        return result;
    }
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        result.error = "não foi possível alocar a conexão ODBC";
        return result;
    }
    std::string password_error;
    SQLRETURN rc = driver_connect(dbc, config, password_error);
    if (!password_error.empty()) {
        result.error = password_error;
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return result;
    }
    const Id env_id = add_handle(HandleKind::Env, env);
    const Id conn_id = env_id ? add_handle(HandleKind::Conn, dbc, env_id) : 0;
    std::string setup_error;
    if (SQL_SUCCEEDED(rc) && conn_id) {
        setup_error = set_up_session(dbc, env_id, conn_id, config);
        if (dbms(conn_id) == Dbms::PostgreSQL) keep_driver_logs_off(env, config.driver_or_dsn_string);
        if (setup_error.empty()) {
            result.env = env_id;
            result.conn = conn_id;
            OpenConfigs& c = open_configs();
            std::lock_guard lock(c.mutex);
            c.by_conn[conn_id] = config;
            return result;
        }
    }
    if (!setup_error.empty()) {
        SQLDisconnect(dbc);
        result.error = "configuração da sessão recusada: " + with_size_limit(setup_error);
    } else if (!SQL_SUCCEEDED(rc)) {
        for (const Diag& d : diagnostics(0, env_id, conn_id)) {
            if (!result.error.empty()) result.error += "; ";
            result.error += d.sqlstate + " " + latin1_to_utf8(d.message);
        }
        if (result.error.empty()) result.error = "falha na conexão";
        result.error = with_size_limit(result.error);
    } else {
        SQLDisconnect(dbc);
        result.error = "tabela de handles cheia";
    }
    remove_handle(conn_id);
    remove_handle(env_id);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return result;
}

bool server_certificate_refused(std::string_view error) {
    // The client library's words (libpq): OpenSSL's verification failure,
    // and its own host name check under verify-full.
    for (const std::string_view cause : {"certificate verify failed", "does not match host name",
                                         "could not get server's host name from server certificate"})
        if (error.find(cause) != std::string_view::npos) return true;
    return false;
}

bool login_refused(std::string_view error) {
    // SQLSTATE 28000/28P01 (invalid authorization), and the client
    // library's words for a refused password or a role it does not know.
    for (const std::string_view cause : {"28P01", "28000", "password authentication failed",
                                         "authentication failed for user", "role \"", "no password supplied"})
        if (error.find(cause) != std::string_view::npos) return true;
    return false;
}

void disconnect(Id env, Id conn) {
    if (SQLHDBC dbc = find_handle(conn, HandleKind::Conn)) {
        // An open transaction would keep the driver from disconnecting.
        if (tx_state(conn) != TxState::Idle) SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
        free_statement_cache(conn);
        // SQLite plans from the statistics of its tables, which nothing
        // else keeps: without them a join of headers to lines by a number
        // range reads every line of the range per header. As SQLite
        // recommends, each connection brings them up to date as it closes,
        // from a sample of bounded size per index: a session that wrote
        // many rows (a batch run, the demo load) analyses every table; any
        // other analyses only the tables its statements used by a key prefix
        // whose statistics are missing or stale (a table read only by a
        // key range never counts as used there, so the writers' rule is the
        // one that keeps such tables known).
        if (dbms(conn) == Dbms::SQLite && tx_state(conn) == TxState::Idle) {
            const Id env_id = 0;
            run_setting(dbc, env_id, conn, "PRAGMA analysis_limit = 1000");
            const bool wrote_many = run_count(dbc, conn, "SELECT total_changes()") >= kManyRowsWritten;
            if (wrote_many) {
                run_setting(dbc, env_id, conn, "ANALYZE");
            } else {
                refresh_stale_statistics(dbc, env_id, conn);
                run_setting(dbc, env_id, conn, "PRAGMA optimize");
            }
        }
        remove_children(conn);
        remove_handle(conn);
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    }
    forget_config(conn);
    if (SQLHENV h = find_handle(env, HandleKind::Env)) {
        remove_handle(env);
        SQLFreeHandle(SQL_HANDLE_ENV, h);
    }
}

void refresh_statistics(Id conn) {
    if (dbms(conn) != Dbms::SQLite || tx_state(conn) != TxState::Idle) return;
    if (SQLHDBC dbc = find_handle(conn, HandleKind::Conn)) refresh_stale_statistics(dbc, 0, conn);
}

long long tables_without_statistics(Id conn) {
    if (dbms(conn) != Dbms::PostgreSQL || tx_state(conn) != TxState::Idle) return 0;
    SQLHDBC dbc = find_handle(conn, HandleKind::Conn);
    if (!dbc) return 0;
    // A table that holds pages (a restore's index builds count them) and
    // of which the server keeps no column statistics was never analysed:
    // an empty table has nothing to keep, a table analysed has its
    // columns. pg_stats shows the columns the role may read, which are
    // all of them for the application role.
    const long long n = run_count(dbc, conn,
                                  "SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                  "WHERE c.relkind = 'r' AND n.nspname = current_schema() AND c.relpages > 0 "
                                  "AND NOT EXISTS (SELECT 1 FROM pg_stats s WHERE s.schemaname = n.nspname "
                                  "AND s.tablename = c.relname)");
    return std::max(n, 0LL);
}

std::string missing_statistics_note(Id conn) {
    const long long n = tables_without_statistics(conn);
    if (n == 0) return {};
    return "aviso: " + std::to_string(n) + (n == 1 ? " tabela" : " tabelas") +
           " do banco de dados sem estatísticas (um banco restaurado de uma cópia não as traz): as leituras "
           "ficam muito mais lentas. Calcule-as com erp-setup --conn e o arquivo de conexão do dono das tabelas "
           "(passo 4 da instalação PostgreSQL)";
}

// ---------------------------------------------------------------- reconnection

namespace {

struct RestoreSettings {
    std::mutex mutex;
    RestorePolicy policy;
    std::vector<RestoreHook> hooks;
};
RestoreSettings& restore_settings() {
    static RestoreSettings r;
    return r;
}

// One try: a new connection handle on the connection's environment,
// connected and set up as connect() does, put under the lost id. False when
// the server does not answer (or refuses the session's settings).
bool reopen(Id env, Id conn, const ConnectionConfig& config) {
    SQLHENV henv = find_handle(env, HandleKind::Env);
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!henv || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, henv, &dbc))) return false;
    std::string error;
    if (!SQL_SUCCEEDED(driver_connect(dbc, config, error))) {
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        return false;
    }
    if (!set_up_session(dbc, env, conn, config).empty()) {
        free_connection(dbc);
        return false;
    }
    // A transaction object still open from before the loss ends on the new
    // connection; until it does nothing may commit on its own.
    TxInfo tx = tx_info(conn);
    if (tx.depth > 0) {
        if (!SQL_SUCCEEDED(SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                                             SQL_IS_UINTEGER))) {
            free_connection(dbc);
            return false;
        }
        tx.state = TxState::RollbackOnly;
    } else {
        tx = {};
    }
    free_connection(replace_connection(conn, dbc, tx));
    return true;
}

}  // namespace

void set_restore_policy(RestorePolicy policy) {
    RestoreSettings& r = restore_settings();
    std::lock_guard lock(r.mutex);
    r.policy = policy;
}

RestorePolicy restore_policy() {
    RestoreSettings& r = restore_settings();
    std::lock_guard lock(r.mutex);
    return r.policy;
}

void add_restore_hook(RestoreHook hook) {
    RestoreSettings& r = restore_settings();
    std::lock_guard lock(r.mutex);
    r.hooks.push_back(std::move(hook));
}

namespace {
thread_local RestoreProgress restore_progress;
}  // namespace

ScopedRestoreProgress::ScopedRestoreProgress(RestoreProgress progress)
    : previous_(std::exchange(restore_progress, std::move(progress))) {}

ScopedRestoreProgress::~ScopedRestoreProgress() { restore_progress = std::move(previous_); }

void report_restore_try(int attempt, int tries) {
    if (!restore_progress) return;
    try {
        restore_progress(attempt, tries);
    } catch (...) {
        // The try goes on without its sign.
    }
}

Restored restore(Id conn) {
    if (!connection_lost(conn)) return Restored::not_lost;
    ConnectionConfig config;
    {
        OpenConfigs& c = open_configs();
        std::lock_guard lock(c.mutex);
        auto it = c.by_conn.find(conn);
        if (it == c.by_conn.end()) return Restored::unreachable;
        config = it->second;
    }
    const Id env = connection_env(conn);
    const RestorePolicy policy = restore_policy();
    std::vector<RestoreHook> hooks;
    {
        RestoreSettings& r = restore_settings();
        std::lock_guard lock(r.mutex);
        hooks = r.hooks;
    }
    Restored outcome = Restored::unreachable;
    {
        StatementWait wait;  // the wait indicator while the server is asked
        const int tries = std::max(policy.tries, 1);
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(policy.wait);
            report_restore_try(attempt + 1, tries);
            if (reopen(env, conn, config)) {
                outcome = Restored::reconnected;
                break;
            }
        }
        if (outcome == Restored::reconnected) {
            for (const RestoreHook& hook : hooks) {
                if (!hook(env, conn)) {
                    outcome = Restored::refused;
                    lose_connection(conn);
                    break;
                }
            }
        }
    }
    explicit_bzero(config.password.data(), config.password.size());
    return outcome;
}

}  // namespace erp::db
