// TLSP0002 receiving-interface manager, started by the operating system: the
// user logs in through the login (mode "2"), the program takes its program
// lock, reads the user's settings (importer, interval, print option) and the
// folder of the suppliers' XML files, and then answers the screen's events:
// the importer run ("TEXTO"), the folder check, the company's parameter
// records, the import report ("IMPRIMIR"), the print options, the
// configuration dialog and the clean-up of old interface rows. At the end it
// writes the settings and the folder back, releases its own locks, removes
// its connection row and disconnects.
//
// Only the two importers of this system run: any other importer id is
// refused with "Opção Inválida", at the configuration and at the run. The
// clean-up removes rows only while this session holds the clean-up lock and
// the limit date on screen is a valid date, in one transaction that a
// failing removal rolls back; the lock is released afterwards either way.
// The end releases only the locks this program took, so that invoices the
// same user holds open in the receiving screen stay locked. A file error on
// the run-parameter file is reported and ends the program through its end
// step, so that nothing it holds is left behind.
#include "pgms/TLS/TLSP0002.hpp"
#include "messages/0200.hpp"
#include "messages/1500.hpp"
#include "messages/read_failed.hpp"
#include "pgms/TLS/validation.hpp"

#include <string>

#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CHK/CHK00079.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00103.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/DEL/DA066R01.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "routines/TLS/TLSP0002.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::tls {

namespace {

constexpr std::string_view kProgramId = "TLSP0002";

constexpr frame::FrameSpec kSpec{
    .program_id = kProgramId,
    .version = "01.07",
    .version_date = "25/10/18",
    .screenset = kManagerScreenset,
    .data_version = 1,
    .block_size = sizeof(ManagerScreen),
    .head_offset = offsetof(ManagerScreen, head),
    .mode_offset = offsetof(ManagerScreen, mode),
    .letter_offset = offsetof(ManagerScreen, letter),
    .result_offset = offsetof(ManagerScreen, result),
    .letters = "HACPBOEI",
    .settings_store = frame::SettingsStore::company_unit,
    .wait_at_start = false,       // the login shows its own window first
    .launcher_started = false,    // the executable ends with its own end step
    .releases_locks = false,      // its end step releases them
    .ends_on_file_error = false,  // a file error ends it through its end step
};

constexpr std::string_view kLoginCaption = "TEREL - Gerenciador de Interface de Recebimento";
constexpr std::string_view kPrintCaption = "Relat\xF3rio de Importacao de Recebimento";
constexpr std::string_view kDefaultPrintOption = "12";
constexpr std::string_view kDefaultImporter = "MTLI0011";
constexpr int kDefaultInterval = 300;  // "000300"
constexpr std::string_view kImportReport = "TLSI0002";
constexpr std::string_view kParameterFile = "UTLLRECE";
constexpr std::string_view kInterfaceLock = "UTLWRECE";
constexpr std::string_view kCleanUpKey = "LIMPEZA";

constexpr std::string_view kPathStore = routines::CHK00079;
constexpr std::string_view kRecordLock = routines::CHK00250;
constexpr std::string_view kImmediateRun = routines::STDR0007;
constexpr std::string_view kTempPath = routines::STDR0039;
constexpr std::string_view kDateCheck = routines::STDR0013;

// The importers this manager may run.
bool known_importer(std::string_view id) { return id == "MTLI0011" || id == "ZELI0001"; }

}  // namespace

class TLSP0002 : public frame::Screen<TLSP0002> {
public:
    TLSP0002() : Screen(kSpec, s_.bytes()) {}

    std::span<const std::size_t> parameters() const override { return {}; }

    int run(Args) override { return run_frame(saved_.first_call.data()[0]); }

private:
    // ---------------------------------------------------------------- start
    void reset() override {
        s_ = ManagerScreen{};
        s_.header_end.set("0");
        saved_ = SessionRecord{};
        saved_.first_call.set("S");
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
        program_lock_flag_.clear();
        print_option_.clear();
        settings_code_.clear();
        settings_.clear();
        clean_up_lock_held_ = false;
    }

    // LOGIN-STEP and, after a login, START-STEP.
    void start() override {
        auto login = launch("GENP0004");
        if (!login) {
            saved_.first_call.set("N");
            end_screen();
            set_result(0);
            return;
        }
        SessionRecord record;
        record.starter_id.set(kProgramId);
        record.user_priority.set(Decimal(0));
        record.flag.set("N");
        record.first_call.set("S");
        record.caller_caption.set(kLoginCaption);
        record.login_reply().login_mode.set("2");
        record.login_reply().asking_program.set(kProgramId);
        call(login->path_text(), record, env_, conn_);
        saved_ = record;
        if (saved_.user_id.trimmed().empty()) {
            saved_.first_call.set("N");
            end_screen();
            return;
        }
        s_.connection_code = saved_.login_reply().connection_code;
        s_.database_type = saved_.database_type;
        saved_.first_call.set("S");
        continue_screen();
        if (!ok()) return;
        captions();
        start_reads();
    }

    // The three window titles, each ending with the login's version text up
    // to its first NUL.
    void captions() {
        const std::string_view v = saved_.login_reply().version_text.view();
        const std::string version(v.substr(0, v.find('\0')));
        s_.main_caption.set("TEREL - Interface de Recebimento - Vers\xE3o " + version);
        s_.configuration_caption.set("TEREL - Configura\xE7\xE3o para Interface de Recebimento - Vers\xE3o " +
                                     version);
        s_.clean_up_caption.set("TEREL - Limpeza dos Arquivos de Interfaces - Vers\xE3o " + version);
    }

    void start_reads() {
        s_.head.help_number.set(Decimal(frame::kWaitHelp));
        wait_indicator(true);
        program_lock_flag_.set("N");
        program_lock();
        if (ok()) {
            call(routines::STDR0033, stamp_, saved_.company, saved_.unit, saved_.database_type, env_, conn_);
        }
        if (ok()) read_user_settings();
        if (ok()) read_folder();
        wait_indicator(false);
    }

    // PROGRAM-LOCK-STEP: the program lock keeps a second copy out while
    // this one holds it.
    void program_lock() {
        lock_call('6', {}, {});
        if (!ok()) program_lock_flag_.set("S");
    }
    bool holds_program_lock() const { return program_lock_flag_ == "N"; }

    // The user's settings: stored values ("A" at the end) or the defaults
    // ("I").
    void read_user_settings() {
        if (read_settings()) {
            const auto& r = settings_record();
            print_option_ = r.print_option;
            s_.importer_id = r.importer_id;
            s_.import_interval = r.import_interval;
            return;
        }
        print_option_.set(kDefaultPrintOption);
        s_.importer_id.set(kDefaultImporter);
        s_.import_interval.set(Decimal(kDefaultInterval));
    }

    void read_folder() {
        path_call('1');
        s_.import_folder.set(path_.view());
    }

    // ---------------------------------------------------------------- end
    void end_step() override {
        const bool logged_in = !saved_.user_id.trimmed().empty();
        const bool connected = conn_.get() != 0;
        if (logged_in && connected && holds_program_lock()) {
            auto& r = settings_record();
            r.print_option = print_option_;
            r.importer_id = s_.importer_id;
            r.import_interval = s_.import_interval;
            write_settings();
            path_.set(s_.import_folder.view());
            path_call('2');
            release_locks();  // this program's locks only
        }
        if (logged_in && connected) {
            Text<1> op("1");
            call(routines::DA008R01, op, saved_.user_id, saved_.database_type, env_, conn_);
        }
        if (connected) call(routines::STDR0021, env_, conn_);
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
    }

    frame::SessionView session() override {
        return {arg(saved_.user_id), arg(saved_.database_type), arg(env_), arg(conn_), arg(saved_.company),
                arg(saved_.unit)};
    }

    // ---------------------------------------------------------------- calls
    ManagerSettings& settings_record() { return field_at<ManagerSettings>(settings_.bytes()); }

    void path_call(char code) {
        Text<1> op(std::string_view(&code, 1));
        Text<8> id(kProgramId);
        Num<2> number(Decimal(1));
        Num<5> rc;
        Num<5>& result = code == '1' ? s_.result : rc;
        call(kPathStore, op, saved_.user_id, id, number, path_, result, saved_.company, saved_.unit,
             saved_.database_type, env_, conn_);
    }

    // CHK00250 with mode "M" for this user and program; its answer in
    // RESULT-CODE.
    void lock_call(char op, std::string_view table, std::string_view key) {
        Text<1> operation(std::string_view(&op, 1)), mode("M");
        Text<8> id(kProgramId);
        name_.set(table);
        Text<80> k(key);
        call(kRecordLock, operation, mode, saved_.user_id, id, name_, k, s_.result, saved_.company, saved_.unit,
             saved_.database_type, env_, conn_);
    }

    void release(char op, std::string_view table, std::string_view key) {
        Text<1> operation(std::string_view(&op, 1));
        Text<8> id(kProgramId);
        name_.set(table);
        Text<80> k(key);
        call(frame::kLockRelease, operation, saved_.user_id, id, name_, k, saved_.database_type, env_, conn_);
    }

    // ---------------------------------------------------------------- steps
    // "CAMINHO-ARQ": whether the import folder exists and can be read.
    void folder_check() {
        if (!ok()) return;
        Text<1> op("6");
        Text<256> second;
        call(routines::STDR0002, op, s_.import_folder, second, s_.result, saved_.database_type, env_, conn_);
    }

    // "INICIA-TABELA": the company's parameter records, the company's data
    // and the partner-type list; the first failure stops the reads.
    void parameter_reads() {
        reader(routines::CHK00103, receiving_parameters_);
        reader(routines::CHK00097, stock_parameters_);
        reader(routines::CHK00143, fiscal_parameters_);
        reader(routines::CHK00142, purchase_parameters_);
        reader(routines::CHK00158, company_parameters_);
        reader(routines::CHK00096, cost_parameters_);
        if (ok()) {
            Text<1> op("L");
            company_kind_.clear();
            company_code_.clear();
            call(routines::CHK00144, op, company_kind_, company_code_, company_name_, company_cnpj_,
                 company_cpf_, company_doc_kind_, company_registration_, receiving_state_, receiving_country_,
                 s_.result, saved_.company, saved_.unit, saved_.database_type, env_, conn_);
        }
        if (ok()) {
            Text<14> key;
            call(routines::CBXP0019, s_.list_code, s_.supplier_partner_type, key, s_.list_count, s_.list,
                 s_.result, saved_.database_type, env_, conn_);
        }
    }

    template <class Record>
    void reader(std::string_view path, Record& record) {
        if (!ok()) return;
        Text<1> op("1");
        call(path, op, record, s_.result, saved_.company, saved_.unit, saved_.database_type, env_, conn_);
    }

    // "TEXTO": the configured importer, run now over the import folder.
    void importer_run() {
        s_.indicators.clear();
        if (!known_importer(s_.importer_id.view())) {
            set_result(messages::kInvalidOption);
            return;
        }
        batch_run('C', s_.importer_id.view(), s_.import_folder.view());
    }

    // "IMPRIMIR": the import report.
    void report_run() {
        wait_indicator(true);
        batch_run('I', kImportReport, {});
        wait_indicator(false);
    }

    // Writes the run-parameter file (heading, folder) and has STDR0007 run
    // the batch program with kind letter + print option.
    void batch_run(char kind_letter, std::string_view program, std::string_view folder) {
        RunParameters record;
        record.heading = saved_.heading;
        record.folder.set(folder);
        Text<1> kind("N");
        Text<8> caller(kProgramId);
        Text<256> path;
        call(kTempPath, kind, caller, name_, path, saved_.database_type, env_, conn_);
        name_.set(kParameterFile);
        if (!write_parameters(std::string(path.trimmed()), record)) return;
        Text<1> mode("I");
        Text<3> run_kind(std::string(1, kind_letter) + std::string(print_option_.view()));
        Text<8> id(program);
        call(kImmediateRun, mode, run_kind, path, id, caller, s_.result, saved_.user_id, saved_.company,
             saved_.unit, saved_.database_type, env_, conn_);
        cancel(kImmediateRun);
        continue_screen();
    }

    // One record; false after a file error, which has been reported and
    // ends the program through its end step.
    bool write_parameters(const std::string& path, const RunParameters& record) {
        files::LineFile file(path);
        const std::string_view bytes(reinterpret_cast<const char*>(&record), sizeof record);
        files::FileStatus st = file.open(files::OpenMode::output);
        if (failed(st)) return false;
        if (st.ok()) st = file.write(bytes);
        if (failed(st)) return false;
        st = file.close();
        return !failed(st);
    }

    bool failed(const files::FileStatus& st) {
        if (!file_failed(kParameterFile, st)) return false;
        end_screen();
        return true;
    }

    // "LIMPEZA": the clean-up lock, only when no interface invoice is locked.
    void clean_up_lock() {
        lock_call('5', kInterfaceLock, {});
        if (!ok()) {
            set_result(messages::kRecordsBeingUpdated);
            return;
        }
        lock_call('1', kInterfaceLock, kCleanUpKey);
        clean_up_lock_held_ = ok();
    }

    // "DATA-LIMITE".
    void limit_date_check() {
        if (!ok()) return;
        call(kDateCheck, s_.limit_date, s_.result);
    }

    // "P" on "DBOX-TLSP0002": the configuration stands when its importer is
    // one of this system's; it is saved at the end.
    void configuration_confirm() {
        s_.indicators.clear();
        if (!known_importer(s_.importer_id.view())) {
            set_result(messages::kInvalidOption);
            return;
        }
        db::run_save(context(), [] { return 0; });
    }

    // "P" on "DBOX2-TLSP0002": the interface rows up to the limit date, in
    // one transaction, only under the clean-up lock and with a valid date.
    void clean_up_confirm() {
        s_.indicators.clear();
        if (clean_up_lock_held_) lock_call('1', kInterfaceLock, kCleanUpKey);
        if (!clean_up_lock_held_ || !ok()) {
            set_result(messages::kRecordsBeingUpdated);
            return;
        }
        call(kDateCheck, s_.limit_date, s_.result);
        if (!ok()) return;
        const bool removed = db::run_save(context(), [this] {
            Text<1> op("7");
            return call(routines::DA066R01, op, s_.limit_date, s_.invoice_time, s_.log_line,
                        saved_.company, saved_.unit, saved_.database_type, env_, conn_);
        });
        if (!removed) set_result(messages::kReadFailed);
        clean_up_release();
    }

    // "B" on "UTLWRECE" and the end of the clean-up.
    void clean_up_release() {
        release('3', kInterfaceLock, kCleanUpKey);
        clean_up_lock_held_ = false;
    }

    // "B" on "ADMANRMC".
    void receiving_note_release() { release('2', "ADMANRMC", {}); }

    // "I": the print options; the option goes over reversed and comes back
    // reversed.
    void on_other(char letter) override {
        if (letter != 'I') return;
        auto started = launch("GENP0018");
        if (!started) {
            set_result(0);
            return;
        }
        SessionRecord record = saved_;
        record.flag.set("N");
        record.first_call.set("S");
        record.start_mode.clear();
        record.parameters.clear();
        give_print_choice(record, print_option_, kProgramId);
        record.caller_caption.set(kPrintCaption);
        call(started->path_text(), record, env_, conn_);
        cancel(started->path_text());
        take_print_choice(record, print_option_);
        continue_screen();
    }

    // "O": the options dialog with the data block's option codes and help
    // number.
    void on_options() override {
        call(frame::kOptions, s_.option_code_1, s_.option_code_2, s_.head.help_number, saved_.user_id,
             saved_.database_type);
        continue_screen();
    }

    db::DbContext context() {
        return db::DbContext::from_fields(saved_.database_type.view(), arg(env_), arg(conn_));
    }

    ManagerScreen s_;
    SessionRecord saved_;          // SAVED-SESSION-RECORD
    Bin4 env_, conn_;
    Text<1> program_lock_flag_;    // "N" held, "S" refused
    Text<2> print_option_;         // PRINT-OPTION
    Text<256> path_;               // the import folder as CHK00079 keeps it
    Text<8> name_;                 // lock table name and file name
    Text<21> stamp_;               // the server's date and time at start
    bool clean_up_lock_held_ = false;
    // The company's parameter records, for the checks of the imported
    // invoices.
    Text<50> receiving_parameters_;
    Text<99> stock_parameters_;
    Text<157> fiscal_parameters_;
    Text<124> purchase_parameters_;
    Text<151> company_parameters_;
    Text<77> cost_parameters_;
    Text<1> company_kind_;
    Num<5> company_code_;
    Text<55> company_name_;
    Num<15> company_cnpj_;
    Num<11> company_cpf_;
    Text<1> company_doc_kind_;
    Text<15> company_registration_;
    Text<2> receiving_state_;      // RECEIVING-STATE
    Text<2> receiving_country_;    // RECEIVING-COUNTRY
    // The validation run over the imported invoices: its cursors, rows and
    // derived values between the events.
    ValidationRun validation_{s_,
                              {saved_, env_, conn_, receiving_parameters_, cost_parameters_, fiscal_parameters_,
                               purchase_parameters_, receiving_state_, receiving_country_, stock_parameters_}};

    template <void (ValidationRun::*Step)()>
    void step() {
        (validation_.*Step)();
    }

public:
    static constexpr auto events = frame::events<TLSP0002>({
        {'C', "SOBRE", &TLSP0002::about},
        {'C', "BLOQUEIA-PGM", &TLSP0002::program_lock},
        {'C', "CAMINHO-ARQ", &TLSP0002::folder_check},
        {'C', "INICIA-TABELA", &TLSP0002::parameter_reads},
        {'C', "TEXTO", &TLSP0002::importer_run},
        {'C', "IMPRIMIR", &TLSP0002::report_run},
        {'C', "LIMPEZA", &TLSP0002::clean_up_lock},
        {'C', "DATA-LIMITE", &TLSP0002::limit_date_check},
        {'P', "DBOX-TLSP0002", &TLSP0002::configuration_confirm},
        {'P', "DBOX2-TLSP0002", &TLSP0002::clean_up_confirm},
        {'B', "ADMANRMC", &TLSP0002::receiving_note_release},
        {'B', "UTLWRECE", &TLSP0002::clean_up_release},
        {'C', "INI-ROTINA1", &TLSP0002::step<&ValidationRun::open_header>},
        {'C', "LE-ROTINA1", &TLSP0002::step<&ValidationRun::fetch_header>},
        {'C', "BLOQ-ROTINA1", &TLSP0002::step<&ValidationRun::lock_header>},
        {'C', "CRI-ROTINA1", &TLSP0002::step<&ValidationRun::check_header>},
        {'C', "INI-ROTINA2", &TLSP0002::step<&ValidationRun::open_lines>},
        {'C', "LE-ROTINA2", &TLSP0002::step<&ValidationRun::fetch_line>},
        {'C', "CRI-ROTINA2", &TLSP0002::step<&ValidationRun::check_line>},
        {'C', "ATU-ROTINA2", &TLSP0002::step<&ValidationRun::write_line>},
        {'C', "INI-ROTINA3", &TLSP0002::step<&ValidationRun::open_lots>},
        {'C', "LE-ROTINA3", &TLSP0002::step<&ValidationRun::fetch_lot>},
        {'C', "CRI-ROTINA3", &TLSP0002::step<&ValidationRun::check_lot>},
        {'C', "ATU-ROTINA3", &TLSP0002::step<&ValidationRun::write_lot>},
        {'C', "INI-ROTINA4", &TLSP0002::step<&ValidationRun::open_instalments>},
        {'C', "LE-ROTINA4", &TLSP0002::step<&ValidationRun::fetch_instalment>},
        {'C', "CRI-ROTINA4", &TLSP0002::step<&ValidationRun::check_instalment>},
        {'C', "ATU-ROTINA4", &TLSP0002::step<&ValidationRun::write_instalment>},
        {'C', "CRI-ROTINA5", &TLSP0002::step<&ValidationRun::instalments_required>},
        {'C', "ATU-ROTINA1", &TLSP0002::step<&ValidationRun::write_header>},
        {'C', "LIB-ROTINA1", &TLSP0002::step<&ValidationRun::release_header>},
    });
};
ERP_REGISTER_SCREEN(TLSP0002, kSpec, routines::TLSP0002);

}  // namespace erp::tls
