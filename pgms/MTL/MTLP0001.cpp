// MTLP0001: reversal of stock transactions ("Devolução de Transações de
// Estoque"). The user types an item and a date limit; the screen lists the
// item's transactions since that date, read by MTLV0001, which also locks
// the item; the user picks one and the screen proposes a document of the
// opposite kind (an exit for an entry, an entry for an exit); the document
// number, location, lot, project code and quantity are checked as they are
// left; the save posts the reversal through CHK00226 in one transaction and
// reads the list again; "IMPRIMIR" submits the listing MTLI0001.
//
// The save posts only the transaction picked from the last list loaded
// without a message, after the document, the location (locked when the
// reversal brings stock in), the quantity and the date answered "00000"
// for the values on the screen. A refused post rolls back and leaves
// tables, list, form and locks as they were; a committed one needs a new
// selection, so one reversal is never posted twice.
#include "pgms/MTL/MTLP0001.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "messages/0100.hpp"
#include "messages/0300.hpp"
#include "messages/0600.hpp"
#include "messages/0900.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/MTL/stock_post_calls.hpp"
#include "pgms/MTL/stock_routines.hpp"
#include "pgms/common/cost_table_call.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/frame/lookups.hpp"
#include "routines/MTL/MTLP0001.hpp"
#include "routines/MTL/MTLV0001.hpp"
#include "routines/STDR/STDR0006.hpp"

namespace erp::mtl {
namespace {

using B = Mtlp0001Block;
using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::MTLV0001;
inline constexpr std::string_view kDateRange = routines::STDR0006;

// The lookups that read the selected transaction take it from SELECTED-
// TRANSACTION, the copy of the selected row that "EDITA-TELA" makes: blank
// before the first load.
#define AT(m) offsetof(B, m)
#define SEL(m) (offsetof(B, selected) + offsetof(TransactionFields, m))
inline constexpr KeyPiece kDocumentKey[] = {{SEL(number), 35, 23}};
inline constexpr KeyPiece kItemTexts[] = {{AT(item_unit), 4, 73}, {AT(item_flag), 1, 77}};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', {AT(item_code), 16, 2}, {AT(item_code), 16, 2}},
    {"WIN-LKPW0053", "LKPW0053", '1', {SEL(application), 15, 1}, {}},
    {"WIN-LKPW0034", "LKPW0034", '3', {AT(item_code), 16, 2}, {}},
    {"WIN-LKPW0044", "LKPW0044", '*', {SEL(location), 10, 1}, {}},
    {"WIN-LKPW0090", "LKPW0090", ' ', {AT(item_code), 16, 2}, {}, false, {SEL(document), 5, 18}, kDocumentKey},
    {"WIN-LKPW0091", "LKPW0091", ' ', {AT(item_code), 16, 2}, {}, false, {SEL(document), 5, 18}, kDocumentKey},
    {"WIN-LKPW00825", "LKPW0082", '5', {AT(document_code), 5, 1}, {AT(document_code), 5, 1}, false,
     {AT(document_sign), 1, 6}},
    {"WIN-LKPW00826", "LKPW0082", '6', {AT(document_code), 5, 1}, {AT(document_code), 5, 1}, false,
     {AT(document_sign), 1, 6}},
    {"WIN-LKPW0085", "LKPW0085", '1', {AT(location_code), 10, 2}, {AT(location_code), 10, 2}},
    {"WIN-LKPW0108", "LKPW0108", ' ', {AT(item_code), 16, 2}, {}, false, {AT(item_description), 55, 18}, kItemTexts},
};
inline constexpr std::size_t kSignAt = AT(document_sign);
#undef AT
#undef SEL

class MTLP0001 : public StockEntryScreen<MTLP0001> {
public:
    MTLP0001() : StockEntryScreen(kMtlp0001Spec, stock_screen("MTLP0001"), b_.bytes()) {}

private:
    B b_;
    Text<5> list_work_code_;  // the document code of the list loads
    Text<10> pass_10a_, pass_10b_;
    Text<15> pass_15_;
    Text<50> pass_50_;
    Num<8, 3> origin_qty_;  // the transaction's quantity without its sign
    Num<10> cost_n10_;
    Num<1> cost_n1_;
    Num<4> cost_n4_;
    Text<1> lot_flag_;
    Num<8> lot_dates_[2];

    // What the save may post.
    bool list_loaded_ = false;  // the last list came with "00000", the item locked
    std::size_t picked_row_ = 0;
    Checked picked_, document_, location_, quantity_, date_;

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        for (TransactionRow& r : b_.rows) clear_row(r);
        clear_fields(b_.selected);
        reset_stock();
        reset_entry();
        list_work_code_.clear();
        origin_qty_.clear();
        list_loaded_ = false;
        forget_checks();
    }
    void forget_checks() {
        for (Checked* c : {&picked_, &document_, &location_, &quantity_, &date_}) *c = Checked{};
        picked_row_ = 0;
        stopped_by_ = 0;
    }
    // A cleared row: texts blank, numbers zero, each cost group
    // "000000000000".
    static void clear_fields(TransactionFields& f) {
        f = TransactionFields{};
        std::memset(f.cost_groups.data(), '0', f.cost_groups.size());
    }
    static void clear_row(TransactionRow& r) {
        clear_fields(r.f);
        r.unused.clear();
    }

    void keep_settings(std::string_view kept) override {
        b_.setting_1.set(kept.substr(0, 1));
        b_.setting_2.set(kept.substr(1, 1));
        b_.setting_3.set(kept.substr(2, 1));
    }
    void pack_settings(char* s) override {
        s[0] = b_.setting_1.data()[0];
        s[1] = b_.setting_2.data()[0];
        s[2] = b_.setting_3.data()[0];
    }
    Num<10>& listing_number() override { return b_.listing_number; }

    void bracket(char code) override {
        Text<1> fc(std::string_view(&code, 1));
        test_qty_.clear();
        call_stock_bracket({
            .function = fc,
            .item = b_.item_code,
            .description = b_.item_description,
            .item_flag = b_.item_flag,
            .unit = b_.item_unit,
            .exit = {.document = b_.selected.document, .document_number = pass_10a_, .location = pass_10b_,
                     .lot = pass_15_, .project = pass_50_, .quantity = test_qty_},
            .entry = {.document = b_.document_code, .document_number = pass_10a_, .location = pass_10b_,
                      .lot = pass_15_, .project = pass_50_, .quantity = test_qty_},
            .check_date = check_date_,
            .check_number = check_number_,
            .listing_number = b_.listing_number,
            .result = result(),
            .tail = routine_tail(),
        });
    }

    void unit_defaults() override { b_.unit_flag_83 = unit124_.project_check; }
    // The costing closing date, DDMMYYYY, is the date limit's default.
    void closing_date_read() override {
        const std::string_view ymd = unit77_.closing_date.view();
        text_store(b_.closing_date.bytes(), pgms::ymd_as_dmy(ymd));
        b_.date_limit = b_.closing_date;
    }
    void unit_switches() override {
        b_.unit_flags[0] = unit99_.destination_check;
        b_.unit_flags[1] = unit99_.lot_check;
        b_.unit_flags[2] = unit99_.destination_user_check;
        b_.unit_flags[3] = unit99_.origin_user_check;
        b_.unit_flag_89 = unit99_.flag_89;
    }
    void document_lists() override {
        Text<1> flag;
        fill_document_list(kEntryDocuments, b_.option_code_1, list_work_code_, flag, b_.entry_doc_count,
                           b_.entry_doc_list);
        if (ok())
            fill_document_list(kExitDocuments, b_.option_code_1, list_work_code_, flag, b_.exit_doc_count,
                               b_.exit_doc_list);
    }
    char company_flag_18() const { return install20_.flag_18.view()[0]; }

    // ---------------------------------------------------------------- windows
    void open_lookup() {
        std::string_view name = event().view();
        name = name.substr(0, name.find_last_not_of(' ') + 1);
        // The document lookup lists what the document field accepts: an
        // entry is reversed by an exit document (mode 5), anything else by
        // an entry document (mode 6).
        if (name == "WIN-LKPW0082") name = b_.selected.entry() ? "WIN-LKPW00825" : "WIN-LKPW00826";
        const Lookup* l = frame::lookup_for(kLookups, name);
        if (!l) return;
        if (l->window != "LKPW0082") return open_lookup_window(*l, window_area_);
        // The document code and its sign come back.
        open_program(
            l->window, *area_, window_area_, false, [&] { frame::give_key(*l, data(), window_area_); },
            [&] {
                frame::take_key(*l, window_area_, data());
                data()[kSignAt] = window_area_.start_key.data()[5];
            });
    }

    // ---------------------------------------------------------------- item, date and list
    // "CODIGO-ITEM": the item's texts and available stock.
    void item() {
        read_item(b_.item_code, b_.item_description, b_.item_unit, b_.item_attr_2);
        check_item(b_.item_code, b_.item_flag);
        available(b_.item_code, b_.item_available_qty);
    }
    // "DATA-LIMITE": not before the costing closing date.
    void date_limit() {
        if (!ok()) return;
        call(kDateRange, b_.closing_date, b_.date_limit, result());
        if (!ok()) set_result(messages::kDateBeforeCostClosing);
    }
    // "WIN-MTLP0001": the item's transactions since the date limit; row 1
    // selected.
    void load() {
        if (!ok()) return;
        b_.row_count.clear();
        for (TransactionRow& r : b_.rows) clear_row(r);
        list_loaded_ = false;
        picked_ = Checked{};
        picked_row_ = 0;
        const frame::SessionView s = session();
        Text<18> name(event().view());
        const ArgView rows{reinterpret_cast<char*>(b_.rows), sizeof b_.rows};
        call(kReader, name, b_.item_code, b_.date_limit, b_.row_count, rows, area_->user_id, program_id_, result(),
             area_->company, area_->unit, area_->database_type, s.env, s.conn);
        list_loaded_ = ok();
        available(b_.item_code, b_.item_available_qty);
        if (!ok()) return;
        b_.selected_row.set(Decimal(1));
        select();
    }

    // "EDITA-TELA": the selected row becomes the transaction to reverse; a
    // document not of the opposite kind's list (blank, or one kept from a
    // row of the other direction) gives way to the first of that list.
    void select() {
        if (!ok()) return;
        const long long n = b_.selected_row.value().to_int64();
        if (n < 1 || n > static_cast<long long>(kTransactionRows)) return;
        blank_flags(b_.field_flags_2);
        const TransactionRow& r = b_.rows[n - 1];
        b_.selected = r.f;
        b_.lot = r.f.lot;
        b_.project_code = r.f.project;
        const bool entry = b_.selected.entry();
        if (!lists_document(entry ? b_.exit_doc_list : b_.entry_doc_list,
                            entry ? b_.exit_doc_count : b_.entry_doc_count, b_.document_code))
            b_.document_code.set(listed_document(entry ? b_.exit_doc_list : b_.entry_doc_list, 0));
        forget_checks();
        if (list_loaded_ && n <= b_.row_count.value().to_int64()) {
            picked_row_ = static_cast<std::size_t>(n);
            picked_.pass(picked_values());
        }
        b_.option_code_1.set("D");
        document();
    }
    std::string picked_values() const { return joined(b_.item_code, b_.selected.document, b_.selected.number) + selected_bytes(); }
    std::string selected_bytes() const {
        return std::string(reinterpret_cast<const char*>(&b_.selected), sizeof b_.selected);
    }

    // ---------------------------------------------------------------- form
    // "DOCUMENTO-ESTOQUE": the document's sign and statistics code from the
    // list of the opposite kind; a code not in it is refused.
    void document() {
        if (!ok()) return;
        const bool entry = b_.selected.entry();
        Num<2>& count = entry ? b_.exit_doc_count : b_.entry_doc_count;
        Text<540>& list = entry ? b_.exit_doc_list : b_.entry_doc_list;
        routine(entry ? kExitDocuments : kEntryDocuments, b_.option_code_1, b_.document_code, doc_.description,
                b_.document_sign, doc_.flags[1], b_.document_statistics, doc_.flags[3], doc_.flags[4], doc_.account,
                count, list, result());
        check_listed_document(b_.document_code, count, list);
        if (ok()) document_.pass(document_values());
        form_check_end();
    }
    std::string document_values() const {
        return joined(b_.document_code, b_.document_sign, b_.document_statistics);
    }
    bool brings_in() const { return b_.document_sign == "+"; }
    bool takes_out() const { return b_.document_sign == "-"; }

    // "LOCAL-ESTOQUE": the location by the reversal's direction; locked
    // when stock comes in.
    void location() {
        if (!ok()) return;
        read_location(b_.location_code, b_.location_text_1, b_.location_text_2, b_.location_controls);
        if (ok()) {
            if (location_blocked_for_consumption() && takes_out())
                set_result(messages::kLocationBlockedForConsumption);
            else if (shipping_location())
                set_result(messages::kLocationForShipping);
            else if (production_location())
                set_result(messages::kLocationForProduction);
            else if (location_deactivated() && brings_in())
                set_result(messages::kLocationDeactivated);
        }
        if (brings_in()) item_in_location(b_.location_code, b_.item_code);
        if (b_.checks_destination_user() && brings_in()) location_access('2', b_.location_code);
        if (b_.checks_origin_user() && takes_out()) location_access('1', b_.location_code);
        document_number('4', b_.item_code, b_.document_code, b_.document_number, b_.location_code, b_.lot);
        if (takes_out()) position_stock('2', b_.item_code, b_.location_code, b_.lot, b_.limit_date, b_.location_qty);
        if (brings_in()) {
            test_qty_.set(Decimal(1));
            capacity('A', b_.item_code, b_.location_code, b_.lot, test_qty_, b_.location_controls);
            take_lock(kLocationTable, b_.location_code.view(), messages::kLocationInUse);
        }
        if (ok()) location_.pass(location_values());
        form_check_end();
    }
    std::string location_values() const {
        return joined(b_.document_code, b_.document_sign, b_.document_number, b_.location_code, b_.lot,
                      b_.project_code);
    }
    // "LOCAL-ESTOQUE1": the stock of a position stock comes into.
    void location_stock() {
        if (!ok() || !b_.checks_destination() || !brings_in()) return;
        position_stock('1', b_.item_code, b_.location_code, b_.lot, b_.limit_date, b_.location_qty);
        form_check_end();
    }

    // "QTD-TRANSACAO": not zero nor negative, not above the transaction's
    // quantity, and for an exit not above the location's stock.
    void quantity() {
        TransactionFields& t = b_.selected;
        const Decimal qty = b_.reversal_qty.value();
        if (ok() && qty.is_zero()) set_result(messages::kQuantityZero);
        origin_qty_.set(t.quantity.value().abs());
        if (ok() && qty.is_negative()) set_result(messages::kInvalidQuantity);
        if (ok() && qty > origin_qty_.value()) set_result(messages::kReturnAboveOrigin);
        if (ok() && takes_out() && qty > b_.location_qty.value()) set_result(messages::kNotEnoughStockForReturn);
        if (ok() && takes_out() && company_flag_18() == 'S') {
            Text<1> one("1");
            cost_n10_.clear();
            pgms::call_cost_table({.function = one, .number_2 = cost_n10_, .item = b_.item_code,
                                   .text_4 = list_work_code_, .text_5 = pass_10a_, .text_6 = pass_10b_,
                                   .text_7 = pass_15_, .date = check_date_, .number_9 = check_number_,
                                   .cost_quantity = b_.reversal_qty, .quantity_11 = origin_qty_,
                                   .costs = t.cost_groups, .text_13 = b_.document_sign, .number_14 = cost_n1_,
                                   .number_15 = cost_n4_, .result = result(), .tail = routine_tail()});
        }
        if (takes_out() && b_.checks_projects())
            quantity_out('1', b_.item_code, b_.location_code, b_.lot, b_.project_code, t.application, b_.reversal_qty,
                         b_.location_qty);
        if (ok() && takes_out() && t.consumption_checked() && b_.consumption_document()) {
            check_date_.clear();
            check_number_.clear();
            quantity_out('8', b_.item_code, b_.location_code, b_.lot, b_.project_code, t.application, b_.reversal_qty,
                         b_.location_qty);
        }
        if (brings_in() && has_limit(b_.location_controls))
            capacity('B', b_.item_code, b_.location_code, b_.lot, b_.reversal_qty, b_.location_controls);
        if (ok()) quantity_.pass(quantity_values());
        form_check_end();
    }
    std::string quantity_values() const { return joined(b_.reversal_qty, b_.location_qty); }

    // "DATA-LIMITE1": today's date and time; for stock coming in, the lot's
    // limit date.
    void reversal_date() {
        if (!today(b_.reversal_date, b_.reversal_time)) return form_check_end();
        if (brings_in()) {
            Text<1> one("1");
            Text<1> lot_control(std::string_view(b_.unit_flags[1].view()));
            b_.limit_date.clear();
            routine(kLotDates, one, lot_control, b_.item_code, b_.lot, lot_flag_, b_.limit_date, lot_dates_[0],
                    lot_dates_[1]);
        }
        if (ok()) date_.pass(date_values());
        form_check_end();
    }
    std::string date_values() const { return joined(b_.reversal_date, b_.reversal_time, b_.limit_date); }

    // ---------------------------------------------------------------- save
    bool form_ready() const {
        return list_loaded_ && picked_row_ != 0 && picked_.holds(picked_values()) &&
               document_.holds(document_values()) && location_.holds(location_values()) &&
               quantity_.holds(quantity_values()) && date_.holds(date_values());
    }

    // "WIN1-MTLP0001" of table P: the reversal in one transaction; after a
    // committed one the list is read again.
    void save() {
        blank_flags(b_.field_flags_2);
        if (!form_ready()) return set_result(stopped_by_ ? stopped_by_ : messages::kRecordNotFound);
        const bool entry = b_.selected.entry();
        if (!document_still_listed("DOCUMENTO", b_.document_code, entry ? b_.exit_doc_count : b_.entry_doc_count,
                                   entry ? b_.exit_doc_list : b_.entry_doc_list))
            return;
        set_result(0);
        const bool committed = post([&] {
            call_post();
            return ok() ? 0 : 1;
        });
        if (!committed) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        forget_checks();
        const frame::EventName reload("WIN-MTLP0001");
        const frame::EventName kept = event();
        event() = reload;
        load();
        event() = kept;
    }

    void call_post() {
        TransactionFields& t = b_.selected;
        Text<1> one("1");
        Text<1> flag_18 = install20_.flag_18;
        call_reversal({
            .function = one,
            .item = {.item = b_.item_code, .description = b_.item_description, .flag = b_.item_flag,
                     .unit = b_.item_unit},
            .reversed_document = t.document,
            .reversed_document_number = t.number,
            .reversed_location = t.location,
            .reversed_lot = t.lot,
            .reversed_application = t.application,
            .project = b_.project_code,
            .reversed_quantity = t.quantity,
            .available = b_.item_available_qty,
            .cost_groups = t.cost_groups,
            .document = b_.document_code,
            .document_sign = b_.document_sign,
            .document_statistics = b_.document_statistics,
            .document_number = b_.document_number,
            .location = b_.location_code,
            .lot = b_.lot,
            .limit_date = b_.limit_date,
            .date = b_.reversal_date,
            .time = b_.reversal_time,
            .option = b_.reversal_option,
            .quantity = b_.reversal_qty,
            .flags = {flag_18, b_.setting_3, b_.unit_flag_89},
            .closer = posting_closer(b_.listing_number),
        });
    }

    // ---------------------------------------------------------------- table P and B
    void first_window_save() { blank_flags(b_.field_flags_1); }
    void release_item() {
        release('2', kStockTable, "");
        release('2', kLocationTable, "");
        list_loaded_ = false;
        location_ = Checked{};
    }
    void release_location() {
        release('2', kLocationTable, "");
        location_ = Checked{};
    }

    void load_checks() { opening_checks(); }
    void load_documents() { document_lists(); }
    void listing() { submit_listing(); }

public:
    static constexpr auto events = frame::events<MTLP0001>({
        {'R', "WIN-MTLP0001", &MTLP0001::load_checks},
        {'R', "WIN1-MTLP0001", &MTLP0001::load_documents},
        {'C', "SOBRE", &MTLP0001::about},
        {'C', "WIN-LKPW0050", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0053", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0034", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0044", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0090", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0091", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0082", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW00825", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW00826", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0085", &MTLP0001::open_lookup},
        {'C', "WIN-LKPW0108", &MTLP0001::open_lookup},
        {'C', "CODIGO-ITEM", &MTLP0001::item},
        {'C', "DATA-LIMITE", &MTLP0001::date_limit},
        {'C', "WIN-MTLP0001", &MTLP0001::load},
        {'C', "EDITA-TELA", &MTLP0001::select},
        {'C', "DOCUMENTO-ESTOQUE", &MTLP0001::document},
        {'C', "LOCAL-ESTOQUE", &MTLP0001::location},
        {'C', "LOCAL-ESTOQUE1", &MTLP0001::location_stock},
        {'C', "QTD-TRANSACAO", &MTLP0001::quantity},
        {'C', "DATA-LIMITE1", &MTLP0001::reversal_date},
        {'C', "IMPRIMIR", &MTLP0001::listing},
        {'P', "WIN-MTLP0001", &MTLP0001::first_window_save},
        {'P', "WIN1-MTLP0001", &MTLP0001::save},
        {'B', "ADMAESTQ", &MTLP0001::release_item},
        {'B', "GRLALOCA", &MTLP0001::release_location},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(MTLP0001, kMtlp0001Spec, routines::MTLP0001);

}  // namespace erp::mtl
