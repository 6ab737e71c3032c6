#include "runtime/db/runner.hpp"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <strings.h>

#include "runtime/db/odbc.hpp"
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

DbContext DbContext::from_fields(std::string_view database_type, std::span<const char> env,
                                 std::span<const char> conn) {
    return DbContext{database_type, load_id(env), load_id(conn)};
}

namespace {

// True when the failure leaves the connection's transaction state unknown:
// the connection to the server is lost (SQLSTATE class 08, or the server
// ended the session), or SQLite met a failure after which it may have
// rolled the transaction back on its own (I/O error, disk full, corrupt
// file, out of memory) while the driver still believes it open: the
// driver's later statements would then be stored at once.
bool transaction_state_lost(const std::vector<Diag>& diags, Dbms product) {
    for (const Diag& d : diags) {
        if (d.sqlstate.starts_with("08") || d.sqlstate.starts_with("57P0")) return true;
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
    mark_failed(ctx.conn);
    if (transaction_state_lost(diagnostics(stmt, ctx.env, ctx.conn), dbms(ctx.conn))) break_connection(ctx.conn);
    char s[4], e[4], c[4];
    store_id(s, stmt);
    store_id(e, ctx.env);
    store_id(c, ctx.conn);
    if (Registry::instance().known(kErrorReporter)) return erp::call(kErrorReporter, s, e, c);
    for (const Diag& d : diagnostics(stmt, ctx.env, ctx.conn))
        std::fprintf(stderr, "erro de banco de dados %s (%d): %s\n", d.sqlstate.c_str(), d.native,
                     d.message.c_str());
    return SQL_ERROR;
}

// ---------------------------------------------------------------- writer form

int StatementRunner::check(int rc, bool bad) {
    last_rc_ = rc;
    if (bad) {
        last_rc_ = report(stmt_, ctx_);
        if (!failed_) {
            failed_ = true;
            first_failure_ = last_rc_;
        }
    }
    return last_rc_;
}

void* StatementRunner::allocate() {
    stmt_ = 0;
    kept_ = false;
    SQLHDBC dbc = find_handle(ctx_.conn, HandleKind::Conn);
    SQLHSTMT h = SQL_NULL_HSTMT;
    int rc = dbc ? SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h) : SQL_INVALID_HANDLE;
    if (h != SQL_NULL_HSTMT) {
        stmt_ = add_handle(HandleKind::Stmt, h, ctx_.conn);
        if (stmt_ == 0) {  // handle table full
            SQLFreeHandle(SQL_HANDLE_STMT, h);
            h = SQL_NULL_HSTMT;
            rc = SQL_ERROR;
        }
    }
    check(rc, rc != SQL_SUCCESS);

    if (is_sqlserver(ctx_.database_type)) {  // static cursor on SQL Server only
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

int StatementRunner::alloc_and_exec(std::string_view sql) {
    SQLHSTMT h = allocate();
    const std::string text = latin1_to_utf8(sql);
    StatementWait wait;  // the wait indicator, while the statement waits on a lock
    const int rc = h ? SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS)
                     : SQL_INVALID_HANDLE;
    wait.end();
    check(rc, !executed(rc));
    return last_rc_;
}

int StatementRunner::prepare_and_execute(const std::string& text, const std::vector<std::string>& values) {
    int rc;
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (const Id cached = borrow_statement(ctx_.conn, text); cached != 0) {
        stmt_ = cached;
        kept_ = true;
        h = find_handle(stmt_, HandleKind::Stmt);
    } else {
        h = allocate();
        rc = h ? SQLPrepare(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS)
               : SQL_INVALID_HANDLE;
        check(rc, rc != SQL_SUCCESS);
        // Only a statement the driver took is kept for the next run.
        if (rc == SQL_SUCCESS) kept_ = keep_statement(ctx_.conn, text, stmt_);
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
    return last_rc_;
}

void StatementRunner::release() {
    if (kept_) {
        kept_ = false;
        if (give_back_statement(ctx_.conn, stmt_) || !find_handle(stmt_, HandleKind::Stmt)) {
            // Back in the cache, or freed with it when the connection broke.
            stmt_ = 0;
            return;
        }
    }
    drop();
}

void StatementRunner::drop() {
    SQLHSTMT h = find_handle(stmt_, HandleKind::Stmt);
    remove_handle(stmt_);
    if (stmt_ != 0 && !h && !find_handle(ctx_.conn, HandleKind::Conn)) {
        // The connection was closed first and took its statements with it
        // (a reader unloaded after the session ended): nothing is left to
        // free and nothing failed.
        stmt_ = 0;
        return;
    }
    const int rc = h ? SQLFreeHandle(SQL_HANDLE_STMT, h) : SQL_INVALID_HANDLE;
    stmt_ = 0;  // the reporter gets the zeroed handle
    check(rc, rc != SQL_SUCCESS);
}

bool StatementRunner::refused() {
    if (tx_state(ctx_.conn) != TxState::Broken) return false;
    // Reported once when the connection broke; every later statement fails
    // without reaching the driver.
    stmt_ = 0;
    mark_failed(ctx_.conn);
    last_rc_ = SQL_ERROR;
    if (!failed_) {
        failed_ = true;
        first_failure_ = SQL_ERROR;
    }
    return true;
}

int StatementRunner::run(std::string_view sql) {
    if (refused()) return last_rc_;
    alloc_and_exec(sql);
    drop();
    return last_rc_;
}

int StatementRunner::run(const SqlBuilder& sql) {
    std::string text;
    std::vector<std::string> values;
    if (!parameter_form(ctx_, sql, text, values)) return run(sql.str());
    if (refused()) return last_rc_;
    prepare_and_execute(text, values);
    release();
    return last_rc_;
}

bool parameter_form(const DbContext& ctx, const SqlBuilder& sql, std::string& text,
                    std::vector<std::string>& values) {
    const Dbms product = dbms(ctx.conn);
    if (!sql.has_parameter_form() || (product != Dbms::SQLite && product != Dbms::PostgreSQL)) return false;
    // A decimal is typed as the unquoted number is: NUMERIC on PostgreSQL
    // (its value and scale as written), REAL on SQLite (converted by the
    // same routine that reads a number in a statement).
    const std::string_view decimal = product == Dbms::PostgreSQL ? "CAST(? AS NUMERIC)" : "CAST(? AS REAL)";
    const std::string& p = sql.parameterized();
    std::string latin1;
    latin1.reserve(p.size() + 16 * sql.param_count());
    values.clear();
    values.reserve(sql.param_count());
    std::size_t from = 0;
    for (std::size_t i = 0; i < sql.param_count(); ++i) {
        const SqlParam v = sql.param(i);
        const std::size_t at = sql.marker_at(i);
        latin1.append(p, from, at - from);
        if (v.kind == SqlParamKind::Decimal) latin1.append(decimal);
        else latin1 += '?';
        from = at + 1;
        values.push_back(v.kind == SqlParamKind::Text ? latin1_to_utf8(v.value) : std::string(v.value));
    }
    latin1.append(p, from);
    text = latin1_to_utf8(latin1);
    return true;
}

// ---------------------------------------------------------------- array insert

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits "INSERT ... VALUES (...)" before the VALUES list: head ends with
// "VALUES ", tuple is the parenthesized list that ends the text. False for
// any other shape (INSERT ... SELECT, a list followed by more text).
bool split_values(const std::string& text, std::string& head, std::string& tuple) {
    std::size_t end = text.size();
    while (end > 0 && is_space(text[end - 1])) --end;
    if (end == 0 || text[end - 1] != ')') return false;
    // The list's opening parenthesis, skipping quoted texts and nested ones.
    int depth = 0;
    bool quoted = false;
    std::size_t open = std::string::npos;
    for (std::size_t i = end; i-- > 0;) {
        const char c = text[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == ')') ++depth;
        if (c == '(' && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open == std::string::npos) return false;
    std::size_t k = open;
    while (k > 0 && is_space(text[k - 1])) --k;
    if (k < 6 || strncasecmp(text.data() + k - 6, "VALUES", 6) != 0) return false;
    if (k > 6 && !is_space(text[k - 7])) return false;
    head = text.substr(0, k) + " ";
    tuple = text.substr(open, end - open);
    return true;
}

}  // namespace

BulkInsert::BulkInsert(const DbContext& ctx, std::size_t rows_per_statement)
    : runner_(ctx), max_rows_(std::max<std::size_t>(rows_per_statement, 1)) {}

int BulkInsert::add(const SqlBuilder& row) {
    std::string text;
    std::vector<std::string> values;
    if (!parameter_form(runner_.context(), row, text, values)) {
        flush();
        return runner_.run(row.str());
    }
    if (rows_ > 0 && text != text_) flush();
    if (rows_ == 0) {
        if (!split_values(text, head_, tuple_)) {  // not a VALUES list: the row runs on its own
            if (runner_.refused()) return runner_.last_rc();
            runner_.prepare_and_execute(text, values);
            runner_.release();
            return runner_.last_rc();
        }
        text_ = std::move(text);
        per_row_ = values.size();
    }
    for (std::string& v : values) values_.push_back(std::move(v));
    ++rows_;
    // A statement holds at most this many values on either back end.
    constexpr std::size_t kMaxValues = 30000;
    const std::size_t limit = per_row_ == 0 ? max_rows_ : std::min(max_rows_, std::max<std::size_t>(kMaxValues / per_row_, 1));
    return rows_ >= limit ? flush() : 0;
}

int BulkInsert::send(std::size_t rows) {
    std::string text = head_;
    text.reserve(head_.size() + rows * (tuple_.size() + 2));
    for (std::size_t r = 0; r < rows; ++r) {
        if (r > 0) text += ", ";
        text += tuple_;
    }
    if (runner_.refused()) return runner_.last_rc();
    runner_.prepare_and_execute(text, values_);
    runner_.release();
    return runner_.last_rc();
}

int BulkInsert::flush() {
    if (rows_ == 0) return 0;
    const int rc = send(rows_);
    discard();
    return rc;
}

void BulkInsert::discard() {
    rows_ = 0;
    values_.clear();
    text_.clear();
}

void BulkInsert::reset_failure() { runner_ = StatementRunner(runner_.context()); }

// ---------------------------------------------------------------- reader form

void reset(std::span<char> field, Kind kind) {
    std::memset(field.data(), kind == Kind::Digits ? '0' : ' ', field.size());
}

struct Query::Bound {
    std::span<char> field;
    Kind kind;
    std::size_t offset = 0;    // of its private buffer
    std::size_t capacity = 0;  // bytes, the NUL included
    SQLLEN indicator = 0;
};

namespace {

// Every Latin-1 character is at most 2 bytes of UTF-8, but a column may hold
// characters beyond Latin-1 (up to 4 bytes each): room for that many
// characters plus the driver's NUL.
std::size_t buffer_capacity(std::size_t width) { return 4 * width + 1; }

// Puts a delivered UTF-8 value into a fixed Latin-1 field: truncated on the
// right, blank padded. Pure ASCII, the common case, is copied as it is.
void deliver(const char* src, std::size_t len, std::span<char> field) {
    const std::size_t width = field.size();
    std::size_t n = 0;
    bool ascii = true;
    for (; n < len && n < width; ++n) {
        if (static_cast<unsigned char>(src[n]) >= 0x80) {
            ascii = false;
            break;
        }
        field[n] = src[n];
    }
    if (!ascii) {
        const std::string latin1 = utf8_to_latin1(std::string_view(src, len));
        n = std::min(latin1.size(), width);
        std::memcpy(field.data(), latin1.data(), n);
    }
    std::memset(field.data() + n, ' ', width - n);
}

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

Query::Query(const DbContext& ctx) : runner_(ctx) {}

Query::~Query() {
    try {
        close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro ao liberar comando: %s\n", e.what());
    }
}

void Query::begin_exec() {
    close();
    columns_.clear();
    bound_ = false;
    ended_ = false;
}

int Query::exec(std::string_view sql) {
    begin_exec();
    if (runner_.refused()) return runner_.last_rc();
    open_ = true;
    runner_.alloc_and_exec(sql);
    stmt_handle_ = find_handle(runner_.stmt_, HandleKind::Stmt);
    return runner_.last_rc();
}

int Query::exec(const SqlBuilder& sql) {
    std::string text;
    std::vector<std::string> values;
    if (!parameter_form(runner_.context(), sql, text, values)) return exec(sql.str());
    begin_exec();
    if (runner_.refused()) return runner_.last_rc();
    open_ = true;
    runner_.prepare_and_execute(text, values);
    stmt_handle_ = find_handle(runner_.stmt_, HandleKind::Stmt);
    return runner_.last_rc();
}

void Query::bind(std::span<char> field, Kind kind) {
    if (bound_) throw std::logic_error("column bound after the first fetch");
    if (columns_.size() >= kMaxColumns) throw std::logic_error("too many columns in one query");
    columns_.push_back(Bound{field, kind});
}

void Query::bind_columns() {
    bound_ = true;
    std::size_t total = 0;
    for (Bound& c : columns_) {
        c.offset = total;
        c.capacity = buffer_capacity(c.field.size());
        total += c.capacity;
    }
    buffer_ = std::make_unique<char[]>(total == 0 ? 1 : total);
    SQLHSTMT h = stmt_handle_;
    SQLUSMALLINT n = 0;
    for (Bound& c : columns_) {
        ++n;
        const int rc = h ? SQLBindCol(h, n, SQL_C_CHAR, buffer_.get() + c.offset,
                                      static_cast<SQLLEN>(c.capacity), &c.indicator)
                         : SQL_INVALID_HANDLE;
        runner_.check(rc, rc != SQL_SUCCESS);
    }
}

bool Query::fetch() {
    if (!open_ || ended_) return false;
    if (!bound_) bind_columns();
    SQLHSTMT h = stmt_handle_;
    int rc = h ? SQLFetch(h) : SQL_INVALID_HANDLE;
    if (rc == SQL_SUCCESS_WITH_INFO && only_truncation(h)) rc = SQL_SUCCESS;
    runner_.check(rc, rc != SQL_SUCCESS && rc != SQL_NO_DATA);
    if (rc != SQL_SUCCESS) {  // the end of the rows, or a failed fetch: no row either way
        ended_ = true;
        return false;
    }
    const char* base = buffer_.get();
    for (const Bound& c : columns_) {
        if (c.indicator == SQL_NULL_DATA) {
            reset(c.field, c.kind);
            continue;
        }
        const char* src = base + c.offset;
        std::size_t len = c.indicator >= 0 ? static_cast<std::size_t>(c.indicator) : c.capacity;
        len = std::min(len, c.capacity - 1);
        if (c.indicator < 0) len = strnlen(src, len);  // SQL_NO_TOTAL
        deliver(src, len, c.field);
    }
    return true;
}

void Query::close() {
    if (!open_) return;
    open_ = false;
    stmt_handle_ = nullptr;
    runner_.release();
}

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
