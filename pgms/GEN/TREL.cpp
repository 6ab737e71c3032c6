// TREL main program (also delivered as GENP0008; both identify themselves as
// "GENP0008"): logs the user in through the login program, builds the
// session areas, shows the user's menu tree one level at a time, starts the
// chosen programs, outside commands and batch runs, and at the end saves the
// user's settings, releases the user's record locks, removes the session's
// connection row and disconnects.
//
// No parameters. Its own session record, the copy of the session the login
// returned (SESSION-COPY), the common area and the two handles live in its
// storage for the whole run.
//
// Beyond the plain menu flow:
// - every start of an option (program, command, batch run) reads the chosen
//   row again through the menu reader and checks its password, priority and
//   availability then, whatever the screen was shown before;
// - the immediate batch run goes through the launcher's checks like any start,
//   and is taken off the launcher's table when it has run;
// - an outside command runs without a shell, and the connection code and
//   USER-ID placed into its line may hold only letters, digits, "_", "-", ".";
// - a new login from the running menu first ends the current session;
// - after the login the user's single session is checked again, so that of
//   two logins of the same user at the same moment only one reaches the menu;
// - a file error is reported and leaves the user in the menu;
// - a started program that cannot be called is taken off the launcher's
//   table again, so that it is not held as running.
#include "pgms/GEN/TREL.hpp"

#include <optional>

#include "messages/0200.hpp"
#include "messages/0600.hpp"
#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/trel_common.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00081.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/GEN/GENP0008.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::gen {

namespace trel_local {
namespace {

constexpr frame::FrameSpec kSpec{
    .program_id = "GENP0008",
    .version = "01.10",
    .version_date = "14/03/18",
    .screenset = kMainScreenset,
    .data_version = 15,
    .block_size = sizeof(MainScreen),
    .head_offset = offsetof(MainScreen, head),
    .mode_offset = offsetof(MainScreen, action.mode),
    .letter_offset = offsetof(MainScreen, action.letter),
    .result_offset = offsetof(MainScreen, result),
    .letters = "RHAILCPOE",
    .wait_at_start = false,        // only around the menu load and the user read
    .launcher_started = false,     // the executable ends with its session end
    .releases_locks = false,
    .ends_on_file_error = false,   // a file error leaves the user in the menu
};

constexpr int kConfirmRun = 2293;        // "Confirma a execução do Programa ?"
constexpr std::string_view kParameterFile = "PARMBTCH";  // logical name in file-error reports

}  // namespace

// The user's settings record of the menu (CHK00056).
struct MenuSettings {
    Text<2> batch_option;  // 1-2
    Text<78> kept_3;
};
static_assert(sizeof(MenuSettings) == 80);

class MainProgram : public frame::Screen<MainProgram> {
public:
    MainProgram() : Screen(kSpec, s_.bytes()) {}

    std::span<const std::size_t> parameters() const override { return {}; }

    int run(Args) override { return run_frame(copy_.first_call.data()[0]); }

private:
    // ---------------------------------------------------------------- frame steps
    void reset() override {
        s_ = MainScreen{};
        record_ = SessionRecord{};
        copy_ = SessionRecord{};
        copy_.first_call.set("S");
        common_ = CommonArea{};
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
        target_.clear();
        settings_op_.clear();
        settings_.clear();
        batch_option_.set("12");
    }

    // The login step: at start-up and for a new login from the running menu.
    void start() override {
        end_session();
        target_.set("GENP0004");
        auto login = launch("GENP0004");
        if (!login) {
            copy_.first_call.set("N");
            end_screen();
            set_result(0);
            return;
        }
        set_result(0);
        build_login_record();
        call(login->path_text(), record_, env_, conn_);
        copy_ = record_;
        common_from_session(copy_, common_);
        s_.user_id = copy_.user_id;
        if (copy_.user_id.trimmed().empty()) {
            copy_.first_call.set("N");
            end_screen();
            return;
        }
        if (Num<5> rc = session_check(); !succeeded(rc)) {
            message_box(rc);
            copy_.user_id.clear();  // nothing of this login is kept but the connection
            copy_.first_call.set("N");
            end_screen();
            return;
        }
        const LoginReplyArea& reply = copy_.login_reply();
        s_.connection_code = reply.connection_code;
        s_.second_connection = reply.second_connection;
        s_.user_selector = reply.user_selector;
        s_.user_priority = copy_.user_priority;
        s_.version_text = reply.version_text;
        s_.version_suffix = reply.version_suffix;
        copy_.first_call.set("S");
        continue_screen();
        std::string title = "TEREL - ";
        title += copy_.heading.trimmed();
        title += " - Vers\xE3o ";
        title += reply.version_text.view();
        s_.title.set(title);
        if (ok() && !screen_ended()) load_menu();
        if (ok() && !screen_ended()) {
            wait_indicator(true);
            read_user();
            wait_indicator(false);
        }
    }

    void on_options() override {
        call(frame::kOptions, s_.options_request, s_.options_answer, s_.head.help_number, copy_.user_id,
             copy_.database_type);
        continue_screen();
    }

    void on_other(char letter) override {
        if (letter == 'I') start_batch_reports();
        if (letter == 'L') start_fixed("GENP0015", [](SessionRecord&) {});
    }

    frame::SessionView session() override {
        return {arg(copy_.user_id), arg(copy_.database_type), arg(env_), arg(conn_)};
    }

    void end_step() override { end_session(); }

    // ---------------------------------------------------------------- session
    void build_login_record() {
        record_ = SessionRecord{};
        record_.starter_id.set("GENP0008");
        record_.flag.set("N");
        record_.first_call.set("S");
        record_.login_reply().asking_program.set("GENP0008");
        record_.caller_caption.set("TEREL - Conex\xE3o ao Sistema");
    }

    bool connected() const { return conn_.get() != 0; }

    // The login's check that the user has no other session ran before the
    // session was recorded; asked again now that it is, only one of two
    // logins of the same user at the same moment goes on (the other was
    // refused its connection row): "00349" for the other.
    Num<5> session_check() {
        Text<1> op("1");
        Text<15> session_field;
        Num<5> rc;
        call(routines::CHK00004, op, session_field, copy_.user_id, rc, copy_.company, copy_.unit,
             copy_.database_type, env_, conn_);
        return rc;
    }

    // Settings, record locks, connection row, connection: in this order, each
    // only when there is something to end. Afterwards no session is open.
    void end_session() {
        const bool user = !copy_.user_id.trimmed().empty();
        if (user && connected() && record_.set_for_a_call()) {
            as_record<MenuSettings>(settings_).batch_option = batch_option_;
            Text<8> id(kSpec.program_id);
            Num<5> rc;
            call(routines::CHK00056, settings_op_, copy_.user_id, id, settings_, rc, copy_.company,
                 copy_.unit, copy_.database_type, env_, conn_);
            Text<1> op("6");
            Text<8> table;
            Text<80> key;
            call(frame::kLockRelease, op, copy_.user_id, id, table, key, copy_.database_type, env_, conn_);
        }
        if (user && connected()) {
            Text<1> op("1");
            call(routines::DA008R01, op, copy_.user_id, copy_.database_type, env_, conn_);
        }
        if (connected()) call(routines::STDR0021, env_, conn_);
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
        copy_.user_id.clear();
    }

    void load_menu() {
        wait_indicator(true);
        Text<21> stamp;
        call(routines::STDR0033, stamp, copy_.company, copy_.unit, copy_.database_type, env_, conn_);
        show_date_time(stamp, s_.date, s_.time);
        settings_op_.clear();
        Text<8> id(kSpec.program_id);
        call(routines::CHK00056, settings_op_, copy_.user_id, id, settings_, s_.result, copy_.company,
             copy_.unit, copy_.database_type, env_, conn_);
        if (ok()) {
            batch_option_ = as_record<MenuSettings>(settings_).batch_option;
            settings_op_.set("A");
        } else {
            set_result(0);
            batch_option_.set("12");
            settings_op_.set("I");
        }
        s_.menu_level.clear();
        event().set("SELETOR");
        menu_reader("SELETOR");
        s_.menu_level.set(Decimal(1));
        s_.chosen_row.set(Decimal(1));
        s_.level_rows[0].set(Decimal(1));
        wait_indicator(false);
    }

    void read_user() {
        Text<1> op("2");
        Text<20> short_name;
        Text<8> password;
        Num<8> renewal;
        Text<4> selector;
        Num<1> priority;
        call(routines::CHK00081, op, copy_.user_id, s_.user_name, short_name, password, renewal, selector,
             priority, s_.start_programs[0], s_.start_programs[1], s_.start_programs[2], s_.start_programs[3],
             s_.start_programs[4], s_.result, copy_.database_type, env_, conn_);
    }

    // ---------------------------------------------------------------- menu
    // The level line: "Nivel" and the menu level.
    void level_text() { s_.level_text.set(std::string("Nivel ") + std::string(s_.menu_level.view())); }

    void menu_reader(std::string_view operation) {
        Text<18> op(operation);
        Text<8> caller(kSpec.program_id);
        call(kMenuReader, op, copy_.login_reply().user_selector, s_.menu_level, s_.menu_field, s_.chosen_row,
             s_.menu, s_.result, copy_.user_id, caller, copy_.company, copy_.unit, copy_.database_type, env_,
             conn_);
    }

    // The chosen row, or nullptr (and "Opção Inválida") outside 1 to 32.
    MenuRow* chosen() {
        const int n = s_.chosen_row.is_numeric() ? static_cast<int>(s_.chosen_row.value().to_int64()) : 0;
        if (n < 1 || n > static_cast<int>(menu_rows)) {
            set_result(messages::kInvalidOption);
            return nullptr;
        }
        return &s_.menu.rows[n - 1];
    }

    // The checks of a row: empty, priority, availability.
    void row_checks(const MenuRow& row) {
        if (row.text.trimmed().empty())
            set_result(messages::kInvalidOption);
        else if (row.priority.view()[0] < copy_.user_priority.view()[0])
            set_result(messages::kInvalidAccess);
        else if (row.unavailable())
            set_result(messages::kOptionNotAvailable);
    }

    // A check step reports its own outcome: a refusal of an earlier row
    // does not stand for this one.
    void choose_row() {
        set_result(0);
        if (MenuRow* row = chosen()) row_checks(*row);
    }

    // The chosen row read again from the menu, its password checked with the
    // one the user typed, then the row checks. nullptr when any fails.
    MenuRow* verified_option() {
        MenuRow* row = chosen();
        if (!row) return nullptr;
        set_result(0);
        row->password = s_.option_password;
        menu_reader("CONFERE-OPCAO");
        if (ok()) row_checks(*row);
        return ok() ? row : nullptr;
    }

    // C "SENHA-SELETOR": the option's password and checks, on their own.
    void option_password() { verified_option(); }

    void take_row() {
        MenuRow* row = chosen();
        if (!row) return;
        if (!row->target.trimmed().empty()) {
            s_.option_is_program.set("S");
            s_.option_target = row->target;
            s_.option_program.set(row->program_id());
            copy_.caller_caption.set(row->text.view());
            return;
        }
        s_.option_is_program.set("N");
        if (s_.menu_level.value() < Decimal(50)) {
            menu_reader("OPCAO-SELETOR1");
            if (ok()) path_step();
        }
    }

    void back() {
        if (!ok()) return;
        menu_reader("RETORNA");
        path_step();
    }

    // The rows chosen on each level, after a descent or a return.
    void path_step() {
        const int level = s_.menu_level.is_numeric() ? static_cast<int>(s_.menu_level.value().to_int64()) : 0;
        const int at = (level >= 1 && level <= 4) ? level - 1 : 4;
        s_.level_rows[at] = s_.chosen_row;
        for (int i = at + 1; i < 5; ++i) s_.level_rows[i].clear();
    }

    void properties() {
        MenuRow* row = chosen();
        if (!row) return;
        OptionProperties& p = s_.properties;
        p.text = row->text;
        p.priority = row->priority;
        p.availability = row->availability;
        p.availability_word.set(row->marked_available() ? "SIM" : "NAO");
        p.kind = row->kind;
        p.kind_word.set(row->starts_screen_program() ? "TELA" : row->starts_batch_program() ? "BATCH" : "EXTERNO");
        p.target = row->target;
    }

    void program_help() {
        MenuRow* row = chosen();
        if (!row) return;
        Text<1> op("A");
        Text<8> id(row->program_id());
        call(frame::kHelpViewer, op, event(), id, copy_.user_id, copy_.database_type, env_, conn_);
        continue_screen();
    }

    // ---------------------------------------------------------------- starts
    // Asks the launcher for a start; a refusal clears RESULT-CODE (the
    // launcher has shown why).
    std::optional<frame::Launch> ask_launcher(std::string_view id) {
        target_.set(id);
        auto started = launch(id);
        if (!started) {
            set_result(0);
            return std::nullopt;
        }
        target_ = started->target;
        set_result(0);
        return started;
    }

    // Calls a started program with its area and the handles and unloads it.
    // A program that cannot be called is taken off the launcher's table.
    void call_started(const frame::Launch& started, ArgView area) {
        const std::string path(started.path_text());
        try {
            call(path, area, env_, conn_);
        } catch (const CallError&) {
            launcher_release(started.target);
            set_result(messages::kInvalidOption);
        }
        cancel(path);
        continue_screen();
    }

    void launcher_release(const Text<8>& id) {
        Text<1> op("E");
        Text<8> caller(id.view()), target;
        Text<40> path;
        Num<5> rc;
        call(frame::kLauncher, op, caller, target, path, copy_.user_id, rc, env_, conn_);
    }

    // A start with the 386-byte record: copied from SESSION-COPY, first-call
    // flags set, caption and start parameters blank, then `fill`.
    // False when the launcher refused.
    template <class Fill>
    bool start_fixed(std::string_view id, Fill fill) {
        auto started = ask_launcher(id);
        if (!started) return false;
        prepare_record(false);
        fill(record_);
        call_started(*started, arg(record_));
        return true;
    }

    void prepare_record(bool with_caption) {
        record_ = copy_;
        record_.flag.set("N");
        record_.first_call.set("S");
        if (!with_caption) record_.caller_caption.clear();
        record_.start_mode.clear();
        record_.parameters.clear();
    }

    // A start of a menu option or start program: the area the area rule
    // picks for the id the launcher returned.
    void start_by_rule(const frame::Launch& started, bool with_caption) {
        if (area_form(started.target.view()) == AreaForm::session_record) {
            prepare_record(with_caption);
            call_started(started, arg(record_));
            return;
        }
        common_.flag.set("N");
        common_.first_call.set("S");
        common_.caller_caption.set(with_caption ? copy_.caller_caption.view() : "");
        common_.start_mode.clear();
        common_.start_key.clear();
        common_.key_tail.clear();
        call_started(started, arg(common_));
    }

    void start_option() {
        MenuRow* row = verified_option();
        s_.option_password.clear();
        if (!row) return;
        copy_.caller_caption.set(row->text.view());
        auto started = ask_launcher(row->program_id());
        if (!started) return;
        s_.option_program = started->target;
        s_.option_target.set(started->target.view());
        row->target.set(started->target.view());
        start_by_rule(*started, true);
    }

    void start_user_program() {
        auto started = ask_launcher(s_.start_program.view());
        if (started) start_by_rule(*started, false);
    }

    void start_lookup_window() {
        start_fixed("LKPW0151", [&](SessionRecord& r) {
            r.start_mode.set("1");
            as_record<SelectorLookupStart>(r.parameters).user_selector = copy_.login_reply().user_selector;
        });
    }

    void start_selector_help() {
        MenuRow* row = chosen();
        if (!row) return;
        const MenuRow shown = *row;
        start_fixed("GENP0016", [&](SessionRecord& r) {
            r.caller_caption = copy_.caller_caption;
            r.start_mode.set("X");
            SelectorHelpStart& p = as_record<SelectorHelpStart>(r.parameters);
            p.option_program = s_.option_program;
            p.option_text = shown.text;
            p.menu_field = s_.menu_field;
            p.chosen_row = s_.chosen_row;
            p.user_selector = copy_.login_reply().user_selector;
        });
    }

    void start_password_change() {
        start_fixed("GENP0001", [&](SessionRecord& r) {
            r.start_mode.set("2");
            PasswordChangeStart& p = as_record<PasswordChangeStart>(r.parameters);
            p.user_id = copy_.user_id;
            p.user_name = s_.user_name;
            p.user_selector = copy_.login_reply().user_selector;
            p.password_changed.set("N");
        });
    }

    // The batch-report window gets the batch option reversed in bytes
    // 186-187 and gives it back there. A refused start leaves it as it is.
    void start_batch_reports() {
        const bool started = start_fixed("GENP0018", [&](SessionRecord& r) {
            r.caller_caption.set("Relat\xF3rios em Batch do Sistema");
            give_print_choice(r, batch_option_, "GENP0008");
        });
        if (!started) return;
        take_print_choice(record_, batch_option_);
    }

    void run_command() {
        MenuRow* row = verified_option();
        s_.option_password.clear();
        if (!row) return;
        auto line = command_line(row->target, copy_.login_reply().connection_code.view(), copy_.company,
                                 copy_.user_id);
        if (!line) {
            set_result(messages::kInvalidCommand);
            return;
        }
        Text<1> op("A");
        Text<18> event("EXTERNO");
        call(kCommandRunner, op, event, *line, copy_.user_id, copy_.database_type, env_, conn_);
        continue_screen();
    }

    void batch_option_run() {
        MenuRow* row = verified_option();
        s_.option_password.clear();
        if (!row) return;
        s_.options_request.set("B");
        s_.options_answer.set("N");
        s_.head.help_number.set(Decimal(kConfirmRun));
        on_options();
        if (s_.options_confirmed()) immediate_run(row->program_id());
    }

    // Runs a batch program now: through the launcher's checks, with a
    // run-parameter file holding the heading, then off the launcher's table.
    // P "WIN-GENP0008": the program of the launcher's target runs now.
    void run_target_now() {
        const Text<8> id = target_;
        immediate_run(id.view());
    }

    void immediate_run(std::string_view id) {
        auto started = ask_launcher(id);
        if (!started) return;
        wait_indicator(true);
        Text<1> kind("N");
        Text<8> caller(kSpec.program_id), base;
        Text<256> path;
        call(routines::STDR0039, kind, caller, base, path, copy_.database_type, env_, conn_);
        if (write_parameter_file(std::string(path.trimmed()))) {
            Text<1> mode("I");
            Text<3> run_kind(std::string("I") + std::string(batch_option_.view()));
            call(kImmediateRun, mode, run_kind, path, started->target, caller, s_.result, copy_.user_id,
                 copy_.company, copy_.unit, copy_.database_type, env_, conn_);
            cancel(kImmediateRun);
        }
        launcher_release(started->target);
        wait_indicator(false);
    }

    // One record of 80 characters: the session's heading. False after a
    // file error, which has been reported.
    bool write_parameter_file(const std::string& path) {
        files::LineFile file(path);
        files::FileStatus st = file.open(files::OpenMode::output);
        if (st.ok()) st = file.write(copy_.heading.view());
        if (st.ok()) st = file.close();
        if (st.ok()) return true;
        file_failed(kParameterFile, st);
        return false;
    }

    MainScreen s_;
    SessionRecord record_;  // SESSION-RECORD: for the login and each start
    SessionRecord copy_;    // SESSION-COPY: the session as the login returned it
    CommonArea common_;
    Bin4 env_, conn_;
    Text<8> target_;        // the launcher's target field
    Text<1> settings_op_;   // " " read, then "A" update or "I" insert
    Text<80> settings_;     // USER-SETTINGS-RECORD (MenuSettings)
    Text<2> batch_option_;

public:
    static constexpr auto events = frame::events<MainProgram>({
        {'R', "WIN1-GENP0008", &MainProgram::read_user},
        {'C', "SOBRE", &MainProgram::about},
        {'C', "WIN-LKPW0151", &MainProgram::start_lookup_window},
        {'C', "MONTA-NIVEL", &MainProgram::level_text},
        {'C', "OPCAO-SELETOR", &MainProgram::choose_row},
        {'C', "SENHA-SELETOR", &MainProgram::option_password},
        {'C', "OPCAO-SELETOR1", &MainProgram::take_row},
        {'C', "INTERNO", &MainProgram::start_option},
        {'C', "EXTERNO", &MainProgram::run_command},
        {'C', "BATCH", &MainProgram::batch_option_run},
        {'C', "PROGRAMA-MATR", &MainProgram::start_user_program},
        {'C', "PROPRIEDADE", &MainProgram::properties},
        {'C', "HELP-SELETOR", &MainProgram::start_selector_help},
        {'C', "HELP-PROGRAMA1", &MainProgram::program_help},
        {'C', "RETORNA", &MainProgram::back},
        {'C', "WIN-GENP0001", &MainProgram::start_password_change},
        {'C', "FINALIZA", &MainProgram::end_screen},
        {'P', "WIN-GENP0008", &MainProgram::run_target_now},
    });
};
ERP_REGISTER_SCREEN(MainProgram, kSpec, routines::GENP0008);
ERP_REGISTER_PROGRAM(MainProgram, "TREL");

}  // namespace trel_local
}  // namespace erp::gen
