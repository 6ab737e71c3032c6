// What the routines that answer through their caller's fields share, in the
// programs' folders and in the stand-ins of outside/ alike: reading and
// writing the caller's fixed-width text fields, result codes, reading one
// row, a record lock by key, and the one place where a routine tells the
// user about a failure.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/field.hpp"

namespace erp::routine_kit {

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

// A record of the company and unit read by key into the caller's fields:
// `sql` read into `cols`, the result code "00000" when found, `not_found`
// when not, 1599 when the database refused the read.
bool read_into(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols,
               const ArgView& result, int not_found);

// Whether every character of the field is a digit: a key that is not is
// never written into a statement.
using erp::all_digits;
inline bool all_digits(const ArgView& a) { return all_digits(a.str()); }

// The record lock (CHK00250 "1" "M") on the table with the key, for the
// user and the caller's program: true when held; a refusal stays in the
// result. `tail` is company, unit, database type and the two handles.
bool hold_lock(std::string_view table, std::string_view key, const ArgView& user, const ArgView& caller,
               const ArgView& result, Args tail);

// A stored YYYYMMDD date as DDMMYYYY; zeros when none is stored.
inline void put_dmy(const ArgView& out, std::string_view ymd) {
    const std::string_view t = trimmed(ymd);
    if (t.size() != 8) {
        put(out, "00000000");
        return;
    }
    char dmy[8] = {t[6], t[7], t[4], t[5], t[0], t[1], t[2], t[3]};
    put(out, {dmy, 8});
}

}  // namespace erp::routine_kit
