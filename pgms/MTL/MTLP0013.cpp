// MTLP0013: transfer of stock between locations ("Transferência entre
// Localizações"). The user lists stock positions by location (patterns
// "%" and "_" allowed) or item, picks one, names the destination item,
// location and lot, the two documents and the quantity; each entry is
// checked by the outside routines as it is left; the save posts the transfer
// through CHK00219 in one transaction and keeps the list up to date without
// reading it again; "IMPRIMIR" submits the listing MTLI0013.
//
// The save posts only what the screen has checked: the row picked from the
// last list loaded without a message, the destination item (when one is
// named; its stock lock held), the destination location (its lock held),
// lot, quantity and date, each as it stood when its check answered
// "00000". A field changed since (typed or brought by a lookup window) must
// be checked again. A refused post rolls back: tables, list and form stay
// as they were.
#include "pgms/MTL/MTLP0013.hpp"

#include <cstring>
#include <string>

#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "messages/0600.hpp"
#include "messages/1000.hpp"
#include "messages/1100.hpp"
#include "messages/1400.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/MTL/stock_post_calls.hpp"
#include "pgms/MTL/transfer_screen.hpp"
#include "pgms/frame/lookups.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00086.hpp"
#include "routines/MTL/MTLP0013.hpp"
#include "routines/MTL/MTLV0013.hpp"

namespace erp::mtl {
namespace mtlp0013_local {
namespace {

using B = Mtlp0013Block;
using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::MTLV0013;
inline constexpr std::string_view kItemFlags = routines::CHK00019;
inline constexpr std::string_view kLotCheck = routines::CHK00086;



#define AT(m) offsetof(B, m)
#define FORM(m) (offsetof(B, form) + offsetof(TransferForm, m))
inline constexpr KeyPiece kDestItemTexts[] = {
    {FORM(dest_item_description), 55, 18}, {FORM(dest_unit), 4, 73}, {FORM(dest_item_flag), 1, 77},
    {FORM(dest_lot), 15, 78}};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0085", "LKPW0085", '1', {AT(location_lookup_code), 10, 2}, {AT(location_lookup_code), 10, 2}},
    {"WIN-LKPW0050", "LKPW0050", '1', {AT(item_lookup_code), 16, 2}, {AT(item_lookup_code), 16, 2}},
    {"WIN-LKPW0034", "LKPW0034", '3', {AT(item_lookup_code), 16, 2}, {}},
    {"WIN-LKPW0044", "LKPW0044", '*', {AT(location_lookup_code), 10, 1}, {}, false,
     {AT(location_lookup_text), 20, 11}},
    {"WIN-LKPW0066", "LKPW0066", '1', {FORM(dest_item), 16, 2}, {FORM(dest_lot), 15, 78}, false, {}, kDestItemTexts},
    // The destination lot while the destination item is blank (the origin's
    // item goes on): the lots of the origin's item.
    {"LOTES-ITEM-ORIGEM", "LKPW0066", '1', {FORM(orig_item), 16, 2}, {FORM(dest_lot), 15, 78}, false,
     {FORM(dest_lot), 15, 78}},
    {"WIN-LKPW0089", "LKPW0089", '1', {AT(application_lookup_code), 15, 1}, {AT(application_lookup_code), 15, 1}},
    {"WIN-LKPW00825", "LKPW0082", '5', {FORM(doc_lookup_code), 5, 1}, {FORM(doc_lookup_code), 5, 1}},
    {"WIN-LKPW00826", "LKPW0082", '6', {FORM(doc_lookup_code), 5, 1}, {FORM(doc_lookup_code), 5, 1}},
    {"WIN-LKPW0108", "LKPW0108", ' ', {AT(item_lookup_code), 16, 2}, {}, false, {AT(lookup_item_description), 60, 18}},
};
#undef AT
#undef FORM

class MTLP0013 : public TransferScreen<MTLP0013, B> {
public:
    MTLP0013() : TransferScreen(kMtlp0013Spec, "MTLP0013") {}

    static constexpr Text<1> B::*kept_options[] = {&B::kept_option_1, &B::kept_option_2, &B::kept_option_3};
    static constexpr const auto& lookups = kLookups;

private:
    // The list location's controls.
    LocationAttrs list_attrs_;
    Text<1> lot_flag_;
    Num<8> lot_dates_[2];

    // What the save may post besides the picked row.
    Checked dest_item_, dest_location_, dest_lot_, quantity_, date_;

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        reset_stock();
        reset_entry();
        list_loaded_ = false;
        picked_row_ = 0;
        forget_checks();
    }
    void forget_checks() override {
        for (Checked* c : {&picked_, &dest_item_, &dest_location_, &dest_lot_, &quantity_, &date_}) *c = Checked{};
        stopped_by_ = 0;
    }

    // CHK00035 with the item and transfer fields of the form.
    void bracket(char code) override {
        Text<1> fc(std::string_view(&code, 1));
        TransferForm& f = b_.form;
        call_stock_bracket({
            .function = fc,
            .item = f.orig_item,
            .description = f.orig_item_description,
            .item_flag = f.orig_item_flag,
            .unit = f.orig_unit,
            .exit = {.document = f.exit_doc, .document_number = f.exit_doc_number, .location = f.orig_location,
                     .lot = f.orig_lot, .project = f.orig_project, .quantity = f.transfer_qty},
            .entry = {.document = f.entry_doc, .document_number = f.entry_doc_number, .location = f.dest_location,
                      .lot = f.dest_lot, .project = f.dest_project, .quantity = f.transfer_qty},
            .check_date = check_date_,
            .check_number = check_number_,
            .listing_number = b_.listing_number,
            .result = result(),
            .tail = routine_tail(),
        });
    }

    void unit_defaults() override {
        b_.exit_doc_default.set(unit124_.exit_document.view());
        b_.entry_doc_default.set(unit124_.entry_document.view());
        b_.unit_flag_93.set(unit124_.flag_93.view());
        b_.unit_flag_83.set(unit124_.project_check.view());
        b_.default_application.set(unit124_.default_application.view());
    }
    void unit_switches() override {
        take_unit_switches();
        b_.lot_check_flag.set(unit99_.lot_check.view());
    }
    void document_lists() override {
        fill_document_list(kEntryDocuments, b_.option_code_1, b_.form.entry_doc, b_.form.entry_doc_flag,
                           b_.entry_doc_count, b_.entry_doc_list);
        fill_document_list(kExitDocuments, b_.option_code_1, b_.form.exit_doc, b_.form.exit_doc_flag,
                           b_.exit_doc_count, b_.exit_doc_list);
    }

    // The destination item the post uses: the origin's when none is named.
    const Text<16>& dest_item_or_origin() const {
        return b_.form.dest_item.trimmed().empty() ? b_.form.orig_item : b_.form.dest_item;
    }

    // ---------------------------------------------------------------- list filters
    // "LOCAL-ESTOQUE": a location with "%" or "_" is a pattern and is not
    // checked; otherwise its texts and flags, and the user's access.
    void list_location() {
        const std::string_view loc = b_.location.view();
        std::size_t count = std::count(loc.begin(), loc.end(), '%');
        if (count == 0) count = std::count(loc.begin(), loc.end(), '_');
        b_.location_pattern_flag.set(count == 0 ? "N" : "S");
        bool texts = false;
        if (count == 0 && ok()) {
            read_location(b_.location, b_.location_text_1, b_.location_text_2, list_attrs_);
            if (ok()) {
                texts = true;
                if (location_blocked_for_consumption())
                    set_result(messages::kLocationBlockedForConsumption);
                else if (shipping_location())
                    set_result(messages::kLocationForShipping);
                else if (production_location())
                    set_result(messages::kLocationForProduction);
            }
        }
        if (!texts) {
            b_.location_text_1.clear();
            b_.location_text_2.clear();
        }
        if (count == 0 && checks_origin_user()) location_access('1', b_.location);
    }

    // "CODIGO-ITEM": the item's texts and available stock.
    void list_item() {
        b_.location_pattern_flag.set("N");
        if (!ok()) return;
        read_item(b_.item_code, b_.item_description, b_.item_unit, b_.item_attr_2);
        check_item(b_.item_code, b_.item_flag);
        available(b_.item_code, b_.item_available_qty);
        if (ok() && b_.item_available_qty.value().is_zero()) set_result(messages::kNoStockForItem);
    }

    // "CARREGA-TELA": the position list from the reader.
    void load_list() {
        if (ok()) {
            b_.list_resume_item.clear();
            b_.row_count.clear();
            for (PositionRow& r : b_.positions) clear_row(r);
            list_loaded_ = false;
            const frame::SessionView s = session();
            Text<18> name("CARREGA-TELA");
            const ArgView positions{reinterpret_cast<char*>(b_.positions), sizeof b_.positions};
            call(kReader, name, b_.location, b_.list_resume_item, b_.item_code, b_.kept_option_1,
                 b_.location_pattern_flag, b_.row_count, positions, area_->user_id, program_id_, result(),
                 area_->company, area_->unit, area_->database_type, s.env, s.conn);
        }
        if (ok()) {
            b_.selected_row.set(Decimal(1));
            list_loaded_ = true;
            mark_unchanged();
        } else if (!b_.list_resume_item.trimmed().empty()) {
            set_result(0);
        }
    }
    static void clear_row(PositionRow& r) {
        r = PositionRow{};
    }

    // "MONTA-TELA1": the picked row becomes the exit side; the whole
    // position is proposed.
    void pick_row() {
        const std::size_t n = selected();
        if (n == 0) return;
        blank_flags(b_.form_flags);
        const PositionRow& r = b_.positions[n - 1];
        TransferForm& f = b_.form;
        f.orig_item = r.item;
        f.orig_item_description = r.item_description;
        f.orig_unit = r.unit;
        f.orig_item_flag = r.item_flag;
        f.orig_attr_2 = r.attr_2;
        f.orig_location = r.location;
        f.orig_location_text_1 = r.location_text_1;
        f.orig_location_text_2 = r.location_text_2;
        f.orig_lot = r.lot;
        f.orig_date = r.date;
        f.orig_quantity = r.quantity;
        f.dest_lot = r.lot;
        f.transfer_qty.set(r.quantity.value());
        available(f.orig_item, f.orig_available_qty);
        f.orig_application = b_.default_application;
        f.dest_application = b_.default_application;
        f.dest_location = r.dest_location;
        f.orig_dest_location = r.dest_location;
        f.dest_location_text_1.clear();
        f.dest_location_text_2.clear();
        f.orig_project.clear();
        f.dest_project.clear();
        propose_documents(f);
        f.dest_item.clear();
        f.dest_item_description.clear();
        f.dest_item_flag.clear();
        f.dest_unit.clear();
        f.dest_item_attr_2.clear();
        f.dest_item_location.clear();
        f.dest_available_qty.clear();
        f.dest_location_qty.clear();
        f.limit_date.clear();
        form_filled_from(n);
    }
    std::string picked_values() const override {
        const TransferForm& f = b_.form;
        return joined(f.orig_item, f.orig_location, f.orig_lot, f.orig_quantity);
    }

    // ---------------------------------------------------------------- exit side
    void exit_document() {
        TransferForm& f = b_.form;
        side_document(kExitDocuments, f.exit_doc, f.exit_doc_flag, b_.exit_doc_count, b_.exit_doc_list,
                      b_.exit_doc_default.view(), f.orig_item, f.exit_doc_number, f.orig_location, f.orig_lot);
    }
    void exit_document_number() {
        if (!ok()) return;
        TransferForm& f = b_.form;
        if (checks_origin_user()) location_access('1', f.orig_location);
        document_number('4', f.orig_item, f.exit_doc, f.exit_doc_number, f.orig_location, f.orig_lot);
        form_check_end();
    }
    void exit_application() {
        if (!ok()) return;
        read_application(b_.form.orig_application);
        if (ok()) {
            b_.form.orig_application_flag = application_.flags[0];
            if (application_.refuses_stock_movement()) set_result(messages::kApplicationRefusesStockMovement);
        }
        form_check_end();
    }

    // ---------------------------------------------------------------- entry side
    void dest_item() {
        if (!ok()) return;
        TransferForm& f = b_.form;
        if (f.dest_item == f.orig_item) set_result(messages::kItemSameAsPrevious);
        if (ok()) read_item(f.dest_item, f.dest_item_description, f.dest_unit, f.dest_item_attr_2);
        check_item(f.dest_item, f.dest_item_flag);
        read_item_stock_data(f.dest_item);
        if (ok()) {
            Text<1> three("3");
            const frame::SessionView s = session();
            call(kItemFlags, three, b_.item_check_code_1, f.dest_item_flag, b_.item_check_code_2, result(),
                 s.database_type, s.env, s.conn);
        }
        if (ok() && gives_default_location()) {
            f.dest_item_location = stock_data_.default_location;
            f.dest_location = stock_data_.default_location;
        }
        const bool locked = take_lock(kStockTable, f.dest_item.view());
        available(f.dest_item, f.dest_available_qty);
        if (ok() && locked) dest_item_.pass(std::string(f.dest_item.view()));
        form_check_end();
    }
    void entry_document() {
        TransferForm& f = b_.form;
        side_document(kEntryDocuments, f.entry_doc, f.entry_doc_flag, b_.entry_doc_count, b_.entry_doc_list,
                      b_.entry_doc_default.view(), f.dest_item, f.entry_doc_number, f.dest_location, f.dest_lot);
    }
    void dest_location() {
        if (!ok()) return;
        TransferForm& f = b_.form;
        read_location(f.dest_location, f.dest_location_text_1, f.dest_location_text_2, f.dest_location_attrs);
        if (ok()) {
            if (shipping_location())
                set_result(messages::kLocationForShipping);
            else if (production_location())
                set_result(messages::kLocationForProduction);
            else if (location_deactivated())
                set_result(messages::kLocationDeactivated);
        }
        if (checks_destination_user()) location_access('2', f.dest_location);
        item_in_location(f.dest_location, f.dest_item);
        test_qty_.set(Decimal(1));
        capacity('C', f.dest_item, f.dest_location, f.dest_lot, test_qty_, f.dest_location_attrs);
        if (take_lock(kLocationTable, f.dest_location.view(), messages::kLocationInUse))
            dest_location_.pass(std::string(f.dest_location.view()));
        form_check_end();
    }
    void dest_location_stock() {
        if (!ok() || !checks_destination()) return;
        TransferForm& f = b_.form;
        position_stock('1', f.dest_item, f.dest_location, f.dest_lot, f.limit_date, f.dest_location_qty);
        form_check_end();
    }
    void dest_lot() {
        if (!ok()) return;
        TransferForm& f = b_.form;
        if (f.orig_item == dest_item_or_origin() && f.orig_location == f.dest_location && f.orig_lot == f.dest_lot)
            set_result(messages::kSameLocationAndLot);
        document_number('4', f.dest_item, f.entry_doc, f.entry_doc_number, f.dest_location, f.dest_lot);
        if (ok() && !f.dest_lot.trimmed().empty()) {
            Text<1> two("2");
            routine(kLotCheck, two, f.dest_item, f.dest_lot, lot_flag_, result());
        }
        if (ok()) {
            Text<1> one("1");
            f.limit_date.clear();
            routine(kLotDates, one, b_.lot_check_flag, f.dest_item, f.dest_lot, lot_flag_, f.limit_date,
                    lot_dates_[0], lot_dates_[1]);
        }
        test_qty_.set(Decimal(1));
        capacity('D', f.dest_item, f.dest_location, f.dest_lot, test_qty_, f.dest_location_attrs);
        if (ok()) dest_lot_.pass(lot_values());
        form_check_end();
    }
    std::string lot_values() const {
        const TransferForm& f = b_.form;
        return joined(f.dest_item, f.dest_location, f.dest_lot);
    }
    void dest_application() {
        if (!ok()) return;
        check_application(b_.form.dest_application);
        form_check_end();
    }

    // ---------------------------------------------------------------- quantity and date
    void quantity() {
        if (!ok()) return;
        TransferForm& f = b_.form;
        check_transfer_quantity(f.transfer_qty.value(), f.orig_quantity.value(), messages::kQuantityAboveLocation);
        if (b_.checks_projects()) quantity_out('1', f);
        if (ok() && f.consumption_checked()) {
            check_date_.clear();
            check_number_.clear();
            quantity_out('8', f);
        }
        if (ok() && has_limit(f.dest_location_attrs))
            capacity('B', f.dest_item, f.dest_location, f.dest_lot, f.transfer_qty, f.dest_location_attrs);
        if (ok()) quantity_.pass(quantity_values());
        form_check_end();
    }
    std::string quantity_values() const {
        const TransferForm& f = b_.form;
        return joined(f.transfer_qty, f.orig_quantity);
    }
    void quantity_out(char code, TransferForm& f) {
        StockEntryScreen::quantity_out(code, f.orig_item, f.orig_location, f.orig_lot, f.orig_project,
                                       f.orig_application, f.transfer_qty, f.orig_quantity);
    }

    void transfer_date() {
        if (!ok()) return;
        if (today(b_.form.transfer_date, b_.form.transfer_time)) date_.pass(date_values());
        form_check_end();
    }
    std::string date_values() const { return joined(b_.form.transfer_date, b_.form.transfer_time); }

    // ---------------------------------------------------------------- save
    // Whether every check the post relies on answered "00000" for the
    // values now in the form.
    bool form_ready() const {
        const TransferForm& f = b_.form;
        if (!picked_.holds(picked_values()) || picked_row_ == 0) return false;
        if (!f.dest_item.trimmed().empty() && !dest_item_.holds(std::string(f.dest_item.view()))) return false;
        return dest_location_.holds(std::string(f.dest_location.view())) && dest_lot_.holds(lot_values()) &&
               quantity_.holds(quantity_values()) && date_.holds(date_values());
    }

    // "WIN2-MTLP0013" of table P: the post in one transaction, then the
    // list upkeep.
    void save() {
        blank_flags(b_.form_flags);
        if (!posting()) return;
        if (!form_ready()) return set_result(stopped_by_ ? stopped_by_ : messages::kRecordNotFound);
        if (!documents_still_listed(b_.form)) return;
        set_result(0);
        const bool committed = post([&] {
            call_post();
            return ok() ? 0 : 1;
        });
        if (!committed) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        if (b_.empties_list_after_save())
            b_.row_count.clear();
        else
            upkeep();
        picked_ = Checked{};
        picked_row_ = 0;
    }

    void call_post() {
        TransferForm& f = b_.form;
        Text<1> one("1");
        Text<1> c33 = install20_.flag_18;
        call_position_transfer({
            .function = one,
            .exit_item = {.item = f.orig_item, .description = f.orig_item_description, .flag = f.orig_item_flag,
                          .unit = f.orig_unit},
            .exit = posted_exit(f),
            .exit_date = f.orig_date,
            .position_quantity = f.orig_quantity,
            .exit_available = f.orig_available_qty,
            .entry_item = {.item = f.dest_item, .description = f.dest_item_description, .flag = f.dest_item_flag,
                           .unit = f.dest_unit},
            .entry = posted_entry(f),
            .limit_date = f.limit_date,
            .entry_available = f.dest_available_qty,
            .date = f.transfer_date,
            .time = f.transfer_time,
            .option = b_.transfer_option,
            .quantity = f.transfer_qty,
            .flags = {c33, b_.kept_option_3, b_.unit_flag_89},
            .closer = posting_closer(b_.listing_number),
        });
    }

    // The list after a committed post: the origin row shrinks or goes, a
    // listed destination (rows 1-99) gains the quantity once.
    void upkeep() {
        const long long count = b_.row_count.value().to_int64();
        if (picked_row_ == 0 || static_cast<long long>(picked_row_) > count) return;
        const TransferForm& f = b_.form;
        const Decimal moved = f.transfer_qty.value();
        PositionRow& origin = b_.positions[picked_row_ - 1];
        if (origin.quantity.value() == moved) {
            b_.selected_row.set(Decimal(static_cast<std::int64_t>(picked_row_)));
            delete_row();
        } else {
            origin.quantity.set(origin.quantity.value() - moved);
            b_.selected_row.set(Decimal(static_cast<std::int64_t>(picked_row_)));
            if (posting_picked()) b_.selected_row.set(Decimal(static_cast<std::int64_t>(picked_row_) + 1));
        }
        Decimal gain = moved;
        const Text<16>& item = dest_item_or_origin();
        const long long rows = std::min<long long>(b_.row_count.value().to_int64(), kPositionRows - 1);
        for (long long n = 1; n <= rows; ++n) {
            PositionRow& r = b_.positions[n - 1];
            if (r.item == item && r.location == f.dest_location && r.lot == f.dest_lot) {
                r.quantity.set(r.quantity.value() + gain);
                gain = Decimal(0);
            }
        }
    }

    // ---------------------------------------------------------------- table P and B
    void second_window_save() { blank_flags(b_.second_window_flags); }

    void release_all() { release('1', "", ""); }
    void release_item() {
        release('3', kStockTable, b_.item_lookup_code.view());
        release('3', kLocationTable, b_.form.dest_location.view());
        if (b_.item_lookup_code == b_.form.dest_item) dest_item_ = Checked{};
        dest_location_ = Checked{};
    }
    void release_location() {
        release('3', kLocationTable, b_.form.dest_location.view());
        dest_location_ = Checked{};
    }
    void release_everything() {
        release_all();
        dest_item_ = Checked{};
        dest_location_ = Checked{};
    }

public:
    static constexpr auto events = frame::events<MTLP0013>({
        {'R', "WIN-MTLP0013", &MTLP0013::load_checks},
        {'R', "WIN2-MTLP0013", &MTLP0013::load_documents},
        {'C', "SOBRE", &MTLP0013::about},
        {'C', "WIN-LKPW0085", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW0050", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW0034", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW0044", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW0066", &MTLP0013::open_lookup},
        {'C', "LOTES-ITEM-ORIGEM", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW0089", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW00825", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW00826", &MTLP0013::open_lookup},
        {'C', "WIN-LKPW0108", &MTLP0013::open_lookup},
        {'C', "LOCAL-ESTOQUE", &MTLP0013::list_location},
        {'C', "CODIGO-ITEM", &MTLP0013::list_item},
        {'C', "CARREGA-TELA", &MTLP0013::load_list},
        {'C', "MONTA-TELA1", &MTLP0013::pick_row},
        {'C', "DOCUMENTO-TRNS", &MTLP0013::exit_document},
        {'C', "NUMERO-DOC-ORIG", &MTLP0013::exit_document_number},
        {'C', "APLICACAO-ORIG", &MTLP0013::exit_application},
        {'C', "CODIGO-ITEM-DEST", &MTLP0013::dest_item},
        {'C', "DOCUMENTO-TRNE", &MTLP0013::entry_document},
        {'C', "LOCAL-ESTOQUE2", &MTLP0013::dest_location},
        {'C', "LOCAL-ESTOQUE3", &MTLP0013::dest_location_stock},
        {'C', "LOTE-ITEM2", &MTLP0013::dest_lot},
        {'C', "APLICACAO-DEST", &MTLP0013::dest_application},
        {'C', "QTD-TRANSACAO2", &MTLP0013::quantity},
        {'C', "DATA-LIMITE", &MTLP0013::transfer_date},
        {'C', "EXCLUI-LINHA", &MTLP0013::delete_row},
        {'C', "IMPRIMIR", &MTLP0013::listing},
        {'P', "WIN-MTLP0013", &MTLP0013::item_window_save},
        {'P', "WIN1-MTLP0013", &MTLP0013::second_window_save},
        {'P', "WIN2-MTLP0013", &MTLP0013::save},
        {'B', "GRLALOCA", &MTLP0013::release_everything},
        {'B', "ADMAESTQ", &MTLP0013::release_item},
        {'B', "GRL1LOCA", &MTLP0013::release_location},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(MTLP0013, kMtlp0013Spec, routines::MTLP0013);

}  // namespace mtlp0013_local
}  // namespace erp::mtl
