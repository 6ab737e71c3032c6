// The ODBC side of the handle table, for the db run time itself and for the
// few outside routines that must talk to the driver directly (the error
// reporter reading diagnostics, the connection routines). Everyone else uses
// ids through statement.hpp.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include "runtime/db/handles.hpp"

namespace erp::db {

// Registers a live ODBC handle; returns its new id, or 0 when the table is
// full. parent is the connection of a statement, the environment of a
// connection, 0 for an environment.
Id add_handle(HandleKind kind, SQLHANDLE handle, Id parent = 0);
// The ODBC handle of a live id of that kind, or nullptr.
SQLHANDLE find_handle(Id id, HandleKind kind);
// Forgets the id (the caller frees the ODBC handle itself).
void remove_handle(Id id);
// Forgets every id whose parent is the given id (the statements of a
// connection that the driver frees when the connection closes).
void remove_children(Id parent);

// The transaction bookkeeping of a connection: its state and how many
// transaction objects are open on it (nested begins join the first).
struct TxInfo {
    TxState state = TxState::Idle;
    unsigned depth = 0;
};
TxInfo tx_info(Id conn);
void set_tx_info(Id conn, TxInfo info);
// How many times a transaction began on the connection (its state left
// idle): a read streamed from before a begin is no longer whole.
std::uint64_t transaction_starts(Id conn);
// Marks the connection broken, keeping the count of open transaction
// objects (each still ends, without reaching the driver). Both free the
// connection's prepared statements when the state they set is broken.
void break_connection(Id conn);
// The connection to the server is lost: broken (as above) and marked lost.
void lose_connection(Id conn);
// Puts a new ODBC connection handle under a connection id that is lost,
// keeping the id (records and session tags hold it) and its failure count.
// The statements registered under the id keep their ids but lose their
// handles (the old connection took them): they read as orphaned. The
// transaction bookkeeping becomes `tx`; the lost mark goes. Returns the old
// handle, which the caller disconnects and frees.
SQLHANDLE replace_connection(Id conn, SQLHANDLE dbc, TxInfo tx);
// The environment id a connection id was registered under (0 for none).
Id connection_env(Id conn);
// A statement id whose connection was opened again since it was allocated:
// nothing of it is left to free.
bool orphaned(Id stmt);

// The database product behind a connection, as the driver names it at
// connect: some failures mean different things on each.
enum class Dbms : std::uint8_t { Other, SQLite, PostgreSQL };
void set_dbms(Id conn, Dbms dbms);
Dbms dbms(Id conn);

// The SQLite driver runs a forward-only query without parameters step by
// step, its rows coming as the database reaches them, but ends those rows
// without a word when a transaction begins on the connection (and a
// statement beginning with WITH waits for its first fetch to run at all).
// read_whole asks a statement handle of its own for the static cursor,
// which the driver reads whole at execution (several times slower than
// stepping; the reader form takes its whole reads itself, Query::exec).
// Does nothing on other back ends.
int read_whole(void* stmt, Id conn);

// How many times a statement was given the static cursor option (tests
// check that only "SQLSERVER" asks for it).
std::size_t static_cursor_requests();

}  // namespace erp::db
