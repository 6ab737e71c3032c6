// The analyses of other parties' goods in stock: what MTLI0002 (analytic,
// per receiving note, invoice and lot) and MTLI0003 (synthetic, per item)
// share.
//
// Both read the same run-parameter record ADMLEMTE (140 characters):
//
//    1- 80 heading text           102     item flag ("1" = selected)
//   81     commodity flag         103-118 first item   119-134 last item
//   82- 91 first commodity code   135     planner flag
//   92-101 last commodity code    136-137 first planner  138-139 last planner
//                                 140     print option ("0" every item,
//                                         "1" items with a difference)
//
// A range whose flag is not "1" gets its last value all "Z" (first value as
// read), in the record and in the heading. Selected ranges restrict the
// statements: an equal pair as "=", another pair as ">=" and "<="; the
// bounds enter through the typed builder at their full width, so a quote in
// a code stays data.
//
// The run (AnalysisRun::run): the date and time of the heading (STDR0033),
// the parameter record, the print file, a new empty work file in the
// temporary folder (STDR0039 "N"); when RESULT-CODE is "00000" the
// program's query and print; then the end step: a report with no page gets
// the heading of page 1 and the empty-run line, the work file is closed
// and deleted (STDR0019 "D") and so is the parameter file (STDR0019 "F").
// A file status of the error class goes to STDR0028 and ends the run at
// once: print path blank, nothing deleted. A statement that failed (its
// failure reported through STDR0015) is not an empty run: the report gets
// an error line in place of the empty-run line, or after what it printed,
// and the run ends with a failure code.
//
// The statements are UNIONs of branches, one per source of goods; a branch
// is data (select list, FROM per dialect, the WHERE pieces and their range
// slots), so the branches of stock, production-order lots and finished
// lots are written once for both programs.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/common/batch_frame.hpp"
#include "pgms/common/report_pages.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/indexed_file.hpp"

namespace erp::mtl::analysis {

// ANALYSIS-PARAMETERS, the record of ADMLEMTE.
struct Parameters {
    Text<80> heading;
    Text<1> commodity_flag;
    Text<10> commodity_from, commodity_to;
    Text<1> item_flag;
    Text<16> item_from, item_to;
    Text<1> planner_flag;
    Text<2> planner_from, planner_to;
    Text<1> print_option;

    bool item_selected() const { return item_flag == "1"; }
    bool commodity_selected() const { return commodity_flag == "1"; }
    bool planner_selected() const { return planner_flag == "1"; }
    // The last value of every unselected range becomes all "Z".
    void adjust();
    // True when a finished lot's component passes the selected ranges
    // (unselected ranges let everything through).
    bool component_passes(std::string_view item, std::string_view commodity, std::string_view planner) const;
};
static_assert(sizeof(Parameters) == 140);

inline constexpr std::size_t kStatementBuffer = 20000;
inline constexpr std::string_view kParameterFile = "ADMLEMTE";
inline constexpr std::string_view kEmptyRun = "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *";
// A sum of an item beyond 8 integer digits: printed in place of its lines.
inline constexpr std::string_view kOverflow = "*** QUANTIDADE ACIMA DE 99.999.999,999: ITEM NAO IMPRESSO ***";

// The five places where the goods are, in the order of the work records'
// quantities: the fiscal quantity of open entry invoices (source "1"),
// received not accepted ("5"), lot stock ("2"), lots served to open
// orders ("3") and components of finished lots ("4").
enum Source : std::size_t { kFiscal, kReceiving, kStock, kOrder, kComponent };

// The item column that an item range restricts in a branch.
enum class ItemColumn { none, anfms, aestq, aoplo, anrmi };

// One branch of a UNION: its select list, its FROM clause per dialect
// (ANSI: the outer join of the planner follows ENGAITDT; other: ADMAPEST
// listed and the "(+)" tail after the conditions), the company and unit
// conditions, then the item range, `middle`, the commodity range, `tail`,
// the planner range and `group_by`. A branch without item master data
// (finished lots) has no outer join, tail or range but what `middle` holds.
struct Branch {
    db::Literal select;
    db::Literal from;        // the FROM clause up to ENGAITDT (or whole)
    db::Literal from_other;  // the other dialect's FROM clause
    db::Literal company;     // "WHERE X_EMPRESA = "
    db::Literal unit;        // " AND X_UNIDADE = "
    ItemColumn item = ItemColumn::none;
    db::Literal middle;
    db::Literal tail = "";
    db::Literal group_by = "";
    bool master_data = true;
};

// The branches both programs read: stock of lots received from other
// parties (source "2"), such lots served to open production orders ("3")
// and the stock of finished lots ("4").
extern const Branch kLotStock;
extern const Branch kOrderLots;
extern const Branch kFinishedLots;
// The open entry invoices of other parties (source "1") and the receiving
// lines not confirmed (source "5"): the programs select and group them
// differently, over the same conditions.
Branch invoice_branch(db::Literal select, db::Literal group_by);
Branch receipt_branch(db::Literal select, db::Literal from, db::Literal from_other, db::Literal tail,
                      db::Literal group_by);

// Builds statements for one run: dialect, company, unit and ranges.
class StatementBuilder {
public:
    StatementBuilder(const Parameters& p, std::string_view database_type, std::string_view company,
                     std::string_view unit);
    // The UNION of `branches` and the ORDER BY text.
    db::SqlBuilder statement(std::span<const Branch* const> branches, db::Literal order_by) const;
    bool ansi() const { return ansi_; }

private:
    void branch(db::SqlBuilder& s, const Branch& b) const;
    void item(db::SqlBuilder& s, ItemColumn c) const;
    const Parameters& p_;
    bool ansi_;
    Text<2> company_;
    Text<8> unit_;
};

// The statements of the two programs: MTLI0002's receipts (sources "1" and
// "5") and stock ("2", "3", "4"), MTLI0003's one statement of all five.
db::SqlBuilder analytic_receipts(const StatementBuilder& b);
db::SqlBuilder analytic_stock(const StatementBuilder& b);
db::SqlBuilder synthetic_statement(const StatementBuilder& b);

// A quantity of the work records: 9(8)V9(3).
inline bool fits_quantity(const Decimal& v) { return v.abs() < Decimal::parse("100000000"); }

// A summed quantity as the driver returns it, without its sign and cut to
// three decimals (a sum in binary floating point is rounded to them).
// Nothing when it is no number.
std::optional<Decimal> quantity_of(std::string_view text);

// Printed quantities: 13 characters (12345.678,123), the difference 14
// with a floating minus.
std::string quantity_text(const Decimal& v);
std::string difference_text(const Decimal& v);

// One component of a finished lot (CHK00208 "1"), with the master data
// that the ranges compare.
struct Component {
    std::string item;         // 16
    std::string lot;          // 15
    Decimal quantity;
    std::string description;  // 55, CHK00002 "3"
    std::string unit;         // 4
    std::string commodity;    // 10
    std::string planner;      // 2, CHK00016 "3"
    std::string origin;       // 1, CHK00003 "1"
};

// A lot's receiving note (CHK00210 "2"); nothing when the lot has none.
struct LotReceipt {
    std::string note_number;    // 10 digits
    std::string supplier_type;  // 1
    std::string supplier;       // 5
    std::string invoice;        // 10
};

// The run both programs share: parameters, files, the end step.
class AnalysisRun {
public:
    AnalysisRun(pgms::BatchRun& run, std::string_view work_name, std::size_t work_record, std::size_t work_key);

    pgms::BatchRun& batch() { return run_; }
    const Parameters& parameters() const { return params_; }
    db::DbContext context() const { return run_.context(); }
    StatementBuilder statements() const;

    // The whole run: `heading` the report's lines 1-2, `line6_left` the
    // labels left of the stock columns on heading line 6, `body` the query
    // and the print (called only when RESULT-CODE is "00000").
    void run(const pgms::PageHeading& heading, std::string_view line6_left, std::string_view print_name,
             const std::function<void(pgms::ReportPages&)>& body);

    files::IndexedFile& work() { return *work_; }
    // The file-status check of the work file (throws FileError).
    void check_work(files::FileStatus st) { run_.check_file(st, work_name_); }
    void check_print(files::FileStatus st) { run_.check_file(st, print_name_); }

    // A statement failed: the report says so and the run ends with a failure.
    void query_failed() { query_failed_ = true; }
    // An item whose sums passed 8 integer digits (printed as an error line).
    void overflow(std::string_view item);
    bool overflowed(std::string_view item) const { return overflowed_.contains(std::string(item)); }

    // The components of a finished lot that pass the ranges, with a
    // quantity and a lot (CHK00208 "1", CHK00002 "3", CHK00003 "1",
    // CHK00016 "3"), in the order CHK00208 gives them.
    std::vector<Component> components(std::string_view item, std::string_view lot, const Decimal& quantity);
    // CHK00210 "2": the receiving note through which a lot entered.
    std::optional<LotReceipt> lot_receipt(std::string_view item, std::string_view lot);

private:
    pgms::BatchRun& run_;
    Parameters params_;
    std::string work_name_;
    std::string print_name_;
    std::size_t work_record_;
    std::size_t work_key_;
    std::unique_ptr<files::IndexedFile> work_;
    bool query_failed_ = false;
    std::set<std::string> overflowed_;
};

// Runs one statement of an analysis: binds `fields` in order and calls
// `row` after each fetch. False when the statement or a fetch failed.
bool run_query(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> fields,
               const std::function<void()>& row);

// The heading lines 3 to 8 of both analyses.
void set_heading(pgms::ReportPages& report, const Parameters& p, std::string_view line6_left);

}  // namespace erp::mtl::analysis
