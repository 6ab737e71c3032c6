// Moving a row the database gave into a routine's output fields: numbers
// arrive as the driver's text and go into display digits, dates arrive
// year, month, day and go out day, month, year (the order the screens keep).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "outside/numeric_text.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {

// A numeric column bound as text, wide enough for any DECIMAL of the tables.
struct NumberText {
    char text[40];
    std::string_view view() const { return {text, sizeof text}; }
};

// The number into `out` (its first int_digits + decimals bytes); false, with
// `out` zero, when the text is not a number.
inline bool store_number(const NumberText& n, const ArgView& out, std::size_t int_digits, std::size_t decimals) {
    return numeric_text_to_display(n.view(), out.bytes().first(int_digits + decimals), int_digits, decimals);
}

// A date column (YYYYMMDD) into a DDMMYYYY field; blanks or zeros stay zeros.
inline void store_dmy(const char (&ymd)[8], const ArgView& out) {
    if (std::all_of(ymd, ymd + 8, [](char c) { return c >= '0' && c <= '9'; }))
        std::copy_n(ymd_to_dmy({ymd, 8}).data(), 8, out.data);
    else
        std::fill_n(out.data, 8, '0');
}

}  // namespace erp::outside
