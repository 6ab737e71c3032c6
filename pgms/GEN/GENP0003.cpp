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

#include <functional>

#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/trel_common.hpp"
#include "routines/CHK/CHK00227.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/GEN/GENP0003.hpp"
#include "routines/GEN/GENV0003.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA024C04.hpp"
#include "runtime/db/context.hpp"

namespace erp::gen {

namespace genp0003_local {
namespace {

constexpr frame::FrameSpec kSpec{
    .program_id = "GENP0003",
    .version = "01.02",
    .version_date = "09/01/04",
    .screenset = kAdminScreenset,
    .data_version = 1,
    .block_size = sizeof(AdminScreen),
    .head_offset = offsetof(AdminScreen, head),
    .mode_offset = offsetof(AdminScreen, action.mode),
    .letter_offset = offsetof(AdminScreen, action.letter),
    .result_offset = offsetof(AdminScreen, result),
    .letters = "HACPE",
    .wait_at_start = false,     // the login shows its own window first
    .launcher_started = false,  // the executable ends with its own end step
    .releases_locks = false,
};

}  // namespace

class GENP0003 : public frame::Screen<GENP0003> {
public:
    GENP0003() : Screen(kSpec, s_.bytes()) {}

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
            call(routines::STDR0033, stamp, own_.company, own_.unit, s_.database_type, env_, conn_);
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

    frame::SessionView session() override {
        return {arg(s_.admin_user), arg(s_.database_type), arg(env_), arg(conn_)};
    }

    void end_step() override {
        const bool connected = conn_.get() != 0;
        if (!s_.admin_user.trimmed().empty() && connected) {
            release_locks();
            Text<1> op("1");
            call(routines::DA008R01, op, s_.admin_user, s_.database_type, env_, conn_);
        }
        if (connected) call(routines::STDR0021, env_, conn_);
        env_.set(std::int32_t{0});
        conn_.set(std::int32_t{0});
    }

    // ---------------------------------------------------------------- steps
    // The saves: each runs as one transaction, rolled back when the database
    // reports a failure.
    void save(const std::function<void()>& body) {
        const db::DbContext ctx = db::DbContext::from_fields(s_.database_type.view(), arg(env_), arg(conn_));
        db::run_save(ctx, [&] {
            body();
            return 0;
        });
    }
    void drop(char op, Text<15>& user) {
        save([&] {
            Text<1> operation(std::string_view(&op, 1));
            call(routines::DA008R01, operation, user, s_.database_type, env_, conn_);
        });
    }
    // The chosen user's connection rows.
    void drop_chosen() { drop('3', s_.chosen_connection_user); }
    // The administrator's own other sessions.
    void drop_others() { drop('2', s_.admin_user); }
    // The chosen user active or inactive.
    void user_flag() {
        save([&] { call(routines::DA024C04, s_.chosen_user, s_.chosen_flag, s_.database_type, env_, conn_); });
    }

    // The administrator lock on the connection table: one administrator at a
    // time.
    void take_lock() {
        Text<1> op("6"), mode("M");
        Text<8> id(kSpec.program_id), table("GRLACOMA");
        Text<80> key;
        call(routines::CHK00250, op, mode, s_.admin_user, id, table, key, s_.result, own_.company,
             own_.unit, s_.database_type, env_, conn_);
    }

    void session_data() {
        Text<1> op("C"), server_login;
        Text<15> code, user;
        Text<100> details;
        Text<8> password;
        Text<15> type(s_.database_type.view());
        Bin4 extra;
        call(routines::CHK00227, op, server_login, code, details, s_.session_second, user, password, type,
             extra, env_, conn_);
    }

    // The users' sessions and the record locks, as the event asks.
    void read_lists() {
        if (!ok()) return;
        Text<8> id(kSpec.program_id);
        call(routines::GENV0003, event(), s_.session_count, s_.session_list, s_.chosen_user,
             s_.chosen_connection_user, s_.second_count, s_.second_list, id, mode(), s_.result,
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
        record.caller_caption.clear();
        record.start_mode.set("1");
        record.parameters.clear();
        PasswordChangeStart& p = as_record<PasswordChangeStart>(record.parameters);
        p.user_id = s_.chosen_user;
        p.user_name = s_.chosen_name;
        p.user_selector = s_.chosen_selector;
        p.password_changed.set("N");
        call(started->path_text(), record, env_, conn_);
        cancel(started->path_text());
        continue_screen();
    }

    AdminScreen s_;
    SessionRecord own_;  // built for the login and kept as it returned
    Bin4 env_, conn_;

public:
    static constexpr auto events = frame::events<GENP0003>({
        {'C', "SOBRE", &GENP0003::about},
        {'C', "BLOQUEIA-PGM", &GENP0003::take_lock},
        {'C', "INICIALIZA", &GENP0003::session_data},
        {'C', "MATRICULA", &GENP0003::read_lists},
        {'C', "BLOQUEIO", &GENP0003::read_lists},
        {'C', "WIN-GENP0001", &GENP0003::password_change},
        {'P', "WIN-GENP0003", &GENP0003::drop_chosen},
        {'P', "WIN1-GENP0003", &GENP0003::drop_others},
        {'P', "WIN2-GENP0003", &GENP0003::user_flag},
    });
};
ERP_REGISTER_SCREEN(GENP0003, kSpec, routines::GENP0003);

}  // namespace genp0003_local
}  // namespace erp::gen
