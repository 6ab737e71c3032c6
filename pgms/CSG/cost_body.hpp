// The report body of the cost history report: the work file CSTWHOPR read
// back in key order, each production order on pages of its own (the page
// heading carrying the order line and its description), then its sections
// in the order of their codes, each with its detail lines, the cost lines
// of the currency slots whose label is set, and its totals.
//
// Page control is the cost reports' PRINT-PAGE-HEADING: a new page once
// more than 55 lines are used, the count 11 after the heading; a step that
// finds the count at 11 right after the check treats the page as new and
// writes its section block again. A block is written whole after its
// check, so a page may hold more than 56 lines. Every body line is written
// after advancing one line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "pgms/CSG/cost_report.hpp"
#include "pgms/common/report_pages.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::csg {

// Amounts per currency slot, 10 integer and 2 decimal digits each: signed
// tables drop the integer digits beyond ten, unsigned ones also keep only
// the magnitude of each result, as their fields do.
template <bool Signed, std::size_t Entries>
class SlotTotals {
public:
    using Amount = std::conditional_t<Signed, SNum<10, 2>, Num<10, 2>>;

    void clear() { *this = SlotTotals{}; }
    // Slot 1-3, entry 1-Entries.
    Decimal at(std::size_t slot, std::size_t entry) const { return a_[slot - 1][entry - 1].value(); }
    void set(std::size_t slot, std::size_t entry, const Decimal& v) { a_[slot - 1][entry - 1].set(v); }
    void add(std::size_t slot, std::size_t entry, const Decimal& v) { set(slot, entry, at(slot, entry) + v); }
    // The last entry (a slot's sum) is zero in all three slots: the total
    // kinds that may be skipped print nothing.
    bool sums_zero() const {
        for (std::size_t s = 1; s <= kSlots; ++s)
            if (!at(s, Entries).is_zero()) return false;
        return true;
    }
    // Slot by slot, every amount of `other` added (ADD-ENTRIES-AND-RETURNS).
    void add_table(const SlotTotals& other) {
        for (std::size_t s = 1; s <= kSlots; ++s)
            for (std::size_t e = 1; e <= Entries; ++e) add(s, e, other.at(s, e));
    }

private:
    Amount a_[kSlots][Entries];
};

// PRINT-TOTALS and the classified tables of CSGI0003: per slot the eight
// components and, as entry 9, their sum.
class CostTotals : public SlotTotals<true, kComponents + 1> {
public:
    // Adds the slot's eight amounts of a record to entries 1-8 of the slot
    // and sets entry 9 to the sum of entries 1-8.
    void add_components(const CostWorkRecord& r, std::size_t slot);
};

// The tables of CSGI0004: one signed amount per slot.
using CurrencyTotals = SlotTotals<true, 1>;

// DEBIT-TOTALS and OUTSIDE-TOTALS: one unsigned amount per slot.
using SlotSums = SlotTotals<false, 1>;

// Hours of a time line, HHHH:MM:SS from hours with two decimals (6 + 2
// digits): the whole hours modulo 10,000 as ZZZ9, minutes and seconds by
// truncation.
std::string hours_text(const Decimal& hours);
// The hours of a time section's total, HHHHH:MM:SS from 8 + 2 digits: the
// whole hours modulo 100,000 as ZZZZ9.
std::string total_hours_text(const Decimal& hours);
// DD/MM/YYYY from YYYYMMDD.
std::string date_text(std::string_view ymd);
// HH:MM:SS from the first six characters of a time.
std::string time_text(std::string_view hhmmss);

// What the body reads and writes through: the work file's record area, its
// START on the lowest key and its next read (repeating while locked), the
// file-status check of the run (ends the run on an error-class status)
// and the progress of the orders printed.
template <class Record>
struct CostBodyFiles {
    Record* record = nullptr;
    std::function<files::FileStatus()> start;
    std::function<files::FileStatus()> next;
    std::function<void(files::FileStatus, std::string_view logical_name)> check;
    std::function<void(std::size_t orders, std::string_view order)> progress;
    // An order left out, named on its line of the report (counted by the run).
    std::function<void(std::string_view line)> left_out;
    // Every query of the run read its rows: an order without its header is
    // one whose item is not registered. After a failed query (the report
    // ends incomplete) such orders print as they come.
    bool queries_whole = true;
};

// The work file of a run with the run's check and progress.
template <class Record>
CostBodyFiles<Record> work_file_body(pgms::BatchRun& run, BasicCostWorkFile<Record>& work);

// The body frame: the read-back, the order break, the section dispatch and
// the page control. A report supplies the sections.
template <class Record>
class CostBodyFrame {
public:
    CostBodyFrame(pgms::ReportPages& report, CostReportHeading& heading, CostBodyFiles<Record> files,
                  std::string_view print_name)
        : report_(report), heading_(heading), files_(std::move(files)), print_name_(print_name) {}
    virtual ~CostBodyFrame() = default;

    // PRINT-ORDERS: from the lowest key to the end of the file; an empty
    // file prints nothing. Returns the orders printed. An order whose header
    // the header query did not give (its item is not in the item register)
    // is not printed: a page after the others names each such order.
    std::size_t print_orders();

protected:
    // The section step of the current record's code; returns with the
    // first record of another section, order or the end of file current.
    virtual void print_section(char code) = 0;
    // The order line and the description line of the page heading from
    // the order's first record.
    virtual void order_lines(std::string& line8, std::string& line9) const;

    const Record& rec() const { return *files_.record; }
    // READ-COST-WORK-NEXT.
    void read_next();
    // The current record belongs to the order being printed and has the
    // section code `code`.
    bool in_section(char code) const;
    // PRINT-PAGE-HEADING; true when the page is new.
    bool page_heading();
    // One line after advancing one.
    void write(std::string_view line);

    pgms::ReportPages& report_;

private:
    void print_order();

    CostReportHeading& heading_;
    CostBodyFiles<Record> files_;
    std::string_view print_name_;
    bool eof_ = false;
    Text<10> order_;
};

// The sections of both cost reports: the detail loops with their section
// blocks, the time, direct-debit and outside-processing totals, the
// classification of material movements with their total kinds and skip
// rules, and the order totals. A report gives its layouts (headings, the
// lines of a row, the total lines), how a record's amounts add to a table
// and a slot's amount of a value line.
template <class Record, class Totals>
class CostSections : public CostBodyFrame<Record> {
public:
    using CostBodyFrame<Record>::CostBodyFrame;

protected:
    using Frame = CostBodyFrame<Record>;
    using Frame::rec;
    using Frame::write;

    void print_section(char code) final;

    // The headings of a section block, between its title and its blank line.
    virtual void write_headings(char code) = 0;
    // The lines of the current record of a detail section.
    virtual void write_row(char code) = 0;
    // Adds the current record's amounts to a table.
    virtual void add_amounts(Totals& table) const = 0;
    // The amount of a slot on a direct-debit or outside-processing line.
    virtual Decimal value_amount(std::size_t slot) const = 0;
    // The total lines of a time section (`hours_total_`, `print_totals_`).
    virtual void write_time_total() = 0;
    // The label of total kind k (1-6 materials, 1-3 transfers).
    virtual std::string_view total_label(bool transfers, std::size_t kind) const = 0;
    // The lines of a material or transfer total kind from `print_totals_`.
    virtual void write_movement_total(std::string_view label) = 0;
    // The lines of an order total ('6', '8', '9') between its dashed lines.
    virtual void write_order_total(char code) = 0;

    // The material line of a requisition.
    std::string material_line() const;
    // A time line without its amounts: operation, sub-centre, date and
    // time at their columns, then hours, rate kind and (booked times)
    // booking date, activity and machine from `hours_column` on.
    std::string time_line(bool booked, std::size_t hours_column) const;
    // A direct-debit line without its component and amounts, or an
    // outside-processing line with its amounts at `amount_columns`.
    std::string value_line(char code, const std::size_t (&amount_columns)[kSlots]) const;

    // Transfers are classified by origin and sum flag as requisitions are;
    // without, a transfer goes to the entries or returns by its sign alone.
    bool classify_transfers_ = true;

    Totals print_totals_, planned_, manual_, losses_, entries_, returns_;
    Num<8, 2> hours_total_;

private:
    void title_line();
    void block(char code);
    void print_times(char code);
    void print_values(char code);
    void print_order_total(char code);
    void print_movements(char code);
    void classify(bool by_origin_and_flag);

    std::string title_;
    std::uint64_t detail_count_ = 0;
};

// The body of CSGI0003: eight cost components per currency slot.
class OneCurrencyBody : public CostSections<CostWorkRecord, CostTotals> {
public:
    OneCurrencyBody(pgms::ReportPages& report, CostReportHeading& heading, CostBodyFiles<CostWorkRecord> files,
                    std::string_view print_name, const CostReportParameters& params,
                    const std::array<Text<13>, kComponents>& names);

protected:
    void write_headings(char code) override;
    void write_row(char code) override;
    void add_amounts(CostTotals& table) const override;
    Decimal value_amount(std::size_t slot) const override;
    void write_time_total() override;
    std::string_view total_label(bool transfers, std::size_t kind) const override;
    void write_movement_total(std::string_view label) override;
    void write_order_total(char code) override;

private:
    // Cost lines of the slots whose label is set.
    void record_cost_lines();
    void total_cost_lines();
    void cost_line(std::size_t slot, const std::array<Decimal, kComponents + 1>& amounts);

    const CostReportParameters& params_;
    std::string currency_heading_;
};

// The body of CSGI0004: one amount per currency slot, the three slots side
// by side on every detail and total line, their value columns titled with
// the run's currency codes.
class CurrencyBody : public CostSections<CurrencyWorkRecord, CurrencyTotals> {
public:
    CurrencyBody(pgms::ReportPages& report, CostReportHeading& heading, CostBodyFiles<CurrencyWorkRecord> files,
                 std::string_view print_name, const CostReportParameters& params);

protected:
    void write_headings(char code) override;
    void write_row(char code) override;
    void add_amounts(CurrencyTotals& table) const override;
    Decimal value_amount(std::size_t slot) const override;
    void write_time_total() override;
    std::string_view total_label(bool transfers, std::size_t kind) const override;
    void write_movement_total(std::string_view label) override;
    void write_order_total(char code) override;

private:
    // "VALOR" at each column, the slot's code after one blank.
    std::string values_heading(std::string line, const std::size_t (&columns)[kSlots]) const;
    // The three amounts at their columns.
    static void place_amounts(std::string& line, const std::size_t (&columns)[kSlots],
                              const std::array<Decimal, kSlots>& amounts);
    std::array<Decimal, kSlots> record_amounts() const;
    std::array<Decimal, kSlots> table_amounts(const CurrencyTotals& t) const;

    const CostReportParameters& params_;
};

}  // namespace erp::csg
