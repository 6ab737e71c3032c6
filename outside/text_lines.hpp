// The text-line routines of the purchasing letters (CHK00198, CHK00153,
// CHK00151, CHK00228): each reads the numbered lines of one text from a
// table, in line order, into the caller's area of fixed-width lines and
// gives their count. Lines past the area's room are not read; the area
// after the last line read is left as it was (the callers read only as many
// lines as the count says), so a large area costs nothing per call.
#pragma once

#include <string>

#include "outside/routine.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

// Reads the one text column of `sql` (already ordered) into `area`, `width`
// characters a line, and writes the count into `count` as zero-padded
// digits. Returns the count.
inline std::size_t read_text_lines(const db::DbContext& ctx, const db::SqlBuilder& sql, const ArgView& area,
                                   std::size_t width, const ArgView& count) {
    std::string line(width, ' ');
    const std::size_t room = area.size / width;
    std::size_t n = 0;
    if (room > 0) {
        db::for_each_row(ctx, sql, {{std::span<char>(line.data(), line.size()), db::Kind::Text}}, [&] {
            std::copy_n(line.data(), width, area.data + n * width);
            return ++n < room;
        });
    }
    std::string digits = std::to_string(n);
    if (digits.size() < count.size) digits.insert(0, count.size - digits.size(), '0');
    std::copy_n(digits.data() + (digits.size() - count.size), count.size, count.data);
    return n;
}

}  // namespace erp::outside
