// Small helpers shared by the outside routines: reading and writing the
// caller's fixed-width text fields, result codes and the one place where a
// routine tells the user about a failure.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

// The field's bytes with trailing blanks (and anything after a NUL) cut.
inline std::string_view trimmed(std::string_view field) {
    field = field.substr(0, field.find('\0'));
    const auto end = field.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : field.substr(0, end + 1);
}
inline std::string_view trimmed(const ArgView& a) { return trimmed(a.str()); }

inline bool blank(const ArgView& a) { return trimmed(a).empty(); }

// Moves text into the field as a MOVE does: cut on the right or padded with
// blanks.
inline void put(const ArgView& a, std::string_view text) { text_store(a.bytes(), text); }

// Writes a RESULT-CODE: five zero-padded digits ("00000" for success).
void set_result(const ArgView& a, int message);

// Tells the user about a failure: the installed screen front end's message
// box (Latin-1 text), or one line on standard error when no front end is
// installed (batch runs, command-line tools).
void report(std::string_view latin1);

// The 62-character help text of a help number (digits 4), as the help-text
// routine STDR0023 gives it.
std::string help_line(std::string_view number);

// The routine tail's database context: database type and the two handle
// fields, in the caller's argument positions.
inline db::DbContext context(const ArgView& type, const ArgView& env, const ArgView& conn) {
    return db::DbContext::from_fields(type.str(), env, conn);
}

// Reads at most one row into the columns: Row, None, or Failed when the
// database refused the statement (the failure has been reported already).
enum class Read { Row, None, Failed };
Read read_row(const db::DbContext& ctx, std::string_view sql, std::initializer_list<db::Column> cols);
// The same for a builder, run in the form the runner chooses: a look-up a
// run repeats (one per invoice line) is prepared once per connection.
Read read_row(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols);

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

// Messages of the message table used by the routines here.
inline constexpr int kMsgRecordInUse = 1;          // "Registro Sendo Utilizado por outro usuário"
inline constexpr int kMsgRecordNotFound = 3;       // "Registro não cadastrado"
inline constexpr int kMsgPartnerNotFound = 199;    // "Empresa inexistente no cadastro"
inline constexpr int kMsgAlreadyConnected = 349;   // "Matrícula já conectada ao sistema"
inline constexpr int kMsgNoConnectionFile = 253;   // "Falta Arquivo de Conexão, Favor comunicar ao CPD"
inline constexpr int kMsgConnectionFailed = 1406;  // "Falha na Conexão da Matrícula, Favor comunicar ao CPD"

}  // namespace erp::outside
