// SCHI0003, the consumption variance report ("RELATORIO DE VARIACAO DE
// CONSUMO DE MATERIAL NA OP"): for the production orders of the company and
// unit in the chosen ranges that have a quantity made, the quantity of each
// component served to the order (its allocations, summed by component,
// revision and assembly sequence) against what the product structure plans
// for the quantity made (CHK00015), with the variance in percent and the
// structure's scrap percentage; on request the structure entries no
// allocation matched; then a summary per component over the whole run,
// kept in the work file PLNWVCMO. Prints into PLNRVCMO.
//
// Choices of this system where the run would otherwise do something
// unsound:
// - the fetch filter on product and revision applies only with the product
//   flag "1", as the statement's condition does (a blank record would
//   otherwise drop every row);
// - with no plan (a planned quantity or a summary's planned sum of zero)
//   the variance column is blank, and a variance of more than three whole
//   digits prints as asterisks rather than losing its high digits;
// - the item class and the item kind start blank for each product, so an
//   order whose product the registers do not know never takes another
//   product's kind;
// - a structure CHK00015 had to cut at 500 entries leaves its code (597) as
//   the run's answer, so the caller knows the report lacks plans.
//
// For speed, a product's description and kind are asked once per run, the
// structure once per product, revision and quantity made, and the
// summary's sums of up to 1,000 components are kept in memory until the
// summary prints; the work file ends as the row-by-row way leaves it.
#include "pgms/SCH/SCHI0003.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "messages/0200.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/run_memo.hpp"
#include "pgms/common/selection_flag.hpp"
#include "pgms/common/work_file.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00015.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/SCH/SCHI0003.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/files/indexed_file.hpp"

namespace erp::sch {

namespace {

constexpr std::string_view kParameterName = "PLNLVCMO";
constexpr std::string_view kPrintName = "PLNRVCMO";
constexpr std::string_view kWorkName = "PLNWVCMO";
constexpr std::size_t kStatementSize = 20000;
constexpr std::string_view kDetailTitle = "RELATORIO DE VARIACAO DE CONSUMO DE MATERIAL NA OP";
constexpr std::string_view kDetailTitleMade = "RELATORIO DE VARIACAO DE CONSUMO DE MATERIAL NA OP - FABRICADOS";
constexpr std::string_view kSummaryTitle = "RESUMO DA VARIACAO DE CONSUMO DE MATERIAL NA OP";
constexpr std::string_view kQuantityMask = "ZZZZZZZ9,999";
constexpr std::string_view kSumMask = "ZZZZZ.ZZ9,999";
constexpr std::string_view kScrapMask = "Z9,99";
constexpr int kPageLines = 56;  // a page is full once more than 55 lines are used

const pgms::SelectionPiece kOrderPiece{" AOPSF_NUM_OP = ", " AOPSF_NUM_OP >= ", " AND AOPSF_NUM_OP <= ",
                                       pgms::SelectionPiece::Kind::text};
const pgms::SelectionPiece kComponentPiece{" AALOC_COD_ITEM = ", " AALOC_COD_ITEM >= ", " AND AALOC_COD_ITEM <= ",
                                           pgms::SelectionPiece::Kind::text};
const pgms::SelectionPiece kStartPiece{" AOPSF_DATA_INI = ", " AOPSF_DATA_INI >= ", " AND AOPSF_DATA_INI <= ",
                                       pgms::SelectionPiece::Kind::date_dmy};
const pgms::SelectionPiece kNeedPiece{" AOPSF_DATA_NEC = ", " AOPSF_DATA_NEC >= ", " AND AOPSF_DATA_NEC <= ",
                                      pgms::SelectionPiece::Kind::date_dmy};
const pgms::SelectionPiece kEndPiece{" AOPSF_DATA_TER = ", " AOPSF_DATA_TER >= ", " AND AOPSF_DATA_TER <= ",
                                     pgms::SelectionPiece::Kind::date_dmy};

// BUILD-WHERE-PRODUCT: one product and revision, one product and a range of
// revisions, or a range of products (the revisions then act only through
// the fetch filter).
void product_piece(db::SqlBuilder& sql, const VarianceParameters& p) {
    if (!p.by_product()) return;
    if (p.first_product.view() == p.last_product.view()) {
        sql << " AOPSF_COD_ITEM = ";
        sql.text(p.first_product.view());
        if (p.first_revision.view() == p.last_revision.view()) {
            sql << " AND AOPSF_REVISAO = ";
            sql.text(p.first_revision.view()) << " AND ";
        } else {
            sql << " AND AOPSF_REVISAO >= ";
            sql.text(p.first_revision.view()) << " AND AOPSF_REVISAO <= ";
            sql.text(p.last_revision.view()) << " AND ";
        }
        return;
    }
    sql << " AOPSF_COD_ITEM >= ";
    sql.text(p.first_product.view()) << " AND AOPSF_COD_ITEM <= ";
    sql.text(p.last_product.view()) << " AND ";
}

// CONSUMPTION-ROW: the fetched columns as text, and the two quantities.
struct ConsumptionRow {
    Text<10> order;
    Text<16> product;
    Text<2> product_revision;
    Text<13> made_text;
    Text<16> component;
    Text<2> revision;
    Text<3> sequence;
    Text<13> consumed_text;
    Text<55> description;
    Text<4> unit;

    Num<8, 3> made;
    Num<8, 3> consumed;

    // The two quantities through STDR0018. A text the converter last turned
    // into the number keeps its number: the same text gives the same number
    // (the quantity made repeats on every row of an order).
    void convert() {
        if (!made_known_ || made_text != made_converted_) {
            made.set(pgms::report_number(made_text.view()));
            made_converted_ = made_text;
            made_known_ = true;
        }
        if (!consumed_known_ || consumed_text != consumed_converted_) {
            consumed.set(pgms::report_number(consumed_text.view()));
            consumed_converted_ = consumed_text;
            consumed_known_ = true;
        }
    }

private:
    Text<13> made_converted_, consumed_converted_;  // the texts last converted
    bool made_known_ = false, consumed_known_ = false;
};

// Texts made from a number field's digits are kept for the run (RunMemo):
// the same digits always edit to the same text, and the report's
// quantities repeat from order to order.
constexpr std::size_t kTextsHeld = 10000;

}  // namespace

db::SqlBuilder consumption_statement(const VarianceParameters& p, db::FieldBytes company, db::FieldBytes unit) {
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT AOPSF_NUM_OP,AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_QTD_FABRICAD,AALOC_COD_ITEM,AALOC_REVISAO,"
           "AALOC_SEQ_MONTAGEM,SUM(AALOC_QTD_ATENDIDA),AITCD_DESCRICAO,AITCD_UNID_MEDIDA "
           "FROM CPRAOPSF,ADMAALOC,ENGAITCD WHERE AOPSF_EMPRESA = ";
    sql.text(company) << " AND AOPSF_UNIDADE = ";
    sql.text(unit) << " AND ";
    pgms::add_selection(sql, kOrderPiece, p.order_flag.view(), p.first_order.view(), p.last_order.view());
    product_piece(sql, p);
    pgms::add_selection(sql, kStartPiece, p.start_flag.view(), p.first_start.view(), p.last_start.view());
    pgms::add_selection(sql, kNeedPiece, p.need_flag.view(), p.first_need.view(), p.last_need.view());
    pgms::add_selection(sql, kEndPiece, p.end_flag.view(), p.first_end.view(), p.last_end.view());
    sql << "AOPSF_QTD_FABRICAD <> 0 AND AALOC_EMPRESA = AOPSF_EMPRESA AND AALOC_UNIDADE = AOPSF_UNIDADE AND "
           "AALOC_NUM_OP = AOPSF_NUM_OP AND ";
    pgms::add_selection(sql, kComponentPiece, p.component_flag.view(), p.first_component.view(),
                        p.last_component.view());
    sql << "AITCD_COD_ITEM = AALOC_COD_ITEM "
           "GROUP BY AOPSF_NUM_OP,AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_QTD_FABRICAD,AALOC_COD_ITEM,AALOC_REVISAO,"
           "AALOC_SEQ_MONTAGEM,AITCD_DESCRICAO,AITCD_UNID_MEDIDA "
           "ORDER BY 1,5,6,7";
    return sql;
}

std::string variance_column(const Decimal& consumed, const Decimal& planned) {
    if (planned.is_zero()) return std::string(7, ' ');
    const Decimal v = divide((consumed - planned) * Decimal(100), planned, 2, Rounding::half_away_from_zero);
    if (v.abs() >= Decimal(1000)) return std::string(7, '*');
    return edit(v, "---9,99");
}

namespace {

class SCHI0003 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return "SCHI0003"; }

    void run_batch(pgms::BatchRun& run) override {
        // The program stays loaded between runs: every run starts afresh.
        run_ = &run;
        params_ = VarianceParameters{};
        structure_cut_ = false;
        more_ = false;
        orders_ = rows_ = 0;
        products_.clear();
        held_.clear();
        structures_.clear();
        structure_lines_ = 0;
        quantity_texts_.clear();
        scrap_texts_.clear();
        variance_texts_.clear();
        run.server_stamp(stamp_);
        if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterName)) {
            run.no_report();
            return;
        }
        const pgms::PageHeading heading{"SCHI0003", "01.04",
                                        params_.manufactured_orders_only() ? kDetailTitleMade : kDetailTitle};
        // A file error (reported) ends the run there: the report dropped, the
        // work file and the parameter file left as they stand.
        pgms::run_report_with_work_file(
            run, heading, work_,
            [&](pgms::ReportPages& report) {
                report_ = &report;
                variance_run();
            },
            132, kPageLines);
        report_ = nullptr;
    }

private:
    void variance_run() {
        run_->check_file(report_->open(), kPrintName);
        work_.create(*run_, "SCHI0003", sizeof(VarianceWorkRecord), VarianceWorkRecord::kKeySize);
        report_->set_heading_text(params_.heading.view());
        report_->set_run_stamp(stamp_.view());
        set_parameter_lines();
        report_->set_more_heading_lines(more_heading_lines(detail_columns()));
        if (run_->result_is(0)) {
            std::unique_ptr<db::SqlBuilder> sql;
            try {
                sql = std::make_unique<db::SqlBuilder>(
                    consumption_statement(params_, run_->company().bytes(), run_->unit().bytes()));
            } catch (const db::SqlValueError&) {
                run_->set_result(messages::kInvalidOption);
            }
            if (sql) select_consumption(*sql);
        }
        end_of_run();
    }

    // ------------------------------------------------------------ headings

    // The parameter lines 1 and 2 (lines 3 and 4 of the page); the upper
    // bound of a range not used shows its open end.
    void set_parameter_lines() {
        const VarianceParameters& p = params_;
        const bool order = p.by_order(), product = p.by_product(), component = p.by_component();
        std::string l1 = pgms::line_of({{15, "NUM. OP INI:"}, {28, p.first_order.view()}, {41, "PRODUTO INI:"},
                                        {54, p.first_product.view()}, {73, "RV INI:"},
                                        {81, p.first_revision.view()}, {86, "COMPONENTE INI:"},
                                        {102, p.first_component.view()}});
        const std::string z16(16, 'Z');
        std::string l2 = pgms::line_of({{23, "FIN:"}, {28, order ? p.last_order.view() : "9999999999"}, {49, "FIN:"},
                                        {54, product ? p.last_product.view() : std::string_view(z16)}, {76, "FIN:"},
                                        {81, product ? p.last_revision.view() : "ZZ"}, {97, "FIN:"},
                                        {102, component ? p.last_component.view() : std::string_view(z16)}});
        report_->set_caption_lines(l1, l2);
        const auto last = [](const Text<1>& flag, const Text<8>& date) {
            return pgms::selection_on(flag) ? pgms::slashed_dmy(date.view()) : std::string("99/99/9999");
        };
        parameter3_ = pgms::line_of({{15, "DT. INI INI:"}, {28, pgms::slashed_dmy(p.first_start.view())}, {41, "DT. NEC INI:"},
                                     {54, pgms::slashed_dmy(p.first_need.view())}, {69, "DT.TER INI:"},
                                     {81, pgms::slashed_dmy(p.first_end.view())}});
        parameter4_ = pgms::line_of({{23, "FIN:"}, {28, last(p.start_flag, p.last_start)}, {49, "FIN:"},
                                     {54, last(p.need_flag, p.last_need)}, {76, "FIN:"},
                                     {81, last(p.end_flag, p.last_end)}});
    }

    static std::pair<std::string, std::string> detail_columns() {
        return {pgms::line_of({{1, "NUMERO OP"}, {12, "PRODUTO"}, {29, "RV DESCRICAO"},
                               {88, "------- QUANTIDADE ------ U/M"}, {119, "------ % -----"}}),
                pgms::line_of({{12, "COMPONENTE"}, {92, "PREVISTA"}, {104, "CONSUMIDA"}, {118, "VARIACAO REFUGO"}})};
    }

    static std::pair<std::string, std::string> summary_columns() {
        return {pgms::line_of({{12, "COMPONENTE"}, {32, "DESCRICAO"}, {88, "-------- QUANTIDADE ------- U/M"},
                               {121, "-- % ---"}}),
                pgms::line_of({{93, "PREVISTA"}, {106, "CONSUMIDA"}, {121, "VARIACAO"}})};
    }

    // After lines 1-4: parameter lines 3 and 4, the two column headings
    // and a blank line; the count is 11 after them.
    std::vector<pgms::HeadingLine> more_heading_lines(const std::pair<std::string, std::string>& columns) const {
        return {{parameter3_, 1}, {parameter4_, 1}, {columns.first, 2}, {columns.second, 1},
                {std::string(132, ' '), 1}};
    }

    // ------------------------------------------------------------ work file

    // ADD-TO-SUMMARY: the component's sums. The records of the first
    // kComponentsHeld components are summed in memory and written to the
    // work file once, before the summary prints (write_held); a component
    // beyond them has its record read, summed into and rewritten in the
    // file row by row. Either way the file ends with the same records.
    static constexpr std::size_t kComponentsHeld = 1000;

    void add_to_summary(const Decimal& planned) {
        auto held = held_.find(row_.component.view());
        if (held == held_.end() && held_.size() < kComponentsHeld) {
            VarianceWorkRecord fresh;
            fresh.component.set(row_.component.view());
            fresh.description.set(row_.description.view());
            fresh.unit.set(row_.unit.view());
            held = held_.emplace(row_.component.str(), fresh).first;
        }
        if (held != held_.end()) {
            held->second.planned.set(held->second.planned.value() + planned);
            held->second.consumed.set(held->second.consumed.value() + row_.consumed.value());
            return;
        }
        VarianceWorkRecord area;
        area.component.set(row_.component.view());
        files::FileStatus st;
        do {
            st = work_.file().read({reinterpret_cast<char*>(&area), sizeof area});
        } while (st.locked());
        const bool fresh = st == files::FileStatus("23");
        if (fresh) {
            area = VarianceWorkRecord{};
            area.component.set(row_.component.view());
            area.description.set(row_.description.view());
            area.unit.set(row_.unit.view());
            area.planned.set(planned);
            area.consumed.set(row_.consumed.value());
        } else {
            work_.check(*run_, st);
            area.planned.set(area.planned.value() + planned);
            area.consumed.set(area.consumed.value() + row_.consumed.value());
        }
        const std::span<const char> bytes{reinterpret_cast<const char*>(&area), sizeof area};
        work_.check(*run_, fresh ? work_.file().write(bytes) : work_.file().rewrite(bytes));
        work_.file().unlock();
    }

    // The records summed in memory into the work file: none of them is there
    // yet, since a component goes to the file only once the memory is full.
    void write_held() {
        for (const auto& [key, record] : held_) {
            work_.check(*run_, work_.file().write({reinterpret_cast<const char*>(&record), sizeof record}));
            work_.file().unlock();
        }
        held_.clear();
    }

    // ------------------------------------------------------------ the query

    void select_consumption(const db::SqlBuilder& sql) {
        run_->progress(0, 0, "CONSUMOS DAS OPS");
        pgms::ReportQuery query(*run_, sql,
                                {db::text(row_.order), db::text(row_.product), db::text(row_.product_revision),
                                 db::text(row_.made_text), db::text(row_.component), db::text(row_.revision),
                                 db::text(row_.sequence), db::text(row_.consumed_text), db::text(row_.description),
                                 db::text(row_.unit)},
                                /*streamed=*/true);  // the loop only reads, and writes its own files
        query_ = &query;
        more_ = fetch();
        while (more_) process_order();
        run_->progress(orders_, orders_, "OPS LIDAS: " + std::to_string(orders_) +
                                             "  CONSUMOS: " + std::to_string(rows_));
        write_held();
        if (report_->printed()) print_summary();
        query_ = nullptr;
    }

    // FETCH-CONSUMPTION-ROW: the next row in the product and revision range.
    bool fetch() {
        for (;;) {
            if (!query_->next()) return false;
            row_.convert();
            if (!params_.by_product()) return true;
            // Product and revision against the range as one key: the product
            // is 16 characters wide, so the pairs compare as the keys do.
            const auto key = std::pair(row_.product.view(), row_.product_revision.view());
            if (key >= std::pair(params_.first_product.view(), params_.first_revision.view()) &&
                key <= std::pair(params_.last_product.view(), params_.last_revision.view()))
                return true;
        }
    }

    bool same_order() const { return more_ && row_.order == order_; }

    // PROCESS-PRODUCTION-ORDER: the product's description and kind, then the
    // order's rows, printed or passed over.
    void process_order() {
        order_ = row_.order;
        product_ = row_.product;
        revision_ = row_.product_revision;
        made_ = row_.made;
        ++orders_;
        run_->progress(orders_, 0, "OP " + order_.str());
        const ProductFacts& facts = product_facts();
        description_ = facts.description;
        const Text<1>& kind = facts.kind;
        if (kind == "F" || params_.every_order()) {
            report_order();
            return;
        }
        while (same_order()) more_ = fetch();
    }

    // The product's description (CHK00002) and kind (CHK00003's class, then
    // CHK00019), asked once per product in a run: orders of one product
    // follow each other, and the registers do not change while the report
    // reads them. At most kProductsHeld products are kept; others are asked
    // for every order.
    struct ProductFacts {
        Text<55> description;
        Text<1> kind;
    };
    static constexpr std::size_t kProductsHeld = 1000;

    const ProductFacts& product_facts() {
        const std::string key = product_.str();
        if (const auto it = products_.find(key); it != products_.end()) return it->second;
        ProductFacts& f = products_.size() < kProductsHeld ? products_[key] : uncached_;
        f = ProductFacts{};
        Text<4> unit;
        Text<2> type;
        Text<16> t16a, t16b;
        Text<10> t10;
        Text<40> t40;
        Num<8, 3> q1, q2, q3;
        Text<1> function("1");
        call(routines::CHK00002, function, product_, f.description, unit, type, t16a, t10, t16b, t40, q1, q2,
             q3, run_->result_code(), run_->company(), run_->unit(), run_->database_type(), run_->env(),
             run_->conn());
        run_->set_result(0);
        Text<1> item_class;
        Text<15> t15;
        Text<2> c2a, c2b, c2c, c2d;
        Text<1> c1;
        Text<3> c3;
        call(routines::CHK00003, function, product_, item_class, t15, c2a, c1, c3, c2b, c2c, c2d,
             run_->result_code(), run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
        run_->set_result(0);
        Text<1> blank;
        Num<5> own_result;
        call(routines::CHK00019, function, blank, item_class, f.kind, own_result, run_->database_type(),
             run_->env(), run_->conn());
        return f;
    }

    // REPORT-PRODUCTION-ORDER: the order line, the structure for the
    // quantity made, the consumed components, the unallocated ones.
    void report_order() {
        page_heading();
        write(order_line(), 1);
        read_structure();
        if (run_->result_is(messages::kTooManyEntries)) structure_cut_ = true;
        const std::size_t count = std::min<std::size_t>(
            static_cast<std::size_t>(structure_count_.value().to_int64()), kStructureEntries);
        while (same_order()) report_consumed(count);
        if (params_.lists_unallocated()) {
            bool titled = false;
            for (std::size_t i = 0; i < count; ++i) report_unallocated(structure_.entry[i], titled);
        }
    }

    // The structure for the order's quantity made through CHK00015: its
    // count, its entries and the RESULT-CODE it leaves. The answer for a
    // product, revision, quantity and option is kept for the run and given
    // again for the next order that asks the same (orders of one product in
    // the same quantity), as the structure does not change while the report
    // reads it; an answer read after a failed database or file step is not
    // kept. At most kStructuresHeld answers of kStructureLinesHeld entries
    // in all are kept.
    struct StructureAnswer {
        Num<3> count;
        std::vector<StructureEntry> entries;
        char result[5];
    };
    static constexpr std::size_t kStructuresHeld = 1000;
    static constexpr std::size_t kStructureLinesHeld = 50000;

    void read_structure() {
        std::string key;
        key.reserve(32);
        key.append(product_.view()).append(revision_.view()).append(made_.view()).append(
            params_.structure_option.view());
        const ArgView result = run_->result_code();
        if (const auto it = structures_.find(key); it != structures_.end()) {
            const StructureAnswer& a = it->second;
            structure_count_ = a.count;
            std::copy(a.entries.begin(), a.entries.end(), structure_.entry);
            std::memcpy(result.data, a.result, sizeof a.result);
            return;
        }
        structure_count_.set(Decimal(0));
        Text<1> n("N"), t("T");
        ArgView table{reinterpret_cast<char*>(&structure_), sizeof structure_};
        call(routines::CHK00015, product_, revision_, made_, structure_count_, table,
             params_.structure_option, n, n, t, n, n, run_->user(), result, run_->company(), run_->unit(),
             run_->database_type(), run_->env(), run_->conn());
        const std::size_t count = std::min<std::size_t>(
            static_cast<std::size_t>(structure_count_.value().to_int64()), kStructureEntries);
        if (structures_.size() >= kStructuresHeld || structure_lines_ + count > kStructureLinesHeld ||
            run_->any_work_failed())
            return;
        StructureAnswer& a = structures_[key];
        a.count = structure_count_;
        a.entries.assign(structure_.entry, structure_.entry + count);
        std::memcpy(a.result, result.data, sizeof a.result);
        structure_lines_ += count;
    }

    // REPORT-CONSUMED-COMPONENT: the row against the first structure entry
    // of its sequence, component and revision not matched yet.
    void report_consumed(std::size_t count) {
        ++rows_;
        Num<8, 3> planned;
        Num<2, 2> scrap;
        for (std::size_t i = 0; i < count; ++i) {
            StructureEntry& e = structure_.entry[i];
            if (e.sequence == row_.sequence && e.component == row_.component && e.revision == row_.revision) {
                planned = e.planned;
                scrap = e.scrap;
                e.component.clear();
                break;
            }
        }
        page_heading();
        if (report_->page_begun()) write(order_line(), 1);
        write(component_line(row_.component.view(), row_.revision.view(), row_.description.view(), planned,
                             row_.consumed, row_.unit.view(), variance_text(row_.consumed, planned), scrap),
              1);
        add_to_summary(planned.value());
        more_ = fetch();
    }

    // REPORT-UNALLOCATED-COMPONENT: an entry no allocation matched, with
    // nothing consumed and a variance of zero; not in the summary.
    void report_unallocated(const StructureEntry& e, bool& titled) {
        if (e.component.trimmed().empty()) return;
        page_heading();
        if (report_->page_begun()) write(order_line(), 1);
        if (!titled) {
            write(pgms::line_of({{12, "COMPONENTES DA ESTRUTURA NAO ALOCADOS"}}), 1);
            titled = true;
        }
        static const std::string kZeroVariance = edit(Decimal(0), "---9,99");
        write(component_line(e.component.view(), e.revision.view(), e.description.view(), e.planned, Num<8, 3>(),
                             e.unit.view(), kZeroVariance, e.scrap),
              1);
    }

    // ------------------------------------------------------------ print

    void write(std::string_view text, int after) { run_->check_file(report_->write(text, after), kPrintName); }
    void page_heading() { run_->check_file(report_->page_check(), kPrintName); }

    std::string order_line() const {
        return pgms::line_of({{1, order_.view()}, {12, product_.view()}, {29, revision_.view()},
                              {32, description_.view()}});
    }

    std::string component_line(std::string_view component, std::string_view revision,
                               std::string_view description, const Num<8, 3>& planned, const Num<8, 3>& consumed,
                               std::string_view unit, const std::string& variance, const Num<2, 2>& scrap) {
        // The scrap's picture Z9,99 starts at column 129: its first four
        // characters fit the line.
        return pgms::line_of({{12, component},
                              {29, revision},
                              {32, description},
                              {88, quantity_text(planned)},
                              {101, quantity_text(consumed)},
                              {114, unit},
                              {120, variance},
                              {129, scrap_texts_.get(scrap.view(), [&] {
                                   return edit(scrap.value(), kScrapMask).substr(0, 4);
                               })}});
    }

    // The edited quantity and variance of the component lines, each made
    // once per value in a run (RunMemo).
    std::string quantity_text(const Num<8, 3>& quantity) {
        return quantity_texts_.get(quantity.view(), [&] { return edit(quantity.value(), kQuantityMask); });
    }
    std::string variance_text(const Num<8, 3>& consumed, const Num<8, 3>& planned) {
        char key[2 * sizeof consumed.b];
        std::memcpy(key, consumed.b, sizeof consumed.b);
        std::memcpy(key + sizeof consumed.b, planned.b, sizeof planned.b);
        return variance_texts_.get(std::string_view(key, sizeof key),
                                   [&] { return variance_column(consumed.value(), planned.value()); });
    }

    // The summary: on a page of its own with its own title and columns, the
    // pages numbered on; one line per component in code order.
    void print_summary() {
        run_->progress(0, 0, "RESUMO");
        report_->break_page();
        report_->set_title(kSummaryTitle);
        report_->set_more_heading_lines(more_heading_lines(summary_columns()));
        VarianceWorkRecord low;
        if (work_.file().start({reinterpret_cast<const char*>(&low), sizeof low}, files::StartOp::not_less) !=
            files::FileStatus("00"))
            return;
        VarianceWorkRecord r;
        for (;;) {
            files::FileStatus st;
            do {
                st = work_.file().read_next({reinterpret_cast<char*>(&r), sizeof r});
            } while (st.locked());
            if (st.at_end()) break;
            work_.check(*run_, st);
            if (!st.ok()) break;
            page_heading();
            write(pgms::line_of({{12, r.component.view()},
                                 {32, r.description.view()},
                                 {88, edit(r.planned.value(), kSumMask)},
                                 {102, edit(r.consumed.value(), kSumMask)},
                                 {116, r.unit.view()},
                                 {122, variance_column(r.consumed.value(), r.planned.value())}}),
                  1);
        }
    }

    // END-OF-RUN: the empty-run page when nothing was printed, the report's
    // end (":LP:" ejects), the work file closed and deleted.
    void end_of_run() {
        if (!report_->printed()) {
            page_heading();
            write(pgms::kEmptyRunLine, 1);
        }
        pgms::end_report_and_work_file(*run_, *report_, kPrintName, work_);
        if (structure_cut_ && run_->result_is(0)) run_->set_result(messages::kTooManyEntries);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    pgms::ReportQuery* query_ = nullptr;
    VarianceParameters params_;
    Text<21> stamp_;
    pgms::RunWorkFile work_{kWorkName};
    std::string parameter3_, parameter4_;
    ConsumptionRow row_;
    bool more_ = false;
    Text<10> order_;
    Text<16> product_;
    Text<2> revision_;
    Num<8, 3> made_;
    Text<55> description_;
    Num<3> structure_count_;
    StructureTable structure_;
    bool structure_cut_ = false;
    std::size_t orders_ = 0, rows_ = 0;
    std::map<std::string, ProductFacts> products_;
    std::map<std::string, VarianceWorkRecord, std::less<>> held_;
    std::map<std::string, StructureAnswer> structures_;
    std::size_t structure_lines_ = 0;  // the entries the kept answers hold
    pgms::RunMemo<std::string, std::string> quantity_texts_{kTextsHeld}, scrap_texts_{kTextsHeld},
        variance_texts_{kTextsHeld};
    ProductFacts uncached_;
};

ERP_REGISTER_PROGRAM(SCHI0003, routines::SCHI0003);

}  // namespace
}  // namespace erp::sch
