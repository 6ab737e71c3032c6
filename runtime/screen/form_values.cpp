#include "runtime/screen/form_values.hpp"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "runtime/fields/charset.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/fields/field.hpp"

namespace erp::screen::form_values {

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view bytes_of(std::span<const char> data, Area a) { return {data.data() + a.offset, a.width}; }

std::span<char> span_of(std::span<char> data, Area a) { return data.subspan(a.offset, a.width); }

// The value of display digits; 0 when a byte is not a digit.
std::size_t digits_value(std::string_view s) {
    std::size_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    return v;
}

// Writes text into an area, blank-padded; never past its width.
void put(std::span<char> data, Area a, std::string_view text) {
    std::span<char> out = span_of(data, a);
    const std::size_t n = std::min(text.size(), out.size());
    std::copy_n(text.begin(), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), ' ');
}

// A character a person may type into a field: printable Latin-1.
bool typeable(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// The capital of a Latin-1 letter (a-z and the accented small letters).
char32_t capital(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    return c;
}

std::string latin1(std::string_view utf8) { return utf8_to_latin1(utf8); }



// The date or time of a clock field: "ddmmaaaa" or "hhmmss", local time.
std::string clock_value(FieldKind kind) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    ::localtime_r(&now, &t);
    if (kind == FieldKind::Date) return fmt::format("{:02}{:02}{:04}", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return fmt::format("{:02}{:02}{:02}", t.tm_hour, t.tm_min, t.tm_sec);
}

// Where digit p of a date (ddmmaaaa) or a time (hhmmss) is shown: a
// separator follows the second and the fourth digit.
std::size_t shown_at(std::size_t p) { return p + (p >= 2 ? 1 : 0) + (p >= 4 ? 1 : 0); }

// "13122026" as "13/12/2026", "094420" as "09:44:20".
std::string with_separators(std::string_view digits, char sep) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == 2 || i == 4) out += sep;
        out += digits[i];
    }
    return out;
}

// Fields typed as digits that come in on the right: codes, CNPJ, CPF.
bool right_aligned_digits(FieldKind kind) {
    return kind == FieldKind::Digits || kind == FieldKind::Cnpj || kind == FieldKind::Cpf;
}

// How wide a CNPJ (11.222.333/0001-81) or a CPF (123.456.789-09) shows.
std::size_t tax_id_width(FieldKind kind) { return kind == FieldKind::Cnpj ? 18 : 14; }

// A CNPJ or CPF field's digits as a person reads them. A CNPJ kept in 15
// digits has a zero before its 14; bytes that are not such digits show as
// they are, so that nothing the program left is hidden. An empty value
// (all zeros or blank) shows blank, in an entry field as well: the field
// keeps its zeros, and the first digit typed brings the dots and slashes.
std::string tax_id_shown(FieldKind kind, std::string_view v) {
    const std::string_view mask = kind == FieldKind::Cnpj ? "99.999.999/9999-99" : "999.999.999-99";
    const std::size_t digits = kind == FieldKind::Cnpj ? 14 : 11;
    if (v.find_first_not_of("0123456789") != std::string_view::npos || v.size() < digits ||
        v.substr(0, v.size() - digits).find_first_not_of('0') != std::string_view::npos)
        return std::string(v);
    if (v.find_first_not_of('0') == std::string_view::npos) return std::string(mask.size(), ' ');
    std::string out(mask);
    std::size_t next = v.size() - digits;
    for (char& c : out)
        if (c == '9') c = v[next++];
    return out;
}

// A message in at most two lines of `width`: broken at the last blank that
// fits (a word wider than the line is split); a tail that does not fit the
// second line is cut after a whole word and ends in "...".
std::vector<std::string> message_line_parts(std::string_view text, std::size_t width) {
    std::vector<std::string> out;
    if (width < 8 || text.size() <= width) {
        out.emplace_back(text.substr(0, std::min(text.size(), std::max<std::size_t>(width, 1))));
        return out;
    }
    auto cut_at = [](std::string_view t, std::size_t w) {
        std::size_t cut = t.substr(0, w + 1).find_last_of(' ');
        return cut == std::string_view::npos || cut == 0 ? w : cut;
    };
    const std::size_t first = cut_at(text, width);
    out.emplace_back(trim_right(text.substr(0, first)));
    std::string_view rest = text.substr(first);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.size() > width) {
        const std::size_t keep = cut_at(rest, width - 3);
        out.push_back(std::string(trim_right(rest.substr(0, keep))) + "...");
    } else {
        out.emplace_back(rest);
    }
    return out;
}

// The value of a number field, or empty when its bytes are not a number.
std::optional<Decimal> number_value(const Field& f, std::span<const char> data) {
    try {
        return display_value(data.subspan(f.area.offset, f.area.width), f.scale, f.is_signed);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A value as a person types it: "-1234,5" (decimals as the field holds
// them, trailing zeros cut), empty for zero.
std::string typed_number(const Decimal& v) {
    if (v.is_zero()) return {};
    std::string s = v.str();
    if (const auto point = s.find('.'); point != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        else s[point] = ',';
    }
    return s;
}

// The value of a typed number; the text holds only what edit_number let in.
Decimal typed_value(std::string_view text, int scale) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto comma = text.find(',');
    std::string digits(text.substr(0, comma));
    std::string decimals(comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1));
    decimals.resize(static_cast<std::size_t>(scale), '0');
    digits += decimals;
    if (digits.empty()) return Decimal();
    return Decimal::from_digits(digits, scale, negative);
}

std::size_t edited_width(const Field& f) { return erp::edit(Decimal(), f.picture).size(); }


}  // namespace erp::screen::form_values
