#include "pgms/LKP/reader_frame.hpp"

#include <algorithm>
#include <cstring>

#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0016.hpp"
#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"

namespace erp::lkp {

namespace {
constexpr std::string_view kConverter = routines::STDR0018;
constexpr std::string_view kFineConverter = routines::STDR0017;
constexpr std::string_view kQuantityConverter = routines::STDR0016;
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

void Row::assign(std::string_view image) {
    const std::size_t n = std::min(image.size(), bytes_.size());
    std::memcpy(bytes_.data(), image.data(), n);
    std::memset(bytes_.data() + n, ' ', bytes_.size() - n);
}

void Row::bind(db::Query& query) {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        query.bind(std::span<char>(bytes_.data() + offsets_[i], columns_[i].width), columns_[i].kind);
}

// ------------------------------------------------------------- field moves

void put_text(const ArgView& field, std::string_view text) { text_store(field.bytes(), text); }

void put_date(const ArgView& field, std::string_view ymd) { put_date_span(field.bytes(), ymd); }

void put_date_span(std::span<char> field, std::string_view ymd) {
    std::string_view d = ymd.substr(0, 8);
    if (d.size() < 8) throw std::invalid_argument("date of fewer than 8 characters");
    text_store(field, ymd_to_dmy(d));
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

void add_checked(std::span<char> field, int decimals, const Decimal& amount) {
    put_checked(field, decimals, value_of(field, decimals) + amount);
}

// ------------------------------------------------------------- keys

db::SqlBuilder& digits_key(db::SqlBuilder& sql, db::FieldBytes key) {
    const std::string_view v = key.view();
    const bool digits_or_blanks = std::all_of(
        v.begin(), v.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    if (digits_or_blanks && v.find(' ') != std::string_view::npos) return sql.text(v);
    return sql.digits(v);
}

// ------------------------------------------------------------- decodings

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

namespace {
std::size_t tail_size(TailKind tail) {
    switch (tail) {
        case TailKind::reader: return 7;
        case TailKind::routine: return 6;
        case TailKind::cursor: return 6;
        case TailKind::table: return 5;
    }
    return 6;
}
}  // namespace

Reading::Reading(Args args, TailKind tail)
    : args_(args),
      tail_(args.size() - tail_size(tail)),
      kind_(tail),
      db_(db::DbContext::from_fields(args[args.size() - 3].str(), args[args.size() - 2],
                                     args[args.size() - 1])) {}

const ArgView& Reading::p(std::size_t n) const {
    if (n == 0 || n > args_.size()) throw std::out_of_range("parameter " + std::to_string(n));
    return args_[n - 1];
}

const ArgView& Reading::result() const {
    if (kind_ == TailKind::cursor) throw std::logic_error("a cursor reader has no RESULT-CODE");
    if (kind_ == TailKind::table) throw std::logic_error("a table reader has no RESULT-CODE");
    return args_[tail_];
}

const ArgView& Reading::window_id() const {
    if (kind_ == TailKind::cursor) return args_[tail_];
    if (kind_ != TailKind::reader) throw std::logic_error("a routine has no window id");
    return args_[tail_ + 1];
}

PassedValues::PassedValues(const Reading& r) : params_(r.own_parameters()) {
    for (const ArgView& a : params_) bytes_.append(a.data, a.size);
}

void PassedValues::restore() const {
    std::size_t at = 0;
    for (const ArgView& a : params_) {
        std::memcpy(a.data, bytes_.data() + at, a.size);
        at += a.size;
    }
}

bool Reading::operation_is(std::string_view name) const {
    const std::string_view op = operation().substr(0, kOperationWidth);
    return op.size() == kOperationWidth && text_equal(op, name);
}

void Reading::set_result(int message) {
    put_number(result().bytes(), 0, Decimal(message));
}

bool Reading::ok() const { return succeeded(result().str()); }

void Reading::start(db::Query& query, const db::SqlBuilder& sql, Row& row, bool streamed) {
    // The builder goes to the runner whole, so a statement read again with
    // other keys is prepared once per connection.
    if (streamed)
        query.stream(sql);
    else
        query.exec(sql);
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

void Reading::read_each(const db::SqlBuilder& sql, Row& row, const std::function<bool()>& on_row) {
    db::Query query(db_);
    start(query, sql, row);
    while (fetch(query, row) && on_row() && rc == 0) {
    }
}

void Reading::stream_each(const db::SqlBuilder& sql, Row& row, const std::function<bool()>& on_row) {
    db::Query query(db_);
    start(query, sql, row, true);
    while (fetch(query, row) && on_row() && rc == 0) {
    }
}

int integer_digits(std::string_view text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    if (text[at] == '-' || text[at] == '+') ++at;
    int before_point = 0, leading_zeros = 0;
    bool point = false, significant = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (!point) ++before_point;
            if (c != '0') significant = true;
            if (!significant) ++leading_zeros;
        } else {
            break;
        }
    }
    if (!significant) return 0;
    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && exponent < 1000; ++at)
            exponent = exponent * 10 + (text[at] - '0');
        if (negative) exponent = -exponent;
    }
    return std::max(0, before_point + exponent - leading_zeros);
}

Decimal Reading::convert(std::string_view text, std::string_view converter, std::size_t in_width,
                         int integers, int decimals) {
    // The converter keeps `integers` digits and drops the higher ones, as a
    // MOVE does; a value that large (a sum of many lines) is refused here
    // instead of coming back wrapped.
    const std::string_view in_text = text.substr(0, in_width);
    if (integer_digits(in_text.substr(0, in_text.find('\0'))) > integers)
        throw FieldOverflow("number " + std::string(in_text) + " has more than " +
                            std::to_string(integers) + " integer digits");
    char in[20];
    char out[18];
    ArgView input{in, in_width};
    text_store(input.bytes(), in_text);
    call(converter, input, out);
    return display_value(out, decimals, true);
}

Decimal Reading::number(std::string_view text) { return convert(text, kConverter, 18, 10, 8); }

Decimal Reading::fine_number(std::string_view text) {
    return convert(text, kFineConverter, 20, 8, 10);
}

Decimal Reading::quantity_number(std::string_view text) {
    return convert(text, kQuantityConverter, 18, 8, 10);
}

void Reading::deliver(const Row& row, std::size_t base) {
    const auto columns = row.columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        if (c.move == Move::none) continue;
        const std::string_view value = row(i + 1);
        std::span<char> target = p(c.param).bytes().subspan(base + c.offset);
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

// ------------------------------------------------- routines by function code

Found read_one_checked(Reading& r, const db::SqlBuilder& sql, Row& row) {
    db::Query query(r.db());
    query.exec(sql.str());
    row.bind(query);
    row.reset();
    const bool got = query.fetch();
    query.close();
    r.rc = query.last_rc();
    if (got) return Found::row;
    return query.failed() ? Found::failed : Found::none;
}

// ------------------------------------------------------------ table readers

void clear_table(Reading& r, const TableView& t) {
    const auto count = r.p(t.count).bytes();
    std::fill(count.begin(), count.end(), '0');
    const auto table = r.p(t.table).bytes().first(t.rows * t.width);
    for (std::size_t row = 0; row < t.rows; ++row)
        for (const Column& c : t.cells) {
            const auto field = table.subspan(row * t.width + c.offset, c.length);
            std::fill(field.begin(), field.end(), numeric_cell(c) ? '0' : ' ');
        }
}

void fill_table(Reading& r, const TableView& t, const db::SqlBuilder& sql) {
    clear_table(r, t);
    Row row(t.cells);
    std::size_t filled = 0;
    r.read_each(sql, row, [&] {
        r.deliver(row, filled * t.width);
        ++filled;
        return filled < t.rows;
    });
    put_number(r.p(t.count).bytes(), 0, Decimal(static_cast<long long>(filled)));
}

}  // namespace erp::lkp

// ------------------------------------------------- receiving-note readers

namespace erp::lkp {

namespace {
constexpr std::string_view kRecordLock = routines::CHK00250;
constexpr std::size_t kSessionFields = 5;
}  // namespace

detail::NoteArgs::NoteArgs(Args args, NoteTail tail) : views(args.begin(), args.end()) {
    // RESULT-CODE, company, unit, database type, the two handles.
    const std::size_t n = args.size();
    if (n < kSessionFields + 4 || tail.result == 0 || tail.result > n - kSessionFields)
        throw std::logic_error("receiving-note reader tail outside its parameters");
    views.push_back(args[tail.result - 1]);
    for (std::size_t i = n - kSessionFields; i < n; ++i) views.push_back(args[i]);
}

NoteReading::NoteReading(Args args, NoteTail tail)
    : detail::NoteArgs(args, tail), Reading(Args(views.data(), views.size()), TailKind::routine),
      tail_(tail) {}

std::vector<ArgView> NoteReading::restorable() const {
    std::vector<ArgView> own;
    const std::size_t n = views.size() - 6 - kSessionFields;  // the reader's own parameters
    for (std::size_t i = 1; i <= n; ++i)
        if (i != tail_.user_id && i != tail_.caller_id && i != tail_.result) own.push_back(p(i));
    return own;
}

void lock_record(NoteReading& r, std::string_view table, std::string_view key) {
    char operation[1] = {'1'};
    char mode[1] = {'M'};
    char name[8];
    char padded[80];
    text_store(name, table);
    text_store(padded, key);
    ArgView user = r.user_id(), caller = r.caller_id(), result = r.result();
    ArgView company = r.company(), unit = r.unit(), type = r.database_type();
    ArgView env = r.env_handle(), conn = r.conn_handle();
    r.call(kRecordLock, operation, mode, user, caller, name, padded, result, company, unit, type,
           env, conn);
}

bool read_each_checked(Reading& r, const db::SqlBuilder& sql, Row& row, const std::function<bool()>& on_row) {
    db::Query query(r.db());
    query.exec(sql.str());
    row.bind(query);
    r.rc = query.last_rc();
    for (;;) {
        row.reset();
        const bool got = query.fetch();
        r.rc = query.last_rc();
        if (!got || !on_row() || r.rc != 0) break;
    }
    const int last = r.rc;
    query.close();
    if (query.failed()) return false;
    r.rc = last;
    return true;
}

}  // namespace erp::lkp
