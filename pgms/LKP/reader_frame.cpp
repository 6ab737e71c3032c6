#include "pgms/LKP/reader_frame.hpp"

#include <algorithm>
#include <cstring>

namespace erp::lkp {

namespace {
constexpr std::string_view kConverter = "PGMS\\STDR0018.DLL";
constexpr std::string_view kFineConverter = "PGMS\\STDR0017.DLL";
}  // namespace

// ------------------------------------------------------------------ Row

Row::Row(std::span<const Column> columns) : columns_(columns.begin(), columns.end()) {
    std::size_t at = 0;
    for (const Column& c : columns_) {
        offsets_.push_back(at);
        at += c.width;
    }
    bytes_.assign(at, ' ');
    reset();
}

std::string_view Row::operator()(std::size_t n) const {
    if (n == 0 || n > columns_.size()) throw std::out_of_range("row buffer column " + std::to_string(n));
    return std::string_view(bytes_).substr(offsets_[n - 1], columns_[n - 1].width);
}

void Row::reset() {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        db::reset(std::span<char>(bytes_.data() + offsets_[i], columns_[i].width), columns_[i].kind);
}

void Row::bind(db::Query& query) {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        query.bind(std::span<char>(bytes_.data() + offsets_[i], columns_[i].width), columns_[i].kind);
}

// ------------------------------------------------------------- field moves

void put_text(const ArgView& field, std::string_view text) { text_store(field.bytes(), text); }

void put_date(const ArgView& field, std::string_view ymd) {
    char dmy[8];
    std::string_view d = ymd.substr(0, 8);
    if (d.size() < 8) throw std::invalid_argument("date of fewer than 8 characters");
    std::memcpy(dmy, d.data() + 6, 2);
    std::memcpy(dmy + 2, d.data() + 4, 2);
    std::memcpy(dmy + 4, d.data(), 4);
    text_store(field.bytes(), std::string_view(dmy, 8));
}

void put_number(std::span<char> field, int decimals, const Decimal& value, bool is_signed) {
    display_store(field, decimals, is_signed, value);
}

void put_checked(std::span<char> field, int decimals, const Decimal& value, bool is_signed) {
    const int integer_digits = static_cast<int>(field.size()) - decimals;
    const Decimal kept = value.truncated(decimals);
    if ((kept.is_negative() && !is_signed) ||
        kept.abs() >= Decimal(pow10(integer_digits), 0))
        throw FieldOverflow("value " + kept.str() + " does not fit a field of " +
                            std::to_string(integer_digits) + " integer digits" +
                            (is_signed ? "" : " without sign"));
    display_store(field, decimals, is_signed, kept);
}

Decimal value_of(std::span<const char> field, int decimals, bool is_signed) {
    return display_value(field, decimals, is_signed);
}

void decode(const ArgView& field, char code, std::span<const Decoding> table, bool blank_unknown) {
    for (const Decoding& d : table) {
        if (d.code == code) {
            put_text(field, d.text);
            return;
        }
    }
    if (blank_unknown) put_text(field, {});
}

// ------------------------------------------------------------- Reading

Reading::Reading(Args args, TailKind tail)
    : args_(args),
      tail_(args.size() - (tail == TailKind::reader ? 7 : 6)),
      shift_(tail == TailKind::reader ? 1 : 0),
      db_(db::DbContext::from_fields(args[tail_ + shift_ + 3].str(), args[tail_ + shift_ + 4],
                                     args[tail_ + shift_ + 5])) {}

const ArgView& Reading::p(std::size_t n) const {
    if (n == 0 || n > args_.size()) throw std::out_of_range("parameter " + std::to_string(n));
    return args_[n - 1];
}

const ArgView& Reading::window_id() const {
    if (shift_ == 0) throw std::logic_error("a routine has no window id");
    return args_[tail_ + 1];
}

bool Reading::operation_is(std::string_view name) const {
    const std::string_view op = operation().substr(0, kOperationWidth);
    return op.size() == kOperationWidth && text_equal(op, name);
}

void Reading::set_result(int message) {
    put_number(result().bytes(), 0, Decimal(message));
}

bool Reading::ok() const { return result().str() == "00000"; }

void Reading::start(db::Query& query, const db::SqlBuilder& sql, Row& row) {
    query.exec(sql.str());
    row.bind(query);
    rc = query.last_rc();
}

bool Reading::fetch(db::Query& query, Row& row) {
    row.reset();
    const bool got = query.fetch();
    rc = query.last_rc();
    return got;
}

bool Reading::read_one(const db::SqlBuilder& sql, Row& row) {
    db::Query query(db_);
    start(query, sql, row);
    const bool got = fetch(query, row);
    query.close();
    rc = query.last_rc();
    return got;
}

Decimal Reading::number(std::string_view text) {
    char in[18];
    char out[18];
    text_store(in, text.substr(0, sizeof in));
    call(kConverter, in, out);
    return display_value(out, 8, true);
}

Decimal Reading::fine_number(std::string_view text) {
    char in[20];
    char out[18];
    text_store(in, text.substr(0, sizeof in));
    call(kFineConverter, in, out);
    return display_value(out, 10, true);
}

void Reading::deliver(const Row& row) {
    const auto columns = row.columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (c.move == Move::none) continue;
        const std::string_view value = row(i + 1);
        std::span<char> target = p(c.param).bytes().subspan(c.offset);
        if (c.length) target = target.first(c.length);
        switch (c.move) {
            case Move::copy: text_store(target, value); break;
            case Move::date: put_date(ArgView{target.data(), target.size()}, value); break;
            case Move::number: put_number(target, c.decimals, number(value)); break;
            case Move::signed_number: put_number(target, c.decimals, number(value), true); break;
            case Move::fine_number: put_number(target, c.decimals, fine_number(value)); break;
            case Move::none: break;
        }
    }
}

}  // namespace erp::lkp
