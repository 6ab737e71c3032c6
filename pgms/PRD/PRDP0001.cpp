// PRDP0001 time bookings: one booking says that a resource, or every
// resource of a work group, worked from a start date and time to an end
// date and time in a shift on an activity, optionally on an operation of a
// production order, with an operator and a quantity. The booking of the
// typed key is read through PRDV0001 (which locks it), each field is
// checked as it is left, and the save writes through DA002N01 (new, by
// resource), CHK00070 (new, by work group), DA002C01 (change) or CHK00184
// (deletion) in one transaction; nothing is written for a key not read or
// while a check holds a message. The booking kind is kept in the user's
// settings.
#include "pgms/PRD/PRDP0001.hpp"

#include <string>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "messages/1300.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/PRD/booking_calls.hpp"
#include "pgms/common/item_stock_call.hpp"
#include "pgms/frame/register_frame.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CHK/CHK00031.hpp"
#include "routines/CHK/CHK00041.hpp"
#include "routines/CHK/CHK00047.hpp"
#include "routines/CHK/CHK00051.hpp"
#include "routines/CHK/CHK00054.hpp"
#include "routines/CHK/CHK00055.hpp"
#include "routines/CHK/CHK00074.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00109.hpp"
#include "routines/CHK/CHK00130.hpp"
#include "routines/CHK/CHK00184.hpp"
#include "routines/CHK/CHK00205.hpp"
#include "routines/CHK/CHK00251.hpp"
#include "routines/CHK/CHK00259.hpp"
#include "routines/CHK/CHK00262.hpp"
#include "routines/PRD/PRDP0001.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0008.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/date.hpp"

namespace erp::prd {
namespace prdp0001_local {
namespace {

// A booking's time: hours, minutes and seconds, then four digits of the
// second's fractions.
std::string_view hhmmss(const Num<10>& time) { return time.view().substr(0, 6); }
// The month and year of a day-month-year date.
std::string_view month_of(const Num<8>& dmy) { return dmy.view().substr(2, 6); }

using frame::KeyPiece;
using frame::Lookup;
using B = Prdp0001Block;

inline constexpr std::string_view kDelete = routines::CHK00184;
inline constexpr std::string_view kServerDate = routines::STDR0033;
inline constexpr std::string_view kCostSettings = routines::CHK00096;
inline constexpr std::string_view kBookingSettings = routines::CHK00074;
inline constexpr std::string_view kResource = routines::CHK00259;
inline constexpr std::string_view kResourceSubcentre = routines::CHK00055;
inline constexpr std::string_view kWorkGroup = routines::CHK00262;
inline constexpr std::string_view kOverlap = routines::CHK00051;
inline constexpr std::string_view kShift = routines::CHK00054;
inline constexpr std::string_view kOperator = routines::CHK00031;
inline constexpr std::string_view kSubcentre = routines::CHK00251;
inline constexpr std::string_view kActivity = routines::CHK00205;
inline constexpr std::string_view kOrderEnd = routines::CHK00047;
inline constexpr std::string_view kOperation = routines::CHK00041;
inline constexpr std::string_view kBooked = routines::CHK00109;
inline constexpr std::string_view kQualified = routines::CHK00130;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateTimeCheck = routines::STDR0005;
inline constexpr std::string_view kDateRange = routines::STDR0006;
inline constexpr std::string_view kTimeCheck = routines::STDR0008;

constexpr KeyPiece piece(std::size_t offset, std::size_t width, std::size_t position = 1) {
    return {offset, width, position};
}
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0120", "LKPW0120", '1', piece(offsetof(B, work_group), 10), piece(offsetof(B, work_group), 10)},
    {"WIN-LKPW0116", "LKPW0116", '1', piece(offsetof(B, resource), 15), piece(offsetof(B, resource), 15)},
    {"WIN-LKPW0107", "LKPW0107", '1', piece(offsetof(B, subcentre), 15), piece(offsetof(B, subcentre), 15)},
    {"WIN-LKPW0018", "LKPW0018", '1', piece(offsetof(B, activity), 3), piece(offsetof(B, activity), 3)},
    {"WIN-LKPW0093", "LKPW0093", '1', piece(offsetof(B, order), 10), piece(offsetof(B, order), 10)},
    // The order's operations (the order at 1-10, the operation at 11-15)
    // and the registered users as operators.
    {"WIN-LKPW0188", "LKPW0188", '1', piece(offsetof(B, order), 10), piece(offsetof(B, operation), 5, 11), false,
     piece(offsetof(B, operation), 5, 11)},
    {"WIN-LKPW0096", "LKPW0096", '1', piece(offsetof(B, operator_id), 15), piece(offsetof(B, operator_id), 15)},
    // The order's consult: a blank byte, then the order; nothing comes back.
    {"WIN-LKPW0062", "LKPW0062", '2', piece(offsetof(B, order), 10, 2), {}},
};

// What a save checks again before it writes, in the order the screen asks
// for the fields (the order's checks read what the activity's filled).
constexpr frame::RequiredField kPrdp0001Required[] = {
    ERP_REQUIRED_FIELD(B, "DATA-TER-APON", "DATA TÉRMINO", end_date),
    ERP_REQUIRED_FIELD(B, "HORA-TER-APON", "HORA TÉRMINO", end_time_typed),
    ERP_REQUIRED_FIELD(B, "MATRICULA", "MATRÍCULA", operator_id),
    ERP_REQUIRED_CODE(B, "SUBCENTRO", "SUBCENTRO", subcentre, subcentre_description),
    ERP_REQUIRED_FIELD(B, "TURNO-PRODUCAO", "TURNO", shift),
    ERP_REQUIRED_CODE(B, "ATIVIDADE", "ATIVIDADE", activity, activity_text),
    ERP_REQUIRED_FIELD(B, "NUMERO-OP", "ORDEM", order),
    ERP_REQUIRED_FIELD(B, "NUMERO-OP1", "ORDEM", order),
    ERP_REQUIRED_FIELD(B, "OPERACAO-FO", "OPERAÇÃO", operation),
    ERP_REQUIRED_FIELD(B, "QTD-APONTADA", "QUANTIDADE", quantity),
};

// The work fields the outside checks fill and the screen does not show.
struct OrderWork {
    Text<2> revision, spare_2;
    Text<15> application, lot;
    Text<50> text_50;
    Text<10> text_10;
    Num<8> date_1, date_2;
    Num<10> number_1, number_2;
    Num<8> start_date;  // the order's start date, day, month, year
    Num<2> number_3;
};
struct OperationWork {
    Text<15> text_15;
    Num<6, 2> n1, n2, n3;
    Num<8, 3> q1;
    Num<3> n4;
    Num<8, 7> n5;
    Num<8> n6;
    Num<10> n7;
};

// The user's settings record of the screen (CHK00056).
struct Prdp0001Settings {
    Text<1> kind;  // 1  "R" by resource, "G" by work group
    Text<79> kept_2;
};
static_assert(sizeof(Prdp0001Settings) == 80);

// CHK00074: the company's booking settings.
struct BookingSettings : ParameterRecord<BookingSettings> {
    Text<1> enforce_p;          // 1  operation checks enforced for orders of kind "P"
    Text<1> enforce_s;          // 2  ... of kind "S"
    Text<1> writer_flag;        // 3
    Text<1> kept_4;
    Text<1> order_start_check;  // 5
    Text<1> date_time_check;    // 6
    Text<17> kept_7;
};
static_assert(sizeof(BookingSettings) == 23 && offsetof(BookingSettings, order_start_check) == 4);

class PRDP0001 : public frame::RegisterScreen<PRDP0001> {
public:
    PRDP0001() : RegisterScreen(kPrdp0001Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Prdp0001Block{};
        settings_.clear();
        settings_code_.clear();
        forget_load();
        forget_refusals();
    }

    // ---- start: the booking kind of the settings, then the company's
    // closing date and closed-order rule and the booking settings
    void take_settings(bool found) override {
        if (found) b_.kind = as_record<Prdp0001Settings>(settings_).kind;
        else b_.kind.set("R");
    }
    void pack_settings() override { as_record<Prdp0001Settings>(settings_).kind = b_.kind; }

    void start_reads() override {
        routine(kServerDate, stamp_);
        Text<1> one("1");
        CostRecord costs;
        routine(kCostSettings, one, costs, b_.result);
        if (!ok()) return;
        text_store(b_.closing_date.bytes(), costs.closing_date.view());
        b_.closed_order_rule = costs.closed_order_rule;
        BookingSettings booking;
        routine(kBookingSettings, one, booking, b_.result);
        if (!ok()) return;
        b_.enforce_p = booking.enforce_p;
        b_.enforce_s = booking.enforce_s;
        b_.writer_flag = booking.writer_flag;
        b_.order_start_check = booking.order_start_check;
        b_.date_time_check = booking.date_time_check;
    }

    // ---- what the frame keeps of a load and of the checks
    std::string record_key() override {
        const bool group = b_.by_work_group();
        return std::string(b_.kind.view()) + std::string(group ? b_.work_group.view() : b_.resource.view()) +
               std::string(b_.start_date.view()) + std::string(b_.start_time.view());
    }
    Text<1>& option_flag_1() override { return b_.option_1; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override {
        return event.substr(0, 4) != "WIN-" && event != "SOBRE" && event != "EXCLUIR";
    }
    std::span<const frame::RequiredField> required_fields() const override { return kPrdp0001Required; }
    std::string_view register_name() const override { return "APONTAMENTO"; }
    // "DO RECURSO PRENSA-01 EM 16/12/2026 08:00": the resource or work
    // group and the start, as the screen shows them; before they are typed,
    // the register's name alone.
    std::string record_words() override {
        const bool group = b_.by_work_group();
        const std::string_view who = group ? b_.work_group.trimmed() : b_.resource.trimmed();
        const std::string_view date = b_.start_date.view(), time = b_.start_time.view();
        if (who.empty() || !b_.start_date.is_numeric() || !b_.start_time.is_numeric()) return {};
        return std::string(group ? "DO GRUPO " : "DO RECURSO ") + latin1_to_utf8(who) + " EM " +
               std::string(date.substr(0, 2)) + "/" + std::string(date.substr(2, 2)) + "/" +
               std::string(date.substr(4, 4)) + " " + std::string(time.substr(0, 2)) + ":" +
               std::string(time.substr(2, 2));
    }
    bool kept_on_load(std::string_view event) const override {
        return event == "RECURSO" || event == "GRUPO-TRABALHO" || event == "DATA-INI-APON" ||
               event == "HORA-INI-APON";
    }

    // The operation checks are enforced for the order's kind.
    bool enforced() const {
        return (b_.enforces_p_orders() && b_.p_order()) || (b_.enforces_s_orders() && b_.s_order());
    }
    bool has_order() const { return b_.order.view() != "0000000000"; }

    // ---- checks made through routines
    void date_check(Num<8>& date) {
        if (ok()) call(kDateCheck, date, b_.result);
    }
    void date_time_check(char code, Num<8>& date, Num<10>& time) {
        if (!ok()) return;
        Text<1> c(std::string_view(&code, 1));
        routine(kDateTimeCheck, c, date, time, b_.result);
    }
    void time_check(Num<10>& time) {
        if (ok()) call(kTimeCheck, time, b_.result);
    }
    void overlap(char code) {
        if (!ok()) return;
        Text<1> c(std::string_view(&code, 1));
        routine(kOverlap, c, b_.work_group, b_.group_value, b_.resource, b_.start_date, b_.start_time, b_.end_date,
                b_.end_time, b_.subcentre, b_.closing_date, b_.result);
    }
    void shift_check(char code) {
        if (!ok()) return;
        Text<1> c(std::string_view(&code, 1));
        Num<10> work;
        routine(kShift, c, b_.shift, b_.start_date, b_.start_time, b_.end_date, b_.end_time, work, b_.result);
    }
    // The order through CHK00033, then the quantity still to book.
    void read_order(char code) {
        if (!ok()) return;
        Text<1> c(std::string_view(&code, 1));
        call_production_order({
            .function = c,
            .order = b_.order,
            .item = b_.item,
            .kind = b_.order_kind,
            .revision = order_.revision,
            .application = order_.application,
            .text_7 = order_.text_50,
            .text_8 = order_.text_10,
            .lot = order_.lot,
            .date_10 = order_.date_1,
            .date_11 = order_.date_2,
            .number_12 = order_.number_1,
            .start_date = order_.start_date,
            .number_14 = order_.number_2,
            .first_date = b_.first_order_date,
            .closing_date = b_.order_closing_date,
            .number_17 = order_.number_3,
            .to_manufacture = b_.to_manufacture,
            .manufactured = b_.manufactured,
            .text_20 = order_.spare_2,
            .item_description = b_.item_description,
            .data_22 = b_.order_data,
            .data_23 = b_.order_data_2,
            .result = b_.result,
            .tail = routine_tail(),
        });
        const Decimal left = b_.to_manufacture.value() - b_.manufactured.value();
        b_.to_book.set(left.is_negative() ? Decimal() : left);
    }
    // CHK00016 "2": the item's receipt tolerance.
    void read_item() {
        if (!ok()) return;
        Text<1> two("2");
        pgms::ItemStockAnswers answers;
        pgms::ItemStockCall c = answers.call(two, b_.item, b_.result, routine_tail());
        c.receipt_tolerance = b_.item_data;
        pgms::call_item_stock(c);
    }
    // CHK00041: an error stands only where the operation checks are
    // enforced; otherwise it is dropped and the description blanked.
    void read_operation() {
        if (!ok()) return;
        Text<1> three("3");
        routine(kOperation, three, b_.order, b_.operation, op_.text_15, b_.qualification, op_.n1, op_.n2, op_.q1,
                op_.n4, b_.operation_description, b_.manufactured, b_.manufactured, op_.n5, op_.n3, op_.n6, op_.n7,
                area_->user_id, b_.result);
        if (!ok() && !enforced()) {
            set_result(0);
            b_.operation_description.clear();
        }
    }
    void booked_on_operation(char code) {
        if (!ok()) return;
        Text<1> c(std::string_view(&code, 1));
        routine(kBooked, c, b_.order, b_.operation, b_.booked_on_operation, b_.result);
    }

    // ---- "WIN-PRDP0001": the booking of the key through its reader
    void load() {
        if (!ok()) return;
        Text<18> operation("WIN-PRDP0001");
        Text<8> id(kPrdp0001Spec.program_id);
        call_booking_read({
            .operation = operation,
            .kind = b_.kind,
            .resource = b_.resource,
            .work_group = b_.work_group,
            .start_date = b_.start_date,
            .start_time = b_.start_time,
            .closed_order_rule = b_.closed_order_rule,
            .order = b_.order,
            .order_operation = b_.operation,
            .booking_date = b_.booking_date,
            .end_date = b_.end_date,
            .end_time = b_.end_time,
            .subcentre = b_.subcentre,
            .operator_id = b_.operator_id,
            .activity = b_.activity,
            .quantity = b_.quantity,
            .booking_flag = b_.booking_flag,
            .shift = b_.shift,
            .activity_text = b_.activity_text,
            .activity_order = b_.activity_order,
            .user_id = area_->user_id,
            .caller = id,
            .mode = b_.mode,
            .result = b_.result,
            .tail = routine_tail(),
        });
        if (!ok()) return;
        const bool fresh = b_.new_booking();
        if (fresh) overlap(b_.by_work_group() ? '4' : '5');
        if (fresh && ok()) prepare_new();
        if (b_.booking_read()) {
            b_.loaded_quantity = b_.quantity;
            b_.booked_on_operation.clear();
            b_.loaded_order = b_.order;
            b_.loaded_subcentre = b_.subcentre;
            text_store(b_.end_time_typed.bytes(), hhmmss(b_.end_time));
        }
        if (fresh) shift_check('2');
        if (has_order()) {
            read_order(b_.open_orders_only() ? '4' : '6');
            read_item();
            read_operation();
            booked_on_operation('1');
        }
        if (ok()) loaded(b_.mode.data()[0]);
    }
    void prepare_new() {
        b_.end_date = b_.start_date;
        b_.end_time = b_.start_time;
        text_store(b_.end_time_typed.bytes(), hhmmss(b_.start_time));
        text_store(b_.booking_date.bytes(), ymd_to_dmy(stamp_.date.view()));
        b_.order.clear();
        b_.first_order_date.clear();
        b_.order_closing_date.clear();
        b_.loaded_order.clear();
        b_.item.clear();
        b_.order_data.clear();
        b_.order_data_2.clear();
        b_.item_description.clear();
        b_.to_manufacture.clear();
        b_.to_book.clear();
        b_.operation_description.clear();
        b_.operation.clear();
        b_.loaded_subcentre = b_.subcentre;
        b_.operator_id = area_->user_id;
        b_.quantity.clear();
        b_.loaded_quantity.clear();
        b_.booked_on_operation.clear();
        b_.booking_flag.clear();
    }

    // ---- field checks
    void check_resource() {
        if (!ok()) return;
        Text<1> one("1");
        routine(kResource, one, b_.resource, b_.resource_description, b_.resource_text, b_.resource_flag,
                b_.result);
        if (!ok()) return;
        Text<15> work;
        Num<3, 2> number;
        routine(kResourceSubcentre, one, work, b_.subcentre, b_.resource, number, b_.result);
    }
    // A register's "Registro não cadastrado" (3) names the register and the
    // code that is missing from it.
    void name_missing(std::string_view what, std::string_view code) {
        if (!result_is(result(), messages::kRecordNotFound)) return;
        const std::string_view c = code.substr(0, code.find_last_not_of(' ') + 1);
        set_result(messages::kRecordNotFound, std::string(what) + " " + std::string(c) + " não cadastrado");
    }
    void check_work_group() {
        if (!ok()) return;
        routine(kWorkGroup, b_.work_group, b_.group_description, b_.group_text, b_.result);
        name_missing("Grupo de trabalho", b_.work_group.view());
        overlap('1');
        overlap('2');
        overlap('3');
    }
    void check_start_date() {
        date_check(b_.start_date);
        if (ok() && dmy_to_ymd(b_.start_date.view()) < std::string(b_.closing_date.view()))
            set_result(messages::kDateBeforeMonthClosing);
        Num<10> no_time;
        date_time_check('1', b_.start_date, no_time);
    }
    void check_start_time() {
        if (!ok()) return;
        text_store(b_.start_time.bytes(), std::string(b_.start_time_typed.view()) + "0000");
        time_check(b_.start_time);
        if (b_.checks_date_with_time()) date_time_check('2', b_.start_date, b_.start_time);
    }
    void check_end_date() {
        if (!ok()) return;
        call(kDateRange, b_.start_date, b_.end_date, b_.result);
        if (result_is(b_.result, messages::kFinalDateBeforeInitial)) set_result(messages::kEndDateBeforeStart);
        if (ok() && dmy_to_ymd(b_.end_date.view()) < std::string(b_.closing_date.view()))
            set_result(messages::kDateBeforeMonthClosing);
        if (ok() && month_of(b_.end_date) != month_of(b_.start_date))
            set_result(messages::kEndMonthDiffers);
        Num<10> no_time;
        date_time_check('1', b_.end_date, no_time);
    }
    void check_end_time() {
        if (!ok()) return;
        text_store(b_.end_time.bytes(), std::string(b_.end_time_typed.view()) + "0000");
        time_check(b_.end_time);
        if (ok() && b_.start_date.view() == b_.end_date.view() && b_.end_time.view() <= b_.start_time.view())
            set_result(messages::kEndTimeNotAfterStart);
        if (b_.checks_date_with_time()) date_time_check('2', b_.end_date, b_.end_time);
        overlap(b_.by_work_group() ? '6' : '7');
    }
    void check_operator() {
        if (!ok()) return;
        Text<1> one("1");
        Text<80> t80;
        Text<20> t20;
        Text<8> t8;
        Text<2> t2a, t2b, t2c, t2d, t2e;
        Text<50> t50;
        call(kOperator, one, b_.operator_id, t80, t20, t8, t2a, t50, t2b, t2c, t2d, t2e, b_.result,
             area_->database_type, env_, conn_);
        name_missing("Operador (matrícula)", b_.operator_id.view());
    }
    void check_subcentre() {
        if (!ok()) return;
        Text<1> code(b_.new_booking() || !(b_.subcentre == b_.loaded_subcentre) ? "S" : "1");
        Text<80> t80;
        Text<1> t1;
        Text<2> t2;
        routine(kSubcentre, code, b_.subcentre, t80, b_.subcentre_description, t1, t2, b_.result);
    }
    void check_shift() {
        if (!ok()) return;
        if (b_.no_shift()) set_result(messages::kInvalidShift);
        shift_check('3');
    }
    // An activity that allows no order clears the order's fields at once.
    void check_activity() {
        if (!ok()) return;
        Text<1> one("1");
        Text<80> t80;
        routine(kActivity, one, b_.activity, t80, b_.activity_status, b_.activity_order, b_.activity_item,
                b_.activity_text, b_.activity_costed, b_.result);
        if (!b_.activity_refuses_order()) return;
        b_.order.clear();
        b_.operation.clear();
        b_.quantity.clear();
        b_.booked_on_operation.clear();
        b_.item.clear();
        b_.order_data.clear();
        b_.order_data_2.clear();
        b_.item_description.clear();
        b_.to_manufacture.clear();
        b_.manufactured.clear();
        b_.to_book.clear();
        b_.operation_description.clear();
    }
    void check_order() {
        if (!ok()) return;
        const bool required = b_.activity_requires_order();
        if (b_.activity_refuses_order() && has_order()) return set_result(messages::kActivityRefusesProductionOrder);
        if (required && !has_order()) return set_result(messages::kActivityNeedsProductionOrder);
        if (required) read_order(b_.open_orders_only() || !b_.new_booking() ? '4' : '6');
        if (ok() && required && b_.checks_order_start()) {
            call(kDateRange, order_.start_date, b_.start_date, b_.result);
            if (!ok()) set_result(messages::kDateBeforeOrderStart);
        }
        if (ok() && has_order() && b_.order_closed() && b_.new_booking()) {
            Text<1> two("2");
            routine(kOrderEnd, two, b_.order, b_.end_date, b_.end_time, b_.result);
        }
        if (required) read_item();
        if (has_order() && required) {
            Text<80> key(std::string(b_.order.view()));
            take_lock("CPRAOPSF", key.view());
        }
    }
    void check_closed_order() {
        if (ok() && has_order() && b_.order_closed() && b_.new_booking() && b_.new_booking_refuses_closed_order())
            set_result(messages::kProductionOrderClosed);
    }
    void check_operation() {
        if (!ok()) return;
        if (b_.activity_refuses_order() && (has_order() || b_.has_operation()))
            return set_result(messages::kActivityRefusesProductionOrder);
        // An operation is one of an order's: without an order no register
        // holds one, and a booking keeps none.
        if (!has_order()) {
            if (b_.has_operation())
                set_result(messages::kRecordNotFound,
                           "OPERAÇÃO " + std::string(b_.operation.view()) + " SEM ORDEM DE PRODUÇÃO");
            return;
        }
        if (!b_.has_operation()) return set_result(messages::kOperationZero);
        read_operation();
        booked_on_operation('1');
        if (ok() && b_.new_booking() && !(b_.booked_on_operation.value() < b_.to_manufacture.value()))
            set_result(messages::kOperationQuantityReached);
        if (ok() && enforced()) {
            Text<1> code(b_.by_resource() ? "1" : "2");
            routine(kQualified, code, b_.work_group, b_.resource, b_.order, b_.operation, b_.qualification,
                    b_.end_date, b_.result);
        }
        booked_on_operation('3');
    }
    void check_quantity() {
        if (ok() && b_.activity_refuses_order() && (has_order() || b_.has_operation() || b_.has_quantity()))
            set_result(messages::kActivityRefusesProductionOrder);
    }
    void nothing() {}

    void open_window() { open_for_event(kLookups); }

    // ---- save
    void write(char mode) override {
        prd::BookingFinish::Amount amounts[3];  // written zero
        const prd::BookingStart start{.start_date = b_.start_date, .start_time = b_.start_time, .order = b_.order,
                                      .order_operation = b_.operation};
        const prd::BookingFinish finish{.end_date = b_.end_date, .end_time = b_.end_time, .subcentre = b_.subcentre,
                                        .operator_id = b_.operator_id, .activity = b_.activity,
                                        .quantity = b_.quantity, .amounts = {amounts[0], amounts[1], amounts[2]},
                                        .booking_flag = b_.booking_flag, .shift = b_.shift,
                                        .writer_flag = b_.writer_flag};
        if (mode == 'I' && b_.by_resource())
            prd::call_booking_insert({.resource = b_.resource, .start = start, .booking_date = b_.booking_date,
                                      .finish = finish, .tail = routine_tail()});
        else if (mode == 'I' && b_.by_work_group())
            prd::call_group_booking_insert({.work_group = b_.work_group, .start = start,
                                            .booking_date = b_.booking_date, .finish = finish,
                                            .tail = routine_tail()});
        else if (mode == 'A')
            prd::call_booking_update({.kind = b_.kind, .work_group = b_.work_group, .resource = b_.resource,
                                      .start = start, .finish = finish, .tail = routine_tail()});
        else if (mode == 'E')
            routine(kDelete, b_.kind, b_.work_group, b_.resource, b_.start_date, b_.start_time);
    }
    void release_screen_locks() override { release_tables({"GRLAGTRA", "CPRAOPSF", "CPRAAPON"}); }

    Prdp0001Block b_;
    ServerStamp stamp_;  // the server's date and time at the start
    OrderWork order_;
    OperationWork op_;

public:
    static constexpr auto events = frame::events<PRDP0001>({
        {'C', "SOBRE", &PRDP0001::about},
        {'C', "WIN-LKPW0120", &PRDP0001::open_window},
        {'C', "WIN-LKPW0116", &PRDP0001::open_window},
        {'C', "WIN-LKPW0107", &PRDP0001::open_window},
        {'C', "WIN-LKPW0018", &PRDP0001::open_window},
        {'C', "WIN-LKPW0093", &PRDP0001::open_window},
        {'C', "WIN-LKPW0188", &PRDP0001::open_window},
        {'C', "WIN-LKPW0096", &PRDP0001::open_window},
        {'C', "WIN-LKPW0062", &PRDP0001::open_window},
        {'C', "RECURSO", &PRDP0001::check_resource},
        {'C', "GRUPO-TRABALHO", &PRDP0001::check_work_group},
        {'C', "DATA-INI-APON", &PRDP0001::check_start_date},
        {'C', "HORA-INI-APON", &PRDP0001::check_start_time},
        {'C', "WIN-PRDP0001", &PRDP0001::load},
        {'C', "DATA-TER-APON", &PRDP0001::check_end_date},
        {'C', "HORA-TER-APON", &PRDP0001::check_end_time},
        {'C', "MATRICULA", &PRDP0001::check_operator},
        {'C', "SUBCENTRO", &PRDP0001::check_subcentre},
        {'C', "TURNO-PRODUCAO", &PRDP0001::check_shift},
        {'C', "ATIVIDADE", &PRDP0001::check_activity},
        {'C', "NUMERO-OP", &PRDP0001::check_order},
        {'C', "NUMERO-OP1", &PRDP0001::check_closed_order},
        {'C', "OPERACAO-FO", &PRDP0001::check_operation},
        {'C', "QTD-APONTADA", &PRDP0001::check_quantity},
        {'C', "EXCLUIR", &PRDP0001::nothing},
        {'P', "WIN-PRDP0001", &PRDP0001::save},
        {'B', "CPRAAPON", &PRDP0001::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PRDP0001, kPrdp0001Spec, routines::PRDP0001);
}  // namespace prdp0001_local
}  // namespace erp::prd
