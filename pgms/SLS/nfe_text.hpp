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

#include "pgms/CHK/document_details.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::sls {

// Source and replacement characters, paired by position (Latin-1).
inline constexpr std::string_view kTranslationFrom =
    "\xE1\xE9\xED\xF3\xFA\xE3\xF5\xE2\xEA\xF4\xFC\xE7\xC1\xC9\xCD\xD3\xDA\xC3\xD5\xC2\xCA\xD4\xDC\xC7\xC0\xC4\xC5\xD6"
    "&<>\"\xBA\xB3";
inline constexpr std::string_view kTranslationTo = "aeiouaoaeoucAEIOUAOAEOUCAAAO    o ";
static_assert(kTranslationFrom.size() == 34 && kTranslationTo.size() == 34);

// Cleans a field in place.
void clean_text(std::span<char> field);

// The text STDR0024 makes of `value` with `mask`, its first `keep`
// characters up to the first zero byte.
std::string number_text(char mask, const Decimal& value, std::size_t keep);

// A date of the invoice (YYYYMMDD) with the run's clock (the stamp's
// HHMMSS at 8-13) and offset: "YYYY-MM-DDTHH:MM:SS-03:00".
std::string nfe_date_time(std::string_view ymd, std::string_view stamp, std::string_view utc_offset);

// A referenced document's texts as both generators write them: the year
// and month of its issue date (AAMM), its series and its number (a number
// kept as text: its last nine characters when it fills the ten, else its
// first nine).
struct ReferencedDocumentTexts {
    std::string aamm, series, number;
};
ReferencedDocumentTexts referenced_document_texts(const chk::ReferencedDocumentEntry& ref);

// The digits of a text, in order, at most `keep` of them.
std::string digits_of(std::string_view s, std::size_t keep);

}  // namespace erp::sls
