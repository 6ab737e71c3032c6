// The password change GENP0001 against a real register: the rules, the
// store, a failed store, the start modes.
#include "pgms/GEN/GENP0001.hpp"
#include "runtime/db/runner.hpp"
#include "tests/pgms/GEN/session_fixture.hpp"

namespace erp::gen::testing {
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
    ScopedFake writer("PGMS\\UPD\\DA024C01.DLL", [this](Args) {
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
