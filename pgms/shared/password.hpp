// How passwords are kept and checked.
//
// The user register keeps a password only as a salted one-way hash (an
// Argon2id text of at most 110 characters in AMATR_SENHA); a blank column
// means "no password yet", which, like the renewal date "00000000", forces a
// change at the next login. Nothing ever hands a password, or anything that
// turns back into one, out of the register.
//
// The password routine CHK00187, parameters by reference:
//   (1) operation, text 1      "C" hash: (2) in, (3) out (blank for a blank password)
//                              "V" check: (2) the typed password against the hash in (3)
//   (2) plain text, text 110   the password in its first characters, blanks after;
//                              blanked by the routine after use
//   (3) encoded text, text 110
//   (4), (5) key fields, text 10 each; (6) variant, digits 2: kept for the
//       callers' sake, not used (the salt lives in the hash itself)
//   (7) RESULT-CODE, digits 5: "V" sets "00250" when the password does not
//       match; "C" sets "00255" when no hash could be made; unchanged otherwise
//   (8) database type, (9), (10) the handles
// "D" (decode) no longer exists: it gives blanks and "00255".
//
// The user-register reader CHK00081 checks a typed password with its
// operation "V": parameter 5 carries the typed password in (8 characters, in
// capitals as the login compares them); RESULT-CODE becomes "00067" for an
// unknown user and "00250" when the password does not match; the other
// outputs are left alone. Operation "1" no longer returns the password: its
// parameter 5 comes back "********" when a password is stored and blank when
// none is, and a blank password comes back with the renewal date "00000000".
#pragma once

#include <cstddef>
#include <string_view>


namespace erp::password {

inline constexpr std::size_t hash_width = 110;
// CHK00187 (named in pgms/common/password_hash.cpp).
extern const std::string_view cipher_path;
inline constexpr char hash_op = 'C';
inline constexpr char check_op = 'V';
// The fixed key code and variant the callers pass (not used by the hash).
inline constexpr std::string_view key_code = "TRL       ";
inline constexpr std::string_view variant = "01";
// What operation "1" of the user reader returns for a stored password.
inline constexpr std::string_view stored_marker = "********";

}  // namespace erp::password
