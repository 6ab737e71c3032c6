// TXBI0003, the output-register run (TXBI0003.hpp).
//
// The run: the server's date and time (STDR0033), the run parameters
// (LVFLGRSA), the report (LVFRGRSA) opened; then the numbers of the invoices
// to book are read in order, and the lines of each by its key, into a table
// of at most 89,999 lines (both reads, and the search of the invoices left
// out, in one read snapshot), and the invoices are booked one by one from
// that table:
//
//   - the header (LVFARSHD) takes the invoice's data, its document
//     situation, payment and freight indicators and the freight, insurance
//     and other-expense totals of its lines;
//   - each product, service or other line becomes an item (LVFARSIT). Its
//     amounts are the invoice's fiscal figures (pgms/common/invoice_figures:
//     reduced by the invoice type's reducer, the ICMS without the FCP, ST
//     retained earlier neither debited nor in the accounting value), as its
//     NF-e states them. The ICMS and IPI columns follow the line's tax
//     situations, so that on every row the accounting value is the base
//     plus the exempt plus the other amounts (plus the IPI, for the IPI
//     columns); PIS and COFINS follow the fiscal code's flags (recoverable,
//     exempt, other);
//   - a cancelled, denied or voided document is booked with its number and
//     situation and every amount zero;
//   - the lines are summed per fiscal code and ICMS rate (LVFARSCD), at most
//     20 pairs an invoice;
//   - the writers run in one transaction per invoice (the save bracket),
//     ending with the booking mark (DA027C01). A writer or a commit that
//     fails rolls the invoice back whole: no register rows, mark blank.
//
// An invoice that cannot be booked gets one line in the report: too many
// pairs of fiscal code and rate (message 1032), a line number outside 01-99
// or given twice, or a failed write. It stays unbooked and the next run
// selects it again. A run with nothing refused leaves no report.
//
// Parameters that cannot be used (no file, an empty one, a range whose
// number is not ten digits or whose date is not a day) end the run before
// any selection, with the message number in RESULT-CODE. A file error of
// the report (a status of class 3 or 9 but "9D", also when it cannot be
// opened) goes to STDR0028, blanks the print path and ends the run at once
// with 01472; the parameter file then stays.
//
// Amounts are exact decimals; an amount the rules make negative (a work
// amount, or work less base) is booked as zero.
//
// The steps sit in three files (TXBI0003_run.hpp): this one holds the run,
// its report and the refusals; TXBI0003_selection.cpp the selection and the
// invoices it leaves out; TXBI0003_booking.cpp the booking and the writes.
#include "pgms/TXB/TXBI0003.hpp"

#include <string>
#include <string_view>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/1400.hpp"
#include "pgms/TXB/TXBI0003_run.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::txb::output_register {

namespace {

constexpr std::string_view kVersion = "01.08";
constexpr std::string_view kTitle = "RELATORIO DE ACOMPANHAMENTO DA GERACAO DO LIVRO DE REGISTRO DE SAIDAS";
constexpr std::string_view kParameterFile = "LVFLGRSA";
constexpr std::string_view kPrintFile = "LVFRGRSA";
constexpr std::size_t kWidth = 132;

// The report line of an invoice whose booking met a lost connection (Latin-1).
constexpr std::string_view kConnectionLostLine = "Conex\xe3o com o banco de dados perdida; NF n\xe3o lan\xe7" "ada";

// "DDMMYYYY" as "DD/MM/YYYY".
std::string slashed(std::string_view dmy) {
    return pgms::slashed_dmy(dmy);
}

constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle};

}  // namespace

void TXBI0003::run_batch(pgms::BatchRun& run) {
    run_ = &run;
    ctx_ = run.context();
    lines_.clear();
    const bool ended = pgms::run_with_report(run, kHeading, [this](pgms::ReportPages& report) {
        report_ = &report;
        run_steps();
    });
    if (!ended) run.set_result(messages::kPathAccessFailed);
    lines_.clear();
    report_ = nullptr;
    run_ = nullptr;
}

void TXBI0003::run_steps() {
    run_->server_stamp(stamp_);
    params_ = OutputRegisterParameters{};
    if (!run_->read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kParameterFile)) {
        // The file is missing or unreadable (reported through STDR0028).
        run_->no_report();
        run_->set_result(messages::kFileNotFound);
        return;
    }
    if (const int fault = parameter_fault(); fault != 0) {
        // Nothing is selected; the report's empty file goes.
        run_->set_result(fault);
        run_->finish_report(*report_, kPrintFile);
        run_->delete_parameters();
        return;
    }
    checked(report_->open());
    set_heading();

    {
        // The search of the invoices left out and the selection see the
        // same invoices. Refused (a transaction open), each invoice's
        // lines are still read by one statement.
        db::ReadSnapshot snapshot;
        snapshot.begin(ctx_);
        if (run_->result_is(0)) name_invoices_left_out();
        if (run_->result_is(0)) name_invoices_waiting();
        if (run_->result_is(0)) select_lines();
    }
    invoice_lines_ = {};
    book_invoices();

    if (!run_->finish_report(*report_, kPrintFile)) {
        run_->set_result(messages::kPathAccessFailed);
        return;
    }
    run_->delete_parameters();
}

int TXBI0003::parameter_fault() const {
    const auto blank = [](std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; };
    if (blank({reinterpret_cast<const char*>(&params_), sizeof params_})) return messages::kFileNotFound;
    return register_parameter_fault(params_);
}

void TXBI0003::set_heading() {
    report_->set_heading_text(params_.heading.view());
    report_->set_run_stamp(stamp_.view());
    const bool numbers = params_.by_numbers(), dates = params_.by_dates();
    std::string line3(kWidth, ' '), line4(kWidth, ' ');
    pgms::place_at(line3, 31, "NOTA FISCAL INICIAL:");
    pgms::place_at(line3, 52, params_.first_number.view());
    pgms::place_at(line3, 66, "DATA DE EMISSAO INICIAL :");
    pgms::place_at(line3, 92, slashed(params_.first_date.view()));
    pgms::place_at(line4, 43, "FINAL  :");
    pgms::place_at(line4, 52, numbers ? params_.last_number.view() : std::string_view("9999999999"));
    pgms::place_at(line4, 82, "FINAL   :");
    pgms::place_at(line4, 92, dates ? slashed(params_.last_date.view()) : std::string("99/99/9999"));
    report_->set_caption_lines(line3, line4);
    report_->set_more_heading_lines({{"NUM. NOTA   ERRO", 2}, {"", 1}});
}

// A status of the print file: an error ends the run.
void TXBI0003::checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }

// ---------------------------------------------------------------- refusals

std::string TXBI0003::message_text(int number) {
    Num<5> n;
    n.set(Decimal(number));
    Text<62> text;
    call(routines::STDR0029, n, text);
    return text.str();
}

// One report line for an invoice that was not booked: its number, then
// why. The invoice counts as left out of the run.
// The same for a read or save that failed: at a lost connection the
// line says so, and the run stops there with the failure code.
void TXBI0003::refuse_unless_lost(std::string_view why) {
    const std::string doing =
        "ao lan\u00e7ar a NF " + std::string(key_type_.view()) + " " + std::string(key_number_.view());
    refuse(run_->stop_at_lost_connection(doing) ? kConnectionLostLine : why);
}

void TXBI0003::refuse(std::string_view why) { run_->left_out(note(why)); }

// A report line naming the invoice and why it was not booked.
std::string TXBI0003::note(std::string_view why) {
    std::string line(kWidth, ' ');
    pgms::place_at(line, 1, key_number_.view());
    pgms::place_at(line, 13, why.substr(0, kWidth - 12));
    checked(report_->line(line, 1));
    return line;
}

namespace {

ERP_REGISTER_PROGRAM(TXBI0003, routines::TXBI0003);

}  // namespace

}  // namespace erp::txb::output_register

namespace erp::txb {

int register_parameter_fault(const OutputRegisterParameters& p) {
    if (p.by_numbers() && (!all_digits(p.first_number.view()) || !all_digits(p.last_number.view())))
        return messages::kInvalidSequenceNumber;
    if (p.by_dates() && (!valid_date_dmy(p.first_date.view()) || !valid_date_dmy(p.last_date.view())))
        return messages::kInvalidDate;
    return 0;
}

}  // namespace erp::txb
