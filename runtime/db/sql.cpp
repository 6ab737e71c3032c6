#include "runtime/db/sql.hpp"

#include <algorithm>

#include "runtime/fields/date.hpp"

namespace erp::db {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The value as it may appear in a message: printable ASCII as is, any other
// byte as \xNN, long values cut after 80 bytes.
std::string shown(std::string_view value) {
    constexpr std::size_t max_shown = 80;
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : value.substr(0, max_shown)) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    if (value.size() > max_shown) out += "...";
    return out + '"';
}

[[noreturn]] void refuse(const char* kind, std::string_view value, const char* why) {
    throw SqlValueError(std::string("SQL value refused: ") + kind + " " + shown(value) + ": " + why);
}

void check_digits(const char* kind, std::string_view value) {
    if (!std::all_of(value.begin(), value.end(), is_digit)) refuse(kind, value, "not all digits 0-9");
}

void check_date(const char* kind, std::string_view value) {
    if (value.size() != 8) refuse(kind, value, "a date has eight digits");
    check_digits(kind, value);
}

void check_decimals(const char* kind, std::string_view value, std::size_t decimals) {
    if (decimals > value.size()) refuse(kind, value, "more decimals than digits");
}

}  // namespace

SqlBuilder::SqlBuilder(std::size_t buffer_size) : max_(buffer_size == 0 ? 0 : buffer_size - 1) {
    text_.reserve(std::min<std::size_t>(max_, 4096));
}

void SqlBuilder::fits(std::size_t more) const {
    if (more > max_ - text_.size())
        throw SqlLengthError("SQL statement longer than its buffer of " + std::to_string(max_ + 1) +
                             " characters: " + std::to_string(text_.size() + more) + " characters");
}

void SqlBuilder::append(std::string_view piece) {
    fits(piece.size());
    text_.append(piece);
}

void SqlBuilder::clear() {
    text_.clear();
    param_text_.clear();
    values_.clear();
    params_.clear();
    parameter_form_ = true;
}

void SqlBuilder::record(SqlParamKind kind, std::initializer_list<std::string_view> pieces) {
    const std::size_t at = values_.size();
    for (std::string_view p : pieces) values_.append(p);
    params_.push_back(Param{kind, at, values_.size() - at, param_text_.size()});
    param_text_ += '?';
}

SqlParam SqlBuilder::param(std::size_t i) const {
    const Param& p = params_.at(i);
    return SqlParam{p.kind, std::string_view(values_).substr(p.value_at, p.value_size)};
}

SqlBuilder& SqlBuilder::operator<<(Literal piece) {
    append(piece.text());
    param_text_.append(piece.text());
    if (piece.text().find('?') != std::string_view::npos) parameter_form_ = false;
    return *this;
}

SqlBuilder& SqlBuilder::text(FieldBytes field) {
    const std::string_view v = field.view();
    if (v.find('\0') != std::string_view::npos)
        throw SqlValueError("SQL value refused: text field holds a NUL byte");
    const auto quotes = static_cast<std::size_t>(std::count(v.begin(), v.end(), '\''));
    fits(v.size() + quotes + 2);
    text_ += '\'';
    for (std::size_t from = 0;;) {
        const std::size_t q = v.find('\'', from);
        if (q == std::string_view::npos) {
            text_.append(v.substr(from));
            break;
        }
        text_.append(v.substr(from, q + 1 - from));
        text_ += '\'';
        from = q + 1;
    }
    text_ += '\'';
    record(SqlParamKind::Text, {v});
    return *this;
}

SqlBuilder& SqlBuilder::digits(FieldBytes field) {
    const std::string_view v = field.view();
    check_digits("digits field", v);
    fits(v.size() + 2);
    text_ += '\'';
    text_.append(v);
    text_ += '\'';
    record(SqlParamKind::Digits, {v});
    return *this;
}

void SqlBuilder::append_number(std::string_view digits, std::size_t decimals, char sign) {
    const std::size_t whole = digits.size() - decimals;
    fits(digits.size() + 1 + (sign ? 1 : 0));
    if (sign) text_ += sign;
    text_.append(digits.substr(0, whole));
    text_ += '.';
    text_.append(digits.substr(whole));
    record(SqlParamKind::Decimal, {sign == '-' ? "-" : "", digits.substr(0, whole), ".", digits.substr(whole)});
}

SqlBuilder& SqlBuilder::decimal(FieldBytes field, std::size_t decimals, SignPosition sign) {
    const std::string_view v = field.view();
    check_decimals("decimal field", v, decimals);
    check_digits("decimal field", v);
    append_number(v, decimals, sign == SignPosition::leading ? ' ' : '\0');
    return *this;
}

SqlBuilder& SqlBuilder::signed_decimal(FieldBytes field, std::size_t decimals, SignPosition sign) {
    const std::string_view v = field.view();
    constexpr const char* kind = "signed decimal field";
    check_decimals(kind, v, decimals);
    if (v.empty()) refuse(kind, v, "empty field");
    check_digits(kind, v.substr(0, v.size() - 1));
    std::string number(v);
    char& last = number.back();
    bool negative = false;
    if (last >= 'p' && last <= 'y') {
        last = static_cast<char>('0' + (last - 'p'));
        negative = true;
    } else if (!is_digit(last)) {
        refuse(kind, v, "last digit is neither 0-9 nor p-y");
    }
    negative = negative && std::any_of(number.begin(), number.end(), [](char c) { return c != '0'; });
    const char mark = negative ? '-' : (sign == SignPosition::leading ? ' ' : '\0');
    append_number(number, decimals, mark);
    return *this;
}

SqlBuilder& SqlBuilder::date_dmy(FieldBytes field) {
    const std::string_view v = field.view();
    check_date("day-month-year date", v);
    fits(10);
    text_ += '\'';
    text_.append(v.substr(4, 4));
    text_.append(v.substr(2, 2));
    text_.append(v.substr(0, 2));
    text_ += '\'';
    record(SqlParamKind::Date, {v.substr(4, 4), v.substr(2, 2), v.substr(0, 2)});
    return *this;
}

SqlBuilder& SqlBuilder::date_ymd(FieldBytes field) {
    const std::string_view v = field.view();
    check_date("year-month-day date", v);
    fits(10);
    text_ += '\'';
    text_.append(v);
    text_ += '\'';
    record(SqlParamKind::Date, {v});
    return *this;
}

SqlBuilder& SqlBuilder::date_literal(FieldBytes field) {
    const std::string_view v = field.view();
    check_date("date literal", v);
    if (!valid_date_dmy(v)) refuse("date literal", v, "not a day of the calendar");
    fits(12);
    const std::string iso = std::string(v.substr(4, 4)) + "-" + std::string(v.substr(2, 2)) + "-" + std::string(v.substr(0, 2));
    text_ += '\'';
    text_.append(iso);
    text_ += '\'';
    record(SqlParamKind::CalendarDate, {iso});
    return *this;
}

// ---- Dialects -------------------------------------------------------------

bool is_database_type(FieldBytes type, std::string_view name) {
    const std::string_view v = type.view().substr(0, database_type_width);
    if (!v.starts_with(name)) return false;
    const std::string_view rest = v.substr(name.size());
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c == ' '; });
}

bool is_sqlserver(FieldBytes type) { return is_database_type(type, "SQLSERVER"); }
bool is_sybasesrv(FieldBytes type) { return is_database_type(type, "SYBASESRV"); }
bool is_sybaseany(FieldBytes type) { return is_database_type(type, "SYBASEANY"); }
bool is_oracle(FieldBytes type) { return is_database_type(type, "ORACLE"); }

Literal concat_operator(FieldBytes type) {
    return is_sqlserver(type) || is_sybasesrv(type) ? Literal(" +  ") : Literal(" || ");
}

bool uses_left_outer_join(FieldBytes type) {
    return is_sqlserver(type) || is_sybasesrv(type) || is_sybaseany(type);
}

Literal outer_join(FieldBytes type) {
    return uses_left_outer_join(type) ? left_outer_join : outer_join_mark;
}

}  // namespace erp::db
