#include "pgms/common/left_out.hpp"

#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {

namespace {

std::string_view without_trailing_blanks(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string naming(const JoinedRegister& r, std::span<const std::string_view> columns) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < r.words.size(); ++i) {
        if (r.words.compare(i, 2, "{}") == 0 && next < 2) {
            out += without_trailing_blanks(columns[r.shown[next++]]);
            ++i;
        } else {
            out += r.words[i];
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<LeftOutDocument>> find_left_out(
    const db::DbContext& ctx, const db::SqlBuilder& sql, std::span<const std::size_t> widths,
    std::size_t document_columns, std::span<const JoinedRegister> registers,
    const std::function<bool(std::span<const std::string_view>)>& keep) {
    std::size_t total = 0;
    for (std::size_t w : widths) total += w;
    std::string buffer(total, ' ');
    std::vector<std::string_view> columns(widths.size());
    db::Query query(ctx);
    query.exec(sql);
    std::size_t at = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        query.bind({buffer.data() + at, widths[i]});
        columns[i] = std::string_view(buffer).substr(at, widths[i]);
        at += widths[i];
    }
    std::vector<LeftOutDocument> found;
    while (query.fetch()) {
        if (keep && !keep(columns)) continue;
        std::string document;
        for (std::size_t i = 0; i < document_columns; ++i) {
            if (i) document += ' ';
            document += columns[i];
        }
        if (!found.empty() && found.back().document == document) continue;  // named by its first row
        for (const JoinedRegister& r : registers) {
            if (!without_trailing_blanks(columns[r.key]).empty()) continue;
            found.push_back({std::move(document), naming(r, columns)});
            break;
        }
    }
    const bool failed = query.failed();
    query.close();
    if (failed) return std::nullopt;
    return found;
}

}  // namespace erp::pgms
