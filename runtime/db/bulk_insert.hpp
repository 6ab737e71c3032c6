// The array insert: many rows of one INSERT ... VALUES (...) statement sent
// as few statements. The statement builder (sql.hpp) describes each row's
// insert (its head, its list's elements and their typed values, the table
// and the columns); this file turns the rows into the statements each back
// end is sent, and runs them through the statement runner (statement.hpp).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::db {

// Inserts many rows of one INSERT ... VALUES (...) statement as few
// statements: the rows queued with add() go to the database together when
// flush() is called, when the statement text changes, or when as many rows
// are waiting. On PostgreSQL, when every value of the row stands alone in
// its column's place (or as the decimal's CAST) and the columns are named,
// each column's values go as one array parameter and the statement inserts
// from unnest() of the arrays, typed as the columns are: the server then
// reads the rows as a set instead of planning and evaluating a VALUES list
// row by row. Otherwise, and on SQLite, the rows go as one multi-row VALUES
// list per statement, every value bound as a parameter. On a back end
// without the parameter form, or for a statement of another shape, each row
// runs on its own. Every form stores the rows the text form would store.
// Failures are reported as by StatementRunner; after a failure the rows of
// that statement are not stored (the caller rolls its transaction back).
// Rows still queued at destruction are discarded: the caller flushes before
// it commits (BatchCommit does, batch.hpp).
class BulkInsert {
public:
    static constexpr std::size_t kDefaultRowsPerStatement = 500;

    explicit BulkInsert(const DbContext& ctx, std::size_t rows_per_statement = kDefaultRowsPerStatement);

    // Queues one row. Returns the code of any statement it had to run (0
    // when the row only waits).
    int add(const SqlBuilder& row);
    // Sends every queued row. Returns the code of the last statement.
    int flush();
    // Forgets the queued rows (their transaction rolls back).
    void discard();

    std::size_t pending() const { return rows_; }
    bool failed() const { return runner_.failed(); }
    int result() const { return runner_.result(); }
    // Forgets earlier failures (a new unit of work begins).
    void reset_failure();
    // True when the queued rows go as arrays (PostgreSQL's unnest form).
    bool sends_arrays() const { return rows_ > 0 && !arrays_text_.empty(); }

private:
    int send();
    bool same_shape(const SqlBuilder& row) const;
    void start_shape(const SqlBuilder& row, const ValuesInsert& insert, const std::string& text);
    void queue_values(const SqlBuilder& row);
    std::size_t row_limit() const;

    StatementRunner runner_;
    std::size_t max_rows_;
    std::string shape_;        // the queued rows' parameterized text, as the builder holds it
    std::string kinds_;        // and the kind of each of its values, one byte each
    std::string head_, tuple_; // VALUES form: the text before the list, and one row's list
    std::string arrays_text_;  // unnest form: the statement; empty in the VALUES form
    std::size_t per_row_ = 0;  // values per row
    // VALUES form: every queued value (UTF-8); unnest form: one array
    // literal per column of values, still without its closing brace.
    std::vector<std::string> values_;
    std::size_t rows_ = 0;
    // The unnest statement found for each one-row text (empty: none), so a
    // run asks the catalog once per statement shape.
    std::vector<std::pair<std::string, std::string>> array_forms_;
};

}  // namespace erp::db
