#include "pgms/LKP/group_paging.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "routines/CHK/CHK00085.hpp"
#include "routines/STDR/STDR0009.hpp"
#include "routines/STDR/STDR0010.hpp"

namespace erp::lkp {

GroupArea::GroupArea(std::span<char> bytes, std::size_t rows, std::size_t width)
    : bytes_(bytes.first(rows * width)), rows_(rows), width_(width) {}

void GroupArea::shift_up(std::size_t d) const {
    if (d == 0 || d >= rows_) return;
    std::memmove(bytes_.data(), bytes_.data() + d * width_, (rows_ - d) * width_);
}

void GroupArea::shift_down(std::size_t d) const {
    if (d == 0 || d >= rows_) return;
    std::memmove(bytes_.data() + d * width_, bytes_.data(), (rows_ - d) * width_);
}

void GroupPaging::clear(const GroupArea& area, RowSource& source) const {
    for (std::size_t g = 1; g <= area.rows(); ++g) source.empty_row(area.row(g));
}

void GroupPaging::take(const GroupArea& area, std::size_t g, RowSource& source) {
    ++last_group_end;
    switch (source.read(last_group_end)) {
        case Take::row: source.move_to_group(area.row(g)); break;
        case Take::empty: source.empty_row(area.row(g)); break;
        case Take::keep: break;
    }
}

std::int64_t GroupPaging::build_first(const GroupArea& area, std::int64_t count,
                                      RowSource& source, bool test_go_on) {
    last_group_end = 0;
    std::size_t g = 1;
    for (; g <= rows_ && static_cast<std::int64_t>(g) <= count; ++g) {
        if (test_go_on && !source.go_on()) break;
        take(area, g, source);
    }
    return static_cast<std::int64_t>(g) - 1;
}

void GroupPaging::move(const GroupArea& area, std::int64_t target, RowSource& source) {
    const auto rows = static_cast<std::int64_t>(rows_);
    const std::int64_t d = target > last_group_end ? target - last_group_end : last_group_end - target;
    if (d >= rows) {
        last_group_end = target - rows;
        for (std::size_t g = 1; g <= rows_ && source.go_on(); ++g) take(area, g, source);
    } else if (last_group_end < target) {
        const auto n = static_cast<std::size_t>(d);
        area.shift_up(n);
        for (std::size_t g = rows_ - n + 1; g <= rows_ && source.go_on(); ++g) take(area, g, source);
    } else {
        const auto n = static_cast<std::size_t>(d);
        area.shift_down(n);
        last_group_end = target - rows;
        for (std::size_t g = 1; g <= n && source.go_on(); ++g) take(area, g, source);
    }
    last_group_end = target;
}

std::int64_t counter(const ArgView& field) {
    const std::string_view v = field.str().substr(0, 9);
    if (v.size() < 9 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw std::invalid_argument("paging counter is not nine digits");
    std::int64_t n = 0;
    for (char c : v) n = n * 10 + (c - '0');
    return n;
}

void set_counter(const ArgView& field, std::int64_t value) {
    put_number(field.bytes().first(9), 0, Decimal(value));
}

// ------------------------------------------------------------- GroupRow

std::span<char> GroupRow::next(std::size_t width) {
    if (at_ + width > row_.size()) throw std::logic_error("group row layout wider than the row");
    const auto s = row_.subspan(at_, width);
    at_ += width;
    return s;
}

GroupRow& GroupRow::text(std::string_view value, std::size_t width) {
    text_store(next(width), value);
    return *this;
}

GroupRow& GroupRow::date(std::string_view ymd) {
    put_date_span(next(8), ymd);
    return *this;
}

GroupRow& GroupRow::number(const Decimal& value, std::size_t integers, int decimals,
                           bool is_signed) {
    put_number(next(integers + static_cast<std::size_t>(decimals)), decimals, value, is_signed);
    return *this;
}

GroupRow& GroupRow::zeros(std::size_t width) {
    const auto s = next(width);
    std::fill(s.begin(), s.end(), '0');
    return *this;
}

GroupRow& GroupRow::blanks(std::size_t width) {
    const auto s = next(width);
    std::fill(s.begin(), s.end(), ' ');
    return *this;
}

// ------------------------------------------------------------- outside routines

namespace {
std::string edited(Reading& r, std::string_view path, std::string_view code, const Decimal& value,
                   int decimals, std::size_t width) {
    char edit_code[2];
    char out[20];
    char number[18];
    text_store(edit_code, code);
    std::memset(out, ' ', sizeof out);
    put_number(number, decimals, value, true);
    ArgView text{out, sizeof out};
    r.call(path, edit_code, text, number);
    return std::string(out, std::min(width, sizeof out));
}
}  // namespace

std::string edited_quantity(Reading& r, std::string_view code, const Decimal& value,
                            std::size_t width) {
    return edited(r, routines::STDR0009, code, value, 10, width);
}

std::string edited_value(Reading& r, std::string_view code, const Decimal& value,
                         std::size_t width) {
    return edited(r, routines::STDR0010, code, value, 8, width);
}

Decimal item_stock(Reading& r, const ArgView& item, char kind, const ArgView& user) {
    char function[1] = {'3'};
    char key[10], location[10], batch[15], date[8], quantity[11], stock_kind[1] = {kind};
    char flag[1] = {'N'};
    text_store(key, "");
    text_store(location, "%");
    text_store(batch, "%");
    std::memset(date, '0', sizeof date);
    std::memset(quantity, '0', sizeof quantity);
    r.call(routines::CHK00085, function, key, item, location, batch, date, quantity,
           stock_kind, flag, user, r.result(), r.company(), r.unit(), r.database_type(),
           r.env_handle(), r.conn_handle());
    r.set_result(0);
    return value_of(quantity, 3);
}

// ------------------------------------------------------------- filters

bool all_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

TextFilter text_filter(std::string_view filter) {
    const bool percent = filter.find('%') != std::string_view::npos;
    const bool like = percent || filter.find('_') != std::string_view::npos;
    if (percent) {
        const auto end = filter.find_last_not_of(' ');
        filter = end == std::string_view::npos ? std::string_view{} : filter.substr(0, end + 1);
    }
    return {like, filter};
}

db::SqlBuilder& filter_comparison(db::SqlBuilder& sql, std::string_view filter) {
    const TextFilter f = text_filter(filter);
    if (f.like)
        sql << "LIKE ";
    else
        sql << " =   ";
    return sql.text(f.value);
}

}  // namespace erp::lkp
