// PURP0008 purchase-order screen: the screen class, shared by the files that
// hold its steps (PURP0008.cpp the start, the header steps and their saves;
// PURP0008_lines.cpp the lines window; PURP0008_deliveries.cpp the
// deliveries window; PURP0008_line_saves.cpp the line and delivery saves).
//
// The header: a buyer loads an order
// by type and number through PURV0008 (which holds it under the lock of
// "SUPAOCCD"), or starts one with number zero when CHK00202 accepts the
// type; the header fields are checked one by one, the order's text is
// written in the text window GENP0017, and the header and the text are
// saved, each in one transaction (db::run_save): inserted (the number drawn
// by DA053N01), changed (DA053C01) or deleted (DA053R01), the text replaced
// whole (DA055R01, DA055N01).
//
// The lines window (WIN2) shows the order's lines as PURV0008 reads them; a
// line draws on a requisition (CHK00013, which brings its item, application,
// requester and dates; the requisition is held under "SUPARCCD", one at a
// time) or on an item, and gets its purchase unit, factor, price and
// currency proposed. The deliveries window (WIN3) shows the line's
// deliveries beside its requisition's open instalments; a new delivery is
// proposed on an instalment's need date and open quantity. A new line is
// written with its first delivery; each line or delivery save is one
// transaction, after which the grids follow what was saved.
//
// A save writes only what the screen holds: a change or delete for the
// order "NUMERO-OCS" loaded (a delete also only after "EXCLUSAO" passed for
// it), an insert only after "NUMERO-OCS" with number zero passed CHK00202,
// a text only right after the text window returned it changed for the order
// held; a new line only after its requisition or item step passed, a new
// delivery only after its instalment and quantity checks passed for what
// is on screen, a delivery removal only after its check passed. Anything
// else writes nothing and shows 3 "Registro não cadastrado".
// A writer or statement that fails rolls the save back: the fields, the
// mode and the values as loaded stay as they were and the failure shows.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "pgms/PUR/PURP0008.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/common/quotation_call.hpp"
#include "pgms/frame/save_bracket.hpp"
#include "pgms/frame/session_screen.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00190.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0008_local {

inline constexpr std::string_view kServerDate = routines::STDR0033;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateTimeCheck = routines::STDR0005;
inline constexpr std::string_view kSupplierChange = routines::CHK00190;

using B = Purp0008Block;

// The user's settings record of the screen (CHK00056).
struct Purp0008Settings {
    Text<1> order_type;  // 1
    Text<1> option_4;    // 2
    Num<2> option_2;     // 3-4
    Num<1> option_3;     // 5
    Num<2> option_5;     // 6-7
    Text<1> option_1;    // 8
    Text<72> kept_9;
};
static_assert(sizeof(Purp0008Settings) == 80 && offsetof(Purp0008Settings, option_5) == 5 &&
              offsetof(Purp0008Settings, option_1) == 7);

class PURP0008 : public frame::SessionScreen<PURP0008> {
public:
    PURP0008() : SessionScreen(kPurp0008Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override;

    // R "PRINCIPAL": the settings, the quotations routine, the header's
    // lists.
    void start() override;

    void save_settings() override;
    Purp0008Settings& settings_record() { return field_at<Purp0008Settings>(settings_.bytes()); }

    // O: the options dialog with the screen's two codes.
    void on_options() override;

    // R "WIN-PURP0008" and the start: the two parameter records, then the
    // buyer, payment-term, place, transport-condition and expediter lists.
    void header_lists();
    void names_of_empty_codes();

    // ---- header steps
    // "NUMERO-OCS": the order through its reader, or a new one.
    void order_number();

    // "IMPRIMIR-OC": how the order on the screen is printed.
    void how_to_print();

    void read_order();

    // "DATA-EMI-OC": the calendar check, then the date check with a zero
    // time.
    void issue_date();

    // "COMPRADOR-OC": the buyer list; an inactive buyer chosen for a new
    // order or as a change is refused.
    void buyer();

    // "DILIGENCIADOR": the same for the expediter.
    void expediter();

    // "COND-PGTO-OC", "LOCAL-ENT-OC", "LOCAL-FAT-OC", "LOCAL-COB-OC",
    // "COND-TRANSP": the list of the field, its text.
    void term_list();
    void place_list(Text<2>& code, Text<20>& name);
    void delivery_place_list() { place_list(b_.delivery_place, b_.delivery_place_name); }
    void billing_place_list() { place_list(b_.billing_place, b_.billing_place_name); }
    void collection_place_list() { place_list(b_.collection_place, b_.collection_place_name); }
    void transport_list();

    bool supplier_changed() const;

    // "COD-EMPRESA": the supplier must exist and, new or changed, be
    // usable; a new order takes its expediter and its purchasing terms; a
    // stored order's changed supplier passes the receipts and change checks.
    void supplier();

    void partner_check();

    // CHK00200 for the supplier on screen: its name and data, nothing
    // proposed.
    void supplier_read();

    // ---- codes checked again by a save
    // The code fields of `fields` that hold a code, each checked again by
    // its field's own check (LIST-OP "C", as the window leaves it), so a
    // code removed from its register since its field was left, or typed
    // without leaving it, stops the save: false, the refusal named after
    // the field with its code (and the cursor put there). A blank field
    // names no register row and is not checked here. `kept_lists`: the
    // fields' lists keep their register as it stood when first filled, and
    // are filled again ("R", which leaves the code typed) before the checks.
    bool codes_registered(std::span<const frame::RequiredField> fields, bool kept_lists = true);
    // The header's codes (supplier, buyer, expediter, payment term, places,
    // transport condition, carrier) before the header is written.
    bool header_codes_registered();
    // The current line's codes (item, application, requester, purchase
    // unit, reference, currency) before the line is written.
    bool line_codes_registered();

    // CHK00252: the supplier's terms and its least and most order values.
    void supplier_terms();

    // "COD-TRANSP": a carrier that is not zero must exist and, on a new
    // order, be usable.
    void carrier();

    // "EXCLUSAO": the order and its current line may go.
    void delete_check();

    // A header field's check as the window raises it: while its last answer
    // is a refusal, the header is not saved (the refusal shows again).
    template <void (PURP0008::*Step)()>
    void field() {
        (this->*Step)();
        const std::string name(b_.event.trimmed());
        if (ok())
            refused_.erase(name);
        else
            refused_[name] = static_cast<int>(b_.result.value().to_int64());
    }

    // ---- lookups
    void lookup();

    // ---- the order's and the lines' texts
    // "WIN1-PURP0008": the stored text of the order into the text window; a
    // changed text is saved at once.
    void order_text();

    // "WIN4-PURP0008": the same for the current line's text.
    void line_text();

    // The text window GENP0017 on text_; true when the user changed the
    // text. A refused start shows nothing and changes nothing.
    bool edit_text(std::string_view title_utf8, int help);

    // ---- saves
    // P "WIN-PURP0008": by screen mode, the header inserted, changed or
    // deleted in one transaction.
    void save_header();

    // The new-order start of "NUMERO-OCS" for a save that comes first: the
    // order type accepted by the numbering check, mode "I", today's issue
    // date when none was typed, the order held under number zero.
    bool start_new_order();

    // A new order's fields: today's issue date (unless one typed is kept),
    // no revision, number or lines; held under number zero.
    void begin_new_order(bool keep_typed_date);

    int insert_header();

    int update_header();

    int remove_order();

    // P "WIN1-PURP0008": the order's text replaced whole, right after the
    // text window returned it changed for the order held.
    void save_order_text() { save_text(order_key(), text_line_); }

    // P "WIN4-PURP0008": the current line's text, the same way.
    void save_line_text() { save_text(line_key(), b_.line.line); }

    void save_text(const std::string& key, Num<2>& line);

    // ---- the lines window
    Purp0008Line& L() { return b_.line; }
    static bool in_rows(long long n) { return n >= 1 && n <= 99; }
    static long long number(const Num<2>& n) { return n.is_numeric() ? n.value().to_int64() : 0; }
    Purp0008LineRow& line_row() { return b_.lines_table[number(b_.line.line) - 1]; }
    Purp0008DeliveryRow& delivery_row() { return b_.deliveries_table[number(b_.line.installment) - 1]; }
    Purp0008InstalmentRow& instalment_row() { return b_.req_inst_table[number(b_.line.req_index) - 1]; }
    // Character n (from 1) of the company's purchasing parameters.
    char param(std::size_t n) const { return company_params_.flag(n); }
    Text<5> default_currency() const { return company_params_.line_currency; }
    bool supplier_item_wanted() const { return b_.param_cia.view()[1] == 'S'; }
    bool has_requisition() { return !L().requisition.value().is_zero(); }
    static void one_factor(Num<8, 7>& f) { f.set(Decimal(1)); }

    // R "WIN2-PURP0008" and the end of the start: the purchase-unit list,
    // then the currency list.
    void line_lists();

    // "WIN2-PURP0008": the order's lines into the grid, line 01 current.
    void line_window();
    void title_lines();

    // "LINHA-OC": the chosen row into the current line; a free row starts a
    // new one. Row "00" (or a number outside the grid) selects nothing.
    void select_line();

    void today_into(Num<8>& date);

    // 1785 and 1805: an inactive expediter or buyer adds nothing.
    void active_buyer_and_expediter();

    // "NUMERO-RC": the line drawn on a requisition, which is read, checked
    // and held.
    void requisition();

    // CHK00013 with `function` ("1" or "2"): the line's requisition read
    // into the line, its application's allows-order flag into
    // `allows_order_`.
    void read_requisition(Text<1>& function);

    // "NUMERO-RC1": the purchase history and today's price date for the
    // requisition's item; the requisition's buyer must be the order's.
    void requisition_revision();

    // "CODIGO-ITEM": a line without requisition, on an item.
    void item();

    // CHK00002 "3": the item's description, unit and commodity code.
    void item_read();
    // CHK00003 "2": the item's flags; on an item line also its drawing
    // revision and buyer.
    void item_flags(bool item_line);
    // CHK00190 "5": the item may be bought from the order's supplier.
    void supplier_change();
    // CHK00025 "3": the item's IPI rate; its answer never stops the step.
    void ipi_rate();

    // One application for all lines (parameter character 1 "S"): every row
    // in use but the current line's must have the current application.
    void one_application();

    // The purchase unit and factor of the item's latest order line; never
    // bought: its stock unit and 1.
    void purchase_history();

    // The supplier's code for the item, when the company wants it.
    void supplier_item();

    // CHK00050 "1": the latest quotation of the item from the order's
    // supplier on or before the price date.
    void quotation();

    // "BLOQUEIO-RC": the requisition of the line held, the one held before
    // let go.
    void requisition_lock();

    // "APLICACAO".
    void application();

    // "REQUISITANTE".
    void requester();

    // "UM-COMPRA": the purchase-unit list; a unit chosen brings its factor
    // when CHK00001 knows one.
    void purchase_unit();
    // The purchase-unit list's own answer for the unit on screen.
    void purchase_unit_read();

    // "FATOR-CONV".
    void factor();

    // "REFERENCIA": the item's references.
    void reference();

    // "DATA-BASE-OC": a new line still without a value takes the quotation's.
    void base_date();

    // "VALOR-UNIT-OC".
    void unit_value();

    // "MOEDA-COMPRA".
    void currency();

    // "COD-ITEM-COT".
    void supplier_code();

    // "UM-COMPRA1".
    void unit_warning();

    // "VALOR-TOTAL-OC": the value and its two signed amounts may not sum
    // below zero.
    void total_value();

    // "WIN-PURP0014", "WIN-PURP0015": the order's cancel and events
    // sub-screens.
    void cancel_screen() { order_sub_screen("PURP0014"); }
    void events_screen() { order_sub_screen("PURP0015"); }
    void order_sub_screen(std::string_view target);

    // ---- the deliveries window
    // "WIN3-PURP0008": the current line's deliveries and its requisition's
    // open instalments.
    void delivery_window();

    // "PARCELA-OC1": the chosen delivery; a free row starts a new one.
    void select_delivery();

    // The delivery's requisition instalment among the open ones; one no
    // longer open shows as fully ordered with the delivery's quantity.
    void match_instalment();

    // "PARCELA-RC1": the chosen instalment, its status, and for a new
    // delivery the proposal built on it.
    void select_instalment();

    // "MONTA-OC-RC": a new delivery of a line with a requisition takes the
    // instalment's need date and its whole open quantity.
    void build_delivery();

    // "PARCELA-OC": the only delivery of a line stays.
    void delivery_delete_check();

    // "PARCELA-RC": a new delivery of a line with a requisition draws on an
    // open instalment.
    void instalment_check();

    // "DATA-CONT-OC".
    void contract_date();
    // "DATA-PREV-OC", "DATA-NEC-OC".
    void expected_date() { delivery_date(L().expected_date); }
    void need_date() { delivery_date(L().need_date); }
    void delivery_date(Num<8>& date);
    void date_time_check(Num<8>& date);
    void calendar_check(Num<8>& date);

    // "QTD-ENC-OC".
    void ordered_quantity();

    // ---- line and delivery saves
    std::string delivery_key() const { return line_key() + std::string(b_.line.installment.view()); }
    bool delivery_in_grid() const;

    // P "WIN2-PURP0008": a changed line updated, a line removed with its
    // deliveries; a new line waits for its first delivery.
    void save_line();

    // A line without an application is not written: the refusal names the
    // line and puts the cursor on "Aplicação".
    void application_blank();

    int update_line();

    int remove_line();

    int insert_line();

    // The current line into its row (emptied for a removal), the values
    // as saved kept as loaded.
    void refresh_line();

    // P "WIN3-PURP0008": a delivery added (its line first, when the line is
    // new), changed or removed.
    void save_delivery();

    void add_totals(const Decimal& change);

    int add_delivery();

    int change_delivery();

    int remove_delivery();

    // The saved delivery into its row; an instalment fully ordered leaves
    // the open list.
    void refresh_delivery(char mode);

    void taken_from_instalment();

    // After a delivery of a requisition's line was changed or removed: the
    // deliveries and the requisition's open instalments read again, so that
    // what the save gave back shows as open.
    void reread_deliveries();

    // ---- releases
    void release_all() { release_tables({"SUPARCCD", "SUPAOCCD"}); }
    void release_orders();
    void release_requisitions() { release_tables({"SUPARCCD"}); }

    // ---- what the screen holds
    std::string order_key() const;
    void hold(char mode);
    void forget_hold();
    // The held order's current line: a row 01-99 of the grid.
    std::string line_key() const { return order_key() + std::string(b_.line.line.view()); }
    bool line_in_grid() const;
    bool holds(char mode) const { return held_mode_ == mode && held_key_ == order_key(); }

    // Digits of a settings record or a date into a digits field.
    template <class F>
    static void digits_into(F& field, std::string_view digits) {
        text_store(field.bytes(), digits);
    }

    static std::string latin1(std::string_view utf8) { return utf8_to_latin1(utf8); }

    B b_;
    ServerStamp server_date_;              // SERVER-DATE-TIME
    PurchasingParameters purchasing_params_;
    ReceivingSettings company_params_;
    Text<kOrderTextWidth> text_;           // OBS-TEXTO
    Num<2> text_line_;                     // the line key of the order's own text, "00"
    // SUPPLIER-DATA
    Text<2> partner_status_, supplier_expediter_;
    Num<5> s_representative_, s_number_;
    Text<40> s_street_;
    Text<10> s_complement_;
    Text<30> s_district_, s_city_;
    Num<8> s_postal_;
    Text<2> s_state_, s_country_;
    // SUPPLIER-TERMS
    Text<2> terms_term_, terms_code_;
    Text<3> terms_transport_;
    Num<5> terms_carrier_;
    Num<8> terms_date_;

    char held_mode_ = ' ';        // 'A' the order loaded, 'I' a new one accepted
    std::string held_key_;        // type and number it holds
    std::string delete_checked_;  // the order "EXCLUSAO" passed for
    std::string text_changed_;    // the order whose text the window changed
    std::map<std::string, int> refused_;  // header fields whose last check refused, and the code
    std::string line_ready_;          // the line whose requisition or item step passed, and the requisition read
    std::string instalment_checked_;  // the new delivery and instalment "PARCELA-RC" passed
    std::string quantity_checked_;    // the delivery and quantity "QTD-ENC-OC" passed
    std::string removal_checked_;     // the delivery "PARCELA-OC" let go

    Text<1> allows_order_;            // ALLOWS-ORDER
    // The quotation's answer (CHK00050 "1"), work fields of the line steps.
    pgms::QuotationAnswers q_;

public:
    static constexpr auto events = frame::events<PURP0008>({
        {'C', "SOBRE", &PURP0008::about},
        {'C', "WIN-LKPW0098", &PURP0008::lookup},
        {'C', "WIN-LKPW0113", &PURP0008::lookup},
        {'C', "WIN-LKPW0005", &PURP0008::lookup},
        {'C', "WIN-LKPW0103", &PURP0008::lookup},
        {'C', "WIN-LKPW0092", &PURP0008::lookup},
        {'C', "WIN-LKPW0050", &PURP0008::lookup},
        {'C', "WIN-LKPW0089", &PURP0008::lookup},
        {'C', "WIN-LKPW0102", &PURP0008::lookup},
        {'C', "WIN-LKPW0142", &PURP0008::lookup},
        {'C', "WIN-LKPW0144", &PURP0008::lookup},
        {'C', "WIN-LKPW0145", &PURP0008::lookup},
        {'C', "WIN-LKPW0150", &PURP0008::lookup},
        {'C', "WIN-LKPW0152", &PURP0008::lookup},
        {'C', "WIN-LKPW0155", &PURP0008::lookup},
        {'C', "WIN-LKPW0163", &PURP0008::lookup},
        {'C', "NUMERO-OCS", &PURP0008::order_number},
        {'C', "IMPRIMIR-OC", &PURP0008::how_to_print},
        {'C', "DATA-EMI-OC", &PURP0008::field<&PURP0008::issue_date>},
        {'C', "COMPRADOR-OC", &PURP0008::field<&PURP0008::buyer>},
        {'C', "COD-EMPRESA", &PURP0008::field<&PURP0008::supplier>},
        {'C', "DILIGENCIADOR", &PURP0008::field<&PURP0008::expediter>},
        {'C', "COND-PGTO-OC", &PURP0008::field<&PURP0008::term_list>},
        {'C', "LOCAL-ENT-OC", &PURP0008::field<&PURP0008::delivery_place_list>},
        {'C', "LOCAL-COB-OC", &PURP0008::field<&PURP0008::collection_place_list>},
        {'C', "LOCAL-FAT-OC", &PURP0008::field<&PURP0008::billing_place_list>},
        {'C', "COND-TRANSP", &PURP0008::field<&PURP0008::transport_list>},
        {'C', "COD-TRANSP", &PURP0008::field<&PURP0008::carrier>},
        {'C', "EXCLUSAO", &PURP0008::delete_check},
        {'C', "WIN1-PURP0008", &PURP0008::order_text},
        {'C', "WIN2-PURP0008", &PURP0008::line_window},
        {'C', "LINHA-OC", &PURP0008::select_line},
        {'C', "NUMERO-RC", &PURP0008::requisition},
        {'C', "NUMERO-RC1", &PURP0008::requisition_revision},
        {'C', "CODIGO-ITEM", &PURP0008::item},
        {'C', "BLOQUEIO-RC", &PURP0008::requisition_lock},
        {'C', "APLICACAO", &PURP0008::application},
        {'C', "REQUISITANTE", &PURP0008::requester},
        {'C', "UM-COMPRA", &PURP0008::purchase_unit},
        {'C', "FATOR-CONV", &PURP0008::factor},
        {'C', "REFERENCIA", &PURP0008::reference},
        {'C', "DATA-BASE-OC", &PURP0008::base_date},
        {'C', "VALOR-UNIT-OC", &PURP0008::unit_value},
        {'C', "MOEDA-COMPRA", &PURP0008::currency},
        {'C', "COD-ITEM-COT", &PURP0008::supplier_code},
        {'C', "UM-COMPRA1", &PURP0008::unit_warning},
        {'C', "VALOR-TOTAL-OC", &PURP0008::total_value},
        {'C', "WIN-PURP0014", &PURP0008::cancel_screen},
        {'C', "WIN-PURP0015", &PURP0008::events_screen},
        {'C', "WIN3-PURP0008", &PURP0008::delivery_window},
        {'C', "PARCELA-OC1", &PURP0008::select_delivery},
        {'C', "PARCELA-RC1", &PURP0008::select_instalment},
        {'C', "MONTA-OC-RC", &PURP0008::build_delivery},
        {'C', "PARCELA-OC", &PURP0008::delivery_delete_check},
        {'C', "PARCELA-RC", &PURP0008::instalment_check},
        {'C', "DATA-CONT-OC", &PURP0008::contract_date},
        {'C', "DATA-PREV-OC", &PURP0008::expected_date},
        {'C', "DATA-NEC-OC", &PURP0008::need_date},
        {'C', "QTD-ENC-OC", &PURP0008::ordered_quantity},
        {'C', "WIN4-PURP0008", &PURP0008::line_text},
        {'R', "WIN-PURP0008", &PURP0008::header_lists},
        {'R', "WIN2-PURP0008", &PURP0008::line_lists},
        {'P', "WIN-PURP0008", &PURP0008::save_header},
        {'P', "WIN1-PURP0008", &PURP0008::save_order_text},
        {'P', "WIN2-PURP0008", &PURP0008::save_line},
        {'P', "WIN3-PURP0008", &PURP0008::save_delivery},
        {'P', "WIN4-PURP0008", &PURP0008::save_line_text},
        {'B', "PURP0008", &PURP0008::release_all},
        {'B', "SUPAOCCD", &PURP0008::release_orders},
        {'B', "SUPARCCD", &PURP0008::release_requisitions},
    });
};

}  // namespace purp0008_local
}  // namespace erp::pur
