// The prepared statements a connection keeps for the parameter form.
//
// A statement the runner prepares from a builder's parameter form stays
// prepared on its connection, keyed by the parameterized text, so that a
// run repeating it (a lookup per row, an insert per row) prepares it once.
// The cache is bounded (kStatementCacheSize per connection; the least
// recently used idle statement is freed to make room) and every statement
// in it is freed when the connection ends (disconnect) or breaks
// (transaction.hpp). A statement is lent to one user at a time: a second
// user of the same text while the first still holds it (a lookup inside a
// read loop over the same text) gets a statement of its own, freed after.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/db/handles.hpp"

namespace erp::db {

inline constexpr std::size_t kStatementCacheSize = 64;

// How many prepared statements the connection keeps (in use or idle).
std::size_t cached_statements(Id conn);

// Frees every statement the connection keeps. Statements lent out at that
// moment are freed too; giving them back later does nothing.
void free_statement_cache(Id conn);

// ---- for the runner --------------------------------------------------------

// The idle prepared statement for the text, now lent out; 0 when there is
// none (never prepared, evicted, or lent out already).
Id borrow_statement(Id conn, std::string_view key);
// Keeps a statement just prepared for the text, lent out to its preparer.
// False when the cache is full of lent statements or the text is kept
// already: the caller frees the statement after use.
bool keep_statement(Id conn, std::string key, Id stmt);
// Gives a lent statement back (its cursor closed, its bindings reset);
// false when the cache does not know it (the caller frees it).
bool give_back_statement(Id conn, Id stmt);

}  // namespace erp::db
