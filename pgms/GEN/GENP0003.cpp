// GENP0003 connection administrator: an administrator (priority "0") logs in
// through the login in mode "1", takes the administrator lock on the
// connection table, sees the open sessions and record locks of all users,
// drops a chosen user's connection rows, drops the other sessions of their
// own, switches a user active or inactive, and changes a user's password.
// At the end it releases its lock, removes its own connection row and
// disconnects.
//
// No parameters: the operating system starts it. Its own session record and
// the two handles live in its storage.
//
// The administrator lock is released at the end (the lock lives in the
// database, and a lock left behind would keep every later administrator
// out). The drops and the flag run as one transaction each, rolled back when
// the database reports a failure.
#include "pgms/GEN/GENP0003.hpp"

#include <cstring>

#include "pgms/GEN/trel_common.hpp"
#include "runtime/db/runner.hpp"

namespace erp::gen {

namespace {

constexpr frame::FrameSpec kSpec{
    .program_id = "GENP0003",
    .version = "01.02",
    .version_date = "09/01/04",
    .screenset = kAdminScreenset,
    .data_version = 1,
    .block_size = sizeof(AdminScreen),
    .head_offset = offsetof(AdminScreen, head),
    .mode_offset = offsetof(AdminScreen, action),
    .result_offset = offsetof(AdminScreen, result),
    .letters = "HACPE",
    .wait_at_start = false,     // the login shows its own window first
    .launcher_started = false,  // the executable ends with its own end step
    .releases_locks = false,
};

enum Callback { kAbout, kLock, kSessionData, kUsers, kLocks, kPasswordChange };
enum Save { kDropChosen, kDropOthers, kUserFlag };

}  // namespace

class GENP0003 : public frame::ScreenProgram {
public:
    GENP0003() : ScreenProgram(kSpec, s_.bytes()) {}

    std::span<const std::size_t> parameters() const override { return {}; }

    int run(Args) override { return run_frame(own_.first_call.data()[0]); }

private:
    void reset() override {
        s_ = AdminScreen{};
        own_ = SessionRecord{};
        own_.first_call.set("S");
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
    }

    void start() override {
        auto login = launch("GENP0004");
        if (!login) {
            own_.first_call.set("N");
            end_screen();
            set_result(0);
            return;
        }
        SessionRecord record;
        record.starter_id.set(kSpec.program_id);
        record.flag.set("N");
        record.first_call.set("S");
        record.caller_caption.set("TEREL - Conex\xE3o ao Gerenciador do Sistema");
        record.login_reply().login_mode.set("1");
        record.login_reply().asking_program.set(kSpec.program_id);
        call(login->path_text(), record, env_, conn_);
        own_ = record;
        if (own_.user_id.trimmed().empty()) {
            own_.first_call.set("N");
            end_screen();
            return;
        }
        s_.connection_code = own_.login_reply().connection_code;
        s_.second_connection = own_.login_reply().second_connection;
        s_.database_type = own_.database_type;
        s_.admin_user = own_.user_id;
        own_.first_call.set("S");
        wait_indicator(true);
        take_lock();
        if (ok()) {
            Text<21> stamp;
            call("PGMS\\STDR0033.DLL", stamp, own_.company, own_.unit, s_.database_type, env_, conn_);
            show_date_time(stamp, s_.date, s_.time);
        }
        if (ok()) {
            const std::string_view version = own_.login_reply().version_text.view();
            std::string title = "TEREL - Gerenciamento de Conex\xF5" "es no Sistema - Vers\xE3o ";
            title += version.substr(0, version.find('\0'));
            s_.title.set(title);
        }
        wait_indicator(false);
    }

    const frame::EventTable& callbacks() const override {
        static const frame::EventTable t{"SOBRE", "BLOQUEIA-PGM", "INICIALIZA", "MATRICULA", "BLOQUEIO",
                                         "WIN-GENP0001"};
        return t;
    }

    void on_callback(int index) override {
        switch (index) {
        case kLock: take_lock(); break;
        case kSessionData: session_data(); break;
        case kUsers:
        case kLocks:
            if (ok()) read_lists();
            break;
        case kPasswordChange: password_change(); break;
        default: break;
        }
    }

    const frame::EventTable& saves() const override {
        static const frame::EventTable t{"WIN-GENP0003", "WIN1-GENP0003", "WIN2-GENP0003"};
        return t;
    }

    void on_save(int index) override {
        const db::DbContext ctx = db::DbContext::from_fields(s_.database_type.view(), arg(env_), arg(conn_));
        db::run_save(ctx, [&] {
            if (index == kUserFlag) {
                call("PGMS\\UPD\\DA024C04.DLL", s_.chosen_user, s_.chosen_flag, s_.database_type, env_, conn_);
            } else {
                Text<1> op(index == kDropChosen ? "3" : "2");
                call("PGMS\\DEL\\DA008R01.DLL", op, index == kDropChosen ? s_.chosen_connection_user : s_.admin_user,
                     s_.database_type, env_, conn_);
            }
            return 0;
        });
    }

    frame::SessionView session() override {
        return {arg(s_.admin_user), arg(s_.database_type), arg(env_), arg(conn_)};
    }

    void end_step() override {
        const bool connected = conn_.get() != 0;
        if (!s_.admin_user.trimmed().empty() && connected) {
            release_locks();
            Text<1> op("1");
            call("PGMS\\DEL\\DA008R01.DLL", op, s_.admin_user, s_.database_type, env_, conn_);
        }
        if (connected) call("PGMS\\STDR0021.DLL", env_, conn_);
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
    }

    // ---------------------------------------------------------------- steps
    // The administrator lock on the connection table: one administrator at a
    // time.
    void take_lock() {
        Text<1> op("6"), mode("M");
        Text<8> id(kSpec.program_id), table("GRLACOMA");
        Text<80> key;
        call("PGMS\\CHK\\CHK00250.DLL", op, mode, s_.admin_user, id, table, key, s_.result, own_.company,
             own_.unit, s_.database_type, env_, conn_);
    }

    void session_data() {
        Text<1> op("C"), server_login;
        Text<15> code, user;
        Text<100> details;
        Text<8> password;
        Text<15> type(s_.database_type.view());
        Bin4 extra;
        call("PGMS\\CHK\\CHK00227.DLL", op, server_login, code, details, s_.session_second, user, password, type,
             extra, env_, conn_);
    }

    void read_lists() {
        Text<8> id(kSpec.program_id);
        call("PGMS\\GEN\\GENV0003.DLL", action().event, s_.session_count, s_.session_list, s_.chosen_user,
             s_.chosen_connection_user, s_.second_count, s_.second_list, id, action().mode, s_.result,
             own_.company, own_.unit, s_.database_type, env_, conn_);
    }

    // The launcher's answer is the step's result: "00000" whether it starts
    // the password change or refuses it (it has shown why).
    void password_change() {
        auto started = launch("GENP0001");
        set_result(0);
        if (!started) return;
        SessionRecord record = own_;
        record.flag.set("N");
        record.first_call.set("S");
        std::memset(record.data() + 131, ' ', 386 - 131);
        record.start_mode.set("1");
        std::memcpy(record.data() + 187, s_.chosen_user.data(), 15);
        std::memcpy(record.data() + 202, s_.chosen_name.data(), 80);
        std::memcpy(record.data() + 282, s_.chosen_selector.data(), 4);
        record.data()[286] = 'N';
        call(started->path_text(), record, env_, conn_);
        cancel(started->path_text());
        continue_screen();
    }

    AdminScreen s_;
    SessionRecord own_;  // built for the login and kept as it returned
    Bin4 env_, conn_;
};
ERP_REGISTER_PROGRAM(GENP0003, "PGMS\\GEN\\GENP0003.DLL");

}  // namespace erp::gen
