#include "pgms/common/row_values.hpp"

#include "runtime/db/statement.hpp"

namespace erp::outside {

int fill_list(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols,
              const ArgView& list, std::size_t capacity, std::size_t width, const ArgView& count,
              const std::function<void(char* row)>& fill) {
    std::size_t rows = 0;
    bool too_many = false;
    db::clear_failed(ctx.conn);
    db::for_each_row(ctx, sql, cols, [&] {
        if (rows == capacity) {
            too_many = true;
            return false;
        }
        char* row = list.data + rows * width;
        std::memset(row, ' ', width);
        fill(row);
        ++rows;
        return true;
    });
    count.data[0] = static_cast<char>('0' + rows / 100);
    count.data[1] = static_cast<char>('0' + rows / 10 % 10);
    count.data[2] = static_cast<char>('0' + rows % 10);
    if (db::has_failed(ctx.conn)) return 1599;
    return too_many ? 597 : 0;
}

}  // namespace erp::outside
