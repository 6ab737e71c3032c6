// ICMS substitution on a sale to another state, as the invoice line builder
// and the invoice lines screen both work it out: the destination's internal
// rate is the ST rate (its FCP rate added as FCP-ST), and where the
// destination's agreements give original margins the margin is adjusted to
// the two rates.
#pragma once

#include "runtime/fields/decimal.hpp"

namespace erp::pgms {

// (1 + margin) x (1 - own rate) / (1 - internal rate) - 1, in percent and
// rounded to 2 decimals; the margin as it is when there is no own rate or
// the internal rate is not above it.
inline Decimal adjusted_st_margin(const Decimal& margin, const Decimal& own_rate, const Decimal& internal) {
    const Decimal hundred(100);
    if (own_rate.is_zero() || !(internal > own_rate) || !(internal < hundred)) return margin;
    return divide((hundred + margin) * (hundred - own_rate), hundred - internal, 2, Rounding::half_away_from_zero) -
           hundred;
}

}  // namespace erp::pgms
