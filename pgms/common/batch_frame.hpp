// The batch-run frame: what every batch program shares.
//
// A batch program is started (by STDR0007, or by hand through erp-batch)
// with the ten items of the batch list:
//
//   1 kind text 8 (not read)          6 company text 2
//   2 print path text 256             7 unit text 8
//   3 run-parameter path text 256     8 database type text 15
//   4 RESULT-CODE digits 5            9 environment handle (4 bytes)
//   5 user text 15                   10 connection handle (4 bytes)
//
// The parameter screen that submits the run writes a one-record parameter
// file and passes its path as item 3; the program reads that record at its
// start and deletes the file at its end (STDR0019, mode "F"). The print
// path names the report the run leaves (":LP:" for the printer); a run that
// leaves no report blanks it. RESULT-CODE tells the caller how the run went.
//
// A print path or run-parameter path that names something other than a
// regular file (a FIFO, a device, a folder) refuses the run as it begins
// (BatchRun::may_start): 01472, the path named on standard error, and none
// of the program's steps run, so nothing is read, moved, locked or written.
//
// BatchRun gives a program these items, the file-status check of its files
// (a status of the error class is reported through STDR0028 with the file's
// logical name) and its progress, which the caller may show: erp-batch
// installs an observer (batch_progress_observer) and prints each step.
//
// The run's end step (end(), which BatchProgram and the import frame call
// once the program's steps are done) decides the result for every program:
// a run whose database work failed (an error reported on its connection, a
// writer's refusal, a broken connection) or whose file work failed (a file
// status of the error class, or a failure the program notes with
// work_failed) never answers "00000": it answers 01599 and says why on
// standard error, so erp-batch exits with a failure status.
//
// A run that leaves out a document, line or item its selection meant to
// take (a register row missing, a refusal of the program's own) names each
// in its report and counts it with left_out. When its work went well
// otherwise, the end step answers messages::kDocumentsOrItemsLeftOut
// instead of "00000": what was written stays written, and the caller knows
// the output is not whole.
// erp-batch prints the count and exits with status 3. A failure of the
// run's work (01599) outranks it, and a code the program set itself stays.
//
// A program that leaves a report runs its steps through run_with_report:
// a step that meets a file error (reported already) throws FileError, which
// ends the run there with the report closed as it stands and no report
// left.
//
// The purchasing reports (mail_handoff.cpp) add: one report query read row by
// row (ReportQuery: the reader form on the typed builder; a fetch or
// execute that fails ends the rows and makes the report incomplete), the
// hand-off of an e-mail body file to the mail sender CHK00196
// (mail_body_path, hand_off_mail: a refused body is deleted), and the list
// of what could not be sent (not_sent, print_not_sent: message 1890, then
// the list as a second report in the same print file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/common/session_tail.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/column.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/print_file.hpp"

namespace erp::db {
class Query;
}  // namespace erp::db

namespace erp::pgms {

class ReportPages;
struct PageHeading;

// Thrown by a step of a report run after a file error that the file-status
// check has reported: the run ends at once (run_with_report).
struct FileError {};

// What a run-parameter record must hold (BatchRun::read_parameters):
// something past its 80-character heading text (fields its screen always
// fills); anything, its heading text at least; or nothing (a blank record
// selects everything).
inline constexpr std::size_t kHeadingWidth = 80;
inline constexpr std::size_t kRecordPastHeading = kHeadingWidth + 1;
inline constexpr std::size_t kHeadingOnly = 1;
inline constexpr std::size_t kAnyRecord = 0;

// The number of documents, lines or items the last batch run of this
// process left out (set by its end step; erp-batch prints it).
std::size_t& batch_left_out_count();

// True when a run's RESULT-CODE says it went well but left out what its
// report names (messages::kDocumentsOrItemsLeftOut).
bool answered_left_out(std::string_view result);

// The lines the last batch run of this process wants the person who started
// it from a screen to read (Latin-1): what it refused and why. A screen's
// immediate run shows them with the report's path; erp-batch prints the
// report instead. Cleared when a run begins; at most kToldLines are kept.
std::vector<std::string>& batch_told_lines();
inline constexpr std::size_t kToldLines = 200;

// The report the last batch run a screen submitted in this process left
// (its path as the run handed it back), so that the screen can say where
// it is; empty when the run left none. Set by the submit.
std::string& batch_report_path();

// The last line of a report whose query could not read all its rows.
inline constexpr std::string_view kIncompleteReportLine =
    "* * * * *   RELATORIO INCOMPLETO: FALHA NA LEITURA DO BANCO DE DADOS   * * * * *";

// The empty-run line of the reports.
inline constexpr std::string_view kEmptyRunLine = "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *";

// What an e-mail carries to the mail sender CHK00196 besides its body.
struct MailHandOff {
    char purpose = ' ';           // "6" price-collection letter, "7" purchase order
    char document_type = ' ';
    std::string_view document;    // digits 10
    char partner_type = ' ';
    std::string_view partner;     // digits 5
    std::string_view buyer;       // 2
    std::string_view options;     // the sender's arguments 7-10, 13 and 14: 8 bytes
    std::string_view subject;     // 80
};

// The page of the items not sent: its title and column heading (line 3;
// line 4 is blank) and the page length (the threshold plus one).
struct NotSentPage {
    std::string_view program_id;
    std::string_view version;
    std::string_view title;
    std::string_view columns;
    int page_lines = 66;
};

// The report line of a run stopped by a lost connection, naming the
// document at hand (Latin-1, as the report holds it): "CONEXAO COM O BANCO
// DE DADOS PERDIDA NO DOCUMENTO " and the document; the cause alone when
// there is no document to name.
std::string lost_connection_line(std::string_view document);

// The widths of the ten items.
using BatchListParams = Params<8, 256, 256, 5, 15, 2, 8, 15, 4, 4>;

// One step of a run's progress: `done` of `total` items, the item at hand.
struct BatchProgress {
    std::string_view program;  // the program id
    std::size_t done = 0;
    std::size_t total = 0;
    std::string_view item;     // Latin-1 (a file name, a document)
};

// Shown by the caller of a batch run (erp-batch prints it); empty otherwise.
std::function<void(const BatchProgress&)>& batch_progress_observer();

// Told when a run's report could not be written whole and was dropped (a
// file error on the print file; `why` says which, UTF-8), so that the
// runner says the report failed instead of "no report".
std::function<void(std::string_view program, std::string_view why)>& batch_report_observer();

class BatchRun {
public:
    // `list` holds the ten items; `program_id` names the run in its progress.
    BatchRun(Args list, std::string_view program_id);

    const ArgView& kind() const { return items_[0]; }
    const ArgView& print_path() const { return items_[1]; }
    const ArgView& parameter_path() const { return items_[2]; }
    const ArgView& result_code() const { return items_[3]; }
    const ArgView& user() const { return items_[4]; }
    const ArgView& company() const { return items_[5]; }
    const ArgView& unit() const { return items_[6]; }
    const ArgView& database_type() const { return items_[7]; }
    const ArgView& env() const { return items_[8]; }
    const ArgView& conn() const { return items_[9]; }
    // What a routine takes after its own arguments: the run's company,
    // unit, database type and handles.
    SessionTail routine_tail() const { return {company(), unit(), database_type(), env(), conn()}; }
    db::DbContext context() const;
    std::string_view program_id() const { return program_id_; }
    // False when the run was refused as it began: its print path or its
    // run-parameter path names something that is not a regular file (a
    // FIFO, a device, a folder). It answers messages::kPathAccessFailed,
    // and the end step names the path; the program does none of its steps.
    bool may_start() const { return !refused_at_start_; }

    // RESULT-CODE: five digits, "00000" for success, else a message number.
    void set_result(int message);
    bool result_is(int message) const;

    // The print path as a path of this system (":LP:" stays ":LP:").
    std::string print_file() const;
    // Blanks the print path: the run leaves no report.
    void no_report();
    // The report could not be written whole: the print path is blanked
    // and batch_report_observer() is told why.
    void report_lost();

    // Reads the run-parameter record (line-sequential, one record) into
    // `record`, blank-padded. False when the file cannot be read: an
    // error-class status has been reported through STDR0028 under
    // `logical_name`. A record holding a NUL byte is no record a screen
    // writes: it is not used (the record is left blank), the answer is
    // false and the run will not answer "00000" (work_failed says why).
    //
    // A missing file, an empty one or a record that ends before `needed`
    // characters selects nothing: the run answers messages::kFileNotFound, says
    // which on standard error and the answer is false, so that nothing is
    // issued, marked or printed from a blank selection. By default a record
    // needs something (its heading text, whose optional ranges after it
    // may all be off); a program whose record has fields past its heading
    // that its screen always fills (a folder, dates, a mode) passes
    // kRecordPastHeading, so a record cut within its heading selects
    // nothing either; one whose blank record selects everything, kAnyRecord.
    bool read_parameters(std::span<char> record, std::string_view logical_name,
                         std::size_t needed = kHeadingOnly);
    // The status of the last read_parameters ("35": no such file).
    const files::FileStatus& parameters_status() const { return parameters_status_; }
    // Deletes the run-parameter file (STDR0019, mode "F").
    void delete_parameters();

    // The file-status check: true when the run may go on. A status of the
    // error class ("3" or "9", not "9D") is reported through STDR0028 with
    // the logical file name (8 characters) and gives false.
    bool file_ok(files::FileStatus status, std::string_view logical_name);
    // The same check inside a report run: FileError when it gives false.
    void check_file(files::FileStatus status, std::string_view logical_name);

    // The server's date and time through STDR0033 (year, month, day, hour,
    // minute, two digits each, then the rest of the stamp); blank when the
    // routine gives nothing.
    void server_stamp(Text<21>& stamp) const;
    void server_stamp(ServerStamp& stamp) const { server_stamp(field_at<Text<21>>(stamp.bytes())); }

    // Ends the run's report. Nothing printed: the file the print path names
    // (an empty file its caller made, one this process made, or an earlier
    // report of this program, whose first line begins with its name) is
    // deleted through STDR0019 and the print path blanked, so the caller
    // knows there is no report and no earlier report stands there as this
    // run's; any other file that held something when the run began is never
    // deleted. Otherwise
    // the report ends (":LP:" ejects its last page) and is closed; a failure
    // is reported through STDR0028 under `logical_name`, the print path is
    // blanked and the answer is false.
    bool finish_report(ReportPages& report, std::string_view logical_name);

    // Reports progress to the observer, if any.
    void progress(std::size_t done, std::size_t total, std::string_view item) const;

    // A failure of the run's database or file work that the program found
    // itself (a file not moved, a document not written): the end step
    // will not answer "00000". `why` is a short line (UTF-8).
    void work_failed(std::string_view why);
    // A line for the person who started the run from a screen
    // (batch_told_lines), Latin-1.
    void tell(std::string_view latin1);
    // A query of the run stopped before its last row (the failure has been
    // reported): the report lacks rows. The run will not answer "00000",
    // and finish_report ends the report with kIncompleteReportLine.
    void report_incomplete(std::string_view why);
    bool report_is_incomplete() const { return incomplete_; }
    // A document, line or item the run left out, already named in its
    // report (`what` is the same line, Latin-1): counted for the end step.
    void left_out(std::string_view what);
    std::size_t left_out_count() const { return left_out_; }
    // A file operation of the run that the program checked itself failed
    // (a rename, a move): noted as the run's failure with the file layer's
    // cause.
    void file_failed(std::string_view what);
    // What the file layer said of the run's first failed file operation
    // (UTF-8: "disco cheio", "o caminho ... passa por uma ligação
    // simbólica" ...), empty when none failed or it said nothing.
    const std::string& file_failure_cause() const { return file_cause_; }
    // True once any database or file work of the run failed.
    bool any_work_failed() const;
    // The connection to the database server was lost: nothing more runs
    // on it, so a run stops where it is rather than fail every document
    // left.
    bool connection_lost() const;
    // At a lost connection, notes it as the run's failure with what the run
    // was doing (`doing`, UTF-8: "ao lançar a NF S 123"), so the end step
    // answers 01599 and names it; true when the connection is lost.
    bool stop_at_lost_connection(std::string_view doing);
    // How a save of the run ended (save()).
    enum class SaveOutcome { committed, rolled_back, unknown };
    // Runs `body` as one save (db::run_save). `unknown` when the body did
    // its work without a failure but the save did not commit and the
    // connection is lost: the commit was asked (or about to be) when the
    // server went, so it may have landed. A caller keeps what it wrote
    // outside the database for such a save and says the outcome is
    // unknown.
    SaveOutcome save(const std::function<int()>& body);
    // The end step: a run still answering "00000" after failed database or
    // file work answers 01599 and says why on standard error; one that
    // left something out answers messages::kDocumentsOrItemsLeftOut.
    void end();
    // The run answers `message` and ends there, for the reason `why`
    // (UTF-8), which the end step says on standard error.
    void refuse(int message, std::string_view why);
    // The same before the run's report began: the print file that is the
    // run's (see finish_report) is removed, so no earlier report stands
    // there as this run's.
    void refuse_before_report(int message, std::string_view why);
    // A run stopped by a value no statement may take: it answers 01599
    // (whatever it held) and says why on standard error at its end.
    void stopped_on_value(std::string_view why);

    // A new path for an e-mail body file through STDR0039 ("T" a text body,
    // "H" an HTML one), with `base` in its name; empty when none was given
    // (the failure is noted as the run's).
    std::string mail_body_path(char kind, std::string_view base);
    // Hands the closed body file at `body_path` to CHK00196. True when the
    // sender accepted it ("00000"). A refused body file is deleted (STDR0019
    // "F"); with `blank_path` the sender gets a path of spaces and the body
    // file, which nobody else owns then, is deleted either way. `result`,
    // when given, gets the sender's result code.
    bool hand_off_mail(const MailHandOff& mail, std::string_view body_path, bool blank_path, int* result = nullptr);
    // Why the last hand-off the sender refused was refused (Latin-1): the
    // sender's message and, when the file layer noted one, its cause ("o
    // caminho ... passa por uma ligação simbólica").
    const std::string& mail_refusal() const { return mail_refusal_; }
    // An item that could not be sent: its detail line on the list, which
    // says why. The item is left out of the run (left_out), so the run
    // does not answer "00000".
    void not_sent(std::string line) {
        left_out(line);
        not_sent_.push_back(std::move(line));
    }
    const std::vector<std::string>& not_sent_lines() const { return not_sent_; }
    // When the list is not empty: message 1890 in a message box, then the
    // list as a new report in `report` (page number from 1, one line per
    // item after the page check). False after a file error (reported).
    bool print_not_sent(ReportPages& report, const NotSentPage& page, std::string_view logical_name);

private:
    // The print file is this run's to delete: made by this process, empty
    // when the run began, or an earlier report of this program.
    bool print_file_is_the_runs() const;

    ArgView items_[10];
    std::string_view program_id_;
    bool refused_at_start_ = false;
    files::FileStatus parameters_status_;
    std::uint64_t failures_at_start_ = 0;
    bool print_held_something_ = false;  // the print file was not empty at the start
    bool print_held_own_report_ = false;  // ... and held an earlier report of this program
    bool incomplete_ = false;            // the report lacks rows a query could not read
    std::size_t left_out_ = 0;           // documents, lines or items left out, named in the report
    std::string failure_;  // the first failure the run noted, UTF-8
    std::string refusal_;  // why the run answered a code of refusal, UTF-8
    std::string file_cause_;  // the file layer's cause of the first failed file operation, UTF-8
    std::vector<std::string> not_sent_;  // detail lines of the items not sent
    std::string mail_refusal_;           // why the last refused hand-off was refused, Latin-1
};

// One report query of a batch run, read row by row into the bound fields.
// A statement the database refuses, or a fetch that fails, has been
// reported (STDR0015); it ends the rows, and the run's report is marked
// incomplete (BatchRun::report_incomplete), so the run will not answer
// "00000" and the report ends with kIncompleteReportLine.
//
// A streamed report query (`streamed`) reads its rows as the database
// reaches them (db::Query::stream) instead of whole before the first row:
// for a run that saves nothing on its connection before its last row (its
// loop only reads, and writes its own files).
class ReportQuery {
public:
    ReportQuery(BatchRun& run, const db::SqlBuilder& sql, std::initializer_list<db::Column> columns,
                bool streamed = false)
        : ReportQuery(run, sql, std::span<const db::Column>(columns.begin(), columns.size()), streamed) {}
    ReportQuery(BatchRun& run, const db::SqlBuilder& sql, std::span<const db::Column> columns,
                bool streamed = false);
    ~ReportQuery();
    ReportQuery(const ReportQuery&) = delete;
    ReportQuery& operator=(const ReportQuery&) = delete;
    // The next row into the fields: false at the end of the rows.
    bool next();

private:
    BatchRun& run_;
    std::unique_ptr<db::Query> query_;
    bool ended_ = false;
};

// A number from a fetched column's text through STDR0018 (the purchasing
// reports bind their numeric columns as characters).
Decimal report_number(std::string_view text);
// `width` digits of a number's whole magnitude, high digits that do not fit
// dropped (an order number's last six, a postal code's eight).
std::string whole_digits(const Decimal& value, std::size_t width);

// One optional selection piece of a report statement: with its flag "1",
// the "=" form when the first and last values are equal, else the range
// form; nothing with the flag off. The values go in through the typed
// builder as `kind` (a value that does not fit it throws SqlValueError).
struct SelectionPiece {
    enum class Kind { text, digits, date_ymd, date_dmy };
    db::Literal equal, from, to;  // " X = ", " X >= ", " AND X <= "
    Kind kind;
};
void add_selection(db::SqlBuilder& sql, const SelectionPiece& piece, std::string_view flag, std::string_view first,
                   std::string_view last);

// Runs `steps` with the run's report, on the print path under `heading`,
// with lines of `width` characters and a page break after `page_lines`.
// A step that throws FileError ends the run there: the report is closed as
// it stands, the print path is blanked and the answer is false, so that the
// program can set its message.
bool run_with_report(BatchRun& run, const PageHeading& heading, const std::function<void(ReportPages&)>& steps,
                     int width = 132, int page_lines = files::PrintFile::kPageLines);

// A report run of one query (PURI0003, GENI0002): its file names and page
// heading, and whether ":LP:" ejects the last page.
struct QueryReport {
    std::string_view parameter_name;  // the run-parameter file, for STDR0028
    std::string_view print_name;      // the print file, for STDR0028
    const PageHeading& heading;
    bool printer_eject = true;
    std::size_t needed = kHeadingOnly;  // what the record must hold (read_parameters)
};

// The whole run of such a report: the run-parameter record read into
// `record` (a file that cannot be read has been reported and leaves no
// report), the server's date and time, then on the print path the record's
// first 80 characters as heading text; `prepare` sets the report's heading
// lines (and may set RESULT-CODE), `steps` print only while RESULT-CODE is
// "00000"; a run that printed nothing prints the headings and the
// empty-run line; the report ends and the run-parameter file is deleted.
void run_query_report(BatchRun& run, std::span<char> record, const QueryReport& spec,
                      const std::function<void(ReportPages&)>& prepare,
                      const std::function<void(ReportPages&)>& steps);

// Base of a batch program: declares the batch list and runs its steps.
class BatchProgram : public Program {
public:
    std::span<const std::size_t> parameters() const final { return BatchListParams::list(); }
    int run(Args args) final {
        BatchRun run(args, program_id());
        try {
            if (run.may_start()) run_batch(run);
        } catch (const db::SqlValueError& e) {
            // A value of the parameters that no statement may take (a
            // letter in a number, a NUL byte): the run stops, and says so.
            run.stopped_on_value(e.what());
        }
        run.end();
        return 0;
    }

protected:
    virtual std::string_view program_id() const = 0;
    virtual void run_batch(BatchRun& run) = 0;
};

}  // namespace erp::pgms
