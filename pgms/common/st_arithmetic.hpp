// ICMS substitution (ST) arithmetic: the base with its added-value margin,
// the base's share and the ST value less the own ICMS, as the invoice line
// builder and the invoice lines screen both work them out. Each formula
// keeps every digit and makes one division at its end, to the two decimals
// of an amount, with the rounding the caller names: the line builder rounds
// the ST value half away from zero, the lines screen cuts every figure.
#pragma once

#include "runtime/fields/decimal.hpp"

namespace erp::pgms {

// Decimals of every ST amount.
inline constexpr int kStAmountDecimals = 2;

// The base with the margin added: base x (100 + margin) / 100.
inline Decimal st_base_with_margin(const Decimal& base, const Decimal& margin, Rounding rounding) {
    return divide(base * 100 + base * margin, Decimal(100), kStAmountDecimals, rounding);
}

// The part of the base that bears the tax: base x share / 100.
inline Decimal st_base_share(const Decimal& base, const Decimal& share, Rounding rounding) {
    return divide(base * share, Decimal(100), kStAmountDecimals, rounding);
}

// The ST value: base x rate / 100 less the own ICMS; when the own ICMS is
// above the ST tax the value is zero.
inline Decimal st_value(const Decimal& st_base, const Decimal& st_rate, const Decimal& own_icms,
                        Rounding rounding) {
    const Decimal hundredths = st_base * st_rate - own_icms * 100;
    if (hundredths.is_negative()) return Decimal(0);
    return divide(hundredths, Decimal(100), kStAmountDecimals, rounding);
}

// The FCP-ST value: base x FCP rate / 100.
inline Decimal fcp_st_value(const Decimal& st_base, const Decimal& fcp_rate, Rounding rounding) {
    return divide(st_base * fcp_rate, Decimal(100), kStAmountDecimals, rounding);
}

}  // namespace erp::pgms
