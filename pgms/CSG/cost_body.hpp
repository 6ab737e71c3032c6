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

private:
    Amount a_[kSlots][Entries];
};

// PRINT-TOTALS and the classified tables: per slot the eight components
// and, as entry 9, their sum.
class CostTotals : public SlotTotals<true, kComponents + 1> {
public:
    // Adds the slot's eight amounts of a record to entries 1-8 of the slot
    // and sets entry 9 to the sum of entries 1-8.
    void add_components(const CostWorkRecord& r, std::size_t slot);
    // Entry 9 is zero in all three slots: the total kinds that may be
    // skipped print nothing.
    bool sums_zero() const;
    // Slot by slot, all nine amounts: a + b (ADD-ENTRIES-AND-RETURNS).
    static CostTotals sum(const CostTotals& a, const CostTotals& b);
};

// DEBIT-TOTALS and OUTSIDE-TOTALS: one unsigned amount per slot.
using SlotSums = SlotTotals<false, 1>;

// Hours of a time line, HHHH:MM:SS from hours with two decimals (6 + 2
// digits): the whole hours modulo 10,000 as ZZZ9, minutes and seconds by
// truncation.
std::string hours_text(const Decimal& hours);
// The hours of a time section's total, HHHHH:MM:SS from 8 + 2 digits: the
// whole hours modulo 100,000 as ZZZZ9.
std::string total_hours_text(const Decimal& hours);

// What the body reads and writes through: the work file's record area, its
// START on the lowest key and its next read (repeating while locked), the
// file-status check of the run (ends the run on an error-class status)
// and the progress of the orders printed.
struct CostBodyFiles {
    CostWorkRecord* record = nullptr;
    std::function<files::FileStatus()> start;
    std::function<files::FileStatus()> next;
    std::function<void(files::FileStatus, std::string_view logical_name)> check;
    std::function<void(std::size_t orders, std::string_view order)> progress;
};

// The work file of a run with the run's check and progress.
CostBodyFiles work_file_body(pgms::BatchRun& run, CostWorkFile& work);

// The body frame: the read-back, the order break, the section dispatch and
// the page control. A report supplies the sections.
class CostBodyFrame {
public:
    CostBodyFrame(pgms::ReportPages& report, CostReportHeading& heading, CostBodyFiles files,
                  std::string_view print_name)
        : report_(report), heading_(heading), files_(std::move(files)), print_name_(print_name) {}
    virtual ~CostBodyFrame() = default;

    // PRINT-ORDERS: from the lowest key to the end of the file; an empty
    // file prints nothing. Returns the orders printed.
    std::size_t print_orders();

protected:
    // The section step of the current record's code; returns with the
    // first record of another section, order or the end of file current.
    virtual void print_section(char code) = 0;
    // The order line and the description line of the page heading from
    // the order's first record.
    virtual void order_lines(std::string& line8, std::string& line9) const;

    const CostWorkRecord& rec() const { return *files_.record; }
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
    CostBodyFiles files_;
    std::string_view print_name_;
    bool eof_ = false;
    Text<10> order_;
};

// The body of CSGI0003: eight cost components per currency slot.
class OneCurrencyBody : public CostBodyFrame {
public:
    OneCurrencyBody(pgms::ReportPages& report, CostReportHeading& heading, CostBodyFiles files,
                    std::string_view print_name, const CostReportParameters& params,
                    const std::array<Text<13>, kComponents>& names);

protected:
    void print_section(char code) override;

private:
    enum class Kind { booked, standard };

    void print_times(Kind kind);
    void print_values(char code);
    void print_order_total(char code);
    void print_movements(char code);

    // Section blocks.
    void title_line();
    void time_block(Kind kind);
    void value_block(char code);
    void material_block(bool transfers);

    // Cost lines of the slots whose label is set.
    void record_cost_lines();
    void added_cost_lines();
    void total_cost_lines();
    void classified_cost_lines();
    void cost_line(std::size_t slot, const std::array<Decimal, kComponents + 1>& amounts);
    // A labelled total block: its page check, the section block on a new
    // page, the label line and the cost lines of PRINT-TOTALS.
    void total_block(std::string_view label, bool transfers);

    const CostReportParameters& params_;
    std::string currency_heading_;
    std::string title_;
    std::uint64_t detail_count_ = 0;
    Num<8, 2> hours_total_;
    CostTotals print_totals_, planned_, manual_, losses_, entries_, returns_;
};

}  // namespace erp::csg
