// The values the terminal form reads, shows and types: bytes of an area of
// the data block, digits, dates and times with their separators, CNPJ and
// CPF as a person reads them, numbers as typed and as their pictures show
// them, the message line broken in two. Used by the form's steps, its
// editing and its drawing (terminal_form*.cpp); Latin-1 throughout.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/fields/decimal.hpp"
#include "runtime/screen/description.hpp"

namespace erp::screen::form_values {

std::string_view trim_right(std::string_view s);
// The bytes of an area of the data block.
std::string_view bytes_of(std::span<const char> data, Area a);
std::span<char> span_of(std::span<char> data, Area a);
// The value of display digits; 0 when a byte is not a digit.
std::size_t digits_value(std::string_view s);
// Writes text into an area, blank-padded; never past its width.
void put(std::span<char> data, Area a, std::string_view text);
// A character a person may type into a field: printable Latin-1.
bool typeable(char32_t c);
// The capital of a Latin-1 letter (a-z and the accented small letters).
char32_t capital(char32_t c);
std::string latin1(std::string_view utf8);

// The date or time of a clock field: "ddmmaaaa" or "hhmmss", local time.
std::string clock_value(FieldKind kind);
// Where digit p of a date or a time is shown, past its separators.
std::size_t shown_at(std::size_t p);
// "13122026" as "13/12/2026", "094420" as "09:44:20".
std::string with_separators(std::string_view digits, char sep);
// Fields typed as digits that come in on the right: codes, CNPJ, CPF.
bool right_aligned_digits(FieldKind kind);
// How wide a CNPJ (11.222.333/0001-81) or a CPF (123.456.789-09) shows.
std::size_t tax_id_width(FieldKind kind);
// A CNPJ or CPF field's digits as a person reads them.
std::string tax_id_shown(FieldKind kind, std::string_view v);
// A message in at most two lines of `width`.
std::vector<std::string> message_line_parts(std::string_view text, std::size_t width);
// The value of a number field, or empty when its bytes are not a number.
std::optional<Decimal> number_value(const Field& f, std::span<const char> data);
// A value as a person types it: "-1234,5"; empty for zero.
std::string typed_number(const Decimal& v);
// The value of a typed number.
Decimal typed_value(std::string_view text, int scale);
// How wide a number field shows through its picture.
std::size_t edited_width(const Field& f);

}  // namespace erp::screen::form_values
