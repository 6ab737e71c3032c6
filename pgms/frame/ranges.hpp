// The first-and-last ranges of a request screen as a table: for each event,
// where the range's first and last value stand in the data block, their
// width and the message that refuses a last value below the first.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace erp::frame {

struct Range {
    std::string_view event;
    std::size_t first, last, width;  // offsets in the data block, width of each value
    int message;
};

// The message of the table's range for the event (trailing blanks aside)
// when its last value is below its first, compared character by character;
// 0 when they are in order or no range has the event.
template <std::size_t N>
int range_refusal(const Range (&table)[N], std::string_view event, std::span<const char> block) {
    const std::string_view name = event.substr(0, event.find_last_not_of(' ') + 1);
    for (const Range& r : table) {
        if (name != r.event) continue;
        const std::string_view first(block.data() + r.first, r.width), last(block.data() + r.last, r.width);
        return last < first ? r.message : 0;
    }
    return 0;
}

}  // namespace erp::frame
