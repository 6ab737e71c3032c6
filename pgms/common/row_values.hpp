// Moving a row the database gave into a routine's output fields: numbers
// arrive as the driver's text and go into display digits, dates arrive
// year, month, day and go out day, month, year (the order the screens keep).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "pgms/common/numeric_text.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/fields/date.hpp"

namespace erp::db {
class SqlBuilder;
}  // namespace erp::db

namespace erp::outside {

using routine_kit::numeric_text_to_display;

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

// A screen's list of at most `capacity` rows of `width` bytes filled from a
// statement, as the stock readers fill theirs: each fetched row is blanked
// and handed to `fill`, the number of rows goes into `count` as three
// digits. Answers 0, 597 "more rows than the list holds" (the list keeps the
// first `capacity`) or 1599 when the database failed a read (reported).
int fill_list(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols,
              const ArgView& list, std::size_t capacity, std::size_t width, const ArgView& count,
              const std::function<void(char* row)>& fill);

}  // namespace erp::outside
