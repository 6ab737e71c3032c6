// The numbered message texts and field-help texts of the system.
//
// Every user-facing message has a number; screens turn a result code into its
// text through STDR0029 and fetch field hints through STDR0023. C++ code can
// read the same tables directly through message_text() and help_text().
#pragma once

#include <cstddef>
#include <string_view>

namespace erp {

inline constexpr std::size_t text_width = 62;
inline constexpr int message_count = 2149;
inline constexpr int help_count = 2387;

// The 62 Latin-1 bytes (blank-padded) of message n, 1 to message_count.
// Any other number gives 62 blanks.
std::string_view message_text(int n);

// The 62 Latin-1 bytes (blank-padded) of help text n, 1 to help_count.
// Any other number gives 62 blanks.
std::string_view help_text(int n);

// The value of a field of display digits; -1 when a byte is not a digit,
// so that the lookups above answer with blanks.
int text_number(std::string_view digits);

}  // namespace erp
