// What the receiving-note line writers DA049N01, DA049C01 and DA049R01
// share: the quantities stored in purchase units (divided by the line's
// factor) and the note's charges and header kept current after each line
// write.
#pragma once

#include <string>

#include "pgms/common/receiving_note_charges.hpp"
#include "pgms/common/writer.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::pgms {

// A stock quantity (digits, 3 decimals) in purchase units: divided by the
// factor (digits, 7 decimals), rounded to 3 decimals; a zero factor leaves
// it as it is. Eleven digits, 3 of them decimals.
inline std::string purchase_quantity(const ArgView& quantity, const ArgView& factor) {
    const Decimal q = is_zero(quantity) ? Decimal() : Decimal::from_digits(quantity.str(), 3, false);
    const Decimal f = is_zero(factor) ? Decimal() : Decimal::from_digits(factor.str(), 7, false);
    const Decimal stored = f.is_zero() ? q : divide(q, f, 3, Rounding::half_away_from_zero);
    std::string digits(11, '0');
    stored.to_digits(digits, 3);
    return digits;
}

// The note's number of lines, its charges over its lines and its total,
// from the lines as they now stand.
inline void keep_note_totals(WriterFrame& f, const ArgView& note) { receiving_note_charges::keep_note_charges(f, note); }

}  // namespace erp::pgms
