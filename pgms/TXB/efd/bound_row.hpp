// The one row of a document scan of blocks C and D: every column of the
// statement fetched as text into a field of its width (numbers as wide as
// the converter's input), digit columns zero-padded, and the numeric
// columns converted through STDR0018 after each fetch into the picture of
// their field. A scan describes its columns once in a table of
// ColumnSpec; the row, its fetch area and the cursor that fills it are
// the same for every scan.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "pgms/TXB/efd/efd_run.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"

namespace erp::db {
class Query;
}

namespace erp::txb::efd {

enum class Form : unsigned char { text, digits, number };

// One column of a scan: its select-list text, its field width, and for a
// converted column its picture.
struct ColumnSpec {
    std::string_view name;
    std::size_t width;
    Form form = Form::text;
    int integers = 0, decimals = 0;
};

constexpr ColumnSpec amount_column(std::string_view n) { return {n, 14, Form::number, 10, 2}; }
constexpr ColumnSpec rate_column(std::string_view n) { return {n, 6, Form::number, 2, 2}; }
constexpr ColumnSpec digits_column(std::string_view n, std::size_t w) { return {n, w, Form::digits}; }

// Numbers are fetched as wide as the converter's input, so no numeric text
// is cut before it is read.
inline constexpr std::size_t kConverterInput = 18;

class BoundRow {
public:
    explicit BoundRow(std::span<const ColumnSpec> columns);
    // The column as fetched (converted columns: their fetched text).
    std::string_view text(std::size_t c) const { return {buffer_.data() + offsets_[c], width(c)}; }
    // A converted column's value, moved into its picture (sign and the
    // digits the picture does not hold dropped).
    const Decimal& number(std::size_t c) const { return numbers_[c]; }
    void set_number(std::size_t c, const Decimal& v) { numbers_[c] = v; }

    char* field(std::size_t c) { return buffer_.data() + offsets_[c]; }
    std::size_t width(std::size_t c) const {
        return columns_[c].form == Form::number ? kConverterInput : columns_[c].width;
    }
    bool is_digits(std::size_t c) const { return columns_[c].form == Form::digits; }
    std::size_t columns() const { return columns_.size(); }
    // Resets every field (texts blank, digits zero, numbers zero).
    void reset();
    // Converts the numeric columns after a fetch.
    void convert();

private:
    std::span<const ColumnSpec> columns_;
    std::vector<std::size_t> offsets_;
    std::vector<char> buffer_;
    std::vector<Decimal> numbers_;
};

// The head of a scan's statement: the select list, the FROM piece (ending
// with the company column and " = "), the company, the unit condition
// (" AND <unit column> = ") and the unit through the builder, then " AND ".
db::SqlBuilder scan_head(db::Literal select, db::Literal from, std::string_view company, db::Literal unit_condition,
                         std::string_view unit);

// The period condition of a document scan on its date column (YYYYMMDD),
// followed by " AND "; nothing when the run's period flag is not "1".
void period_condition(db::SqlBuilder& sql, db::Literal column, const EfdParameterRecord& params);

// The fields of a row that a statement fills, column by column: the first
// N fields in order.
template <std::size_t N>
constexpr std::array<std::size_t, N> first_fields() {
    std::array<std::size_t, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = i;
    return a;
}

// The cursor of a scan over its row: the statement executed and its
// columns bound at construction, next() fetching the following row (the
// rows streamed: Query::stream). By
// default column i fills field i of the row; `fields` names, for each
// column of a statement that fills another row's fields (the freight
// bills into the receiving-note row), the field it fills. Fields that no
// column fills keep what reset() gave them.
class BoundScan {
public:
    BoundScan(EfdRun& run, const db::SqlBuilder& sql, BoundRow& row, std::span<const std::size_t> fields = {});
    ~BoundScan();
    bool ended() const { return ended_; }
    void next();
    // The statement was refused, or a fetch broke off.
    bool failed() const;
    bool refused() const { return refused_; }
    void close();

private:
    // Behind a pointer, so the blocks that scan do not read the statement
    // interface.
    std::unique_ptr<db::Query> query_;
    BoundRow& row_;
    bool ended_ = false;
    bool refused_ = false;
};

}  // namespace erp::txb::efd
