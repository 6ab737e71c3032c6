// A numeric column as the driver delivered it into a text buffer ("-150.5",
// "1234", ".50", blanks) as signed display digits with an implied point, the
// sign carried in the last digit ('p' + digit when negative): what the
// numeric-text converters STDR0018 and STDR0017 do, for the routines that
// read numeric columns as text.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace erp::routine_kit {

// Converts `text` into `out` (int_digits + decimals bytes). Leading and
// trailing blanks are ignored and a NUL ends the text; all blanks is zero.
// The value is moved as a MOVE does: integer digits beyond int_digits are
// dropped on the left, decimals beyond `decimals` are dropped without
// rounding. The text is [sign] digits [. digits], optionally followed by an
// exponent (e or E, sign, digits): SQLite delivers floating values such as
// 0.00001 as "1.0e-05", and reading them as zero would lose the value.
// Anything else (a comma, a second point, letters) is refused: `out` becomes
// zero and the result is false.
bool numeric_text_to_display(std::string_view text, std::span<char> out, std::size_t int_digits,
                             std::size_t decimals);

}  // namespace erp::routine_kit
