// SLSI0002, the NF-e text layout (SLSI0002.hpp): the run.
//
// The server's date and time (STDR0033), the run parameters (VNDLCNFE),
// the log report (VNDRCNFT), the checks of the record and of the folder,
// then each listed invoice in turn, its lines kept until the last; the
// text file VNDTCNFT is then written whole, its first line
// "NOTAFISCAL|<count>" counting the invoices in it, under a temporary name
// of this run ("<folder>\T<process>-env-lot.TXT.tmp"); once it is
// written, the recording runs in one transaction: the next lot number of the
// series "LNE" drawn and stored under its row's lock (CHK00027 "2"),
// DA027C03, DA026R01 "2" and DA026N01 per invoice, DA073C01 for the lot,
// and the file takes its name "<folder>\<lot>-env-lot.TXT", never over an
// existing file. Runs at the same time each get a lot of their own, and
// never put one invoice in two lots: each notes an invoice's issue state
// before selecting it and claims it in the recording (issue_claim.hpp); a
// lot holding an invoice another run issued meanwhile is not recorded, and
// the log names each such invoice.
//
// Outcomes (RESULT-CODE): "00000" the file written and recorded (a run
// listing no invoice writes no file but still advances the lot; the log
// names the file and how many invoices it holds); 02146 (the batch
// frame's) some listed invoices left out of the lot for what their stored
// data lacks or holds, each named in the log report, the others written
// and recorded (every one left out: no file, no lot); 01444 a listed
// invoice could not be written for a failure of the run's own work, or
// another run issued it meanwhile (each named in the log report): no file,
// nothing recorded; 01443 an invalid record (empty, count not three
// digits, a listed entry without its type and ten-digit number), a file
// error, a recording that failed (rolled back, the report saying why) or a
// file of that name already there; 01472 a blank or missing folder or one
// whose path would not fit the 100 characters an attachment row keeps;
// 01442 no parameter file. A code given on entry is kept: the run then
// only prints its log report and deletes the parameter file.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "messages/1400.hpp"
#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/SLS/nfe_run.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/document_numbers.hpp"
#include "pgms/common/issue_claim.hpp"
#include "pgms/common/report_pages.hpp"
#include "routines/DEL/DA026R01.hpp"
#include "routines/INS/DA026N01.hpp"
#include "routines/SLS/SLSI0002.hpp"
#include "routines/UPD/DA027C03.hpp"
#include "routines/UPD/DA073C01.hpp"
#include "runtime/db/context.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::sls {
namespace slsi0002_local {
namespace {

constexpr std::string_view kProgramId = "SLSI0002";
constexpr std::string_view kVersion = "01.35";
constexpr std::string_view kPrintFile = "VNDRCNFT";
constexpr std::string_view kTextFile = "VNDTCNFT";
constexpr std::string_view kAttachment = "ARQUIVO TEXTO DA NFE EMITIDO";
constexpr std::string_view kLotSeries = "LNE";
constexpr std::size_t kFileNameTail = 1 + 10 + 12;  // backslash, lot, "-env-lot.TXT"

constexpr pgms::PageHeading kHeading{.program_id = kProgramId, .version = kVersion, .title = kNfeReportTitle, .lines = 2};

// The text file of the run: the lines of the invoices written are kept
// until the last invoice, then the file is written whole, its first line
// "NOTAFISCAL|<count>" counting the invoices it holds.
class FileSink : public RecordSink {
public:
    FileSink(pgms::BatchRun& run, std::string path) : run_(run), file_(std::move(path)) {}

    void put(const RecordLine& line) override { lines_.push_back(line.text()); }

    // Writes the file with `invoices` invoices in it; a file error ends the
    // run through the batch frame.
    void write_lot(std::size_t invoices) {
        run_.check_file(file_.open(), kTextFile);
        RecordLine head("NOTAFISCAL");
        head.add(up_to(5), number_text('1', Decimal(static_cast<std::int64_t>(invoices)), 5));
        run_.check_file(file_.write(head), kTextFile);
        for (const std::string& line : lines_) run_.check_file(file_.write(std::string_view(line)), kTextFile);
        run_.check_file(file_.close(), kTextFile);
        lines_.clear();
    }
    bool is_open() const { return file_.is_open(); }
    files::FileStatus close() { return file_.close(); }
    const std::string& path() const { return file_.path(); }

private:
    pgms::BatchRun& run_;
    TextLayoutFile file_;
    std::vector<std::string> lines_;
};

class SLSI0002 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        run_ = &run;
        const bool ended = pgms::run_with_report(run, kHeading, [this](pgms::ReportPages& report) {
            report_ = &report;
            try {
                run_steps();
            } catch (const pgms::FileError&) {
                discard_file();
                throw;
            }
        });
        // A file error (reported through STDR0028 already) ends the run.
        if (!ended) run.set_result(messages::kNfeBatchFileNotMade);
        sink_.reset();
        report_ = nullptr;
        run_ = nullptr;
    }

private:
    void run_steps() {
        Text<21> stamp;
        if (!start_nfe_run(*run_, *report_, kPrintFile, params_, stamp)) return;

        written_.clear();
        failed_ = 0;
        times_.clear();
        states_.clear();
        if (run_->result_is(0)) {
            if (!valid_parameters()) {
                write("REGISTRO DE PARAMETROS INVALIDO");
                run_->set_result(messages::kNfeBatchFileNotMade);
            } else if (!valid_folder()) {
                write("PASTA DE SAIDA INVALIDA");
                run_->set_result(messages::kPathAccessFailed);
            } else {
                run_invoices(stamp.view());
            }
        }

        if (report_->page_number() == 0) {
            checked(report_->page_check());
            write(kNfeEmptyRun, 1);
        }
        if (!run_->finish_report(*report_, kPrintFile)) return;
        run_->delete_parameters();
    }

    std::size_t listed_count() const {
        return static_cast<std::size_t>(display_value(params_.invoice_count.bytes(), 0, false).to_int64());
    }

    // The count of three digits, and every listed entry within it with its
    // type and ten-digit number (an empty or short record has neither).
    bool valid_parameters() const {
        if (!all_digits(params_.invoice_count.view())) return false;
        const std::size_t count = std::min(listed_count(), kMaxListedInvoices);
        for (std::size_t k = 0; k < count; ++k)
            if (params_.invoices[k].untyped() || !all_digits(params_.invoices[k].number.view())) return false;
        return true;
    }

    bool valid_folder() {
        folder_ = nfe_folder_text(params_.xml_folder.view());
        return !folder_.empty() && folder_.size() + kFileNameTail <= kMaxStoredPath &&
               files::is_folder(files::native_path(folder_));
    }

    // The run's temporary file name: no other run's, whatever lot either
    // will draw.
    std::string temporary_path() const {
        char name[24];
        std::snprintf(name, sizeof name, "T%09u", static_cast<unsigned>(::getpid()) % 1000000000u);
        return files::native_path(folder_ + "\\" + name + "-env-lot.TXT.tmp");
    }

    void run_invoices(std::string_view stamp) {
        const std::size_t count = listed_count();
        const std::size_t taken = std::min(count, kMaxListedInvoices);
        if (run_->result_is(0)) {
            writer_.begin_run(params_, stamp, nfe_session(*run_));
            sink_.emplace(*run_, temporary_path());
            for (std::size_t k = 0; k < taken; ++k) {
                const ListedInvoice& listed = params_.invoices[k];
                const std::string item = std::string(listed.type.view()) + " " + std::string(listed.number.view());
                run_->progress(k, taken, item);
                const db::SqlBuilder sql = invoice_selection(run_->company().str(), run_->unit().str(),
                                                             listed.type.view(), listed.number.view());
                // The state it is claimed by at the recording, read before
                // the selection.
                pgms::InvoiceIssueState state;
                pgms::read_issue_state(run_->context(), run_->company().str(), run_->unit().str(),
                                       listed.type.view(), listed.number.view(), state);
                WrittenFile file{};
                // An invoice that is no NF-e, a line the selection would
                // miss or a CFOP that does not fit the destination refuses
                // the invoice: the lot never carries an invoice without one
                // of its lines, nor one the authority would reject.
                std::optional<std::string> refusal = listed_invoice_refusal(
                    run_->context(), run_->company().str(), run_->unit().str(), listed.type.view(),
                    listed.number.view(), params_.emitter_country.view(), params_.emitter_uf.view());
                if (!refusal) {
                    DatabaseRowSource rows(run_->context(), sql);
                    refusal = writer_.write_invoice(rows, *sink_, file, state.time);
                }
                if (refusal) {
                    // A stored invoice the selection missed: the log names the register that lacks its row.
                    if (*refusal == "NOTA FISCAL NAO ENCONTRADA")
                        if (auto why = missing_register(run_->context(), run_->company().str(), run_->unit().str(),
                                                        listed.type.view(), listed.number.view()))
                            refusal = std::move(why);
                    // A lost connection ends the run at the invoice that met it.
                    const bool lost = run_->stop_at_lost_connection("ao gerar o leiaute da NF " + item);
                    const std::string line =
                        "NOTA FISCAL " + item + " NAO GERADA: " + (lost ? pgms::lost_connection_line({}) : *refusal);
                    write(line);
                    // An invoice its stored data keeps out is left out of
                    // the lot (02146); a failure of the run's own work
                    // leaves the lot unwritten (01444).
                    if (!lost && !nfe_refusal_is_failure(*refusal) && run_->result_is(0) && !run_->any_work_failed())
                        run_->left_out(line);
                    else
                        ++failed_;
                    if (lost) break;
                    continue;
                }
                written_.push_back(file);
                times_.emplace_back(writer_.issue_time());
                states_.push_back(std::move(state));
            }
            run_->progress(taken, taken, {});
        }
        if (count > kMaxListedInvoices || failed_ > 0) {
            if (count > kMaxListedInvoices) write(kListTooLong);
            run_->set_result(messages::kNfeOfBatchNotMade);
        }
        // Every listed invoice left out: no lot to write or draw.
        if (run_->result_is(0) && written_.empty() && count > 0) return;
        if (run_->result_is(0) && sink_ && !written_.empty()) sink_->write_lot(written_.size());
        if (!run_->result_is(0)) {
            if (run_->result_is(messages::kNfeOfBatchNotMade)) write("ARQUIVO TEXTO NAO GERADO");
            discard_file();
            return;
        }
        record();
    }

    // Draws the lot, records it against every invoice written and gives the
    // file its name, in one transaction: a failure rolls all of it back,
    // removes the file and says why in the log report.
    void record() {
        const bool has_file = sink_ && !written_.empty();
        Text<1> mark(params_.normal_emission() ? "N" : "C");
        bool renamed = false;
        std::string why = "A GRAVACAO NO BANCO DE DADOS FALHOU";
        std::vector<std::size_t> lost;
        const bool saved = db::run_save(run_->context(), [&] {
            if (!claim_all(lost)) {
                why = "NOTAS FISCAIS EMITIDAS POR OUTRA EXECUCAO";
                return -1;
            }
            Num<5> drawn;
            if (!pgms::draw_number(kLotSeries, lot_, drawn, run_->company(), run_->unit(), run_->database_type(),
                                   run_->env(), run_->conn())) {
                why = "O NUMERO DO LOTE NAO PODE SER OBTIDO";
                return -1;
            }
            path_ = folder_ + "\\" + std::string(lot_.view()) + "-env-lot.TXT";
            // A writer's failure (any code but success, success with
            // information and "no row") fails the whole recording.
            int failure = 0;
            const auto keep = [&failure](int rc) {
                if (failure == 0 && rc != 0 && rc != 1 && rc != 100) failure = rc;
            };
            Text<100> stored(path_);
            Text<1> mode("2");
            Text<55> description(kAttachment);
            for (std::size_t i = 0; i < written_.size(); ++i) {
                WrittenFile& f = written_[i];
                if (!pgms::store_issue_time(run_->context(), run_->company().str(), run_->unit().str(),
                                            f.invoice_type.view(), f.invoice_number.view(), times_[i]))
                    keep(-1);
                keep(call(routines::DA027C03, f.invoice_type, f.invoice_number, lot_, f.spare_flag, mark,
                          f.control_number, f.issue_date, run_->company(), run_->unit(), run_->database_type(),
                          run_->env(), run_->conn()));
                keep(call(routines::DA026R01, mode, f.invoice_type, f.invoice_number, stored, run_->company(),
                          run_->unit(), run_->database_type(), run_->env(), run_->conn()));
                keep(call(routines::DA026N01, f.invoice_type, f.invoice_number, stored, description,
                          run_->company(), run_->unit(), run_->database_type(), run_->env(), run_->conn()));
            }
            Text<3> series(kLotSeries);
            keep(call(routines::DA073C01, series, lot_, run_->company(), run_->unit(), run_->database_type(),
                      run_->env(), run_->conn()));
            if (failure == 0 && has_file) {
                const int rc = files::rename_file(sink_->path(), files::native_path(path_));
                if (rc == files::kByteExists) {
                    why = "JA EXISTE UM ARQUIVO " + std::string(lot_.view()) + "-env-lot.TXT";
                    return -1;
                }
                if (rc != files::kByteOk) {
                    why = "O ARQUIVO NAO PODE SER RENOMEADO NA PASTA";
                    return -1;
                }
                renamed = true;
            }
            return failure;
        });
        if (saved) {
            if (has_file)
                write("ARQUIVO TEXTO GERADO E REGISTRADO: " + std::string(lot_.view()) + "-env-lot.TXT COM " +
                      std::to_string(written_.size()) + " NOTA(S) FISCAL(IS)");
            return;
        }
        if (renamed) files::delete_file(files::native_path(path_));
        discard_file();
        for (std::size_t i : lost)
            write("NOTA FISCAL " + std::string(written_[i].invoice_type.view()) + " " +
                  std::string(written_[i].invoice_number.view()) + " NAO GERADA: " +
                  std::string(pgms::kIssuedByAnotherRun));
        write("O ARQUIVO TEXTO NAO PODE SER REGISTRADO E FOI REMOVIDO: " + why);
        run_->set_result(lost.empty() ? messages::kNfeBatchFileNotMade : messages::kNfeOfBatchNotMade);
    }

    // Claims every invoice of the lot, in the order of their keys (two runs
    // lock the rows in one order). False when one of them is no longer this
    // run's: `lost` names them.
    bool claim_all(std::vector<std::size_t>& lost) {
        std::vector<std::size_t> order(written_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return std::pair(written_[a].invoice_type.view(), written_[a].invoice_number.view()) <
                   std::pair(written_[b].invoice_type.view(), written_[b].invoice_number.view());
        });
        lost.clear();
        for (std::size_t i : order)
            if (pgms::claim_invoice(run_->context(), run_->company().str(), run_->unit().str(),
                                    written_[i].invoice_type.view(), written_[i].invoice_number.view(),
                                    states_[i]) == pgms::Claim::taken)
                lost.push_back(i);
        std::sort(lost.begin(), lost.end());
        return lost.empty();
    }

    // Removes the file under its temporary name, if the run made one.
    void discard_file() {
        if (!sink_) return;
        if (sink_->is_open()) sink_->close();
        files::delete_file(sink_->path());
    }

    void checked(files::FileStatus st) { run_->check_file(st, kPrintFile); }
    void write(std::string_view text, int after = 1) { checked(report_->line(text, after)); }

    pgms::BatchRun* run_ = nullptr;
    pgms::ReportPages* report_ = nullptr;
    NfeRunParameters params_{};
    std::string folder_;
    std::string path_;
    Num<10> lot_;
    TextLayoutWriter writer_;
    std::optional<FileSink> sink_;
    std::vector<WrittenFile> written_;
    std::vector<std::string> times_;  // each invoice's time of issue (HHMMSS)
    std::vector<pgms::InvoiceIssueState> states_;
    std::size_t failed_ = 0;  // invoices not written for a failure of the run's work
};
ERP_REGISTER_PROGRAM(SLSI0002, routines::SLSI0002);

}  // namespace
}  // namespace slsi0002_local
}  // namespace erp::sls
