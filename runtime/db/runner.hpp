// The statement runner: the one way the programs execute SQL.
//
// Writer form (StatementRunner): one statement per run(), on its own handle:
// allocate, static cursor on "SQLSERVER" only, execute, drop. Reader form
// (Query): the same with column binding and a fetch loop that ends at 100.
// On a broken connection (transaction.hpp) no statement is run: each
// fails at once with -1 and the failure mark, without a further report.
// Any return code the runner does not accept is reported through the
// database-error routine "PGMS\STDR0015.DLL" (called with the statement id,
// the environment id and the connection id, three 4-byte fields); its return
// value replaces the failed call's code, the connection is marked failed and
// the runner goes on with its next step: no step is skipped after a failure.
//
// Statement texts are Latin-1, as our records are; they are converted to
// UTF-8 on the way to the driver, and fetched text comes back as Latin-1.
//
// Given a builder (sql.hpp) instead of a text, the runner chooses the form:
// on SQLite and PostgreSQL it runs the builder's parameter form, prepared
// once per connection and kept in the connection's statement cache
// (statement_cache.hpp), with the values bound as parameters; on any other
// back end, for a session typed "SQLSERVER" (its static cursor), or when the
// builder has no parameter form, it runs the text.
// Both forms give the same rows: text, digits and dates go as character
// parameters, which each database types as it types the quoted text; a
// decimal goes as CAST(? AS NUMERIC) on PostgreSQL and CAST(? AS REAL) on
// SQLite, the type and value each gives the unquoted number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/context.hpp"

namespace erp::db {

class SqlBuilder;

inline constexpr std::string_view kErrorReporter = "PGMS\\STDR0015.DLL";
// What the user is told, once, when the connection to the server is lost
// (Latin-1).
inline constexpr std::string_view kConnectionLostText = "Conex\xE3o com o banco de dados perdida";

// Calls the database-error routine with the three handles, marks the
// connection failed and returns the routine's code. A failure that leaves
// the transaction state unknown (the server ended the session; on SQLite an
// I/O error, a full disk, a corrupt file or no memory) also marks the
// connection broken (transaction.hpp); a lost server connection (SQLSTATE
// class 08, 57P01-57P03) marks it lost and broken (handles.hpp), and later
// failures on it are not reported again: each only marks it failed and
// gives -1. When no routine is
// registered under kErrorReporter, the diagnostics go to stderr and the
// code is -1 (SQL_ERROR): a failure is never lost.
int report(Id stmt, const DbContext& ctx);

// ---------------------------------------------------------------- writer form

class StatementRunner {
public:
    explicit StatementRunner(const DbContext& ctx) : ctx_(ctx) {}

    // Runs one statement (Latin-1 text). Returns the code of the last call.
    int run(std::string_view sql);
    // Runs the builder's statement in the form the runner chooses (above).
    int run(const SqlBuilder& sql);

    // Records the return code of a further call the writer made (another
    // writer, a routine) as its last code. A further writer reports its own
    // failures, which the connection's failure mark carries to the save.
    void note(int rc) { last_rc_ = rc; }

    int last_rc() const { return last_rc_; }
    // The code the error routine returned at the first report; 0 if none.
    int first_failure() const { return first_failure_; }
    bool failed() const { return failed_; }
    // What a writer returns: the first failure if any, else the last code.
    int result() const { return failed_ ? first_failure_ : last_rc_; }

    const DbContext& context() const { return ctx_; }

private:
    friend class Query;
    friend class BulkInsert;
    // Stores rc; when bad, reports with the current statement id and stores
    // the reporter's code instead. Returns the stored code.
    int check(int rc, bool bad);
    // True, with the failure recorded, when the connection is broken.
    bool refused();
    // A new statement handle, registered as stmt_.
    void* allocate();
    int alloc_and_exec(std::string_view sql);  // steps shared with the reader form
    // Runs another statement on the statement already allocated, its result
    // replacing the last one; the columns bound to it stay bound.
    int exec_again(std::string_view sql);
    // The parameter form: the statement prepared for the UTF-8 text (from
    // the cache, or prepared and kept), the values bound, executed.
    int prepare_and_execute(const std::string& text, const std::vector<std::string>& values);
    // Gives a cached statement back, or frees a statement of its own.
    void release();
    void drop();

    DbContext ctx_;
    Id stmt_ = 0;
    bool kept_ = false;  // stmt_ is lent by the connection's statement cache
    int last_rc_ = 0;
    int first_failure_ = 0;
    bool failed_ = false;
};

// The parameter form of a builder for the connection: the UTF-8 text the
// statement cache keys on and the UTF-8 values, one per marker. False when
// the statement runs in the text form (a back end other than SQLite and
// PostgreSQL, or a builder without a parameter form).
bool parameter_form(const DbContext& ctx, const SqlBuilder& sql, std::string& text,
                    std::vector<std::string>& values);
// The characters from..to of the builder's parameterized() text as the
// parameter form writes them for the connection's database (each marker
// typed as parameter_form types it), in UTF-8.
std::string parameter_text(const DbContext& ctx, const SqlBuilder& sql, std::size_t from, std::size_t to);

// ---------------------------------------------------------------- reader form

enum class Kind : std::uint8_t { Text, Digits };

// The reset value of a field: digits to zeros, text to spaces.
void reset(std::span<char> field, Kind kind);

// One fixed-width result field bound to a column.
struct Column {
    std::span<char> field;
    Kind kind = Kind::Text;
};
template <class F>
Column text(F& field) { return {arg(field).bytes(), Kind::Text}; }
template <class F>
Column digits(F& field) { return {arg(field).bytes(), Kind::Digits}; }

// A SELECT and its cursor. exec(), then bind() every column in SELECT order,
// then fetch() until it returns false. The driver writes into private
// buffers; the caller's fields are written only when a row comes, and then
// every bound field is rewritten whole: the value converted to Latin-1,
// truncated on the right or blank padded, or, for a NULL, the field's reset
// value. With no row the fields keep what they held. The statement is
// released by close() or at destruction.
//
// exec() reads the whole result before its first fetch, so a save inside
// the fetch loop never cuts the rows. On SQLite a statement without
// parameters is stepped through by the driver and its rows are taken at
// execution into the query's own memory (hold_rows), the statement given
// back at once; one with parameters the driver reads whole by itself.
class Query {
public:
    static constexpr std::size_t kMaxColumns = 256;
    static constexpr std::size_t kStreamBlock = 1000;  // rows a cursor fetch brings (PostgreSQL)

    explicit Query(const DbContext& ctx);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Allocates the statement and executes the text. Returns the last code.
    int exec(std::string_view sql);
    // The same for a builder, in the form the runner chooses.
    int exec(const SqlBuilder& sql);
    // The same, for a read that begins no transaction on the connection
    // before its last fetch (nothing saved inside the loop). Outside a
    // transaction the rows then come in the statement's text form as they
    // are read instead of whole into memory before the first fetch: on
    // SQLite as the database steps to them (a transaction begun meanwhile
    // would end the rows early without a word from the driver: the fetch
    // that meets their end then throws std::logic_error); on PostgreSQL
    // from a cursor of the session, kStreamBlock rows a fetch (the server
    // keeps the result). Inside a transaction as exec().
    int stream(std::string_view sql);
    int stream(const SqlBuilder& sql);
    // Binds the next column to a field (before the first fetch). More than
    // kMaxColumns columns, or a bind after fetching, is std::logic_error.
    void bind(std::span<char> field, Kind kind = Kind::Text);
    void bind(const Column& c) { bind(c.field, c.kind); }
    // True when a row was delivered into the fields. A fetch the driver
    // refuses is reported and ends the read like the end of the rows.
    bool fetch();
    // Releases the statement (reporting a failed release). Idempotent.
    void close();

    int last_rc() const { return runner_.last_rc(); }
    bool failed() const { return runner_.failed(); }

private:
    struct Bound;
    void begin_exec();
    void hold_rows();          // SQLite: every row into held_, the statement given back
    bool fetch_held();
    void bind_columns();
    bool may_step() const;     // SQLite, outside a transaction
    bool may_declare() const;  // PostgreSQL, outside a transaction
    bool next_block();         // the cursor's next rows; false when none came
    void close_cursor();
    StatementRunner runner_;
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

// Reads one row into the columns. True when a row came; with no row the
// fields keep what they held before the call.
bool read_one(const DbContext& ctx, std::string_view sql, std::initializer_list<Column> cols);
bool read_one(const DbContext& ctx, const SqlBuilder& sql, std::initializer_list<Column> cols);

// Reads rows into the columns and calls on_row after each; on_row returns
// false to stop (a full table). Returns the number of rows handed over.
std::size_t for_each_row(const DbContext& ctx, std::string_view sql,
                         std::initializer_list<Column> cols, const std::function<bool()>& on_row);
std::size_t for_each_row(const DbContext& ctx, const SqlBuilder& sql,
                         std::initializer_list<Column> cols, const std::function<bool()>& on_row);

// ---------------------------------------------------------------- diagnostics

struct Diag {
    std::string sqlstate;  // five characters
    int native = 0;
    std::string message;   // Latin-1
};

// Diagnostic records of the most specific live handle among the three
// (statement, else connection, else environment); at most 16 records.
std::vector<Diag> diagnostics(Id stmt, Id env, Id conn);

}  // namespace erp::db
