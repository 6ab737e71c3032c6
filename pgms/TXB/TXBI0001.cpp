// TXBI0001, the SPED EFD ICMS/IPI file of one company, unit and period: a
// batch run on the batch-run frame, reading its choices from the
// run-parameter record LVFLGEFD that TXBP0001 writes.
//
// The run only reads. Every line goes into the run's line store under its
// sort key (pgms/TXB/efd/efd_run.hpp); the main line performs the blocks,
// each a file of pgms/TXB/efd, and the store is written in key order to a
// temporary file in the folder of ARQUIVO-TEXTO, which then takes the
// file's name by a replacing rename: an earlier file of that name is
// replaced only by a complete one.
//
// All blocks read in one read-only snapshot of the database (a row
// committed meanwhile is seen by none of them), so the counts and sums of
// the file agree with one another.
//
// The parameters are checked before anything is read: the record present
// (01442), both dates real days (00018) and in order (00079), both in one
// month (02080: the file is monthly), the choices the parameter screen
// allows (00254, 00615, 00018: a record may be written by hand), the
// inventory date of block H not
// after the period (01997), the layout version the one of both days
// (02149), the text file's folder writable (STDR0002 "5": 00425, 01472). A failure of any kind (a refused parameter, a duplicate line key
// 00863, a failed read 01599, an amount due whose state has no revenue
// code for the tax 00003, a file that could not be made 01472 or
// written 02148, a RESULT-CODE other than "00000" on entry) leaves
// the earlier file untouched and no temporary, its number in RESULT-CODE,
// and a one-page report on the print path: the number, the system's text
// of it (the one the console shows) and the row at fault. A good run leaves
// no report (the print path blanked), unless the file leaves out documents
// a missing register row keeps it from declaring whole: the report then
// names each and the run answers the warning of what was left out (02146).
#include <unistd.h>

#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/0600.hpp"
#include "messages/1400.hpp"
#include "messages/1900.hpp"
#include "messages/2000.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "pgms/STDR/texts.hpp"
#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_d.hpp"
#include "pgms/TXB/efd/block_e.hpp"
#include "pgms/TXB/efd/blocks_h_k.hpp"
#include "pgms/TXB/efd/efd_run.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/TXB/efd_versions.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "routines/TXB/TXBI0001.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/snapshot.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::txb {

namespace {

constexpr std::string_view kProgramId = "TXBI0001";
constexpr std::string_view kVersion = "01.00";
constexpr std::string_view kTitle = "ARQUIVO FISCAL SPED EFD ICMS/IPI - FALHA NA GERACAO";
constexpr pgms::PageHeading kHeading{kProgramId, kVersion, kTitle};
constexpr pgms::PageHeading kLeftOutHeading{kProgramId, kVersion,
                                            "ARQUIVO FISCAL SPED EFD ICMS/IPI - DOCUMENTOS NAO INCLUIDOS"};
constexpr std::string_view kPrintFile = "LVFRGEFD";
constexpr std::string_view kTextFile = "LVFTGEFD";

// The text of the failure page: the system's text of the number, the same
// the console and the screens show for the run's result (trailing blanks
// dropped); the row line then says what is at fault.
std::string message_line(int n) {
    const std::string_view text = erp::message_text(n);
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string("Falha na geracao do arquivo fiscal")
                                         : std::string(text.substr(0, end + 1));
}

class TXBI0001 : public pgms::BatchProgram {
protected:
    std::string_view program_id() const override { return kProgramId; }

    void run_batch(pgms::BatchRun& run) override {
        efd::RunFailure failure{0, {}};
        if (!run.result_is(0)) {
            // A code that is not a number is answered as a failed read.
            try {
                failure.message = static_cast<int>(display_value(run.result_code().bytes(), 0, false).to_int64());
            } catch (const std::exception&) {
                failure.message = messages::kReadFailed;
            }
            if (failure.message == 0) failure.message = messages::kReadFailed;
            failure.row = "RESULT-CODE " + std::string(run.result_code().str());
        } else {
            failure = generate(run);
        }
        if (failure.message == 0) {
            // Nothing to report: the empty print file its caller made goes.
            // Documents the file does not declare are named on its pages
            // and counted, so the run ends with the warning of what was
            // left out.
            pgms::ReportPages report(run.print_file(), left_out_.empty() ? kHeading : kLeftOutHeading);
            if (!left_out_.empty()) {
                Text<21> stamp;
                run.server_stamp(stamp);
                report.set_run_stamp(stamp.view());
                for (const std::string& line : left_out_) {
                    report.line(line, 1);
                    run.left_out(line);
                }
                report.line("O ARQUIVO FOI GRAVADO SEM ESTES DOCUMENTOS.", 2);
            }
            run.finish_report(report, kPrintFile);
            run.delete_parameters();
            return;
        }
        run.set_result(failure.message);
        failure_page(run, failure);
    }

private:
    EfdParameterRecord params_;
    std::vector<std::string> left_out_;  // the documents the written file does not declare, named

    efd::RunFailure generate(pgms::BatchRun& run) {
        params_ = EfdParameterRecord{};
        left_out_.clear();
        if (!run.read_parameters({reinterpret_cast<char*>(&params_), sizeof params_}, kEfdParameterFile,
                                 pgms::kRecordPastHeading) ||
            std::string_view(reinterpret_cast<const char*>(&params_), sizeof params_).find_first_not_of(' ') ==
                std::string_view::npos)
            return {messages::kFileNotFound, "LVFLGEFD " + std::string(run.parameter_path().str().substr(0, 60))};
        if (const efd::RunFailure f = check_parameters(run); f.message != 0) return f;
        efd::EfdRun efd(run, params_);
        // Every block reads the same moment of the database.
        db::ReadSnapshot snapshot;
        if (!snapshot.begin(run.context())) return {messages::kReadFailed, "SNAPSHOT"};
        try {
            main_line(efd);
        } catch (const efd::RunFailure& f) {
            return f;
        }
        snapshot.end();
        // A statement refused or a read broken off on the way: the file
        // would lie, and is not written.
        if (run.any_work_failed()) return {messages::kReadFailed, "BANCO DE DADOS"};
        const efd::RunFailure written = write_text_file(run, efd);
        if (written.message == 0) left_out_ = efd.left_out();
        return written;
    }

    efd::RunFailure check_parameters(pgms::BatchRun& run) {
        const std::string_view first = params_.first_day.view(), last = params_.last_day.view();
        if (!valid_date_dmy(first)) return {messages::kInvalidDate, "DATA-EMI-INI " + std::string(first)};
        if (!valid_date_dmy(last)) return {messages::kInvalidDate, "DATA-EMI-FIN " + std::string(last)};
        if (dmy_to_ymd(first) > dmy_to_ymd(last))
            return {messages::kFinalDateBeforeInitial, std::string(first) + " " + std::string(last)};
        // The file is monthly: a period over two months is refused.
        if (pgms::dmy_month(first) != pgms::dmy_month(last) || pgms::dmy_year(first) != pgms::dmy_year(last))
            return {messages::kInvalidPeriodKind, "O ARQUIVO E MENSAL: DATA-EMI-INI " + std::string(first) +
                                                      " E DATA-EMI-FIN " + std::string(last) + " EM MESES DIFERENTES"};
        if (const efd::RunFailure f = check_choices(); f.message != 0) return f;
        // The inventory of block H is of the period or before it.
        if (const std::string words = inventory_after_period(params_.block_h.view(), params_.h_inventory_date.view(),
                                                             params_.inventory_date.view(), last);
            !words.empty())
            return {messages::kDateOutsidePeriod, "DATA-REG-INV: " + words};
        const std::string_view version = params_.layout_version.view();
        if (version != version_of_day(first) || version != version_of_day(last))
            return {messages::kLayoutVersionNotOfPeriod,
                    "VERSAO DO LEIAUTE " + std::string(version) + " INVALIDA PARA O PERIODO " + std::string(first) +
                        " A " + std::string(last) + " (VERSAO DO PERIODO " + std::string(version_of_day(first)) + ")"};
        Text<1> op("5");
        Text<256> unused;
        Text<5> result("00000");
        call(routines::STDR0002, op, unused, params_.text_file, result, run.database_type(), run.env(), run.conn());
        if (!succeeded(result)) {
            const int n = static_cast<int>(display_value(result.view(), 0, false).to_int64());
            return {n, "ARQUIVO-TEXTO " + std::string(params_.text_file.trimmed()).substr(0, 100)};
        }
        return {0, {}};
    }

    // The choices the parameter screen refuses, by the screen's own rules
    // (efd_parameter_record.hpp), for a record written by hand: a purpose,
    // profile or activity code it does not know (00254); block H without
    // either inventory option, which would declare every inventory book,
    // or block K without a register (00615); block H by an inventory date
    // that is no day (00018).
    efd::RunFailure check_choices() const {
        const auto code = [](std::string_view field, std::string_view value) {
            return std::string(field) + " '" + std::string(value) + "' INVALIDO";
        };
        const EfdParameterRecord& p = params_;
        if (!purpose_allowed(p.purpose.view())) return {messages::kInvalidOption, code("COD-FIN", p.purpose.view())};
        if (!profile_allowed(p.profile.view()))
            return {messages::kInvalidOption, code("IND-PERFIL", p.profile.view())};
        if (!activity_allowed(p.activity.view()))
            return {messages::kInvalidOption, code("IND-ATIV", p.activity.view())};
        if (p.generates_block_h() && !h_option_chosen(p.h_inventory_date.view(), p.h_inside_period.view()))
            return {messages::kNoOptionChosen, "OPCOES-BLOCOH: NEM O INVENTARIO DA DATA NEM OS DO PERIODO"};
        if (p.generates_block_h() && p.h_by_inventory_date() && !valid_date_dmy(p.inventory_date.view()))
            return {messages::kInvalidDate, "DATA-REG-INV " + std::string(p.inventory_date.view())};
        if (p.generates_block_k() && !k_register_chosen(p.k200.view(), p.k220.view(), p.k230.view()))
            return {messages::kNoOptionChosen, "OPCOES-BLOCOK: NENHUM DE K200, K220 E K230/K235"};
        return {0, {}};
    }

    // The blocks in the order their data can be written; the sort keys put
    // the lines in file order.
    static void main_line(efd::EfdRun& run) {
        run.progress("0000");
        efd::write_block0_head(run);
        efd::write_0100(run);
        if (run.version_from("013")) efd::write_block_b(run);
        // Blocks C, D and E: opener and closer around the writers of each
        // block; the document lines feed the run's block-E tables.
        // Block D is armed before the block-C scans: the receiving notes of
        // transport and communication models write their D groups there.
        // The documents are read whatever blocks are chosen: block E
        // assesses all of them, and a block not chosen only files none of
        // its documents' lines (EfdRun::begin_document).
        run.open(efd::Block::C);
        run.open(efd::Block::D);
        efd::scan_issued_invoices(run, run.block_e());
        efd::scan_receiving_notes(run, run.block_e());
        efd::scan_freight_bills(run);
        run.documents_done();
        efd::write_c990(run);
        efd::write_d990(run);
        efd::write_block_e(run);
        // The asset-credit ledger's lines of block 0, then block G.
        efd::copy_asset_credit_0_rows(run);
        efd::write_block_g(run);
        efd::write_block_h(run);
        efd::write_block_k(run);
        efd::write_block_1(run);
        efd::write_0990(run);
        efd::write_block_9(run);
    }

    // The store in key order into a temporary file beside ARQUIVO-TEXTO,
    // which then replaces the file of that name.
    efd::RunFailure write_text_file(pgms::BatchRun& run, efd::EfdRun& efd) {
        const std::string target = files::native_path(params_.text_file.view());
        const std::string temporary = target + "." + std::to_string(::getpid()) + ".tmp";
        pgms::TextLayoutFile file(temporary);
        bool ok = run.file_ok(file.open(), kTextFile);
        // The headline names what failed: a file that could not be made or
        // take its name is a path that could not be used (01472); one
        // whose lines could not all be written (a full disk, the size
        // limit) a failed write (02148).
        const bool opened = ok;
        std::size_t written = 0;
        efd::RunFailure merge_failure{0, {}};
        try {
            if (ok)
                ok = efd.write_lines([&](std::string_view line) {
                    if (!run.file_ok(file.write(line), kTextFile)) return false;
                    if (++written % 1000 == 0) run.progress(written, efd.total(), "LINHAS");
                    return true;
                });
        } catch (const efd::RunFailure& f) {
            merge_failure = f;
            ok = false;
        }
        if (file.is_open()) ok = run.file_ok(file.close(), kTextFile) && ok;
        const bool written_whole = ok;
        if (ok && files::replace_file(temporary, target) != 0) {
            run.file_failed("o arquivo SPED não pôde tomar o seu nome");
            ok = false;
        }
        if (!ok) {
            files::delete_file(temporary);
            if (merge_failure.message != 0) return merge_failure;
            const int message = opened && !written_whole ? messages::kWriteFailed : messages::kPathAccessFailed;
            return {message, "ARQUIVO-TEXTO " + std::string(params_.text_file.trimmed()).substr(0, 100)};
        }
        efd.progress("ARQUIVO-TEXTO");
        return {0, {}};
    }

    // The one-page report of a failed run: the number, its text, the row.
    static void failure_page(pgms::BatchRun& run, const efd::RunFailure& f) {
        pgms::ReportPages report(run.print_file(), kHeading);
        Text<21> stamp;
        run.server_stamp(stamp);
        report.set_run_stamp(stamp.view());
        char number[6];
        std::snprintf(number, sizeof number, "%05d", f.message);
        report.line("MENSAGEM " + std::string(number) + " " + message_line(f.message), 2);
        if (!f.row.empty()) report.line("REGISTRO: " + f.row.substr(0, 110), 1);
        // What failed in a file, as the file layer said it: the disk full,
        // the size limit, a link.
        if (!run.file_failure_cause().empty()) report.line("CAUSA: " + utf8_to_latin1(run.file_failure_cause()), 1);
        report.line("NENHUM ARQUIVO FOI GRAVADO.", 2);
        run.finish_report(report, kPrintFile);
    }
};
ERP_REGISTER_PROGRAM(TXBI0001, routines::TXBI0001);

}  // namespace
}  // namespace erp::txb
