// GENP0004 login: the user picks a connection, connects, is read from the
// user register and types a password; an expired password leads to the
// password change; the finish records the session and hands the connection
// to the caller.
//
// Parameters: (1) SESSION-RECORD (386, its bytes 186-385 the login reply
// area), (2) environment handle, (3) connection handle, both written only by
// the finish.
//
// The finish hands over a session only when, for the user on the screen and
// the connection open now, the user read, the password check and the
// password age check (or a completed password change) all passed. After
// kDefaultAttempts failed steps (or ERP_LOGIN_ATTEMPTS, 1 to 9) the login
// ends with message 252. A connection that is not handed over is closed.
#include "pgms/GEN/GENP0004.hpp"

#include <cstdlib>
#include <cstring>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/2100.hpp"
#include "messages/read_failed.hpp"
#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/password_checks.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/CBX/CBXP0028.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00020.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00147.hpp"
#include "routines/GEN/GENP0004.hpp"
#include "routines/INS/DA008N01.hpp"
#include "routines/STDR/STDR0012.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::gen {

namespace genp0004_local {
namespace {

constexpr frame::FrameSpec kSpec{
    .program_id = "GENP0004",
    .version = "01.05",
    .version_date = "18/10/21",
    .screenset = kLoginScreenset,
    .data_version = 4,
    .block_size = sizeof(LoginScreen),
    .head_offset = offsetof(LoginScreen, head),
    .mode_offset = offsetof(LoginScreen, action.mode),
    .letter_offset = offsetof(LoginScreen, action.letter),
    .result_offset = offsetof(LoginScreen, result),
    .letters = "HACPE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = false,  // the login takes no record locks
};

// The system's version, shown in the login's title and handed to the caller.
constexpr std::string_view kVersionText = "01.05";
constexpr std::string_view kPicture = "BMP\\TREL.BMP";
constexpr int kDefaultAttempts = 3;
constexpr int kMaxPasswordAge = 89;  // days

// The attempt limit: ERP_LOGIN_ATTEMPTS when it is one digit 1 to 9.
int attempt_limit() {
    const char* v = std::getenv("ERP_LOGIN_ATTEMPTS");
    if (v && v[0] >= '1' && v[0] <= '9' && v[1] == '\0') return v[0] - '0';
    return kDefaultAttempts;
}

// A day number as STDR0022 gives it: binary 4, high byte first (0 for a
// text that is not a date).
std::int32_t day_of(const Text<8>& ymd) {
    Num<8> date;
    if (all_digits(ymd.view())) move(date, ymd);
    char out[4];
    call(routines::STDR0022, date, out);
    std::uint32_t v = 0;
    for (char c : out) v = (v << 8) | static_cast<unsigned char>(c);
    return static_cast<std::int32_t>(v);
}

}  // namespace

class GENP0004 : public frame::Screen<GENP0004> {
public:
    GENP0004() : Screen(kSpec, s_.bytes()) {}

    std::span<const std::size_t> parameters() const override { return Params<386, 4, 4>::list(); }

    int run(Args args) override {
        caller_ = &field_at<SessionRecord>(args[0].bytes());
        caller_env_ = args[1];
        caller_conn_ = args[2];
        return run_frame(caller_->first_call.data()[0]);
    }

private:
    // ---------------------------------------------------------------- frame steps
    void reset() override {
        s_ = LoginScreen{};
        local_ = SessionRecord{};
        caption_.clear();
        user_name_.clear();
        short_name_.clear();
        stored_password_.clear();
        renewal_.set("00000000");
        for (auto& p : start_programs_) p.clear();
        server_time_.clear();
        passed_ = {};
        handed_over_ = false;
    }

    void start() override {
        local_.login_reply() = caller_->login_reply();
        caption_ = caller_->caller_caption;
        s_.login_mode = caller_->login_reply().login_mode;
        s_.picture.set(kPicture);
        s_.password_changed.set("N");  // until the password change reports a stored one
        const char mode = s_.login_mode.view()[0];
        if (mode != ' ' && mode != '1' && mode != '2') set_result(messages::kInvalidAccess);
        s_.version_text.set(kVersionText);
        if (!ok()) return;
        std::string title(caption_.trimmed());
        title += " - Vers\xE3o ";
        title += s_.version_text.view().substr(0, s_.version_text.view().find('\0'));
        s_.title.set(title);
        s_.list_operation.clear();
        connection_list();
    }

    bool help_viewer_allowed() const override { return s_.conn_handle.get() != 0; }

    frame::SessionView session() override {
        return {arg(s_.user_id), arg(s_.database_type), arg(s_.env_handle), arg(s_.conn_handle)};
    }
    frame::SessionView launcher_session() override {
        return {arg(caller_->user_id), arg(caller_->database_type), caller_env_, caller_conn_};
    }

    void end_step() override {
        if (!handed_over_) disconnect();
        s_.password.clear();
        LoginReplyArea& reply = local_.login_reply();
        reply.connection_code = s_.connection_code;
        reply.second_connection = s_.second_connection;
        reply.user_selector = s_.user_selector;
        reply.version_text = s_.version_text;
        reply.version_suffix = s_.version_suffix;
        caller_->login_reply() = reply;
        Text<1> op("I");
        Num<5> rc;
        call(routines::CHK00147, op, *caller_, s_.user_selector, rc, caller_env_, caller_conn_);
        launcher_end();
    }

    // ---------------------------------------------------------------- steps
    // The steps of the callback table run only while RESULT-CODE is
    // "00000": a failed step keeps its message until the window clears it.
    void on_connection_list() {
        if (ok()) connection_list();
    }
    void on_user_field() {
        if (ok()) user_field();
    }
    void on_connect() {
        if (ok()) connect();
    }
    void on_user_read() {
        if (!ok()) return;
        user_read();
        count_failure();
    }
    void on_password_check() {
        if (!ok()) return;
        password_check();
        count_failure();
    }
    void on_password_age() {
        if (!ok()) return;
        password_age();
        count_failure();
    }
    void on_password_change() {
        if (ok()) password_change();
    }

    void connection_list() {
        call(routines::CBXP0028, s_.list_operation, s_.second_connection, s_.connection_code,
             s_.connection_details, s_.list_count, s_.list, s_.result, s_.company, s_.database_type,
             s_.env_handle, s_.conn_handle);
    }

    void user_field() {
        if (s_.user_id.trimmed().empty()) {
            set_result(messages::kUserNotFound);
            return;
        }
        to_capitals(s_.password);
    }

    void disconnect() {
        if (s_.conn_handle.get() == 0) return;
        call(routines::STDR0021, s_.env_handle, s_.conn_handle);
        s_.env_handle.set(std::int32_t{0});
        s_.conn_handle.set(std::int32_t{0});
    }

    bool connected() const { return s_.conn_handle.get() != 0; }

    void connect() {
        disconnect();
        passed_ = {};
        call(routines::STDR0012, s_.connection_code, s_.connection_details, s_.user_id, s_.password,
             s_.database_type, s_.result, s_.env_handle, s_.conn_handle);
        if (ok() && connected()) {
            InstallationText company_text;
            call(routines::CHK00108, caller_->heading, company_text, s_.result, s_.database_type,
                 s_.env_handle, s_.conn_handle);
            s_.company = company_text.company;
            s_.unit = company_text.unit;
            company_letter_ = company_text.letter;
            company_number_ = company_text.number;
        }
        if (ok() && connected()) server_time();
        if (ok() && connected()) {
            Text<1> op("I"), letter = company_letter_, kind;
            Text<5> number = company_number_;
            Text<55> name;
            Text<15> cgc, state_reg;
            Text<11> cpf;
            Text<2> status, state;
            call(routines::CHK00144, op, letter, number, name, cgc, cpf, kind, state_reg, status, state,
                 s_.result, s_.company, s_.unit, s_.database_type, s_.env_handle, s_.conn_handle);
        }
        if (ok() && connected() && !s_.administrator_login()) {
            Text<1> op("1");
            Text<15> session_field;
            call(routines::CHK00004, op, session_field, s_.user_id, s_.result, s_.company, s_.unit,
                 s_.database_type, s_.env_handle, s_.conn_handle);
        }
        if (ok() && connected()) {
            Text<1> op("I");
            Text<8> id(kSpec.program_id);
            call(frame::kHelpViewer, op, s_.action.event, id, s_.user_id, s_.database_type, s_.env_handle,
                 s_.conn_handle);
            Text<1> kind("X");
            Text<8> base;
            Text<256> path;
            call(routines::STDR0039, kind, id, base, path, s_.database_type, s_.env_handle, s_.conn_handle);
            continue_screen();
        }
    }

    void server_time() {
        call(routines::STDR0033, server_time_, s_.company, s_.unit, s_.database_type, s_.env_handle,
             s_.conn_handle);
    }

    void user_read() {
        passed_ = {};
        Text<1> op("1");
        // The reader answers "Matrícula não cadastrada" also when it could
        // not read: the message then says the read failed.
        if (database_refused([&] {
                call(kUserReader, op, s_.user_id, user_name_, short_name_, stored_password_, renewal_,
                     s_.user_selector, s_.user_priority, start_programs_[0], start_programs_[1], start_programs_[2],
                     start_programs_[3], start_programs_[4], s_.result, s_.database_type, s_.env_handle,
                     s_.conn_handle);
            }))
            set_result(messages::kReadFailed);
        if (ok() && s_.main_program_login() && s_.user_selector.trimmed().empty())
            set_result(messages::kUserRefusedSelector);
        if (ok() && s_.administrator_login() && !s_.most_privileged()) set_result(messages::kInvalidAccess);
        if (ok()) {
            Text<1> op2("1");
            Text<8> asker(local_.login_reply().asking_program.view());
            call(routines::CHK00020, op2, asker, s_.user_id, s_.result, s_.company, s_.unit,
                 s_.database_type, s_.env_handle, s_.conn_handle);
        }
        if (ok() && connected()) {
            passed_.user = s_.user_id;
            passed_.conn = s_.conn_handle.get();
            passed_.user_read = true;
        }
    }

    // True when the steps that passed were for the user on the screen and
    // the connection open now.
    bool same_login() const {
        return passed_.user_read && passed_.user == s_.user_id && passed_.conn == s_.conn_handle.get() &&
               connected();
    }

    void password_check() {
        passed_.password = passed_.age = false;
        int rc = 0;
        if (database_refused([&] {
                rc = check_password(s_.user_id, s_.password,
                                    {arg(s_.database_type), arg(s_.env_handle), arg(s_.conn_handle)});
            }))
            rc = messages::kReadFailed;
        if (rc != 0) {
            set_result(rc);
            return;
        }
        const int rule = password_rule(s_.password);
        if (rule != 0) set_result(rule);
        passed_.password = ok() && same_login();
    }

    void password_age() {
        passed_.age = false;
        // No password yet, or a renewal date never set: a change is required,
        // whatever the login mode.
        if (stored_password_.trimmed().empty() || is_zero(renewal_.view(), Blank::not_zero)) {
            set_result(messages::kPasswordExpired);
            return;
        }
        if (!s_.administrator_login()) {
            if (!all_digits(renewal_.view())) {
                set_result(messages::kPasswordExpired);
                return;
            }
            Num<8> dmy;
            move(dmy, Text<8>(ymd_to_dmy(renewal_.view())));
            Num<5> rc;
            call(routines::STDR0013, dmy, rc);
            if (!succeeded(rc)) {
                set_result(messages::kPasswordExpired);
                return;
            }
            if (is_zero(server_time_.date.view(), Blank::not_zero) || all_bytes(server_time_.bytes(), ' ')) server_time();
            Text<8> today = server_time_.date;
            std::int64_t days = static_cast<std::int64_t>(day_of(renewal_)) - day_of(today);
            if (days < 0) days = -days;
            if (days >= kMaxPasswordAge) {
                set_result(messages::kPasswordExpired);
                return;
            }
        }
        passed_.age = passed_.password && same_login();
    }

    // An expired password is not a failed attempt: the user proved the
    // password and is led to the change, so it neither counts nor can
    // trip the attempt limit. Nor is a read the database refused.
    void count_failure() {
        if (ok() || code_of(s_.result) == messages::kPasswordExpired || code_of(s_.result) == messages::kReadFailed)
            return;
        const int n = ((s_.attempts.is_numeric() ? static_cast<int>(s_.attempts.value().to_int64()) : 0) + 1) % 10;
        s_.attempts.set(Decimal(n));
        if (n >= attempt_limit()) {
            set_result(messages::kTooManyAttempts);
            message_box(messages::kTooManyAttempts);
            end_screen();
        }
    }

    void password_change() {
        // The change asks for no current password: only a user who has just
        // proved it may start it.
        if (!passed_.password || !same_login()) {
            set_result(messages::kInvalidPassword);
            return;
        }
        auto started = launch("GENP0001");
        if (!started) {
            s_.password_changed.set("N");
            set_result(0);
            return;
        }
        SessionRecord rec = *caller_;
        rec.company = s_.company;
        rec.unit = s_.unit;
        rec.database_type = s_.database_type;
        rec.user_id = s_.user_id;
        rec.user_priority = s_.user_priority;
        rec.flag.set("N");
        rec.first_call.set("S");
        rec.caller_caption.clear();
        rec.parameters.clear();
        rec.start_mode.set("3");
        PasswordChangeStart& change = as_record<PasswordChangeStart>(rec.parameters);
        change.user_id = s_.user_id;
        change.user_name = user_name_;
        change.user_selector = s_.user_selector;
        change.password_changed.set("N");
        call(started->path_text(), rec, s_.env_handle, s_.conn_handle);
        cancel(started->path_text());
        s_.password_changed = change.password_changed;
        if (s_.password_was_changed()) passed_.age = passed_.password && same_login();
        continue_screen();
    }

    void finish() {
        if (!same_login() || !passed_.password || !passed_.age) {
            set_result(!same_login()       ? messages::kUserNotFound
                       : !passed_.password ? messages::kInvalidPassword
                                           : messages::kPasswordExpired);
            return;
        }
        set_result(0);
        store_id_of(caller_env_, s_.env_handle);
        store_id_of(caller_conn_, s_.conn_handle);
        caller_->company = s_.company;
        caller_->unit = s_.unit;
        caller_->database_type = s_.database_type;
        caller_->user_id = s_.user_id;
        caller_->user_priority = s_.user_priority;
        const db::DbContext ctx = db::DbContext::from_fields(s_.database_type.view(), arg(s_.env_handle),
                                                             arg(s_.conn_handle));
        db::run_save(ctx, [&] {
            call(routines::DA008N01, s_.user_id, s_.company, s_.unit, s_.database_type, s_.env_handle,
                 s_.conn_handle);
            return 0;
        });
        handed_over_ = true;
        end_screen();
    }

    static void store_id_of(const ArgView& to, const Bin4& from) { std::memcpy(to.data, from.data(), 4); }

    LoginScreen s_;
    SessionRecord* caller_ = nullptr;
    ArgView caller_env_, caller_conn_;
    SessionRecord local_;  // bytes 186-385: the reply area on its way back
    Text<55> caption_;
    Text<80> user_name_;
    Text<20> short_name_;
    Text<8> stored_password_;  // "********" when the register holds one, blank when not
    Text<8> renewal_;
    Text<8> start_programs_[5];
    ServerStamp server_time_;
    Text<1> company_letter_;  // the company code's letter
    Text<5> company_number_;  // and number
    struct Passed {
        Text<15> user;
        std::int32_t conn = 0;
        bool user_read = false, password = false, age = false;
    } passed_;
    bool handed_over_ = false;

public:
    static constexpr auto events = frame::events<GENP0004>({
        {'C', "SOBRE", &GENP0004::about},
        {'C', "COD-CONEXAO", &GENP0004::on_connection_list},
        {'C', "INI-MATR", &GENP0004::on_user_field},
        {'C', "CONEXAO", &GENP0004::on_connect},
        {'C', "MATRICULA", &GENP0004::on_user_read},
        {'C', "SENHA-MATR", &GENP0004::on_password_check},
        {'C', "SENHA-EXP", &GENP0004::on_password_age},
        {'C', "WIN-GENP0001", &GENP0004::on_password_change},
        {'P', "WIN-GENP0004", &GENP0004::finish},
    });
};
ERP_REGISTER_SCREEN(GENP0004, kSpec, routines::GENP0004);

}  // namespace genp0004_local
}  // namespace erp::gen
