// What the production-order cost reports share (CSGI0003, and CSGI0004 in
// three currencies): the run-parameter record CSTLHOPR, the work record of
// CSTWHOPR, the row area of the cost queries, the six selection conditions,
// the work file's write protocol, the page heading and the end of the run.
//
// A run: the parameters are read, the work file is created empty, the
// component names come from CHK00087, the six conditions are built, the
// query steps (order headers first) write their rows into the work file,
// the report body prints it back in key order, and the end of the run
// prints the empty-run page when nothing was printed, closes the files and
// deletes the work file.
//
// Cost values are eight components (MAP, MOD, CIF, BEN, CEP, CEI, CGQ,
// DBD) in three currency slots each, the slot varying fastest: position
// 3(c-1)+s of every cost table and every query's amount columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pgms/common/batch_frame.hpp"
#include "pgms/common/work_file.hpp"
#include "pgms/common/report_pages.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/indexed_file.hpp"

namespace erp::db {
class Query;
}

namespace erp::csg {

inline constexpr std::size_t kComponents = 8;
inline constexpr std::size_t kSlots = 3;
inline constexpr std::size_t kCostPositions = kComponents * kSlots;

// The statement text area of the query steps.
inline constexpr std::size_t kStatementSize = 20000;

// Logical names of the run's files.
inline constexpr std::string_view kParameterFile = "CSTLHOPR";
inline constexpr std::string_view kWorkFile = "CSTWHOPR";

// ---------------------------------------------------------------- records

// COST-REPORT-PARAMETER-RECORD: the one record of CSTLHOPR, 234 bytes.
// Dates are day, month, year; a range flag "1" applies its range.
struct CostReportParameters {
    Text<80> heading;            // printed in heading line 1
    Text<1> order_range;         // 80
    Text<10> first_order;        // 81
    Text<10> last_order;         // 91
    Text<1> application_range;   // 101
    Text<15> first_application;  // 102
    Text<15> last_application;   // 117
    Text<1> item_range;          // 132
    Text<16> first_item;         // 133
    Text<16> last_item;          // 149
    Text<1> emission_range;      // 165
    Text<8> first_emission;      // 166
    Text<8> last_emission;       // 174
    Text<1> end_range;           // 182
    Text<8> first_end;           // 183
    Text<8> last_end;            // 191
    Text<5> currency_label[kSlots];  // 199: a blank label leaves the slot's cost lines out
    Text<5> currency_code[kSlots];   // 214: value-column headings of debits and outside processing
    Text<1> open_orders;         // 229: "1" open orders wanted
    Text<1> closed_orders;       // 230: "1" closed orders wanted
    Text<1> analytic;            // 231: "A" analytic title
    Text<2> unused;              // 232

    bool by_order() const { return order_range.view() == "1"; }
    bool wants_open_orders() const { return open_orders.view() == "1"; }
    bool wants_closed_orders() const { return closed_orders.view() == "1"; }
    bool analytic_title() const { return analytic.view() == "A"; }
};
static_assert(sizeof(CostReportParameters) == 234);
static_assert(offsetof(CostReportParameters, order_range) == 80 &&
              offsetof(CostReportParameters, application_range) == 101 &&
              offsetof(CostReportParameters, item_range) == 132 &&
              offsetof(CostReportParameters, emission_range) == 165 &&
              offsetof(CostReportParameters, end_range) == 182 &&
              offsetof(CostReportParameters, currency_label) == 199 &&
              offsetof(CostReportParameters, currency_code) == 214 &&
              offsetof(CostReportParameters, open_orders) == 229 &&
              offsetof(CostReportParameters, analytic) == 231);

// One amount of a cost table: packed signed, 10 integer and 2 decimals.
using CostAmount = SPacked<10, 2>;

// The key and the data fields both work records share: 326 bytes, the key
// the first 39. A default record is the cleared one: text blank, numbers
// zero.
struct CostWorkFields {
    // Key.
    Text<10> order;        // 0: AOPSF_NUM_OP as fetched
    Text<1> section;       // 10: '0' to '9'
    Text<8> date;          // 11: detail date; zeros in '0', '6', '8', '9'
    Text<10> time;         // 19: detail time; zeros in '0', '6', '8', '9'
    Num<10> running;       // 29: fetch position in the detail sections, else 1
    // Data part.
    Text<16> item;             // 39: '0', '6'
    Text<2> revision;          // 55
    Text<15> application;      // 57
    Packed<8, 3> to_make;      // 72
    Packed<8, 3> made;         // 78
    Text<16> material;         // 84: '1', '7'
    Text<55> description;      // 100
    Text<4> unit;              // 155
    SNum<8, 3> quantity;       // 159: '1', '7'
    Text<5> document_type;     // 170
    Text<10> document_number;  // 175
    Text<1> origin;            // 185
    Text<15> batch;            // 186
    Num<5> operation;          // 201: '2', '3'
    Text<15> subcentre;        // 206
    Num<6, 2> hours;           // 221
    Text<5> costing_document;  // 229
    Num<8> booking_date;       // 234
    Text<3> activity;          // 242
    Text<15> machine;          // 245
    Num<10> debit_number;      // 260: '4', '5'
    Num<3> note_line;          // 270
    Text<10> invoice;          // 273
    Text<20> supplier;         // 283
    Text<8> organ;             // 303
    Text<15> registration;     // 311

    static constexpr std::size_t kKeySize = 39;

    // Section '0': the order's header.
    bool header_section() const { return section == "0"; }
    // The booking's costing document: projected or real.
    bool projected_costing() const { return costing_document == "PROJ "; }
    bool real_costing() const { return costing_document == "REAL "; }
};
static_assert(sizeof(CostWorkFields) == 326);
static_assert(offsetof(CostWorkFields, running) == 29 && offsetof(CostWorkFields, item) == 39 &&
              offsetof(CostWorkFields, to_make) == 72 && offsetof(CostWorkFields, made) == 78 &&
              offsetof(CostWorkFields, description) == 100 && offsetof(CostWorkFields, quantity) == 159 &&
              offsetof(CostWorkFields, batch) == 186 && offsetof(CostWorkFields, operation) == 201 &&
              offsetof(CostWorkFields, booking_date) == 234 && offsetof(CostWorkFields, debit_number) == 260 &&
              offsetof(CostWorkFields, registration) == 311);
static_assert(sizeof(CostAmount) == 7);

// Clears the data part of a work record (from offset 39 to its end),
// keeping the key.
template <class Record>
void clear_work_data(Record& r) {
    static const Record cleared{};
    std::memcpy(reinterpret_cast<char*>(&r) + CostWorkFields::kKeySize,
                reinterpret_cast<const char*>(&cleared) + CostWorkFields::kKeySize,
                sizeof(Record) - CostWorkFields::kKeySize);
}

// COST-WORK-RECORD of CSGI0003: 498 bytes, the cost component of a direct
// debit, the sum flag and the cost table of 24 amounts after the shared
// fields.
struct CostWorkRecord : CostWorkFields {
    Text<3> component;                // 326
    Text<1> sum_flag;                 // 329
    CostAmount cost[kCostPositions];  // 330: component c, slot s at 3(c-1)+(s-1)

    // Clears the data part (offsets 39 to 497), keeping the key.
    void clear_data() { clear_work_data(*this); }
    // The amount of component c (1-8) in slot s (1-3).
    CostAmount& amount(std::size_t c, std::size_t s) { return cost[3 * (c - 1) + (s - 1)]; }
};

// COST-WORK-RECORD of CSGI0004: 348 bytes, the sum flag and one amount
// per currency slot (the slot's eight components summed) after the shared
// fields; no cost component.
struct CurrencyWorkRecord : CostWorkFields {
    Text<1> sum_flag;         // 326
    CostAmount slot[kSlots];  // 327, 334, 341

    void clear_data() { clear_work_data(*this); }
    // The amount of slot s (1-3).
    CostAmount& amount(std::size_t s) { return slot[s - 1]; }
    const CostAmount& amount(std::size_t s) const { return slot[s - 1]; }
};

// Every field has alignment 1, so each record's own fields follow the
// shared ones without padding.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(CostWorkRecord) == 498);
static_assert(offsetof(CostWorkRecord, component) == 326 && offsetof(CostWorkRecord, sum_flag) == 329 &&
              offsetof(CostWorkRecord, cost) == 330);
static_assert(sizeof(CurrencyWorkRecord) == 348);
static_assert(offsetof(CurrencyWorkRecord, sum_flag) == 326 && offsetof(CurrencyWorkRecord, slot) == 327 &&
              offsetof(CurrencyWorkRecord, slot[1]) == 334 && offsetof(CurrencyWorkRecord, slot[2]) == 341);
#pragma GCC diagnostic pop

// COST-QUERY-ROW: the row area every cost query fetches into. Each step
// binds the columns it reads; numbers come as text and go through STDR0018.
// This part holds the order-header columns.
struct CostQueryRow {
    // Section '1': the order's requisitions, their quantity and values
    // counted below zero.
    bool requisitions_section() const { return section == "1"; }

    Text<1> section;
    Text<10> order;
    Text<16> item;
    Text<2> revision;
    Text<15> application;
    Text<13> to_make_text;
    Text<13> made_text;
    Text<55> description;
    Text<4> unit;
    Text<15> batch;
    Text<14> total_text[kCostPositions];
    // The numbers after conversion, unsigned as the work record's fields are.
    Num<8, 3> to_make;
    Num<8, 3> made;
    Num<10, 2> total[kCostPositions];

    // Materials and transfers ('1', '7': the item, description, unit and
    // batch above are the material's), direct debits and outside
    // processing ('4', '5'); date, time and values serve both.
    Text<5> document_type;
    Text<10> document_number;
    Text<1> sum_flag;
    Text<1> origin;
    Num<8> date;
    Num<10> time;
    Text<13> quantity_text;
    Text<14> value_text[kCostPositions];
    Num<10> debit_number;
    Num<3> line;
    Text<10> invoice;
    Text<20> supplier;
    Text<8> organ;
    Text<15> registration;
    Text<3> component;
    SNum<8, 3> quantity;
    SNum<10, 2> value[kCostPositions];

    // Booked and standard times ('2', '3').
    Text<15> machine;
    Num<8> start_date;
    Num<10> start_time;
    Num<5> operation;
    Text<15> subcentre;
    Text<3> activity;
    Num<8> booking_date;
    Text<10> hours_text;
    Text<5> costing_document;
    Num<8> accounting_date;
    Num<10> accounting_time;
    Text<14> amount_text[kCostPositions];
    Num<6, 2> hours;
    Num<10, 2> amount[kCostPositions];

    // Cost paid out ('8').
    Text<14> paid_text[kCostPositions];
    Num<10, 2> paid[kCostPositions];

    // Clears the row before a fetch: text blank, numbers zero.
    void clear() { *this = CostQueryRow{}; }
    void clear_order_header() { clear(); }
};

// ---------------------------------------------------------------- conditions

// The text of one selection condition, per column: the literal pieces
// around its values in its two forms.
struct ConditionText {
    std::size_t width;      // of each area
    db::Literal equal;      // " COL = "
    db::Literal from;       // " COL >= "
    db::Literal to;         // " AND COL <= "
    db::Literal equal2;     // " AND COL = "
    db::Literal from2;      // " AND COL >= "
    db::Literal blanks;     // `width` blanks: an area left as the run cleared it
};

// How a condition's values go into SQL.
enum class ValueKind { text, digits, date_dmy };

// Which form of a condition: the first ends in "AND " and precedes the next
// condition; the second starts with " AND" and follows a complete one.
enum class Form { first, second };

// One of the six selection conditions and its two areas. The areas show the
// condition as its statement text carries it (values quoted, quotes
// doubled), cut at the area's width and followed by a NUL when shorter; a
// query step takes the condition itself, its values going into the
// statement through the typed builder.
class SelectionCondition {
public:
    enum class State { untouched, none, equal, range, fixed };

    // Both areas blank: what a run begins with.
    void clear() { state_ = State::untouched; }
    // Both areas of `width` left blank, no condition (the order status
    // when neither status flag is "1").
    void untouched(std::size_t width) {
        width_ = width;
        text_ = nullptr;
        state_ = State::untouched;
    }
    // No condition: both areas NUL and blanks.
    void none(const ConditionText& t) { text_ = &t; state_ = State::none; }
    // Equality when the two values are equal over their whole width, else
    // a range.
    void values(const ConditionText& t, ValueKind kind, std::string_view first, std::string_view last);
    // A condition of literal pieces only (the order status).
    void fixed(std::size_t width, db::Literal first, db::Literal second) {
        width_ = width;
        fixed_[0] = first;
        fixed_[1] = second;
        state_ = State::fixed;
        text_ = nullptr;
    }

    State state() const { return state_; }
    // Appends the form to a statement (nothing for State::none).
    void append(db::SqlBuilder& sql, Form form) const;
    // The area of the form: exactly width() bytes.
    std::string area(Form form) const;
    std::size_t width() const { return text_ ? text_->width : width_; }

private:
    const ConditionText* text_ = nullptr;
    State state_ = State::untouched;
    ValueKind kind_ = ValueKind::text;
    std::string first_, last_;
    std::size_t width_ = 0;
    db::Literal fixed_[2] = {"", ""};
};

// The six conditions, in the order the query steps embed them.
struct SelectionConditions {
    enum { op, application, item, emission_date, end_date, status, count };
    SelectionCondition c[count];

    // Builds them from the parameters. Returns 0, or the result of a range
    // that cannot be used (messages::kInvalidOption for an order number not
    // ten digits, messages::kInvalidDate for a date that is no day): the
    // conditions then stay blank and nothing is to be selected.
    int build(const CostReportParameters& p);
    void clear() {
        for (SelectionCondition& x : c) x.clear();
    }
    // All six in the form given, one after the other.
    void append(db::SqlBuilder& sql, Form form) const {
        for (const SelectionCondition& x : c) x.append(sql, form);
    }
};

// "WHERE" with the company and the unit, then the six conditions: after
// " AND " in their first form, after a blank in their second.
void append_order_where(db::SqlBuilder& sql, const SelectionConditions& where, std::string_view company,
                        std::string_view unit, Form form);

// The order-header statement (sections '0' and '6') for the database type:
// the LEFT OUTER JOIN form for "SQLSERVER", "SYBASESRV" and "SYBASEANY",
// the "(+)" form for any other.
db::SqlBuilder order_header_statement(const SelectionConditions& where, std::string_view company,
                                      std::string_view unit, db::FieldBytes database_type);

// ---------------------------------------------------------------- work file

// The indexed work file CSTWHOPR of one run and its write protocol: the key
// is set in the record area, a read by key follows, and only when that
// reports "23" is the data part cleared, filled and written; an unlock
// follows every try. A second row with an existing key is dropped. Each
// report has its own record layout, the same key at offset 0.
template <class Record>
class BasicCostWorkFile {
public:
    // The record area the query steps fill (the running number of the
    // detail steps lives in its key and carries from row to row).
    Record record;

    // The run's work file (pgms/common/work_file.hpp): STDR0039 kind "I"
    // gives the path; the file is created empty and opened for
    // input-output. A status of the error class is checked through the run
    // (FileError).
    void create(pgms::BatchRun& run, std::string_view program_id) {
        work_.create(run, program_id, sizeof(Record), CostWorkFields::kKeySize);
    }
    // Reads the record whose key is in the record area, repeating while
    // locked ("9D"). "23": the area stays as it was.
    files::FileStatus read_by_key();
    // Writes one record: `fill` moves the section's fields into the
    // cleared data part, only when the key is new. True when written.
    template <class Fill>
    bool write_new(pgms::BatchRun& run, Fill&& fill) {
        const files::FileStatus st = read_by_key();
        bool written = false;
        if (st == files::FileStatus("23")) {
            record.clear_data();
            fill(record);
            const files::FileStatus w = work_.file().write(as_bytes());
            work_.check(run, w);
            written = w.ok();
        } else {
            work_.check(run, st);
        }
        work_.file().unlock();
        return written;
    }
    // Reads the record whose key is in the record area, checking a status
    // of the error class through the run. True when it was found (the
    // area then holds it); "23" leaves the area as it was. The file is
    // not unlocked.
    bool read_existing(pgms::BatchRun& run);
    // Reads the next record in key order, repeating while locked; "10" at
    // the end.
    files::FileStatus read_next();
    files::FileStatus start_first();
    // The file itself: closed and deleted at the run's end, closed where it
    // stands after a fatal error elsewhere.
    pgms::RunWorkFile& file() { return work_; }

private:
    std::span<char> as_bytes() { return {reinterpret_cast<char*>(&record), sizeof record}; }
    pgms::RunWorkFile work_{kWorkFile};
};

using CostWorkFile = BasicCostWorkFile<CostWorkRecord>;
using CurrencyWorkFile = BasicCostWorkFile<CurrencyWorkRecord>;

// ---------------------------------------------------------------- print

// The page heading of the cost reports: lines 1 and 2 (title with the
// order-status word and the analytic or synthetic word) and lines 3 to 7
// from the parameters; lines 8 and 9 (the order being printed and its
// description) are set by the report body.
class CostReportHeading {
public:
    // Line 2 up to column 67 for the parameters.
    static std::string title(const CostReportParameters& p);
    // Lines 3 to 7 into the report, lines 8 and 9 blank. With
    // `placeholders` (the selection conditions were built) a range not
    // applied shows its placeholder as last value (ten "9", fifteen and
    // sixteen "Z", 99/99/9999), else the parameter's own last value.
    void set(pgms::ReportPages& report, const CostReportParameters& p, bool placeholders);
    // Lines 8 and 9 of the pages begun from now on.
    void set_order_lines(pgms::ReportPages& report, std::string_view line8, std::string_view line9);

private:
    void apply(pgms::ReportPages& report, std::string_view line8, std::string_view line9);
    std::string line5_, line7_;
};

// The empty-run line.
inline constexpr std::string_view kEmptyRunLine = "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *";

// PRINT-PAGE-HEADING: a new page (its nine heading lines, the count 11)
// when more than 55 lines are used.
void print_page_heading(pgms::BatchRun& run, pgms::ReportPages& report, std::string_view logical_name);

// END-OF-RUN: the empty-run page when nothing was printed, the report's
// end (":LP:" ejects), the work file closed and deleted. A file error ends
// through the run's check (FileError).
template <class Record>
void end_of_run(pgms::BatchRun& run, pgms::ReportPages& report, BasicCostWorkFile<Record>& work,
                std::string_view print_name);

// The numeric-text converter STDR0018 on a fetched column: the text
// left-justified in 18 characters, blank-filled.
Decimal converted(std::string_view fetched);

// ---------------------------------------------------------------- query steps

// One query step of a cost report: its statement, the columns it binds
// into COST-QUERY-ROW, the clearing of those columns before each fetch,
// the conversion of its numbers after it and the writer of each row.
struct QueryStep {
    std::string_view name;  // shown in the run's progress
    std::function<db::SqlBuilder()> statement;
    std::function<void(db::Query&)> bind;
    std::function<void()> clear;
    std::function<void()> convert;
    // Writes the row's records; returns how many were new.
    std::function<std::size_t()> write;
};

// Runs a step: the statement (one that cannot be built selects nothing),
// the fetch loop to the first fetch that delivers no row, the writer per
// row and the progress per row; its last progress line counts the rows
// read and the records written. A database failure is reported and lets
// the run go on, but the run's report is marked incomplete. Returns the
// rows read.
std::size_t run_query_step(pgms::BatchRun& run, const QueryStep& step);

// The order-header columns bound in select-list order.
void bind_order_header(db::Query& query, CostQueryRow& row);
// Their numbers through STDR0018 into the row's unsigned fields.
void convert_order_header(CostQueryRow& row);

// ---------------------------------------------------------------- the program

// The run of a cost report, shared by CSGI0003 and CSGI0004: START-RUN,
// the program's own first step (CSGI0003 asks CHK00087 for the component
// names), the six builders, the five query steps with the writers of the
// record layout (cost_queries.hpp), the program's report body and
// END-OF-RUN, with the file-error rule of the batch frame. The queries and
// the body run only when the result code holds "00000" after the first
// step; a report without one runs with the code as it was passed.
template <class Record>
class CostReportProgram : public pgms::BatchProgram {
protected:
    virtual std::string_view version() const = 0;
    // The logical name of the print file.
    virtual std::string_view print_name() const = 0;
    // The step after the heading is set and before the conditions are
    // built; it may change the result code.
    virtual void first_step() {}
    // PRINT-ORDERS: the work file read back in key order and printed.
    virtual void print_orders() {}

    void run_batch(pgms::BatchRun& run) final;

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    CostReportParameters params_;
    SelectionConditions where_;
    BasicCostWorkFile<Record> work_;
    CostQueryRow row_;
    CostReportHeading heading_;

private:
    void run_cost_report();
    Text<21> stamp_;
    std::string title_;
};

}  // namespace erp::csg
