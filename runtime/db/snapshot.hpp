// A read-only snapshot: a run that only reads (a fiscal file, a report)
// sees the database as it stood when the snapshot began, whatever other
// sessions commit meanwhile, so its figures and counts agree with one
// another.
//
//   - PostgreSQL: one transaction, REPEATABLE READ and READ ONLY; a write
//     inside it is refused by the server.
//   - SQLite: one read transaction, begun by a first read (in WAL mode a
//     reader keeps the snapshot of its first read until it ends). The
//     transaction is begun by a statement, the driver left in autocommit,
//     so a read inside it may still stream (statement.hpp, Query::stream).
//
// begin() on a connection whose transaction is open already (a save, a
// kept transaction) refuses, as does a broken connection: the caller then
// reads without a snapshot only if it chooses to. end() (or the
// destructor) rolls the transaction back, since nothing was written, and
// turns autocommit on again. Failures are reported through the
// database-error routine; a failed end leaves the connection broken, as a
// failed transaction end does (transaction.hpp).
#pragma once

#include "runtime/db/context.hpp"

namespace erp::db {

class ReadSnapshot {
public:
    ReadSnapshot() = default;
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

    // Begins the snapshot. False, and nothing open, when the connection is
    // broken or in a transaction, or the snapshot could not begin (reported).
    bool begin(const DbContext& ctx);
    // Ends the snapshot; false when it could not end cleanly (reported).
    bool end();
    bool open() const { return open_; }

private:
    DbContext ctx_{};
    bool open_ = false;
};

// Whether a read snapshot is open on the connection: a read inside it that
// no transaction joined may stream (statement.hpp, Query::stream), since
// nothing commits or rolls back there before the snapshot ends.
bool read_snapshot_open(Id conn);

}  // namespace erp::db
