// Small helpers shared by the outside routines: the field helpers of
// pgms/common/routine_kit.hpp under their short names, and the sessions'
// tags and their clean-up.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "pgms/common/routine_kit.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

// The field helpers every routine shares (pgms/common/routine_kit.hpp).
using routine_kit::blank;
using routine_kit::context;
using routine_kit::help_line;
using routine_kit::put;
using routine_kit::Read;
using routine_kit::read_row;
using routine_kit::report;
using routine_kit::set_result;
using routine_kit::trimmed;

// Who holds a session: the host's name, this process and the connection's
// id ("host:pid:conn"), at most 40 characters (a long host name is cut). Two
// connections, in this process or in others, never share it.
std::string session_tag(db::Id conn);

// Whether the session that wrote the tag has provably ended: it ran on this
// host (the tag holds the host's whole name) and its process no longer runs,
// or it is this process and that connection is closed. A tag of another
// host, of a running process or of another form has not.
bool session_ended(std::string_view tag);

// Removes what an ended session left behind: its connection row and its
// record locks (among them its claim of the user's single session).
void forget_session(const db::DbContext& ctx, std::string_view tag);

// Forgets every session named by the query (one column: session tags) that
// has provably ended. True when it forgot any.
bool forget_ended_sessions(const db::DbContext& ctx, std::string_view select_tags);

}  // namespace erp::outside
