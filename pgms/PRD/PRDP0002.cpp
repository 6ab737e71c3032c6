// PRDP0002: the request screen of the time-booking check list ("Relatório de
// Apontamentos por OP"). The user chooses optional ranges of production
// orders, operations, sub-centres, machines and booking dates, each with
// its flag, and whether the hours per activity are summarised; leaving the
// last value of a range checks that it does not run backwards, the dates
// are checked as typed; lookups open for orders, sub-centres and machines,
// and the print options (GENP0018) from the window. The confirmation writes
// the one-record run-parameter file CPRLAPOP (time_booking_parameters.hpp)
// and submits the run PRDI0002 with kind "I" and the print choice, whatever
// the checks said: they only show messages. The flags and the print choice
// are kept per user (CHK00194).
#include "pgms/PRD/PRDP0002.hpp"

#include <cstring>
#include <span>
#include <string>

#include "messages/0100.hpp"
#include "messages/0200.hpp"
#include "messages/0600.hpp"
#include "messages/0700.hpp"
#include "pgms/PRD/time_booking_parameters.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/print_submit.hpp"
#include "pgms/frame/ranges.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/PRD/PRDP0002.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0013.hpp"

namespace erp::prd {
namespace prdp0002_local {
namespace {

using frame::Lookup;
using frame::lookup_for;
using frame::Range;
using frame::SessionView;
using B = Prdp0002Block;

inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateRangeCheck = routines::STDR0006;
inline constexpr std::string_view kRun = "PRDI0002";
inline constexpr std::string_view kFileName = "CPRLAPOP";
inline constexpr std::string_view kTitle = "Relat\xF3rio de Apontamentos por OP";

// USER-SETTINGS-RECORD: order, operation, machine, date and summary flags,
// the print choice (two characters) and the sub-centre flag.
inline constexpr std::string_view kDefaultSettings = "11110121";

// The windows get START-MODE "1" and the lookup field in START-KEY-AREA and
// hand the chosen key back there.
constexpr Lookup kLookups[] = {
    {"WIN-LKPW0093", "LKPW0093", '1', {offsetof(B, order_lookup), 10, 1}, {offsetof(B, order_lookup), 10, 1}},
    {"WIN-LKPW0107", "LKPW0107", '1', {offsetof(B, subcentre_lookup), 15, 1},
     {offsetof(B, subcentre_lookup), 15, 1}},
    {"WIN-LKPW0116", "LKPW0116", '1', {offsetof(B, machine_lookup), 15, 1}, {offsetof(B, machine_lookup), 15, 1}},
};

// A range's last value below its first, compared byte by byte, is refused
// with the message; equal values are accepted.
constexpr Range kRanges[] = {
    {"NUMERO-OP-FIN", offsetof(B, first_order), offsetof(B, last_order), 10,
     messages::kFinalProductionOrderBeforeInitial},
    {"OPERACAO-FIN", offsetof(B, first_operation), offsetof(B, last_operation), 5,
     messages::kFinalOperationBeforeInitial},
    {"SUBCENTRO-FIN", offsetof(B, first_subcentre), offsetof(B, last_subcentre), 15,
     messages::kFinalSubcentreBeforeInitial},
    {"RECURSO-FIN", offsetof(B, first_machine), offsetof(B, last_machine), 15, messages::kFinalResourceBeforeInitial},
};

// The user's settings record of the screen (CHK00056).
struct Prdp0002Settings {
    Text<1> order_flag;      // 1
    Text<1> operation_flag;  // 2
    Text<1> machine_flag;    // 3
    Text<1> date_flag;       // 4
    Text<1> summary_flag;    // 5
    Text<2> print_option;    // 6-7
    Text<1> subcentre_flag;  // 8
    Text<72> kept_9;
};
static_assert(sizeof(Prdp0002Settings) == 80 && offsetof(Prdp0002Settings, subcentre_flag) == 7);

class PRDP0002 : public frame::AreaScreen<PRDP0002> {
public:
    PRDP0002() : AreaScreen(kPrdp0002Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;      // the copy of the common area the windows get
    Text<2> print_option_;  // PRINT-OPTION
    Text<8> own_id_{kPrdp0002Spec.program_id};

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        b_.frame_bytes_2.set(" 0");
        b_.spare.set("0");
        for (Text<1>* f : {&b_.machine_flag, &b_.subcentre_flag, &b_.order_flag, &b_.operation_flag, &b_.date_flag,
                           &b_.summary_flag})
            f->set("0");
        settings_.clear();
        settings_code_.clear();
        print_option_.clear();
        local_ = CommonArea{};
    }

    // The load step (the start and "R"): the flags and the print choice
    // from the settings, or their defaults.
    void start() override {
        if (!ok()) return;
        const Text<80> chosen(read_settings() ? settings_.view() : kDefaultSettings);
        const Prdp0002Settings& s = as_record<Prdp0002Settings>(chosen);
        b_.order_flag = s.order_flag;
        b_.operation_flag = s.operation_flag;
        b_.machine_flag = s.machine_flag;
        b_.date_flag = s.date_flag;
        b_.summary_flag = s.summary_flag;
        print_option_ = s.print_option;
        b_.subcentre_flag = s.subcentre_flag;
    }

    void save_settings() override {
        Prdp0002Settings& s = as_record<Prdp0002Settings>(settings_);
        s.order_flag = b_.order_flag;
        s.operation_flag = b_.operation_flag;
        s.machine_flag = b_.machine_flag;
        s.date_flag = b_.date_flag;
        s.summary_flag = b_.summary_flag;
        s.print_option = print_option_;
        s.subcentre_flag = b_.subcentre_flag;
        write_settings();
    }

    // "I": the print options with the choice exchanged, this program's id
    // and the report's title; an untouched choice comes back as it went.
    void on_other(char letter) override {
        if (letter != 'I') return ScreenProgram::on_other(letter);
        open_program(
            frame::kPrintOptionsWindow, *area_, local_, false,
            [&] { frame::print_choice_given(local_, print_option_, own_id_.view(), kTitle); },
            [&] { frame::print_choice_taken(local_, print_option_); });
    }

    // ---------------------------------------------------------------- fields
    void range_check() {
        if (!ok()) return;
        if (const int message = frame::range_refusal(kRanges, event().view(), b_.bytes())) set_result(message);
    }

    void first_date_check() {
        if (ok()) call(kDateCheck, b_.first_date, b_.result);
    }

    void last_date_check() {
        if (ok()) call(kDateRangeCheck, b_.first_date, b_.last_date, b_.result);
    }

    void open_lookup() {
        if (const Lookup* l = lookup_for(kLookups, event().view())) open_lookup_window(*l, local_);
    }

    // ---------------------------------------------------------------- confirm
    // "WIN-PRDP0002": the run-parameter file, then the run. The window stays
    // open; a refused submission shows its message.
    void submit() {
        blank_field_flags();
        const SessionView s = session();
        Text<100> path;
        frame::new_parameter_path(s, path);
        TimeBookingParameters record;
        build(record);
        file_failed(kFileName, frame::write_parameter_record(path, record.view()));
        frame::submit_batch(s, 'I', std::span<const char, 2>(print_option_.data(), 2), kRun, path, b_.result,
                            own_id_.view());
    }

    // The record's fields as the screen holds them: numbers and dates byte
    // for byte (dates as typed, day, month, year); the lookup fields stay out.
    void build(TimeBookingParameters& r) {
        r = TimeBookingParameters{};
        r.heading = area_->heading;
        r.order_flag = b_.order_flag;
        r.first_order.set(b_.first_order.view());
        r.last_order.set(b_.last_order.view());
        r.operation_flag = b_.operation_flag;
        r.first_operation.set(b_.first_operation.view());
        r.last_operation.set(b_.last_operation.view());
        r.subcentre_flag = b_.subcentre_flag;
        r.first_subcentre = b_.first_subcentre;
        r.last_subcentre = b_.last_subcentre;
        r.machine_flag = b_.machine_flag;
        r.first_machine = b_.first_machine;
        r.last_machine = b_.last_machine;
        r.date_flag = b_.date_flag;
        r.first_date.set(b_.first_date.view());
        r.last_date.set(b_.last_date.view());
        r.summary_flag = b_.summary_flag;
    }

public:
    static constexpr auto events = frame::events<PRDP0002>({
        {'C', "SOBRE", &PRDP0002::about},
        {'C', "WIN-LKPW0093", &PRDP0002::open_lookup},
        {'C', "WIN-LKPW0107", &PRDP0002::open_lookup},
        {'C', "WIN-LKPW0116", &PRDP0002::open_lookup},
        {'C', "NUMERO-OP-FIN", &PRDP0002::range_check},
        {'C', "OPERACAO-FIN", &PRDP0002::range_check},
        {'C', "SUBCENTRO-FIN", &PRDP0002::range_check},
        {'C', "RECURSO-FIN", &PRDP0002::range_check},
        {'C', "DATA-INI-INI", &PRDP0002::first_date_check},
        {'C', "DATA-INI-FIN", &PRDP0002::last_date_check},
        {'P', "WIN-PRDP0002", &PRDP0002::submit},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(PRDP0002, kPrdp0002Spec, routines::PRDP0002);

}  // namespace prdp0002_local
}  // namespace erp::prd
