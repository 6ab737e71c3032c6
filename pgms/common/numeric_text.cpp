#include "pgms/common/numeric_text.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "runtime/fields/field.hpp"

namespace erp::routine_kit {

namespace {

// Exponents beyond this cannot matter: the widest output has 10 decimals and
// 10 integer digits, and 10^60 stays far inside the decimal's 76 digits.
constexpr int max_exponent = 60;

// "[sign] digits [. digits] [e|E [sign] digits]": the plain form the servers
// use, and the exponent form in which SQLite writes small and large floating
// values ("1.0e-05"). Converted exactly; throws std::invalid_argument.
Decimal parse_number(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos) return Decimal::parse(text);
    std::string_view exp = text.substr(e + 1);
    while (!exp.empty() && exp.back() == ' ') exp.remove_suffix(1);
    bool negative = false;
    if (!exp.empty() && (exp.front() == '+' || exp.front() == '-')) {
        negative = exp.front() == '-';
        exp.remove_prefix(1);
    }
    if (exp.empty() || exp.size() > 4 || !std::all_of(exp.begin(), exp.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("bad exponent");
    int n = 0;
    for (char c : exp) n = n * 10 + (c - '0');
    const Decimal mantissa = Decimal::parse(text.substr(0, e));
    if (!negative) {
        if (n > max_exponent) throw std::invalid_argument("exponent too large");
        return Decimal(mantissa.units() * pow10(n), mantissa.scale());
    }
    if (n > max_exponent) return Decimal();  // far below the smallest kept decimal
    // Decimals beyond the widest scale are far below any kept decimal.
    const Decimal m = mantissa.scale() + n > Decimal::max_scale ? mantissa.truncated(Decimal::max_scale - n) : mantissa;
    return Decimal(m.units(), m.scale() + n);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The plain form the drivers deliver for most columns, "[sign] digits
// [. digits]" between blanks, ended by the text's end or a zero byte, with
// no more than 38 digits on either side, read in one pass and moved digit
// by digit into the field aligned on the point, as storing its value does:
// integer digits beyond the field's dropped on the left, decimals beyond
// its dropped, the sign carried in the last digit unless every kept digit
// is zero. No value is built in between. False, with nothing written, for
// any other text, which the general reading takes.
bool plain_to_display(std::string_view t, std::span<char> field, std::size_t int_digits, std::size_t decimals) {
    const char* p = t.data();
    const char* const end = p + t.size();
    while (p < end && *p == ' ') ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* const whole = p;
    while (p < end && is_digit(*p)) ++p;
    const std::size_t whole_size = static_cast<std::size_t>(p - whole);
    const char* frac = p;
    std::size_t frac_size = 0;
    if (p < end && *p == '.') {
        frac = ++p;
        while (p < end && is_digit(*p)) ++p;
        frac_size = static_cast<std::size_t>(p - frac);
    }
    // Only blanks may follow, up to the end or a zero byte.
    while (p < end && *p == ' ') ++p;
    if (p < end && *p != '\0') return false;
    if ((whole_size == 0 && frac_size == 0) || whole_size > 38 || frac_size > 38) return false;
    char* out = field.data();
    if (whole_size >= int_digits) {
        copy_bytes(out, whole + (whole_size - int_digits), int_digits);
    } else {
        fill_bytes(out, '0', int_digits - whole_size);
        copy_bytes(out + (int_digits - whole_size), whole, whole_size);
    }
    const std::size_t kept = std::min(frac_size, decimals);
    copy_bytes(out + int_digits, frac, kept);
    fill_bytes(out + int_digits + kept, '0', decimals - kept);
    const std::size_t n = int_digits + decimals;
    if (negative && std::any_of(out, out + n, [](char c) { return c != '0'; }))
        out[n - 1] = static_cast<char>(out[n - 1] + 0x40);
    return true;
}

}  // namespace

bool numeric_text_to_display(std::string_view text, std::span<char> out, std::size_t int_digits,
                             std::size_t decimals) {
    const auto zero = [&] {
        fill_bytes(out.data(), '0', int_digits + decimals);
        return true;
    };
    // All blanks (a NULL column, the usual case for most of a row's
    // numbers) is zero, tested on the whole width before any search; a
    // plain number is read in one pass, to the end or a zero byte.
    if (all_bytes(text, ' ')) return zero();
    if (plain_to_display(text, out, int_digits, decimals)) return true;
    // So is a text of blanks ended early by a zero byte.
    text = text.substr(0, text.find('\0'));
    if (all_bytes(text, ' ')) return zero();
    Decimal value;
    try {
        value = parse_number(text);
    } catch (const std::exception&) {  // not a number, or one out of all range
        const std::span<char> field = out.first(int_digits + decimals);
        std::fill(field.begin(), field.end(), '0');
        return false;
    }
    display_store(out.first(int_digits + decimals), static_cast<int>(decimals), true, value);
    return true;
}

}  // namespace erp::routine_kit
