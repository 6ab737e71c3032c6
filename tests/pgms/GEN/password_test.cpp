// The password change GENP0001 against a real register: the rules, the
// store, a failed store, the start modes.
#include "pgms/GEN/GENP0001.hpp"
#include <chrono>
#include <functional>

#include "routines/UPD/DA024C01.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/db/transaction.hpp"
#include "tests/pgms/GEN/session_fixture.hpp"

namespace erp::gen::testing::password_test {
namespace {

using P = PasswordScreen;
constexpr std::size_t kResult = offsetof(P, result);
const screen::FieldSetting kClose{offsetof(P, action), "F"};

screen::FieldSetting current(std::string_view s) { return field(offsetof(P, current), 8, s); }
screen::FieldSetting fresh(std::string_view s) { return field(offsetof(P, new_password), 8, s); }
screen::FieldSetting confirm(std::string_view s) { return field(offsetof(P, confirmation), 8, s); }

class PasswordTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (IsSkipped()) return;
        add_users({{"USER1", "SENHA1", today},
                   {"ADM", "ADMIN1", today, "0001", "0"},
                   {"INACT", "SENHA1", today, "0001", "1", "N"}});
    }
    void TearDown() override {
        cancel(kPasswordPath);
        SessionTest::TearDown();
    }

    // The record a caller hands over: the session of `user`, start mode and
    // parameter area for the user whose password changes.
    void prepare(char mode, std::string_view user = "USER1", char priority = '1',
                 std::string_view type = "SYBASEANY") {
        std::memset(rec.data(), ' ', rec.size());
        rec.starter_id.set("GENP0008");
        rec.company.set("01");
        rec.unit.set("UNID01");
        rec.database_type.set(type);
        rec.user_id.set(user);
        rec.user_priority.set(Decimal(priority - '0'));
        rec.flag.set("N");
        rec.first_call.set("S");
        rec.start_mode.set(std::string_view(&mode, 1));
        text_store(rec.bytes().subspan(187, 15), user);
        text_store(rec.bytes().subspan(202, 80), "Nome");
        text_store(rec.bytes().subspan(282, 4), "0001");
        rec.data()[286] = 'N';
        std::memcpy(env.data(), db->env_handle, 4);
        std::memcpy(conn.data(), db->conn_handle, 4);
    }
    void run() { call(kPasswordPath, rec, env, conn); }
    std::string result_at(std::size_t i) const { return fe.screen_at(i).data.substr(kResult, 5); }
    // The running session, as the login records it.
    void session_of(std::string_view user, char server_login = 'S', std::string_view type = "SYBASEANY") {
        outside::SessionData s;
        s.server_login = server_login;
        s.user = user;
        s.database_type = type;
        s.env = db->env();
        s.conn = db->conn();
        outside::set_session(s);
    }

    SessionRecord rec;
    Bin4 env, conn;
};

TEST_P(PasswordTest, RulesOfTheNewPassword) {
    struct Case {
        const char* event;
        std::vector<screen::FieldSetting> fields;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"SENHA-ATUAL", {current("errada")}, "00957"},
        {"SENHA-ATUAL", {current("senha1")}, "00000"},
        {"NOVA-SENHA", {fresh("")}, "00954"},
        {"NOVA-SENHA", {fresh("Senha1")}, "00959"},  // the current one, in any letter case
        {"NOVA-SENHA", {fresh("ab-12")}, "00955"},
        {"NOVA-SENHA", {fresh("a b")}, "00956"},
        {"NOVA-SENHA", {fresh(" ab")}, "00956"},
        {"NOVA-SENHA", {fresh("nova12")}, "00000"},
        {"CONFERE-SENHA", {fresh("NOVA12"), confirm("nova12")}, "00000"},
        {"CONFERE-SENHA", {fresh("NOVA12"), confirm("NOVA13")}, "00958"},
        {"FINALIZA-SENHA", {current("x"), fresh("nova12"), confirm("nova12")}, "00957"},
        {"FINALIZA-SENHA", {current("senha1"), fresh("nova12"), confirm("nova13")}, "00958"},
        {"FINALIZA-SENHA", {current("senha1"), fresh("nova12"), confirm("nova12")}, "00000"},
    };
    prepare('2');
    for (const Case& c : cases) fe.step('C', c.event, c.fields);
    fe.step(' ', "FECHAR", {kClose});
    run();
    ASSERT_EQ(fe.steps_left(), 0u);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(result_at(i + 1), cases[i].result) << i << " " << cases[i].event;
    EXPECT_EQ(rec.data()[286], 'N');
    EXPECT_EQ(check("USER1", "SENHA1"), 0);  // nothing stored without the store
}

// From the login (start mode "3") the session is not recorded yet: the rule
// follows the login's own state, whatever an earlier session left.
TEST_P(PasswordTest, LengthRuleOnlyForServerLoginsOfSybaseServer) {
    struct Case {
        const char* type;
        const char* password;
        char earlier_session;  // flag of an earlier session still recorded; 0 for none
        const char* result;
    };
    for (const Case& c : {Case{"SYBASESRV", "abc12", 0, "00960"}, Case{"SYBASESRV", "abc123", 0, "00000"},
                          Case{"SYBASESRV", "abc12", 'S', "00960"}, Case{"SQLSERVER", "a", 0, "00000"},
                          Case{"SYBASEANY", "a", 0, "00000"}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.password + " " + (c.earlier_session ? "earlier" : ""));
        fe = screen::ScriptedFrontEnd{};
        outside::clear_session();
        if (c.earlier_session) session_of("ADM", c.earlier_session, c.type);
        prepare('3', "USER1", '1', c.type);
        fe.step('C', "FINALIZA-SENHA", {fresh(c.password), confirm(c.password)}).step(' ', "FECHAR", {kClose});
        run();
        EXPECT_EQ(result_at(1), c.result);
    }
}

// F5 on the menu (start mode "2") with the session as the login recorded it:
// the real server-login routine runs where the type calls for it, the new
// hash is stored, the register takes the new password and the session holds
// its hash, never one of blanks.
TEST_P(PasswordTest, MenuChangeStoresOnEveryDatabaseType) {
    std::string old = "SENHA1";
    int n = 10;
    for (const char* type : {"SQLSERVER", "SYBASESRV", "SYBASEANY"}) {
        SCOPED_TRACE(type);
        const std::string next = "NOVA" + std::to_string(n++);
        fe = screen::ScriptedFrontEnd{};
        session_of("USER1", 'N', type);
        prepare('2', "USER1", '1', type);
        fe.step('P', "WIN-GENP0001", {current(old), fresh(next), confirm(next)}).step(' ', "FECHAR", {kClose});
        run();
        EXPECT_EQ(result_at(1), "00000");
        EXPECT_EQ(rec.data()[286], 'S');
        EXPECT_EQ(check("USER1", next), 0);
        EXPECT_EQ(check("USER1", old), 250);
        EXPECT_EQ(renewal_of("USER1"), today);
        EXPECT_TRUE(outside::session_password_matches(next));  // not a hash of blanks
        old = next;
    }
}

TEST_P(PasswordTest, StoreAfterTheChecksTellsTheSessionAndTheCaller) {
    session_of("USER1");
    prepare('3');
    fe.step('C', "SENHA-ATUAL", {current("errada")})  // not asked after an expired password
        .step('P', "WIN-GENP0001", {fresh("nova12"), confirm("x")})  // checks fail: nothing stored
        .step('P', "WIN-GENP0001", {fresh("nova12"), confirm("nova12")})
        .step(' ', "FECHAR", {kClose});
    run();
    EXPECT_EQ(result_at(1), "00000");
    EXPECT_EQ(result_at(2), "00958");
    EXPECT_EQ(result_at(3), "00000");
    EXPECT_EQ(fe.screen_at(3).data.substr(offsetof(P, new_password), 16), std::string(16, ' '));
    EXPECT_EQ(rec.data()[286], 'S');
    EXPECT_EQ(check("USER1", "NOVA12"), 0);
    EXPECT_EQ(renewal_of("USER1"), today);
    EXPECT_TRUE(outside::session_password_matches("NOVA12"));
}

TEST_P(PasswordTest, FailedStoreIsReportedAndRolledBack) {
    session_of("USER1");
    prepare('3');
    // The writer changes the row, then fails.
    ScopedFake writer(routines::DA024C01, [this](Args) {
        db::StatementRunner(ctx()).run(
            "UPDATE GRLAMATR SET AMATR_RENOVA = '20000101' WHERE AMATR_MATRICULA = 'USER1          '");
        return -1;
    });
    fe.step('P', "WIN-GENP0001", {fresh("nova12"), confirm("nova12")}).step(' ', "FECHAR", {kClose});
    run();
    EXPECT_EQ(result_at(1), "01406");
    EXPECT_EQ(rec.data()[286], 'N');
    EXPECT_FALSE(outside::session_password_matches("NOVA12"));
    EXPECT_EQ(renewal_of("USER1"), today);
    EXPECT_EQ(check("USER1", "SENHA1"), 0);
}

// Plays the script and, before the screen call `n` (counted from 1), runs
// what another session does meanwhile.
class AfterScreens final : public screen::FrontEnd {
public:
    AfterScreens(screen::ScriptedFrontEnd& script, std::size_t n, std::function<void()> meanwhile)
        : script_(script), n_(n), meanwhile_(std::move(meanwhile)) {}
    void screen(screen::ScreenCall& call) override {
        if (++calls_ == n_) meanwhile_();
        script_.screen(call);
    }
    void message_box(std::string_view text, std::string_view caption) override { script_.message_box(text, caption); }
    void wait_indicator(bool on, std::string_view help_text) override { script_.wait_indicator(on, help_text); }
    char options_question(char request, std::string_view help_text) override {
        return script_.options_question(request, help_text);
    }
    void about_box(std::string_view version, std::string_view date, std::string_view program_id) override {
        script_.about_box(version, date, program_id);
    }
    void help_viewer(char operation, std::string_view key, std::string_view program_id) override {
        script_.help_viewer(operation, key, program_id);
    }

private:
    screen::ScriptedFrontEnd& script_;
    std::size_t n_, calls_ = 0;
    std::function<void()> meanwhile_;
};

// Another session holds the user's row (on SQLite: the database) with a
// change not yet committed. The save waits with the wait indicator shown,
// is refused within the session's lock timeout with the database's one
// message, stores nothing, and the window goes on as before.
TEST_P(PasswordTest, SaveOnARegisterLockedElsewhereShowsTheWaitAndEndsWithOneMessage) {
    const db::DbContext other = db->second();
    db::Transaction holder;
    ASSERT_TRUE(holder.begin(other));
    ASSERT_EQ(db::StatementRunner(other).run(
                  "UPDATE GRLAMATR SET AMATR_ABREVIADA = 'OUTRO' WHERE AMATR_MATRICULA = 'USER1          '"),
              0);
    db::ConnectionConfig config = db->config();
    config.lock_timeout_ms = 1000;
    const db::Connection mine = db::connect(config);
    ASSERT_TRUE(mine.ok()) << mine.error;

    session_of("USER1");
    prepare('3');
    db::store_id(env.bytes(), mine.env);
    db::store_id(conn.bytes(), mine.conn);
    fe.step('P', "WIN-GENP0001", {fresh("nova12"), confirm("nova12")})
        .step('C', "NOVA-SENHA", {fresh("")})
        .step(' ', "FECHAR", {kClose});
    // The other session ends its change once the save was refused.
    AfterScreens release(fe, 2, [&] { holder.rollback(); });
    screen::ScopedFrontEnd with_release{release};
    const auto begin = std::chrono::steady_clock::now();
    run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    EXPECT_LT(seconds, 10.0) << "no freeze: the wait is bounded by the session's lock timeout";
    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u) << "the refusal is reported once";
    EXPECT_NE(boxes[0].find(GetParam() == erp::testing::Backend::SQLite ? "locked" : "55P03"), std::string::npos)
        << boxes[0];
    std::vector<screen::DialogKind> kinds;
    for (const auto& d : fe.dialogs()) kinds.push_back(d.kind);
    using K = screen::DialogKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::WaitOn, K::WaitOff, K::WaitOn, K::WaitOff, K::MessageBox}))
        << "the start step's indicator, then the save's while its one statement waits";
    EXPECT_EQ(result_at(1), "01406");
    EXPECT_EQ(result_at(2), "00954") << "the next event runs as usual";
    EXPECT_EQ(rec.data()[286], 'N');
    EXPECT_EQ(check("USER1", "SENHA1"), 0);
    db::disconnect(mine.env, mine.conn);
}

// The checks of the password cannot read the user register: on PostgreSQL
// another session holds the table against readers (SQLite readers never
// wait: there the table is gone for a moment). The database's refusal is
// the one message, the message line says the read failed (never "Matrícula
// não cadastrada"), and once the register is back the same window stores
// the password.
TEST_P(PasswordTest, ChecksOnARegisterThatCannotBeReadSayTheReadFailed) {
    const bool sqlite = GetParam() == erp::testing::Backend::SQLite;
    db::ConnectionConfig config = db->config();
    config.lock_timeout_ms = 1000;
    const db::Connection mine = db::connect(config);
    ASSERT_TRUE(mine.ok()) << mine.error;
    const db::DbContext other = db->second();
    db::Transaction holder;
    if (sqlite) {
        ASSERT_EQ(db->exec("ALTER TABLE GRLAMATR RENAME TO GRLAMATX;"), "");
    } else {
        ASSERT_TRUE(holder.begin(other));
        ASSERT_EQ(db::StatementRunner(other).run("LOCK TABLE GRLAMATR IN ACCESS EXCLUSIVE MODE"), 0);
    }

    session_of("USER1", 'N');
    prepare('2');
    db::store_id(env.bytes(), mine.env);
    db::store_id(conn.bytes(), mine.conn);
    fe.step('C', "SENHA-ATUAL", {current("senha1")})
        .step('P', "WIN-GENP0001", {current("senha1"), fresh("nova12"), confirm("nova12")})
        .step(' ', "FECHAR", {kClose});
    AfterScreens release(fe, 2, [&] {
        if (sqlite)
            EXPECT_EQ(db->exec("ALTER TABLE GRLAMATX RENAME TO GRLAMATR;"), "");
        else
            holder.rollback();
    });
    screen::ScopedFrontEnd with_release{release};
    run();

    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u) << "the refusal is reported once";
    EXPECT_NE(boxes[0].find(sqlite ? "GRLAMATR" : "55P03"), std::string::npos) << boxes[0];
    if (!sqlite) {
        using K = screen::DialogKind;
        std::vector<K> kinds;
        for (const auto& d : fe.dialogs()) kinds.push_back(d.kind);
        EXPECT_EQ(kinds, (std::vector<K>{K::WaitOn, K::WaitOff, K::WaitOn, K::WaitOff, K::MessageBox}));
    }
    EXPECT_EQ(result_at(1), "01599");
    EXPECT_EQ(fe.screen_at(1).message, "Falha na Leitura do Registro selecionado");
    EXPECT_EQ(result_at(2), "00000");
    EXPECT_EQ(check("USER1", "NOVA12"), 0);
    db::disconnect(mine.env, mine.conn);
}

TEST_P(PasswordTest, AdministratorModeNeedsPriorityZero) {
    prepare('1', "USER1", '1');
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Acesso Inválido"});

    fe = screen::ScriptedFrontEnd{};
    prepare('1', "ADM", '0');
    const auto user = field(offsetof(P, user_id), 15, "USER1");
    fe.step('P', "WIN-GENP0001", {user, fresh("nova12"), confirm("nova12")})  // not read yet
        .step('C', "MATRICULA", {user})
        .step('P', "WIN-GENP0001", {fresh("nova12"), confirm("nova12")})
        .step(' ', "FECHAR", {kClose});
    run();
    EXPECT_EQ(result_at(1), "00067");
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(P, user_name), 8), "Nome de ");
    EXPECT_EQ(result_at(3), "00000");
    EXPECT_EQ(fe.screen_at(3).data.substr(offsetof(P, user_id), 15), std::string(15, ' '));
    EXPECT_EQ(check("USER1", "NOVA12"), 0);
    EXPECT_EQ(check("ADM", "ADMIN1"), 0);
}

// The administrator's save for an inactive user says what the read said.
TEST_P(PasswordTest, AdministratorSaveForAnInactiveUserSaysInactive) {
    prepare('1', "ADM", '0');
    fe.step('C', "MATRICULA", {field(offsetof(P, user_id), 15, "INACT")})
        .step('P', "WIN-GENP0001", {fresh("nova12"), confirm("nova12")})
        .step(' ', "FECHAR", {kClose});
    run();
    EXPECT_EQ(result_at(1), "00752");
    EXPECT_EQ(result_at(2), "00752");
    EXPECT_EQ(fe.screen_at(2).message, "Matrícula Inativa");
    EXPECT_EQ(check("INACT", "SENHA1"), 0);
}

TEST_P(PasswordTest, UnknownStartModeIsRefused) {
    prepare('4');
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Acesso Inválido"});
}

ERP_DB_TEST_ON_BOTH_BACKENDS(PasswordTest);

}  // namespace
}  // namespace erp::gen::testing
