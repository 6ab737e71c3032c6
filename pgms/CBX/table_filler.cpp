#include "pgms/CBX/table_filler.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "runtime/db/statement.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

namespace {

constexpr char kLineFeed = '\n';

}  // namespace

// Where the parameters of the call stand.
struct TableFiller::Positions {
    std::size_t operation = 0, code = 1, first_detail = 2, count = 0, list = 0, result = 0, database_type = 0;
};

TableFiller::TableFiller(const FillerShape& shape)
    : shape_(shape),
      detail_row_width_(std::accumulate(shape.detail_widths.begin(), shape.detail_widths.end(), std::size_t{1})),
      list_(shape.list_rows * (shape.code_width + 1), ' '),
      details_(kMaxEntries * detail_row_width_, ' ') {}

TableFiller::Positions TableFiller::positions(Args args) const {
    Positions at;
    at.count = at.first_detail + shape_.detail_widths.size();
    at.list = at.count + 1;
    at.result = at.count + 2;
    at.database_type = args.size() - 3;  // company and unit, if any, come before it
    return at;
}

int TableFiller::run(Args args) {
    const Positions at = positions(args);
    const char operation = args[at.operation].data[0];
    const auto give_list = [&] {
        put_digits(args[at.count], std::to_string(count_));
        std::copy(list_.begin(), list_.end(), args[at.list].data);
    };
    const auto after_load = [&] {
        if (count_ != 0) return;
        put_digits(args[at.result], std::to_string(shape_.empty_message));
        loaded_ = false;
    };

    if (!loaded_) {
        loaded_ = true;
        load(args);
        give_list();
        return_details(args, 0);
        after_load();
        return 0;
    }
    switch (operation) {
        case 'R':
            put_digits(args[at.count], "0");
            std::fill_n(args[at.list].data, args[at.list].size, ' ');
            load(args);
            give_list();
            after_load();
            break;
        case ' ':
            std::fill_n(args[at.code].data, args[at.code].size, ' ');
            give_list();
            return_details(args, 0);
            break;
        case 'C':
            put_digits(args[at.result], std::to_string(shape_.empty_message));
            if (search(args)) put_digits(args[at.result], "0");
            break;
        case 'D':
            search(args);
            break;
        default:
            break;
    }
    return 0;
}

void TableFiller::load(Args args) {
    const Positions at = positions(args);
    std::fill(list_.begin(), list_.end(), ' ');
    std::fill(details_.begin(), details_.end(), ' ');
    count_ = 0;

    db::SqlBuilder sql;
    statement(sql, args);
    const db::DbContext ctx =
        db::DbContext::from_fields(args[at.database_type].str(), args[at.database_type + 1], args[at.database_type + 2]);
    db::Query query(ctx);
    query.exec(sql.str());
    if (query.failed()) return;  // reported; nothing to fetch

    // The code into its list row, the further columns into the detail row.
    std::vector<char> code(shape_.code_width);
    std::vector<char> row(detail_row_width_ - 1);
    query.bind(std::span<char>(code));
    std::size_t offset = 0;
    for (std::size_t w : shape_.detail_widths) {
        query.bind(std::span<char>(row).subspan(offset, w));
        offset += w;
    }
    while (count_ < kMaxEntries) {
        std::fill(code.begin(), code.end(), ' ');
        std::fill(row.begin(), row.end(), ' ');
        if (!query.fetch()) break;
        char* list_row = list_.data() + count_ * (shape_.code_width + 1);
        std::copy(code.begin(), code.end(), list_row);
        list_row[shape_.code_width] = kLineFeed;
        char* detail = detail_row(count_);
        std::copy(row.begin(), row.end(), detail);
        detail[detail_row_width_ - 1] = kLineFeed;
        ++count_;
    }
}

void TableFiller::return_details(Args args, std::size_t entry) const {
    const Positions at = positions(args);
    const char* from = detail_row(entry);
    for (std::size_t i = 0; i < shape_.detail_widths.size(); ++i) {
        const std::size_t w = shape_.detail_widths[i];
        std::copy_n(from, w, args[at.first_detail + i].data);
        from += w;
    }
}

bool TableFiller::search(Args args) const {
    const Positions at = positions(args);
    const std::string_view wanted = args[at.code].str();
    const std::size_t last = std::min(count_, shape_.search_limit);
    for (std::size_t e = 0; e < last; ++e) {
        if (std::string_view(list_.data() + e * (shape_.code_width + 1), shape_.code_width) != wanted) continue;
        return_details(args, e);
        return true;
    }
    return false;
}

}  // namespace erp::pgms
