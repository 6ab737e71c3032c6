// Checks on the text of a numeric field, shared by the programs that read
// codes, numbers and dates as text, and the one way to write digits held as
// text into a digits field.
#pragma once

#include <cstring>
#include <span>
#include <string_view>

namespace erp {

// True when `s` holds at least one character and only the digits 0-9 (no
// sign, blank or separator).
inline bool all_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// How `is_zero` reads a blank.
enum class Blank {
    zero,      // as the fields read it
    not_zero,  // a blank is not a digit: a field never filled is not zero
};

// True when a digits text reads as zero: only '0' and, unless `blank` says
// otherwise, blanks. An empty text is zero.
inline bool is_zero(std::string_view digits, Blank blank = Blank::zero) {
    return digits.find_first_not_of(blank == Blank::zero ? "0 " : "0") == std::string_view::npos;
}

// What `put_digits` does with a text it would refuse.
enum class DigitsCheck {
    // Nothing written, false returned.
    refuse,
    // Written as given: its first characters that fit, whatever they are.
    // For a caller whose value is checked further on (a date checked by its
    // routine) or that keeps what its source gave (a supplier's document).
    as_given,
};

// Writes `digits` into `field` right-aligned, '0' to its left ("7" in three
// digits is "007"; an empty text gives zeros). A text holding anything but
// 0-9 (a blank included), or longer than the field, is refused: the field
// is left as it was and the answer is false. With `DigitsCheck::as_given`
// such a text is written all the same: its first characters that fit,
// right-aligned ("1234" in three digits is "123", "1A" is "01A").
inline bool put_digits(std::span<char> field, std::string_view digits, DigitsCheck check = DigitsCheck::refuse) {
    if (check == DigitsCheck::refuse &&
        (digits.size() > field.size() || digits.find_first_not_of("0123456789") != std::string_view::npos))
        return false;
    const std::size_t n = digits.size() < field.size() ? digits.size() : field.size();
    const std::size_t pad = field.size() - n;
    std::memset(field.data(), '0', pad);
    if (n > 0) std::memcpy(field.data() + pad, digits.data(), n);
    return true;
}

// The same into a field type (anything with bytes()).
template <class F>
    requires requires(F& f) { std::span<char>(f.bytes()); }
bool put_digits(F& field, std::string_view digits, DigitsCheck check = DigitsCheck::refuse) {
    return put_digits(std::span<char>(field.bytes()), digits, check);
}

}  // namespace erp
