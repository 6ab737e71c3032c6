// Fixed-width fields are mostly the blanks that fill them: the helpers here
// pass over those blanks eight bytes at a time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace erp {

// The text without its trailing blanks (' ' only).
inline std::string_view without_trailing_blanks(std::string_view t) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    std::size_t n = t.size();
    for (std::uint64_t w; n >= 8; n -= 8) {
        std::memcpy(&w, t.data() + n - 8, 8);
        if (w != kBlanks) break;
    }
    while (n > 0 && t[n - 1] == ' ') --n;
    return t.substr(0, n);
}

}  // namespace erp
