#include "pgms/MTL/xml_values.hpp"

#include <algorithm>
#include <cstring>

namespace erp::mtl {

void xml_latin1(std::string_view utf8, std::string& out) {
    out.clear();
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(c == '\r' || c == '\n' || c == '\t' ? ' ' : static_cast<char>(c));
            ++i;
            continue;
        }
        // The loader has checked the text; a stray byte still gives one '?'.
        std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (len > n - i) len = 1;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) len = 1;
        if (len == 2 && (c == 0xC2 || c == 0xC3))
            out.push_back(static_cast<char>(((c & 0x1Fu) << 6) |
                                            (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu)));
        else
            out.push_back('?');
        i += len;
    }
}

std::string xml_latin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    xml_latin1(utf8, out);
    return out;
}

std::size_t xml_written_length(std::string_view latin1) {
    std::size_t n = latin1.size();
    for (char c : latin1) {
        if (c == '&') n += 4;
        else if (c == '<' || c == '>') n += 3;
    }
    return n;
}

void put_text(std::span<char> field, std::string_view latin1) {
    const std::size_t n = std::min(field.size(), latin1.size());
    std::memcpy(field.data(), latin1.data(), n);
    std::memset(field.data() + n, ' ', field.size() - n);
}

void put_date(std::span<char> field, std::string_view latin1) {
    char v[10];
    std::memset(v, ' ', sizeof v);
    std::memcpy(v, latin1.data(), std::min(latin1.size(), sizeof v));
    // Year at 1-4, month at 6-7, day at 9-10; kept day, month, year.
    const char dmy[8] = {v[8], v[9], v[5], v[6], v[0], v[1], v[2], v[3]};
    std::memcpy(field.data(), dmy, std::min(field.size(), sizeof dmy));
}

void put_zero_padded(std::span<char> field, std::string_view latin1) {
    const std::size_t n = std::min(field.size(), latin1.size());
    std::memcpy(field.data(), latin1.data(), n);
    std::memset(field.data() + n, 0, field.size() - n);
}

std::optional<Decimal> to_number(std::string_view t, int int_digits, int decimals) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);  // the sign is dropped
    // digits [. digits] with at least one digit; anything else is zero, as
    // the numeric-text converter answers for it.
    const std::size_t point = t.find('.');
    std::string_view whole = t.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : t.substr(point + 1);
    const auto all_digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.size() + fraction.size() == 0 || !all_digits(whole) || !all_digits(fraction))
        return Decimal::from_digits(std::string(static_cast<std::size_t>(decimals) + 1, '0'), decimals, false);
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    if (whole.size() > static_cast<std::size_t>(int_digits)) return std::nullopt;
    std::string digits(whole);
    if (digits.empty()) digits = "0";
    for (int k = 0; k < decimals; ++k)
        digits.push_back(static_cast<std::size_t>(k) < fraction.size() ? fraction[static_cast<std::size_t>(k)] : '0');
    return Decimal::from_digits(digits, decimals, false);
}

std::optional<Decimal> to_rounded_number(std::string_view t, int int_digits, int decimals) {
    // Cutting behind the tenth decimal never moves a half-up rounding to
    // fewer decimals.
    const auto n = to_number(t, int_digits, std::max(decimals + 1, 10));
    if (!n) return std::nullopt;
    Decimal r = n->rounded(decimals);
    if (!fits(r, int_digits)) return std::nullopt;
    return r;
}

bool fits(const Decimal& value, int int_digits) {
    return value.abs().truncated(0) < Decimal(pow10(int_digits), 0);
}

std::string more_than_line(std::size_t limit, std::string_view what, std::size_t count) {
    return "MAIS DE " + std::to_string(limit) + " " + std::string(what.substr(0, 30)) + " (" +
           std::to_string(count) + ")";
}

std::string value_too_wide_line(std::string_view element, std::string_view item) {
    std::string line = "Valor grande demais em <";
    line += element.substr(0, 20);
    line += '>';
    if (!item.empty()) {
        line += " do item ";
        line += item.substr(0, 3);
    }
    return line;
}

}  // namespace erp::mtl
