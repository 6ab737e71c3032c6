// Character set conversion at the boundaries. Records hold Latin-1 bytes
// (Windows-1252 in the original data; the printable range is the same);
// the database, the terminal and UTF-8 files get UTF-8. Converting happens
// only here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace erp {

// Every Latin-1 byte becomes its Unicode code point in UTF-8.
std::string latin1_to_utf8(std::string_view latin1);

// Code points up to U+00FF become one byte; any other character becomes one
// '?', so a field never receives a byte it cannot show. Input that is not
// valid UTF-8 gives one '?' for each byte that starts no valid sequence: a
// stray or missing continuation byte, an overlong form ("\xc0\xa7" is "??",
// never a quote; "\xc0\x80" never a NUL), a surrogate or a code point above
// U+10FFFF.
std::string utf8_to_latin1(std::string_view utf8);

// The length of the well-formed UTF-8 sequence that starts at utf8[i] (1 for
// ASCII), or 0 when none starts there: a stray continuation byte, an overlong
// form, a surrogate or a code point above U+10FFFF.
std::size_t utf8_sequence_length(std::string_view utf8, std::size_t i);

}  // namespace erp
