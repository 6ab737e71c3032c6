#include "runtime/db/sql.hpp"

#include <algorithm>
#include <cctype>

#include <strings.h>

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

// ---- A one-row insert's structure ------------------------------------------

namespace sql_insert_detail {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim_view(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Splits a parenthesized list's inside at its top-level commas (outside
// quotes and nested parentheses).
std::vector<std::string_view> split_list(std::string_view inside) {
    std::vector<std::string_view> out;
    int depth = 0;
    bool quoted = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            out.push_back(trim_view(inside.substr(from, i - from)));
            from = i + 1;
        }
    }
    out.push_back(trim_view(inside.substr(from)));
    return out;
}

bool is_identifier(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '_' || c == '$')) return false;
    return true;
}

bool starts_with_word(std::string_view s, std::string_view word) {
    return s.size() > word.size() && strncasecmp(s.data(), word.data(), word.size()) == 0 &&
           is_space(s[word.size()]);
}

// Where "VALUES" ends and where the parenthesized list that ends the text
// opens and closes; false for any other shape (INSERT ... SELECT, a list
// followed by more text).
bool find_values_list(std::string_view text, std::size_t& values_end, std::size_t& open, std::size_t& close) {
    std::size_t end = text.size();
    while (end > 0 && is_space(text[end - 1])) --end;
    if (end == 0 || text[end - 1] != ')') return false;
    // The list's opening parenthesis, skipping quoted texts and nested ones.
    int depth = 0;
    bool quoted = false;
    open = std::string_view::npos;
    for (std::size_t i = end; i-- > 0;) {
        const char c = text[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == ')') ++depth;
        if (c == '(' && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open == std::string_view::npos) return false;
    std::size_t k = open;
    while (k > 0 && is_space(text[k - 1])) --k;
    if (k < 6 || strncasecmp(text.data() + k - 6, "VALUES", 6) != 0) return false;
    if (k > 6 && !is_space(text[k - 7])) return false;
    values_end = k;
    close = end;
    return true;
}

// The table and the columns of a head "INSERT INTO <table> (<columns>)
// VALUES" whose list has `elements` elements; false for any other head.
bool find_table_and_columns(std::string_view head, std::size_t elements, ValuesInsert& out) {
    std::string_view h = trim_view(head);
    if (h.size() < 6) return false;
    h = trim_view(h.substr(0, h.size() - 6));  // without "VALUES"
    if (h.empty() || h.back() != ')') return false;
    const std::size_t open = h.rfind('(');
    if (open == std::string_view::npos) return false;
    std::vector<std::string_view> columns = split_list(h.substr(open + 1, h.size() - open - 2));
    std::string_view into = trim_view(h.substr(0, open));
    if (!starts_with_word(into, "INSERT")) return false;
    into = trim_view(into.substr(6));
    if (!starts_with_word(into, "INTO")) return false;
    const std::string_view table = trim_view(into.substr(4));
    // A plain, unquoted name, with its schema or not.
    const std::size_t dot = table.find('.');
    if (!(dot == std::string_view::npos ? is_identifier(table)
                                        : is_identifier(table.substr(0, dot)) && is_identifier(table.substr(dot + 1))))
        return false;
    if (columns.size() != elements) return false;
    for (std::string_view c : columns)
        if (!is_identifier(c)) return false;
    out.into = h;
    out.table = table;
    out.columns = std::move(columns);
    return true;
}

}  // namespace
}  // namespace sql_insert_detail

bool SqlBuilder::values_insert(ValuesInsert& out) const {
    using namespace sql_insert_detail;
    out = ValuesInsert{};
    if (!parameter_form_) return false;
    const std::string_view text = param_text_;
    std::size_t values_end = 0, open = 0, close = 0;
    if (!find_values_list(text, values_end, open, close)) return false;
    out.head = text.substr(0, values_end);
    out.list = text.substr(open, close - open);
    std::size_t param = 0;
    while (param < params_.size() && params_[param].marker_at < open) ++param;
    for (std::string_view e : split_list(out.list.substr(1, out.list.size() - 2))) {
        ValuesInsert::Element element{e, param, 0};
        const std::size_t end = static_cast<std::size_t>(e.data() - text.data()) + e.size();
        while (param < params_.size() && params_[param].marker_at < end) {
            ++param;
            ++element.params;
        }
        out.elements.push_back(element);
    }
    find_table_and_columns(out.head, out.elements.size(), out);
    return true;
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
