// PRDI0002, the check list of production time bookings (PRDI0002.hpp).
//
// The run: the server's date and time (STDR0033), the run parameters
// (CPRLAPOP), the report (CPRRAPOP) opened; then, while RESULT-CODE is
// "00000", one statement selects every booking (CPRAAPON) in the ranges with
// the hours booked on its machine for that start (the sum of its CPRAAPOD
// rows), the order (CPRAOPSF), machine (GRLAMAQN) and activity (GRLAATIV) of
// the session's company and unit and the order's item (ENGAITCD), ordered by
// order, operation, machine and start. The report prints one block per
// order: the order line, its bookings grouped by operation and machine
// abbreviation, a total per operation (quantity and hours) and per order
// (hours), on request the hours per activity after each operation and each
// order, and the report's total at the end. A run that prints no booking
// prints one page with the empty-run line.
//
// A range value that is not what its column holds (an order or operation
// that is not all digits, a date that is not a day) selects nothing: the
// run prints the empty-run page and answers the code of PRDI0002.hpp. A file
// error of either file is reported through STDR0028, blanks the print path
// and ends the run at once; the parameter file then stays.
#include "pgms/PRD/PRDI0002.hpp"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/PRD/PRDI0002.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0041.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/edit.hpp"

namespace erp::prd {

namespace {

constexpr std::string_view kProgramId = "PRDI0002";
constexpr std::string_view kVersion = "01.02";
constexpr std::string_view kTitle = "RELATORIO DE APONTAMENTOS POR OP - CONFERENCIA";
constexpr std::string_view kParameterFile = "CPRLAPOP";
constexpr std::string_view kPrintFile = "CPRRAPOP";
constexpr std::string_view kNumericText = routines::STDR0018;
constexpr std::string_view kHoursText = routines::STDR0041;
constexpr std::size_t kStatementSize = 20000;
constexpr std::size_t kWidth = 132;
constexpr std::size_t kActivities = 99;
constexpr std::string_view kEmptyRun = "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *";

// One range condition: the column, how its values are written, and the two
// values. Appended as " COL = v AND " or " COL >= a AND COL <= b AND ".
enum class ValueKind { text, digits, date_dmy };

void append_value(db::SqlBuilder& sql, ValueKind kind, std::string_view v) {
    switch (kind) {
        case ValueKind::text: sql.text(v); break;
        case ValueKind::digits: sql.digits(v); break;
        case ValueKind::date_dmy: sql.date_dmy(v); break;
    }
}

struct ConditionText {
    db::Literal equal, from, to;
};
constexpr ConditionText kOrder{" AAPON_NUM_OP = ", " AAPON_NUM_OP >= ", " AND AAPON_NUM_OP <= "};
constexpr ConditionText kOperation{" AAPON_NUM_OPERACAO = ", " AAPON_NUM_OPERACAO >= ",
                                   " AND AAPON_NUM_OPERACAO <= "};
constexpr ConditionText kMachine{" AAPON_MAQUINA = ", " AAPON_MAQUINA >= ", " AND AAPON_MAQUINA <= "};
constexpr ConditionText kSubcentre{" AAPON_SUBCENTRO = ", " AAPON_SUBCENTRO >= ", " AND AAPON_SUBCENTRO <= "};
constexpr ConditionText kStart{" AAPON_DATA_INICIO = ", " AAPON_DATA_INICIO >= ", " AND AAPON_DATA_INICIO <= "};
constexpr ConditionText kEnd{" AAPON_DATA_TERMINO = ", " AAPON_DATA_TERMINO >= ", " AND AAPON_DATA_TERMINO <= "};

void append_range(db::SqlBuilder& sql, const Text<1>& flag, const ConditionText& t, ValueKind kind,
                  std::string_view first, std::string_view last) {
    if (flag != "1") return;
    if (first == last) {
        sql << t.equal;
        append_value(sql, kind, first);
    } else {
        sql << t.from;
        append_value(sql, kind, first);
        sql << t.to;
        append_value(sql, kind, last);
    }
    sql << " AND ";
}

// ---------------------------------------------------------------- the fetched row

// BOOKING-ROW: the seventeen columns as fetched, and the three numbers kept.
struct BookingRow {
    Text<15> machine;
    Text<8> start_date;   // year, month, day
    Text<10> start_time;  // hours, minutes, seconds in 1-6
    Text<10> order;
    Text<5> operation;
    Text<8> end_date;
    Text<10> end_time;
    Text<15> subcentre;
    Text<3> activity;
    Text<13> produced_text;
    Text<10> hours_text;
    Text<16> item;
    Text<2> revision;
    Text<13> order_quantity_text;
    Text<20> machine_abbreviation;
    Text<17> activity_abbreviation;
    Text<55> description;
    Num<8, 3> produced;        // PRODUCED-QUANTITY
    Num<6, 2> hours;           // BOOKED-HOURS
    Num<8, 3> order_quantity;  // ORDER-QUANTITY

    void clear() { *this = BookingRow{}; }
    void bind(db::Query& q) {
        for (std::span<char> f :
             {machine.bytes(), start_date.bytes(), start_time.bytes(), order.bytes(), operation.bytes(),
              end_date.bytes(), end_time.bytes(), subcentre.bytes(), activity.bytes(), produced_text.bytes(),
              hours_text.bytes(), item.bytes(), revision.bytes(), order_quantity_text.bytes(),
              machine_abbreviation.bytes(), activity_abbreviation.bytes(), description.bytes()})
            q.bind(f);
    }
};

// STDR0018 on a fetched number: the text left-aligned in 18 characters.
Decimal converted(std::string_view fetched) {
    Text<18> in(fetched);
    SNum<10, 8> out;
    call(kNumericText, in, out);
    return out.value();
}

// Digits of a text taken as an unsigned whole number; what is not a digit
// counts as a zero digit.
Decimal whole_number(std::string_view text) {
    std::string digits(text);
    for (char& c : digits)
        if (c < '0' || c > '9') c = '0';
    return Decimal::from_digits(digits, 0, false);
}

std::string operation_edited(std::string_view operation) { return edit(whole_number(operation), "Z9.999"); }

// An hours value (6.2) as "ZZZ9:MM:SS": its seconds, exact, through
// STDR0041; the whole hours print their last four digits.
std::string hours_edited(const Decimal& hours) {
    Num<10, 4> seconds;
    seconds.set(hours * Decimal(3600));
    HoursText text;
    call(kHoursText, text, seconds);
    return edit(whole_number(text.last_four_hours()), "ZZZ9") + ":" + text.minutes.str() + ":" +
           text.seconds.str();
}

// One entry of an activity summary; free while its hours are zero.
struct ActivityEntry {
    Text<3> code;
    Text<17> abbreviation;
    Num<6, 2> hours;
};
using ActivityTable = std::array<ActivityEntry, kActivities>;

class PRDI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        params_ = TimeBookingParameters{};
        run.server_stamp(stamp_);
        // Every range of the record is optional: a blank record lists every
        // booking.
        if (!run.read_parameters(params_.bytes(), kParameterFile, pgms::kAnyRecord)) {
            run.no_report();
            return;
        }
        bool finished = false;
        const pgms::PageHeading heading{kProgramId, kVersion, kTitle};
        const bool ended = pgms::run_with_report(run, heading, [&](pgms::ReportPages& report) {
            report_ = &report;
            print_run();
            finished = run.finish_report(report, kPrintFile);
        });
        report_ = nullptr;
        if (ended && finished) run.delete_parameters();
    }

private:
    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    TimeBookingParameters params_;
    Text<21> stamp_;
    BookingRow row_;
    bool end_of_rows_ = false;
    db::Query* query_ = nullptr;
    std::string order_line_;
    std::string booking_line_;
    Num<8, 3> operation_quantity_;
    Num<6, 2> operation_hours_, order_hours_, report_hours_;
    ActivityTable order_activities_{}, operation_activities_{};
    std::size_t orders_ = 0;

    bool summaries() const { return params_.summary_flag == "1"; }

    // ---------------------------------------------------------------- the run
    void print_run() {
        check(report_->open());
        report_->set_heading_text(params_.heading.view());
        report_->set_run_stamp(stamp_.view());
        operation_quantity_.clear();
        operation_hours_.clear();
        order_hours_.clear();
        report_hours_.clear();
        order_activities_ = {};
        operation_activities_ = {};
        orders_ = 0;
        order_line_.clear();
        std::string last_order(params_.last_order.view()), last_operation = operation_edited(params_.last_operation.view()),
            last_subcentre(params_.last_subcentre.view()), last_machine(params_.last_machine.view()),
            last_date = pgms::slashed_dmy(params_.last_date.view());
        db::SqlBuilder sql;
        int fault = 0;
        if (run_->result_is(0)) {
            // Without its flag a range shows an open end in the heading.
            if (!params_.by_order()) last_order = "9999999999";
            if (!params_.by_operation()) last_operation = operation_edited("99999");
            if (!params_.by_subcentre()) last_subcentre = std::string(15, 'Z');
            if (!params_.by_machine()) last_machine = std::string(15, 'Z');
            if (!params_.by_date()) last_date = "99/99/9999";
            try {
                sql = booking_statement(params_, run_->company().str(), run_->unit().str(), fault);
            } catch (const db::SqlValueError&) {
                fault = messages::kInvalidOption;  // a NUL byte in a machine or sub-centre
            }
            if (fault) run_->set_result(fault);
        }
        set_heading(last_order, last_operation, last_subcentre, last_machine, last_date);
        if (run_->result_is(0) && !fault) select_bookings(sql);
        // END-OF-RUN: a run that printed nothing prints its heading and says so.
        if (!report_->printed()) {
            check(report_->page_check());
            check(report_->write(kEmptyRun));
        }
    }

    void set_heading(std::string_view last_order, std::string_view last_operation, std::string_view last_subcentre,
                     std::string_view last_machine, std::string_view last_date) {
        using pgms::place_at;
        const TimeBookingParameters& p = params_;
        std::string l3(kWidth, ' '), l4(kWidth, ' ');
        place_at(l3, 3, "NUM.OP INI:");
        place_at(l3, 15, p.first_order.view());
        place_at(l3, 27, "OPERACAO INI:");
        place_at(l3, 41, operation_edited(p.first_operation.view()));
        place_at(l3, 49, "SUBCENTRO INI:");
        place_at(l3, 64, p.first_subcentre.view());
        place_at(l3, 81, "RECURSO INI:");
        place_at(l3, 94, p.first_machine.view());
        place_at(l3, 111, "DATA INI:");
        place_at(l3, 121, pgms::slashed_dmy(p.first_date.view()));
        for (const std::size_t col : {10, 36, 59, 89, 116}) place_at(l4, col, "FIN:");
        place_at(l4, 15, last_order);
        place_at(l4, 41, last_operation);
        place_at(l4, 64, last_subcentre);
        place_at(l4, 94, last_machine);
        place_at(l4, 121, last_date);
        report_->set_caption_lines(l3, l4);
        std::string l5(kWidth, ' '), l6(kWidth, ' '), l7(kWidth, ' ');
        place_at(l5, 1, "NUM. OP");
        place_at(l5, 12, "CODIGO DE ITEM");
        place_at(l5, 29, "RV DESCRICAO");
        place_at(l5, 86, "QUANTIDADE DA OP");
        place_at(l6, 33, "----- INICIO ------ ----- TERMINO -----");
        place_at(l7, 3, "OPERACAO M A Q U I N A");
        place_at(l7, 34, "D A T A");
        place_at(l7, 45, "H O R A");
        place_at(l7, 54, "D A T A");
        place_at(l7, 65, "H O R A ATIVIDADE");
        place_at(l7, 94, "QUANTIDADE");
        place_at(l7, 110, "HORAS SUBCENTRO");
        report_->set_more_heading_lines({{l5, 2}, {l6, 1}, {l7, 1}, {std::string(kWidth, ' '), 1}});
    }

    // SELECT-TIME-BOOKINGS: the orders one after another while rows come,
    // then the report's total.
    void select_bookings(const db::SqlBuilder& sql) {
        db::Query query(run_->context());
        query_ = &query;
        query.exec(sql);
        row_.bind(query);
        end_of_rows_ = false;
        run_->progress(0, 0, "APONTAMENTOS");
        fetch();
        while (!end_of_rows_) print_order();
        if (report_->printed()) print_total("TOTAL RELATORIO:  ", "", report_hours_.value(), nullptr);
        if (query.failed()) run_->report_incomplete("consulta dos apontamentos interrompida");
        query.close();
        query_ = nullptr;
        run_->progress(orders_, orders_, std::to_string(orders_) + " OPs impressas");
    }

    // FETCH-BOOKING-ROW.
    void fetch() {
        row_.clear();
        if (!query_->fetch()) {
            end_of_rows_ = true;
            return;
        }
        row_.produced.set(converted(row_.produced_text.view()));
        row_.hours.set(converted(row_.hours_text.view()));
        row_.order_quantity.set(converted(row_.order_quantity_text.view()));
    }

    // ---------------------------------------------------------------- print steps
    void check(files::FileStatus st) { run_->check_file(st, kPrintFile); }

    // A body line after the page check; a page just begun gets the order
    // line again first (and, inside a summary, its heading).
    void body_line(const std::string& line, const std::string* summary_heading = nullptr) {
        check(report_->page_check());
        if (report_->page_begun()) {
            check(report_->write(order_line_));
            if (summary_heading) check(report_->write(*summary_heading));
        }
        check(report_->write(line));
    }

    // PRINT-ORDER-BOOKINGS.
    void print_order() {
        using pgms::place_at;
        order_hours_.clear();
        order_line_.assign(kWidth, ' ');
        place_at(order_line_, 1, row_.order.view());
        place_at(order_line_, 12, row_.item.view());
        place_at(order_line_, 29, row_.revision.view());
        place_at(order_line_, 32, row_.description.view());
        place_at(order_line_, 88, edit(row_.order_quantity.value(), "ZZ.ZZZ.ZZ9,999"));
        const Text<10> order = row_.order;
        run_->progress(++orders_, 0, order.trimmed());
        check(report_->page_check());
        check(report_->write(order_line_));
        while (!end_of_rows_ && row_.order.view() == order.view()) print_operation(order);
        print_total("TOTAL DE HORAS OP:", "", order_hours_.value(), summaries() ? &order_activities_ : nullptr,
                    "RESUMO DA OP");
    }

    // PRINT-OPERATION-BOOKINGS.
    void print_operation(const Text<10>& order) {
        operation_quantity_.clear();
        operation_hours_.clear();
        booking_line_.assign(kWidth, ' ');
        pgms::place_at(booking_line_, 5, operation_edited(row_.operation.view()));
        const Text<5> operation = row_.operation;
        while (!end_of_rows_ && row_.order.view() == order.view() && row_.operation.view() == operation.view()) {
            // PRINT-MACHINE-BOOKINGS: consecutive bookings with the same
            // machine abbreviation.
            const Text<20> abbreviation = row_.machine_abbreviation;
            pgms::place_at(booking_line_, 12, abbreviation.view());
            while (!end_of_rows_ && row_.order.view() == order.view() && row_.operation.view() == operation.view() &&
                   row_.machine_abbreviation.view() == abbreviation.view())
                print_booking();
        }
        print_total("TOTAL DA OPERACAO:", edit(operation_quantity_.value(), "ZZZZZ.ZZ9,999"), operation_hours_.value(),
                    summaries() ? &operation_activities_ : nullptr, "RESUMO DA OPERACAO");
    }

    // PRINT-BOOKING-LINE.
    void print_booking() {
        using pgms::place_at;
        place_at(booking_line_, 33, pgms::slashed_ymd(row_.start_date.view()));
        place_at(booking_line_, 44, pgms::coloned_time(row_.start_time.view()));
        place_at(booking_line_, 53, pgms::slashed_ymd(row_.end_date.view()));
        place_at(booking_line_, 64, pgms::coloned_time(row_.end_time.view()));
        place_at(booking_line_, 73, row_.activity_abbreviation.view());
        place_at(booking_line_, 91, edit(row_.produced.value(), "ZZZZZ.ZZ9,999"));
        place_at(booking_line_, 105, hours_edited(row_.hours.value()));
        place_at(booking_line_, 116, row_.subcentre.view());
        body_line(booking_line_);
        place_at(booking_line_, 5, std::string(27, ' '));
        operation_quantity_.set(operation_quantity_.value() + row_.produced.value());
        const Decimal hours = row_.hours.value();
        operation_hours_.set(operation_hours_.value() + hours);
        order_hours_.set(order_hours_.value() + hours);
        report_hours_.set(report_hours_.value() + hours);
        if (summaries()) {
            add_activity(order_activities_);
            add_activity(operation_activities_);
        }
        fetch();
    }

    // The first free entry takes the booking's activity; an entry of the
    // same activity adds its hours; with all 99 taken by others the booking
    // is left out.
    void add_activity(ActivityTable& table) {
        for (ActivityEntry& e : table) {
            if (e.hours.value().is_zero()) {
                e.code = row_.activity;
                e.abbreviation = row_.activity_abbreviation;
                e.hours = row_.hours;
                return;
            }
            if (e.code.view() == row_.activity.view()) {
                e.hours.set(e.hours.value() + row_.hours.value());
                return;
            }
        }
    }

    // A total line; with a table, the summary heading (written without a
    // page check) and the table's entries, which become free again.
    void print_total(std::string_view label, std::string_view quantity, const Decimal& hours, ActivityTable* table,
                     std::string_view summary_title = {}) {
        std::string line(114, ' ');
        pgms::place_at(line, 73, label);
        pgms::place_at(line, 91, quantity);
        pgms::place_at(line, 105, hours_edited(hours));
        body_line(line);
        if (!table) return;
        std::string heading(90, ' ');
        pgms::place_at(heading, 73, summary_title);
        check(report_->write(heading));
        for (ActivityEntry& e : *table) {
            if (e.hours.value().is_zero()) break;
            std::string s(114, ' ');
            pgms::place_at(s, 73, e.abbreviation.view());
            pgms::place_at(s, 105, hours_edited(e.hours.value()));
            body_line(s, &heading);
            e = ActivityEntry{};
        }
    }
};

ERP_REGISTER_PROGRAM(PRDI0002, routines::PRDI0002);

constexpr std::string_view kSelect =
    "SELECT AAPON_MAQUINA,AAPON_DATA_INICIO,AAPON_HORA_INICIO,AAPON_NUM_OP,AAPON_NUM_OPERACAO,"
    "AAPON_DATA_TERMINO,AAPON_HORA_TERMINO,AAPON_SUBCENTRO,AAPON_ATIVIDADE,AAPON_QTD_PROD, "
    "SUM(AAPOD_QTD_HORAS),AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_QTD_FABRICAR,ABREV_RECURSO,AATIV_ABREVIADA,"
    "AITCD_DESCRICAO FROM CPRAAPON,CPRAAPOD,CPRAOPSF,GRLAMAQN,GRLAATIV,ENGAITCD WHERE ";
constexpr std::string_view kGroupOrder =
    "GROUP BY AAPON_MAQUINA,AAPON_DATA_INICIO,AAPON_HORA_INICIO,AAPON_NUM_OP,AAPON_NUM_OPERACAO,"
    "AAPON_DATA_TERMINO,AAPON_HORA_TERMINO,AAPON_SUBCENTRO,AAPON_ATIVIDADE,AAPON_QTD_PROD, AOPSF_COD_ITEM, "
    "AOPSF_REVISAO, AOPSF_QTD_FABRICAR, ABREV_RECURSO,AATIV_ABREVIADA,AITCD_DESCRICAO "
    "ORDER BY AAPON_NUM_OP,AAPON_NUM_OPERACAO,AAPON_MAQUINA,AAPON_DATA_INICIO,AAPON_HORA_INICIO";

}  // namespace

db::SqlBuilder booking_statement(const TimeBookingParameters& p, std::string_view company, std::string_view unit,
                                 int& fault) {
    fault = 0;
    const auto numbers_ok = [](const Text<1>& flag, std::string_view a, std::string_view b) {
        return flag != "1" || (all_digits(a) && all_digits(b));
    };
    if (!numbers_ok(p.order_flag, p.first_order.view(), p.last_order.view()) ||
        !numbers_ok(p.operation_flag, p.first_operation.view(), p.last_operation.view())) {
        fault = messages::kInvalidOption;
        return {};
    }
    if (p.by_date() && (!valid_date_dmy(p.first_date.view()) || !valid_date_dmy(p.last_date.view()))) {
        fault = messages::kInvalidDate;
        return {};
    }
    db::SqlBuilder sql(kStatementSize);
    sql << db::Literal(kSelect);
    append_range(sql, p.order_flag, kOrder, ValueKind::digits, p.first_order.view(), p.last_order.view());
    append_range(sql, p.operation_flag, kOperation, ValueKind::digits, p.first_operation.view(),
                 p.last_operation.view());
    append_range(sql, p.machine_flag, kMachine, ValueKind::text, p.first_machine.view(), p.last_machine.view());
    append_range(sql, p.subcentre_flag, kSubcentre, ValueKind::text, p.first_subcentre.view(),
                 p.last_subcentre.view());
    append_range(sql, p.date_flag, kStart, ValueKind::date_dmy, p.first_date.view(), p.last_date.view());
    append_range(sql, p.date_flag, kEnd, ValueKind::date_dmy, p.first_date.view(), p.last_date.view());
    sql << "AAPOD_MAQUINA = AAPON_MAQUINA AND AAPOD_DATA_INICIO = AAPON_DATA_INICIO AND "
           "AAPOD_HORA_INICIO = AAPON_HORA_INICIO AND AOPSF_EMPRESA = ";
    sql.text(company);
    sql << " AND AOPSF_UNIDADE = ";
    sql.text(unit);
    sql << " AND AOPSF_NUM_OP = AAPON_NUM_OP AND EMPRESA = ";
    sql.text(company);
    sql << " AND UNIDADE = ";
    sql.text(unit);
    sql << " AND RECURSO = AAPON_MAQUINA AND AATIV_EMPRESA = ";
    sql.text(company);
    sql << " AND AATIV_UNIDADE = ";
    sql.text(unit);
    sql << " AND AATIV_CODIGO = AAPON_ATIVIDADE AND AITCD_COD_ITEM = AOPSF_COD_ITEM ";
    sql << db::Literal(kGroupOrder);
    return sql;
}

}  // namespace erp::prd
