#include "pgms/common/fixed_record.hpp"

#include <algorithm>

#include "runtime/fields/field.hpp"

namespace erp::pgms {

FixedRecord::FixedRecord(const FixedLayout& layout) : layout_(layout), text_(layout.length, ' ') { clear(); }

void FixedRecord::clear() {
    for (const FixedField& f : layout_.fields)
        text_.replace(f.pos - 1, f.len, f.len, f.form == FixedForm::text ? ' ' : '0');
}

void FixedRecord::text(std::size_t field, std::string_view value) {
    const FixedField& f = layout_.fields[field];
    text_store({text_.data() + f.pos - 1, f.len}, value);
}

bool fits_integer_digits(const Decimal& value, std::size_t int_digits) {
    if (int_digits >= 30) return true;
    return value.abs() < Decimal(pow10(static_cast<int>(int_digits)), 0);
}

bool FixedRecord::number(std::size_t field, const Decimal& value) {
    const FixedField& f = layout_.fields[field];
    if (!fits_integer_digits(value, f.len - static_cast<std::size_t>(f.decimals))) return false;
    value.abs().to_digits({text_.data() + f.pos - 1, f.len}, f.decimals);
    return true;
}

void FixedRecord::digits(std::size_t field, std::string_view value) {
    const FixedField& f = layout_.fields[field];
    if (value.size() > f.len) value = value.substr(value.size() - f.len);
    char* to = text_.data() + f.pos - 1;
    std::fill(to, to + f.len, '0');
    std::copy(value.begin(), value.end(), to + (f.len - value.size()));
}

void FixedRecord::date(std::size_t field, std::string_view ymd) {
    const FixedField& f = layout_.fields[field];
    if (ymd.size() != 8 || ymd.find_first_not_of("0123456789") != std::string_view::npos) return;
    char* to = text_.data() + f.pos - 1;
    std::copy_n(ymd.data() + 6, 2, to);
    std::copy_n(ymd.data() + 4, 2, to + 2);
    std::copy_n(ymd.data(), 4, to + 4);
}

}  // namespace erp::pgms
