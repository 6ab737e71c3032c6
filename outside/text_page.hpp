// The page of a multi-line text: ten lines of 55 characters shown from a
// first line, typed over in place and written back into the text. The text
// is as long as its caller's field (99 lines in the observation editors,
// 999 in the purchasing texts); the first line is a counter of three digits.
//   "INICIALIZA"  the page from the counter's line;
//   "PRO-INICIO"  the page written back, then the ten lines before it;
//   "PRO-FINAL"   the page written back, then the ten lines after it;
//   "EFETIVA"     the page written back into the text.
// Other events change nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

#include "runtime/call/program.hpp"

namespace erp::outside::text_page {

inline constexpr std::size_t kWidth = 55, kPageLines = 10;

// The last line a page may start at in a text of `lines` lines.
inline std::size_t last_first(std::size_t lines) { return lines > kPageLines ? lines - kPageLines + 1 : 1; }

// The counter as a line from 1 to the last first line; anything else is
// line 1.
inline std::size_t first_line(const ArgView& counter, std::size_t lines) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < counter.size; ++i) {
        const char c = counter.data[i];
        if (c < '0' || c > '9') return 1;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return std::clamp<std::size_t>(n, 1, last_first(lines));
}

// The page shows the text from `first`; a text shorter than a page leaves
// the rest of the page blank.
inline void show(std::span<char> page, std::span<const char> text, std::size_t first, const ArgView& counter) {
    const std::size_t from = (first - 1) * kWidth;
    const std::size_t n = std::min(page.size(), text.size() - std::min(text.size(), from));
    std::memcpy(page.data(), text.data() + from, n);
    std::fill(page.begin() + static_cast<std::ptrdiff_t>(n), page.end(), ' ');
    // The counter has three digits: a page past 999 shows 999.
    char digits[21];
    std::snprintf(digits, sizeof digits, "%03zu", std::min<std::size_t>(first, 999));
    std::memcpy(counter.data, digits, 3);
}
inline void keep(std::span<const char> page, std::span<char> text, std::size_t first) {
    const std::size_t from = (first - 1) * kWidth;
    if (from >= text.size()) return;
    std::memcpy(text.data() + from, page.data(), std::min(page.size(), text.size() - from));
}

// One editor event on the page (kPageLines lines of kWidth) and the text.
inline void step(std::string_view event, const ArgView& counter, std::span<char> page, std::span<char> text) {
    const std::size_t lines = text.size() / kWidth;
    std::size_t first = first_line(counter, lines);
    if (event == "INICIALIZA") {
        show(page, text, first, counter);
    } else if (event == "PRO-INICIO" || event == "PRO-FINAL") {
        keep(page, text, first);
        first = event == "PRO-INICIO" ? (first > kPageLines ? first - kPageLines : 1)
                                      : std::min(first + kPageLines, last_first(lines));
        show(page, text, first, counter);
    } else if (event == "EFETIVA") {
        keep(page, text, first);
    }
}

}  // namespace erp::outside::text_page
