// PURP0002 import data of an order installment: for one installment of an
// imported order line (type "I"), the customs guides of SUPAOCDI with their
// dates, guide code, broker, places, guide value and 16 expenses, each
// shown as a percentage of the guide value and a value computed from each
// other (cut to two decimals); only the values are stored. The order, the
// line and the installment are checked by CHK00149, CHK00115 and CHK00078;
// an opener may hand the installment over (START-MODE "1").
//
// "NRO-GUIA-OC" reads the guide through PURV0002, which holds the order
// under the lock of "SUPAOCCD" ("A" stored, "I" new). The save inserts,
// changes or deletes that one guide in one transaction (db::run_save): a
// writer or statement that fails rolls it back. The order stays held until
// the release ("SUPAOCDI") or the end.
//
// A save writes only for the guide read with "00000" for the order, line,
// installment and guide on screen; after a committed save the guide must
// be read again. Otherwise nothing is written and the refusal of the last
// read shows, or 3 "Registro não cadastrado".
//
// A percentage or value that does not fit its field is never cut: the step
// leaves it as it was and shows 257. A zero guide value leaves the
// percentages as they were.
#include <cstring>
#include <string>

#include "messages/0200.hpp"
#include "messages/1300.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PUR/PURP0002.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/PUR/register_screens.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/session_screen.hpp"
#include "routines/CBX/CBXP0006.hpp"
#include "routines/CBX/CBXP0012.hpp"
#include "routines/CHK/CHK00136.hpp"
#include "routines/DEL/DA054R01.hpp"
#include "routines/INS/DA054N01.hpp"
#include "routines/PUR/PURP0002.hpp"
#include "routines/PUR/PURV0002.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/UPD/DA054C01.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::pur {
namespace purp0002_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::PURV0002;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kExpenseNames = routines::CHK00136;
inline constexpr std::string_view kGuideCodes = routines::CBXP0006;
inline constexpr std::string_view kBrokers = routines::CBXP0012;
inline constexpr std::string_view kInsert = routines::DA054N01;
inline constexpr std::string_view kUpdate = routines::DA054C01;
inline constexpr std::string_view kRemoval = routines::DA054R01;

using B = Purp0002Block;
constexpr KeyPiece kTypedOrder = area_piece(offsetof(B, order_type), 11, 217);
constexpr KeyPiece kOrderBack = area_piece(offsetof(B, order_number), 10, 218);
constexpr KeyPiece kOrder = area_piece(offsetof(B, order_number), 10, 216);
constexpr KeyPiece kLine = area_piece(offsetof(B, line), 2, 250);
constexpr KeyPiece kInstallment = area_piece(offsetof(B, installment), 2, 331);
constexpr KeyPiece kGuideCode = area_piece(offsetof(B, guide_code), 10, 216);
constexpr KeyPiece kBroker = area_piece(offsetof(B, broker), 10, 216);
constexpr KeyPiece kInstallmentKey[] = {kInstallment};

// The codes a save writes, checked again first: the field's label, the code
// and the description beside it.
constexpr frame::RequiredField kGuideCodeField =
    ERP_REQUIRED_CODE(B, "CODIGO-GUIA-OC", "Cód. Guia", guide_code, guide_code_text);
constexpr frame::RequiredField kBrokerField = ERP_REQUIRED_CODE(B, "DESPACHANTE", "Despachante", broker, broker_name);

inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0098", "LKPW0098", '2', kTypedOrder, kOrderBack, true},
    {"WIN-LKPW0059", "LKPW0059", 'I', kOrder, {}, true},
    {"WIN-LKPW0060", "LKPW0060", 'I', kOrder, {}, true, kLine},
    {"WIN-LKPW0021", "LKPW0021", 'I', kOrder, {}, true, kLine, kInstallmentKey},
    {"WIN-LKPW0141", "LKPW0141", '1', kGuideCode, kGuideCode, true},
    {"WIN-LKPW0139", "LKPW0139", '1', kBroker, kBroker, true},
};

// The outputs of the three checks the screen does not show, kept from one
// check to the next: the order check's person code goes to the line check,
// whose unit, factor, date and 17th code go to the instalment check (the
// code as its buyer).
struct OrderCheckArea {
    // The order check.
    Text<2> code_9, code_10, code_11;
    Text<3> code_12;
    Text<1> flag_13;
    Num<5> number_14;
    Text<2> payment_term;
    Num<8> date_16;
    Num<2> number_17;
    Num<15> cnpj;
    Num<11> cpf;
    Text<1> supplier_kind, read_option;
    Text<15> person_code;
    // The line check.
    Num<10> number_6;
    Text<4> unit;
    Num<8, 7> factor;
    Text<5> currency;
    Num<10, 2> price;
    SNum<10, 2> added_1, added_2;
    Num<2, 2> rate;
    Num<8> date;
    Text<2> code_17;
    Num<2> number_18;
    Text<1> person_status;
    // The instalment check.
    Num<2> revision;
    Text<20> buyer_name;
    Text<4> item_unit;
    Num<8> dates[2];
    Num<8, 3> ordered, received, third, open;
};

class PURP0002 : public frame::SessionScreen<PURP0002> {
public:
    PURP0002() : SessionScreen(kPurp0002Spec, b_.bytes()) {}

private:
    // ---- start
    void reset() override {
        b_ = B{};
        start_parameters_ = {};
        work_ = OrderCheckArea{};
        forget_hold();
    }

    // R "PRINCIPAL": the two lists, the expense names and, when the opener
    // hands an installment over, its three checks.
    void start() override {
        start_parameters_ =
            field_at<Purp0002StartParameters>(session_->bytes(), offsetof(SessionRecord, start_mode));
        b_.start_mode_copy = session_->start_mode;
        lists();
        if (!ok()) return;
        for (auto& name : b_.expense_names) name.clear();
        ArgView names = whole_names();
        call(kExpenseNames, names, b_.result, session_->database_type, env_, conn_);
        if (!ok() || !b_.started_with_key()) return;
        b_.order_type = start_parameters_.order_type;
        text_store(b_.order_number.bytes(), start_parameters_.order_number.view());
        text_store(b_.line.bytes(), start_parameters_.line.view());
        text_store(b_.installment.bytes(), start_parameters_.installment.view());
        b_.event.set("NUMERO-OCS");
        order_check();
        if (!ok()) return;
        b_.event.set("LINHA-OC");
        line_check();
        if (!ok()) return;
        b_.event.set("PARCELA-OC");
        installment_check();
    }

    void save_settings() override { cancel(kReader); }

    // R "WIN-PURP0002" and the start: the guide codes and the brokers.
    void lists() {
        guide_codes();
        brokers();
    }
    // "CODIGO-GUIA-OC", "DESPACHANTE": the list and the chosen code's text.
    void guide_codes() {
        if (!ok()) return;
        call(kGuideCodes, b_.list_op, b_.guide_code, b_.guide_code_text, b_.guide_code_count, b_.guide_code_list,
             b_.result, session_->database_type, env_, conn_);
    }
    void brokers() {
        if (!ok()) return;
        call(kBrokers, b_.list_op, b_.broker, b_.broker_name, b_.broker_count, b_.broker_list, b_.result,
             session_->database_type, env_, conn_);
    }

    // ---- the installment's checks
    // "NUMERO-OCS": the order, its supplier and buyer.
    void order_check() {
        if (!ok()) return;
        b_.order_type.set("I");
        Text<1> one("1");
        OrderCheckArea& w = work_;
        pgms::call_order_check({.function = one, .order_type = b_.order_type, .order_number = b_.order_number,
                                .revision = b_.order_revision, .supplier_type = b_.supplier_type,
                                .supplier = b_.supplier, .buyer = b_.buyer, .expediter = b_.expediter,
                                .code_9 = w.code_9, .code_10 = w.code_10, .code_11 = w.code_11,
                                .code_12 = w.code_12, .flag_13 = w.flag_13, .number_14 = w.number_14,
                                .payment_term = w.payment_term, .date_16 = w.date_16, .number_17 = w.number_17,
                                .line = b_.line, .supplier_cnpj = w.cnpj, .supplier_cpf = w.cpf,
                                .supplier_kind = w.supplier_kind, .supplier_name = b_.supplier_name,
                                .buyer_name = b_.buyer_name, .read_option = w.read_option,
                                .person_code = w.person_code, .result = b_.result, .tail = routine_tail()});
    }

    // "LINHA-OC": the order line and its item.
    void line_check() {
        if (!ok()) return;
        b_.order_type.set("I");
        Text<1> two("2");
        Text<2> revision;
        Text<8> id(kPurp0002Spec.program_id);
        OrderCheckArea& w = work_;
        pgms::call_order_line({.function = two, .order_type = b_.order_type, .order_number = b_.order_number,
                               .line = b_.line, .item = b_.item, .number_6 = w.number_6, .revision = revision,
                               .person_code = w.person_code, .unit = w.unit, .factor = w.factor,
                               .currency = w.currency, .unit_price = w.price, .added_value_1 = w.added_1,
                               .added_value_2 = w.added_2, .rate = w.rate, .date = w.date, .code_17 = w.code_17,
                               .number_18 = w.number_18, .instalment = b_.installment,
                               .person_status = w.person_status, .description = b_.item_description,
                               .user_id = session_->user_id, .program = id, .result = b_.result, .tail = routine_tail()});
    }

    // "PARCELA-OC": the line's installment.
    void installment_check() {
        if (!ok()) return;
        b_.order_type.set("I");
        Text<1> four("4");
        OrderCheckArea& w = work_;
        pgms::call_instalment({.function = four, .order_type = b_.order_type, .order_number = b_.order_number,
                               .revision = w.revision, .buyer = w.code_17, .buyer_name = w.buyer_name,
                               .line = b_.line, .item_unit = w.item_unit, .order_unit = w.unit, .factor = w.factor,
                               .instalment = b_.installment, .dates = {w.date, w.dates[0], w.dates[1]},
                               .ordered = w.ordered, .received = w.received, .third = w.third, .open = w.open,
                               .result = b_.result, .tail = routine_tail()});
    }

    // "NRO-GUIA-OC": the guide read, the order held.
    void guide() {
        if (!ok()) return;
        forget_hold();
        if (b_.guide.trimmed().empty()) {
            set_result(messages::kGuideNumberRequired);
            held_.refuse(messages::kGuideNumberRequired);
            return;
        }
        b_.order_type.set("I");
        Text<8> id(kPurp0002Spec.program_id);
        call_reader(GuideRead{.order_type = b_.order_type, .order_number = b_.order_number, .line = b_.line,
                              .instalment = b_.installment, .guide = b_.guide, .due_date = b_.due_date,
                              .remittance_date = b_.remittance_date, .loss_date = b_.loss_date,
                              .shipment_date = b_.shipment_date, .guide_code = b_.guide_code,
                              .guide_value = b_.guide_value, .broker = b_.broker,
                              .shipment_place = b_.shipment_place, .storage_place = b_.storage_place,
                              .names = as<GuideExpenseNames>(whole_names()),
                              .expenses = as<GuideExpenses>(whole_expenses()), .caller = id,
                              .user = session_->user_id, .mode = b_.mode, .result = b_.result},
                    routine_tail());
        if (!ok()) {
            held_.refuse(static_cast<int>(b_.result.value().to_int64()));
            return;
        }
        held_.hold(b_.mode.view()[0], guide_key());
        mark_unchanged();
    }

    // "DATA-VENC-OC" and the other dates.
    void date_check(Num<8>& date) {
        if (!ok()) return;
        call(kDateCheck, date, b_.result);
    }
    void due_date() { date_check(b_.due_date); }
    void remittance_date() { date_check(b_.remittance_date); }
    void loss_date() { date_check(b_.loss_date); }
    void shipment_date() { date_check(b_.shipment_date); }

    // ---- expenses
    // "VALOR-GUIA-OC", "PERC-DESP-OC", "VLR-DESPESA-OC": accepted, nothing
    // changes (the screen keeps no totals).
    void nothing() {}

    // "VALOR-GUIA-OC1": every named expense's value follows the new guide
    // value.
    void values_from_percents() {
        for (std::size_t k = 0; k < kImportExpenses; ++k) value_from_percent(k);
    }
    // "PERC-DESP-kk" and "VLR-DESPESA-kk": the other half of expense kk.
    void percent_event() { value_from_percent(event_expense()); }
    void value_event() { percent_from_value(event_expense()); }

    std::size_t event_expense() const {
        const std::string_view name = b_.event.trimmed();
        return static_cast<std::size_t>((name[name.size() - 2] - '0') * 10 + (name[name.size() - 1] - '0') - 1);
    }
    bool named(std::size_t k) const { return !b_.expense_names[k].trimmed().empty(); }

    void value_from_percent(std::size_t k) {
        if (!named(k)) return;
        const Decimal v = expense_value(b_.expenses[k].percent.value(), b_.guide_value.value());
        if (v >= Decimal(10'000'000'000LL)) {
            set_result(messages::kPercentOverLimit);
            return;
        }
        b_.expenses[k].value.set(v);
    }
    void percent_from_value(std::size_t k) {
        if (!named(k) || b_.guide_value.value().is_zero()) return;
        const Decimal p = expense_percent(b_.expenses[k].value.value(), b_.guide_value.value());
        if (p >= Decimal(1000)) {
            set_result(messages::kPercentOverLimit);
            return;
        }
        b_.expenses[k].percent.set(p);
    }

    // ---- windows
    void lookup() {
        const Lookup* l = frame::lookup_for(kLookups, b_.event.view());
        if (!l) return;
        if (l->window == "LKPW0098") b_.order_type.set("I");
        if (l->window == "LKPW0060")
            open_lookup_window(*l, [](CommonArea& a) { a.start_key.data()[252 - 216] = 'E'; });
        else
            open_lookup_window(*l);
    }

    // ---- save
    // The guide code and the broker the save writes, each looked up again in
    // its list as its field does (LIST-OP "C"), the list filled again ("R")
    // first: it keeps its register as it stood when filled. A code removed
    // from its register since the field was left, or typed without leaving
    // it, stops the save: false, the refusal named after the field with its
    // code, the cursor put there. A blank code names none and is not
    // checked here.
    bool codes_registered() {
        const Text<1> list_op = b_.list_op;
        const auto registered = [this](const frame::RequiredField& f, void (PURP0002::*read)()) {
            if (required_value(f).find_first_not_of(' ') == std::string_view::npos) return true;
            for (const char* op : {"R", "C"}) {
                b_.list_op.set(op);
                set_result(0);
                (this->*read)();
            }
            if (ok()) return true;
            refused_check(f);
            return false;
        };
        const bool all =
            registered(kGuideCodeField, &PURP0002::guide_codes) && registered(kBrokerField, &PURP0002::brokers);
        b_.list_op = list_op;
        return all;
    }

    // P "WIN-PURP0002": by screen mode, the guide read inserted, changed or
    // deleted, in one transaction.
    void save() {
        blank_field_flags();
        const char mode = b_.mode.view()[0];
        const bool may = (mode == 'I' && holds('I')) || ((mode == 'A' || mode == 'E') && holds('A'));
        if (!may) {
            set_result(held_.refusal());
            return;
        }
        const std::string what = "GUIA " + latin1_to_utf8(b_.guide.trimmed()) + " OC " +
                                 std::string(b_.order_number.view()) + "/" + std::string(b_.line.view()) + "/" +
                                 std::string(b_.installment.view());
        if (mode == 'E' && !confirm_delete(frame::unconfirmed_words(what, "A"))) return;
        if (mode != 'E' && !codes_registered()) return;
        set_result(0);
        b_.order_type.set("I");
        const bool committed = db::run_save(context(), [&] {
            if (mode == 'E') {
                Text<1> four("4");
                return erp::call(kRemoval, four, b_.order_type, b_.order_number, b_.line, b_.installment, b_.guide,
                                 session_->company, session_->unit, session_->database_type, env_, conn_);
            }
            return call_register_writer(
                mode == 'I' ? kInsert : kUpdate,
                GuideWrite{.order_type = b_.order_type, .order_number = b_.order_number, .line = b_.line,
                           .instalment = b_.installment, .guide = b_.guide, .due_date = b_.due_date,
                           .remittance_date = b_.remittance_date, .loss_date = b_.loss_date,
                           .shipment_date = b_.shipment_date, .guide_code = b_.guide_code,
                           .guide_value = b_.guide_value, .broker = b_.broker, .shipment_place = b_.shipment_place,
                           .storage_place = b_.storage_place, .expenses = as<Text<272>>(whole_expenses())},
                routine_tail());
        });
        if (!committed) {
            set_result(messages::kRecordNotFound);
            return;
        }
        forget_hold();
        if (mode == 'E') clear_to_start();
        say(frame::saved_words(what, mode, "A"));
    }

    // B "SUPAOCDI": the orders this user and screen hold.
    void release() {
        release_tables({"SUPAOCCD"});
        forget_hold();
    }

    // ---- what the screen holds
    std::string guide_key() const {
        return std::string(b_.order_number.view()) + std::string(b_.line.view()) +
               std::string(b_.installment.view()) + std::string(b_.guide.view());
    }
    bool holds(char mode) const { return held_.holds(mode, guide_key()); }
    void forget_hold() { held_.forget(); }
    ArgView whole_names() { return ArgView{b_.expense_names[0].data(), sizeof b_.expense_names}; }
    ArgView whole_expenses() { return ArgView{reinterpret_cast<char*>(b_.expenses), sizeof b_.expenses}; }

    B b_;
    Purp0002StartParameters start_parameters_;  // START-PARAMETERS
    OrderCheckArea work_;         // ORDER-CHECK-AREA
    HeldRecord held_;             // the guide read (order, line, installment, guide), the order held

public:
    static constexpr auto events = frame::events<PURP0002>({
        {'R', "WIN-PURP0002", &PURP0002::lists},
        {'C', "SOBRE", &PURP0002::about},
        {'C', "WIN-LKPW0098", &PURP0002::lookup},
        {'C', "WIN-LKPW0059", &PURP0002::lookup},
        {'C', "WIN-LKPW0060", &PURP0002::lookup},
        {'C', "WIN-LKPW0021", &PURP0002::lookup},
        {'C', "WIN-LKPW0141", &PURP0002::lookup},
        {'C', "WIN-LKPW0139", &PURP0002::lookup},
        {'C', "NUMERO-OCS", &PURP0002::order_check},
        {'C', "LINHA-OC", &PURP0002::line_check},
        {'C', "PARCELA-OC", &PURP0002::installment_check},
        {'C', "NRO-GUIA-OC", &PURP0002::guide},
        {'C', "DATA-VENC-OC", &PURP0002::due_date},
        {'C', "DATA-REM-OC", &PURP0002::remittance_date},
        {'C', "DATA-PERD-OC", &PURP0002::loss_date},
        {'C', "CODIGO-GUIA-OC", &PURP0002::guide_codes},
        {'C', "DATA-EMB-OC", &PURP0002::shipment_date},
        {'C', "DESPACHANTE", &PURP0002::brokers},
        {'C', "VALOR-GUIA-OC", &PURP0002::nothing},
        {'C', "VALOR-GUIA-OC1", &PURP0002::values_from_percents},
        {'C', "PERC-DESP-01", &PURP0002::percent_event},
        {'C', "PERC-DESP-02", &PURP0002::percent_event},
        {'C', "PERC-DESP-03", &PURP0002::percent_event},
        {'C', "PERC-DESP-04", &PURP0002::percent_event},
        {'C', "PERC-DESP-05", &PURP0002::percent_event},
        {'C', "PERC-DESP-06", &PURP0002::percent_event},
        {'C', "PERC-DESP-07", &PURP0002::percent_event},
        {'C', "PERC-DESP-08", &PURP0002::percent_event},
        {'C', "PERC-DESP-09", &PURP0002::percent_event},
        {'C', "PERC-DESP-10", &PURP0002::percent_event},
        {'C', "PERC-DESP-11", &PURP0002::percent_event},
        {'C', "PERC-DESP-12", &PURP0002::percent_event},
        {'C', "PERC-DESP-13", &PURP0002::percent_event},
        {'C', "PERC-DESP-14", &PURP0002::percent_event},
        {'C', "PERC-DESP-15", &PURP0002::percent_event},
        {'C', "PERC-DESP-16", &PURP0002::percent_event},
        {'C', "PERC-DESP-OC", &PURP0002::nothing},
        {'C', "VLR-DESPESA-01", &PURP0002::value_event},
        {'C', "VLR-DESPESA-02", &PURP0002::value_event},
        {'C', "VLR-DESPESA-03", &PURP0002::value_event},
        {'C', "VLR-DESPESA-04", &PURP0002::value_event},
        {'C', "VLR-DESPESA-05", &PURP0002::value_event},
        {'C', "VLR-DESPESA-06", &PURP0002::value_event},
        {'C', "VLR-DESPESA-07", &PURP0002::value_event},
        {'C', "VLR-DESPESA-08", &PURP0002::value_event},
        {'C', "VLR-DESPESA-09", &PURP0002::value_event},
        {'C', "VLR-DESPESA-10", &PURP0002::value_event},
        {'C', "VLR-DESPESA-11", &PURP0002::value_event},
        {'C', "VLR-DESPESA-12", &PURP0002::value_event},
        {'C', "VLR-DESPESA-13", &PURP0002::value_event},
        {'C', "VLR-DESPESA-14", &PURP0002::value_event},
        {'C', "VLR-DESPESA-15", &PURP0002::value_event},
        {'C', "VLR-DESPESA-16", &PURP0002::value_event},
        {'C', "VLR-DESPESA-OC", &PURP0002::nothing},
        {'P', "WIN-PURP0002", &PURP0002::save},
        {'B', "SUPAOCDI", &PURP0002::release},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PURP0002, kPurp0002Spec, routines::PURP0002);
}  // namespace purp0002_local
}  // namespace erp::pur
