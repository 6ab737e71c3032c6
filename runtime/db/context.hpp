// The session's database as the frames hand it on: the handle ids, the
// context every statement runs in, and the save bracket.
//
// The frames' headers (the screen frame, the routine kit, the invoice
// figures ...) name a session's database and nothing more, so they include
// this header and not the statement interface (statement.hpp) or the SQL
// builder (sql.hpp): a change to the statement interface then rebuilds only
// the files that run statements themselves. Keep it small and stable; docs/ARCHITECTURE.md
// says how many compile steps each header reaches.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "runtime/call/program.hpp"

namespace erp::db {

// A handle as records carry it: a 4-byte id (handles.hpp maps it to the
// ODBC handle). 0 means "no handle".
using Id = std::uint32_t;

// What every statement needs: the session's database type (15 characters as
// the caller passes it) and the two handles.
struct DbContext {
    std::string_view database_type;
    Id env = 0;
    Id conn = 0;

    // From the fields of a routine tail: database type and the two 4-byte
    // handle fields.
    static DbContext from_fields(std::string_view database_type, std::span<const char> env,
                                 std::span<const char> conn);
    static DbContext from_fields(std::string_view database_type, ArgView env, ArgView conn) {
        return from_fields(database_type, std::span<const char>(env.data, env.size),
                           std::span<const char>(conn.data, conn.size));
    }
};

// Runs a screen's save as one transaction (a Transaction, transaction.hpp):
// begin, body (the writers), then commit when nothing failed, else
// rollback. "Failed" means the body returned non-zero or a database error
// was reported on the connection meanwhile. When the transaction cannot
// begin (autocommit cannot be turned off, or the connection is broken) the
// body does not run. An exception from the body rolls back and is passed
// on. Returns true when committed; a save inside an open transaction joins
// it and returns true when nothing has failed so far, leaving the commit to
// the outermost end.
bool run_save(const DbContext& ctx, const std::function<int()>& body);

}  // namespace erp::db
