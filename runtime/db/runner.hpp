// The statement runner's workings, behind the statement interface
// (statement.hpp): its steps, the error report, the parameter form and the
// driver's diagnostics. Only the database layer, the database-error routine
// and their tests include this header; programs and frames include
// statement.hpp, so a change here rebuilds only these.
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
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/context.hpp"
#include "runtime/db/statement.hpp"

namespace erp::db {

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

// The steps of a StatementRunner, for the reader form (Query) and the array
// insert (bulk_insert.hpp), which run statements through a runner of their
// own.
struct RunnerSteps {
    StatementRunner& runner;

    // Stores rc; when bad, reports with the current statement id and stores
    // the reporter's code instead. Returns the stored code.
    int check(int rc, bool bad);
    // True, with the failure recorded, when the connection is broken.
    bool refused();
    // Records a failure that is not reported again (the connection was
    // reported broken or lost when it broke): the failure mark, -1 as the
    // last code and, if first, as the first failure.
    void fail_unreported();
    // A new statement handle, registered as the runner's statement.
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

    Id statement() const { return runner.stmt_; }
    // Sets the last code without a report (the reader's own end of rows).
    void set_last_rc(int rc) { runner.last_rc_ = rc; }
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
