// The units of a Decimal: a checked signed integer with a 256-bit magnitude.
//
// Kept as a sign and four 64-bit limbs (least significant first), so values
// run from -(2^256 - 1) to 2^256 - 1 and zero is never negative. Any result
// outside that range throws std::overflow_error instead of wrapping; a
// division by zero throws std::domain_error.
//
// The type is plain data (40 bytes, copied as bytes); the arithmetic lives in
// decimal.cpp, so this header pulls in nothing heavy for the many files that
// include the fields.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

namespace erp {

// Whole-number types a Decimal converts from: not bool, not characters (a
// character byte taken as a number is always a mistake).
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                      !std::same_as<T, signed char> && !std::same_as<T, unsigned char>;

class Int256 {
public:
    static constexpr int limb_count = 4;

    constexpr Int256() = default;  // zero
    template <WholeNumber T>
    constexpr Int256(T value) {  // NOLINT: whole numbers convert freely
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        if constexpr (std::signed_integral<T>) {
            negative_ = value < 0;
            // Negated as unsigned, so the most negative value is exact.
            limbs_[0] = negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        } else {
            limbs_[0] = value;
        }
    }

    int sign() const { return is_zero() ? 0 : negative_ ? -1 : 1; }
    bool is_zero() const { return (limbs_[0] | limbs_[1] | limbs_[2] | limbs_[3]) == 0; }
    bool is_negative() const { return negative_; }
    // Magnitude limb i (0 is the least significant).
    std::uint64_t limb(int i) const { return limbs_[i]; }
    // -1, 0 or 1 as this is less than, equal to or greater than b.
    int compare(const Int256& b) const;
    // Decimal digits, with a leading '-' when negative.
    std::string str() const;

    Int256 operator-() const {
        Int256 r = *this;
        r.negative_ = !negative_ && !is_zero();
        return r;
    }
    friend Int256 operator+(const Int256& a, const Int256& b);
    friend Int256 operator-(const Int256& a, const Int256& b);
    friend Int256 operator*(const Int256& a, const Int256& b);
    // Truncates toward zero; the remainder has the sign of the dividend.
    friend Int256 operator/(const Int256& a, const Int256& b);
    friend Int256 operator%(const Int256& a, const Int256& b);
    Int256& operator+=(const Int256& b) { return *this = *this + b; }
    Int256& operator-=(const Int256& b) { return *this = *this - b; }
    Int256& operator*=(const Int256& b) { return *this = *this * b; }
    Int256& operator/=(const Int256& b) { return *this = *this / b; }
    Int256& operator%=(const Int256& b) { return *this = *this % b; }

    friend bool operator==(const Int256& a, const Int256& b) = default;
    friend std::strong_ordering operator<=>(const Int256& a, const Int256& b) {
        int c = a.compare(b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

    // Quotient (toward zero) and remainder (sign of a) in one division.
    friend void divide_qr(const Int256& a, const Int256& b, Int256& q, Int256& r);

private:
    friend struct Int256Access;  // the arithmetic in decimal.cpp
    std::uint64_t limbs_[limb_count] = {0, 0, 0, 0};
    bool negative_ = false;
};

}  // namespace erp
