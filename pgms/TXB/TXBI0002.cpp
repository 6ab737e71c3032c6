// TXBI0002, the inventory-book generator (TXBI0002.hpp).
//
// The run: the server's date and time (STDR0033), the run parameters
// (LVFLGRIV), the follow-up report (LVFRGRIV) opened, the parameters
// checked; then, while RESULT-CODE is "00000": the date's book of the
// selected items deleted and committed (DA068R01), the selection
// conditions built once, the four sources one after the other (stock from
// movements, receipts in transit, work in process, goods of and with other
// parties) and the header of the date last. The report ends, and the
// parameter file is deleted.
//
// Each source is one statement whose rows are loaded into the stock table
// (at most 89,999 rows: the next one sets message 597 and stops the load,
// that source's pass and every later source), then one pass walks the
// table and hands a row, or the rows of one key, to the source's step. A
// source gives only its statement, its columns (where each goes, and for a
// number whether it is a quantity or a value and whether it keeps its
// sign) and its step; the load (TXBI0002_stock.hpp) and the pass are the
// same for all four.
//
// The book's rows and its header are one unit: every write (each own-item
// row, each other-party row, the header) runs in the save bracket inside
// one transaction over the whole book, committed once the header is
// written. A writer that fails gives the item an error line on the report
// with message 3 ("Registro não cadastrado") and the whole book rolls back:
// no row is ever left without its header. A book not stored gets a line
// that says so; when the database failed (an error it reported, a refused
// commit) the run ends with 1599, not with an item's message. A fetched
// number or a total that does not fit its field (8
// integer digits for quantities, 10 for values) is never cut: the item gets
// an error line with message 1599 and nothing is written for it; a load that
// the database ended with an error gets a line too, and that source's
// rows are not used. A run that printed error lines ends with the first
// line's message instead of "00000"; one whose only lines name what the
// book leaves out (a negative balance, a movement outside the registers)
// ends with 02146. An item in stock at cost zero is booked with 0,00.
//
// Before the receipts, the work in process and the other parties' goods
// are loaded, one search finds the items of that source whose item, data
// in the unit, origin or costing row is missing (and, for receipts, a
// line's fiscal code): each gets a line naming the source, the document
// and the first missing row, counted as left out, and that source books
// nothing of it, so that no item is booked in part.
//
// A file error (a status of class 3 or 9 but "9D") goes to STDR0028 with the
// file's logical name, blanks the print path, sets message 1472 and ends
// the run at once: the parameter file stays.
#include "pgms/TXB/TXBI0002.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "messages/0000.hpp"
#include "messages/0500.hpp"
#include "messages/1400.hpp"
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/TXB/TXBI0002_stock.hpp"

#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/inventory_book_calls.hpp"
#include "pgms/common/left_out.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00100.hpp"
#include "routines/INS/DA068N01.hpp"
#include "routines/INS/DA069N01.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/TXB/TXBI0002.hpp"
#include "routines/UPD/DA068C01.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::txb {

namespace txbi0002_local {
namespace {

constexpr std::string_view kProgramId = "TXBI0002";
constexpr std::string_view kVersion = "01.08";
constexpr std::string_view kTitle = "RELATORIO DE ACOMPANHAMENTO DA GERACAO DO LIVRO DE REGISTRO DE INVENTARIO";
constexpr std::string_view kParameterFile = "LVFLGRIV";
constexpr std::string_view kPrintFile = "LVFRGRIV";
constexpr std::size_t kWidth = 132;

// Progress is reported every this many rows of a pass.
constexpr std::size_t kProgressEvery = 1000;

// The registers of the searches of what a source leaves out (columns as in
// kInventoryOmissionWidths): the first missing one of an item's first document
// names why.
constexpr pgms::JoinedRegister kReceiptRegisters[] = {
    {1, "NRM {} ITEM NAO CADASTRADO (ENGAITCD)", {6}},
    {2, "NRM {} ITEM SEM DADOS NA UNIDADE (ENGAITDT)", {6}},
    {4, "NRM {} PROCEDENCIA {} NAO CADASTRADA (GRLAPROC)", {6, 3}},
    {5, "NRM {} ITEM SEM DADOS DE CUSTO (CSTADCIT)", {6}},
    {8, "NRM {} COD. FISCAL {} NAO CADASTRADO (GRLACOFI)", {6, 7}},
};
constexpr pgms::JoinedRegister kOrderRegisters[] = {
    {1, "ORDEM {} ITEM NAO CADASTRADO (ENGAITCD)", {6}},
    {2, "ORDEM {} ITEM SEM DADOS NA UNIDADE (ENGAITDT)", {6}},
    {4, "ORDEM {} PROCEDENCIA {} NAO CADASTRADA (GRLAPROC)", {6, 3}},
    {5, "ORDEM {} ITEM SEM DADOS DE CUSTO (CSTADCIT)", {6}},
};
constexpr pgms::JoinedRegister kPartyRegisters[] = {
    {1, "NF {} ITEM NAO CADASTRADO (ENGAITCD)", {6}},
    {2, "NF {} ITEM SEM DADOS NA UNIDADE (ENGAITDT)", {6}},
    {4, "NF {} PROCEDENCIA {} NAO CADASTRADA (GRLAPROC)", {6, 3}},
    {5, "NF {} ITEM SEM DADOS DE CUSTO (CSTADCIT)", {6}},
};

// ---------------------------------------------------------------- the row image

// The twelve amounts of an own-item row: per group (stock, receipts, work in
// process) a quantity and three values.
enum Amount { kQtyInv, kInv1, kInv2, kInv3, kQtyRec, kRec1, kRec2, kRec3, kQtyProc, kProc1, kProc2, kProc3 };
using Amounts = std::array<Decimal, 12>;

// The amounts as the writers take them.
struct AmountFields {
    Num<8, 3> qty_inv;
    Num<10, 2> inv1, inv2, inv3;
    Num<8, 3> qty_rec;
    Num<10, 2> rec1, rec2, rec3;
    Num<8, 3> qty_proc;
    Num<10, 2> proc1, proc2, proc3;

    void set(const Amounts& a) {
        qty_inv.set(a[kQtyInv]), inv1.set(a[kInv1]), inv2.set(a[kInv2]), inv3.set(a[kInv3]);
        qty_rec.set(a[kQtyRec]), rec1.set(a[kRec1]), rec2.set(a[kRec2]), rec3.set(a[kRec3]);
        qty_proc.set(a[kQtyProc]), proc1.set(a[kProc1]), proc2.set(a[kProc2]), proc3.set(a[kProc3]);
    }
    Amounts get() const {
        return {qty_inv.value(),  inv1.value(),  inv2.value(),  inv3.value(),  qty_rec.value(), rec1.value(),
                rec2.value(),     rec3.value(),  qty_proc.value(), proc1.value(), proc2.value(), proc3.value()};
    }
    // The fields as the row's routines take them.
    pgms::OwnRowAmountArgs args() {
        return {.stock_quantity = qty_inv, .stock_value1 = inv1, .stock_value2 = inv2, .stock_value3 = inv3,
                .receipt_quantity = qty_rec, .receipt_value1 = rec1, .receipt_value2 = rec2,
                .receipt_value3 = rec3, .process_quantity = qty_proc, .process_value1 = proc1,
                .process_value2 = proc2, .process_value3 = proc3};
    }
};

constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle};

class TXBI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        ctx_ = run.context();
        reset();
        const bool ended = pgms::run_with_report(run, kHeading, [this](pgms::ReportPages& report) {
            report_ = &report;
            run_steps();
        });
        // A file error (reported already) ends the run with its message
        // unless a step had set one.
        if (!ended && run.result_is(0)) run.set_result(messages::kPathAccessFailed);
        report_ = nullptr;
        run_ = nullptr;
    }

private:
    using Step = void (TXBI0002::*)();

    // One source, the step of its pass, and the search of what its
    // statement leaves out for want of a register row (none for the
    // movements, which name theirs after their pass).
    struct Source {
        SourceKind kind;
        Step step;
        db::SqlBuilder (*omissions)(const QueryKey&, const Conditions&) = nullptr;
        std::span<const pgms::JoinedRegister> registers{};
        std::string_view left_out_words{};
    };

    // The parameter record keeps the date as text; the routines take the
    // digits of a date, which check_parameters made sure it holds.
    pgms::FieldArg<Num<8>> inventory_date() { return pgms::as<Num<8>>(arg(params_.inventory_date)); }

    // ------------------------------------------------------------ the run

    void reset() {
        params_ = InventoryParameters{};
        stamp_ = Text<21>{};
        stock_.rows.clear();
        index_ = 0;
        items_written_ = false;
        first_error_ = 0;
        skipped_.clear();
    }

    void run_steps() {
        run_->server_stamp(stamp_);
        // A record that does not reach the inventory date has its own code
        // (check_parameters).
        if (!run_->read_parameters(params_.bytes(), kParameterFile, pgms::kAnyRecord)) {
            // A missing file selects nothing (its code is set); a file
            // error ends the run.
            if (run_->result_is(0)) throw pgms::FileError{};
            run_->no_report();
            return;
        }
        // The printer gets nothing when there is nothing to print: its
        // report opens at the first line.
        if (!report_->to_printer()) checked(report_->open());
        report_->set_heading_text(params_.heading.view());
        report_->set_run_stamp(stamp_.view());
        const std::string_view d = params_.inventory_date.view();
        // The heading: the date, a blank line, the column titles and a
        // blank line.
        report_->set_caption_lines(std::string("   DATA DO INVENTARIO : ") + pgms::slashed_dmy(d), "");
        report_->set_more_heading_lines({{"CODIGO ITEM      ERRO", 1}, {"", 1}});

        if (run_->result_is(0)) check_parameters();
        if (run_->result_is(0)) generate();
        if (run_->result_is(0) && first_error_ != 0) run_->set_result(first_error_);

        if (!run_->finish_report(*report_, kPrintFile)) throw pgms::FileError{};
        run_->delete_parameters();
    }

    // A record that does not reach the inventory date (an empty or cut
    // file), a date that is no date, or item types that are not two digits
    // end the run before anything is deleted.
    void check_parameters() {
        const std::string_view d = params_.inventory_date.view();
        if (d.find_first_not_of(' ') == std::string_view::npos) {
            run_->set_result(messages::kScreenParametersMissing);
            return;
        }
        if (!valid_date_dmy(d)) {
            run_->set_result(messages::kInvalidDate);
            return;
        }
        if (params_.by_item_type() && (!all_digits(params_.type_from.view()) ||
                                                   !all_digits(params_.type_to.view())))
            run_->set_result(messages::kItemTypeNotFound);
    }

    void generate() {
        if (!delete_inventory_of_date()) return;
        conditions_ = build_conditions(params_);
        key_ = QueryKey{run_->company().str(), run_->unit().str(), params_.inventory_date.view()};
        static constexpr Source kSources[] = {
            {SourceKind::movements, &TXBI0002::write_movement_entry},
            {SourceKind::receipts, &TXBI0002::write_receipt_item, &receipt_omissions, kReceiptRegisters,
             "EM TRANSITO NAO INCLUIDO: "},
            {SourceKind::work_in_process, &TXBI0002::post_work_in_process_item, &work_in_process_omissions,
             kOrderRegisters, "EM PROCESSO NAO INCLUIDO: "},
            {SourceKind::parties, &TXBI0002::write_party_group, &party_omissions, kPartyRegisters,
             "DE/EM TERCEIROS NAO INCLUIDO: "},
        };
        db::Transaction book;
        const std::uint64_t failures_before = db::failure_count(ctx_.conn);
        if (!book.begin(ctx_)) {
            book_not_stored(true);
            return;
        }
        for (const Source& s : kSources) {
            if (!run_->result_is(0) || run_->connection_lost()) break;
            const SourceSpec& spec = source_spec(s.kind);
            run_->progress(0, 0, spec.name);
            if (find_left_out(s) && load(spec)) pass(spec, s.step);
            if (s.kind == SourceKind::movements && run_->result_is(0)) report_unregistered_movements();
        }
        run_->progress(0, 0, "CABECALHO");
        if (!run_->connection_lost()) write_inventory_header();
        if (!book.commit()) book_not_stored(db::failure_count(ctx_.conn) != failures_before);
    }

    // The book's rows and header rolled back together: said on the report.
    // When the database failed (an error it reported, a commit it refused)
    // the run answers 1599 whatever item lines came before; otherwise it
    // answers with its first line's message.
    void book_not_stored(bool database_failed) {
        std::string line(kWidth, ' ');
        pgms::place_at(line, 1, database_failed ? "LIVRO NAO GRAVADO: FALHA DO BANCO DE DADOS; NADA FOI GRAVADO"
                                                : "LIVRO NAO GRAVADO: UM REGISTRO FOI RECUSADO; NADA FOI GRAVADO");
        checked(report_->page_check());
        checked(report_->write(line, 1));
        if (database_failed || first_error_ == 0) {
            first_error_ = messages::kReadFailed;
            run_->set_result(messages::kReadFailed);
        }
    }

    // The date's book of the selected items goes, in one committed
    // transaction, before anything is computed. A delete that fails is
    // rolled back and ends the run: nothing would be written over the old
    // rows.
    bool delete_inventory_of_date() {
        Text<1> operation("1");
        InventoryParameters& p = params_;
        const bool deleted = db::run_save(ctx_, [&] {
            return pgms::call_inventory_book_delete({
                .mode = operation, .item_filter = p.item_filter, .item_from = p.item_from, .item_to = p.item_to,
                .commodity_filter = p.commodity_filter, .commodity_from = p.commodity_from,
                .commodity_to = p.commodity_to, .origin_filter = p.origin_filter, .origin_from = p.origin_from,
                .origin_to = p.origin_to, .status_filter = p.status_filter, .status_from = p.status_from,
                .status_to = p.status_to, .type_filter = p.type_filter,
                // The item types as they stand: two digits when their filter
                // is on (check_parameters), and read by the delete only then.
                .type_from = pgms::as<Num<2>>(arg(p.type_from)), .type_to = pgms::as<Num<2>>(arg(p.type_to)),
                .inventory_date = inventory_date(), .tail = run_->routine_tail()});
        });
        if (!deleted) run_->set_result(messages::kRecordNotFound);
        return deleted;
    }

    // ------------------------------------------------------------ load and pass

    // Runs the source's statement and loads its rows into the stock table.
    // False when the pass must not run: the table overflowed (597), or the
    // database ended the load with an error (an error line; the rows of a
    // source read half are not used).
    bool load(const SourceSpec& s) {
        const StockTable::Load outcome = stock_.load(ctx_, s, key_, conditions_, [&](std::size_t rows) {
            if (rows % kProgressEvery == 0) run_->progress(rows, 0, s.name);
        });
        switch (outcome) {
            case StockTable::Load::complete: return true;
            case StockTable::Load::overflow: run_->set_result(messages::kTooManyEntries); return false;
            case StockTable::Load::refused:
            case StockTable::Load::failed: error_line(Text<16>{}, messages::kReadFailed); return false;
        }
        return false;
    }

    // Names the items the source's statement would leave out, or take in
    // part, for want of a register row, and keeps them from its pass. False
    // when the search failed (an error line): which items are whole cannot
    // be told, so the source is not used.
    bool find_left_out(const Source& s) {
        skipped_.clear();
        if (!s.omissions) return true;
        const auto found = pgms::find_left_out(ctx_, s.omissions(key_, conditions_), kInventoryOmissionWidths, 1, s.registers);
        if (!found) {
            error_line(Text<16>{}, messages::kReadFailed);
            return false;
        }
        for (const pgms::LeftOutDocument& d : *found) {
            const Text<16> item(d.document);
            skipped_.insert(std::string(item.view()));
            text_line(item, std::string(s.left_out_words) + d.why);
        }
        return true;
    }

    // Walks the table: the step consumes one row or one key's rows and
    // advances index_; the rows of an item named as left out are passed by.
    void pass(const SourceSpec& s, Step step) {
        index_ = 0;
        std::size_t shown = 0;
        while (index_ < stock_.rows.size() && run_->result_is(0)) {
            // A lost connection stops the book at the item at hand: its
            // commit fails and the report's one line says nothing was written.
            if (run_->stop_at_lost_connection("ao gravar o livro, no item " + std::string(current().item.view())))
                return;
            if (skipped_.contains(std::string(current().item.view()))) {
                const Text<16> item = current().item;
                while (index_ < stock_.rows.size() && current().item == item) ++index_;
                continue;
            }
            (this->*step)();
            if (index_ / kProgressEvery != shown / kProgressEvery) {
                shown = index_;
                run_->progress(index_, stock_.rows.size(), s.name);
            }
        }
        run_->progress(stock_.rows.size(), stock_.rows.size(), s.name);
    }

    const StockEntry& current() const { return stock_.rows[index_]; }

    // Walks the entries of one group, from the one at hand while `same`
    // accepts them, giving each readable one to `add`. False when one of
    // them could not be read or `add` refused it; the walk still passes
    // the whole group.
    template <class Same, class Add>
    bool walk_group(Same same, Add add) {
        bool whole = true;
        while (index_ < stock_.rows.size() && same(current())) {
            const StockEntry& e = current();
            ++index_;
            if (e.bad || !add(e)) whole = false;
        }
        return whole;
    }
    bool walk_item(const Text<16>& item, auto add) {
        return walk_group([&](const StockEntry& e) { return e.item == item; }, add);
    }

    // ------------------------------------------------------------ movements

    void write_movement_entry() {
        const StockEntry& e = current();
        ++index_;
        if (e.bad) {
            error_line(e.item, messages::kReadFailed);
            return;
        }
        // A negative balance is no asset: the item is not booked, and the
        // report names it with its balance so the book is not taken as
        // complete.
        if (e.number(kMoveQty).is_negative() || e.number(kMoveValue1).is_negative()) {
            text_line(e.item, fmt::format("SALDO NEGATIVO  QTD {}  VALOR {}", e.number(kMoveQty).rounded(3).str(),
                                          e.number(kMoveValue1).rounded(2).str()));
            return;
        }
        Amounts a{};
        a[kQtyInv] = e.number(kMoveQty).abs();
        a[kInv1] = e.number(kMoveValue1).abs();
        a[kInv2] = e.number(kMoveValue2).abs();
        a[kInv3] = e.number(kMoveValue3).abs();
        // An item in stock at cost zero is booked with its quantity and a
        // value of 0,00: the book lists every item held.
        if (a[kQtyInv].is_zero()) return;
        write_own_row(e.item, a, false);
    }

    // Each movement left out because its document or its item's origin is
    // not registered gets a line: the book would otherwise be short without
    // a word.
    void report_unregistered_movements() {
        Text<16> item;
        Text<5> document;
        Text<32> quantity, value;
        const db::SqlBuilder sql = unregistered_movement_query(key_, conditions_);
        db::for_each_row(ctx_, sql, {db::text(item), db::text(document), db::text(quantity), db::text(value)},
                         [&] {
                             text_line(item, fmt::format("MOVIMENTO FORA DOS CADASTROS  DOCUMENTO {}  QTD {}  VALOR {}",
                                                         document.view(), number_text(quantity.view(), 3),
                                                         number_text(value.view(), 2)));
                             return true;
                         });
    }

    // A number the database gave as text, with `decimals` decimals, the
    // same on every back end.
    static std::string number_text(std::string_view s, int decimals) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string_view::npos) return Decimal().rounded(decimals).str();
        try {
            return Decimal::parse(s.substr(first, s.find_last_not_of(' ') - first + 1)).rounded(decimals).str();
        } catch (const std::exception&) {
            return std::string(s.substr(first));
        }
    }

    // ------------------------------------------------------------ receipts in transit

    void write_receipt_item() {
        const Text<16> item = current().item;
        Decimal received_qty, posted_qty;
        std::array<Decimal, 3> received{}, posted{};
        const bool whole = walk_item(item, [&](const StockEntry& e) {
            const bool receipt = e.from_branch('1');
            if (receipt && e.moves_stock()) received_qty += e.number(kReceived);
            if (receipt && e.moves_cost() && e.not_a_return()) {
                Decimal cost = e.number(kCost) + e.number(kMaterialFreight) + e.number(kExpenseDspf) + e.number(kExpense1) +
                               e.number(kExpense2) + e.number(kFreight) + e.number(kInsurance);
                if (!fits(cost, kValueIntegers)) return false;
                received[0] += cost;
                // The line's values in the second and third currency, as the
                // currency routine settles them at the quotation date. They
                // start as the stored values with the same additions as the
                // cost, at the line's own rate of each currency, so that the
                // freight and expenses count in every currency.
                Text<8> quote = e.quote_date;
                Num<10, 2> cost_field(cost), value2(completed(e.number(kValue2), e.number(kCost), cost)),
                    value3(completed(e.number(kValue3), e.number(kCost), cost));
                call(routines::CHK00100, quote, cost_field, value2, value3, params_.currency2,
                     params_.currency3, run_->result_code(), run_->database_type(), run_->env(), run_->conn());
                received[1] += value2.value();
                received[2] += value3.value();
            } else if (receipt && e.moves_cost() && e.is_return()) {
                received[0] += e.number(kCost);
                received[1] += e.number(kValue2);
                received[2] += e.number(kValue3);
            } else if (e.from_branch('2')) {
                posted_qty += e.number(kPosted);
                posted[0] += e.number(kCost);
                posted[1] += e.number(kValue2);
                posted[2] += e.number(kValue3);
            }
            return true;
        });
        if (!whole) {
            error_line(item, messages::kReadFailed);
            return;
        }
        const Decimal qty = (received_qty - posted_qty).abs();
        const std::array<Decimal, 3> values = {(received[0] - posted[0]).abs(), (received[1] - posted[1]).abs(),
                                               (received[2] - posted[2]).abs()};
        if (qty.is_zero() || values[0].is_zero()) return;
        write_group(item, kQtyRec, qty, values);
    }

    // A value of another currency grown as the line's cost grew from
    // `stored` to `completed`, rounded to the cent; as stored when the line
    // had no cost.
    static Decimal completed(const Decimal& value, const Decimal& stored, const Decimal& completed_cost) {
        if (stored.is_zero()) return value;
        return divide(value * completed_cost, stored, 2, Rounding::half_away_from_zero);
    }

    // ------------------------------------------------------------ work in process

    void post_work_in_process_item() {
        const Text<16> item = current().item;
        Decimal to_make, output_qty;
        std::array<Decimal, 3> charged{}, output{};
        const bool whole = walk_item(item, [&](const StockEntry& e) {
            const char kind = e.source.data()[0];
            if (kind == '0') {
                to_make += e.number(kMakeQty);
            } else if (kind == '1' || kind == '2' || kind == '3' || kind == '4' || kind == '6') {
                for (int i = 0; i < 3; ++i) charged[i] += e.number(kWipValue1 + i);
            } else {
                output_qty += e.number(kOutputQty);
                for (int i = 0; i < 3; ++i) output[i] += e.number(kWipValue1 + i);
            }
            return true;
        });
        if (!whole) {
            error_line(item, messages::kReadFailed);
            return;
        }
        const Decimal qty = (to_make - output_qty).abs();
        const std::array<Decimal, 3> values = {(charged[0] - output[0]).abs(), (charged[1] - output[1]).abs(),
                                               (charged[2] - output[2]).abs()};
        if (qty.is_zero() || values[0].is_zero()) return;
        write_group(item, kQtyProc, qty, values);
    }

    // ------------------------------------------------------------ own-item rows

    // Puts one group (receipts or work in process) into the item's row: the
    // row of the date as stored, with this group replaced, or a new row.
    void write_group(const Text<16>& item, std::size_t group, const Decimal& qty, const std::array<Decimal, 3>& v) {
        if (!fits(qty, kQtyIntegers) || !fits(v[0], kValueIntegers) || !fits(v[1], kValueIntegers) ||
            !fits(v[2], kValueIntegers)) {
            error_line(item, messages::kReadFailed);
            return;
        }
        Amounts a{};
        bool exists = false;
        if (const int rc = check_own_row(item, a, exists); rc != 0) {
            error_line(item, rc);
            return;
        }
        a[group] = qty;
        for (std::size_t i = 0; i < 3; ++i) a[group + 1 + i] = v[i];
        write_own_row(item, a, exists);
    }

    // CHK00217 "4": the stored amounts of the item's row of the date. A row
    // not found (any answer but "00000" and a failed read) means a new row;
    // a read that failed is the item's error.
    int check_own_row(const Text<16>& row_item, Amounts& a, bool& exists) {
        Text<16> item = row_item;
        Text<1> function("4");
        AmountFields f;
        f.set(a);
        Num<5> answer;
        pgms::call_own_row_check({.function = function, .item = item, .inventory_date = inventory_date(),
                                  .amounts = f.args(), .currency2 = params_.currency2,
                                  .currency3 = params_.currency3, .result = answer, .tail = run_->routine_tail()});
        if (succeeded(answer)) {
            a = f.get();
            exists = true;
            return 0;
        }
        exists = false;
        return result_is(answer, messages::kReadFailed) ? messages::kReadFailed : 0;
    }

    void write_own_row(const Text<16>& row_item, const Amounts& a, bool update) {
        Text<16> item = row_item;
        AmountFields f;
        f.set(a);
        Text<1> flag(" ");
        const bool stored = db::run_save(ctx_, [&] {
            items_written_ = true;
            const pgms::OwnRowWrite row{
                .item = item, .inventory_date = inventory_date(), .amounts = f.args(), .tail = run_->routine_tail()};
            return update ? pgms::call_own_row_update(row, flag) : pgms::call_own_row_insert(row);
        });
        if (!stored) error_line(item, messages::kRecordNotFound);
    }

    // ------------------------------------------------------------ other parties

    void write_party_group() {
        const StockEntry& first = current();
        Text<16> item = first.item;
        Text<1> type = first.party_type;
        const Text<5> code = first.party_code;
        // Held for other parties (direction "E") and with them ("S"). The
        // totals carry no sign: a subtraction below zero keeps the size of
        // the difference.
        Decimal qty_of, qty_with, value_of, value_with;
        const auto same_party = [&](const StockEntry& e) {
            return e.item == item && e.party_type == type && e.party_code == code;
        };
        const bool whole = walk_group(same_party, [&](const StockEntry& e) {
            const bool add = e.from_branch('1'), subtract = e.from_branch('2');
            Decimal* qty = e.held_for_others() ? &qty_of : e.held_with_others() ? &qty_with : nullptr;
            Decimal* value = e.held_for_others() ? &value_of : e.held_with_others() ? &value_with : nullptr;
            if (!qty || (!add && !subtract)) return true;
            if (add) {
                *qty += e.number(kPartyQty);
                *value += e.number(kPartyValue);
            } else {
                *qty = (*qty - e.number(kPartyQty)).abs();
                *value = (*value - e.number(kPartyValue)).abs();
            }
            return true;
        });
        if (!whole || !fits(qty_of, kQtyIntegers) || !fits(qty_with, kQtyIntegers) || !fits(value_of, kValueIntegers) ||
            !fits(value_with, kValueIntegers)) {
            error_line(item, messages::kReadFailed);
            return;
        }
        // Goods held at cost zero are booked with their quantity and 0,00.
        if (qty_of.is_zero() && qty_with.is_zero()) return;
        Num<8, 3> q_of(qty_of), q_with(qty_with);
        Num<10, 2> v_of(value_of), v_with(value_with);
        Num<5> party_code;
        text_store(party_code.bytes(), code.view());
        const bool stored = db::run_save(ctx_, [&] {
            items_written_ = true;
            return call(routines::DA069N01, item, type, party_code, params_.inventory_date, q_of, q_with,
                        v_of, v_with, run_->company(), run_->unit(), run_->database_type(), run_->env(),
                        run_->conn());
        });
        if (!stored) error_line(item, messages::kRecordNotFound);
    }

    // ------------------------------------------------------------ header

    // DA068N01, and DA068C01 with the same values once an item row was
    // handed to a writer, in the book's transaction. A header of the date
    // that is already there (a narrower run left it) is updated instead.
    void write_inventory_header() {
        const std::string_view s = stamp_.view();
        Text<8> generated;
        text_store(generated.bytes(), pgms::ymd_as_dmy(s));
        const auto update = [&] {
            return call(routines::DA068C01, params_.inventory_date, generated, params_.kind, run_->company(),
                        run_->unit(), run_->database_type(), run_->env(), run_->conn());
        };
        const bool stored = db::run_save(ctx_, [&] {
            const HeaderRead there = header_there();
            if (there == HeaderRead::failed) return -1;
            if (there == HeaderRead::found) return update();
            const int rc = call(routines::DA068N01, params_.inventory_date, generated, params_.kind,
                                run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn());
            if (rc != 0 || !items_written_) return rc;
            return update();
        });
        if (!stored) error_line(Text<16>{}, messages::kRecordNotFound);
    }

    enum class HeaderRead { found, missing, failed };
    // Whether the date's header is there.
    HeaderRead header_there() {
        db::SqlBuilder sql;
        try {
            sql << "SELECT ARIHD_TIPO_INV FROM LVFARIHD WHERE ARIHD_EMPRESA = ";
            sql.text(run_->company().bytes()) << " AND ARIHD_UNIDADE = ";
            sql.text(run_->unit().bytes()) << " AND ARIHD_DATA_INV = ";
            sql.date_dmy(params_.inventory_date.bytes());
        } catch (const db::SqlValueError&) {
            return HeaderRead::failed;
        }
        db::Query q(ctx_);
        q.exec(sql);
        char kind[2];
        q.bind(kind);
        const bool found = q.fetch();
        const bool failed = q.failed();
        q.close();
        if (failed) return HeaderRead::failed;
        return found ? HeaderRead::found : HeaderRead::missing;
    }

    // ------------------------------------------------------------ report

    // A status of the print file: an error ends the run.
    void checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }

    // The item's line on the report: its code, two blanks and the text of
    // the message.
    void error_line(const Text<16>& item, int message) {
        if (first_error_ == 0) first_error_ = message;
        Num<5> number;
        number.set(Decimal(message));
        Text<62> text;
        call(routines::STDR0029, number, text);
        std::string line(kWidth, ' ');
        pgms::place_at(line, 1, item.view());
        pgms::place_at(line, 19, text.view());
        checked(report_->page_check());
        checked(report_->write(line, 1));
    }

    // A line of this program's own text for what the book leaves out of an
    // item (a negative balance, a movement outside the registers): counted
    // as left out, so the run answers 02146 unless an item failed.
    void text_line(const Text<16>& item, std::string_view text) {
        std::string line(kWidth, ' ');
        pgms::place_at(line, 1, item.view());
        pgms::place_at(line, 19, text.substr(0, kWidth - 19));
        checked(report_->page_check());
        checked(report_->write(line, 1));
        run_->left_out(line);
    }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    db::DbContext ctx_;
    InventoryParameters params_;
    Text<21> stamp_;
    Conditions conditions_;
    QueryKey key_;
    StockTable stock_;
    std::size_t index_ = 0;
    std::set<std::string> skipped_;  // items of the source at hand named as left out
    bool items_written_ = false;
    int first_error_ = 0;
};
ERP_REGISTER_PROGRAM(TXBI0002, routines::TXBI0002);

}  // namespace

}  // namespace txbi0002_local
}  // namespace erp::txb
