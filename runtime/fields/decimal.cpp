#include "runtime/fields/decimal.hpp"

#include <array>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace erp {

namespace {

using Int = Decimal::Int;

// Digits gathered in 64-bit chunks before touching the wide integer.
constexpr int chunk_digits = 18;
constexpr std::uint64_t chunk_base = 1'000'000'000'000'000'000ULL;

void check_scale(int scale) {
    if (scale < 0 || scale > Decimal::max_scale)
        throw std::overflow_error("decimal scale out of range: " + std::to_string(scale));
}

// The units of `d` carried to `scale` decimals (only upwards: exact).
Int units_at(const Decimal& d, int scale) {
    if (scale == d.scale()) return d.units();
    return d.units() * pow10(scale - d.scale());
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const Int& pow10(int n) {
    static const std::array<Int, Decimal::max_scale + 1> table = [] {
        std::array<Int, Decimal::max_scale + 1> t;
        t[0] = 1;
        for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    check_scale(n);
    return table[static_cast<std::size_t>(n)];
}

Decimal::Decimal(Int units, int scale) : units_(std::move(units)), scale_(scale) {
    check_scale(scale);
}

Decimal Decimal::from_digits(std::string_view digits, int scale, bool negative) {
    Int units = 0;
    std::size_t i = 0;
    // Leading zeros cost nothing and keep long fields within the units.
    while (i + 1 < digits.size() && digits[i] == '0') ++i;
    while (i < digits.size()) {
        std::size_t n = std::min<std::size_t>(chunk_digits, digits.size() - i);
        std::uint64_t chunk = 0;
        for (std::size_t k = 0; k < n; ++k) chunk = chunk * 10 + static_cast<unsigned>(digits[i + k] - '0');
        units = units.is_zero() ? Int(chunk) : units * pow10(static_cast<int>(n)) + chunk;
        i += n;
    }
    if (negative) units = -units;
    return Decimal(std::move(units), scale);
}

Decimal Decimal::parse(std::string_view text) {
    auto bad = [&] { return std::invalid_argument("not a decimal number: \"" + std::string(text) + "\""); };
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    std::size_t point = t.find('.');
    std::string_view whole = t.substr(0, point);
    std::string_view frac = point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
    if (whole.empty() && frac.empty()) throw bad();
    for (char c : whole) if (!is_digit(c)) throw bad();
    for (char c : frac) if (!is_digit(c)) throw bad();
    if (frac.size() > static_cast<std::size_t>(max_scale)) throw bad();
    std::string digits;
    digits.reserve(whole.size() + frac.size());
    digits.append(whole).append(frac);
    if (digits.empty()) digits = "0";
    return from_digits(digits, static_cast<int>(frac.size()), negative);
}

Decimal Decimal::abs() const { return is_negative() ? -*this : *this; }

Decimal Decimal::operator-() const { return Decimal(-units_, scale_); }

Decimal Decimal::truncated(int decimals) const {
    check_scale(decimals);
    if (decimals >= scale_) return Decimal(units_at(*this, decimals), decimals);
    return Decimal(units_ / pow10(scale_ - decimals), decimals);  // truncates toward zero
}

Decimal Decimal::rounded(int decimals) const {
    check_scale(decimals);
    if (decimals >= scale_) return truncated(decimals);
    const Int& div = pow10(scale_ - decimals);
    Int q = units_ / div;
    Int r = units_ % div;  // has the sign of units_
    if (r.sign() < 0) r = -r;
    if (r * 2 >= div) q += units_.sign();
    return Decimal(std::move(q), decimals);
}

void Decimal::to_digits(std::span<char> out, int decimals) const {
    if (out.size() > static_cast<std::size_t>(max_scale))
        throw std::overflow_error("too many digits asked: " + std::to_string(out.size()));
    Int m = truncated(decimals).units_;
    if (m.sign() < 0) m = -m;
    m %= pow10(static_cast<int>(out.size()));
    std::size_t pos = out.size();
    while (pos > 0) {
        std::uint64_t chunk;
        if (m <= std::numeric_limits<std::uint64_t>::max()) {
            chunk = m.convert_to<std::uint64_t>();
            m = 0;
        } else {
            Int q, r;
            boost::multiprecision::divide_qr(m, Int(chunk_base), q, r);
            chunk = r.convert_to<std::uint64_t>();
            m = std::move(q);
        }
        // A chunk below chunk_base fills exactly chunk_digits places unless
        // it is the last one, which fills the rest.
        std::size_t places = m.is_zero() ? pos : std::min<std::size_t>(pos, chunk_digits);
        for (std::size_t k = 0; k < places; ++k) {
            out[--pos] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
}

std::string Decimal::str() const {
    std::string digits = (units_.sign() < 0 ? Int(-units_) : units_).str();
    if (digits.size() <= static_cast<std::size_t>(scale_))
        digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
    std::string out = is_negative() ? "-" : "";
    std::size_t whole = digits.size() - static_cast<std::size_t>(scale_);
    out.append(digits, 0, whole);
    if (scale_ > 0) out.append(".").append(digits, whole, std::string::npos);
    return out;
}

std::int64_t Decimal::to_int64() const {
    Int whole = truncated(0).units_;
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("decimal does not fit 64 bits: " + str());
    return whole.convert_to<std::int64_t>();
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    int s = std::max(a.scale(), b.scale());
    return Decimal(units_at(a, s) + units_at(b, s), s);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    int s = std::max(a.scale(), b.scale());
    return Decimal(units_at(a, s) - units_at(b, s), s);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal(a.units() * b.units(), a.scale() + b.scale());
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    int s = std::max(a.scale(), b.scale());
    int c = units_at(a, s).compare(units_at(b, s));
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

Decimal divide(const Decimal& a, const Decimal& b, int decimals, Rounding mode) {
    if (b.is_zero()) throw std::domain_error("decimal division by zero");
    if (mode == Rounding::half_away_from_zero) {
        // The next decimal, truncated, decides the rounding exactly.
        return divide(a, b, decimals + 1, Rounding::truncate).rounded(decimals);
    }
    check_scale(decimals);
    // a.units/10^sa / (b.units/10^sb) = q/10^decimals
    //   => q = a.units * 10^(decimals + sb - sa) / b.units
    int shift = decimals + b.scale() - a.scale();
    Int num = a.units();
    Int den = b.units();
    if (shift >= 0) num *= pow10(shift);
    else den *= pow10(-shift);
    return Decimal(num / den, decimals);
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.str(); }

}  // namespace erp
