// A routine's result code: five digits in a field of the caller, "00000"
// when the routine did what was asked, else the number of the message that
// says why not. Programs test it through these names rather than comparing
// the field with a literal.
#pragma once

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

}  // namespace erp
