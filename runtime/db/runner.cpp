#include "runtime/db/runner.hpp"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "runtime/db/odbc.hpp"
#include "runtime/db/sql.hpp"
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

int StatementRunner::alloc_and_exec(std::string_view sql) {
    stmt_ = 0;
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

    // A searched UPDATE or DELETE that touches no row answers SQL_NO_DATA
    // under ODBC 3; that is not a failure.
    const std::string text = latin1_to_utf8(sql);
    StatementWait wait;  // the wait indicator, while the statement waits on a lock
    rc = h ? SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS)
           : SQL_INVALID_HANDLE;
    wait.end();
    check(rc, rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO && rc != SQL_NO_DATA);
    return last_rc_;
}

void StatementRunner::drop() {
    SQLHSTMT h = find_handle(stmt_, HandleKind::Stmt);
    remove_handle(stmt_);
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

int Query::exec(std::string_view sql) {
    close();
    columns_.clear();
    bound_ = false;
    ended_ = false;
    if (runner_.refused()) return runner_.last_rc();
    open_ = true;
    runner_.alloc_and_exec(sql);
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
    runner_.drop();
}

bool read_one(const DbContext& ctx, std::string_view sql, std::initializer_list<Column> cols) {
    Query q(ctx);
    // A statement the database refused has no row: a fetch would only be
    // refused again ("Function sequence error") and reported a second time.
    if (const int rc = q.exec(sql); rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) return false;
    for (const Column& c : cols) q.bind(c);
    return q.fetch();
}

std::size_t for_each_row(const DbContext& ctx, std::string_view sql,
                         std::initializer_list<Column> cols, const std::function<bool()>& on_row) {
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
