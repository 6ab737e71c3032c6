// The translation of the electronic-invoice generators: every text that
// reaches the invoice files is first cleaned by one fixed table of 34
// characters (the Portuguese accented letters become plain letters; "&",
// "<", ">" and the double quote become blanks; "º" becomes "o", "³" a blank).
// One character for one: a field keeps its width, and cleaning twice
// changes nothing more.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace erp::sls {

// Source and replacement characters, paired by position (Latin-1).
inline constexpr std::string_view kTranslationFrom =
    "\xE1\xE9\xED\xF3\xFA\xE3\xF5\xE2\xEA\xF4\xFC\xE7\xC1\xC9\xCD\xD3\xDA\xC3\xD5\xC2\xCA\xD4\xDC\xC7\xC0\xC4\xC5\xD6"
    "&<>\"\xBA\xB3";
inline constexpr std::string_view kTranslationTo = "aeiouaoaeoucAEIOUAOAEOUCAAAO    o ";
static_assert(kTranslationFrom.size() == 34 && kTranslationTo.size() == 34);

// Cleans a field in place.
void clean_text(std::span<char> field);

// The digits of a text, in order, at most `keep` of them.
std::string digits_of(std::string_view s, std::size_t keep);

}  // namespace erp::sls
