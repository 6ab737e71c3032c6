// Checks on the text of a numeric field, shared by the programs that read
// codes, numbers and dates as text.
#pragma once

#include <string_view>

namespace erp {

// True when `s` holds at least one character and only the digits 0-9 (no
// sign, blank or separator).
inline bool all_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace erp
