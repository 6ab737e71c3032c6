#include "pgms/common/batch_frame.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "messages/1400.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::pgms {

std::function<void(const BatchProgress&)>& batch_progress_observer() {
    static std::function<void(const BatchProgress&)> observer;
    return observer;
}

std::function<void(std::string_view, std::string_view)>& batch_report_observer() {
    static std::function<void(std::string_view, std::string_view)> observer;
    return observer;
}

void BatchRun::report_lost() {
    // What was written of it is no report: a file this run made (or the
    // empty one its caller made) goes, so no part of a report stays at the
    // path as if it were whole.
    const std::string path = print_file();
    if (!path.empty() && path != ":LP:" && print_file_is_the_runs()) files::delete_file(path);
    no_report();
    if (auto& observer = batch_report_observer())
        observer(program_id_, failure_.empty() ? std::string_view("falha de arquivo") : std::string_view(failure_));
}

std::string lost_connection_line(std::string_view document) {
    std::string line = "CONEXAO COM O BANCO DE DADOS PERDIDA";
    if (!document.empty()) line.append(" NO DOCUMENTO ").append(document);
    return line;
}

std::size_t& batch_left_out_count() {
    static std::size_t count = 0;
    return count;
}

bool answered_left_out(std::string_view result) { return result_is(result, messages::kDocumentsOrItemsLeftOut); }

std::vector<std::string>& batch_told_lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::string& batch_report_path() {
    static std::string path;
    return path;
}

BatchRun::BatchRun(Args list, std::string_view program_id) : program_id_(program_id) {
    batch_left_out_count() = 0;
    batch_told_lines().clear();
    files::take_failure_cause();  // a cause an earlier run left is not this run's
    for (std::size_t i = 0; i < 10; ++i) items_[i] = list[i];
    failures_at_start_ = db::failure_count(context().conn);
    // A print or run-parameter path naming what is no regular file (a FIFO
    // would hold the run for good, a device swallow its report) refuses
    // the run before it reads, moves, locks or writes anything.
    const std::string print = print_file();
    for (const std::string& path : {print == ":LP:" ? std::string() : print,
                                    files::native_path(parameter_path().str())}) {
        if (const std::string cause = files::not_a_file_cause(path); !cause.empty() && refusal_.empty()) {
            refuse(messages::kPathAccessFailed, cause);
            no_report();
        }
    }
    refused_at_start_ = !refusal_.empty();
    if (refused_at_start_) return;
    const auto size = files::regular_file_size(print_file());
    print_held_something_ = size && *size > 0;
    // A report this program left there earlier: its first heading line
    // begins with the program's own name.
    if (print_held_something_ && !program_id_.empty()) {
        std::ifstream earlier(print_file(), std::ios::binary);
        std::string head(program_id_.size(), '\0');
        earlier.read(head.data(), static_cast<std::streamsize>(head.size()));
        print_held_own_report_ = earlier.gcount() == static_cast<std::streamsize>(head.size()) && head == program_id_;
    }
}

bool BatchRun::print_file_is_the_runs() const {
    return files::created_by_this_process(print_file()) || !print_held_something_ || print_held_own_report_;
}

void BatchRun::work_failed(std::string_view why) {
    if (failure_.empty()) failure_ = why.empty() ? std::string("falha de arquivo") : std::string(why);
}

void BatchRun::tell(std::string_view latin1) {
    if (batch_told_lines().size() < kToldLines) batch_told_lines().emplace_back(latin1);
}

void BatchRun::file_failed(std::string_view what) {
    const std::string cause = files::take_failure_cause();
    if (file_cause_.empty()) file_cause_ = cause;
    work_failed(cause.empty() ? std::string(what) : std::string(what) + ": " + cause);
}

void BatchRun::report_incomplete(std::string_view why) {
    incomplete_ = true;
    work_failed(why.empty() ? std::string_view("consulta interrompida") : why);
}

bool BatchRun::any_work_failed() const {
    return !failure_.empty() || db::failure_count(context().conn) != failures_at_start_;
}

bool BatchRun::connection_lost() const { return db::connection_lost(context().conn); }

bool BatchRun::stop_at_lost_connection(std::string_view doing) {
    if (!connection_lost()) return false;
    work_failed("conexão com o banco de dados perdida " + std::string(doing));
    return true;
}

BatchRun::SaveOutcome BatchRun::save(const std::function<int()>& body) {
    const db::Id conn = context().conn;
    bool clean = false;  // the body's work went through: the commit comes next
    const bool committed = db::run_save(context(), [&] {
        const std::uint64_t failures = db::failure_count(conn);
        const int rc = body();
        clean = rc == 0 && db::failure_count(conn) == failures;
        return rc;
    });
    if (committed) return SaveOutcome::committed;
    return clean && connection_lost() ? SaveOutcome::unknown : SaveOutcome::rolled_back;
}

void BatchRun::left_out(std::string_view) { ++left_out_; }

void BatchRun::end() {
    batch_left_out_count() = left_out_;
    const auto say = [this](const std::string& line) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program_id_.size()), program_id_.data(), line.c_str());
    };
    if (!result_is(0)) {
        // A code of the program's own: the refusal or the failure behind
        // it is said as well, when one was noted.
        if (!refusal_.empty()) say(refusal_);
        else if (!failure_.empty()) say(failure_ + ": a execução não terminou bem");
        return;
    }
    if (!any_work_failed()) {
        if (left_out_ > 0) set_result(messages::kDocumentsOrItemsLeftOut);
        return;
    }
    set_result(messages::kReadFailed);
    say((!failure_.empty() ? failure_ : std::string("falha no banco de dados")) + ": a execução não terminou bem");
}

db::DbContext BatchRun::context() const { return db::DbContext::from_fields(database_type().str(), env(), conn()); }

void BatchRun::set_result(int message) {
    char digits[6];
    std::snprintf(digits, sizeof digits, "%05d", std::clamp(message, 0, 99999));
    std::copy_n(digits, 5, result_code().data);
}

bool BatchRun::result_is(int message) const { return erp::result_is(result_code().str(), message); }

std::string BatchRun::print_file() const { return files::native_path(print_path().str()); }

void BatchRun::no_report() { text_store(print_path().bytes(), ""); }

bool BatchRun::read_parameters(std::span<char> record, std::string_view logical_name, std::size_t needed) {
    std::fill(record.begin(), record.end(), ' ');
    const files::FileStatus st = files::read_parameter_file(files::native_path(parameter_path().str()), record);
    parameters_status_ = st;
    const std::string file = "o arquivo de parâmetros " + std::string(logical_name);
    if (st == files::FileStatus("35")) {
        file_ok(st, logical_name);
        refuse_before_report(messages::kFileNotFound, file + " não existe");
        return false;
    }
    if (!file_ok(st, logical_name)) return false;
    if (std::find(record.begin(), record.end(), '\0') != record.end()) {
        std::fill(record.begin(), record.end(), ' ');
        work_failed(file + " contém bytes nulos: não é um registro");
        return false;
    }
    // A line-sequential record loses its trailing blanks when written, so
    // its length is where its last character stands.
    const std::string_view held(record.data(), record.size());
    const std::size_t last = held.find_last_not_of(' ');
    const std::size_t length = last == std::string_view::npos ? 0 : last + 1;
    if (length < std::min(needed, record.size())) {
        std::fill(record.begin(), record.end(), ' ');
        refuse_before_report(messages::kFileNotFound, length == 0 ? file + " está vazio: nada a selecionar"
                                          : file + " termina na posição " + std::to_string(length) +
                                                ", antes dos campos da seleção: nada a selecionar");
        return false;
    }
    return true;
}

void BatchRun::refuse(int message, std::string_view why) {
    set_result(message);
    if (refusal_.empty()) refusal_ = why;
}

void BatchRun::refuse_before_report(int message, std::string_view why) {
    refuse(message, why);
    // No report of this run stands at its print path: not the empty file
    // its caller made, nor an earlier report of this program.
    const std::string path = print_file();
    if (!path.empty() && path != ":LP:" && print_file_is_the_runs() && files::regular_file_size(path))
        files::delete_file(path);
}

void BatchRun::stopped_on_value(std::string_view why) {
    work_failed(std::string("valor recusado: ") + std::string(why));
    set_result(0);  // the end step answers the failure
}

void BatchRun::delete_parameters() {
    Text<1> mode("F");
    call(routines::STDR0019, mode, items_[2], items_[7], items_[8], items_[9]);
}

bool BatchRun::file_ok(files::FileStatus status, std::string_view logical_name) {
    if (!status.is_error()) return true;
    // What the file layer met, in words, beside the status.
    const std::string cause = files::take_failure_cause();
    if (file_cause_.empty()) file_cause_ = cause;
    work_failed("erro " + std::string(status.str()) + " no arquivo " + std::string(logical_name) +
                (cause.empty() ? std::string() : ": " + cause));
    Text<8> name(logical_name);
    Text<2> code(status.str());
    char no_connection[4] = {};
    call(routines::STDR0028, name, code, items_[8], no_connection);
    return false;
}

void BatchRun::check_file(files::FileStatus status, std::string_view logical_name) {
    if (!file_ok(status, logical_name)) throw FileError{};
}

void BatchRun::server_stamp(Text<21>& stamp) const {
    stamp.clear();
    call(routines::STDR0033, stamp, items_[5], items_[6], items_[7], items_[8], items_[9]);
}

bool BatchRun::finish_report(ReportPages& report, std::string_view logical_name) {
    if (incomplete_ && !file_ok(report.line(kIncompleteReportLine, 2), logical_name)) {
        report.abandon();
        no_report();
        return false;
    }
    if (!report.printed()) {
        // Only a file this process made, the empty file the run's caller
        // made or an earlier report of this program (which this run
        // replaces) is deleted: any other file the user named that held
        // something when the run began stays.
        if (!report.to_printer() && print_file_is_the_runs()) {
            Text<1> mode("F");
            call(routines::STDR0019, mode, items_[1], items_[7], items_[8], items_[9]);
        }
        no_report();
        return true;
    }
    if (file_ok(report.end(), logical_name)) return true;
    report_lost();
    return false;
}

bool run_with_report(BatchRun& run, const PageHeading& heading, const std::function<void(ReportPages&)>& steps,
                     int width, int page_lines) {
    ReportPages report(run.print_file(), heading, page_lines, width);
    try {
        steps(report);
        return true;
    } catch (const FileError&) {
        // A file error ends the run: whatever was printed is dropped.
        report.abandon();
        run.report_lost();
        return false;
    }
}

void run_query_report(BatchRun& run, std::span<char> record, const QueryReport& spec,
                      const std::function<void(ReportPages&)>& prepare,
                      const std::function<void(ReportPages&)>& steps) {
    if (!run.read_parameters(record, spec.parameter_name, spec.needed)) {
        run.no_report();
        return;
    }
    Text<21> stamp;
    run.server_stamp(stamp);
    const bool finished = run_with_report(run, spec.heading, [&](ReportPages& report) {
        report.set_heading_text(std::string_view(record.data(), std::min<std::size_t>(80, record.size())));
        report.set_run_stamp(stamp.view());
        report.set_end_eject(spec.printer_eject);
        prepare(report);
        if (run.result_is(0)) steps(report);
        if (!report.printed()) {
            run.check_file(report.page_check(), spec.print_name);
            run.check_file(report.write(kEmptyRunLine, 1), spec.print_name);
        }
        run.finish_report(report, spec.print_name);
    });
    if (finished) run.delete_parameters();
}

void BatchRun::progress(std::size_t done, std::size_t total, std::string_view item) const {
    if (auto& observer = batch_progress_observer()) observer(BatchProgress{program_id_, done, total, item});
}

}  // namespace erp::pgms
