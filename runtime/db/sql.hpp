// Statement texts and the dialect differences between database types.
//
// A statement is assembled from literal pieces of the program and from field
// values. Literal pieces are only texts known when the program is compiled
// (string literals and named constants): a value read from a record cannot
// become a literal piece, because `Literal` is built only in constant
// evaluation. Values go in through typed calls, each of which writes the
// field at its full width in the form the programs' templates show:
//
//   text      'AB      '        every character, trailing blanks included,
//                               each single quote doubled so it stays data;
//   digits    '0000012345'      all digits, zero-padded; only 0-9 accepted;
//   decimal   0000001234.50     unquoted: integer digits, a period, decimals;
//   date      '20240305'        day-month-year fields rearranged to
//                               year-month-day; year-month-day fields as is;
//   date literal '2024-03-05'   a real day of a day-month-year field, for the
//                               one column of DATE type (the date literal
//                               STDR0014 answers).
//
// A value that does not fit its kind (a non-digit in a digits field, a NUL
// byte in a text) is refused with SqlValueError before any text is handed
// out, so a malformed value never reaches the database as SQL.
//
// The text is Latin-1, as the records are; the database layer converts it.
//
// Beside the text, the builder keeps the parameter form of the same
// statement: each value replaced by a marker "?" and recorded, with its kind,
// as a parameter (SqlParam). The statement runner chooses the form: given the
// builder it may prepare the parameter form once per connection and bind the
// values (runner.hpp); given the text it runs the text. Both forms mean the
// same statement.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace erp::db {

// A value that cannot be written into a statement. The message names the
// kind of field and shows the value (non-printable bytes as \xNN).
class SqlValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A statement longer than the buffer the program gave it.
class SqlLengthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of statement text written by the programmer. Only constant
// expressions make one: a string literal, a constexpr char array or a
// constexpr std::string_view. Reading the characters during constant
// evaluation is what refuses anything read at run time.
class Literal {
public:
    template <std::size_t N>
    consteval Literal(const char (&s)[N]) : text_(s, N - 1) {
        check(s[N - 1] == '\0');
        for (std::size_t i = 0; i + 1 < N; ++i) check(s[i] != '\0');
    }
    consteval Literal(std::string_view s) : text_(s) {
        for (char c : s) check(c != '\0');
    }

    constexpr std::string_view text() const { return text_; }

private:
    // Not a constant expression when false, so the program does not compile.
    static constexpr void check(bool ok) {
        if (!ok) throw "a literal piece must be a NUL-free text known at compile time";
    }
    std::string_view text_;
};

// True when `select` is "SELECT " followed by the names of `columns` (a
// table of records with a `name`), in their order, separated by commas and
// with nothing after the last. A program that keeps its select list as one
// literal beside the column table it fetches into checks the two agree when
// it compiles:
//   static_assert(db::select_list_matches_columns(kSelect, kColumns), "...");
template <class Columns>
consteval bool select_list_matches_columns(std::string_view select, const Columns& columns) {
    if (!select.starts_with("SELECT ")) return false;
    select.remove_prefix(7);
    bool first = true;
    for (const auto& column : columns) {
        if (!first) {
            if (!select.starts_with(",")) return false;
            select.remove_prefix(1);
        }
        first = false;
        if (!select.starts_with(column.name)) return false;
        select.remove_prefix(column.name.size());
    }
    return select.empty();
}

// Anything that is a block of bytes: std::string_view, std::string, and the
// fixed-width field types (Text<N>, Num<I, D>, SNum<I, D>), which expose
// data() and size().
template <class F>
concept ByteField = requires(const F& f) {
    { f.data() } -> std::convertible_to<const char*>;
    { f.size() } -> std::convertible_to<std::size_t>;
};

// The bytes of one field, as a value argument of the builder.
class FieldBytes {
public:
    template <ByteField F>
    FieldBytes(const F& f) : bytes_(f.data(), f.size()) {}  // NOLINT: implicit on purpose
    std::string_view view() const { return bytes_; }

private:
    std::string_view bytes_;
};

// Whether a decimal gets a sign position before its digits: a blank for a
// value that is not negative, "-" for a negative one.
enum class SignPosition : bool { none, leading };

// The kind of a recorded parameter, which says how the runner binds it.
enum class SqlParamKind : std::uint8_t {
    Text,     // the field's characters, trailing blanks included (Latin-1)
    Digits,   // all the digits, as the text form quotes them
    Decimal,  // "[-]integer digits.decimal digits": a number, as the text form writes it unquoted
    Date,     // eight digits year, month, day
    CalendarDate,  // "YYYY-MM-DD" of a real day, compared with a DATE column
};

// One parameter: its kind and its value as the text form shows it, without
// quotes, doubled quotes or the sign position's blank.
struct SqlParam {
    SqlParamKind kind;
    std::string_view value;
};

// A one-row "INSERT ... VALUES (...)" as a builder holds it, in its
// parameter form (each value a "?"): what a bulk insert needs to send many
// such rows as one statement. The views point into the builder's
// parameterized() text and last as long as the builder is not changed.
struct ValuesInsert {
    // One element of the VALUES list: its text without the blanks around it,
    // and the values it holds (an element that is one value alone is the
    // text "?" with one value).
    struct Element {
        std::string_view text;
        std::size_t first_param = 0;  // the index of its first value
        std::size_t params = 0;       // how many values it holds
    };
    std::string_view head;  // the text before the list, up to the end of "VALUES"
    std::string_view list;  // the list, "(" to ")"
    std::vector<Element> elements;
    // When the head is "INSERT INTO <table> (<columns>) VALUES", the table a
    // plain name (with its schema or not) and the columns plain names, as
    // many as the list has elements: the head up to the columns' ")", the
    // table and the columns as written. Otherwise all empty.
    std::string_view into;
    std::string_view table;
    std::vector<std::string_view> columns;
};

// Builds one statement text. Calls chain:
//
//   SqlBuilder sql(10000);
//   sql << "SELECT A FROM T WHERE T_EMPRESA = " ;
//   sql.text(company) << " AND T_NOTA = ";
//   sql.digits(number);
//   run(sql.str());
class SqlBuilder {
public:
    // No bound on the length.
    SqlBuilder() = default;
    // The program's statement buffer holds `buffer_size` characters: the
    // text and its ending NUL must fit, so the text holds at most
    // buffer_size - 1 characters. A longer statement is refused
    // (SqlLengthError) instead of being cut.
    explicit SqlBuilder(std::size_t buffer_size);

    SqlBuilder& operator<<(Literal piece);

    // Text field: between single quotes, every character, quotes doubled.
    // A NUL byte is refused: the statement travels NUL-terminated and would
    // be cut inside the value.
    SqlBuilder& text(FieldBytes field);
    // Whole number: between single quotes, all its digits.
    SqlBuilder& digits(FieldBytes field);
    // Unsigned display number whose last `decimals` digits are decimals:
    // unquoted, integer digits, a period, decimal digits.
    SqlBuilder& decimal(FieldBytes field, std::size_t decimals,
                        SignPosition sign = SignPosition::none);
    // Signed display number, the sign carried in the last digit: '0'..'9'
    // for a value that is not negative, 'p'..'y' for a negative one (-0..-9).
    // A negative value is always written with its "-", sign position or not,
    // so the sign is never lost; a negative zero is written as zero.
    SqlBuilder& signed_decimal(FieldBytes field, std::size_t decimals,
                               SignPosition sign = SignPosition::none);
    // Date of eight digits day, month, year: written '{year}{month}{day}'.
    SqlBuilder& date_dmy(FieldBytes field);
    // Date of eight digits year, month, day: written as is between quotes.
    SqlBuilder& date_ymd(FieldBytes field);
    // Date of eight digits day, month, year that is a real day, for a column
    // of DATE type: written 'YYYY-MM-DD'. Any other value (31 February, a
    // blank) is refused.
    SqlBuilder& date_literal(FieldBytes field);

    const std::string& str() const& { return text_; }
    std::string str() && { return std::move(text_); }
    std::size_t size() const { return text_.size(); }
    // Empties the text for the next statement, keeping its storage.
    void clear();

    // The parameter form: the literal pieces as written, each value a "?".
    const std::string& parameterized() const { return param_text_; }
    std::size_t param_count() const { return params_.size(); }
    // The i-th parameter, in the order the values were written.
    SqlParam param(std::size_t i) const;
    // Where the i-th marker stands in parameterized().
    std::size_t marker_at(std::size_t i) const { return params_[i].marker_at; }
    // False when a literal piece holds a "?" (a driver could take it for a
    // marker): such a statement runs only in the text form.
    bool has_parameter_form() const { return parameter_form_; }
    // The statement as a one-row insert: false when it has no parameter
    // form, or when its text does not end with "VALUES" and a parenthesized
    // list (INSERT ... SELECT, any other statement).
    bool values_insert(ValuesInsert& out) const;

private:
    struct Param {
        SqlParamKind kind;
        std::size_t value_at, value_size;  // in values_
        std::size_t marker_at;             // in param_text_
    };
    void append(std::string_view piece);
    void append_number(std::string_view digits, std::size_t decimals, char sign);
    void fits(std::size_t more) const;
    // Records a parameter whose value is `pieces` joined.
    void record(SqlParamKind kind, std::initializer_list<std::string_view> pieces);

    std::string text_;
    std::size_t max_ = std::string::npos;
    std::string param_text_;
    std::string values_;
    std::vector<Param> params_;
    bool parameter_form_ = true;
};

// ---- Dialects -------------------------------------------------------------
//
// The database type of the session is a 15-character blank-padded text. It
// matches a name only when it is the name followed by blanks over the full
// 15 characters: "SQLSERVERX" and "sqlserver" are other types. A wider
// field is compared on its first 15 characters.

inline constexpr std::size_t database_type_width = 15;

bool is_database_type(FieldBytes type, std::string_view name);
bool is_sqlserver(FieldBytes type);   // "SQLSERVER": static cursor
bool is_sybasesrv(FieldBytes type);   // "SYBASESRV"
bool is_sybaseany(FieldBytes type);   // "SYBASEANY"
bool is_oracle(FieldBytes type);      // "ORACLE": the password writer

// String concatenation: " +  " (blank, plus, two blanks) for SQLSERVER and
// SYBASESRV, " || " for any other type.
Literal concat_operator(FieldBytes type);

// Outer joins: the three named types write "LEFT OUTER JOIN"; any other
// type lists the table in FROM and marks its columns with "(+)".
bool uses_left_outer_join(FieldBytes type);
inline constexpr Literal left_outer_join{"LEFT OUTER JOIN"};
inline constexpr Literal outer_join_mark{"(+)"};
// The keyword of the type's form: left_outer_join or outer_join_mark.
Literal outer_join(FieldBytes type);

}  // namespace erp::db
