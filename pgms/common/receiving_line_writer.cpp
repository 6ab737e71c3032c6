// The columns of a receiving-note line that an update changes
// (receiving_line_writer.hpp).
#include "pgms/common/date_text.hpp"
#include "pgms/common/receiving_line_writer.hpp"

#include <algorithm>
#include <array>

#include "pgms/common/numeric_text.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace {

constexpr std::size_t kStoredWidth = 64;  // wide enough for any column of the row as text

std::string_view right_trimmed(std::string_view v) {
    const std::size_t end = v.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : v.substr(0, end + 1);
}

bool all_zeros(std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return c == '0' || c == ' '; });
}

// A numeric column as the driver delivered it, with nine decimals (more than
// any column of the row has); NULL and blanks are zero.
Decimal stored_number(std::string_view text) {
    char digits[29];
    routine_kit::numeric_text_to_display(text, digits, 20, 9);
    char& last = digits[sizeof digits - 1];
    const bool negative = last >= 'p' && last <= 'y';
    if (negative) last = static_cast<char>(last - 'p' + '0');
    return Decimal::from_digits({digits, sizeof digits}, 9, negative);
}

// Whether `v` would store what `stored` (the column as text, NULL as blanks)
// already holds.
bool same_as_stored(const Value& v, std::string_view stored) {
    const std::string_view s = right_trimmed(stored);
    switch (v.kind) {
        case Value::Kind::text: return right_trimmed(v.bytes) == s;
        case Value::Kind::digits: return s.empty() ? all_zeros(v.bytes) : s == right_trimmed(v.bytes);
        case Value::Kind::decimal:
            if (all_zeros(v.bytes)) return stored_number(s).is_zero();
            // Anything but digits is written, for the statement builder to refuse.
            if (!std::all_of(v.bytes.begin(), v.bytes.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            return Decimal::from_digits(v.bytes, static_cast<int>(v.decimals), false) == stored_number(s);
        case Value::Kind::date_dmy: {
            if (s.empty()) return all_zeros(v.bytes);
            if (v.bytes.size() != 8) return false;
            return s == dmy_as_ymd(v.bytes);
        }
        default: return false;  // written as the template says
    }
}

bool named(const Column& c, std::string_view name) { return c.name.text() == name; }

}  // namespace

bool changed_columns(WriterFrame& f, std::span<const Column> row, std::span<const Column> key,
                     std::vector<Column>& changed) {
    changed.clear();
    if (row.empty()) return true;
    db::SqlBuilder sql;
    sql << "SELECT ";
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i) sql << ",";
        sql << row[i].name;
    }
    sql << " FROM ADMANRMI WHERE ";
    try {
        put_assignments(sql, key, " AND ");
    } catch (const db::SqlValueError&) {
        return false;
    }
    std::vector<std::array<char, kStoredWidth>> stored(row.size());
    db::Query q(f.context());
    q.exec(sql);
    for (auto& s : stored) q.bind(std::span<char>(s.data(), s.size()));
    const bool found = q.fetch();
    if (q.failed()) return false;
    bool value_changed = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (named(row[i], "ANRMI_CUSTO_MAT")) continue;
        if (found && same_as_stored(row[i].value, {stored[i].data(), stored[i].size()})) continue;
        changed.push_back(row[i]);
        if (named(row[i], "ANRMI_VLR_MATERIAL")) value_changed = true;
    }
    // The cost follows the value: a line whose value stays keeps its cost.
    if (value_changed)
        for (const Column& c : row)
            if (named(c, "ANRMI_CUSTO_MAT")) changed.push_back(c);
    return true;
}

}  // namespace erp::pgms
