#include "pgms/common/routine_kit.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <fmt/format.h>

#include "messages/read_failed.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0023.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::routine_kit {

void set_result(const ArgView& a, int message) {
    put(a, fmt::format("{:0{}}", message, a.size));
}

void report(std::string_view latin1) {
    if (screen::has_front_end()) {
        screen::front_end().message_box(latin1);
        return;
    }
    std::fprintf(stderr, "%s\n", latin1_to_utf8(latin1).c_str());
}

std::string help_line(std::string_view number) {
    char digits[4];
    char text[62];
    std::fill(std::begin(digits), std::end(digits), '0');
    const std::size_t n = std::min(number.size(), sizeof digits);
    std::copy_n(number.end() - n, n, std::end(digits) - n);
    call(routines::STDR0023, digits, text);
    return {text, sizeof text};
}

namespace routine_kit_detail {
namespace {

template <class Statement>
Read read_first_row(const db::DbContext& ctx, const Statement& sql, std::initializer_list<db::Column> cols) {
    db::Query q(ctx);
    q.exec(sql);
    for (const db::Column& c : cols) q.bind(c);
    const bool row = q.fetch();
    q.close();
    if (q.failed()) return Read::Failed;
    return row ? Read::Row : Read::None;
}

}  // namespace
}  // namespace routine_kit_detail

Read read_row(const db::DbContext& ctx, std::string_view sql, std::initializer_list<db::Column> cols) {
    return routine_kit_detail::read_first_row(ctx, sql, cols);
}

Read read_row(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols) {
    return routine_kit_detail::read_first_row(ctx, sql, cols);
}

bool hold_lock(std::string_view table, std::string_view key, const ArgView& user, const ArgView& caller,
               const ArgView& result, Args tail) {
    Text<1> one("1"), m("M");
    Text<8> name(table);
    Text<80> k(key);
    call(routines::CHK00250, one, m, user, caller, name, k, result, tail[0], tail[1], tail[2], tail[3],
         tail[4]);
    return succeeded(result.str());
}

bool read_into(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols,
               const ArgView& result, int not_found) {
    const Read r = read_row(ctx, sql, cols);
    set_result(result, r == Read::Row ? 0 : r == Read::None ? not_found : messages::kReadFailed);
    return r == Read::Row;
}

}  // namespace erp::routine_kit
