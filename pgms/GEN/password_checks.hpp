// Password checks shared by the login and the password change: capitals, the
// character rules and the check of a typed password against the user
// register's hash.
#pragma once

#include <span>
#include <string_view>

#include "routines/CHK/CHK00081.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

inline constexpr std::string_view kUserReader = routines::CHK00081;

// The message number in a result code; -1 when it is not digits (a
// failure all the same).
inline int code_of(const Num<5>& rc) {
    return rc.is_numeric() ? static_cast<int>(rc.value().to_int64()) : -1;
}

// Puts the password in capitals through STDR0026 (an 80-character field).
void to_capitals(Text<8>& password);

// The character rules of a password, in their order: every position a
// blank, "A" to "Z" or "0" to "9" (else 955); no blank in front of or
// between its characters (else 956). 0 when both hold.
int password_rule(const Text<8>& password);

// The position of the last non-blank character (0 for all blanks).
std::size_t password_length(const Text<8>& password);

// The database context of a check: USER-ID's database type and handles.
struct RegisterContext {
    ArgView database_type, env, conn;
};

// Whether the typed password is the user's password in the register: the
// user reader's check, which sees only the one-way hash. Returns 0 on a
// match, else the reader's message (67 unknown user, 250 no match). The
// typed password is handed over in a copy the reader wipes.
int check_password(const Text<15>& user, const Text<8>& typed, const RegisterContext& ctx);

}  // namespace erp::gen
