// The record-per-line text layouts (text_layout.hpp).
#include "pgms/common/text_layout.hpp"

#include <algorithm>

#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

RecordLine::RecordLine(const LineStyle& style, std::string_view id) : style_(&style) {
    line_.reserve(256);
    if (style.framing == Framing::framed) append("|");
    append(id);
    if (style.framing == Framing::framed) append("|");
}

RecordLine RecordLine::single(const LineStyle& style, std::string_view id, std::string_view value) {
    RecordLine line(style, id);
    line.append("|");
    line.append_field(value);
    return line;
}

void RecordLine::append(std::string_view s) {
    const std::size_t room = style_->width - line_.size();
    line_.append(s.substr(0, std::min(room, s.size())));
}

RecordLine& RecordLine::add(FieldSpec spec, std::string_view value) {
    if (style_->framing == Framing::id_first) append("|");
    if (spec.kind == FieldKind::fixed) {
        std::string whole(value.substr(0, std::min(spec.width, value.size())));
        whole.resize(spec.width, ' ');
        append_field(whole);
    } else {
        value = value.substr(0, value.find('\0'));
        append_field(value.substr(0, std::min(spec.width, value.size())));
    }
    if (style_->framing == Framing::framed) append("|");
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

namespace {

// The formatter's text of `value`, the formatter named by its path or
// resolved once.
template <class Formatter>
std::string formatted(const Formatter& formatter, char mask, const Decimal& value, std::size_t keep) {
    Text<1> code;
    code.b[0] = mask;
    Text<20> text;
    SNum<10, 8> number(value);
    SNum<8, 10> unused;
    call(formatter, code, text, number, unused);
    const std::string_view t = text.view().substr(0, keep);
    return std::string(t.substr(0, t.find('\0')));
}

}  // namespace

std::string number_text(const LineStyle& style, char mask, const Decimal& value, std::size_t keep) {
    return formatted(style.formatter, mask, value, keep);
}

std::string NumberFormatter::text(char mask, const Decimal& value, std::size_t keep) {
    if (routine_.faked()) return formatted(routine_, mask, value, keep);
    // The slot by the value's lowest units, its scale and the mask.
    const std::uint64_t key = value.units().limb(0) ^ (static_cast<std::uint64_t>(value.scale()) << 56) ^
                              (static_cast<std::uint64_t>(static_cast<unsigned char>(mask)) << 48) ^ keep;
    Kept& slot = kept_[(key * 0x9E3779B97F4A7C15ULL) >> 56];
    static_assert(kSlots == 256, "the slot is the key's top eight bits");
    if (slot.mask != mask || slot.keep != keep || slot.value.scale() != value.scale() ||
        slot.value.units() != value.units()) {
        // Kept only once the formatter answered: a failed call keeps nothing.
        std::string made = formatted(routine_, mask, value, keep);
        slot.text = std::move(made);
        slot.value = value;
        slot.keep = keep;
        slot.mask = mask;
    }
    return slot.text;
}

std::string number_or_empty(const LineStyle& style, char mask, const Decimal& value, std::size_t keep) {
    return value.is_zero() ? std::string() : number_text(style, mask, value, keep);
}

}  // namespace erp::pgms
