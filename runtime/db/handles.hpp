// Handle ids: how ODBC handles travel in records.
//
// Records never carry pointers. A record holds a 4-byte id (native byte
// order) and this process-wide table maps the id to the real ODBC handle.
// Id 0 means "no handle". An id names one slot and a generation, so an id
// kept after its handle was released never reaches a newer handle that
// reuses the slot. The table is bounded (kMaxHandles slots).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/db/context.hpp"

namespace erp::db {

enum class HandleKind : std::uint8_t { None, Env, Conn, Stmt };

inline constexpr std::size_t kMaxHandles = 4096;

// Reads the id held in a 4-byte field (its first 4 bytes). A field shorter
// than 4 bytes is a programming error: std::length_error.
Id load_id(std::span<const char> field);
// Writes the id into the first 4 bytes of the field (same rule).
void store_id(std::span<char> field, Id id);

// Marks the connection as failed: a database error was reported on it.
// The outermost begin of a transaction clears the mark; a failure while a
// transaction is open also makes that transaction rollback-only.
void mark_failed(Id conn);
bool has_failed(Id conn);
void clear_failed(Id conn);
// How many times the connection was marked failed since it opened; never
// cleared, so a batch run tells whether any of its database work failed.
std::uint64_t failure_count(Id conn);

// The state of the connection's one transaction (see transaction.hpp):
// idle (autocommit on), active, rollback-only (something failed inside; the
// outermost end rolls back) or broken (a commit, rollback or autocommit
// switch failed: the driver's transaction state is unknown, no statement
// runs on the connection any more). A dead id reads as idle.
enum class TxState : std::uint8_t { Idle, Active, RollbackOnly, Broken };
TxState tx_state(Id conn);

// Whether the connection to the server was lost (the server ended the
// session or stopped answering: SQLSTATE class 08, 57P01, 57P02, 57P03).
// A lost connection is also broken; reconnect (connection.hpp) mends it
// under the same id. An embedded SQLite database never loses its
// connection. A dead id reads as not lost.
bool connection_lost(Id conn);
// Changes when the connection is lost and again when it is opened again
// under its id (0 for the first connection): a statement from before the
// change can no longer be read.
std::uint32_t connection_incarnation(Id conn);

// Whether the id names a live handle of that kind (a connection a routine
// was given, for instance).
bool is_live(Id id, HandleKind kind);

// Number of live handles of one kind (tests use it to see that every
// statement was released).
std::size_t live_handles(HandleKind kind);

}  // namespace erp::db
