// MTLP0004: inventory adjustment ("Ajuste de Inventário"). The user loads
// an item's stock positions (location, lot, project), picks one and types
// the counted quantity, removes a position, or adds one that holds no stock
// yet; each entry is checked by the outside routines as it is left. A save
// records one stock transaction of the series "IVA" through CHK00089 (an
// entry for an increase or a new position, an exit for a decrease or a
// removal), with an observation typed in the text window GENP0019 when the
// user asked for one, and brings the list up to date without reading it
// again.
//
// A save writes only what the screen holds: the item its last "CODIGO-ITEM"
// loaded with "00000" (the reader locked it), in modes "A" and "E" the row
// "MONTA-TELA" showed from that list, in mode "I" a position whose location
// (locked unless listed), lot and project were accepted, and in every mode
// the quantity and date checks that apply, each for the values on screen.
// Otherwise nothing is written and the message that stopped a check shows
// (00003 when none did). The number of the series and the movement are
// written in one transaction, rolled back as a whole when either refuses;
// the list changes only after a commit. The movement carries the quantity
// read with the list, so CHK00089 refuses it when someone moved the
// position's stock since, and the user loads the item again.
#include "pgms/MTL/MTLP0004.hpp"

#include <map>
#include <string>

#include "messages/0300.hpp"
#include "messages/0500.hpp"
#include "messages/0800.hpp"
#include "messages/1000.hpp"
#include "messages/1400.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/MTL/stock_frame.hpp"
#include "pgms/MTL/stock_post_calls.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/frame/lookups.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00027.hpp"
#include "routines/CHK/CHK00030.hpp"
#include "routines/CHK/CHK00058.hpp"
#include "routines/CHK/CHK00085.hpp"
#include "routines/CHK/CHK00086.hpp"
#include "routines/CHK/CHK00134.hpp"
#include "routines/CHK/CHK00192.hpp"
#include "routines/CHK/CHK00209.hpp"
#include "routines/CHK/CHK00211.hpp"
#include "routines/CHK/CHK00214.hpp"
#include "routines/MTL/MTLP0004.hpp"
#include "routines/MTL/MTLV0004.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::mtl {
namespace mtlp0004_local {
namespace {

using B = Mtlp0004Block;
using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::MTLV0004;
inline constexpr std::string_view kNextNumber = routines::CHK00027;
inline constexpr std::string_view kItemFlags = routines::CHK00019;
inline constexpr std::string_view kQuantityOut = routines::CHK00030;
inline constexpr std::string_view kCapacity = routines::CHK00058;
inline constexpr std::string_view kPositionStock = routines::CHK00085;
inline constexpr std::string_view kLotCheck = routines::CHK00086;
inline constexpr std::string_view kAvailable = routines::CHK00134;
inline constexpr std::string_view kLocationAccess = routines::CHK00192;
inline constexpr std::string_view kLocation = routines::CHK00209;
inline constexpr std::string_view kItemInLocation = routines::CHK00211;
inline constexpr std::string_view kLotDates = routines::CHK00214;
inline constexpr std::string_view kTextWindow = "GENP0019";

inline constexpr std::string_view kSeries = "IVA";
inline constexpr std::string_view kOrigin = "IV";
inline constexpr std::string_view kTextHelp = "0450";

#define AT(m) offsetof(B, m)
// The item's texts (code, description, unit, flag: one piece in the
// block) and the lot, as the lot lookup takes them.
inline constexpr KeyPiece kLotKey[] = {{AT(lot), 15, 78}};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0050", "LKPW0050", '1', {AT(item_code), 16, 2}, {AT(item_code), 16, 2}},
    {"WIN-LKPW0085", "LKPW0085", '1', {AT(location), 10, 2}, {AT(location), 10, 2}},
    {"WIN-LKPW0066", "LKPW0066", '1', {AT(item_code), 76, 2}, {AT(lot), 15, 78}, false, {}, kLotKey},
    {"WIN-LKPW0108", "LKPW0108", ' ', {AT(item_code), 76, 2}, {}},
};
#undef AT

class MTLP0004 : public StockScreen<MTLP0004> {
public:
    MTLP0004() : StockScreen(kMtlp0004Spec, stock_screen("MTLP0004"), b_.bytes()) {}

private:
    B b_;
    Num<10> no_listing_;
    Text<1> project_check_flag_;  // UNIT-RECORD-124 position 83
    Text<10> item_extra_code_;    // CHK00002's seventh argument
    // CHK00002 and CHK00003 outputs the screen does not keep.
    Text<2> item_x2_;
    Text<16> item_x16_, item_y16_;
    Text<40> item_x40_;
    Num<8, 3> item_q_[3];
    Text<15> item_x15_;
    Text<1> item_x1_;
    Text<3> item_x3_;
    Text<2> item_codes_[4];
    // The checks' work fields.
    Text<20> location_text_[2];
    Text<1> location_flag_;
    Text<1> blank_;
    Text<1> lot_flag_;
    Num<8> lot_dates_[2];
    Num<8> zero_date_, check_date_;
    Num<8, 3> zero_quantity_;
    Num<10> check_time_;
    SNum<8, 3> difference_, check_quantity_;
    // The save's fields.
    Text<5> movement_doc_;
    Text<1> movement_sign_, movement_doc_flag_, exit_flag_;
    Num<10> document_number_;
    Text<10> document_number_text_;
    Text<288> cost_table_;

    // What each check answered "00000" for: its event and the values it saw.
    std::map<std::string, std::string, std::less<>> passed_;
    bool list_loaded_ = false;  // the list came from the last load with "00000"
    int stopped_by_ = 0;        // the last message a check gave

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        reset_stock();
        project_check_flag_.clear();
        item_extra_code_.clear();
        list_loaded_ = false;
        passed_.clear();
        stopped_by_ = 0;
    }
    void keep_settings(std::string_view kept) override { b_.observation_flag.set(kept.substr(0, 1)); }
    void pack_settings(char* s) override { s[0] = b_.observation_flag.data()[0]; }
    void bracket(char) override {}
    Num<10>& listing_number() override { return no_listing_; }

    void unit_defaults() override {
        b_.default_application = unit124_.default_application;
        project_check_flag_ = unit124_.project_check;
    }
    void unit_switches() override {
        b_.dest_check_flag = unit99_.destination_check;
        b_.dest_user_check_flag = unit99_.destination_user_check;
        b_.orig_user_check_flag = unit99_.origin_user_check;
        b_.lot_date_parameter = unit99_.lot_check;
        b_.entry_doc = unit99_.entry_document;
        b_.exit_doc = unit99_.exit_document;
    }
    void default_documents() override {
        check_document(b_.entry_doc, b_.entry_doc_flag);
        check_document(b_.exit_doc, b_.exit_doc_flag);
    }
    // CHK00007 on the unit's default application: its first flag selects
    // the consumption check, a second flag "N" refuses the screen.
    void default_application() override {
        read_application(b_.default_application);
        if (!ok()) return;
        b_.application_flag = application_.flags[0];
        if (application_.refuses_stock_movement()) set_result(messages::kApplicationRefusesStockMovement);
    }
    // Whether the project takes part in a position: the unit checks
    // projects, or one was typed.
    bool project_counts() const { return project_check_flag_ == "S" || !b_.project.trimmed().empty(); }
    void load_checks() { opening_checks(); }

    // ---------------------------------------------------------------- checks passed
    // The end of a check: its values remembered when it answered "00000",
    // its message otherwise.
    void finish(std::string_view event, std::string values) {
        if (ok()) {
            passed_[std::string(event)] = std::move(values);
        } else {
            passed_.erase(std::string(event));
            stopped_by_ = static_cast<int>(result().value().to_int64());
        }
    }
    bool holds(std::string_view event, const std::string& values) const {
        const auto it = passed_.find(event);
        return it != passed_.end() && it->second == values;
    }
    // The checks of the edit fields, forgotten after a save or a release.
    void forget_form() {
        std::erase_if(passed_, [](const auto& p) { return p.first != "CODIGO-ITEM"; });
        stopped_by_ = 0;
    }

    std::string position_values() const { return joined(b_.location, b_.lot, b_.project); }
    std::string quantity_values() const {
        return joined(b_.mode, b_.location, b_.lot, b_.project, b_.current_quantity, b_.new_quantity);
    }
    std::string row_values(std::size_t n) const {
        const AdjustmentRow& r = b_.positions[n - 1];
        return std::to_string(n) + joined(r.location, r.lot, r.project, r.quantity);
    }

    // ---------------------------------------------------------------- list
    std::size_t row_count() const {
        const long long n = b_.row_count.value().to_int64();
        return n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), kPositionRows);
    }
    // The selected row when it names a filled row, or row 1 of an empty
    // list (shown blank); 0 otherwise.
    std::size_t selected() const {
        const long long n = b_.selected_row.value().to_int64();
        if (n < 1 || n > static_cast<long long>(kPositionRows)) return 0;
        if (static_cast<std::size_t>(n) <= row_count() || n == 1) return static_cast<std::size_t>(n);
        return 0;
    }
    void clear_list() {
        b_.row_count.clear();
        for (AdjustmentRow& r : b_.positions) r = AdjustmentRow{};
    }
    bool listed(bool lot, bool project) const {
        for (const AdjustmentRow& r : b_.positions)
            if (r.filled() && r.location == b_.location && (!lot || r.lot == b_.lot) &&
                (!project || r.project == b_.project))
                return true;
        return false;
    }

    // "CODIGO-ITEM": the item's texts, the list of its positions from the
    // reader (which locks the item), its available stock, row 1 shown.
    void load_item() {
        passed_.erase("CODIGO-ITEM");
        if (!ok()) return;
        Text<1> one("1");
        routine(kItemRead, one, b_.item_code, b_.item_description, b_.item_unit, item_x2_, item_x16_,
                item_extra_code_, item_y16_, item_x40_, item_q_[0], item_q_[1], item_q_[2], result());
        if (ok())
            routine(kItemCheck, one, b_.item_code, b_.item_flag, item_x15_, item_x2_, item_x1_, item_x3_,
                    item_codes_[0], item_codes_[1], item_codes_[2], result());
        if (ok()) {
            Text<1> three("3");
            const frame::SessionView s = session();
            call(kItemFlags, three, b_.item_type_a, b_.item_flag, b_.item_type_b, result(), s.database_type, s.env,
                 s.conn);
        }
        if (ok()) {
            clear_list();
            list_loaded_ = false;
            Text<18> name("CODIGO-ITEM");
            const ArgView positions{reinterpret_cast<char*>(b_.positions), sizeof b_.positions};
            call(kReader, name, b_.item_code, b_.row_count, positions, area_->user_id, program_id_, result(),
                 area_->company, area_->unit, area_->database_type, env_, conn_);
            if (!ok()) clear_list();
        }
        if (ok()) routine(kAvailable, b_.item_code, b_.item_available_qty, result());
        if (!ok()) return finish("CODIGO-ITEM", {});
        list_loaded_ = true;
        mark_unchanged();
        forget_form();
        finish("CODIGO-ITEM", std::string(b_.item_code.view()));
        b_.selected_row.set(Decimal(1));
        show_row();
    }

    // "MONTA-TELA": the selected row into the edit fields.
    void show_row() {
        const std::size_t n = selected();
        if (n == 0) return;
        for (Text<1>& f : b_.form_flags) f.clear();
        const AdjustmentRow& r = b_.positions[n - 1];
        b_.location = r.location;
        b_.lot = r.lot;
        b_.project = r.project;
        b_.lot_limit_date = r.limit_date;
        b_.consumption_block = r.consumption_block;
        b_.location_use = r.location_use;
        for (std::size_t i = 0; i < 3; ++i) b_.location_attrs.limits[i] = r.limits[i];
        b_.location_status = r.location_status;
        b_.current_quantity = r.quantity;
        b_.new_quantity = r.quantity;
        if (list_loaded_ && n <= row_count())
            passed_["MONTA-TELA"] = row_values(n);
        else
            passed_.erase("MONTA-TELA");
    }

    // ---------------------------------------------------------------- field checks
    bool increase() const { return b_.new_quantity.value() > b_.current_quantity.value(); }
    bool decrease() const {
        return b_.position_removed() ||
               (b_.position_changed() && b_.new_quantity.value() < b_.current_quantity.value());
    }
    bool limited() const {
        for (const Num<8, 3>& l : b_.location_attrs.limits)
            if (!l.value().is_zero()) return true;
        return false;
    }
    // CHK00058 with the code and the check quantity.
    void capacity(char code, SNum<8, 3>& qty) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        LocationAttrs& a = b_.location_attrs;
        routine(kCapacity, fc, b_.item_code, b_.location, b_.lot, qty, a.control_1, a.control_2, a.number_1,
                a.control_3, a.number_2, a.limits[0], a.limits[1], a.limits[2], result());
    }
    void location_access(char code) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        Text<8> unused;
        routine(kLocationAccess, fc, b_.location, unused, area_->user_id, result());
    }
    void position_stock(char code, Num<8>& date, Num<8, 3>& qty) {
        Text<1> fc(std::string_view(&code, 1));
        routine(kPositionStock, fc, item_extra_code_, b_.item_code, b_.location, b_.lot, date, qty, blank_,
                b_.orig_user_check_flag, area_->user_id, result());
    }
    void quantity_out(char code) {
        Text<1> fc(std::string_view(&code, 1));
        routine(kQuantityOut, fc, b_.item_code, b_.location, b_.lot, b_.project, b_.default_application,
                check_date_, check_time_, difference_, b_.current_quantity, blank_, b_.orig_user_check_flag,
                area_->user_id, result());
    }
    void set_difference() { difference_.set(b_.new_quantity.value() - b_.current_quantity.value()); }

    // "LOCAL-ESTOQUE": the location's flags and limits, the user's right,
    // the item in it, its capacity, and its lock unless it is listed.
    void location() {
        if (!ok()) return;
        Text<1> one("1");
        LocationAttrs& a = b_.location_attrs;
        routine(kLocation, one, b_.location, location_text_[0], location_text_[1], location_flag_,
                b_.consumption_block, b_.location_use, a.control_1, a.control_2, a.number_1, a.control_3, a.number_2,
                a.limits[0], a.limits[1], a.limits[2], b_.location_status, result());
        if (ok()) {
            if (b_.shipping_location())
                set_result(messages::kLocationForShipping);
            else if (b_.location_deactivated())
                set_result(messages::kLocationDeactivated);
        }
        if (b_.checks_destination_user()) location_access('2');
        if (ok()) {
            Text<1> i("I");
            routine(kItemInLocation, i, b_.location, b_.item_code, item_extra_code_, result());
        }
        check_quantity_.set(Decimal(1));
        capacity('C', check_quantity_);
        if (ok() && !listed(false, false)) take_lock(kLocationTable, b_.location.view(), messages::kLocationInUse);
        finish("LOCAL-ESTOQUE", std::string(b_.location.view()));
    }

    // "LOCAL-ESTOQUE1": the position's check when the unit asks for it.
    void location_stock() {
        if (!ok()) return;
        if (b_.checks_destination()) position_stock('1', b_.lot_limit_date, b_.current_quantity);
        finish("LOCAL-ESTOQUE1", joined(b_.location, b_.lot));
    }

    // "LOTE-ITEM": a position new to the list and to the stock, the lot's
    // flag and dates, the capacity.
    void lot() {
        if (!ok()) return;
        if (listed(true, false)) set_result(messages::kLocationLotExists);
        if (ok()) {
            zero_date_.clear();
            zero_quantity_.clear();
            position_stock('2', zero_date_, zero_quantity_);
            set_result(ok() ? messages::kLocationLotExists : 0);
        }
        if (ok() && !b_.lot.trimmed().empty()) {
            Text<1> two("2");
            routine(kLotCheck, two, b_.item_code, b_.lot, lot_flag_, result());
        }
        if (ok()) {
            Text<1> one("1");
            b_.lot_limit_date.clear();
            routine(kLotDates, one, b_.lot_date_parameter, b_.item_code, b_.lot, lot_flag_, b_.lot_limit_date,
                    lot_dates_[0], lot_dates_[1]);
        }
        check_quantity_.set(Decimal(1));
        capacity('D', check_quantity_);
        finish("LOTE-ITEM", joined(b_.location, b_.lot));
    }
    void lot_left() {}

    // "COD-PROJETO": a position not listed yet.
    void project() {
        if (!ok()) return;
        if (project_counts() && listed(true, true))
            set_result(messages::kLocationLotExists);
        finish("COD-PROJETO", position_values());
    }

    // "QTD-NOVA": the counted quantity.
    void new_quantity() {
        if (!ok()) return;
        const Decimal now = b_.new_quantity.value(), before = b_.current_quantity.value();
        if (now.is_zero())
            set_result(messages::kQuantityZero);
        else if (b_.position_changed() && now == before)
            set_result(messages::kSameQuantityAtLocation);
        else if (b_.position_changed() && now < before && b_.blocked_for_consumption())
            set_result(messages::kLocationBlockedForConsumption);
        else if (now > before && b_.location_deactivated())
            set_result(messages::kLocationDeactivated);
        if (ok() && b_.new_position() && limited()) {
            check_quantity_.set(now);
            capacity('B', check_quantity_);
        }
        finish("QTD-NOVA", quantity_values());
    }

    // "QTD-LOCAL": the user's rights on the location and the quantity
    // leaving it.
    void local_quantity() {
        if (!ok()) return;
        if (b_.checks_origin_user() && decrease()) location_access('1');
        if (b_.checks_destination_user() && b_.position_changed() && increase()) location_access('2');
        if (ok() && decrease() && project_counts()) {
            set_difference();
            quantity_out('1');
        }
        if (ok() && b_.consumption_checked() && decrease()) {
            check_date_.clear();
            check_time_.clear();
            if (b_.position_removed())
                difference_.clear();
            else
                set_difference();
            quantity_out('8');
        }
        finish("QTD-LOCAL", quantity_values());
    }

    // "CAP-LOCAL": the location's capacity for what comes in.
    void local_capacity() {
        if (!ok()) return;
        if (increase() && limited()) {
            set_difference();
            capacity('B', difference_);
        }
        finish("CAP-LOCAL", quantity_values());
    }

    // "DATA-LIMITE": the movement's date and time, not before the closing
    // date.
    void movement_date() {
        if (!ok()) return;
        ServerStamp now;
        routine(kDateTime, now);
        const std::string_view d = now.date.view();
        if (before_closing(d)) {
            set_result(messages::kSystemDateBeforeClosing);
        } else {
            now_ = now;
            const std::string day = pgms::ymd_as_dmy(d);
            text_store(check_date_.bytes(), day);
            b_.movement_date = check_date_;
            text_store(b_.movement_time.bytes(), now.time.view());
        }
        finish("DATA-LIMITE", joined(b_.movement_date, b_.movement_time));
    }

    // ---------------------------------------------------------------- save
    // Whether every check the save relies on answered "00000" for what the
    // screen holds now.
    bool ready() const {
        if (!list_loaded_ || !holds("CODIGO-ITEM", std::string(b_.item_code.view()))) return false;
        if (b_.new_position()) {
            if (!holds("LOCAL-ESTOQUE", std::string(b_.location.view())) ||
                !holds("LOTE-ITEM", joined(b_.location, b_.lot)) || !holds("COD-PROJETO", position_values()))
                return false;
            if (b_.checks_destination() && !holds("LOCAL-ESTOQUE1", joined(b_.location, b_.lot))) return false;
        } else {
            const std::size_t n = selected();
            if (n == 0 || n > row_count() || !holds("MONTA-TELA", row_values(n))) return false;
            const AdjustmentRow& r = b_.positions[n - 1];
            if (row_values(n) != std::to_string(n) + joined(b_.location, b_.lot, b_.project, b_.current_quantity) ||
                !r.filled())
                return false;
        }
        const std::string q = quantity_values();
        return holds("QTD-NOVA", q) && holds("QTD-LOCAL", q) && holds("CAP-LOCAL", q) &&
               holds("DATA-LIMITE", joined(b_.movement_date, b_.movement_time));
    }

    // "WIN-MTLP0004" of table P.
    void save() {
        for (Text<1>& f : b_.form_flags) f.clear();
        if (!b_.new_position() && !b_.position_changed() && !b_.position_removed()) return;
        if (!ready()) return set_result(stopped_by_ ? stopped_by_ : messages::kRecordNotFound);
        const std::string position = "POSIÇÃO " + latin1_to_utf8(b_.location.trimmed()) + " DO ITEM " +
                                     latin1_to_utf8(b_.item_code.trimmed());
        if (b_.position_removed() && !confirm_delete(frame::unconfirmed_words(position, "A"))) return;
        set_result(0);
        observation();
        const Decimal now = b_.new_quantity.value(), before = b_.current_quantity.value();
        if (b_.new_position()) {
            entry();
            b_.movement_quantity.set(now);
        } else if (b_.position_changed()) {
            b_.movement_quantity.set(now - before);
            if (now < before)
                exit();
            else
                entry();
        } else {
            exit();
            b_.movement_quantity.set(Decimal(0) - before);
        }
        const bool committed = post([&] {
            record();
            return ok() ? 0 : 1;
        });
        if (!committed) {
            if (ok()) set_result(messages::kRecordNotFound);
            return;
        }
        // The item's available stock follows the movement, as the stock
        // routine now answers it.
        b_.item_available_qty.set(b_.item_available_qty.value() + b_.movement_quantity.value());
        Num<8, 3> available;
        Num<5> read;
        routine(kAvailable, b_.item_code, available, read);
        if (succeeded(read)) b_.item_available_qty = available;
        say(frame::saved_words(position, b_.mode.view()[0], "A") + ": " + std::string(kSeries) + " " +
            std::string(document_number_text_.trimmed()));
        if (b_.new_position())
            insert_row();
        else if (b_.position_changed())
            change_row();
        else
            remove_row();
        forget_form();
    }
    void entry() {
        movement_doc_ = b_.entry_doc;
        movement_sign_.set("+");
        movement_doc_flag_ = b_.entry_doc_flag;
        exit_flag_.set("N");
    }
    void exit() {
        movement_doc_ = b_.exit_doc;
        movement_sign_.set("-");
        movement_doc_flag_ = b_.exit_doc_flag;
        exit_flag_.set("S");
    }

    // The observation of the transaction in the text window, when the user
    // asked for one; a window the launcher refuses keeps the text as it is.
    void observation() {
        if (!ok() || !b_.asks_observation()) return;
        const std::optional<frame::Launch> window = launch(kTextWindow);
        if (!window) return set_result(0);
        Text<8> id(kMtlp0004Spec.program_id);
        Text<80> caption(utf8_to_latin1("Atualiza Observação da Transação de Estoque"));
        Text<1> edit("S");
        Num<5> length;
        text_store(length.bytes(), "05445");
        b_.option_code_2.set("N");
        text_store(b_.head.help_number.bytes(), kTextHelp);
        b_.observation_text.clear();
        call(window->path_text(), id, area_->user_id, caption, edit, b_.option_code_2, length, b_.observation_text,
             b_.head.help_number, area_->company, area_->unit, area_->database_type, env_, conn_);
        continue_screen();
        if (!b_.observation_confirmed()) b_.observation_text.clear();
    }

    // The number of the series and the movement, in the save's transaction.
    void record() {
        Text<1> two("2"), one("1");
        Text<3> series(kSeries);
        document_number_.clear();
        routine(kNextNumber, two, series, document_number_, result());
        if (!ok()) return;
        document_number_text_.set(document_number_.view());
        text_store(cost_table_.bytes(), std::string(cost_table_.size(), '0'));
        Text<2> origin(kOrigin);
        call_movement({
            .function = one,
            .item = b_.item_code,
            .document = movement_doc_,
            .document_number = document_number_text_,
            .location = b_.location,
            .lot = b_.lot,
            .lot_limit_date = b_.lot_limit_date,
            .date = b_.movement_date,
            .time = b_.movement_time,
            .quantity = b_.movement_quantity,
            .position_quantity = b_.current_quantity,
            .available = b_.item_available_qty,
            .sign = movement_sign_,
            .document_flag = movement_doc_flag_,
            .origin = origin,
            .user_id = area_->user_id,
            .application = b_.default_application,
            .project = b_.project,
            .exit_flag = exit_flag_,
            .cost_table = cost_table_,
            .observation = b_.observation_text,
            .result = result(),
            .tail = routine_tail(),
        });
    }

    // ---------------------------------------------------------------- list upkeep
    // Mode "I": the new position in location, lot and project order; a list
    // of 99 rows or more stays as it is, its last row selected.
    void insert_row() {
        const std::size_t n = row_count();
        std::size_t at = 1;
        if (n >= kPositionRows - 1) {
            b_.selected_row.set(Decimal(static_cast<std::int64_t>(n)));
            return show_row();
        }
        if (n > 0) {
            while (at <= n && !goes_before(b_.positions[at - 1])) ++at;
            for (std::size_t i = n; i >= at; --i) b_.positions[i] = b_.positions[i - 1];
        }
        AdjustmentRow& r = b_.positions[at - 1];
        r.location = b_.location;
        r.lot = b_.lot;
        r.project = b_.project;
        r.limit_date = b_.lot_limit_date;
        r.quantity = b_.new_quantity;
        r.consumption_block = b_.consumption_block;
        r.location_use = b_.location_use;
        for (std::size_t i = 0; i < 3; ++i) r.limits[i] = b_.location_attrs.limits[i];
        r.location_status = b_.location_status;
        r.in_use.set("X");
        b_.row_count.set(Decimal(static_cast<std::int64_t>(n + 1)));
        b_.selected_row.set(Decimal(static_cast<std::int64_t>(at)));
        show_row();
    }
    // Whether the new position goes before a row: an empty row, or one
    // whose location, lot and project sort after it.
    bool goes_before(const AdjustmentRow& r) const {
        if (r.in_use.trimmed().empty()) return true;
        if (r.location.view() != b_.location.view()) return r.location.view() > b_.location.view();
        if (r.lot.view() != b_.lot.view()) return r.lot.view() > b_.lot.view();
        return r.project.view() > b_.project.view();
    }
    // Mode "A": the row holds the counted quantity.
    void change_row() {
        b_.positions[selected() - 1].quantity = b_.new_quantity;
        show_row();
    }
    // Mode "E": the row goes, the rows below move up.
    void remove_row() {
        const std::size_t n = row_count(), s = selected();
        if (n == 0 || s == 0 || s > n) return;
        for (std::size_t i = s; i < n; ++i) b_.positions[i - 1] = b_.positions[i];
        b_.positions[n - 1] = AdjustmentRow{};
        b_.row_count.set(Decimal(static_cast<std::int64_t>(n - 1)));
        if (s > n - 1 && n - 1 != 0) b_.selected_row.set(Decimal(static_cast<std::int64_t>(n - 1)));
        show_row();
    }

    // ---------------------------------------------------------------- windows and locks
    void open_lookup() {
        if (const Lookup* l = frame::lookup_for(kLookups, event().view())) open_lookup_window(*l, window_area_);
    }
    // B "ADMAESTQ": the item's and the locations' locks; B "GRLALOCA": the
    // locations' locks. What they protected no longer holds for a save.
    void release_item() {
        release('2', kStockTable, "");
        release('2', kLocationTable, "");
        passed_.erase("CODIGO-ITEM");
        passed_.erase("LOCAL-ESTOQUE");
    }
    void release_locations() {
        release('2', kLocationTable, "");
        passed_.erase("LOCAL-ESTOQUE");
    }

public:
    static constexpr auto events = frame::events<MTLP0004>({
        {'R', "WIN-MTLP0004", &MTLP0004::load_checks},
        {'C', "SOBRE", &MTLP0004::about},
        {'C', "WIN-LKPW0050", &MTLP0004::open_lookup},
        {'C', "WIN-LKPW0085", &MTLP0004::open_lookup},
        {'C', "WIN-LKPW0066", &MTLP0004::open_lookup},
        {'C', "WIN-LKPW0108", &MTLP0004::open_lookup},
        {'C', "CODIGO-ITEM", &MTLP0004::load_item},
        {'C', "MONTA-TELA", &MTLP0004::show_row},
        {'C', "LOCAL-ESTOQUE", &MTLP0004::location},
        {'C', "LOCAL-ESTOQUE1", &MTLP0004::location_stock},
        {'C', "LOTE-ITEM", &MTLP0004::lot},
        {'C', "LOTE-ITEM1", &MTLP0004::lot_left},
        {'C', "COD-PROJETO", &MTLP0004::project},
        {'C', "QTD-NOVA", &MTLP0004::new_quantity},
        {'C', "QTD-LOCAL", &MTLP0004::local_quantity},
        {'C', "CAP-LOCAL", &MTLP0004::local_capacity},
        {'C', "DATA-LIMITE", &MTLP0004::movement_date},
        {'P', "WIN-MTLP0004", &MTLP0004::save},
        {'B', "ADMAESTQ", &MTLP0004::release_item},
        {'B', "GRLALOCA", &MTLP0004::release_locations},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(MTLP0004, kMtlp0004Spec, routines::MTLP0004);

}  // namespace mtlp0004_local
}  // namespace erp::mtl
