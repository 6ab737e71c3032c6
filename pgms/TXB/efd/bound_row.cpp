// The row and cursor of a document scan (bound_row.hpp).
#include "pgms/TXB/efd/bound_row.hpp"

#include <cstring>

#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"

namespace erp::txb::efd {

BoundRow::BoundRow(std::span<const ColumnSpec> columns)
    : columns_(columns), offsets_(columns.size() + 1), numbers_(columns.size()) {
    for (std::size_t i = 0; i < columns.size(); ++i) offsets_[i + 1] = offsets_[i] + width(i);
    buffer_.assign(offsets_.back(), ' ');
    reset();
}

void BoundRow::reset() {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        std::memset(buffer_.data() + offsets_[i], columns_[i].form == Form::digits ? '0' : ' ', width(i));
        numbers_[i] = Decimal();
    }
}

void BoundRow::convert() {
    Text<kConverterInput> in;
    SNum<10, 8> out;
    char moved[20];
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ColumnSpec& c = columns_[i];
        if (c.form != Form::number) continue;
        // A blank (or NULL) column converts to zero: no call needed.
        if (text(i).find_first_not_of(' ') == std::string_view::npos) continue;
        std::memcpy(in.data(), buffer_.data() + offsets_[i], kConverterInput);
        call(routines::STDR0018, in, out);
        // The move into the picture: decimals and integer digits that do
        // not fit dropped, the sign never kept.
        const std::size_t n = static_cast<std::size_t>(c.integers + c.decimals);
        const Decimal v = out.value();
        v.to_digits({moved, n}, c.decimals);
        numbers_[i] = Decimal::from_digits({moved, n}, c.decimals, false);
    }
}

db::SqlBuilder scan_head(db::Literal select, db::Literal from, std::string_view company, db::Literal unit_condition,
                         std::string_view unit) {
    db::SqlBuilder sql;
    sql << select << from;
    Text<2> c(company);
    Text<8> u(unit);
    sql.text(c) << unit_condition;
    sql.text(u) << " AND ";
    return sql;
}

void period_condition(db::SqlBuilder& sql, db::Literal column, const EfdParameterRecord& params) {
    if (!params.keeps_to_period()) return;
    if (params.first_day.view() == params.last_day.view()) {
        sql << column << " = ";
        sql.date_dmy(params.first_day) << " AND ";
    } else {
        sql << column << " >= ";
        sql.date_dmy(params.first_day) << " AND " << column << " <= ";
        sql.date_dmy(params.last_day) << " AND ";
    }
}

BoundScan::BoundScan(EfdRun& run, const db::SqlBuilder& sql, BoundRow& row, std::span<const std::size_t> fields)
    : query_(std::make_unique<db::Query>(run.context())), row_(row) {
    // A month's documents come row by row (inside the run's read snapshot
    // too), never held whole in memory.
    query_->stream(sql);
    refused_ = query_->failed();
    const std::size_t n = fields.empty() ? row_.columns() : fields.size();
    for (std::size_t c = 0; c < n; ++c) {
        const std::size_t i = fields.empty() ? c : fields[c];
        query_->bind({row_.field(i), row_.width(i)}, row_.is_digits(i) ? db::Kind::Digits : db::Kind::Text);
    }
}

void BoundScan::next() {
    row_.reset();
    if (ended_ || !query_->fetch()) {
        ended_ = true;
        return;
    }
    row_.convert();
}

BoundScan::~BoundScan() = default;

bool BoundScan::failed() const { return refused_ || query_->failed(); }

void BoundScan::close() { query_->close(); }

}  // namespace erp::txb::efd
