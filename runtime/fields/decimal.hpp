// Exact decimal arithmetic for money, quantities and rates.
//
// A Decimal is an integer number of units times 10^-scale: 150.50 is 15050
// units at scale 2. The units are a checked 256-bit integer, so about 76
// significant digits are carried exactly (the longest intermediate products
// of the reports need about 47) and an overflow throws instead of wrapping.
// There is no floating point anywhere in this type.
//
// Results keep every decimal they mathematically have (a product has the sum
// of the scales); reducing decimals is always explicit: truncated() drops
// them, rounded() rounds half away from zero. Division is the exception: its
// number of decimals is always named by the caller.
//
// Errors: overflow throws std::overflow_error, division by zero throws
// std::domain_error, text that is not a number throws std::invalid_argument.
#pragma once

#include "runtime/fields/int256.hpp"

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace erp {

enum class Rounding { truncate, half_away_from_zero };

class Decimal {
public:
    using Int = Int256;
    // Largest scale (and largest digit count handled by to_digits()):
    // 10^76 is the highest power of ten that fits the units.
    static constexpr int max_scale = 76;

    Decimal() = default;  // zero, scale 0
    template <WholeNumber T>
    Decimal(T whole) : units_(whole) {}  // NOLINT: whole numbers convert freely
    // units x 10^-scale; scale in 0..max_scale.
    Decimal(Int units, int scale);

    // "-150.5", "1234", ".50", "+3", "7." (leading and trailing blanks
    // allowed). The scale is the number of decimals written.
    static Decimal parse(std::string_view text);
    // An unsigned run of '0'..'9' (checked by the caller) read as units at
    // the given scale, negated when asked. Used by the field readers.
    static Decimal from_digits(std::string_view digits, int scale, bool negative);

    const Int& units() const { return units_; }
    int scale() const { return scale_; }
    int sign() const { return units_.sign(); }  // -1, 0, 1
    bool is_zero() const { return units_.is_zero(); }
    bool is_negative() const { return units_.sign() < 0; }
    Decimal abs() const;

    // Exactly `decimals` decimals: extra ones dropped, missing ones zero.
    Decimal truncated(int decimals) const;
    // Exactly `decimals` decimals, rounded half away from zero
    // (0.125 -> 0.13, -0.125 -> -0.13).
    Decimal rounded(int decimals) const;

    // Plain text with a point and all of this value's decimals: "-150.50".
    std::string str() const;
    // The whole part (decimals dropped); throws std::overflow_error when it
    // does not fit 64 bits.
    std::int64_t to_int64() const;
    // Writes the magnitude as out.size() digits with `decimals` of them after
    // the implied point, as a numeric MOVE does: extra decimals dropped,
    // integer digits that do not fit dropped from the left, no sign.
    // out.size() is at most max_scale.
    void to_digits(std::span<char> out, int decimals) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }

    // Values compare by magnitude, whatever their scales: 1.50 == 1.5.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

private:
    Int units_ = 0;
    int scale_ = 0;
};

// a / b with exactly `decimals` decimals, truncated unless asked to round.
Decimal divide(const Decimal& a, const Decimal& b, int decimals,
               Rounding mode = Rounding::truncate);

// 10^n as units, n in 0..Decimal::max_scale.
const Decimal::Int& pow10(int n);

std::ostream& operator<<(std::ostream& os, const Decimal& d);

inline namespace literals {
// "12.50"_dec, for constants in code and tests.
inline Decimal operator""_dec(const char* text, std::size_t n) {
    return Decimal::parse(std::string_view(text, n));
}
}  // namespace literals

}  // namespace erp
