// The record-per-line layout of the NF-e emission tool (text_layout.hpp).
#include "pgms/SLS/text_layout.hpp"

#include <algorithm>

#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

RecordLine::RecordLine(std::string_view id) {
    line_.reserve(256);
    append(id);
}

RecordLine RecordLine::single(std::string_view id, std::string_view value) {
    RecordLine line(id);
    line.append("|");
    line.append_field(value);
    return line;
}

void RecordLine::append(std::string_view s) {
    const std::size_t room = kRecordLineWidth - line_.size();
    line_.append(s.substr(0, std::min(room, s.size())));
}

RecordLine& RecordLine::add(FieldSpec spec, std::string_view value) {
    append("|");
    if (spec.kind == FieldKind::fixed) {
        std::string whole(value.substr(0, std::min(spec.width, value.size())));
        whole.resize(spec.width, ' ');
        append_field(whole);
    } else {
        value = value.substr(0, value.find('\0'));
        append_field(value.substr(0, std::min(spec.width, value.size())));
    }
    return *this;
}

// A "|" inside a value would end its field early and shift every later
// field of the record: it becomes a blank.
void RecordLine::append_field(std::string_view value) {
    if (value.find('|') == std::string_view::npos) {
        append(value);
        return;
    }
    std::string plain(value);
    std::replace(plain.begin(), plain.end(), '|', ' ');
    append(plain);
}

std::string_view trimmed_text(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string number_or_empty(char mask, const Decimal& value, std::size_t keep) {
    return value.is_zero() ? std::string() : number_text(mask, value, keep);
}

}  // namespace erp::sls
