// GENP0001 password change: the user types a new password (and, when
// changing the password of the running session from the menu, the current
// one); the program checks it and stores it, hashed, with today's date as
// renewal date.
//
// Parameters: (1) SESSION-RECORD (386), (2) environment handle, (3)
// connection handle. Start modes (byte 186): "3" from the login after an
// expired password, "2" from the menu (the current password is asked), "1"
// from the connection administrator (the user is typed; only a session of
// priority "0" may use it). In modes "2" and "3" byte 286 comes back "S"
// after a stored change.
//
// Passwords are compared only through the user register's hash check; the
// store runs all the checks again first, commits only when the writer
// succeeded, and reports a failed store (message 1406) without telling the
// session or the caller that the password changed.
#include "pgms/GEN/GENP0001.hpp"

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "messages/0900.hpp"
#include "messages/1400.hpp"
#include "messages/read_failed.hpp"
#include "pgms/GEN/password_checks.hpp"
#include "routines/CHK/CHK00227.hpp"
#include "routines/GEN/GENP0001.hpp"
#include "routines/UPD/DA024C01.hpp"
#include "routines/UPD/DA024C03.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"

namespace erp::gen {

namespace {

constexpr frame::FrameSpec kSpec{
    .program_id = "GENP0001",
    .version = "01.02",
    .version_date = "14/10/21",
    .screenset = kPasswordScreenset,
    .data_version = 5,
    .block_size = sizeof(PasswordScreen),
    .head_offset = offsetof(PasswordScreen, head),
    .mode_offset = offsetof(PasswordScreen, action.mode),
    .letter_offset = offsetof(PasswordScreen, action.letter),
    .result_offset = offsetof(PasswordScreen, result),
    .letters = "RHACPBOE",
};

// Copies of the passwords handed to the store's routines, blanked when done.
struct Secrets {
    Text<8> new_password, old_password;
    void set(const Text<8>& fresh, const Text<8>& old) {
        new_password = fresh;
        old_password = old;
    }
    void wipe() {
        new_password.clear();
        old_password.clear();
    }
    ~Secrets() { wipe(); }
};

class GENP0001 : public frame::Screen<GENP0001> {
public:
    GENP0001() : Screen(kSpec, s_.bytes()) {}

    std::span<const std::size_t> parameters() const override { return Params<386, 4, 4>::list(); }

    int run(Args args) override {
        caller_ = &field_at<SessionRecord>(args[0].bytes());
        env_ = args[1];
        conn_ = args[2];
        return run_frame(caller_->first_call.data()[0]);
    }

private:
    void reset() override {
        s_ = PasswordScreen{};
        local_ = SessionRecord{};
        server_login_.clear();
        connection_code_.clear();
        connection_details_.clear();
        second_connection_.clear();
        session_user_.clear();
        read_user_.clear();
        read_result_ = 0;
    }

    void start() override {
        local_.start_mode = caller_->start_mode;
        local_.parameters = caller_->parameters;
        s_.start_mode = local_.start_mode;
        if (!(s_.by_administrator() || s_.from_menu() || s_.after_expiry()) ||
            (s_.by_administrator() && !caller_->most_privileged())) {
            set_result(messages::kInvalidAccess);
            return;
        }
        if (!s_.by_administrator()) {
            const PasswordChangeStart& given = as_record<PasswordChangeStart>(local_.parameters);
            s_.user_id = given.user_id;
            s_.user_name = given.user_name;
            s_.user_selector = given.user_selector;
        }
        if (s_.after_expiry()) {
            // The login records its session only when it ends, so the
            // session data would be an earlier session's (or none). The
            // login's own state serves: it connected with the account of the
            // connection file, never with a server login of the user's own.
            server_login_.set("N");
            return;
        }
        Text<1> op("C");
        Text<4> extra;
        session_user_ = caller_->user_id;
        call(routines::CHK00227, op, server_login_, connection_code_, connection_details_, second_connection_,
             session_user_, s_.compare, caller_->database_type, extra, env_, conn_);
        s_.compare.clear();  // nothing to compare in clear: the register's hash is asked instead
    }

    frame::SessionView session() override {
        return {arg(caller_->user_id), arg(caller_->database_type), env_, conn_};
    }

    void end_step() override {
        clear_passwords();
        ScreenProgram::end_step();
    }

    // ---------------------------------------------------------------- steps
    // Each step of the table owns the result: it starts from "00000".
    RegisterContext register_ctx() { return {arg(caller_->database_type), env_, conn_}; }

    void user_read() {
        set_result(0);
        if (!s_.by_administrator()) return;
        read_user_.clear();
        Text<1> op("1");
        Text<20> short_name;
        Text<8> stored;
        Num<8> renewal;
        Num<1> priority;
        Text<8> programs[5];
        // The reader answers "Matrícula não cadastrada" also when it could
        // not read: the message then says the read failed.
        if (database_refused([&] {
                call(kUserReader, op, s_.user_id, s_.user_name, short_name, stored, renewal, s_.user_selector,
                     priority, programs[0], programs[1], programs[2], programs[3], programs[4], s_.result,
                     caller_->database_type, env_, conn_);
            }))
            set_result(messages::kReadFailed);
        read_user_ = s_.user_id;
        read_result_ = code_of(s_.result);
    }

    // The register's answer for a typed password; messages::kReadFailed when the
    // database refused the read.
    int checked_password(const Text<8>& typed) {
        int rc = 0;
        if (database_refused([&] { rc = check_password(s_.user_id, typed, register_ctx()); }))
            return messages::kReadFailed;
        return rc;
    }

    void current_password() {
        set_result(0);
        if (!s_.from_menu()) return;
        to_capitals(s_.current);
        const int rc = checked_password(s_.current);
        if (rc != 0) set_result(rc == messages::kInvalidPassword ? messages::kCurrentPasswordWrong : rc);
    }

    void new_password() {
        set_result(0);
        to_capitals(s_.new_password);
        if (s_.new_password.trimmed().empty()) {
            set_result(messages::kPasswordBlank);
            return;
        }
        const int same = checked_password(s_.new_password);
        if (same == 0 || same == messages::kReadFailed) {
            set_result(same == 0 ? messages::kPasswordSameAsBefore : messages::kReadFailed);
            return;
        }
        const int rule = password_rule(s_.new_password);
        if (rule != 0) set_result(rule);
    }

    void confirmation() {
        set_result(0);
        to_capitals(s_.confirmation);
        if (!(s_.confirmation == s_.new_password)) set_result(messages::kPasswordConfirmationDiffers);
    }

    void final_checks() {
        set_result(0);
        if (s_.from_menu()) current_password();
        if (ok()) new_password();
        if (ok()) confirmation();
        if (ok() && db::is_sybasesrv(caller_->database_type) && server_login_ == "N" &&
            !s_.user_selector.trimmed().empty() && password_length(s_.new_password) < 6)
            set_result(messages::kPasswordTooShort);
    }

    void store() {
        set_result(0);
        if (s_.by_administrator()) {
            // Only the user the last read found, as that read answered.
            if (read_user_.trimmed().empty() || !(read_user_ == s_.user_id))
                set_result(messages::kUserNotFound);
            else if (read_result_ != 0)
                set_result(read_result_);
        }
        if (ok()) final_checks();
        if (!ok()) return;
        // The routines get copies: the new password is still needed for the
        // session after them, whatever they do with their arguments.
        Secrets copy;
        Text<8> old_password = s_.from_menu() ? s_.current : s_.compare;
        const bool server_login = server_login_ == "N" && !s_.user_selector.trimmed().empty();
        if (server_login && (db::is_sybasesrv(caller_->database_type) || db::is_sqlserver(caller_->database_type))) {
            copy.set(s_.new_password, old_password);
            call(routines::DA024C03, s_.user_id, copy.new_password, copy.old_password, caller_->user_id,
                 caller_->database_type, env_, conn_);
        }
        const db::DbContext ctx = db::DbContext::from_fields(caller_->database_type.view(), env_, conn_);
        const bool stored = db::run_save(ctx, [&] {
            copy.set(s_.new_password, old_password);
            const int rc = call(routines::DA024C01, server_login_, s_.user_id, s_.user_selector,
                                copy.new_password, copy.old_password, caller_->user_id, caller_->company,
                                caller_->unit, caller_->database_type, env_, conn_);
            if (rc != 0 && rc != 1) {
                // The save rolls back, the lock's release with it: a further
                // statement would only meet the same refusal (a lock held
                // elsewhere, an aborted transaction) and report it again.
                return rc;
            }
            Text<1> op("2");
            Text<8> id(kSpec.program_id), table("GRLAMATR");
            Text<80> key;
            call(frame::kLockRelease, op, caller_->user_id, id, table, key, caller_->database_type, env_, conn_);
            return 0;
        });
        copy.wipe();
        old_password.clear();
        if (!stored) {
            set_result(messages::kUserConnectionFailed);
            return;
        }
        if (!s_.by_administrator() || s_.user_id == caller_->user_id) {
            Text<1> op("M");
            Text<1> flag = server_login_;
            Text<15> code = connection_code_, second = second_connection_, user = caller_->user_id;
            Text<100> details = connection_details_;
            Text<8> password = s_.new_password;
            Text<4> extra;
            call(routines::CHK00227, op, flag, code, details, second, user, password, caller_->database_type,
                 extra, env_, conn_);
            password.clear();
        }
        if (!s_.by_administrator()) {
            as_record<PasswordChangeStart>(local_.parameters).password_changed.set("S");
            caller_->start_mode = local_.start_mode;
            caller_->parameters = local_.parameters;
        } else {
            s_.user_id.clear();
            read_user_.clear();
        }
        clear_passwords();
    }

    void clear_passwords() {
        s_.compare.clear();
        s_.current.clear();
        s_.new_password.clear();
        s_.confirmation.clear();
    }

    PasswordScreen s_;
    SessionRecord* caller_ = nullptr;
    ArgView env_, conn_;
    SessionRecord local_;  // bytes 186-385: the parameter area on its way back
    Text<1> server_login_;
    Text<15> connection_code_;
    Text<100> connection_details_;
    Text<15> second_connection_;
    Text<15> session_user_;
    Text<15> read_user_;  // the user of the last read (start mode "1")
    int read_result_ = 0;  // that read's message: 0, 67 or 752

public:
    static constexpr auto events = frame::events<GENP0001>({
        {'C', "SOBRE", &GENP0001::about},
        {'C', "MATRICULA", &GENP0001::user_read},
        {'C', "SENHA-ATUAL", &GENP0001::current_password},
        {'C', "NOVA-SENHA", &GENP0001::new_password},
        {'C', "CONFERE-SENHA", &GENP0001::confirmation},
        {'C', "FINALIZA-SENHA", &GENP0001::final_checks},
        {'P', "WIN-GENP0001", &GENP0001::store},
    });
};
}  // namespace

ERP_REGISTER_SCREEN(GENP0001, kSpec, routines::GENP0001);

}  // namespace erp::gen
