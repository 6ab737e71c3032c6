// MTLP0012: transfer of stock between project codes ("Transferência entre
// Códigos de Projeto"). The user types an item; the screen lists its stock
// positions (location, lot, project code) read by MTLV0012, which also
// locks the item; the user picks one as the origin and names the
// destination location, lot and project code, the two documents and the
// quantity, each checked as it is left; the save posts the transfer
// through CHK00037 in one transaction and keeps the list up to date without
// reading it again; "IMPRIMIR" submits the listing MTLI0012.
//
// The save posts only what the screen has checked: the row picked from the
// last list loaded without a message, the destination location (its lock
// held unless location and lot are the origin's), the destination project
// code, the quantity and the date, each as it stood when its check answered
// "00000". A refused post rolls back and empties the list; the location's
// lock, released inside the same transaction, stays held.
#include "pgms/MTL/MTLP0012.hpp"

#include <cstring>
#include <string>

#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "messages/0900.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/MTL/stock_post_calls.hpp"
#include "pgms/MTL/transfer_screen.hpp"
#include "pgms/frame/lookups.hpp"
#include "routines/MTL/MTLP0012.hpp"
#include "routines/MTL/MTLV0012.hpp"

namespace erp::mtl {
namespace mtlp0012_local {
namespace {

using B = Mtlp0012Block;
using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::MTLV0012;



#define AT(m) offsetof(B, m)
#define FORM(m) (offsetof(B, form) + offsetof(ProjectTransferForm, m))
inline constexpr KeyPiece kItemTexts[] = {{AT(item_unit), 4, 73}, {AT(item_flag), 1, 77}};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', {AT(item_code), 16, 2}, {AT(item_code), 16, 2}},
    {"WIN-LKPW0034", "LKPW0034", '3', {AT(item_code), 16, 2}, {}},
    {"WIN-LKPW0076", "LKPW0076", '1', {FORM(orig_project), 50, 2}, {}},
    {"WIN-LKPW0089", "LKPW0089", '1', {FORM(default_application), 15, 1}, {FORM(default_application), 15, 1}},
    {"WIN-LKPW00826", "LKPW0082", '6', {FORM(doc_lookup_code), 5, 1}, {FORM(doc_lookup_code), 5, 1}},
    {"WIN-LKPW00825", "LKPW0082", '5', {FORM(doc_lookup_code), 5, 1}, {FORM(doc_lookup_code), 5, 1}},
    {"WIN-LKPW0085", "LKPW0085", '1', {FORM(dest_location), 10, 2}, {FORM(dest_location), 10, 2}},
    {"WIN-LKPW0108", "LKPW0108", ' ', {AT(item_code), 16, 2}, {}, false, {AT(item_description), 55, 18}, kItemTexts},
};
#undef AT
#undef FORM

class MTLP0012 : public TransferScreen<MTLP0012, B> {
public:
    MTLP0012() : TransferScreen(kMtlp0012Spec, "MTLP0012") {}

    static constexpr Text<1> B::*kept_options[] = {&B::kept_option_1, &B::kept_option_2};
    static constexpr const auto& lookups = kLookups;

private:
    // What the save may post besides the picked row (a loaded list has its
    // item locked).
    Checked dest_location_, dest_project_, quantity_, date_;

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        reset_stock();
        reset_entry();
        list_loaded_ = false;
        forget_checks();
    }
    void forget_checks() override {
        for (Checked* c : {&picked_, &dest_location_, &dest_project_, &quantity_, &date_}) *c = Checked{};
        picked_row_ = 0;
        stopped_by_ = 0;
    }

    // CHK00035 with the item, the default documents and the last default
    // location CHK00016 gave; the rest blank and zero.
    void bracket(char code) override {
        Text<1> fc(std::string_view(&code, 1));
        Text<10> x10;
        Text<15> x15;
        Text<50> x50;
        test_qty_.clear();
        call_stock_bracket({
            .function = fc,
            .item = b_.item_code,
            .description = b_.item_description,
            .item_flag = b_.item_flag,
            .unit = b_.item_unit,
            .exit = {.document = b_.exit_doc_default, .document_number = x10,
                     .location = stock_data_.default_location, .lot = x15, .project = x50, .quantity = test_qty_},
            .entry = {.document = b_.entry_doc_default, .document_number = x10,
                      .location = stock_data_.default_location, .lot = x15, .project = x50, .quantity = test_qty_},
            .check_date = check_date_,
            .check_number = check_number_,
            .listing_number = b_.listing_number,
            .result = result(),
            .tail = routine_tail(),
        });
    }

    void unit_defaults() override {
        b_.form.default_application.set(unit124_.default_application.view());
        b_.entry_doc_default.set(unit124_.transfer_entry_document.view());
        b_.exit_doc_default.set(unit124_.transfer_exit_document.view());
        b_.unit_flag_82.set(unit124_.flag_82.view());
    }
    void unit_switches() override { take_unit_switches(); }
    // The lists' chosen code and flag go to work fields during the load.
    void document_lists() override {
        Text<5> code;
        Text<1> flag;
        fill_document_list(kEntryDocuments, b_.option_code_1, code, flag, b_.entry_doc_count, b_.entry_doc_list);
        if (ok())
            fill_document_list(kExitDocuments, b_.option_code_1, code, flag, b_.exit_doc_count, b_.exit_doc_list);
    }

    // ---------------------------------------------------------------- item and list
    // "CODIGO-ITEM": the item's texts, default location and available
    // stock, then its positions (the table handed over as it stands).
    void item() {
        if (!ok()) return;
        read_item(b_.item_code, b_.item_description, b_.item_unit, b_.item_attr_2);
        check_item(b_.item_code, b_.item_flag);
        read_item_stock_data(b_.item_code);
        if (ok() && gives_default_location()) b_.item_default_location = stock_data_.default_location;
        available(b_.item_code, b_.item_available_qty);
        if (ok() && b_.item_available_qty.value().is_zero()) set_result(messages::kNoStockForItem);
        read_positions();
    }
    // "CARREGA-TELA": the list blanked and read again, row 1 selected.
    void reload() {
        if (!ok()) return;
        b_.row_count.clear();
        for (ProjectPositionRow& r : b_.positions) r = ProjectPositionRow{};
        read_positions();
        if (ok()) b_.selected_row.set(Decimal(1));
    }
    void read_positions() {
        if (!ok()) return;
        list_loaded_ = false;
        picked_ = Checked{};
        picked_row_ = 0;
        const frame::SessionView s = session();
        Text<18> name(event().view());
        const ArgView positions{reinterpret_cast<char*>(b_.positions), sizeof b_.positions};
        call(kReader, name, b_.item_code, b_.row_count, positions, area_->user_id, program_id_, result(),
             area_->company, area_->unit, area_->database_type, s.env, s.conn);
        list_loaded_ = ok();
        if (list_loaded_) mark_unchanged();
    }

    // "MONTA-TELA1": the selected row becomes the origin; the whole position
    // is proposed in the same lot, into the item's default location, with a
    // blank destination project code.
    void fill_form() {
        const std::size_t n = selected();
        if (n == 0) return;
        blank_flags(b_.form_flags);
        ProjectTransferForm& f = b_.form;
        const ProjectPositionRow& r = b_.positions[n - 1];
        propose_documents(f);
        f.dest_location = b_.item_default_location;
        f.orig_location = r.location;
        f.orig_location_text_1 = r.location_text_1;
        f.orig_location_text_2 = r.location_text_2;
        f.orig_lot = r.lot;
        f.dest_lot = r.lot;
        f.orig_project = r.project;
        f.orig_quantity = r.quantity;
        f.transfer_qty.set(r.quantity.value());
        f.orig_application = f.default_application;
        f.dest_application = f.default_application;
        f.dest_location_text_1.clear();
        f.dest_location_text_2.clear();
        f.dest_project.clear();
        f.orig_qty_2.clear();
        form_filled_from(n);
    }
    std::string picked_values() const override {
        const ProjectTransferForm& f = b_.form;
        return joined(b_.item_code, f.orig_location, f.orig_lot, f.orig_project, f.orig_quantity);
    }

    // ---------------------------------------------------------------- exit side
    // The unit's default documents as CHK00142 gives them.
    void exit_document() {
        ProjectTransferForm& f = b_.form;
        side_document(kExitDocuments, f.exit_doc, f.exit_doc_flag, b_.exit_doc_count, b_.exit_doc_list,
                      unit124_.transfer_exit_document.view(), b_.item_code, f.exit_doc_number, f.orig_location,
                      f.orig_lot);
    }
    void exit_document_number() {
        ProjectTransferForm& f = b_.form;
        document_number('4', b_.item_code, f.exit_doc, f.exit_doc_number, f.orig_location, f.orig_lot);
        if (checks_origin_user()) location_access('1', f.orig_location);
        form_check_end();
    }
    void exit_application() {
        check_application(b_.form.orig_application);
        form_check_end();
    }

    // ---------------------------------------------------------------- entry side
    void entry_document() {
        ProjectTransferForm& f = b_.form;
        side_document(kEntryDocuments, f.entry_doc, f.entry_doc_flag, b_.entry_doc_count, b_.entry_doc_list,
                      unit124_.transfer_entry_document.view(), b_.item_code, f.entry_doc_number, f.dest_location,
                      f.dest_lot);
    }
    bool same_place() const {
        const ProjectTransferForm& f = b_.form;
        return f.dest_location == f.orig_location && f.dest_lot == f.orig_lot;
    }
    // "LOCAL-ESTOQUE": the destination location; a place other than the
    // origin's is checked for capacity and locked.
    void dest_location() {
        if (!ok()) return;
        ProjectTransferForm& f = b_.form;
        read_location(f.dest_location, f.dest_location_text_1, f.dest_location_text_2, f.dest_location_attrs);
        if (ok()) {
            if (shipping_location())
                set_result(messages::kLocationForShipping);
            else if (location_deactivated())
                set_result(messages::kLocationDeactivated);
        }
        if (checks_destination_user()) location_access('2', f.dest_location);
        item_in_location(f.dest_location, b_.item_code);
        document_number('4', b_.item_code, f.entry_doc, f.entry_doc_number, f.dest_location, f.dest_lot);
        if (!same_place()) {
            test_qty_.set(Decimal(1));
            capacity('A', b_.item_code, f.dest_location, f.dest_lot, test_qty_, f.dest_location_attrs);
            take_lock(kLocationTable, f.dest_location.view(), messages::kLocationInUse);
        }
        if (ok()) dest_location_.pass(place_values());
        form_check_end();
    }
    std::string place_values() const { return joined(b_.form.dest_location, b_.form.dest_lot); }
    void dest_location_stock() {
        if (!ok() || !checks_destination()) return;
        ProjectTransferForm& f = b_.form;
        position_stock('1', b_.item_code, f.dest_location, f.dest_lot, f.limit_date, f.location_qty);
        form_check_end();
    }
    // "COD-PROJETO-DEST": the destination may not be the origin position.
    void dest_project() {
        if (!ok()) return;
        const ProjectTransferForm& f = b_.form;
        if (same_place() && f.dest_project == f.orig_project) set_result(messages::kSamePosition);
        if (ok()) dest_project_.pass(project_values());
        form_check_end();
    }
    std::string project_values() const { return joined(b_.form.dest_location, b_.form.dest_lot, b_.form.dest_project); }
    void dest_application() {
        check_application(b_.form.dest_application);
        form_check_end();
    }

    // ---------------------------------------------------------------- quantity and date
    void quantity() {
        if (!ok()) return;
        ProjectTransferForm& f = b_.form;
        const Decimal qty = f.transfer_qty.value();
        check_transfer_quantity(qty, f.orig_quantity.value(), messages::kQuantityAboveOrigin);
        quantity_out('1', b_.item_code, f.orig_location, f.orig_lot, f.orig_project, f.orig_application,
                     f.transfer_qty, f.orig_quantity);
        position_stock('2', b_.item_code, f.orig_location, f.orig_lot, f.limit_date, f.location_qty);
        if (ok() && qty > f.location_qty.value()) set_result(messages::kQuantityAboveLocation);
        if (f.orig_location != f.dest_location && has_limit(f.dest_location_attrs))
            capacity('B', b_.item_code, f.dest_location, f.dest_lot, f.transfer_qty, f.dest_location_attrs);
        if (ok()) quantity_.pass(quantity_values());
        form_check_end();
    }
    std::string quantity_values() const { return joined(b_.form.transfer_qty, b_.form.orig_quantity); }

    void transfer_date() {
        if (today(b_.form.transfer_date, b_.form.transfer_time)) date_.pass(date_values());
        form_check_end();
    }
    std::string date_values() const { return joined(b_.form.transfer_date, b_.form.transfer_time); }

    // ---------------------------------------------------------------- save
    // Whether every check the post relies on answered "00000" for the
    // values now in the form.
    bool form_ready() const {
        return list_loaded_ && picked_row_ != 0 && picked_.holds(picked_values()) &&
               dest_location_.holds(place_values()) && dest_project_.holds(project_values()) &&
               quantity_.holds(quantity_values()) && date_.holds(date_values());
    }

    // "WIN1-MTLP0012" of table P: the post and the release of the
    // destination's lock in one transaction, then the list upkeep.
    void save() {
        blank_flags(b_.form_flags);
        const bool posts = posting();
        if (posts && !form_ready()) return set_result(stopped_by_ ? stopped_by_ : messages::kRecordNotFound);
        if (posts && !documents_still_listed(b_.form)) return;
        set_result(0);
        const bool committed = post([&] {
            if (posts) call_post();
            if (!ok()) return 1;
            release('2', kLocationTable, "");
            return 0;
        });
        if (!posts) return;
        if (!committed) {
            if (ok()) set_result(messages::kRecordNotFound);
            b_.row_count.clear();
            list_loaded_ = false;
            forget_checks();
            return;
        }
        upkeep();
        forget_checks();
    }

    void call_post() {
        ProjectTransferForm& f = b_.form;
        Text<1> one("1");
        call_project_transfer({
            .function = one,
            .item = {.item = b_.item_code, .description = b_.item_description, .flag = b_.item_flag,
                     .unit = b_.item_unit},
            .exit = posted_exit(f),
            .entry = posted_entry(f),
            .limit_date = f.limit_date,
            .date = f.transfer_date,
            .time = f.transfer_time,
            .option = b_.transfer_option,
            .available = b_.item_available_qty,
            .location_quantity = f.location_qty,
            .quantity = f.transfer_qty,
            .flags = {b_.kept_option_2, b_.unit_flag_89},
            .closer = posting_closer(b_.listing_number),
        });
    }

    // The list after a committed post: the origin row shrinks or goes, the
    // first listed destination within rows 1-99 gains the quantity.
    void upkeep() {
        ProjectTransferForm& f = b_.form;
        const std::size_t n = picked_row_;
        ProjectPositionRow& origin = b_.positions[n - 1];
        b_.selected_row.set(Decimal(static_cast<std::int64_t>(n)));
        if (origin.quantity.value() == f.transfer_qty.value()) {
            delete_row();
        } else {
            origin.quantity.set(origin.quantity.value() - f.transfer_qty.value());
            if (posting_picked()) b_.selected_row.set(Decimal(static_cast<std::int64_t>(n) + 1));
        }
        const long long rows = std::min<long long>(b_.row_count.value().to_int64(), kPositionRows - 1);
        for (long long i = 1; i <= rows; ++i) {
            ProjectPositionRow& r = b_.positions[i - 1];
            if (r.location == f.dest_location && r.lot == f.dest_lot && r.project == f.dest_project) {
                r.quantity.set(r.quantity.value() + f.transfer_qty.value());
                f.transfer_qty.clear();
            }
        }
    }

    // ---------------------------------------------------------------- table P and B
    // Releases with blank keys: the item's lock goes with every location's.
    void release_item() {
        release('2', kStockTable, "");
        release('2', kLocationTable, "");
        list_loaded_ = false;
        dest_location_ = Checked{};
    }
    void release_location() {
        release('2', kLocationTable, "");
        dest_location_ = Checked{};
    }

public:
    static constexpr auto events = frame::events<MTLP0012>({
        {'R', "WIN-MTLP0012", &MTLP0012::load_checks},
        {'R', "WIN1-MTLP0012", &MTLP0012::load_documents},
        {'C', "SOBRE", &MTLP0012::about},
        {'C', "WIN-LKPW0050", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW0034", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW0076", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW0089", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW00826", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW00825", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW0085", &MTLP0012::open_lookup},
        {'C', "WIN-LKPW0108", &MTLP0012::open_lookup},
        {'C', "CODIGO-ITEM", &MTLP0012::item},
        {'C', "CARREGA-TELA", &MTLP0012::reload},
        {'C', "MONTA-TELA1", &MTLP0012::fill_form},
        {'C', "DOCUMENTO-TRCPS", &MTLP0012::exit_document},
        {'C', "NUMERO-DOC-ORIG", &MTLP0012::exit_document_number},
        {'C', "APLICACAO-ORIG", &MTLP0012::exit_application},
        {'C', "DOCUMENTO-TRCPE", &MTLP0012::entry_document},
        {'C', "LOCAL-ESTOQUE", &MTLP0012::dest_location},
        {'C', "LOCAL-ESTOQUE1", &MTLP0012::dest_location_stock},
        {'C', "COD-PROJETO-DEST", &MTLP0012::dest_project},
        {'C', "APLICACAO-DEST", &MTLP0012::dest_application},
        {'C', "QTD-TRANSACAO", &MTLP0012::quantity},
        {'C', "DATA-LIMITE", &MTLP0012::transfer_date},
        {'C', "EXCLUI-LINHA", &MTLP0012::delete_row},
        {'C', "IMPRIMIR", &MTLP0012::listing},
        {'P', "WIN-MTLP0012", &MTLP0012::item_window_save},
        {'P', "WIN1-MTLP0012", &MTLP0012::save},
        {'B', "ADMAESTQ", &MTLP0012::release_item},
        {'B', "GRLALOCA", &MTLP0012::release_location},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(MTLP0012, kMtlp0012Spec, routines::MTLP0012);

}  // namespace mtlp0012_local
}  // namespace erp::mtl
