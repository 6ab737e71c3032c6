// Short copies and fills made in place, without a call: a field is a few
// to a few dozen bytes, and for those the library's general routines spend
// more on the call and on choosing their method than on the bytes. Longer
// runs go to the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace erp {

// Copies n bytes from `from` to `to`; the two may overlap (every byte is
// read before any is written).
inline void copy_bytes(char* to, const char* from, std::size_t n) {
    // Two moves of one width that overlap in the middle cover any length
    // from that width to twice it.
    if (n >= 8 && n <= 16) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n < 4) {
        if (n == 0) return;
        const char first = from[0], middle = from[n / 2], last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    } else if (n <= 32) {
        std::uint64_t w[4];
        std::memcpy(&w[0], from, 16);
        std::memcpy(&w[2], from + n - 16, 16);
        std::memcpy(to, &w[0], 16);
        std::memcpy(to + n - 16, &w[2], 16);
    } else {
        std::memmove(to, from, n);
    }
}

// Sets n bytes at `to` to c.
inline void fill_bytes(char* to, char c, std::size_t n) {
    const std::uint64_t word = 0x0101010101010101ULL * static_cast<unsigned char>(c);
    if (n >= 8 && n <= 32) {
        // Whole words from the start, the last one ending at the end.
        for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, &word, 8);
        std::memcpy(to + n - 8, &word, 8);
    } else if (n >= 4 && n < 8) {
        const auto half = static_cast<std::uint32_t>(word);
        std::memcpy(to, &half, 4);
        std::memcpy(to + n - 4, &half, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) to[i] = c;
    } else {
        std::memset(to, c, n);
    }
}

// True when every one of the n bytes at `p` is c (a field of blanks, a
// number of zeros). A field of up to 16 bytes is two words that overlap,
// a longer one is taken eight bytes at a time: a fixed-width field is
// mostly its filling.
inline bool all_bytes(const char* p, std::size_t n, char c) {
    const std::uint64_t word = 0x0101010101010101ULL * static_cast<unsigned char>(c);
    if (n >= 8) {
        std::uint64_t w;
        std::size_t i = 0;
        for (; i + 8 < n; i += 8) {
            std::memcpy(&w, p + i, 8);
            if (w != word) return false;
        }
        std::memcpy(&w, p + n - 8, 8);
        return w == word;
    }
    if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return head == static_cast<std::uint32_t>(word) && tail == static_cast<std::uint32_t>(word);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != c) return false;
    return true;
}

}  // namespace erp
