// Numeric editing: a number printed through an edit picture.
//
// The pictures are those of the programs, with the comma as decimal point and
// the point as thousands separator:
//   9        a digit, always printed
//   Z        a digit, printed blank while it is a leading zero
//   *        a digit, printed '*' while it is a leading zero (cheque protection)
//   ,        the decimal comma; it ends zero suppression
//   . B 0 /  insertion: a point, a blank, a zero, a slash; while zero
//            suppression is on they print as the suppression character
//   + -      a sign position, first or last in the picture; '-' prints '-'
//            for a negative value and a blank otherwise, '+' prints '+' or '-'
//   ++ --    a run of signs at the start (insertion characters may stand
//            inside the run) is a floating sign: the first position holds only
//            the sign, the others are digit positions; the sign is printed just
//            left of the first printed digit and the rest of the run is blank
//   CR DB    at the end: printed for a negative value, two blanks otherwise
//   X(n)     any symbol followed by a count in parentheses is repeated n times
//
// The value is aligned on the decimal comma; integer digits beyond the
// picture are dropped from the left and decimals beyond it are dropped
// without rounding, as a MOVE does. A value whose printed digits are all zero
// is not negative. When the printed digits are all zero and the picture has no
// '9', the whole result is blank ('*' pictures: all '*' but the comma).
// A picture outside these rules throws std::invalid_argument.
//
// BLANK WHEN ZERO is an option of the edit, not of the picture: a field
// declared with it passes {.blank_when_zero = true}, and whenever its printed
// digits are all zero the whole result is blanks, signs, CR/DB, insertion
// characters and '9' positions included ("9999999999" prints ten blanks for
// zero and "0000000123" for 123).
#pragma once

#include "runtime/fields/decimal.hpp"

#include <string>
#include <string_view>

namespace erp {

struct EditOptions {
    bool blank_when_zero = false;  // BLANK WHEN ZERO, see above
};

// "ZZZZ.ZZZ.ZZ9,99" with 1234.5 gives "       1.234,50" (15 characters).
std::string edit(const Decimal& value, std::string_view picture, EditOptions options = {});

}  // namespace erp
