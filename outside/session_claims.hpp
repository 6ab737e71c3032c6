// What a session holds in the database, noted as it takes it: its
// connection row (GRLACOMA) and its record locks (GRLABLOQ, the claim of the
// user's single session among them). When the server goes away and the
// connection is opened again under the same id (db::restore), the session
// takes them again from these notes: a row or lock that is gone is written
// again, one still there is confirmed as this session's. When one of them
// is held by another session meanwhile, nothing is taken: every row and lock
// of this session is removed and the restore is refused, so the session
// ends cleanly.
//
// The notes follow the writers: the connection-row insert and remover
// (DA008N01, DA008R01), the record lock (CHK00250) and its release
// (DA019R01). Texts are kept as the callers passed them (Latin-1, padded);
// comparisons ignore trailing blanks. Bounded: a connection notes at most
// kMaxNotedLocks locks; a session holding more cannot be taken again, and
// its restore is refused rather than half done.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/db/context.hpp"

namespace erp::outside {

inline constexpr std::size_t kMaxNotedLocks = 1000;

struct NotedRow {
    std::string user, company, unit, database_type, stamp;  // stamp: digits 14
};

struct NotedLock {
    std::string table, key, user, program;
};

void note_session_row(const db::DbContext& ctx, NotedRow row);
// The connection's row was removed (its user's log-off).
void forget_session_row(db::Id conn, std::string_view user);
void note_lock(const db::DbContext& ctx, NotedLock lock);
// Forgets the noted locks of the user in this connection, as DA019R01
// removes them: with a program, only that program's; with a table, only on
// that table; with a key, only that key.
void forget_locks(db::Id conn, std::string_view user, const std::string_view* program,
                  const std::string_view* table, const std::string_view* key);
// Forgets everything noted for the connection (it closed, or its rows were
// removed).
void forget_claims(db::Id conn);

// How many locks are noted for the connection (tests).
std::size_t noted_locks(db::Id conn);

// Takes the noted row and locks again on the restored connection, in one
// transaction. False, with every row and lock of the session removed, when
// another session holds any of them or the database refuses.
bool take_claims_again(db::Id env, db::Id conn);

}  // namespace erp::outside
