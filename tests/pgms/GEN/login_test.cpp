// The login GENP0004 against a real register: success, each refusal, the
// attempt limit, the password change of an expired password.
#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/GENP0004.hpp"
#include "pgms/STDR/texts.hpp"
#include "routines/STDR/STDR0012.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/screen/terminal.hpp"
#include "tests/pgms/GEN/session_fixture.hpp"

namespace erp::gen::testing::login_test {
namespace {

using screen::FieldSetting;

constexpr std::size_t kUser = offsetof(LoginScreen, user_id);
constexpr std::size_t kPassword = offsetof(LoginScreen, password);
constexpr std::size_t kResult = offsetof(LoginScreen, result);
const FieldSetting kClose{offsetof(LoginScreen, action), "F"};
const FieldSetting kClear{kResult, "00000"};

// The message line a result code leaves: its text, or nothing for "00000".
std::string text_of(std::string_view code) {
    const std::string_view t = message_text(std::stoi(std::string(code)));
    return latin1_to_utf8(t.substr(0, t.find_last_not_of(' ') + 1));
}

// A terminal without a person: keys from a list, and every text drawn kept.
class ListedKeys final : public screen::KeySource {
public:
    explicit ListedKeys(std::initializer_list<screen::Key> keys) : keys_(keys) {}
    screen::Key next() override {
        if (next_ == keys_.size()) throw std::runtime_error("no more keys");
        return keys_[next_++];
    }

private:
    std::vector<screen::Key> keys_;
    std::size_t next_ = 0;
};
class DrawnTexts final : public screen::Canvas {
public:
    int rows() const override { return 24; }
    int cols() const override { return 80; }
    void clear() override {}
    void text(int, int, std::string_view s, Style) override { all += latin1_to_utf8(s) + "\n"; }
    void cursor(int, int) override {}
    void flush() override {}
    std::string all;
};

class LoginTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (IsSkipped()) return;
        add_users({{"USER1", "SENHA1", today},
                   {"NOSEL", "SENHA1", today, "    "},
                   {"INACT", "SENHA1", today, "0001", "1", "N"},
                   {"SINAL", "AB-12", today},
                   {"BRANCO", " AB12", today},
                   {"VELHO89", "SENHA1", days_ago(89), "0001", "0"},
                   {"VELHO88", "SENHA1", days_ago(88)},
                   {"FUTURO89", "SENHA1", add_days(today, 89)},
                   {"FEV31", "SENHA1", "20230231"},
                   {"NOVO", "", "00000000", "0001", "0"}});
        ASSERT_EQ(db->exec("INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Empresa Teste', 'E', '00001', '01', 'UNID01');\n"
                           "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
                           "AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, "
                           "AEMPR_PAIS) VALUES ('E', '00001', '000000000000191', '00000000000', 'J', "
                           "'Empresa Teste', 'Teste', 'ISENTO', 'AT', 'SP', 'BR');\n"),
                  "");
    }
    void TearDown() override {
        cancel(kLoginPath);
        SessionTest::TearDown();
    }

    // The session record the main program hands to the login.
    void prepare(char mode = ' ') {
        std::memset(rec.data(), ' ', rec.size());
        rec.starter_id.set("GENP0008");
        rec.user_priority.set(Decimal(0));
        rec.flag.set("N");
        rec.first_call.set("S");
        rec.start_mode.set(std::string_view(&mode, 1));
        rec.login_reply().asking_program.set("GENP0008");
        rec.caller_caption.set(utf8_to_latin1("TEREL - Conexão ao Sistema"));
        env.set(std::int32_t{0});
        conn.set(std::int32_t{0});
    }
    // The steps of a login up to the age check.
    void script(std::string_view user, std::string_view password) {
        fe.step('C', "INI-MATR", {field(kUser, 15, user), field(kPassword, 8, password)})
            .step('C', "CONEXAO")
            .step('C', "MATRICULA")
            .step('C', "SENHA-MATR")
            .step('C', "SENHA-EXP");
    }
    void run() { call(kLoginPath, rec, env, conn); }
    std::string last_result() const { return fe.screens().back().data.substr(kResult, 5); }

    SessionRecord rec;
    Bin4 env, conn;
    std::string db_type = "SYBASEANY";  // what the connection reports
    std::vector<std::size_t> closed_before_connect;  // disconnects seen by each connect
    RecordingFake connect{routines::STDR0012, [this](Args a) {
                              closed_before_connect.push_back(disconnect.calls().size());
                              text_store(a[4].bytes(), db_type);
                              text_store(a[5].bytes(), "00000");
                              std::memcpy(a[6].data, db->env_handle, 4);
                              std::memcpy(a[7].data, db->conn_handle, 4);
                              return 0;
                          }};
    RecordingFake disconnect{routines::STDR0021};
};

TEST_P(LoginTest, SuccessHandsTheSessionOver) {
    prepare();
    script("USER1", "senha1");
    fe.step('P', "WIN-GENP0004");
    run();
    ASSERT_EQ(fe.steps_left(), 0u);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(latin1_to_utf8(fe.screen_at(0).data.substr(offsetof(LoginScreen, title), 41)),
              "TEREL - Conexão ao Sistema - Versão 01.05");
    EXPECT_EQ(fe.screen_at(0).data.substr(offsetof(LoginScreen, password_changed), 1), "N");
    EXPECT_EQ(last_result(), "00000");
    EXPECT_EQ(rec.user_id.view(), pad("USER1", 15));
    EXPECT_EQ(rec.company.view(), "01");
    EXPECT_EQ(rec.unit.view(), "UNID01  ");
    EXPECT_EQ(rec.database_type.view(), pad("SYBASEANY", 15));
    EXPECT_EQ(rec.user_priority.view(), "1");
    EXPECT_EQ(rec.heading.trimmed(), "Empresa Teste");
    EXPECT_EQ(static_cast<db::Id>(env.get()), db->env());
    EXPECT_EQ(static_cast<db::Id>(conn.get()), db->conn());
    EXPECT_EQ(rec.login_reply().connection_code.trimmed(), "TESTE");
    EXPECT_EQ(rec.login_reply().user_selector.view(), "0001");
    EXPECT_EQ(rec.login_reply().version_text.view(), "01.05");
    EXPECT_TRUE(disconnect.calls().empty());
    Text<4> n;
    ASSERT_TRUE(db::read_one(ctx(), "SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = 'USER1          '",
                             {db::text(n)}));
    EXPECT_EQ(n.trimmed(), "1");
    const auto s = outside::session();
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->user, "USER1");
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    EXPECT_EQ(launcher.calls().back().args[1], "GENP0004");
    EXPECT_EQ(launcher.calls().back().args[4], pad("USER1", 15));
}

struct Refusal {
    const char* user;
    const char* password;
    char mode;
    const char* result;
};

TEST_P(LoginTest, EachCheckRefusesWithItsMessage) {
    const Refusal cases[] = {
        {"NINGUEM", "senha1", ' ', "00067"},   {"O'BRIEN", "senha1", ' ', "00067"},
        {"", "senha1", ' ', "00067"},          {"USER1", "errada", ' ', "00250"},
        {"NOSEL", "senha1", ' ', "00251"},     {"NOSEL", "senha1", '2', "00000"},
        {"USER1", "senha1", '1', "00255"},     {"INACT", "senha1", ' ', "00752"},
        {"SINAL", "ab-12", ' ', "00955"},      {"BRANCO", " ab12", ' ', "00956"},
        {"VELHO89", "senha1", ' ', "02145"},   {"VELHO89", "senha1", '1', "00000"},
        {"VELHO88", "senha1", ' ', "00000"},   {"FUTURO89", "senha1", ' ', "02145"},
        {"FEV31", "senha1", ' ', "02145"},     {"NOVO", "", ' ', "02145"},
        {"NOVO", "", '1', "02145"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " mode '" + c.mode + "'");
        fe = screen::ScriptedFrontEnd{};
        prepare(c.mode);
        script(c.user, c.password);
        fe.step(' ', "FECHAR", {kClose});
        run();
        ASSERT_EQ(fe.steps_left(), 0u);
        EXPECT_EQ(last_result(), c.result);
        EXPECT_TRUE(rec.user_id.trimmed().empty());  // no finish: no session
        EXPECT_EQ(conn.get(), 0);
        ASSERT_FALSE(fe.screens().empty());
        EXPECT_EQ(fe.screens().back().message, text_of(c.result));
        EXPECT_TRUE(fe.message_boxes().empty());  // no database error on the way
    }
}

TEST_P(LoginTest, WrongPasswordsUpToTheLimitEndTheLogin) {
    prepare();
    script("USER1", "errada");
    fe.step('C', "SENHA-MATR", {kClear, field(kPassword, 8, "ERRADA2")})
        .step('C', "SENHA-MATR", {kClear, field(kPassword, 8, "ERRADA3")})
        .step(' ', "FECHAR", {kClose});
    run();
    EXPECT_EQ(fe.steps_left(), 1u);  // the window closed after the third failure
    ASSERT_FALSE(fe.message_boxes().empty());
    EXPECT_EQ(fe.message_boxes().back(), "Número de Tentativas Excedeu o Limite");
    EXPECT_TRUE(rec.user_id.trimmed().empty());
    EXPECT_EQ(disconnect.calls().size(), 1u);  // the connection not handed over is closed
}

TEST_P(LoginTest, NewConnectionAfterAWrongPasswordClosesTheFirst) {
    prepare();
    script("USER1", "errada");
    fe.step('C', "INI-MATR", {kClear, field(kPassword, 8, "senha1")})
        .step('C', "CONEXAO")
        .step('C', "MATRICULA")
        .step('C', "SENHA-MATR")
        .step('C', "SENHA-EXP")
        .step('P', "WIN-GENP0004");
    run();
    ASSERT_EQ(fe.steps_left(), 0u);
    EXPECT_EQ(fe.screen_at(4).data.substr(kResult, 5), "00250");
    EXPECT_EQ(fe.screen_at(4).data.substr(offsetof(LoginScreen, attempts), 1), "1");
    EXPECT_EQ(closed_before_connect, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(disconnect.calls().size(), 1u);  // the handed-over connection stays open
    EXPECT_EQ(rec.user_id.trimmed(), "USER1");
    EXPECT_EQ(static_cast<db::Id>(conn.get()), db->conn());
}

TEST_P(LoginTest, ExpiredPasswordIsChangedAndTheLoginGoesOn) {
    prepare();
    script("VELHO89", "senha1");
    const std::size_t pw_new = offsetof(PasswordScreen, new_password), pw_conf = offsetof(PasswordScreen, confirmation);
    fe.step('C', "WIN-GENP0001", {kClear})
        // the password change's own window
        .step('C', "FINALIZA-SENHA", {field(pw_new, 8, "nova12"), field(pw_conf, 8, "NOVA12")})
        .step('P', "WIN-GENP0001")
        .step(' ', "FECHAR", {{offsetof(PasswordScreen, action), "F"}})
        // back in the login
        .step('P', "WIN-GENP0004");
    run();
    ASSERT_EQ(fe.steps_left(), 0u);
    EXPECT_EQ(fe.screen_at(5).data.substr(kResult, 5), "02145");
    EXPECT_EQ(fe.screen_at(6).screenset, "PGMS\\GEN\\GENP0001");
    EXPECT_EQ(fe.screen_at(6).data.substr(offsetof(PasswordScreen, start_mode), 16), "3VELHO89        ");
    EXPECT_EQ(fe.screen_at(8).data.substr(offsetof(PasswordScreen, result), 5), "00000");
    EXPECT_EQ(fe.screen_at(9).data.substr(offsetof(LoginScreen, password_changed), 1), "S");
    EXPECT_EQ(rec.user_id.trimmed(), "VELHO89");
    EXPECT_EQ(check("VELHO89", "NOVA12"), 0);
    EXPECT_EQ(check("VELHO89", "SENHA1"), 250);
    EXPECT_EQ(renewal_of("VELHO89"), today);
}

// A first login on each database type: the forced change keeps the length
// rule of the type and stores the new password, and the next login takes it.
TEST_P(LoginTest, ForcedChangeOnEveryDatabaseTypeThenTheNewPasswordLogsIn) {
    const std::size_t pw_new = offsetof(PasswordScreen, new_password), pw_conf = offsetof(PasswordScreen, confirmation);
    const FieldSetting close_change{offsetof(PasswordScreen, action), "F"};
    int n = 0;
    for (const char* type : {"SQLSERVER", "SYBASESRV", "SYBASEANY"}) {
        SCOPED_TRACE(type);
        const std::string user = "PRIMEIRO" + std::to_string(++n);
        add_users({{user, "", "00000000"}});
        db_type = type;
        fe = screen::ScriptedFrontEnd{};
        prepare();
        script(user, "");
        fe.step('C', "WIN-GENP0001", {kClear})
            .step('C', "FINALIZA-SENHA", {field(pw_new, 8, "abc12"), field(pw_conf, 8, "abc12")})
            .step('C', "FINALIZA-SENHA", {field(pw_new, 8, "nova12"), field(pw_conf, 8, "nova12")})
            .step('P', "WIN-GENP0001")
            .step(' ', "FECHAR", {close_change})
            .step('P', "WIN-GENP0004");
        run();
        ASSERT_EQ(fe.steps_left(), 0u);
        EXPECT_EQ(fe.screen_at(5).data.substr(kResult, 5), "02145");
        EXPECT_EQ(fe.screen_at(7).data.substr(offsetof(PasswordScreen, result), 5),
                  std::string_view(type) == "SYBASESRV" ? "00960" : "00000");
        EXPECT_EQ(fe.screen_at(8).data.substr(offsetof(PasswordScreen, result), 5), "00000");
        EXPECT_EQ(fe.screen_at(9).data.substr(offsetof(PasswordScreen, result), 5), "00000");
        EXPECT_EQ(rec.user_id.trimmed(), user);
        EXPECT_EQ(check(user, "NOVA12"), 0);
        EXPECT_EQ(renewal_of(user), today);

        // The next login, with the new password.
        fe = screen::ScriptedFrontEnd{};
        prepare();
        script(user, "nova12");
        fe.step('P', "WIN-GENP0004");
        run();
        ASSERT_EQ(fe.steps_left(), 0u);
        EXPECT_EQ(last_result(), "00000");
        EXPECT_EQ(rec.user_id.trimmed(), user);
        EXPECT_EQ(rec.database_type.trimmed(), type);
    }
}

TEST_P(LoginTest, NoSessionWithoutTheChecks) {
    prepare();
    fe.step('C', "INI-MATR", {field(kUser, 15, "USER1"), field(kPassword, 8, "SENHA1")})
        .step('C', "CONEXAO")
        .step('C', "WIN-GENP0001")  // the change needs a proven password
        .step('P', "WIN-GENP0004", {kClear})
        .step(' ', "FECHAR", {kClose});
    run();
    ASSERT_EQ(fe.steps_left(), 0u);
    EXPECT_EQ(fe.screen_at(3).data.substr(kResult, 5), "00250");
    EXPECT_EQ(fe.screen_at(4).data.substr(kResult, 5), "00067");
    for (const auto& c : launcher.calls()) EXPECT_EQ(c.args[0], "E");
    EXPECT_TRUE(rec.user_id.trimmed().empty());
    EXPECT_EQ(conn.get(), 0);
    EXPECT_EQ(disconnect.calls().size(), 1u);
}

// At the terminal the login offers on its key bar only what it can do: F1
// is either not there or shows the help.
TEST_P(LoginTest, KeyBarOffersHelpOnlyWhenItCanBeShown) {
    using Kind = screen::Key::Kind;
    ListedKeys keys{screen::Key::f(1), screen::Key::of(Kind::Esc)};
    DrawnTexts drawn;
    screen::TerminalFrontEnd terminal(drawn, keys);
    screen::ScopedFrontEnd on_terminal(terminal);
    prepare();
    run();
    const bool offered = drawn.all.find("F1=") != std::string::npos;
    const bool shown = drawn.all.find("Assunto") != std::string::npos;  // the help viewer's box
    EXPECT_EQ(offered, shown) << drawn.all;
    EXPECT_NE(drawn.all.find("Esc=Sair"), std::string::npos);
    EXPECT_TRUE(rec.user_id.trimmed().empty());
}

TEST_P(LoginTest, UnknownLoginModeIsRefusedBeforeAnyScreen) {
    prepare('3');
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Acesso Inválido"});
    EXPECT_TRUE(connect.calls().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(LoginTest);

}  // namespace
}  // namespace erp::gen::testing
