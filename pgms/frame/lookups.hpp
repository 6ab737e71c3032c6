// The lookup windows of a screen as a table: for each event, the window it
// opens, the START-MODE it gets, the pieces of the data block it is given in
// START-KEY-AREA and the piece taken back from it afterwards.
// Positions in START-KEY-AREA count from 1; a piece of width 0 is nothing.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "pgms/shared/session_areas.hpp"

namespace erp::frame {

struct KeyPiece {
    std::size_t offset = 0;    // in the data block
    std::size_t width = 0;     // 0: no piece
    std::size_t position = 1;  // in START-KEY-AREA, from 1
};

struct Lookup {
    std::string_view event;
    std::string_view window;
    char start_mode;
    KeyPiece given;
    KeyPiece taken;              // none for a sub-screen
    bool unload = false;         // the window is unloaded after the call
    KeyPiece given_too{};        // a second piece given, after the first
    // Further pieces given, for a key gathered from fields that do not
    // stand together in the data block.
    std::span<const KeyPiece> given_more{};
    // A second piece taken back, for a key whose fields do not stand
    // together in the data block.
    KeyPiece taken_too{};
};

// The window's area before the call: START-MODE and the given pieces (the
// frame has blanked the rest of the start area).
inline void give_key(const Lookup& l, std::span<const char> block, CommonArea& call_area) {
    call_area.start_mode.data()[0] = l.start_mode;
    for (const KeyPiece& p : {l.given, l.given_too})
        if (p.width) std::memcpy(call_area.start_key.data() + p.position - 1, block.data() + p.offset, p.width);
    for (const KeyPiece& p : l.given_more)
        if (p.width) std::memcpy(call_area.start_key.data() + p.position - 1, block.data() + p.offset, p.width);
}

// After the call: the taken piece back into the block, whatever the window
// left there.
inline void take_key(const Lookup& l, const CommonArea& call_area, std::span<char> block) {
    for (const KeyPiece& p : {l.taken, l.taken_too})
        if (p.width) std::memcpy(block.data() + p.offset, call_area.start_key.data() + p.position - 1, p.width);
}

// The table's entry for an event name (trailing blanks aside), or nullptr.
template <std::size_t N>
const Lookup* lookup_for(const Lookup (&table)[N], std::string_view event) {
    const std::string_view name = event.substr(0, event.find_last_not_of(' ') + 1);
    for (const Lookup& l : table)
        if (name == l.event) return &l;
    return nullptr;
}

}  // namespace erp::frame
