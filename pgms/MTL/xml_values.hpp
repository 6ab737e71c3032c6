// Values of suppliers' XML documents (NF-e, CT-e, CFDI) into fixed-width
// fields, shared by the invoice importers.
//
// A value is the text of an element or attribute as the parser hands it
// (UTF-8, entities decoded). It becomes Latin-1 first ('?' for a character
// Latin-1 lacks; a line end or a tab becomes a blank), and only then is it
// cut or padded to its field:
//
//   put_text    left-aligned, blank-padded, cut at the width;
//   put_digits  (the run time's, DigitsCheck::as_given) its first N
//               characters right-aligned, '0' to their left ("1" in three
//               digits is "001", "1234" is "123");
//   put_date    "2023-05-17..." into eight digits day, month, year
//               ("17052023"); the characters behind the tenth are ignored;
//   to_number   a plain decimal text ("-12.50", blanks around allowed) cut,
//               never rounded, to the field's decimals, its sign dropped;
//               a text that is no number is zero. Its integer part must fit
//               the field's integer digits: otherwise the value is not cut
//               but reported (`ValueTooWide`), so the document is refused.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/fields/decimal.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::mtl {

// UTF-8 text into Latin-1 ('?' for anything else), CR, LF and tab into
// blanks.
std::string xml_latin1(std::string_view utf8);
// The same, into `out` (cleared first): no allocation once `out` has grown.
void xml_latin1(std::string_view utf8, std::string& out);

// Characters a Latin-1 value takes when written as element text: "&" as
// "&amp;", "<" as "&lt;", ">" as "&gt;", everything else one.
std::size_t xml_written_length(std::string_view latin1);

void put_text(std::span<char> field, std::string_view latin1);
// `field` is eight characters.
void put_date(std::span<char> field, std::string_view latin1);
// Fills a field padded with zero bytes (the free texts): the text, cut at
// the width, then zero bytes.
void put_zero_padded(std::span<char> field, std::string_view latin1);

// A number cut to `decimals` decimals, its sign dropped; nullopt when its
// integer part needs more than `int_digits` digits.
std::optional<Decimal> to_number(std::string_view latin1, int int_digits, int decimals);
// The same rounded half up to `decimals` (136.551724 gives 136.55,
// 1.379310 gives 1.38); nullopt when the rounded value's integer part needs
// more than `int_digits` digits.
std::optional<Decimal> to_rounded_number(std::string_view latin1, int int_digits, int decimals);
// A Decimal already cut: does it fit int_digits integer digits?
bool fits(const Decimal& value, int int_digits);

// The report line of a document that carries more of a bounded group than
// its table holds: "MAIS DE 20 PARCELAS (30)".
std::string more_than_line(std::size_t limit, std::string_view what, std::size_t count);

// The report line of a value that does not fit its column (at most 62
// characters): "Valor grande demais em <vProd> do item 001".
std::string value_too_wide_line(std::string_view element, std::string_view item = {});

}  // namespace erp::mtl
