#include "runtime/db/runner.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/db/odbc.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement_cache.hpp"
#include "runtime/db/wait_hook.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::db {
namespace {

std::atomic<std::size_t> static_cursor_count{0};

constexpr int kMaxDiagRecords = 16;

}  // namespace

std::size_t static_cursor_requests() { return static_cursor_count.load(); }

int read_whole(void* stmt, Id conn) {
    if (dbms(conn) != Dbms::SQLite) return SQL_SUCCESS;
    return SQLSetStmtAttr(stmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
}

DbContext DbContext::from_fields(std::string_view database_type, std::span<const char> env,
                                 std::span<const char> conn) {
    return DbContext{database_type, load_id(env), load_id(conn)};
}

namespace {

// True when the connection to the server is lost: SQLSTATE class 08 (the
// link failed, the server does not answer) or the server ended the session
// (57P01 administrator shutdown, 57P02 crash shutdown, 57P03 cannot connect
// now). An embedded SQLite database has no server to lose.
bool server_lost(const std::vector<Diag>& diags, Dbms product) {
    if (product == Dbms::SQLite) return false;
    for (const Diag& d : diags) {
        if (d.sqlstate.starts_with("08") || d.sqlstate == "57P01" || d.sqlstate == "57P02" || d.sqlstate == "57P03")
            return true;
    }
    return false;
}

// True when the failure leaves the connection's transaction state unknown:
// the session ended on the server (57P0x), or SQLite met a failure after
// which it may have rolled the transaction back on its own (I/O error, disk
// full, corrupt file, out of memory) while the driver still believes it
// open: the driver's later statements would then be stored at once.
bool transaction_state_lost(const std::vector<Diag>& diags, Dbms product) {
    for (const Diag& d : diags) {
        if (d.sqlstate.starts_with("57P0")) return true;
        if (product == Dbms::SQLite) {
            switch (d.native & 0xff) {
            case 7:   // SQLITE_NOMEM
            case 10:  // SQLITE_IOERR
            case 11:  // SQLITE_CORRUPT
            case 13:  // SQLITE_FULL
            case 26:  // SQLITE_NOTADB
                return true;
            default: break;
            }
        }
    }
    return false;
}

}  // namespace

int report(Id stmt, const DbContext& ctx) {
    // A connection already lost was reported when it was lost: a statement
    // still open on it (a read being fetched) fails without a second report.
    if (connection_lost(ctx.conn)) {
        mark_failed(ctx.conn);
        return SQL_ERROR;
    }
    mark_failed(ctx.conn);
    const std::vector<Diag> diags = diagnostics(stmt, ctx.env, ctx.conn);
    if (server_lost(diags, dbms(ctx.conn)))
        lose_connection(ctx.conn);
    else if (transaction_state_lost(diags, dbms(ctx.conn)))
        break_connection(ctx.conn);
    char s[4], e[4], c[4];
    store_id(s, stmt);
    store_id(e, ctx.env);
    store_id(c, ctx.conn);
    if (Registry::instance().known(kErrorReporter)) return erp::call(kErrorReporter, s, e, c);
    if (connection_lost(ctx.conn)) std::fprintf(stderr, "%s\n", latin1_to_utf8(kConnectionLostText).c_str());
    for (const Diag& d : diagnostics(stmt, ctx.env, ctx.conn))
        std::fprintf(stderr, "erro de banco de dados %s (%d): %s\n", d.sqlstate.c_str(), d.native,
                     d.message.c_str());
    return SQL_ERROR;
}

// ---------------------------------------------------------------- writer form

int RunnerSteps::check(int rc, bool bad) {
    runner.last_rc_ = rc;
    if (bad) {
        runner.last_rc_ = report(runner.stmt_, runner.ctx_);
        if (!runner.failed_) {
            runner.failed_ = true;
            runner.first_failure_ = runner.last_rc_;
        }
    }
    return runner.last_rc_;
}

void* RunnerSteps::allocate() {
    runner.stmt_ = 0;
    runner.kept_ = false;
    SQLHDBC dbc = find_handle(runner.ctx_.conn, HandleKind::Conn);
    SQLHSTMT h = SQL_NULL_HSTMT;
    int rc = dbc ? SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h) : SQL_INVALID_HANDLE;
    if (h != SQL_NULL_HSTMT) {
        runner.stmt_ = add_handle(HandleKind::Stmt, h, runner.ctx_.conn);
        if (runner.stmt_ == 0) {  // handle table full
            SQLFreeHandle(SQL_HANDLE_STMT, h);
            h = SQL_NULL_HSTMT;
            rc = SQL_ERROR;
        }
    }
    check(rc, rc != SQL_SUCCESS);

    // On SQLite every statement keeps the driver's forward-only cursor: the
    // reader form takes a stepped read's rows whole itself (Query::exec).
    if (is_sqlserver(runner.ctx_.database_type)) {  // static cursor on SQL Server only
        ++static_cursor_count;
        rc = h ? SQLSetStmtAttr(h, SQL_ATTR_CURSOR_TYPE,
                                reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0)
               : SQL_INVALID_HANDLE;
        check(rc, rc != SQL_SUCCESS);
    }
    return h;
}

namespace {

// A searched UPDATE or DELETE that touches no row answers SQL_NO_DATA
// under ODBC 3; that is not a failure.
bool executed(int rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA; }

}  // namespace

int RunnerSteps::alloc_and_exec(std::string_view sql) {
    SQLHSTMT h = allocate();
    const std::string text = latin1_to_utf8(sql);
    StatementWait wait;  // the wait indicator, while the statement waits on a lock
    const int rc = h ? SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS)
                     : SQL_INVALID_HANDLE;
    wait.end();
    check(rc, !executed(rc));
    return runner.last_rc_;
}

int RunnerSteps::exec_again(std::string_view sql) {
    SQLHSTMT h = find_handle(runner.stmt_, HandleKind::Stmt);
    if (h) SQLFreeStmt(h, SQL_CLOSE);
    const std::string text = latin1_to_utf8(sql);
    StatementWait wait;
    const int rc = h ? SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS)
                     : SQL_INVALID_HANDLE;
    wait.end();
    check(rc, !executed(rc));
    return runner.last_rc_;
}

int RunnerSteps::prepare_and_execute(const std::string& text, const std::vector<std::string>& values) {
    int rc;
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (const Id cached = borrow_statement(runner.ctx_.conn, text); cached != 0) {
        runner.stmt_ = cached;
        runner.kept_ = true;
        h = find_handle(runner.stmt_, HandleKind::Stmt);
    } else {
        h = allocate();
        rc = h ? SQLPrepare(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS)
               : SQL_INVALID_HANDLE;
        check(rc, rc != SQL_SUCCESS);
        // Only a statement the driver took is kept for the next run.
        if (rc == SQL_SUCCESS) runner.kept_ = keep_statement(runner.ctx_.conn, text, runner.stmt_);
    }
    std::vector<SQLLEN> lengths(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        lengths[i] = static_cast<SQLLEN>(values[i].size());
        rc = h ? SQLBindParameter(h, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                  std::max<SQLULEN>(values[i].size(), 1), 0,
                                  const_cast<char*>(values[i].data()), lengths[i], &lengths[i])
               : SQL_INVALID_HANDLE;
        check(rc, rc != SQL_SUCCESS);
    }
    StatementWait wait;
    rc = h ? SQLExecute(h) : SQL_INVALID_HANDLE;
    wait.end();
    check(rc, !executed(rc));
    return runner.last_rc_;
}

void RunnerSteps::release() {
    if (runner.kept_) {
        runner.kept_ = false;
        if (give_back_statement(runner.ctx_.conn, runner.stmt_) || !find_handle(runner.stmt_, HandleKind::Stmt)) {
            // Back in the cache, or freed with it when the connection broke.
            runner.stmt_ = 0;
            return;
        }
    }
    drop();
}

void RunnerSteps::drop() {
    SQLHSTMT h = find_handle(runner.stmt_, HandleKind::Stmt);
    const bool gone = orphaned(runner.stmt_);
    remove_handle(runner.stmt_);
    if (runner.stmt_ != 0 && !h && (gone || !find_handle(runner.ctx_.conn, HandleKind::Conn))) {
        // The connection was closed first and took its statements with it
        // (a reader unloaded after the session ended), or it was lost and
        // opened again since: nothing is left to free and nothing failed.
        runner.stmt_ = 0;
        return;
    }
    const int rc = h ? SQLFreeHandle(SQL_HANDLE_STMT, h) : SQL_INVALID_HANDLE;
    runner.stmt_ = 0;  // the reporter gets the zeroed handle
    check(rc, rc != SQL_SUCCESS);
}

bool RunnerSteps::refused() {
    if (tx_state(runner.ctx_.conn) != TxState::Broken) return false;
    // Reported once when the connection broke; every later statement fails
    // without reaching the driver.
    runner.stmt_ = 0;
    fail_unreported();
    return true;
}

void RunnerSteps::fail_unreported() {
    mark_failed(runner.ctx_.conn);
    runner.last_rc_ = SQL_ERROR;
    if (!runner.failed_) {
        runner.failed_ = true;
        runner.first_failure_ = SQL_ERROR;
    }
}

int StatementRunner::run(std::string_view sql) {
    RunnerSteps steps{*this};
    if (steps.refused()) return last_rc_;
    steps.alloc_and_exec(sql);
    steps.drop();
    return last_rc_;
}

int StatementRunner::run(const SqlBuilder& sql) {
    std::string text;
    std::vector<std::string> values;
    if (!parameter_form(ctx_, sql, text, values)) return run(sql.str());
    RunnerSteps steps{*this};
    if (steps.refused()) return last_rc_;
    steps.prepare_and_execute(text, values);
    steps.release();
    return last_rc_;
}

namespace {

// parameter_text for a database product.
std::string parameter_text_of(Dbms product, const SqlBuilder& sql, std::size_t from, std::size_t to) {
    // A decimal is typed as the unquoted number is: NUMERIC on PostgreSQL
    // (its value and scale as written), REAL on SQLite (converted by the
    // same routine that reads a number in a statement).
    const std::string_view decimal = product == Dbms::PostgreSQL ? "CAST(? AS NUMERIC)" : "CAST(? AS REAL)";
    const std::string& p = sql.parameterized();
    std::string latin1;
    latin1.reserve(to - from + 16 * sql.param_count());
    for (std::size_t i = 0; i < sql.param_count(); ++i) {
        const std::size_t at = sql.marker_at(i);
        if (at < from || at >= to) continue;
        const SqlParam v = sql.param(i);
        latin1.append(p, from, at - from);
        if (v.kind == SqlParamKind::Decimal) latin1.append(decimal);
        // PostgreSQL compares a DATE column with a date, not with a text.
        else if (v.kind == SqlParamKind::CalendarDate && product == Dbms::PostgreSQL) latin1.append("CAST(? AS DATE)");
        else latin1 += '?';
        from = at + 1;
    }
    latin1.append(p, from, to - from);
    return latin1_to_utf8(latin1);
}

}  // namespace

bool parameter_form(const DbContext& ctx, const SqlBuilder& sql, std::string& text,
                    std::vector<std::string>& values) {
    const Dbms product = dbms(ctx.conn);
    if (!sql.has_parameter_form() || (product != Dbms::SQLite && product != Dbms::PostgreSQL)) return false;
    // A session of the "SQLSERVER" type asks for the static cursor, which
    // only the text form's own statement is given (a cached one is not).
    if (is_sqlserver(ctx.database_type)) return false;
    values.clear();
    values.reserve(sql.param_count());
    for (std::size_t i = 0; i < sql.param_count(); ++i) {
        const SqlParam v = sql.param(i);
        values.push_back(v.kind == SqlParamKind::Text ? latin1_to_utf8(v.value) : std::string(v.value));
    }
    text = parameter_text_of(product, sql, 0, sql.parameterized().size());
    return true;
}

std::string parameter_text(const DbContext& ctx, const SqlBuilder& sql, std::size_t from, std::size_t to) {
    return parameter_text_of(dbms(ctx.conn), sql, from, to);
}

// ---------------------------------------------------------------- reader form

void reset(std::span<char> field, Kind kind) {
    std::memset(field.data(), kind == Kind::Digits ? '0' : ' ', field.size());
}

namespace {

// Every Latin-1 character is at most 2 bytes of UTF-8, but a column may hold
// characters beyond Latin-1 (up to 4 bytes each): room for that many
// characters plus the driver's NUL.
std::size_t buffer_capacity(std::size_t width) { return 4 * width + 1; }

// Puts a delivered UTF-8 value into a fixed Latin-1 field: truncated on the
// right, blank padded. Pure ASCII, the common case, is copied as it is.
void deliver(const char* src, std::size_t len, std::span<char> field) {
    const std::size_t width = field.size();
    std::size_t n = std::min(len, width);
    unsigned char high = 0;  // the bits of every byte kept, or'ed: a loop the compiler widens
    for (std::size_t i = 0; i < n; ++i) high |= static_cast<unsigned char>(src[i]);
    if (high < 0x80) {
        std::memcpy(field.data(), src, n);
    } else {
        const std::string latin1 = utf8_to_latin1(std::string_view(src, len));
        n = std::min(latin1.size(), width);
        std::memcpy(field.data(), latin1.data(), n);
    }
    std::memset(field.data() + n, ' ', width - n);
}

}  // namespace

bool round_floating_text(std::string_view in, std::string& out);

namespace {

// A fetched value (UTF-8, `len` bytes) into its field. On SQLite a number
// with more digits than a double holds is rounded first (below).
void put_value(std::span<char> field, const char* src, std::size_t len, bool floating, std::string& rounded) {
    if (floating && round_floating_text(std::string_view(src, len), rounded))
        deliver(rounded.data(), rounded.size(), field);
    else
        deliver(src, len, field);
}

// The length a held value is stored with when it is NULL.
constexpr std::uint32_t kHeldNull = 0xFFFFFFFF;

}  // namespace

// SQLite keeps DECIMAL values, their sums and computed values as binary
// floating numbers and its driver writes them with up to 17 significant
// digits: 12.30 summed comes back as "12.299999999999997", which a field
// with two decimals would cut to 12.29. A double holds 15 significant
// decimal digits exactly, so a number written with more is rounded half up
// to 15 significant digits, once, here: "12.3". Only texts that are wholly
// a number with a point or an exponent are touched. False when the text
// stays as it is.
bool round_floating_text(std::string_view in, std::string& out) {
    if (in.empty() || in.size() > 40) return false;
    std::size_t i = 0;
    const bool negative = in[0] == '-';
    if (negative || in[0] == '+') ++i;
    std::string digits;
    long point = -1;
    for (; i < in.size() && ((in[i] >= '0' && in[i] <= '9') || in[i] == '.'); ++i) {
        if (in[i] == '.') {
            if (point >= 0) return false;
            point = static_cast<long>(digits.size());
        } else {
            digits += in[i];
        }
    }
    long exponent = 0;
    bool has_exponent = false;
    if (i < in.size() && (in[i] == 'e' || in[i] == 'E')) {
        has_exponent = true;
        ++i;
        bool minus = false;
        if (i < in.size() && (in[i] == '-' || in[i] == '+')) minus = in[i++] == '-';
        if (i == in.size()) return false;
        for (; i < in.size(); ++i) {
            if (in[i] < '0' || in[i] > '9' || exponent > 400) return false;
            exponent = exponent * 10 + (in[i] - '0');
        }
        if (minus) exponent = -exponent;
    }
    if (i != in.size() || digits.empty() || (point < 0 && !has_exponent)) return false;
    constexpr std::size_t kExactDigits = 15;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos || digits.size() - first <= kExactDigits) return false;
    long place = (point < 0 ? static_cast<long>(digits.size()) : point) + exponent;  // digits before the point
    const bool up = digits[first + kExactDigits] >= '5';
    digits.resize(first + kExactDigits);
    if (up) {
        std::size_t k = digits.size();
        while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
        if (k > 0) {
            ++digits[k - 1];
        } else {
            digits.insert(digits.begin(), '1');
            ++place;
        }
    }
    std::string whole, fraction;
    if (place <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-place), '0') + digits;
    } else if (static_cast<std::size_t>(place) >= digits.size()) {
        whole = digits + std::string(static_cast<std::size_t>(place) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(place));
        fraction = digits.substr(static_cast<std::size_t>(place));
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    out.clear();
    if (negative && (whole != "0" || !fraction.empty())) out += '-';
    out += whole;
    if (!fraction.empty()) out += '.' + fraction;
    return true;
}

namespace {

// True when the only warnings of a fetch are our own right truncation
// (01004): a value wider than its field, which is cut as the field says.
bool only_truncation(SQLHSTMT h) {
    SQLCHAR state[6];
    SQLINTEGER native;
    SQLSMALLINT len;
    bool any = false;
    for (SQLSMALLINT i = 1; i <= kMaxDiagRecords; ++i) {
        SQLRETURN rc = SQLGetDiagRec(SQL_HANDLE_STMT, h, i, state, &native, nullptr, 0, &len);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) break;
        if (std::memcmp(state, "01004", 5) != 0) return false;
        any = true;
    }
    return any;
}

}  // namespace

// A query's statement and what it keeps between its calls.
struct Query::State {
    explicit State(const DbContext& ctx) : runner_(ctx) {}

    int exec(std::string_view sql);
    int exec(const SqlBuilder& sql);
    int stream(std::string_view sql);
    int stream(const SqlBuilder& sql);
    void bind(std::span<char> field, Kind kind);
    bool fetch();
    void close();

    struct Bound {
        std::span<char> field;
        Kind kind;
        std::size_t offset = 0;    // of its private buffer
        std::size_t capacity = 0;  // bytes, the NUL included
        SQLLEN indicator = 0;
    };
    void begin_exec();
    void hold_rows();          // SQLite: every row into held_, the statement given back
    bool fetch_held();
    void bind_columns();
    bool may_step() const;     // SQLite, outside a transaction
    bool may_declare() const;  // PostgreSQL, outside a transaction
    bool next_block();         // the cursor's next rows; false when none came
    void close_cursor();
    StatementRunner runner_;
    RunnerSteps steps_{runner_};
    void* stmt_handle_ = nullptr;     // the live ODBC statement, looked up once
    std::vector<Bound> columns_;
    std::unique_ptr<char[]> buffer_;  // private buffers the driver writes into
    bool open_ = false;
    bool bound_ = false;
    bool ended_ = false;
    bool streamed_ = false;               // executed by stream() in the stepped form
    std::uint64_t transactions_at_exec_ = 0;
    std::uint32_t incarnation_ = 0;       // of the connection when the statement ran
    std::string cursor_;                  // the session cursor stream() reads from, if any
    std::size_t block_rows_ = 0;          // rows fetched from the cursor's current block
    // The rows hold_rows() took, in blocks from 4 KB doubling up to a
    // megabyte (a row never spans two): each column of each row in turn as
    // its length (4 bytes; all ones for a NULL) and its UTF-8 text.
    struct HeldBlock {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0, used = 0;
    };
    void hold_row(std::string_view row);
    void drop_held();
    bool holding_ = false;
    std::vector<HeldBlock> held_;
    std::size_t held_columns_ = 0;
    std::size_t held_block_ = 0, held_at_ = 0;  // where the next row begins
};

Query::Query(const DbContext& ctx) : state_(std::make_unique<State>(ctx)) {}

Query::~Query() {
    try {
        close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro ao liberar comando: %s\n", e.what());
    }
}

void Query::State::begin_exec() {
    close();
    incarnation_ = connection_incarnation(runner_.context().conn);
    streamed_ = false;
    columns_.clear();
    bound_ = false;
    ended_ = false;
}

int Query::State::exec(std::string_view sql) {
    begin_exec();
    if (steps_.refused()) return runner_.last_rc();
    open_ = true;
    steps_.alloc_and_exec(sql);
    stmt_handle_ = find_handle(steps_.statement(), HandleKind::Stmt);
    if (dbms(runner_.context().conn) == Dbms::SQLite) hold_rows();
    return runner_.last_rc();
}

int Query::State::exec(const SqlBuilder& sql) {
    std::string text;
    std::vector<std::string> values;
    if (!parameter_form(runner_.context(), sql, text, values)) return exec(sql.str());
    begin_exec();
    if (steps_.refused()) return runner_.last_rc();
    open_ = true;
    steps_.prepare_and_execute(text, values);
    stmt_handle_ = find_handle(steps_.statement(), HandleKind::Stmt);
    // With parameters the SQLite driver reads the rows whole by itself.
    if (values.empty() && dbms(runner_.context().conn) == Dbms::SQLite) hold_rows();
    return runner_.last_rc();
}

// The SQLite driver steps through a statement without parameters (outside
// a transaction, one statement at a time) and ends its rows without a word
// when a transaction begins before the last fetch; its own whole read of
// such a statement (the static cursor) allocates every value on its own
// and costs up to three times the stepping. So the rows are stepped through
// here, at execution, into blocks of the query's own memory, and the
// statement is given back at once (which also leaves the driver's one
// stepped statement free for a streamed read). Each column is bound to a
// buffer as wide as the driver describes it (four bytes a character), and
// a value the buffer cuts is taken again whole in pieces (the driver gives
// a bound column's value again from its start): fetch() then delivers the
// value a bound column of the caller's width would have received. A
// failure on the way is reported and leaves no row, as a failed whole read
// does.
void Query::State::hold_rows() {
    SQLHSTMT h = stmt_handle_;
    const int executed_rc = runner_.last_rc();
    if (!h || (executed_rc != SQL_SUCCESS && executed_rc != SQL_SUCCESS_WITH_INFO)) return;
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(h, &columns)) || columns <= 0) return;  // no rows to hold
    constexpr std::size_t kPiece = 4096;
    const auto n = static_cast<std::size_t>(columns);
    std::vector<std::size_t> offsets(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        SQLULEN size = 0;
        SQLDescribeCol(h, static_cast<SQLUSMALLINT>(i + 1), nullptr, 0, nullptr, nullptr, &size, nullptr, nullptr);
        offsets[i + 1] = offsets[i] + std::min(buffer_capacity(std::clamp<SQLULEN>(size, 1, kPiece)), kPiece);
    }
    std::vector<char> row(offsets[n]);
    std::vector<SQLLEN> indicators(n);
    bool failed = false;
    for (std::size_t i = 0; i < n && !failed; ++i) {
        const int rc = SQLBindCol(h, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, row.data() + offsets[i],
                                  static_cast<SQLLEN>(offsets[i + 1] - offsets[i]), &indicators[i]);
        failed = steps_.check(rc, rc != SQL_SUCCESS) != SQL_SUCCESS;
    }
    drop_held();
    held_columns_ = n;
    const auto put_length = [](std::string& out, std::size_t at, std::uint32_t length) {
        std::memcpy(out.data() + at, &length, sizeof length);
    };
    std::string bytes;  // one row as held
    char piece[kPiece];
    // The driver does the statement's work as the rows are stepped to: a
    // long read shows the wait indicator, as a whole read by the driver at
    // execution did.
    StatementWait wait;
    for (int rc; !failed && (rc = SQLFetch(h)) != SQL_NO_DATA;) {
        if (!SQL_SUCCEEDED(rc)) {
            wait.end();
            steps_.check(rc, true);
            failed = true;
            break;
        }
        bytes.clear();
        for (std::size_t i = 0; i < n && !failed; ++i) {
            const std::size_t at = bytes.size();
            const SQLLEN indicator = indicators[i];
            bytes.append(sizeof(std::uint32_t), '\0');
            if (indicator == SQL_NULL_DATA) {
                put_length(bytes, at, kHeldNull);
            } else if (indicator >= 0 && static_cast<std::size_t>(indicator) < offsets[i + 1] - offsets[i]) {
                bytes.append(row.data() + offsets[i], static_cast<std::size_t>(indicator));
                put_length(bytes, at, static_cast<std::uint32_t>(indicator));
            } else {
                for (bool more = true; more;) {  // 01004 until the value's last piece
                    SQLLEN got = 0;
                    rc = SQLGetData(h, static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, piece, sizeof piece, &got);
                    if (!SQL_SUCCEEDED(rc)) {
                        wait.end();
                        steps_.check(rc, true);
                        failed = true;
                        break;
                    }
                    more = rc == SQL_SUCCESS_WITH_INFO &&
                           (got == SQL_NO_TOTAL || got >= static_cast<SQLLEN>(sizeof piece));
                    bytes.append(piece, more ? sizeof piece - 1 : static_cast<std::size_t>(std::max<SQLLEN>(got, 0)));
                }
                put_length(bytes, at, static_cast<std::uint32_t>(bytes.size() - at - sizeof(std::uint32_t)));
            }
        }
        if (!failed) hold_row(bytes);
    }
    wait.end();
    const int failure = runner_.last_rc();
    steps_.release();
    stmt_handle_ = nullptr;
    holding_ = true;
    if (failed) {
        drop_held();
        ended_ = true;
    }
    steps_.set_last_rc(failed ? failure : executed_rc);
}

// The first block is small and each next one twice the last, up to a
// megabyte: most reads are of one row or a few (a screen runs dozens for
// every key), and a megabyte taken, touched and given back for each of them
// cost far more than the read itself.
void Query::State::hold_row(std::string_view row) {
    constexpr std::size_t kFirstBlock = 4096, kBlock = 1 << 20;
    if (held_.empty() || held_.back().size - held_.back().used < row.size()) {
        const std::size_t next = held_.empty() ? kFirstBlock : std::min(kBlock, held_.back().size * 2);
        const std::size_t size = std::max(next, row.size());
        held_.push_back({std::make_unique_for_overwrite<char[]>(size), size, 0});
    }
    HeldBlock& b = held_.back();
    std::memcpy(b.bytes.get() + b.used, row.data(), row.size());
    b.used += row.size();
}

void Query::State::drop_held() {
    held_.clear();
    held_block_ = 0;
    held_at_ = 0;
}

bool Query::State::fetch_held() {
    while (held_block_ < held_.size() && held_at_ >= held_[held_block_].used) {
        ++held_block_;
        held_at_ = 0;
    }
    if (held_block_ >= held_.size()) {
        drop_held();
        steps_.set_last_rc(SQL_NO_DATA);
        ended_ = true;
        return false;
    }
    const char* const start = held_[held_block_].bytes.get();
    const char* p = start + held_at_;
    std::string rounded;
    for (std::size_t i = 0; i < held_columns_; ++i) {
        std::uint32_t length;
        std::memcpy(&length, p, sizeof length);
        p += sizeof length;
        if (i < columns_.size()) {
            const Bound& c = columns_[i];
            // Cut where the driver would cut a bound column's text.
            if (length == kHeldNull) reset(c.field, c.kind);
            else put_value(c.field, p, std::min<std::size_t>(length, c.capacity - 1), true, rounded);
        }
        if (length != kHeldNull) p += length;
    }
    held_at_ = static_cast<std::size_t>(p - start);
    steps_.set_last_rc(SQL_SUCCESS);
    return true;
}

namespace {

// A read streams outside a transaction, or inside a read snapshot that no
// transaction joined (nothing commits or rolls back there before the
// snapshot's end, snapshot.hpp).
bool runner_may_stream(Id conn) {
    const TxInfo t = tx_info(conn);
    return t.state == TxState::Idle || (t.state == TxState::Active && t.depth == 1 && read_snapshot_open(conn));
}

}  // namespace

bool Query::State::may_step() const {
    const Id conn = runner_.context().conn;
    return dbms(conn) == Dbms::SQLite && runner_may_stream(conn);
}

bool Query::State::may_declare() const {
    const Id conn = runner_.context().conn;
    return dbms(conn) == Dbms::PostgreSQL && runner_may_stream(conn);
}

int Query::State::stream(std::string_view sql) {
    if (may_declare()) {
        // A cursor held past the end of its own transaction: the server
        // keeps the rows, the session takes them a block at a time, and a
        // save inside the loop does not close it.
        static std::atomic<std::uint64_t> cursors{0};
        begin_exec();
        if (steps_.refused()) return runner_.last_rc();
        open_ = true;
        const std::string name = "erp_rows_" + std::to_string(++cursors);
        steps_.alloc_and_exec("DECLARE " + name + " NO SCROLL CURSOR WITH HOLD FOR " + std::string(sql));
        stmt_handle_ = find_handle(steps_.statement(), HandleKind::Stmt);
        if (!executed(runner_.last_rc())) return runner_.last_rc();
        cursor_ = name;
        next_block();
        return runner_.last_rc();
    }
    if (!may_step()) return exec(sql);
    begin_exec();
    if (steps_.refused()) return runner_.last_rc();
    open_ = true;
    streamed_ = true;
    transactions_at_exec_ = transaction_starts(runner_.context().conn);
    steps_.alloc_and_exec(sql);
    stmt_handle_ = find_handle(steps_.statement(), HandleKind::Stmt);
    return runner_.last_rc();
}

// The SQLite driver steps only a statement without parameters, and a
// cursor is declared with its values in its text: the text form, with the
// builder's quoted values.
int Query::State::stream(const SqlBuilder& sql) {
    return may_step() || may_declare() ? stream(sql.str()) : exec(sql);
}

bool Query::State::next_block() {
    block_rows_ = 0;
    steps_.exec_again("FETCH FORWARD " + std::to_string(kStreamBlock) + " FROM " + cursor_);
    return executed(runner_.last_rc());
}

void Query::State::close_cursor() {
    if (cursor_.empty()) return;
    const std::string name = std::move(cursor_);
    cursor_.clear();
    // A broken, closed or lost connection took the cursor with it.
    const Id conn = runner_.context().conn;
    if (find_handle(conn, HandleKind::Conn) && find_handle(steps_.statement(), HandleKind::Stmt) &&
        tx_state(conn) != TxState::Broken)
        steps_.exec_again("CLOSE " + name);
}

void Query::State::bind(std::span<char> field, Kind kind) {
    if (bound_) throw std::logic_error("column bound after the first fetch");
    if (columns_.size() >= kMaxColumns) throw std::logic_error("too many columns in one query");
    columns_.push_back(Bound{field, kind});
}

void Query::State::bind_columns() {
    bound_ = true;
    std::size_t total = 0;
    for (Bound& c : columns_) {
        c.offset = total;
        c.capacity = buffer_capacity(c.field.size());
        total += c.capacity;
    }
    if (holding_) return;  // the rows are in held_
    buffer_ = std::make_unique<char[]>(total == 0 ? 1 : total);
    SQLHSTMT h = stmt_handle_;
    SQLUSMALLINT n = 0;
    for (Bound& c : columns_) {
        ++n;
        const int rc = h ? SQLBindCol(h, n, SQL_C_CHAR, buffer_.get() + c.offset,
                                      static_cast<SQLLEN>(c.capacity), &c.indicator)
                         : SQL_INVALID_HANDLE;
        steps_.check(rc, rc != SQL_SUCCESS);
    }
}

bool Query::State::fetch() {
    if (!open_ || ended_) return false;
    if (connection_incarnation(runner_.context().conn) != incarnation_) {
        // The connection was lost under the read (reported then): its rows
        // end here, as a failed read, without asking the driver.
        steps_.fail_unreported();
        ended_ = true;
        return false;
    }
    if (!bound_) bind_columns();
    if (holding_) return fetch_held();
    SQLHSTMT h = stmt_handle_;
    int rc = h ? SQLFetch(h) : SQL_INVALID_HANDLE;
    // A cursor's block ended full: its next block may hold more rows.
    if (rc == SQL_NO_DATA && !cursor_.empty() && block_rows_ == kStreamBlock && next_block())
        rc = SQLFetch(h);
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) ++block_rows_;
    if (rc == SQL_SUCCESS_WITH_INFO && only_truncation(h)) rc = SQL_SUCCESS;
    steps_.check(rc, rc != SQL_SUCCESS && rc != SQL_NO_DATA);
    if (rc == SQL_NO_DATA && streamed_ && transaction_starts(runner_.context().conn) != transactions_at_exec_)
        throw std::logic_error("a transaction began before the last row of a streamed read");
    if (rc != SQL_SUCCESS) {  // the end of the rows, or a failed fetch: no row either way
        ended_ = true;
        return false;
    }
    const char* base = buffer_.get();
    const bool floating = dbms(runner_.context().conn) == Dbms::SQLite;
    std::string rounded;
    for (const Bound& c : columns_) {
        if (c.indicator == SQL_NULL_DATA) {
            reset(c.field, c.kind);
            continue;
        }
        const char* src = base + c.offset;
        std::size_t len = c.indicator >= 0 ? static_cast<std::size_t>(c.indicator) : c.capacity;
        len = std::min(len, c.capacity - 1);
        if (c.indicator < 0) len = strnlen(src, len);  // SQL_NO_TOTAL
        put_value(c.field, src, len, floating, rounded);
    }
    return true;
}

void Query::State::close() {
    if (!open_) return;
    close_cursor();
    open_ = false;
    stmt_handle_ = nullptr;
    if (holding_) {  // the statement went back when its rows were taken
        holding_ = false;
        drop_held();
        steps_.set_last_rc(SQL_SUCCESS);
        return;
    }
    steps_.release();
}


int Query::exec(std::string_view sql) { return state_->exec(sql); }
int Query::exec(const SqlBuilder& sql) { return state_->exec(sql); }
int Query::stream(std::string_view sql) { return state_->stream(sql); }
int Query::stream(const SqlBuilder& sql) { return state_->stream(sql); }
void Query::bind(std::span<char> field, Kind kind) { state_->bind(field, kind); }
bool Query::fetch() { return state_->fetch(); }
void Query::close() { state_->close(); }
int Query::last_rc() const { return state_->runner_.last_rc(); }
bool Query::failed() const { return state_->runner_.failed(); }

bool read_one(const DbContext& ctx, std::string_view sql, std::initializer_list<Column> cols) {
    Query q(ctx);
    // A statement the database refused has no row: a fetch would only be
    // refused again ("Function sequence error") and reported a second time.
    if (const int rc = q.exec(sql); rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) return false;
    for (const Column& c : cols) q.bind(c);
    return q.fetch();
}

bool read_one(const DbContext& ctx, const SqlBuilder& sql, std::initializer_list<Column> cols) {
    Query q(ctx);
    q.exec(sql);
    for (const Column& c : cols) q.bind(c);
    return q.fetch();
}

namespace {

template <class Statement>
std::size_t read_rows(const DbContext& ctx, const Statement& sql, std::initializer_list<Column> cols,
                      const std::function<bool()>& on_row) {
    Query q(ctx);
    q.exec(sql);
    for (const Column& c : cols) q.bind(c);
    std::size_t rows = 0;
    while (q.fetch()) {
        ++rows;
        if (!on_row()) break;
    }
    return rows;
}

}  // namespace

std::size_t for_each_row(const DbContext& ctx, std::string_view sql,
                         std::initializer_list<Column> cols, const std::function<bool()>& on_row) {
    return read_rows(ctx, sql, cols, on_row);
}

std::size_t for_each_row(const DbContext& ctx, const SqlBuilder& sql,
                         std::initializer_list<Column> cols, const std::function<bool()>& on_row) {
    return read_rows(ctx, sql, cols, on_row);
}

// ---------------------------------------------------------------- diagnostics

std::vector<Diag> diagnostics(Id stmt, Id env, Id conn) {
    SQLSMALLINT type = SQL_HANDLE_STMT;
    SQLHANDLE h = find_handle(stmt, HandleKind::Stmt);
    if (!h) {
        type = SQL_HANDLE_DBC;
        h = find_handle(conn, HandleKind::Conn);
    }
    if (!h) {
        type = SQL_HANDLE_ENV;
        h = find_handle(env, HandleKind::Env);
    }
    std::vector<Diag> out;
    if (!h) return out;
    for (SQLSMALLINT i = 1; i <= kMaxDiagRecords; ++i) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR msg[1024];
        SQLSMALLINT len = 0;
        SQLRETURN rc = SQLGetDiagRec(type, h, i, state, &native, msg, sizeof msg, &len);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) break;
        const std::size_t n = std::min<std::size_t>(len < 0 ? 0 : len, sizeof msg - 1);
        out.push_back(Diag{std::string(reinterpret_cast<char*>(state), 5), static_cast<int>(native),
                           utf8_to_latin1(std::string_view(reinterpret_cast<char*>(msg), n))});
    }
    return out;
}

}  // namespace erp::db
