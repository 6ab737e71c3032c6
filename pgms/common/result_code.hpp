// A routine's result code: five digits in a field of the caller, "00000"
// when the routine did what was asked, else the number of the message that
// says why not. Programs test it through these names rather than comparing
// the field with a literal.
#pragma once

#include <cstddef>
#include <string_view>

namespace erp {

inline constexpr std::string_view kResultOk = "00000";

// True when the result field says the routine succeeded. Any field with a
// view() of its bytes (Text, Num, an argument view's str()).
template <class F>
bool succeeded(const F& result) {
    return result.view() == kResultOk;
}
inline bool succeeded(std::string_view result) { return result == kResultOk; }

// True when the result field holds message number `message` (its five
// digits, "00003" for 3); the number comes from messages/.
inline bool result_is(std::string_view result, int message) {
    if (result.size() != 5 || message < 0 || message > 99999) return false;
    for (int i = 4; i >= 0; --i, message /= 10)
        if (result[static_cast<std::size_t>(i)] != static_cast<char>('0' + message % 10)) return false;
    return true;
}
template <class F>
bool result_is(const F& result, int message) {
    return result_is(std::string_view(result.view()), message);
}

}  // namespace erp
