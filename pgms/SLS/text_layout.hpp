// The NF-e emission tool's text file: the id-first record lines of
// pgms/common/text_layout.hpp, at most 15,000 characters a line, numbers
// edited by STDR0024. Every line of the file is one record, its id first
// and then its fields, each behind a "|" ("B|35||VENDA|55|1|123|..."); an
// empty last field leaves the line ending in "|". The identity lines
// ("C02|", "E03a|") are single-value records: the id, "|" and one value
// copied whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pgms/common/text_layout.hpp"

#include "routines/STDR/STDR0024.hpp"

namespace erp::sls {

inline constexpr std::size_t kRecordLineWidth = 15000;
inline constexpr pgms::LineStyle kNfeTextStyle{kRecordLineWidth, pgms::Framing::id_first, routines::STDR0024};

using pgms::FieldKind;
using pgms::FieldSpec;
using pgms::fixed;
using pgms::TextLayoutFile;
using pgms::trimmed_text;
using pgms::up_to;

// A record line of the NF-e text file.
class RecordLine : public pgms::RecordLine {
public:
    explicit RecordLine(std::string_view id) : pgms::RecordLine(kNfeTextStyle, id) {}
    static RecordLine single(std::string_view id, std::string_view value) {
        return RecordLine(pgms::RecordLine::single(kNfeTextStyle, id, value));
    }
    RecordLine& add(FieldSpec spec, std::string_view value) {
        pgms::RecordLine::add(spec, value);
        return *this;
    }

private:
    explicit RecordLine(pgms::RecordLine line) : pgms::RecordLine(std::move(line)) {}
};

// STDR0024's text of a value, empty when the value is zero.
inline std::string number_or_empty(char mask, const Decimal& value, std::size_t keep) {
    return pgms::number_or_empty(kNfeTextStyle, mask, value, keep);
}

}  // namespace erp::sls
