// The frame every record lookup reader is built on.
//
// A reader is a program whose parameter list is: the operation code (text
// 18), its keys and results, then the reader tail: RESULT-CODE (digits 5),
// the window id (text 8), company (text 2), unit (text 8), database type
// (text 15) and the two handles (binary 4). It reads and never writes.
//
// One call runs the entry steps (RESULT-CODE "00000", the window id kept)
// and then the step of the first operation name that equals the operation
// code over its 18 characters; any other code reads nothing.
//
// Statements are built with the typed SQL builder into a 10000-character
// statement text and run through the reader form of the statement runner:
// every column is bound as text into a row buffer whose fields have the
// widths the reader names, digit fields reset to zeros and text fields to
// spaces before every fetch (so a NULL column reads as its reset value).
// A single-record read that finds no row writes no result field.
//
// Numbers fetched as text go through the numeric-text converter STDR0018
// (or STDR0017 for values with more than eight decimals) and are then moved
// into their field as a MOVE does: further decimals and high integer digits
// dropped, the sign dropped in an unsigned field. A fetched number with more
// integer digits than the converter keeps (10, or 8 for STDR0017) is refused
// before the converter would cut it. Sums and other values the
// readers compute are stored only when they fit their field: a value that
// does not fit is refused and the call ends with RESULT-CODE 01599 ("Falha na
// Leitura do Registro selecionado") instead of a wrapped amount. A key that
// cannot be written into a statement (letters in a digits key) ends the
// same way. A call that ends with 01599 puts back every parameter before the
// tail as the caller passed it, so a window never shows half a record.
//
// A digits key left blank (a window field the user did not fill) is no
// error: it goes into the statement as its blanks, which no stored number
// holds, so the read finds no row and the reader answers its not-found
// message (after clearing what it clears before reading).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "messages/read_failed.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::db {
class Query;
}  // namespace erp::db

namespace erp::lkp {

inline constexpr std::size_t kOperationWidth = 18;
// Width at which numbers are fetched: the converter's input (STDR0018 takes
// 18 characters), so that a value too large for its field is seen and
// refused (01599) rather than cut by the driver.
inline constexpr std::size_t kConverterInput = 18;
inline constexpr std::size_t kStatementSize = 10000;

// A value computed by a reader that does not fit its result field.
class FieldOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// ------------------------------------------------------------------ columns

// How a fetched column reaches its parameter.
enum class Move : std::uint8_t {
    none,          // fetched, used by the reader's own steps
    copy,          // copied as it came (text, codes and digit fields)
    date,          // year-month-day turned into day-month-year
    number,        // through STDR0018 into an unsigned display field
    signed_number, // through STDR0018 into a signed display field
    fine_number,   // through STDR0017 into an unsigned display field
};

// One column of a SELECT list: the width of its text in the row buffer, its
// reset value, and where it goes. A target is parameter `param` (counted from
// 1 as in the parameter tables), or the `length` bytes at `offset` inside it.
struct Column {
    std::size_t width = 0;
    db::Kind kind = db::Kind::Text;
    Move move = Move::none;
    std::size_t param = 0;
    int decimals = 0;
    std::size_t offset = 0;
    std::size_t length = 0;  // 0: the whole parameter from offset on
};

// Builders for the column tables of the readers.
constexpr Column text(std::size_t width, std::size_t param = 0) {
    return {width, db::Kind::Text, param ? Move::copy : Move::none, param};
}
constexpr Column code(std::size_t width, std::size_t param = 0) {
    return {width, db::Kind::Digits, param ? Move::copy : Move::none, param};
}
constexpr Column date(std::size_t param = 0) {
    return {8, db::Kind::Digits, param ? Move::date : Move::none, param};
}
constexpr Column number(std::size_t width, std::size_t param = 0, int decimals = 2) {
    return {width, db::Kind::Text, param ? Move::number : Move::none, param, decimals};
}
constexpr Column fine_number(std::size_t width, std::size_t param, int decimals) {
    return {width, db::Kind::Text, Move::fine_number, param, decimals};
}
// A signed field of `length` digits at `offset` inside parameter `param`.
constexpr Column signed_number_at(std::size_t width, std::size_t param, std::size_t offset,
                                  std::size_t length, int decimals = 2) {
    return {width, db::Kind::Text, Move::signed_number, param, decimals, offset, length};
}
// The same for the fields of a row inside a table parameter: a text or a
// digits field of the column's width, a date, and numbers (through STDR0018,
// or STDR0017 for the fine ones) into `length` digits, all at `offset`.
// deliver(row, base) adds the row's start to every offset.
constexpr Column text_at(std::size_t width, std::size_t param, std::size_t offset) {
    return {width, db::Kind::Text, Move::copy, param, 0, offset, width};
}
constexpr Column code_at(std::size_t width, std::size_t param, std::size_t offset) {
    return {width, db::Kind::Digits, Move::copy, param, 0, offset, width};
}
constexpr Column date_at(std::size_t param, std::size_t offset) {
    return {8, db::Kind::Digits, Move::date, param, 0, offset, 8};
}
constexpr Column number_at(std::size_t width, std::size_t param, std::size_t offset,
                           std::size_t length, int decimals = 2) {
    return {width, db::Kind::Text, Move::number, param, decimals, offset, length};
}
constexpr Column fine_number_at(std::size_t width, std::size_t param, std::size_t offset,
                                std::size_t length, int decimals) {
    return {width, db::Kind::Text, Move::fine_number, param, decimals, offset, length};
}

// The row buffer of one statement: a field per column of the SELECT list.
class Row {
public:
    explicit Row(std::span<const Column> columns);
    Row(std::initializer_list<Column> columns)
        : Row(std::span<const Column>(columns.begin(), columns.size())) {}

    // The text of column n, counted from 1 as in the SELECT list.
    std::string_view operator()(std::size_t n) const;
    std::span<const Column> columns() const { return columns_; }
    std::size_t size() const { return columns_.size(); }

    // Every field to its reset value: digits zeros, text spaces.
    void reset();
    void bind(db::Query& query);

    // The whole record, column after column (what a list keeps of a row).
    std::string_view image() const { return bytes_; }
    // The record back from a kept image: its leading bytes, the rest blank.
    void assign(std::string_view image);

private:
    std::vector<Column> columns_;
    std::vector<std::size_t> offsets_;
    std::string bytes_;
};

// ------------------------------------------------------------- field moves

// Text MOVE: copied, cut or blank-padded on the right.
void put_text(const ArgView& field, std::string_view text);
// Eight characters year, month, day into a digits-8 field day, month, year.
void put_date(const ArgView& field, std::string_view ymd);
void put_date_span(std::span<char> field, std::string_view ymd);
// A number into a display field as a MOVE does (further decimals and high
// integer digits dropped; the sign dropped unless signed).
void put_number(std::span<char> field, int decimals, const Decimal& value, bool is_signed = false);
// A computed number into a display field only when it fits: its integer
// digits must fit the field (decimals beyond the field's are cut) and a
// negative value needs a signed field. Otherwise FieldOverflow, field
// untouched.
void put_checked(std::span<char> field, int decimals, const Decimal& value, bool is_signed = false);
// The integer digits of a numeric text as the driver delivers it
// ("-19999999999.98", "  0012.5", "1.0e+11"), leading zeros not counted.
// A text that is not a number counts 0: the converter refuses it.
int integer_digits(std::string_view text);
// The value of a display field.
Decimal value_of(std::span<const char> field, int decimals, bool is_signed = false);
// Adds an amount to an unsigned display field, only when the sum fits
// (put_checked).
void add_checked(std::span<char> field, int decimals, const Decimal& amount);

// ------------------------------------------------------------- keys

// Writes a digits key into a statement. A key of digits goes in as the
// builder writes digits; a key of digits and blanks with at least one blank
// goes in as it is, between quotes, and matches no row (stored numbers are
// all digits). Any other character is refused (db::SqlValueError) before the
// statement exists.
db::SqlBuilder& digits_key(db::SqlBuilder& sql, db::FieldBytes key);

// ------------------------------------------------------------- decodings

struct Decoding {
    char code;
    std::string_view text;
};

// Writes the text of `code` into the field (blank-padded). A code outside
// the table leaves the field unwritten, or blanks it when blank_unknown.
void decode(const ArgView& field, char code, std::span<const Decoding> table,
            bool blank_unknown = false);

// ANFCD_FLAG_NOTA to the invoice-flag text (10); unknown codes: not written.
inline constexpr Decoding kInvoiceFlag[] = {
    {' ', "EMITIDA"}, {'I', "IMPRESSA"}, {'C', "CANCELADA"}, {'K', "CONFIRMADA"}};
// ANFCD_STS_NFE to the NF-e status text (11); unknown codes: spaces.
inline constexpr Decoding kNfeStatus[] = {
    {' ', "EMITIDA"},    {'A', "ALTERADA"}, {'E', "ENVIADA"},    {'P', "AUTORIZADA"},
    {'C', "CANCELADA"}, {'D', "DENEGADA"}, {'I', "INUTILIZADA"}};
// ANFLN_CST_ISS to the ISS situation text (10); unknown codes: not written.
inline constexpr Decoding kIssSituation[] = {
    {'N', "NORMAL"}, {'R', "RETIDA"}, {'S', "SUBSTITUTA"}, {'I', "ISENTA"}};
// ANFLN_TIPO_LINHA to the line-type text (7); unknown codes: not written.
inline constexpr Decoding kLineType[] = {{'S', "SERVICO"}, {'O', "OUTROS"}, {'P', "PRODUTO"}};

// "1" when the text is exactly `yes` in its first character, else "0".
inline char flag_digit(std::string_view text, char yes) {
    return !text.empty() && text[0] == yes ? '1' : '0';
}

// ------------------------------------------------------------- one call

// Where the tail of a parameter list starts and whether it carries a window
// id: readers (RESULT-CODE, window id, company, unit, database type, two
// handles), the shared routines (the same without the window id) and the
// cursor list readers (the readers' tail without RESULT-CODE) and the table
// readers (company, unit, database type, two handles: no RESULT-CODE).
enum class TailKind : std::uint8_t { reader, routine, cursor, table };

// One call of a reader or routine: its arguments, the session, the last
// return code, and the statement and conversion steps of the frame.
class Reading {
public:
    Reading(Args args, TailKind tail);

    // Parameter n, counted from 1 as in the parameter tables.
    const ArgView& p(std::size_t n) const;
    std::string_view operation() const { return args_[0].str(); }
    bool operation_is(std::string_view name) const;

    // The parameters before the tail: operation code, keys and results.
    Args own_parameters() const { return args_.first(tail_); }
    // RESULT-CODE; cursor and table readers have none (std::logic_error).
    const ArgView& result() const;
    const ArgView& window_id() const;
    // The session fields are the last five of every tail.
    const ArgView& company() const { return args_[args_.size() - 5]; }
    const ArgView& unit() const { return args_[args_.size() - 4]; }
    const ArgView& database_type() const { return args_[args_.size() - 3]; }
    const ArgView& env_handle() const { return args_[args_.size() - 2]; }
    const ArgView& conn_handle() const { return args_[args_.size() - 1]; }
    const db::DbContext& db() const { return db_; }

    void set_result(int message);
    // RESULT-CODE is "00000".
    bool ok() const;

    // A statement text of the frame's size.
    static db::SqlBuilder statement() { return db::SqlBuilder(kStatementSize); }

    // Single-record read: one fetch. True when a row came into the buffer.
    bool read_one(const db::SqlBuilder& sql, Row& row);
    // Fetch loop: on_row() after every row; it returns false to stop. The
    // loop goes on only while the last return code is 0, so a called
    // routine that failed on a row (the converter refusing a text) ends it.
    void read_each(const db::SqlBuilder& sql, Row& row, const std::function<bool()>& on_row);
    // The same loop with the rows taken as the database reaches them
    // (db::Query::stream), not read whole first: for a loop that saves
    // nothing, which may stop long before the last row.
    void stream_each(const db::SqlBuilder& sql, Row& row, const std::function<bool()>& on_row);

    // Moves every mapped column of the row into its parameter.
    // `base` is added to every column's offset: the start of a table row.
    void deliver(const Row& row, std::size_t base = 0);

    // Numeric text to number: STDR0018 (10 integer and 8 decimal digits) and
    // STDR0017 (8 and 10).
    Decimal number(std::string_view text);
    Decimal fine_number(std::string_view text);
    // STDR0016: 18 characters in, 8 integer and 10 decimal digits.
    Decimal quantity_number(std::string_view text);

    // Calls another program by name; its return code becomes the last one.
    template <class... F>
    int call(std::string_view path, F&... fields) {
        rc = erp::call(path, fields...);
        return rc;
    }

    // The last return code (of a database call or a called program): what
    // the program returns.
    int rc = 0;

private:
    Decimal convert(std::string_view text, std::string_view converter, std::size_t in_width,
                    int integers, int decimals);
    void start(db::Query& query, const db::SqlBuilder& sql, Row& row, bool streamed = false);
    bool fetch(db::Query& query, Row& row);

    Args args_;
    std::size_t tail_;  // the first parameter of the tail
    TailKind kind_;
    db::DbContext db_;
};

// Runs one step of a call, turning the data failures of the frame (a value
// that does not fit, a key that cannot be written into a statement, a
// caller's number field that is not numeric) into RESULT-CODE 01599. True
// when the step ran to its end.
template <class F>
bool without_data_failure(F&& step) {
    try {
        step();
        return true;
    } catch (const FieldOverflow&) {
    } catch (const db::SqlValueError&) {
    } catch (const std::invalid_argument&) {
    }
    return false;
}

template <class F>
bool step_guarded(Reading& r, F&& step) {
    if (without_data_failure(std::forward<F>(step))) return true;
    r.set_result(messages::kReadFailed);
    return false;
}

// The bytes of the parameters before the tail as the caller passed them.
class PassedValues {
public:
    explicit PassedValues(const Reading& r);
    // Every one of those parameters back to what the caller passed.
    void restore() const;

private:
    Args params_;
    std::string bytes_;
};

// ------------------------------------------------------------- the program

// Base of every reader. Self lists its operations as
//   static constexpr Operation<Self> operations[] = {{"NUMERO-NFF", &Self::check}};
// and W... are the widths of its parameters before the tail.
template <class Self>
struct Operation {
    std::string_view name;
    void (Self::*step)(Reading&);
};

template <class Self, std::size_t... W>
class Reader : public Program {
public:
    using Parameters = Params<W..., 5, 8, 2, 8, 15, 4, 4>;

    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    int run(Args args) override {
        Reading r(args, TailKind::reader);
        r.set_result(0);
        text_store(window_id_, r.window_id().str());
        auto& self = static_cast<Self&>(*this);
        for (const auto& op : Self::operations) {
            if (r.operation_is(op.name)) {
                const PassedValues passed(r);
                if (!step_guarded(r, [&] { (self.*op.step)(r); })) passed.restore();
                return r.rc;
            }
        }
        return r.rc;
    }

private:
    char window_id_[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
};

// ------------------------------------------------- routines by function code
//
// The shared routines (validation routines and document readers called by
// name) take a one-character function code as their first parameter, then
// their keys and outputs, then the routine tail. Self lists its steps as
//   static constexpr Function<Self> functions[] = {{'1', &Self::duplicate}, ...};
// and W... are the widths of its parameters between the function code and
// the tail. Self may also
// declare:
//   static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;
//       RESULT-CODE is written only when a step finds nothing or refuses;
//       the default clears it to "00000" before anything else;
//   static constexpr OnFailure on_failure = OnFailure::keep;
//       what a step stored before a data failure (01599) stays; the default
//       puts every parameter before the tail back as the caller passed it;
//       OnFailure::enter_again runs entry() again instead, for a routine
//       whose steps write only what entry() sets (no copy of the
//       parameters on each call);
//   void entry(Reading&);
//       runs on every call, before the dispatch, whatever the code;
//   static constexpr void (Self::*otherwise)(Reading&) = &Self::...;
//       the step of every code the table does not name (without it, such a
//       code runs nothing and changes nothing but what entry() does).
// A step runs guarded as a reader's operation: a value that does not fit, a
// key that cannot be written into a statement (letters in a digits key) or
// a caller's number field that is not numeric ends the call with 01599.

enum class ResultAtEntry : std::uint8_t { cleared, as_passed };
enum class OnFailure : std::uint8_t { restore, keep, enter_again };

template <class Self>
struct Function {
    using Step = void (Self::*)(Reading&);
    char code;
    Step step;
};

template <class Self, std::size_t... W>
class Routine : public Program {
public:
    using Parameters = Params<1, W..., 5, 2, 8, 15, 4, 4>;

    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    int run(Args args) override {
        Reading r(args, TailKind::routine);
        if (result_rule() == ResultAtEntry::cleared) r.set_result(0);
        auto& self = static_cast<Self&>(*this);
        if constexpr (requires { self.entry(r); }) self.entry(r);
        if (const auto step = step_of(r.p(1).data[0])) {
            if constexpr (failure_rule() == OnFailure::restore) {
                const PassedValues passed(r);
                if (!step_guarded(r, [&] { (self.*step)(r); })) passed.restore();
            } else if constexpr (failure_rule() == OnFailure::enter_again) {
                if (!step_guarded(r, [&] { (self.*step)(r); })) self.entry(r);
            } else {
                // Nothing to put back: no copy of the parameters.
                step_guarded(r, [&] { (self.*step)(r); });
            }
        }
        return r.rc;
    }

private:
    static constexpr ResultAtEntry result_rule() {
        if constexpr (requires { Self::result_at_entry; })
            return Self::result_at_entry;
        else
            return ResultAtEntry::cleared;
    }
    static constexpr OnFailure failure_rule() {
        if constexpr (requires { Self::on_failure; })
            return Self::on_failure;
        else
            return OnFailure::restore;
    }
    static typename Function<Self>::Step step_of(char code) {
        for (const auto& f : Self::functions)
            if (f.code == code) return f.step;
        if constexpr (requires { Self::otherwise; })
            return Self::otherwise;
        else
            return nullptr;
    }
};

// A single-record read that tells a statement that failed (reported through
// STDR0015) from one that found no row: a check that answers "no such
// document" must not give that answer when it could not look.
enum class Found : std::uint8_t { row, none, failed };
Found read_one_checked(Reading& r, const db::SqlBuilder& sql, Row& row);

// ------------------------------------------------------------ table readers
//
// The document detail readers that hand back a table take a one-character
// function code, their keys, a count and the table, and then the table
// tail: company, unit, database type and the two handles, without
// RESULT-CODE. They answer only through the count and the table. Self lists
// its steps as a routine does,
//   static constexpr Function<Self> functions[] = {{'1', &Self::read}};
// W... are the widths of its parameters between the function code and the
// tail, and Self declares
//   void entry(Reading&);
//       clears the outputs (count and table); runs on every call, whatever
//       the code, before the dispatch.
// A code the table does not name runs nothing more. A step that ends with a
// data failure (a key that cannot be written into a statement, a value
// that does not fit) leaves the outputs as entry() clears them: the caller
// sees no rows, as after a statement that failed.

template <class Self, std::size_t... W>
class TableReader : public Program {
public:
    using Parameters = Params<1, W..., 2, 8, 15, 4, 4>;

    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    int run(Args args) override {
        Reading r(args, TailKind::table);
        auto& self = static_cast<Self&>(*this);
        self.entry(r);
        for (const auto& f : Self::functions) {
            if (f.code != r.p(1).data[0]) continue;
            if (!without_data_failure([&] { (self.*f.step)(r); })) self.entry(r);
            break;
        }
        return r.rc;
    }
};

// The table step: a table in a caller's parameter, its rows laid out as a
// list of cells (the SELECT list's columns, in row order), and its count.
//
// Cells: each names the width fetched and, for a number converted through
// STDR0018, the width of its field in the row.
constexpr Column text_cell(std::size_t width) { return {width, db::Kind::Text, Move::copy}; }
constexpr Column code_cell(std::size_t width) { return {width, db::Kind::Digits, Move::copy}; }
constexpr Column date_cell() { return {8, db::Kind::Digits, Move::date}; }
constexpr Column number_cell(std::size_t fetched, std::size_t width, int decimals = 2) {
    return {fetched, db::Kind::Text, Move::number, 0, decimals, 0, width};
}

// Where a cell lands: a text field is cleared to blanks, any other to zeros.
constexpr bool numeric_cell(const Column& c) {
    return c.kind == db::Kind::Digits || c.move == Move::number ||
           c.move == Move::signed_number || c.move == Move::fine_number;
}

template <std::size_t N>
struct TableLayout {
    std::size_t count;            // parameter of the count (digits)
    std::size_t table;            // parameter of the table
    std::size_t rows;             // rows of the table: the reader's limit
    std::size_t width;            // bytes of one row
    std::array<Column, N> cells;  // each with its parameter, offset and length
};

// The layout of a table of `rows` rows in parameter `table`, counted in
// parameter `count`: the cells follow one another in the row.
template <std::size_t N>
consteval TableLayout<N> table_layout(std::size_t count, std::size_t table, std::size_t rows,
                                      const Column (&cells)[N]) {
    TableLayout<N> t{count, table, rows, 0, {}};
    for (std::size_t i = 0; i < N; ++i) {
        Column c = cells[i];
        const std::size_t field = c.length ? c.length : c.width;
        c.param = table;
        c.offset = t.width;
        c.length = field;
        t.cells[i] = c;
        t.width += field;
    }
    return t;
}

// The untyped view the steps work on.
struct TableView {
    std::size_t count, table, rows, width;
    std::span<const Column> cells;

    template <std::size_t N>
    constexpr TableView(const TableLayout<N>& t)  // NOLINT: implicit on purpose
        : count(t.count), table(t.table), rows(t.rows), width(t.width), cells(t.cells) {}
};

// Count to zeros and every row cleared (texts blank, numbers zeros).
void clear_table(Reading& r, const TableView& t);
// Runs the statement and copies its rows in arrival order into rows 1, 2 ...
// until the table is full, then sets the count. Rows beyond the table are
// neither fetched nor reported. The outputs are cleared first.
void fill_table(Reading& r, const TableView& t, const db::SqlBuilder& sql);

// A statement whose keys may not be writable. A digits key holding anything
// but digits (or blanks) matches no stored number: there is then no
// statement to run (nullopt), and the read finds no row.
template <class F>
std::optional<db::SqlBuilder> statement_for(F&& build) {
    try {
        return build();
    } catch (const db::SqlValueError&) {
        return std::nullopt;
    }
}

}  // namespace erp::lkp

// ------------------------------------------------- receiving-note readers
//
// The readers of the receiving-note screen and its sub-screens take their
// operation code first, then their keys and results, then nine fields:
// USER-ID (text 15), CALLER-ID (text 8), RECORD-MODE (text 1) and
// RESULT-CODE (digits 5), in an order of the reader's own, followed by
// company, unit, database type and the two handles. Self names the order as
//   static constexpr NoteTail tail = {107, 108, 109, 110};
// (the positions of USER-ID, CALLER-ID, RECORD-MODE and RESULT-CODE,
// counted from 1) and lists its operations as
//   static constexpr NoteOperation<Self> operations[] = {{"NUMERO-NRM", &Self::header}};
// W... are the widths of every parameter before company, the four fields
// included.
//
// One call sets RESULT-CODE to "00000" and runs the step of the first
// operation name that equals the operation code over its 18 characters; any
// other code changes nothing else. A reader without an operation code names
// its one step as
//   static constexpr void (Self::*every_call)(NoteReading&) = &Self::read;
// and runs it on every call. A step runs guarded: a value that does
// not fit its field, a key that cannot be written into a statement or a
// number field that is not numeric ends the call with 01599 and puts back
// every parameter but USER-ID, CALLER-ID and RESULT-CODE (RECORD-MODE
// included) as the caller passed it. A step that must keep what it placed
// before such a failure runs its own part under step_guarded().
//
// lock_record() is the lock step these readers share: the record lock
// routine CHK00250 asked with operation "1", mode "M", the caller's user
// and program, a table name and a key padded with blanks to 80 characters;
// its answer lands in RESULT-CODE ("00000" when the lock is held for this
// user and program, newly or already).
#include <cstring>

namespace erp::lkp {

struct NoteTail {
    std::size_t user_id;
    std::size_t caller_id;
    std::size_t record_mode;
    std::size_t result;
};

// The caller's side of a note reader: one record whose members are the
// reader's parameters in order. FIELDS(X) lists them as X(n, name, type...);
// ERP_NOTE_CALL_RECORD(FIELDS, count) declares the members, kParameters and
// arguments() (every member by reference, in order), and
// call_note_reader() calls the reader with the whole record, returning its
// last return code (the caller judges the call by RESULT-CODE).
#define ERP_NOTE_RECORD_MEMBER(n, name, ...) __VA_ARGS__ name;
#define ERP_NOTE_RECORD_ARG(n, name, ...) ::erp::ArgView{name.data(), sizeof(name)},
#define ERP_NOTE_CALL_RECORD(FIELDS, count)          \
    FIELDS(ERP_NOTE_RECORD_MEMBER)                   \
    static constexpr std::size_t kParameters = count; \
    std::array<::erp::ArgView, kParameters> arguments() { return {FIELDS(ERP_NOTE_RECORD_ARG)}; }

template <class Record>
int call_note_reader(std::string_view path, Record& record) {
    auto args = record.arguments();
    return Registry::instance().call(path, Args(args.data(), args.size()));
}

namespace detail {
// The arguments of a receiving-note reader with its tail laid out as a
// routine's (RESULT-CODE and the five session fields at the end), so that
// the frame's Reading serves them unchanged: parameter n stays n.
struct NoteArgs {
    NoteArgs(Args args, NoteTail tail);
    std::vector<ArgView> views;
};
}  // namespace detail

class NoteReading : private detail::NoteArgs, public Reading {
public:
    NoteReading(Args args, NoteTail tail);

    const ArgView& user_id() const { return p(tail_.user_id); }
    const ArgView& caller_id() const { return p(tail_.caller_id); }
    const ArgView& record_mode() const { return p(tail_.record_mode); }

    // Every parameter but USER-ID, CALLER-ID, RESULT-CODE and the session
    // fields: what a failed step puts back.
    std::vector<ArgView> restorable() const;

private:
    NoteTail tail_;
};

// The lock step: CHK00250 "1", "M", USER-ID, CALLER-ID, `table` (text 8),
// `key` blank-padded to 80, RESULT-CODE and the session fields.
void lock_record(NoteReading& r, std::string_view table, std::string_view key);

// A fetch loop that tells how it ended: true when every database call of
// the statement was accepted (the rows ended, or on_row() stopped the loop),
// false when one was reported through STDR0015. on_row() returns false to
// stop; the loop also stops when the last return code is not 0 after it (a
// called routine that failed on the row).
bool read_each_checked(Reading& r, const db::SqlBuilder& sql, Row& row, const std::function<bool()>& on_row);

template <class Self>
struct NoteOperation {
    std::string_view name;
    void (Self::*step)(NoteReading&);
};

template <class Self, std::size_t... W>
class NoteReader : public Program {
public:
    using Parameters = Params<W..., 2, 8, 15, 4, 4>;

    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    int run(Args args) override {
        NoteReading r(args, Self::tail);
        r.set_result(0);
        // A reader without an operation code (Self::every_call) runs its one
        // step on every call.
        if constexpr (requires { Self::every_call; }) {
            run_step(r, Self::every_call);
        } else {
            for (const auto& op : Self::operations) {
                if (!r.operation_is(op.name)) continue;
                run_step(r, op.step);
                break;
            }
        }
        return r.rc;
    }

private:
    void run_step(NoteReading& r, void (Self::*step)(NoteReading&)) {
        auto& self = static_cast<Self&>(*this);
        const std::vector<ArgView> own = r.restorable();
        std::string passed;
        for (const ArgView& a : own) passed.append(a.data, a.size);
        if (!step_guarded(r, [&] { (self.*step)(r); })) {
            std::size_t at = 0;
            for (const ArgView& a : own) {
                std::memcpy(a.data, passed.data() + at, a.size);
                at += a.size;
            }
        }
    }
};

}  // namespace erp::lkp
