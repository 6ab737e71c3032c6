// The commit policy of a batch run.
//
// A batch run writes many rows; one commit per statement would make the
// database wait for the disk at every row. BatchCommit groups the rows into
// units, each one transaction (transaction.hpp) on the run's connection:
//
//   - per document: a unit is one document's rows (the batch program's
//     description asks for it when a document must stand or fall whole);
//   - every N rows: a unit is N rows, whatever documents they belong to.
//
// A row whose writers fail (a reported database error, a body returning
// non-zero or throwing) rolls back the open unit only: the units committed
// before it stand, and the run goes on with a new unit. Under per-document
// units the rest of the failed document is skipped. Each failed unit is
// recorded once in failures(); the database error itself was reported
// through the database-error routine when it happened. finish() commits the
// last unit, so nothing is left uncommitted at the end of the run; a policy
// destroyed with a unit open (the run was cancelled) rolls that unit back.
//
// Rows staged in a BulkInsert (bulk_insert.hpp) go to the database before each
// commit and are discarded when their unit rolls back.
//
//   BatchCommit batch(ctx, CommitPolicy::every(500));
//   BulkInsert rows(ctx);
//   batch.stage(rows);
//   for (each document) {
//       for (each row) batch.row([&] { ...; return rows.add(sql); });
//       batch.end_document();
//   }
//   if (!batch.finish()) ... batch.failures() ...
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/db/bulk_insert.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/db/transaction.hpp"

namespace erp::db {

struct CommitPolicy {
    enum class Unit : unsigned char { Document, Rows };
    Unit unit = Unit::Rows;
    std::size_t rows = 1;  // rows per unit under Unit::Rows

    static CommitPolicy per_document() { return {Unit::Document, 0}; }
    // Every n rows (n of 0 is taken as 1).
    static CommitPolicy every(std::size_t n) { return {Unit::Rows, n == 0 ? 1 : n}; }
};

// A unit of work that did not stand. Rows and documents are numbered from 1
// in the order the run handed them over; the failed unit held rows
// first_row .. first_row + rows - 1 (the last of them the failing row, or
// the unit's last row when its staged rows or its commit failed), and its
// rows belong to documents first_document .. last_document.
struct UnitFailure {
    std::size_t first_row = 0;
    std::size_t rows = 0;
    std::size_t first_document = 0;
    std::size_t last_document = 0;
    int code = 0;  // the failing writer's code; -1 for an exception or a failed commit
};

class BatchCommit {
public:
    BatchCommit(const DbContext& ctx, CommitPolicy policy);
    ~BatchCommit();
    BatchCommit(const BatchCommit&) = delete;
    BatchCommit& operator=(const BatchCommit&) = delete;

    // Rows queued in `rows` go in before each commit; discarded at a rollback.
    void stage(BulkInsert& rows) { staged_ = &rows; }

    // Runs one row's writers inside the open unit, opening one when none is
    // open; then, under Unit::Rows, commits when the unit is full. True when
    // the row is in (its unit open or committed). False when the row failed
    // (its unit rolled back and recorded), when it belongs to a document
    // whose unit already failed (skipped: the body does not run), or when
    // the connection is broken (the body does not run). An exception from
    // the body rolls the unit back, is recorded, and is passed on.
    // A unit must not open inside another transaction on the connection:
    // std::logic_error.
    bool row(const std::function<int()>& body);

    // The current document ends. Under Unit::Document, commits its unit.
    // True when the document's rows stand.
    bool end_document();

    // The run ends: commits the open unit. True when every unit of the run
    // committed.
    bool finish();

    const std::vector<UnitFailure>& failures() const { return failures_; }
    std::size_t committed_rows() const { return committed_rows_; }
    std::size_t commits() const { return commits_; }
    // The connection broke (reported when it broke): nothing more runs.
    bool broken() const;

private:
    bool commit_unit();
    void fail_unit(int code);

    DbContext ctx_;
    CommitPolicy policy_;
    BulkInsert* staged_ = nullptr;
    Transaction tx_;
    std::size_t row_ = 0;        // rows handed over so far
    std::size_t document_ = 1;   // the current document
    std::size_t unit_rows_ = 0;  // rows in the open unit
    std::size_t unit_first_row_ = 0, unit_first_document_ = 0;
    bool skip_document_ = false;    // per document: the rest of a failed document
    bool document_failed_ = false;  // a unit holding rows of the current document failed
    std::size_t committed_rows_ = 0;
    std::size_t commits_ = 0;
    std::vector<UnitFailure> failures_;
};

}  // namespace erp::db
