// The running session's data, as the login established it. The login fills
// it once it has connected and recorded the session; CHK00227 hands it to
// the launcher, the password change and the connection administrator.
//
// Texts are Latin-1, as in the records, without padding. The session's
// password is never kept in clear: set_password() keeps only a one-way hash
// (libsodium's password hash), which password_matches() checks against.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/db/handles.hpp"

namespace erp::outside {

struct SessionData {
    char server_login = 'N';          // server-login flag
    std::string connection_code;      // text 15
    std::string connection_details;   // text 100
    std::string second_connection;    // text 15
    std::string user;                 // USER-ID, text 15
    std::string database_type;        // text 15
    std::array<char, 4> extra{};      // the binary 4 field of CHK00227, kept as given
    db::Id env = 0;
    db::Id conn = 0;
};

// Records the running session (the login, after connecting). Forgets any
// stored password hash.
void set_session(SessionData data);
// The running session, or nothing when no login has recorded one.
std::optional<SessionData> session();
// Forgets the session, its password hash and the connections noted below
// (log-off, tests).
void clear_session();

// Notes that a login on this connection admits a single session of its user
// (the login's session check passed for it): the connection-row insert then
// claims the user's one session.
void admit_single_session(db::Id conn);
bool single_session_admitted(db::Id conn);

// Keeps a one-way hash of the session's password (blanks on the right
// ignored). Does nothing when no session is recorded.
void set_session_password(std::string_view latin1);
// Whether the text is the session's password. False when none is stored.
bool session_password_matches(std::string_view latin1);

}  // namespace erp::outside
