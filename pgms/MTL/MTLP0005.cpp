// MTLP0005: the returns-by-lot screen. The user books goods a customer sends
// back: a line of a receiving note whose stock document is a return
// document is set against a line of the sales invoice ("S") the goods left
// on, and the returned quantity is entered lot by lot. The order of entry is
// the note, its line, the invoice, its line, then each lot and its
// quantity; each save writes one lot.
//
// The reader MTLV0005 reads the note line (and locks the note), the note's
// reference to the invoice, the invoice line (and locks the invoice) and
// the invoice line's lots; the event name is its operation code, the mode
// byte its RECORD-MODE. The note and invoice headers come from the shared
// document routines CHK00066 and CHK00155, the stock document from CHK00203,
// the stock exits from CHK00234 and the returns so far from CHK00038.
//
// The save runs in the save bracket: the lot row (DA046N02, DA046C01 or
// DA046R01), the link of the note line to the invoice line (DA051N01,
// DA051C01 or DA051R01), the note line's material amounts with the cost
// share of the link (DA049C03) and, the first time, the note's reference to
// the invoice (DA052N01). A writer that fails rolls the whole save back, and
// the screen's totals, lot row and modes change only when it committed. It
// writes only for a prepared return: the note line read and locked, the
// invoice accepted, its line read and locked, its lot list built, a lot
// picked and its quantity accepted, in this order; entering a note number,
// note line, invoice or invoice line again starts the preparation over from
// that step. Otherwise nothing is written and the code that stopped the
// preparation is shown, or 01842 when none did (no lot list).
//
// Cost share of an amount C for a quantity Q: C itself when Q is the
// stock-exit quantity, else C / stock-exit quantity (kept to 18 decimals)
// x Q, cut to 2 decimals.
#include "pgms/MTL/MTLP0005.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "messages/0300.hpp"
#include "messages/1800.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/MTL/MTLP0005_reader_call.hpp"
#include "pgms/MTL/lookup_keys.hpp"
#include "pgms/common/invoice_header_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00038.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00203.hpp"
#include "routines/CHK/CHK00234.hpp"
#include "routines/DEL/DA046R01.hpp"
#include "routines/DEL/DA051R01.hpp"
#include "routines/INS/DA046N02.hpp"
#include "routines/INS/DA051N01.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/MTL/MTLP0005.hpp"
#include "routines/UPD/DA046C01.hpp"
#include "routines/UPD/DA049C03.hpp"
#include "routines/UPD/DA051C01.hpp"
#include "runtime/db/context.hpp"

namespace erp::mtl {
namespace mtlp0005_local {
namespace {

using frame::SessionView;

inline constexpr std::string_view kStockDocument = routines::CHK00203;
inline constexpr std::string_view kStockSettings = routines::CHK00097;
inline constexpr std::string_view kReturnsLedger = routines::CHK00038;
inline constexpr std::string_view kStockExits = routines::CHK00234;
inline constexpr std::string_view kLotInsert = routines::DA046N02;
inline constexpr std::string_view kLotUpdate = routines::DA046C01;
inline constexpr std::string_view kLotDelete = routines::DA046R01;
inline constexpr std::string_view kLinkInsert = routines::DA051N01;
inline constexpr std::string_view kLinkUpdate = routines::DA051C01;
inline constexpr std::string_view kLinkDelete = routines::DA051R01;
inline constexpr std::string_view kMaterialUpdate = routines::DA049C03;
inline constexpr std::string_view kReferenceInsert = routines::DA052N01;


// The steps of a prepared return, in entry order: a save writes only at
// kQuantityAccepted.
enum Stage : int {
    kNothing = 0,
    kNoteRead,           // "NUMERO-NRM" and "NUMERO-NRM1"
    kLineRead,           // "LINHA-NRM": the note line, the note locked
    kInvoiceAccepted,    // "NUMERO-NFF"
    kInvoiceLineRead,    // "LINHA-NFF": the invoice line, the invoice locked
    kLotsBuilt,          // "MONTA-DEV-NFF" (which also picks the first lot)
    kLotPicked,          // "LOTE-ITEM"
    kQuantityAccepted,   // "QTD-DEV-LOTE-NRM"
};

Decimal value(const Num<8, 3>& f) { return f.value(); }

class MTLP0005 : public frame::AreaScreen<MTLP0005> {
public:
    MTLP0005() : AreaScreen(kMtlp0005Spec, b_.bytes()) {}

private:
    Mtlp0005Block b_;
    CommonArea local_;        // the area handed to the lookup windows
    int stage_ = kNothing;    // how far the return is prepared
    int stopped_ = 0;         // the code that last stopped the preparation
    StockSettings unit_record_;    // the unit's stock settings (CHK00097)
    Text<10> invoice_location_;
    Text<8> own_id_{kMtlp0005Spec.program_id};


    template <class... F>
    int with_tail(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    int result_number() { return static_cast<int>(b_.result.value().to_int64()); }

    // A preparation step begins: what it prepares, and every step after it,
    // must be done again.
    void begin(Stage stage) { stage_ = std::min(stage_, static_cast<int>(stage) - 1); }
    // ... and ends: done when it answered "00000" after the step before it
    // was done; otherwise its code is the one a save shows.
    void end(Stage stage) {
        if (ok()) {
            if (stage_ == stage - 1) stage_ = stage;
            if (stage_ == stage) stopped_ = 0;
        } else {
            stage_ = std::min(stage_, static_cast<int>(stage) - 1);
            stopped_ = result_number();
        }
    }

    ReturnLotRow& lot(std::size_t n) { return b_.lots.rows[n - 1]; }
    // CURRENT-LOT-ROW when it names a row of the table (1 to 50), else 0.
    std::size_t current_lot_row() const {
        if (!b_.current_lot_row.is_numeric()) return 0;
        const auto n = static_cast<std::size_t>(b_.current_lot_row.value().to_int64());
        return n >= 1 && n <= kReturnLotRows ? n : 0;
    }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = Mtlp0005Block{};
        local_ = CommonArea{};
        stage_ = kNothing;
        stopped_ = 0;
        unit_record_.clear();
        invoice_location_.clear();
        settings_.clear();
        settings_code_.clear();
    }

    // The load step (start and R): the settings record (none of its fields
    // is used), the invoice type, the unit's stock settings.
    void start() override {
        read_settings();
        b_.invoice_type.set("S");
        if (!ok()) return;
        Text<1> one("1");
        with_tail(kStockSettings, one, unit_record_, b_.result);
        b_.unit_record_flag = unit_record_.flag_84;
    }

    // The settings record goes back as it was read.
    void save_settings() override { write_settings(); }

    void on_options() override {
        call(frame::kOptions, b_.option1, b_.option2, b_.head.help_number, area_->user_id, area_->database_type);
        continue_screen();
    }

    // ---------------------------------------------------------------- reader
    void read() {
        call_returns_by_lot_read(
            {.operation = b_.event, .note = b_.nrm_number, .note_line = b_.nrm_line, .item = b_.item_code,
             .revision = b_.item_revision, .received = b_.received_quantity, .gross = b_.gross_quantity,
             .value_2 = b_.material_value_2, .value_3 = b_.material_value_3, .cost = b_.material_cost,
             .fiscal_code = b_.fiscal_code, .return_flag = b_.fiscal_return_flag,
             .description = b_.item_description, .unit_of_measure = b_.unit_of_measure, .origin = b_.item_origin,
             .invoice_type = b_.invoice_type, .invoice_number = b_.invoice_number, .invoice_line = b_.invoice_line,
             .product = b_.invoice_product, .packing_list = b_.packing_list_flag,
             .invoice_quantity = b_.invoice_quantity, .delivered_quantity = b_.delivered_quantity,
             .unit_value = b_.invoice_unit_value, .delivered_value = b_.delivered_value,
             .line_type = b_.invoice_line_type, .lot_count = b_.lot_count, .lots = b_.lots,
             .user_id = area_->user_id, .caller = own_id_, .mode = b_.mode, .result = b_.result,
             .tail = routine_tail()});
    }

    // ---------------------------------------------------------------- note
    // "NUMERO-NRM": the note's header and its stock document.
    void note_number() {
        const LoadingStep loading(*this);
        begin(kNoteRead);
        if (ok()) {
            b_.nrm_work_number.clear();
            Text<1> code("3");
            // The note's other data the routine answers: this step reads none.
            pgms::NoteHeaderFields rest;
            pgms::NoteHeaderCall c = rest.call(code, b_.nrm_number, b_.result, routine_tail());
            c.supplier_type = b_.supplier_type;
            c.supplier = b_.supplier_code;
            c.invoice_number = b_.supplier_invoice_number;
            c.arrival_date = b_.arrival_date;
            c.document_code = b_.invoice_type_document;
            c.short_name = b_.supplier_short_name;
            c.cnpj = b_.supplier_cnpj;
            c.cpf = b_.supplier_cpf;
            c.person_type = b_.supplier_tax_kind;
            pgms::call_note_header(c);
        }
        if (ok()) {
            Text<1> code("2");
            Text<80> description;
            Text<1> f1, f2, f3, f4, f6, f7, f8;
            Text<11> account;
            with_tail(kStockDocument, code, b_.invoice_type_document, description, f1, f2, f3, f4,
                      b_.return_document_flag, f6, f7, f8, account, b_.result);
        }
        end(kNoteRead);
    }

    // "NUMERO-NRM1": the note's stock document must not be flagged "N".
    void return_document_check() {
        if (!ok()) return;
        if (b_.not_a_return_document()) set_result(messages::kStockDocumentNotReturn);
        if (!ok()) end(kNoteRead);
    }

    // "LINHA-NRM": the note line, the note locked.
    void note_line() {
        const LoadingStep loading(*this);
        begin(kLineRead);
        if (ok()) {
            b_.nrm_returned_total.clear();
            read();
        }
        end(kLineRead);
    }

    // "MONTA-DEV-NRM": what the note line has returned so far; the ledger's
    // code is never shown.
    void note_line_returns() {
        if (!ok()) return;
        ledger('2', b_.nrm_returned_total, work_amount_);
        b_.result.clear();
    }

    // "QTD-RECEBIDA-NRM": the returns must reach the received quantity.
    void received_check() {
        if (ok() && value(b_.received_quantity) != value(b_.nrm_returned_total))
            set_result(messages::kReturnBelowReceived);
    }

    // CHK00038 with a function code.
    void ledger(char function, Num<8, 3>& quantity, Num<10, 2>& amount) {
        Text<1> code(std::string_view(&function, 1));
        SNum<8, 3> signed_quantity;
        Num<8> date;
        Num<5> number;
        with_tail(kReturnsLedger, code, b_.nrm_number, b_.nrm_line, b_.invoice_type, b_.invoice_number,
                  b_.invoice_line, b_.item_code, invoice_location_, b_.entered_lot, signed_quantity, quantity, amount,
                  date, number, b_.result);
    }
    Num<10, 2> work_amount_;

    // ---------------------------------------------------------------- invoice
    // "NUMERO-NFF": the invoice, confirmed and authorised, of the note's
    // partner; then whether the note refers to it.
    void invoice_number() {
        const LoadingStep loading(*this);
        begin(kInvoiceAccepted);
        if (ok()) {
            b_.invoice_type.set("S");
            Text<1> code("4");
            pgms::InvoiceHeaderFields fields;
            pgms::InvoiceHeaderCall c = fields.call(code, b_.result, routine_tail());
            c.type = b_.invoice_type;
            c.number = b_.invoice_number;
            c.party_type = b_.customer_type;
            c.party = b_.customer_code;
            c.party_cnpj = b_.customer_cnpj;
            c.party_cpf = b_.customer_cpf;
            c.party_tax_id_kind = b_.customer_tax_kind;
            c.party_name = b_.customer_short_name;
            c.status = b_.invoice_status_flag;
            c.nfe_status = b_.nfe_status;
            c.issue_date = b_.invoice_issue_date;
            c.location = invoice_location_;
            pgms::call_invoice_header(c);
        }
        if (ok() && !b_.invoice_confirmed())
            set_result(messages::kInvoiceMustBeConfirmedAndAuthorised);
        if (ok() && (b_.customer_type != b_.supplier_type || b_.customer_code.view() != b_.supplier_code.view()))
            set_result(messages::kCompanyDiffersFromNote);
        if (ok()) read();
        end(kInvoiceAccepted);
    }

    // "LINHA-NFF": the invoice line, the invoice locked; the figures of the
    // line before are cleared.
    void invoice_line() {
        const LoadingStep loading(*this);
        begin(kInvoiceLineRead);
        if (ok()) read();
        if (ok()) {
            for (auto* f : {&b_.stock_exit_quantity, &b_.invoice_returned_total, &b_.link_quantity}) f->clear();
            for (auto* f : {&b_.stock_exit_cost_1, &b_.stock_exit_cost_2, &b_.stock_exit_cost_3, &b_.link_value,
                            &b_.new_cost_1, &b_.new_cost_2, &b_.new_cost_3, &b_.old_cost_1, &b_.old_cost_2,
                            &b_.old_cost_3})
                f->clear();
        }
        end(kInvoiceLineRead);
    }

    // The cost share of `amount` for `quantity`.
    Decimal share(const Num<10, 2>& amount, const Decimal& quantity) const {
        const Decimal exits = b_.stock_exit_quantity.value();
        if (quantity == exits) return amount.value();
        if (exits.is_zero()) return Decimal();
        return (divide(amount.value(), exits, 18) * quantity).truncated(2);
    }

    // "MONTA-DEV-NFF": the stock exits, the returns so far, the link and the
    // lot list; the first lot picked. A failure releases the invoice.
    void lots() {
        const LoadingStep loading(*this);
        begin(kLotsBuilt);
        if (ok()) {
            Text<1> code("1");
            Num<8> date_limit(Decimal(99999999));
            Num<10> number_limit(Decimal(9999999999LL));
            SNum<8, 3> signed_quantity;
            Text<288> exits;
            std::memset(exits.data(), '0', 288);
            with_tail(kStockExits, code, b_.invoice_type, b_.invoice_number, b_.invoice_line, b_.nrm_number,
                      b_.nrm_line, b_.supplier_type, b_.supplier_code, b_.item_code, date_limit, date_limit,
                      number_limit, signed_quantity, exits, b_.result);
            if (ok()) {
                b_.stock_exit_quantity.set(signed_quantity.value().abs());
                const Decimal quantity = b_.stock_exit_quantity.value();
                if (quantity != value(b_.delivered_quantity) || quantity.is_zero())
                    set_result(messages::kNoStockExitsForLine);
            }
            if (ok()) {
                Decimal sums[3];
                for (std::size_t row = 0; row < 8; ++row)
                    for (std::size_t col = 0; col < 3; ++col)
                        sums[col] += field_at<SNum<10, 2>>(exits.bytes(), (row * 3 + col) * 12).value();
                b_.stock_exit_cost_1.set(sums[0]);
                b_.stock_exit_cost_2.set(sums[1]);
                b_.stock_exit_cost_3.set(sums[2]);
            }
        }
        if (ok()) {
            ledger('7', b_.invoice_returned_total, work_amount_);
            b_.result.clear();
            ledger('1', b_.link_quantity, b_.link_value);
            b_.link_mode.set(ok() ? "A" : "I");
            b_.result.clear();
            if (b_.loaded_link()) {
                const Decimal link = b_.link_quantity.value();
                b_.old_cost_1.set(share(b_.stock_exit_cost_1, link));
                b_.old_cost_2.set(share(b_.stock_exit_cost_2, link));
                b_.old_cost_3.set(share(b_.stock_exit_cost_3, link));
            } else {
                b_.old_cost_1.clear();
                b_.old_cost_2.clear();
                b_.old_cost_3.clear();
            }
            if (b_.link_quantity.value().is_zero() &&
                value(b_.invoice_returned_total) == value(b_.stock_exit_quantity))
                set_result(messages::kLineFullyReturned);
        }
        if (ok()) read();
        if (ok() && b_.lot_count.value().is_zero()) set_result(messages::kNoStockExitsForLine);
        if (ok()) pick(1);
        if (!ok()) {
            Num<5> kept = b_.result;
            release_tables({"VNDANFCD"});
            b_.result = kept;
        }
        end(kLotsBuilt);
        if (stage_ == kLotsBuilt) stage_ = kLotPicked;
    }

    // Row n of the lot list into the lot entry.
    void pick(std::size_t n) {
        const ReturnLotRow& r = lot(n);
        b_.current_lot_row.set(Decimal(static_cast<std::int64_t>(n)));
        b_.entered_lot = r.lot;
        b_.entry_invoiced_quantity = r.invoiced;
        b_.entry_returned_quantity = r.returned;
        b_.entry_balance_quantity = r.balance;
        b_.return_quantity = r.this_line;
        b_.previous_return_quantity = r.this_line;
        b_.lot_entry_mode = r.mode;
    }

    // "LOTE-ITEM": the lot typed or chosen, from the list.
    void lot_entered() {
        begin(kLotPicked);
        if (ok()) {
            set_result(messages::kLotNotUsedOnLine);
            for (auto* f : {&b_.entry_invoiced_quantity, &b_.entry_returned_quantity, &b_.entry_balance_quantity,
                            &b_.return_quantity, &b_.previous_return_quantity})
                f->clear();
            for (std::size_t n = 1; n <= kReturnLotRows; ++n) {
                const ReturnLotRow& r = lot(n);
                if (r.lot.view() == b_.entered_lot.view() && r.mode.view() != " ") {
                    b_.result.clear();
                    pick(n);
                }
            }
            // A lot the invoice line did not take is named in the refusal.
            if (result_number() == messages::kLotNotUsedOnLine) name_in_message("LOTE", b_.entered_lot.view());
            if (ok() && value(b_.return_quantity).is_zero() && value(b_.entry_balance_quantity).is_zero())
                set_result(messages::kLotFullyReturned);
        }
        end(kLotPicked);
    }

    // "QTD-DEV-LOTE-NRM": the lot's quantity on this note line.
    void lot_quantity() {
        begin(kQuantityAccepted);
        if (ok() && b_.new_lot() && value(b_.return_quantity).is_zero())
            set_result(messages::kQuantityZero);
        if (ok() && value(b_.return_quantity) >
                        value(b_.entry_balance_quantity) + value(b_.previous_return_quantity))
            set_result(messages::kQuantityAboveLotToReturn);
        end(kQuantityAccepted);
    }

    // ---------------------------------------------------------------- save
    // P "WIN-MTLP0005": the lot being edited, the link, the note line's
    // material amounts and the reference, in one transaction, worked out on
    // a copy of the block that becomes the screen only when it committed.
    void save() {
        b_.save_flags.clear();
        const std::size_t row = current_lot_row();
        if (stage_ != kQuantityAccepted || row == 0) {
            set_result(stopped_ != 0 ? stopped_ : messages::kNoStockExitsForLine);
            return;
        }
        Mtlp0005Block n = b_;
        const Decimal r = n.return_quantity.value();
        const Decimal p = n.previous_return_quantity.value();
        const bool removed = n.loaded_lot() && r.is_zero();
        const Decimal change = r - p;
        for (auto* total : {&n.nrm_returned_total, &n.invoice_returned_total, &n.link_quantity,
                            &n.entry_returned_quantity}) {
            const Decimal t = total->value() + change;
            total->set(t.is_negative() ? Decimal() : t);
        }
        {
            const Decimal b = n.entry_balance_quantity.value() - change;
            n.entry_balance_quantity.set(b.is_negative() ? Decimal() : b);
        }
        n.previous_return_quantity.set(r);
        ReturnLotRow& lot_row = n.lots.rows[row - 1];
        lot_row.returned = n.entry_returned_quantity;
        lot_row.balance = n.entry_balance_quantity;
        lot_row.this_line.set(r);
        const bool inserted = n.new_lot();
        lot_row.mode.set(removed ? "I" : "A");
        n.lot_entry_mode = lot_row.mode;

        const Decimal link = n.link_quantity.value();
        const bool new_link = n.new_link();
        const bool link_removed = !new_link && link.is_zero();
        if (link_removed) {
            n.link_mode.set("I");
            for (auto* f : {&n.link_value, &n.new_cost_1, &n.new_cost_2, &n.new_cost_3}) f->clear();
        } else {
            n.link_value.set(link == n.delivered_quantity.value()
                                 ? n.delivered_value.value()
                                 : (n.invoice_unit_value.value() * link).truncated(2));
            n.new_cost_1.set(share(n.stock_exit_cost_1, link));
            n.new_cost_2.set(share(n.stock_exit_cost_2, link));
            n.new_cost_3.set(share(n.stock_exit_cost_3, link));
            n.link_mode.set("A");
        }
        const auto carried = [](Num<10, 2>& material, const Num<10, 2>& added, Num<10, 2>& old) {
            const Decimal v = material.value() + added.value() - old.value();
            material.set(v.is_negative() ? Decimal() : v);
            old = added;
        };
        carried(n.material_cost, n.new_cost_1, n.old_cost_1);
        carried(n.material_value_2, n.new_cost_2, n.old_cost_2);
        carried(n.material_value_3, n.new_cost_3, n.old_cost_3);
        const bool new_reference = n.new_reference();
        if (new_reference) n.mode.set("A");

        const bool stored = db::run_save(context(), [&] {
            Text<1> three("3");
            int rc = 0;
            if (removed)
                rc = with_tail(kLotDelete, three, n.nrm_number, n.nrm_line, n.invoice_type, n.invoice_number,
                               n.invoice_line, n.entered_lot);
            else
                rc = with_tail(inserted ? kLotInsert : kLotUpdate, n.nrm_number, n.nrm_line, n.invoice_type,
                               n.invoice_number, n.invoice_line, n.item_code, n.entered_lot, n.return_quantity);
            if (rc != 0) return rc;
            if (link_removed)
                rc = with_tail(kLinkDelete, three, n.nrm_number, n.nrm_line, n.invoice_type, n.invoice_number,
                               n.invoice_line, n.entered_lot);
            else if (new_link)
                rc = with_tail(kLinkInsert, n.nrm_number, n.nrm_line, n.invoice_type, n.invoice_number,
                               n.invoice_line, n.entered_lot, n.link_quantity, n.link_value);
            else
                rc = with_tail(kLinkUpdate, n.nrm_number, n.nrm_line, n.invoice_type, n.invoice_number,
                               n.invoice_line, n.link_quantity, n.link_value);
            if (rc != 0) return rc;
            rc = with_tail(kMaterialUpdate, n.nrm_number, n.nrm_line, n.material_cost, n.material_value_2,
                           n.material_value_3);
            if (rc != 0 || !new_reference) return rc;
            return with_tail(kReferenceInsert, n.nrm_number, n.invoice_type, n.invoice_number);
        });
        if (!stored) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        // The frame's head, the action and the result stay as they are.
        const std::size_t from = offsetof(Mtlp0005Block, own_byte);
        std::memcpy(b_.data() + from, n.data() + from, sizeof(Mtlp0005Block) - from);
        b_.mode = n.mode;
        b_.link_mode = n.link_mode;
        b_.lot_entry_mode = n.lot_entry_mode;
        // A removed lot row has no return left: a quantity must be entered
        // (and accepted) before it is saved again.
        if (removed) {
            stage_ = kLotPicked;
            stopped_ = messages::kQuantityZero;
        }
    }

    // ---------------------------------------------------------------- lookups
    // A lookup window with its START-MODE and key; `back` takes the key
    // positions copied back into a field.
    void lookup(std::string_view target, std::string_view mode, const std::function<void(std::span<char>)>& fill,
                const std::function<void(std::span<char>)>& back) {
        open_program(
            target, *area_, local_, false,
            [&] {
                local_.start_mode.set(mode);
                fill(local_.start_key.bytes());
            },
            [&] {
                if (back) back(local_.start_key.bytes());
            });
    }
    void note_key(NoteKey& k) const {
        k.number = b_.nrm_number;
        k.supplier_type = b_.supplier_type;
        k.supplier_code = b_.supplier_code;
        k.supplier_short_name = b_.supplier_short_name;
    }
    void invoice_key(InvoiceKey& k) const {
        k.document.kind = b_.invoice_type;
        k.document.number = b_.invoice_number;
        k.status_flag = b_.invoice_status_flag;
        k.issue_date = b_.invoice_issue_date;
        k.supplier_type = b_.supplier_type;
        k.supplier_code = b_.supplier_code;
        k.supplier_short_name = b_.supplier_short_name;
    }

    // The note and line lookups: the screen checks a note or line chosen
    // in the list as typed there (its field's leave steps run after the
    // key); a list left without a choice checks nothing.
    void note_lookup() {
        lookup("LKPW0094", "1", [&](std::span<char> k) { field_at<NoteKey>(k).number = b_.nrm_number; },
               [&](std::span<char> k) { b_.nrm_number = field_at<NoteKey>(k).number; });
    }
    void note_line_lookup() {
        lookup("LKPW0067", "2",
               [&](std::span<char> k) {
                   NoteLineKey& key = field_at<NoteLineKey>(k);
                   note_key(key.note);
                   key.line.clear();
               },
               [&](std::span<char> k) { b_.nrm_line = field_at<NoteLineKey>(k).line; });
    }
    void note_line_returns_lookup() {
        lookup("LKPW0146", "1",
               [&](std::span<char> k) {
                   NoteLineKey& key = field_at<NoteLineKey>(k);
                   note_key(key.note);
                   key.line = b_.nrm_line;
                   key.returned_quantity.clear();
               },
               nullptr);
    }
    void invoice_lookup() {
        lookup("LKPW0100", "2",
               [&](std::span<char> k) {
                   DocumentKey& key = field_at<DocumentKey>(k);
                   key.kind = b_.invoice_type;
                   key.number = b_.invoice_number;
               },
               [&](std::span<char> k) { b_.invoice_number = field_at<DocumentKey>(k).number; });
    }
    void invoice_view() {
        lookup("LKPW0073", " ", [&](std::span<char> k) { invoice_key(field_at<InvoiceKey>(k)); }, nullptr);
    }
    void invoice_line_view() {
        lookup("LKPW0147", "1",
               [&](std::span<char> k) {
                   InvoiceLineKey& key = field_at<InvoiceLineKey>(k);
                   invoice_key(key.invoice);
                   key.line = b_.invoice_line;
               },
               nullptr);
    }
    void lot_lookup() {
        lookup("LKPW0118", "2",
               [&](std::span<char> k) {
                   InvoiceLineKey& key = field_at<InvoiceLineKey>(k);
                   invoice_key(key.invoice);
                   key.line = b_.invoice_line;
                   key.lot = b_.entered_lot;
               },
               [&](std::span<char> k) { b_.entered_lot = field_at<InvoiceLineKey>(k).lot; });
    }

    // B "ADMANRMC" and "VNDANFCD": the note's and the invoice's locks.
    void release_note() { release_tables({"ADMANRMC"}); }
    void release_invoice() { release_tables({"VNDANFCD"}); }

public:
    static constexpr auto events = frame::events<MTLP0005>({
        {'C', "SOBRE", &MTLP0005::about},
        {'C', "WIN-LKPW0094", &MTLP0005::note_lookup},
        {'C', "WIN-LKPW0067", &MTLP0005::note_line_lookup},
        {'C', "WIN-LKPW0146", &MTLP0005::note_line_returns_lookup},
        {'C', "WIN-LKPW0100", &MTLP0005::invoice_lookup},
        {'C', "WIN-LKPW0073", &MTLP0005::invoice_view},
        {'C', "WIN-LKPW0147", &MTLP0005::invoice_line_view},
        {'C', "WIN-LKPW0118", &MTLP0005::lot_lookup},
        {'C', "NUMERO-NRM", &MTLP0005::note_number},
        {'C', "NUMERO-NRM1", &MTLP0005::return_document_check},
        {'C', "LINHA-NRM", &MTLP0005::note_line},
        {'C', "MONTA-DEV-NRM", &MTLP0005::note_line_returns},
        {'C', "QTD-RECEBIDA-NRM", &MTLP0005::received_check},
        {'C', "NUMERO-NFF", &MTLP0005::invoice_number},
        {'C', "LINHA-NFF", &MTLP0005::invoice_line},
        {'C', "MONTA-DEV-NFF", &MTLP0005::lots},
        {'C', "LOTE-ITEM", &MTLP0005::lot_entered},
        {'C', "QTD-DEV-LOTE-NRM", &MTLP0005::lot_quantity},
        {'P', "WIN-MTLP0005", &MTLP0005::save},
        {'B', "ADMANRMC", &MTLP0005::release_note},
        {'B', "VNDANFCD", &MTLP0005::release_invoice},
    });
};
ERP_REGISTER_SCREEN(MTLP0005, kMtlp0005Spec, routines::MTLP0005);

}  // namespace
}  // namespace mtlp0005_local
}  // namespace erp::mtl
