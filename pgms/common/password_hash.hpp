// One-way password hashes (Argon2id through libsodium), for the password
// routine and the session's own copy of the login password.
//
// The product always hashes at libsodium's interactive cost (about a third
// of a second and 64 MiB a hash). A test binary may lower the cost to the
// library's minimum for hashes made after the call, so that suites full of
// logins do not spend their time hashing; a hash keeps its cost inside its
// text, so checking works whatever the setting was when it was made. Only
// the tests' own main calls set_cost; nothing in the product does.
#pragma once

#include <string>
#include <string_view>

namespace erp::password_hash {

enum class Cost { interactive, test_minimum };

// Sets the cost of the hashes made from now on; returns the previous one.
Cost set_cost(Cost cost);
Cost cost();

// The encoded hash of `plain` (at most crypto_pwhash_STRBYTES - 1
// characters); empty when libsodium could not make one (no memory).
std::string make(std::string_view plain);

// True when `plain` matches the encoded hash `encoded`. An encoded text
// longer than a hash can be never matches.
bool matches(std::string_view plain, std::string_view encoded);

}  // namespace erp::password_hash
