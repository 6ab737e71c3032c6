// The import frame (import_frame.hpp): one run over the import folder.
//
// Start: the server's date and time (report heading), the run parameters
// (UTLLRECE: heading text, import folder), the session company's CNPJ
// (CHK00144 "L"), the run lock (one run per company and unit at a time),
// the listing of "*.XML" (STDR0020, at most the ImportSpec's file limit),
// to which the entries of that name the listing passes over are added (a
// pipe, a link to a folder, a dangling link, a folder), so that each is
// named in the report.
//
// Each file, in listing order, stops at the first of these that applies:
//   - a name holding "\" or a control character: one line, never opened
//     nor moved;
//   - a symbolic link (or anything but a plain file): one line, never
//     followed, opened nor moved;
//   - its path under "ESPERA" longer than the rows keep (WRENF_ANEXO, 100
//     characters): one line, left in the folder, nothing stored, and the
//     run answers 01472;
//   - its name is the last part of an attachment path already in UTLWRENF:
//     01642, moved into "ERRO"; except the file that path names, in
//     "ESPERA", when nothing stands there: its rows were committed although
//     the run that wrote them could not tell (the connection lost at the
//     commit) and put the file back, so it goes where its rows say, with a
//     line;
//   - empty, or larger than kMaxFileBytes (not read): one line, "ERRO";
//   - cannot be read: one line, left in the folder for the next run;
//   - the reader's faults: one line each (at most the ImportSpec's printed limit),
//     "ERRO";
//   - its access key already in UTLWRENF: one line naming the key, "ERRO";
//   - a duplicate check that could not run: one line, left for the next run;
//   - written: the rows in one transaction; the file moves into "ESPERA"
//     before the commit and back when the commit fails. A failed insert or
//     move rolls the document back and leaves the file, with one line. A
//     commit whose connection was lost has an unknown outcome: the
//     connection is restored (connection.hpp) and the document's header
//     row looked for; found, the file stays in "ESPERA"; not found, it goes
//     back; with no connection (or no answer) the outcome is unknown: the
//     report says so and where the file is kept (back in the folder, so
//     that the next run finds its rows by the name, above, or imports it),
//     and the run fails.
// A subfolder "ESPERA" or "ERRO" that is missing is created; a move never
// replaces a file: a file that cannot be moved stays (one line says so).
// No move goes through a symbolic link (the folder, the subfolder or the
// file itself): a link planted as "ESPERA" or "ERRO" never takes the
// files out of the folder.
//
// An import folder that does not exist or cannot be read answers 01472
// with a line that says so. A file that could not be moved between the
// folders (a name taken, a link planted as a subfolder, no permission)
// makes the run answer 01507 "Erro ao trocar o Arquivo de Diretório"; a
// document whose rows could not be written (the database full or gone, a
// row refused) 02148 "Falha na Gravação do Registro selecionado"; a file
// left for the next run because its reading failed 01599 (the batch
// frame's end step); never "00000". The cause is said on standard error.
//
// Only a failure of the report or of the run-parameter file ends the run
// early (STDR0028); the report is closed first. The lines of our own are in
// Portuguese, at most 62 characters, like the message texts.
#include "pgms/MTL/import_frame.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "messages/1400.hpp"
#include "messages/1500.hpp"
#include "messages/1600.hpp"
#include "messages/2100.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/report_pages.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/STDR/STDR0020.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/byte_stream.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::mtl {

namespace {

// Lines of our own.
constexpr std::string_view kBadName = "Nome com \\ ou caractere de controle: arquivo não lido";
constexpr std::string_view kEmptyFile = "Arquivo vazio";
constexpr std::string_view kTooLarge = "Arquivo com mais de 5 MB: não lido";
constexpr std::string_view kUnreadable = "Arquivo não pôde ser lido: fica para a próxima execução";
constexpr std::string_view kCheckFailed = "Falha ao procurar duplicidade: fica para a próxima execução";
constexpr std::string_view kReaderFailed = "Falha interna na leitura: fica para a próxima execução";
constexpr std::string_view kTooManyRows = "Documento excede os limites da interface";
constexpr std::string_view kClockStuck = "Hora do servidor parada: fica para a próxima execução";
constexpr std::string_view kWriteFailed = "Falha ao gravar na interface: fica para a próxima execução";
constexpr std::string_view kNotToWaiting = "Não foi possível mover para ESPERA: não gravado";
constexpr std::string_view kNotToError = "Não foi possível mover para ERRO: arquivo fica na pasta";
constexpr std::string_view kLeftInWaiting = "Gravação desfeita, mas o arquivo ficou em ESPERA";
constexpr std::string_view kNoFolder = "A pasta de importação não existe ou não pode ser lida";
constexpr std::string_view kPathTooLong = "Caminho em ESPERA com mais de 100 caracteres: fica na pasta";
constexpr std::string_view kLink = "Ligação simbólica ou arquivo especial: não lido nem movido";
constexpr std::string_view kCommittedAfterAll = "Conexão perdida na gravação: conferido, está gravado";
constexpr std::string_view kOutcomeUnknown = "Conexão perdida na gravação: resultado incerto";
constexpr std::string_view kKeptInFolder = "Arquivo mantido na pasta: conferido na próxima execução";
constexpr std::string_view kKeptInWaiting = "Arquivo mantido em ESPERA: confira se está na interface";
constexpr std::string_view kFoundStored = "Gravado em execução anterior: movido para ESPERA";

constexpr std::string_view kReportTitle = "RELATORIO DE IMPORTACAO DE NFE PARA O RECEBIMENTO";
constexpr std::size_t kMessageWidth = 62;  // the report's message column
constexpr std::string_view kLockTable = "UTLWRENF";

// How long a document waits for the server's time to move past the last
// document's key: polls, one millisecond apart.
constexpr int kKeyTimePolls = 1000;

// The run-parameter record.
struct RunParameters {
    Text<80> heading;
    Text<256> folder;
};
static_assert(sizeof(RunParameters) == 336);

bool bad_name_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '\\' || u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0);
}

// The last part of a stored path (after its last "/" or "\"), trailing
// blanks dropped.
std::string_view last_part(std::string_view path) {
    const auto end = path.find_last_not_of(' ');
    path = end == std::string_view::npos ? std::string_view{} : path.substr(0, end + 1);
    const auto cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// A LIKE pattern that finds `text` anywhere, its wildcards and the escape
// character "!" taken literally.
std::string contains_pattern(std::string_view text) {
    std::string p = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '!') p += '!';
        p += c;
    }
    return p + "%";
}

enum class Check { Free, Found, Failed };

class Importer {
public:
    Importer(const ImportSpec& spec, pgms::BatchRun& run)
        : spec_(spec), run_(run), ctx_(run.context()),
          report_(run.print_file(), pgms::PageHeading{spec.program_id, spec.version, kReportTitle}) {
        std::string captions(132, ' ');
        pgms::place_at(captions, 1, "ARQUIVO");
        pgms::place_at(captions, 67, "MENSAGEM DE ERRO");
        report_.set_caption_lines(captions, "");
    }

    void run() {
        run_.set_result(0);
        run_.server_stamp(run_stamp_);
        report_.set_run_stamp(run_stamp_.view());
        RunParameters params;
        if (!run_.read_parameters({reinterpret_cast<char*>(&params), sizeof params}, "UTLLRECE",
                                  pgms::kRecordPastHeading)) {
            run_.no_report();
            return;
        }
        report_.set_heading_text(params.heading.view());
        set_folder(params.folder.view());

        if (company_cnpj() && lock()) {
            list_files();
            if (!folder_readable()) {
                run_.set_result(messages::kPathAccessFailed);
                name_ = folder_latin1_;
                first_line_of_file_ = true;
                print(kNoFolder);
                names_.clear();
            } else if (names_.empty()) {
                run_.set_result(messages::kNoFilesToProcess);
            }
            for (std::size_t i = 0; i < names_.size() && !fatal_; ++i) {
                run_.progress(i, names_.size(), names_[i]);
                import_one(names_[i]);
                // A connection lost for good (not restored at the commit)
                // stops the folder at the file that met it.
                if (run_.stop_at_lost_connection("ao importar o arquivo " + latin1_to_utf8(names_[i]))) break;
            }
            if (!names_.empty()) run_.progress(names_.size(), names_.size(), {});
            unlock();
            // The headline says what failed: a move, else a write (before
            // the frame's end step answers a failed read).
            if (move_failed_ && run_.result_is(0)) run_.set_result(messages::kFileNotMoved);
            if (write_failed_ && run_.result_is(0)) run_.set_result(messages::kWriteFailed);
            if (!path_past_column_.empty() && run_.result_is(0))
                run_.refuse(messages::kPathAccessFailed, "o caminho " + latin1_to_utf8(path_past_column_) +
                                                             " passa de " + std::to_string(kAttachmentWidth) +
                                                             " caracteres: o arquivo ficou na pasta de importação");
        }
        if (fatal_) {
            report_.abandon();
            run_.no_report();
            return;
        }
        if (run_.finish_report(report_, "ADMRRECE")) run_.delete_parameters();
    }

private:
    // ------------------------------------------------------------ start

    // The folder as a path of this system, without trailing separators; the
    // listing mask is built from the same text.
    void set_folder(std::string_view field) {
        std::string latin1(field.substr(0, field.find('\0')));
        while (!latin1.empty() && latin1.back() == ' ') latin1.pop_back();
        while (latin1.size() > 1 && (latin1.back() == '\\' || latin1.back() == '/')) latin1.pop_back();
        folder_ = files::native_path(latin1);
        folder_latin1_ = utf8_to_latin1(folder_);
    }

    // The path a file's rows keep (WRENF_ANEXO), Latin-1.
    std::string waiting_path(const std::string& name) const { return folder_latin1_ + "/ESPERA/" + name; }
    // The import folder is there and can be listed.
    bool folder_readable() const {
        return !folder_.empty() && files::is_folder(folder_) && ::access(folder_.c_str(), R_OK | X_OK) == 0;
    }

    bool company_cnpj() {
        Text<1> code("L"), second(" ");
        Num<5> number;
        Text<55> name;
        Num<11> cpf;
        Text<1> f1;
        Text<15> f2;
        Text<2> f3, f4;
        call(routines::CHK00144, code, second, number, name, cnpj_, cpf, f1, f2, f3, f4, run_.result_code(),
             run_.company(), run_.unit(), run_.database_type(), run_.env(), run_.conn());
        return run_.result_is(0);
    }

    // One run per company and unit at a time: the program lock of this
    // session on UTLWRENF + company + unit.
    Text<80> lock_key() const {
        Text<80> key;
        key.set(std::string(run_.company().str()) + std::string(run_.unit().str()));
        return key;
    }
    bool lock() {
        Text<1> op("6"), mode("M");
        Text<8> program(spec_.program_id), table(kLockTable);
        Text<80> key = lock_key();
        const std::uint64_t failures = db::failure_count(ctx_.conn);
        call(routines::CHK00250, op, mode, run_.user(), program, table, key, run_.result_code(),
             run_.company(), run_.unit(), run_.database_type(), run_.env(), run_.conn());
        locked_ = run_.result_is(0);
        if (!locked_ && db::failure_count(ctx_.conn) != failures && !run_.connection_lost()) {
            // Not another run's lock: the database refused the lock's row
            // (reported), and the run says so rather than "in use".
            run_.set_result(0);
            run_.work_failed("o banco de dados recusou a gravação da trava da execução (GRLABLOQ)");
        }
        return locked_;
    }
    void unlock() {
        if (!locked_) return;
        Text<1> op("2");
        Text<8> program(spec_.program_id), table(kLockTable);
        Text<80> key = lock_key();
        call(routines::DA019R01, op, run_.user(), program, table, key, run_.database_type(), run_.env(),
             run_.conn());
        locked_ = false;
    }

    void list_files() {
        names_.clear();
        if (folder_.empty()) return;
        Text<1> mode("1");
        Text<256> mask(folder_latin1_ + "/*.XML");
        Text<256> name;
        Num<5> result;
        for (;;) {
            name.clear();
            call(routines::STDR0020, mode, mask, name, result, run_.database_type(), run_.env(), run_.conn());
            if (!succeeded(result)) break;
            names_.emplace_back(name.trimmed());
            if (names_.size() >= spec_.file_limit) break;
            mode.set("2");
        }
        add_special_entries();
    }

    // The entries named "*.XML" that are no regular file, even through a
    // link (a pipe, a link to a folder or to nothing, a folder): the
    // listing leaves them out, and each is named once in the report.
    void add_special_entries() {
        DIR* dir = ::opendir(folder_.c_str());
        if (!dir) return;
        std::vector<std::string> special;
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (::fnmatch("*.xml", name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
            struct stat st {};
            if (::stat((folder_ + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) continue;
            special.push_back(utf8_to_latin1(name));
        }
        ::closedir(dir);
        std::sort(special.begin(), special.end());
        for (const std::string& name : special) {
            if (names_.size() >= spec_.file_limit) break;
            names_.insert(std::upper_bound(names_.begin(), names_.end(), name), name);
        }
    }

    // ------------------------------------------------------------ report

    // One report line of the current file: its name on the file's first line
    // and on the first line of a page.
    void print(const Fault& f) {
        if (fatal_) return;
        std::string line(132, ' ');
        if (first_line_of_file_ || report_.will_begin_page()) {
            // A control character of the name would break the report's line.
            std::string shown = name_.substr(0, 65);
            for (char& c : shown)
                if (c != '\\' && bad_name_char(c)) c = '?';
            pgms::place_at(line, 1, shown);
            if (first_line_of_file_) run_.tell(shown);  // the screen that started the run says it too
        }
        Text<kMessageWidth> text;
        if (f.message > 0) {
            Num<5> number;
            number.set(Decimal(f.message % 100000));
            call(routines::STDR0029, number, text);
        } else {
            text.set(utf8_to_latin1(f.text));
        }
        pgms::place_at(line, 67, text.view());
        run_.tell("  " + std::string(text.trimmed()));
        first_line_of_file_ = false;
        if (!run_.file_ok(report_.line(line, 1), "ADMRRECE")) fatal_ = true;
    }
    // A line for a file the run could not deal with (left in the folder or
    // not moved): the run does not answer "00000".
    // The run's failure says what the file layer met, when it met
    // something (the disk full, a link, no permission).
    void trouble(std::string_view own) {
        const std::string cause = files::take_failure_cause();
        run_.work_failed(cause.empty() ? std::string(own) : std::string(own) + ": " + cause);
        print(own);
    }
    // The same for a file that could not be moved between the folders: the
    // run's headline says so (01507) rather than a failed read.
    void move_trouble(std::string_view own) {
        move_failed_ = true;
        trouble(own);
    }
    void print(std::string_view own) { print(Fault::own(std::string(own))); }
    // A database step of the file failed: `own` says which, unless the
    // connection is lost, when the line says so, as every run stopped by
    // the loss does (the run stops at this file). The message column names
    // the file too when it fits there; the file's column names it always.
    void database_trouble(std::string_view own) {
        if (!run_.stop_at_lost_connection("ao importar o arquivo " + name_native_)) return trouble(own);
        const std::string line = pgms::lost_connection_line(name_);
        print(Fault::own(latin1_to_utf8(line.size() <= kMessageWidth ? line : pgms::lost_connection_line({}))));
    }

    // ------------------------------------------------------------ one file

    void import_one(const std::string& name) {
        files::take_failure_cause();  // a cause an earlier file left is not this file's
        name_ = name;
        first_line_of_file_ = true;
        if (std::any_of(name.begin(), name.end(), bad_name_char)) {
            print(kBadName);
            return;
        }
        name_native_ = latin1_to_utf8(name);
        path_ = folder_ + "/" + name_native_;
        struct stat st {};
        if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            print(kLink);
            return;
        }
        // The rows keep the file's path under "ESPERA" whole, and the
        // receiving screen moves the file by it: a file whose path would
        // not fit is left where it is before anything is stored, and the
        // run answers 01472.
        if (waiting_path(name_).size() > kAttachmentWidth) {
            if (path_past_column_.empty()) path_past_column_ = waiting_path(name_);
            print(kPathTooLong);
            return;
        }

        switch (name_imported()) {
        case Check::Found:
            if (stored_in_waiting_) {
                // Its rows stand and name the file in "ESPERA": it goes there.
                if (move_into("ESPERA")) print(kFoundStored);
                else move_trouble(kNotToWaiting);
                return;
            }
            return refuse({Fault::of(messages::kFileAlreadyImported)});
        case Check::Failed: return database_trouble(kCheckFailed);
        case Check::Free: break;
        }

        std::string bytes;
        const auto found = files::regular_file_size(path_);
        if (!found) return trouble(kUnreadable);
        const std::uint64_t size = *found;
        if (size == 0) return refuse({Fault::own(std::string(kEmptyFile))});
        if (size > kMaxFileBytes) return refuse({Fault::own(std::string(kTooLarge))});
        bytes.resize(size);
        files::ByteStream in;
        const bool read = in.open(path_, files::Access::read) == files::kByteOk &&
                          in.read(0, {bytes.data(), bytes.size()}) == files::kByteOk;
        in.close();
        if (!read) return trouble(kUnreadable);

        ServerStamp today;
        run_.server_stamp(today);
        ReadResult doc;
        try {
            doc = spec_.reader(ReadInput{bytes, cnpj_.view(), name_, today.date.view()});
        } catch (const std::exception&) {
            return trouble(kReaderFailed);
        }
        bytes = std::string();
        if (!doc.faults.empty()) return refuse(std::move(doc.faults));
        if (!within_limits(doc.rows)) return refuse({Fault::own(std::string(kTooManyRows))});
        if (!doc.access_key.empty()) {
            switch (key_imported(doc.access_key)) {
            case Check::Found:
                return refuse({Fault::own(std::string(spec_.key_name) + " já existe: " + doc.access_key)});
            case Check::Failed: return database_trouble(kCheckFailed);
            case Check::Free: break;
            }
        }
        write(doc.rows);
    }

    static bool within_limits(const PreparedRows& rows) {
        if (rows.lines.size() > kMaxLines || rows.installments.size() > kMaxInstallments ||
            rows.references.size() > kMaxReferences)
            return false;
        return std::all_of(rows.lines.begin(), rows.lines.end(),
                           [](const PreparedLine& l) { return l.lots.size() <= kMaxLotsPerLine; });
    }

    // The document is refused: its faults are printed and the file goes
    // into "ERRO".
    void refuse(std::vector<Fault> faults) {
        if (faults.size() > spec_.error_limit) faults.resize(spec_.error_limit);
        const std::size_t printed = std::min(faults.size(), spec_.printed_limit);
        for (std::size_t i = 0; i < printed && !fatal_; ++i) print(faults[i]);
        if (fatal_) return;  // the run ends; the file stays for the next one
        if (!move_into("ERRO")) move_trouble(kNotToError);
    }

    std::string subfolder_path(std::string_view sub) const {
        return folder_ + "/" + std::string(sub) + "/" + name_native_;
    }

    // Moves the file into a subfolder of the import folder, made when
    // missing; never over a file of the same name.
    bool move_into(std::string_view sub) {
        files::make_folder(folder_ + "/" + std::string(sub));
        return files::rename_file(path_, subfolder_path(sub)) == files::kByteOk;
    }

    // ------------------------------------------------------------ duplicates

    Check name_imported() {
        db::SqlBuilder sql;
        sql << "SELECT WRENF_ANEXO FROM UTLWRENF WHERE WRENF_ANEXO LIKE ";
        sql.text(contains_pattern(name_)) << " ESCAPE '!'";
        db::Query q(ctx_);
        q.exec(sql);
        char anexo[100];
        q.bind(anexo);
        bool found = false;
        stored_in_waiting_ = false;
        const std::string waiting = waiting_path(name_);
        while (!found && q.fetch()) {
            const std::string_view path(anexo, sizeof anexo);
            if (last_part(path) != name_) continue;
            found = true;
            // The path its rows name, in this folder's "ESPERA", with
            // nothing there (a commit the run that made it could not tell).
            std::string_view whole = path.substr(0, path.find_last_not_of(' ') + 1);
            struct stat st {};
            stored_in_waiting_ = whole == waiting && ::lstat(subfolder_path("ESPERA").c_str(), &st) != 0 &&
                                 errno == ENOENT;
        }
        const bool failed = q.failed();
        q.close();
        if (found) return Check::Found;
        return failed ? Check::Failed : Check::Free;
    }

    Check key_imported(std::string_view key) {
        Text<44> k(key);
        db::SqlBuilder sql;
        sql << "SELECT WRENF_CHAVE_NFE FROM UTLWRENF WHERE WRENF_CHAVE_NFE = ";
        sql.text(k);
        return any_row(sql, 44);
    }

    // Whether the statement (of one column, `width` characters) gives a row.
    Check any_row(const db::SqlBuilder& sql, std::size_t width) {
        db::Query q(ctx_);
        q.exec(sql);
        std::string column(width, ' ');
        q.bind(std::span<char>(column.data(), column.size()));
        const bool found = q.fetch();
        const bool failed = q.failed();
        q.close();
        if (found) return Check::Found;
        return failed ? Check::Failed : Check::Free;
    }

    // ------------------------------------------------------------ writing

    // The key time of the document: the server's date and time, read again
    // until it differs from the last document's, so that no two documents
    // share a key. False when the time does not move on.
    bool key_time(ServerStamp& stamp) {
        for (int poll = 0; poll < kKeyTimePolls; ++poll) {
            if (poll > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run_.server_stamp(stamp);
            if (stamp.moment() != last_key_) return true;
        }
        return false;
    }

    void write(const PreparedRows& rows) {
        ServerStamp stamp;
        if (!key_time(stamp)) return trouble(kClockStuck);
        last_key_ = stamp.moment();
        const RowKey key{run_.company().str(), run_.unit().str(), stamp.date.view(), stamp.time.view(),
                         run_.user().str()};
        const std::string attachment = waiting_path(name_);

        db::Transaction tx;
        if (!tx.begin(ctx_)) {
            write_failed_ = true;
            return database_trouble(kWriteFailed);
        }
        bool ok = true;
        db::StatementRunner w(ctx_);
        db::SqlBuilder sql;
        const auto run = [&](auto&& build) {
            if (!ok) return;
            sql.clear();
            try {
                build(sql);
            } catch (const db::SqlValueError&) {
                ok = false;
                return;
            }
            w.run(sql);
            if (w.failed()) ok = false;
        };
        run([&](db::SqlBuilder& s) { header_statement(s, key, rows.header, attachment, spec_.widths); });
        for (const PreparedLine& line : rows.lines) {
            run([&](db::SqlBuilder& s) { line_statement(s, key, line.row, spec_.widths); });
            for (const LotRow& lot : line.lots) run([&](db::SqlBuilder& s) { lot_statement(s, key, lot); });
        }
        for (std::size_t i = 0; i < rows.installments.size(); ++i)
            run([&](db::SqlBuilder& s) { installment_statement(s, key, i + 1, rows.installments[i]); });
        for (const ReferenceRow& ref : rows.references)
            run([&](db::SqlBuilder& s) { reference_statement(s, key, ref); });
        if (!ok) {
            tx.rollback();
            write_failed_ = true;
            return database_trouble(kWriteFailed);
        }
        if (!move_into("ESPERA")) {
            tx.rollback();
            return move_trouble(kNotToWaiting);
        }
        if (!tx.commit()) {
            // A lost connection leaves the commit's outcome unknown: look
            // for the document's header row once the connection is back.
            if (db::connection_lost(ctx_.conn)) {
                const Check stored = db::restore(ctx_.conn) == db::Restored::reconnected ? header_stored(key)
                                                                                         : Check::Failed;
                if (stored == Check::Found) {
                    run_.work_failed(std::string(kCommittedAfterAll));
                    print(kCommittedAfterAll);
                    return;
                }
                if (stored != Check::Free) {
                    // Whether the rows stand cannot be told: the file goes
                    // back to the folder, where the next run finds them by
                    // its name (or imports it when they are not there), and
                    // the report says the outcome is unknown and where the
                    // file is kept.
                    write_failed_ = true;
                    trouble(kOutcomeUnknown);
                    print(files::rename_file(subfolder_path("ESPERA"), path_) == files::kByteOk ? kKeptInFolder
                                                                                                : kKeptInWaiting);
                    return;
                }
            }
            write_failed_ = true;
            trouble(kWriteFailed);
            if (files::rename_file(subfolder_path("ESPERA"), path_) != files::kByteOk) move_trouble(kLeftInWaiting);
        }
    }

    // Whether the document's header row is stored (read after a restore).
    Check header_stored(const RowKey& key) {
        Text<2> company(key.company);
        Text<8> unit(key.unit), date(key.date);
        Text<10> time(key.time);
        db::SqlBuilder sql;
        sql << "SELECT WRENF_HORA FROM UTLWRENF WHERE WRENF_EMPRESA = ";
        sql.text(company) << " AND WRENF_UNIDADE = ";
        sql.text(unit) << " AND WRENF_DATA = ";
        sql.text(date) << " AND WRENF_HORA = ";
        sql.text(time);
        return any_row(sql, 10);
    }

    const ImportSpec& spec_;
    pgms::BatchRun& run_;
    db::DbContext ctx_;
    pgms::ReportPages report_;
    Text<21> run_stamp_;
    std::string folder_;         // path of this system (UTF-8)
    std::string folder_latin1_;  // the same in Latin-1, as fields hold it
    Num<15> cnpj_;
    bool locked_ = false;
    bool fatal_ = false;
    bool move_failed_ = false;   // a file could not be moved between the folders
    bool write_failed_ = false;  // a document's rows could not be written
    std::string path_past_column_;  // the first file path under "ESPERA" too long for WRENF_ANEXO, Latin-1
    std::vector<std::string> names_;  // Latin-1
    std::string last_key_;            // date and time of the last document's key
    // The current file.
    std::string name_;         // Latin-1, as listed
    std::string name_native_;  // UTF-8
    std::string path_;
    bool first_line_of_file_ = true;
    bool stored_in_waiting_ = false;  // set by name_imported()
};

}  // namespace

std::span<const std::size_t> ImportProgram::parameters() const { return pgms::BatchListParams::list(); }

int run_import(const ImportSpec& spec, Args batch_list) {
    pgms::BatchRun run(batch_list, spec.program_id);
    if (run.may_start()) Importer(spec, run).run();
    run.end();
    return 0;
}

}  // namespace erp::mtl
