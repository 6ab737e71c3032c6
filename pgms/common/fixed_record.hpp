// Fixed-position records: the record form of the audit files whose fields
// stand one after another without a separator (the IN86 set). A record is
// described as data, a layout: its length and its fields, each at its
// position (counted from 1) with its length and form:
//
//   text    Latin-1, blank-padded on the right, cut at the field's length;
//   digits  an unsigned number, zero-padded on the left, with `decimals`
//           implied decimals; a negative value is written without its sign;
//           a value whose integer part does not fit is refused, never cut;
//   date    a date given as year, month, day (yyyymmdd) written as day,
//           month, year (ddmmyyyy); a date that is not eight digits stays
//           as the field was cleared.
//
// The fields of a layout lie in position order and cover the whole record
// (layout_covers), so that every record written has exactly its length.
// Cleared, a record holds blanks in its text fields and zeros elsewhere.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "runtime/fields/decimal.hpp"

namespace erp::pgms {

enum class FixedForm : unsigned char { text, digits, date };

struct FixedField {
    std::size_t pos;  // from 1
    std::size_t len;
    FixedForm form = FixedForm::text;
    int decimals = 0;
};

constexpr FixedField fixed_text(std::size_t pos, std::size_t len) { return {pos, len, FixedForm::text, 0}; }
constexpr FixedField fixed_digits(std::size_t pos, std::size_t len, int decimals = 0) {
    return {pos, len, FixedForm::digits, decimals};
}
constexpr FixedField fixed_date(std::size_t pos) { return {pos, 8, FixedForm::date, 0}; }

struct FixedLayout {
    std::string_view name;  // the file's name, for messages
    std::size_t length;
    std::span<const FixedField> fields;
};

// True when the fields follow one another from position 1 and end exactly
// at the record's length.
constexpr bool layout_covers(std::span<const FixedField> fields, std::size_t length) {
    std::size_t next = 1;
    for (const FixedField& f : fields) {
        if (f.pos != next || f.len == 0) return false;
        next += f.len;
    }
    return next == length + 1;
}

// One record being filled by field number (the index in its layout).
class FixedRecord {
public:
    explicit FixedRecord(const FixedLayout& layout);

    void clear();
    void text(std::size_t field, std::string_view value);
    // False, and the field unchanged, when the integer part is too wide.
    [[nodiscard]] bool number(std::size_t field, const Decimal& value);
    // The last `len` characters of a run of digits, zero-padded on the left
    // ("0000000123" in a field of 6 gives "000123").
    void digits(std::size_t field, std::string_view value);
    void date(std::size_t field, std::string_view ymd);

    std::string_view view() const { return text_; }
    // What a field holds now, as it stands in the record.
    std::string_view field(std::size_t field) const {
        const FixedField& f = layout_.fields[field];
        return std::string_view(text_).substr(f.pos - 1, f.len);
    }
    const FixedLayout& layout() const { return layout_; }

private:
    const FixedLayout& layout_;
    std::string text_;
};

// True when `value` has at most `int_digits` digits before its point.
bool fits_integer_digits(const Decimal& value, std::size_t int_digits);

}  // namespace erp::pgms
