#include "runtime/fields/decimal.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "runtime/fields/bytes.hpp"

namespace erp {

// ---- Int256: sign and magnitude, four 64-bit limbs ----------------------

__extension__ using u128 = unsigned __int128;
using u64 = std::uint64_t;
using Limbs = std::array<u64, Int256::limb_count>;

struct Int256Access {
    static Limbs& limbs(Int256& x) { return *reinterpret_cast<Limbs*>(x.limbs_); }
    static const Limbs& limbs(const Int256& x) { return *reinterpret_cast<const Limbs*>(x.limbs_); }
    // A result with the given magnitude and sign (zero is never negative).
    static Int256 make(const Limbs& m, bool negative) {
        Int256 r;
        std::copy(m.begin(), m.end(), r.limbs_);
        r.negative_ = negative && !r.is_zero();
        return r;
    }
};

namespace {

constexpr int n_limbs = Int256::limb_count;

[[noreturn]] void int_overflow() {
    throw std::overflow_error("decimal units overflow 256 bits");
}

const Limbs& mag(const Int256& x) { return Int256Access::limbs(x); }

// Limbs in use: the index of the highest nonzero limb plus one.
int used(const Limbs& m) {
    int n = n_limbs;
    while (n > 0 && m[static_cast<std::size_t>(n - 1)] == 0) --n;
    return n;
}

int compare_mag(const Limbs& a, const Limbs& b) {
    for (std::size_t i = n_limbs; i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool fits_one_limb(const Limbs& m) { return (m[1] | m[2] | m[3]) == 0; }

// (hi:lo) / d with hi < d, so the quotient fits 64 bits; one machine
// division gives quotient and remainder.
u64 div_by_limb(u64 hi, u64 lo, u64 d, u64& rem) {
#if defined(__x86_64__)
    u64 q;
    __asm__("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "rm"(d));
    return q;
#else
    u128 t = (static_cast<u128>(hi) << 64) | lo;
    u64 q = static_cast<u64>(t / d);
    rem = static_cast<u64>(t - static_cast<u128>(q) * d);
    return q;
#endif
}

Limbs add_mag(const Limbs& a, const Limbs& b) {
    Limbs r;
    if (fits_one_limb(a) && fits_one_limb(b)) {  // the common case: amounts
        r[0] = a[0] + b[0];
        r[1] = r[0] < a[0];
        r[2] = r[3] = 0;
        return r;
    }
    u64 carry = 0;
    for (std::size_t i = 0; i < n_limbs; ++i) {
        u128 t = static_cast<u128>(a[i]) + b[i] + carry;
        r[i] = static_cast<u64>(t);
        carry = static_cast<u64>(t >> 64);
    }
    if (carry) int_overflow();
    return r;
}

// a - b, with a >= b.
Limbs sub_mag(const Limbs& a, const Limbs& b) {
    Limbs r;
    u64 borrow = 0;
    for (std::size_t i = 0; i < n_limbs; ++i) {
        u64 d = a[i] - b[i];
        u64 b1 = a[i] < b[i];
        r[i] = d - borrow;
        borrow = b1 | (d < borrow);
    }
    return r;
}

Limbs mul_mag(const Limbs& a, const Limbs& b) {
    Limbs r{};
    if (fits_one_limb(a) && fits_one_limb(b)) {
        u128 p = static_cast<u128>(a[0]) * b[0];
        r[0] = static_cast<u64>(p);
        r[1] = static_cast<u64>(p >> 64);
        return r;
    }
    int na = used(a);
    int nb = used(b);
    if (na + nb > n_limbs + 1) int_overflow();  // at least 2^(64 * (na + nb - 2)) >= 2^256
    for (int i = 0; i < na; ++i) {
        u64 ai = a[static_cast<std::size_t>(i)];
        if (ai == 0) continue;
        u64 carry = 0;
        for (int j = 0; j < nb; ++j) {
            u64 bj = b[static_cast<std::size_t>(j)];
            if (i + j >= n_limbs) {
                if (bj != 0) int_overflow();
                continue;
            }
            u128 t = static_cast<u128>(ai) * bj + r[static_cast<std::size_t>(i + j)] + carry;
            r[static_cast<std::size_t>(i + j)] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
        if (carry) {
            if (i + nb >= n_limbs) int_overflow();
            r[static_cast<std::size_t>(i + nb)] = carry;  // still zero: no row reached it yet
        }
    }
    return r;
}

// q = a / b, r = a % b on magnitudes; b is not zero.
void divmod_mag(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
    q = Limbs{};
    r = Limbs{};
    int nb = used(b);
    int na = used(a);
    if (compare_mag(a, b) < 0) {
        r = a;
        return;
    }
    if (nb == 1) {
        u64 d = b[0];
        if (na == 1) {
            q[0] = a[0] / d;
            r[0] = a[0] % d;
            return;
        }
        u64 rem = 0;
        for (std::size_t i = static_cast<std::size_t>(na); i-- > 0;) q[i] = div_by_limb(rem, a[i], d, rem);
        r[0] = rem;
        return;
    }
    // Long division by limbs (Knuth's algorithm D): the divisor is shifted
    // so that its top bit is set, which keeps each estimated quotient limb
    // at most two above the true one.
    const std::size_t n = static_cast<std::size_t>(nb);
    const std::size_t m = static_cast<std::size_t>(na);
    const int s = std::countl_zero(b[n - 1]);
    std::array<u64, n_limbs> vn{};
    std::array<u64, n_limbs + 1> un{};
    for (std::size_t i = n - 1; i > 0; --i)
        vn[i] = s ? (b[i] << s) | (b[i - 1] >> (64 - s)) : b[i];
    vn[0] = b[0] << s;
    un[m] = s ? a[m - 1] >> (64 - s) : 0;
    for (std::size_t i = m - 1; i > 0; --i)
        un[i] = s ? (a[i] << s) | (a[i - 1] >> (64 - s)) : a[i];
    un[0] = a[0] << s;

    const u128 base = static_cast<u128>(1) << 64;
    for (std::size_t j = m - n + 1; j-- > 0;) {
        u128 num = (static_cast<u128>(un[j + n]) << 64) | un[j + n - 1];
        u128 qhat = num / vn[n - 1];
        u128 rhat = num % vn[n - 1];
        while (qhat >= base || qhat * vn[n - 2] > ((rhat << 64) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= base) break;
        }
        // un[j .. j+n] -= qhat * vn
        u64 mul_carry = 0;
        u64 borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            u128 p = qhat * vn[i] + mul_carry;
            mul_carry = static_cast<u64>(p >> 64);
            u64 lo = static_cast<u64>(p);
            u64 x = un[i + j];
            u64 d = x - lo;
            u64 b1 = x < lo;
            un[i + j] = d - borrow;
            borrow = b1 | (d < borrow);
        }
        u128 top_sub = static_cast<u128>(mul_carry) + borrow;
        bool below = static_cast<u128>(un[j + n]) < top_sub;
        un[j + n] = static_cast<u64>(un[j + n] - top_sub);
        if (below) {
            // The estimate was one too high: add the divisor back.
            --qhat;
            u64 carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                u128 t = static_cast<u128>(un[i + j]) + vn[i] + carry;
                un[i + j] = static_cast<u64>(t);
                carry = static_cast<u64>(t >> 64);
            }
            un[j + n] += carry;
        }
        if (j < n_limbs) q[j] = static_cast<u64>(qhat);
    }
    for (std::size_t i = 0; i < n; ++i)
        r[i] = s ? (un[i] >> s) | (un[i + 1] << (64 - s)) : un[i];
}

}  // namespace

int Int256::compare(const Int256& b) const {
    if (negative_ != b.negative_) return negative_ ? -1 : 1;
    int c = compare_mag(mag(*this), mag(b));
    return negative_ ? -c : c;
}

Int256 operator+(const Int256& a, const Int256& b) {
    // Amounts: both magnitudes in one limb, summed or subtracted in place.
    if (fits_one_limb(mag(a)) && fits_one_limb(mag(b))) {
        const u64 x = a.limbs_[0], y = b.limbs_[0];
        Int256 r;
        if (a.negative_ != b.negative_) {
            r.limbs_[0] = x >= y ? x - y : y - x;
            r.negative_ = r.limbs_[0] != 0 && (x >= y ? a.negative_ : b.negative_);
            return r;
        }
        if (!__builtin_add_overflow(x, y, &r.limbs_[0])) {
            r.negative_ = a.negative_ && r.limbs_[0] != 0;
            return r;
        }
    }
    if (a.negative_ == b.negative_) return Int256Access::make(add_mag(mag(a), mag(b)), a.negative_);
    int c = compare_mag(mag(a), mag(b));
    if (c >= 0) return Int256Access::make(sub_mag(mag(a), mag(b)), a.negative_);
    return Int256Access::make(sub_mag(mag(b), mag(a)), b.negative_);
}

Int256 operator-(const Int256& a, const Int256& b) { return a + -b; }

Int256 operator*(const Int256& a, const Int256& b) {
    return Int256Access::make(mul_mag(mag(a), mag(b)), a.negative_ != b.negative_);
}

void divide_qr(const Int256& a, const Int256& b, Int256& q, Int256& r) {
    if (b.is_zero()) throw std::domain_error("integer division by zero");
    Limbs qm, rm;
    divmod_mag(mag(a), mag(b), qm, rm);
    bool qneg = a.negative_ != b.negative_;
    bool rneg = a.negative_;
    q = Int256Access::make(qm, qneg);
    r = Int256Access::make(rm, rneg);
}

Int256 operator/(const Int256& a, const Int256& b) {
    Int256 q, r;
    divide_qr(a, b, q, r);
    return q;
}

Int256 operator%(const Int256& a, const Int256& b) {
    Int256 q, r;
    divide_qr(a, b, q, r);
    return r;
}

std::string Int256::str() const {
    // Nineteen digits at a time, from the lowest.
    constexpr u64 chunk = 10'000'000'000'000'000'000ULL;
    Limbs m = mag(*this);
    char buf[80];
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        u64 rem = 0;
        for (std::size_t i = n_limbs; i-- > 0;) m[i] = div_by_limb(rem, m[i], chunk, rem);
        bool last = used(m) == 0;
        for (int k = 0; k < 19 && (!last || rem != 0 || p == end); ++k) {
            *--p = static_cast<char>('0' + rem % 10);
            rem /= 10;
        }
    } while (used(m) != 0);
    if (negative_) *--p = '-';
    return std::string(p, end);
}

// ---- Decimal -------------------------------------------------------------

namespace {

using Int = Decimal::Int;

// Digits gathered in 64-bit chunks before touching the wide integer.
constexpr int chunk_digits = 18;
constexpr std::uint64_t chunk_base = 1'000'000'000'000'000'000ULL;

[[noreturn]] [[gnu::noinline]] void scale_out_of_range(int scale) {
    throw std::overflow_error("decimal scale out of range: " + std::to_string(scale));
}

// Checked on every value made: the test inline, the message apart.
inline void check_scale(int scale) {
    if (scale < 0 || scale > Decimal::max_scale) [[unlikely]] scale_out_of_range(scale);
}

// The units of `d` carried to `scale` decimals (only upwards: exact).
Int units_at(const Decimal& d, int scale) {
    if (scale == d.scale()) return d.units();
    return d.units() * pow10(scale - d.scale());
}

constexpr std::array<u64, 20> pow10_u64 = [] {
    std::array<u64, 20> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

// The magnitude `m` (units at `scale`) carried to `decimals` decimals in 64
// bits: decimals dropped, or zeros added when they still fit. False when
// the result would not fit 64 bits.
bool magnitude_at(u64 m, int scale, int decimals, u64& out) {
    if (decimals <= scale) {
        const int drop = scale - decimals;
        // No machine division when nothing is dropped (the usual case).
        out = drop == 0 ? m : drop < 20 ? m / pow10_u64[static_cast<std::size_t>(drop)] : 0;
        return true;
    }
    const int add = decimals - scale;
    if (add >= 20) {
        out = 0;
        return m == 0;
    }
    return !__builtin_mul_overflow(m, pow10_u64[static_cast<std::size_t>(add)], &out);
}

// The magnitude of `d`'s units carried up to `scale` decimals when it fits
// 64 bits (amounts, quantities and rates do): no wide multiplication.
bool small_units_at(const Decimal& d, int scale, u64& out) {
    return fits_one_limb(mag(d.units())) && magnitude_at(d.units().limb(0), d.scale(), scale, out);
}

// Units of the given magnitude and sign.
Int signed_units(u64 magnitude, bool negative) { return Int256Access::make({magnitude, 0, 0, 0}, negative); }

// The sum of two signed 64-bit magnitudes, exact (a carry goes to the
// second limb).
Int signed_sum(u64 x, bool x_negative, u64 y, bool y_negative) {
    if (x_negative == y_negative) {
        u64 sum;
        const bool carry = __builtin_add_overflow(x, y, &sum);
        return Int256Access::make({sum, carry ? 1u : 0u, 0, 0}, x_negative);
    }
    return x >= y ? signed_units(x - y, x_negative) : signed_units(y - x, y_negative);
}

bool is_decimal_digit(char c) { return c >= '0' && c <= '9'; }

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
    for (char c : whole) if (!is_decimal_digit(c)) throw bad();
    for (char c : frac) if (!is_decimal_digit(c)) throw bad();
    if (frac.size() > static_cast<std::size_t>(max_scale)) throw bad();
    // Up to 19 significant digits the value is gathered straight into 64
    // bits: no copy of the digits, no wide arithmetic.
    std::size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0') ++lead;
    if (whole.size() - lead + frac.size() <= 19) {
        u64 units = 0;
        for (char c : whole.substr(lead)) units = units * 10 + static_cast<unsigned>(c - '0');
        for (char c : frac) units = units * 10 + static_cast<unsigned>(c - '0');
        const Int wide(units);
        return Decimal(negative ? -wide : wide, static_cast<int>(frac.size()));
    }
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
    // A 64-bit magnitude loses its decimals by one machine division, or
    // gains zeros by one multiplication when they still fit.
    if (u64 m; fits_one_limb(mag(units_)) && magnitude_at(units_.limb(0), scale_, decimals, m))
        return Decimal(signed_units(m, is_negative()), decimals);
    if (decimals >= scale_) return Decimal(units_at(*this, decimals), decimals);
    return Decimal(units_ / pow10(scale_ - decimals), decimals);  // truncates toward zero
}

Decimal Decimal::rounded(int decimals) const {
    check_scale(decimals);
    if (decimals >= scale_) return truncated(decimals);
    if (fits_one_limb(mag(units_))) {
        // Half away from zero on the magnitude: up when the dropped part is
        // at least half the divisor. Past 19 dropped digits the divisor is
        // more than twice any 64-bit magnitude, so nothing rounds up.
        const int drop = scale_ - decimals;
        const u64 m = units_.limb(0);
        u64 q = 0;
        if (drop < 20) {
            const u64 div = pow10_u64[static_cast<std::size_t>(drop)];
            q = m / div;
            const u64 r = m - q * div;
            if (r >= div - r) ++q;
        }
        return Decimal(signed_units(q, is_negative()), decimals);
    }
    const Int& div = pow10(scale_ - decimals);
    Int q, r;
    divide_qr(units_, div, q, r);  // r has the sign of units_
    if (r.sign() < 0) r = -r;
    if (r * 2 >= div) q += units_.sign();
    return Decimal(std::move(q), decimals);
}

namespace {

// "00" to "99": two digits written per division.
constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> t{};
    for (std::size_t i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Writes exactly n digits of v ending just before `end` (zeros on the left
// once v runs out; digits of v beyond n are not written).
void put_digits(char* end, std::size_t n, u64 v) {
    for (; n >= 2; n -= 2) {
        const std::size_t pair = static_cast<std::size_t>(v % 100) * 2;
        v /= 100;
        end -= 2;
        end[0] = digit_pairs[pair];
        end[1] = digit_pairs[pair + 1];
    }
    if (n == 1) end[-1] = static_cast<char>('0' + v % 10);
}

// The number of decimal digits of v (1 for zero).
std::size_t digit_count(u64 v) {
    std::size_t n = 1;
    while (n < pow10_u64.size() && v >= pow10_u64[n]) ++n;
    return n;
}

}  // namespace

void Decimal::to_digits(std::span<char> out, int decimals) const {
    if (out.size() > static_cast<std::size_t>(max_scale))
        throw std::overflow_error("too many digits asked: " + std::to_string(out.size()));
    check_scale(decimals);
    // Zero, most of an invoice's amounts: zeros at once.
    if (units_.is_zero()) {
        fill_bytes(out.data(), '0', out.size());
        return;
    }
    // Amounts and quantities fit 64 bits: no wide arithmetic for them.
    if (fits_one_limb(mag(units_))) {
        // Decimals asked beyond the value's own are zeros, written at once,
        // and the value's digits at its own scale go before them: the
        // magnitude is never multiplied, so it always stays in 64 bits.
        std::span<char> digits = out;
        if (decimals > scale_) {
            const std::size_t zeros = std::min(static_cast<std::size_t>(decimals - scale_), out.size());
            fill_bytes(out.data() + out.size() - zeros, '0', zeros);
            digits = out.first(out.size() - zeros);
        }
        u64 small;
        magnitude_at(units_.limb(0), scale_, std::min(decimals, scale_), small);  // only drops digits: fits
        // Digits that do not fit are dropped; the division only when there are some.
        if (digits.size() < pow10_u64.size() && small >= pow10_u64[digits.size()]) small %= pow10_u64[digits.size()];
        // Two digits a step from the right while the value lasts, then the
        // leading zeros at once.
        char* end = digits.data() + digits.size();
        std::size_t left = digits.size();
        for (; left >= 2 && small != 0; left -= 2, small /= 100) {
            const std::size_t pair = static_cast<std::size_t>(small % 100) * 2;
            end -= 2;
            end[0] = digit_pairs[pair];
            end[1] = digit_pairs[pair + 1];
        }
        if (left > 0) {
            end[-1] = static_cast<char>('0' + small % 10);
            fill_bytes(digits.data(), '0', left - 1);
        }
        return;
    }
    Int m = truncated(decimals).units_;
    if (m.sign() < 0) m = -m;
    m %= pow10(static_cast<int>(out.size()));
    std::size_t pos = out.size();
    while (pos > 0) {
        std::uint64_t chunk;
        if (m <= std::numeric_limits<std::uint64_t>::max()) {
            chunk = m.limb(0);
            m = 0;
        } else {
            Int q, r;
            divide_qr(m, Int(chunk_base), q, r);
            chunk = r.limb(0);
            m = q;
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
    if (fits_one_limb(mag(units_))) {
        // Amounts and quantities: the text is built in place from 64 bits.
        const u64 m = units_.limb(0);
        const std::size_t scale = static_cast<std::size_t>(scale_);
        const std::size_t digits = std::max(digit_count(m), scale + 1);
        char text[1 + 20 + 1 + max_scale];
        char* p = text;
        if (is_negative()) *p++ = '-';
        const std::size_t whole = digits - scale;
        put_digits(p + whole, whole, scale < pow10_u64.size() ? m / pow10_u64[scale] : 0);
        p += whole;
        if (scale > 0) {
            *p++ = '.';
            put_digits(p + scale, scale, m);
            p += scale;
        }
        return std::string(text, static_cast<std::size_t>(p - text));
    }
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
    std::uint64_t magnitude = whole.limb(0);
    return whole.is_negative() ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // Adding zero at no larger scale (most of an invoice's amounts are
    // zero) leaves the other value as it stands.
    if (b.is_zero() && b.scale() <= a.scale()) return a;
    if (a.is_zero() && a.scale() <= b.scale()) return b;
    const int s = std::max(a.scale(), b.scale());
    // Both carried to the larger scale in 64 bits when they fit (amounts,
    // quantities and rates do) and summed there.
    if (u64 x, y; small_units_at(a, s, x) && small_units_at(b, s, y))
        return Decimal(signed_sum(x, a.is_negative(), y, b.is_negative()), s);
    return Decimal(units_at(a, s) + units_at(b, s), s);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    if (b.is_zero() && b.scale() <= a.scale()) return a;
    const int s = std::max(a.scale(), b.scale());
    if (u64 x, y; small_units_at(a, s, x) && small_units_at(b, s, y))
        return Decimal(signed_sum(x, a.is_negative(), y, !b.is_negative()), s);
    return Decimal(units_at(a, s) - units_at(b, s), s);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal(a.units() * b.units(), a.scale() + b.scale());
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    int s = std::max(a.scale(), b.scale());
    if (u64 x, y; small_units_at(a, s, x) && small_units_at(b, s, y)) {
        // Signs first (zero is never negative), then the magnitudes.
        const int sa = x == 0 ? 0 : a.is_negative() ? -1 : 1, sb = y == 0 ? 0 : b.is_negative() ? -1 : 1;
        if (sa != sb) return sa <=> sb;
        return sa < 0 ? y <=> x : x <=> y;
    }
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
    if (fits_one_limb(mag(a.units())) && fits_one_limb(mag(b.units())) && shift > -20 && shift < 20) {
        // 64-bit units and a shift of less than twenty digits: the scaled
        // operands fit 128 bits, and so does their quotient.
        u128 num = a.units().limb(0), den = b.units().limb(0);
        if (shift >= 0) num *= pow10_u64[static_cast<std::size_t>(shift)];
        else den *= pow10_u64[static_cast<std::size_t>(-shift)];
        const u128 q = num / den;
        return Decimal(Int256Access::make({static_cast<u64>(q), static_cast<u64>(q >> 64), 0, 0},
                                          a.is_negative() != b.is_negative()),
                       decimals);
    }
    Int num = a.units();
    Int den = b.units();
    if (shift >= 0) num *= pow10(shift);
    else den *= pow10(-shift);
    return Decimal(num / den, decimals);
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.str(); }

}  // namespace erp
