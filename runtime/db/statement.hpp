// The statement interface: the one way the programs execute SQL.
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
// Given a builder (sql.hpp) instead of a text, the runner chooses the form
// the statement is sent in (runner.hpp); both forms give the same rows.
//
// This header is what a file that runs statements reads (a header that
// only passes result columns reads column.hpp), and it changes only when
// the interface does: how the runner does its work (its steps, the
// reader's buffers and held rows, the error report, the parameter form)
// is in runner.hpp, which only the database layer and the error routine
// include. docs/ARCHITECTURE.md says how many compile steps each reaches.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "runtime/db/column.hpp"
#include "runtime/db/context.hpp"

namespace erp::db {

class SqlBuilder;
struct RunnerSteps;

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
    friend struct RunnerSteps;  // the runner's steps (runner.hpp)

    DbContext ctx_;
    Id stmt_ = 0;
    bool kept_ = false;  // stmt_ is lent by the connection's statement cache
    int last_rc_ = 0;
    int first_failure_ = 0;
    bool failed_ = false;
};

// ---------------------------------------------------------------- reader form

// The result columns (Kind, reset, Column, text, digits) are in column.hpp.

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
// execution into the query's own memory, the statement given back at once;
// one with parameters the driver reads whole by itself.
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

    int last_rc() const;
    bool failed() const;

private:
    // The statement, its runner, the bound columns and their buffers, the
    // rows taken at execution and the cursor of a streamed read (runner.cpp).
    struct State;
    std::unique_ptr<State> state_;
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

}  // namespace erp::db
