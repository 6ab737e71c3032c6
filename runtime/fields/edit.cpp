#include "runtime/fields/edit.hpp"

#include <algorithm>
#include <stdexcept>

namespace erp {

namespace {

constexpr std::size_t max_picture = 160;

[[noreturn]] void bad_picture(std::string_view picture, std::string_view why) {
    throw std::invalid_argument("edit picture \"" + std::string(picture) + "\": " + std::string(why));
}

bool is_insertion(char c) { return c == '.' || c == 'B' || c == '0' || c == '/'; }

// The picture with every "X(n)" written out.
std::string expand(std::string_view picture) {
    std::string p;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] != '(') {
            p.push_back(picture[i]);
        } else {
            std::size_t close = picture.find(')', i);
            if (p.empty() || close == std::string_view::npos || close == i + 1) bad_picture(picture, "bad repetition");
            std::size_t n = 0;
            for (std::size_t k = i + 1; k < close; ++k) {
                if (picture[k] < '0' || picture[k] > '9') bad_picture(picture, "bad repetition");
                n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(picture[k] - '0'), max_picture + 1);
            }
            if (n == 0) bad_picture(picture, "bad repetition");
            p.append(n - 1, p.back());
            i = close;
        }
        if (p.size() > max_picture) bad_picture(picture, "too long");
    }
    return p;
}

// What each position of an expanded picture is.
struct Layout {
    std::string p;            // the picture without CR/DB
    std::string credit;       // "CR", "DB" or empty
    char sign = 0;            // '+' or '-' when the picture has a sign
    std::size_t fixed_sign = std::string::npos;  // position of a single sign
    std::size_t float_end = 0;                   // floating sign run is [0, float_end)
    char fill = ' ';          // suppression character
    bool suppresses = false;  // has Z, * or a floating sign
    bool has_nine = false;
    int int_digits = 0;
    int dec_digits = 0;
};

Layout analyse(std::string_view picture) {
    Layout L;
    L.p = expand(picture);
    std::string& p = L.p;
    if (p.size() >= 2 && (p.ends_with("CR") || p.ends_with("DB"))) {
        L.credit = p.substr(p.size() - 2);
        p.resize(p.size() - 2);
    }
    std::size_t n_plus = static_cast<std::size_t>(std::count(p.begin(), p.end(), '+'));
    std::size_t n_minus = static_cast<std::size_t>(std::count(p.begin(), p.end(), '-'));
    if (n_plus && n_minus) bad_picture(picture, "both '+' and '-'");
    if (n_plus + n_minus > 0) {
        if (!L.credit.empty()) bad_picture(picture, "sign together with CR/DB");
        L.sign = n_plus ? '+' : '-';
        std::size_t last = p.rfind(L.sign);
        if (n_plus + n_minus == 1) {
            if (last != 0 && last + 1 != p.size()) bad_picture(picture, "a single sign must be first or last");
            L.fixed_sign = last;
        } else {
            if (p[0] != L.sign) bad_picture(picture, "a floating sign must start the picture");
            for (std::size_t i = 0; i <= last; ++i)
                if (p[i] != L.sign && !is_insertion(p[i])) bad_picture(picture, "broken floating sign");
            L.float_end = last + 1;
            L.suppresses = true;
        }
    }
    bool after_comma = false;
    bool has_z = false, has_star = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (i == L.fixed_sign || (i == 0 && L.float_end > 0)) continue;
        bool digit = c == '9' || c == 'Z' || c == '*' || (i < L.float_end && c == L.sign);
        if (digit) {
            (after_comma ? L.dec_digits : L.int_digits)++;
            has_z |= c == 'Z';
            has_star |= c == '*';
            L.has_nine |= c == '9';
        } else if (c == ',') {
            if (after_comma) bad_picture(picture, "two decimal commas");
            after_comma = true;
        } else if (!is_insertion(c)) {
            bad_picture(picture, std::string("unknown symbol '") + c + "'");
        }
    }
    if (has_star && (has_z || L.float_end > 0)) bad_picture(picture, "'*' mixed with other suppression");
    if (has_z && L.float_end > 0) bad_picture(picture, "'Z' mixed with a floating sign");
    if (L.int_digits + L.dec_digits == 0) bad_picture(picture, "no digit position");
    if (L.int_digits + L.dec_digits > Decimal::max_scale) bad_picture(picture, "too many digits");
    L.suppresses |= has_z || has_star;
    if (has_star) L.fill = '*';
    return L;
}

}  // namespace

std::string edit(const Decimal& value, std::string_view picture, EditOptions options) {
    const Layout L = analyse(picture);
    const std::string& p = L.p;

    char digits[Decimal::max_scale];
    const std::size_t n_digits = static_cast<std::size_t>(L.int_digits + L.dec_digits);
    value.to_digits(std::span<char>(digits, n_digits), L.dec_digits);
    const bool all_zero = std::all_of(digits, digits + n_digits, [](char c) { return c == '0'; });
    const bool negative = value.is_negative() && !all_zero;

    if (all_zero && options.blank_when_zero) return std::string(p.size() + L.credit.size(), ' ');
    if (all_zero && !L.has_nine && L.suppresses) {
        std::string out(p.size() + L.credit.size(), L.fill);
        if (L.fill == '*')
            for (std::size_t i = 0; i < p.size(); ++i)
                if (p[i] == ',') out[i] = ',';
        return out;
    }

    const char sign_shown = L.sign == '+' ? (negative ? '-' : '+') : (negative ? '-' : ' ');
    std::string out(p.size(), ' ');
    bool suppressing = L.suppresses;
    // Zero suppression ends at position i; a floating sign lands just left of it.
    auto significant_from = [&](std::size_t i) {
        suppressing = false;
        if (L.float_end > 0) out[i - 1] = sign_shown;
    };
    std::size_t k = 0;  // next digit
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (i == L.fixed_sign) {
            out[i] = sign_shown;
        } else if (i == 0 && L.float_end > 0) {
            out[i] = ' ';
        } else if (c == '9' || c == 'Z' || c == '*' || (i < L.float_end && c == L.sign)) {
            const char d = digits[k++];
            if (suppressing && (c == '9' || d != '0')) significant_from(i);
            out[i] = suppressing ? L.fill : d;
        } else if (c == ',') {
            if (suppressing) significant_from(i);
            out[i] = ',';
        } else {  // insertion
            out[i] = suppressing ? L.fill : c == 'B' ? ' ' : c;
        }
    }
    if (!L.credit.empty()) out += negative ? L.credit : std::string("  ");
    return out;
}

}  // namespace erp
