// The main program TREL through the scripted front end, on a database with a
// user, rights and a small menu: the login handing over a session, the menu
// and its checks, the starts of programs, commands and batch runs, and the
// session end. The login is a stand-in that hands over a fixed session; the
// started programs are recording fakes; the real launcher, menu reader and
// checks run.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "outside/session_store.hpp"
#include "pgms/GEN/TREL.hpp"
#include "pgms/GEN/trel_common.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00187.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/GEN/GENP0001.hpp"
#include "routines/GEN/GENP0004.hpp"
#include "routines/GEN/GENP0015.hpp"
#include "routines/GEN/GENP0016.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/INS/DA008N01.hpp"
#include "routines/LKP/LKPW0151.hpp"
#include "routines/MTL/MTLP0006.hpp"
#include "routines/PUR/PURP0001.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "routines/STDR/STDR0044.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/trel/stand_in_login.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::gen::trel_test {
namespace {

using screen::FieldSetting;

void put(const ArgView& a, std::string_view s) { text_store(a.bytes(), s); }

constexpr std::string_view kMenuSql = R"(
INSERT INTO GRLAMATR VALUES ('USER1          ', 'Usuário Um', 'Um', 'x', '20240101', '1', '0001', '', '', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'MTLP0006', '', '', '', '', '', '', '', '', '', 'S');
INSERT INTO GRLADIRE VALUES ('USER1          ', 'MTLP0006');
INSERT INTO GRLADIRE VALUES ('USER1          ', 'MTLP0007');
INSERT INTO GRLADIRE VALUES ('USER1          ', 'QASP0003');
INSERT INTO GRLADIRE VALUES ('USER1          ', 'SLSP0042');
INSERT INTO GRLADIRE VALUES ('USER1          ', 'SLSR0001');
INSERT INTO GRLADIRE VALUES ('USER1          ', 'PURP0001');
INSERT INTO GRLAPRSB VALUES ('QASP0009', 'SLSP0042');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '01', 'Cadastros', '', '9', 'S', 'N', '', '0000000001');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '02', 'Recebimento', '', '5', 'S', 'N', 'MTLP0006', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '03', 'Restrita', '', '0', 'S', 'N', 'MTLP0007', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '04', 'Suspensa', '', '5', 'N', 'N', 'MTLP0007', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '05', 'Ferramenta', '', '5', 'S', 'E', '/bin/true &TRLF', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '06', 'Lote', '', '5', 'S', 'S', 'SLSR0001', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '07', 'Protegida', '', '5', 'S', 'N', 'QASP0003', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '08', 'Substituida', '', '5', 'S', 'N', 'QASP0009', '');
INSERT INTO GRLAMENU VALUES ('0001', '0000000001', '01', 'Pedidos', '', '5', 'S', 'N', 'PURP0001', '');
)";

// Field settings of the main screen.
FieldSetting row(int n) { return {offsetof(MainScreen, chosen_row), {char('0' + n / 10), char('0' + n % 10)}}; }
FieldSetting typed_password(std::string_view pw) {
    return {offsetof(MainScreen, option_password), std::string(pw) + std::string(8 - pw.size(), ' ')};
}
// A byte of a menu row as the screen holds it.
FieldSetting row_byte(int n, std::size_t at, char c) {
    return {offsetof(MainScreen, menu) + (n - 1) * sizeof(MenuRow) + at, std::string(1, c)};
}

class TrelTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override { return std::string(kMenuSql); }

    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cancel(launcher_path);
        cancel(kMainPath);
    }
    void TearDown() override {
        cancel(kMainPath);
        cancel(launcher_path);
        outside::clear_session();
        DbTest::TearDown();
    }

    // Runs the main program with the script; the last step ends the menu.
    void run(screen::ScriptedFrontEnd& fe) {
        fe.step('C', "FINALIZA");
        screen::ScopedFrontEnd installed(fe);
        call(kMainPath);
    }

    static MainScreen shown(const screen::ScriptedFrontEnd& fe, std::size_t i) {
        MainScreen s;
        std::memcpy(s.data(), fe.screen_at(i).data.data(), sizeof s);
        return s;
    }

    // Stores an option password as its hash, as the menu keeps it.
    void set_option_password(std::string_view line, std::string_view pw) {
        Text<1> op("C");
        Text<110> plain(pw), hash;
        Text<10> key;
        Text<2> variant("01");
        Num<5> rc;
        call(routines::CHK00187, op, plain, hash, key, key, variant, rc, db->database_type, db->env_handle,
             db->conn_handle);
        db::SqlBuilder sql;
        sql << "UPDATE GRLAMENU SET AMENU_SENHA = ";
        sql.text(hash.trimmed()) << " WHERE AMENU_SELETOR = '0001' AND AMENU_LINHA = ";
        sql.text(line);
        db::StatementRunner r(ctx());
        ASSERT_EQ(r.run(sql.str()), 0);
    }

    std::string user = "USER1";
    std::string connection_code = "PROD";
    int logins = 0;
    std::function<void()> between;  // another login at the same moment
    // Calls of the session-end routines and of the login, in order.
    std::vector<std::string> order;

    // The login: hands over the session on the test database, records the
    // connection row and the session, and ends with the launcher's "E".
    ScopedFake login_{routines::GENP0004, [this](Args a) {
                          ++logins;
                          order.push_back("login");
                          auto& rec = field_at<SessionRecord>(a[0].bytes());
                          rec.company.set("01");
                          rec.unit.set("UNIDADE1");
                          rec.database_type.set("SYBASEANY");
                          rec.user_id.set(user);
                          rec.user_priority.set(Decimal(1));
                          rec.heading.set("EMPRESA TESTE");
                          rec.login_reply().connection_code.set(connection_code);
                          rec.login_reply().user_selector.set("0001");
                          rec.login_reply().version_text.set("01.10");
                          if (user.empty()) return 0;
                          finish_stand_in_login(rec, a, *db, between);
                          return 0;
                      }};
    // The connection stays open for the test's own checks.
    ScopedFake disconnect_{routines::STDR0021, [this](Args) {
                               order.push_back("STDR0021");
                               return 0;
                           }};
    RecordingFake receiving_{routines::MTLP0006};
    RecordingFake restricted_{"PGMS\\MTL\\MTLP0007.DLL", unregistered_path};
    RecordingFake protected_{"PGMS\\QAS\\QASP0003.DLL", unregistered_path};
    RecordingFake successor_{"PGMS\\SLS\\SLSP0042.DLL", unregistered_path};
    RecordingFake orders_{routines::PURP0001};
};

// Logging fakes for the session-end routines, in call order.
struct EndLog {
    explicit EndLog(std::vector<std::string>& order)
        : settings(routines::CHK00056,
                   [&order](Args a) {
                       if (a[0].data[0] != ' ') order.push_back("CHK00056 " + std::string(a[0].str()));
                       put(a[4], "00003");  // no settings yet
                       return 0;
                   }),
          locks(routines::DA019R01,
                [&order](Args a) {
                    order.push_back("DA019R01 " + std::string(a[0].str()));
                    return 0;
                }),
          rows(routines::DA008R01, [&order](Args a) {
              order.push_back("DA008R01 " + std::string(a[0].str()));
              return 0;
          }) {}
    ScopedFake settings, locks, rows;
};

TEST_P(TrelTest, LogsInShowsTheMenuAndEndsTheSessionInOrder) {
    EndLog log(order);
    screen::ScriptedFrontEnd fe;
    fe.step('C', "MONTA-NIVEL");
    run(fe);
    const MainScreen first = shown(fe, 0);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(first.title.trimmed(), "TEREL - EMPRESA TESTE - Vers\xE3o 01.10");
    EXPECT_EQ(first.user_id.trimmed(), "USER1");
    EXPECT_EQ(first.user_name.trimmed(), "Usu\xE1rio Um");
    EXPECT_EQ(first.start_programs[0].view(), "MTLP0006");
    EXPECT_EQ(first.menu_level.view(), "01");
    EXPECT_EQ(first.level_rows[0].view(), "01");
    EXPECT_EQ(first.menu.rows[0].text.trimmed(), "Cadastros");
    EXPECT_EQ(first.menu.rows[8].text.trimmed(), "");
    EXPECT_EQ(first.result.view(), "00000");
    EXPECT_EQ(shown(fe, 1).level_text.view(), "Nivel 01");
    EXPECT_EQ(fe.screen_at(1).control_letter, 'C');
    // First-time user: the settings record is inserted with the default batch option.
    const std::vector<std::string> expected = {"login", "CHK00056 I", "DA019R01 6", "DA008R01 1", "STDR0021"};
    EXPECT_EQ(order, expected);
}

TEST_P(TrelTest, AbandonedLoginEndsAtOnceTouchingNothing) {
    EndLog log(order);
    user.clear();
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    call(kMainPath);
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(order, std::vector<std::string>{"login"});
}

TEST_P(TrelTest, RowChecksAtChoice) {
    struct Case {
        int row;
        std::string_view result;
    } cases[] = {{2, "00000"}, {3, "00255"}, {4, "00256"}, {9, "00254"}, {33, "00254"}, {1, "00000"}};
    screen::ScriptedFrontEnd fe;
    for (const Case& c : cases) fe.step('C', "OPCAO-SELETOR", {row(c.row)});
    run(fe);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown(fe, i + 1).result.view(), cases[i].result) << "row " << cases[i].row;
}

TEST_P(TrelTest, StartReadsTheRowAgainAndChecksIt) {
    // The screen's copies claim row 3 is open to everyone and row 4 available.
    screen::ScriptedFrontEnd fe;
    fe.step('C', "INTERNO", {row(3), row_byte(3, offsetof(MenuRow, priority), '9')});
    fe.step('C', "INTERNO", {row(4), row_byte(4, offsetof(MenuRow, availability), 'S')});
    run(fe);
    EXPECT_EQ(shown(fe, 1).result.view(), "00255");
    EXPECT_EQ(shown(fe, 1).menu.rows[2].priority.view(), "0");
    EXPECT_EQ(shown(fe, 2).result.view(), "00256");
    EXPECT_TRUE(restricted_.calls().empty());
}

TEST_P(TrelTest, OptionPasswordAtChoiceAndAgainAtStart) {
    set_option_password("07", "SEGREDO1");
    screen::ScriptedFrontEnd fe;
    fe.step('C', "SENHA-SELETOR", {row(7), typed_password("ERRADA")});
    fe.step('C', "SENHA-SELETOR", {row(7), typed_password("SEGREDO1")});
    fe.step('C', "INTERNO", {row(7), typed_password("ERRADA")});
    fe.step('C', "INTERNO", {row(7), typed_password("SEGREDO1")});
    run(fe);
    EXPECT_EQ(shown(fe, 0).menu.rows[6].password.view(), "********");
    EXPECT_EQ(shown(fe, 1).result.view(), "00250");
    EXPECT_EQ(shown(fe, 2).result.view(), "00000");
    EXPECT_EQ(shown(fe, 3).result.view(), "00250");
    EXPECT_EQ(shown(fe, 4).result.view(), "00000");
    EXPECT_EQ(shown(fe, 4).option_password.trimmed(), "");  // not kept after the start
    ASSERT_EQ(protected_.calls().size(), 1u);
    // A QAS program takes the 386-byte session record, captioned with the option.
    const std::string& area = protected_.calls()[0].args[0];
    ASSERT_EQ(area.size(), 386u);
    EXPECT_EQ(area.substr(0, 8), "GENP0008");
    EXPECT_EQ(area.substr(33, 5), "USER1");
    EXPECT_EQ(area.substr(49, 2), "NS");
    EXPECT_EQ(area.substr(131, 55), std::string("Protegida") + std::string(46, ' '));
    EXPECT_EQ(area.substr(186), std::string(200, ' '));
}

TEST_P(TrelTest, AreaRuleSubmenusAndTheLauncher) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "OPCAO-SELETOR1", {row(2)});  // a program: taken, no descent
    fe.step('C', "INTERNO", {row(2)});
    fe.step('C', "INTERNO", {row(2)});          // still running: 356
    fe.step('C', "INTERNO", {row(8)});          // replaced by SLSP0042
    fe.step('C', "OPCAO-SELETOR1", {row(1)});   // into the submenu
    fe.step('C', "INTERNO", {row(1)});
    fe.step('C', "RETORNA");
    run(fe);
    EXPECT_EQ(shown(fe, 1).option_program.view(), "MTLP0006");
    EXPECT_EQ(shown(fe, 1).option_is_program.view(), "S");

    ASSERT_EQ(receiving_.calls().size(), 1u);
    const std::string& common = receiving_.calls()[0].args[0];
    ASSERT_EQ(common.size(), 415u);
    EXPECT_EQ(common.substr(0, 8), "GENP0008");
    EXPECT_EQ(common.substr(65, 5), "USER1");
    EXPECT_EQ(common.substr(80, 1), "1");
    EXPECT_EQ(common.substr(89, 4), "0001");
    EXPECT_EQ(common.substr(93, 2), "NS");
    EXPECT_EQ(common.substr(175, 40), std::string("Recebimento") + std::string(29, ' '));
    EXPECT_EQ(common.substr(215), std::string(200, ' '));
    EXPECT_EQ(receiving_.calls()[0].args[2], std::string(db->conn_handle, 4));

    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "N\u00e3o \u00e9 poss\u00edvel iniciar mais de uma c\u00f3pia do programa");
    EXPECT_EQ(shown(fe, 3).result.view(), "00000");

    ASSERT_EQ(successor_.calls().size(), 1u);
    EXPECT_EQ(successor_.calls()[0].args[0].size(), 415u);  // by the replacing id, not QAS
    EXPECT_EQ(shown(fe, 4).option_program.view(), "SLSP0042");
    EXPECT_EQ(shown(fe, 4).menu.rows[7].target.trimmed(), "SLSP0042");

    const MainScreen sub = shown(fe, 5);
    EXPECT_EQ(sub.menu_level.view(), "02");
    EXPECT_EQ(sub.level_rows[1].view(), "01");
    EXPECT_EQ(sub.menu.rows[0].text.trimmed(), "Pedidos");
    ASSERT_EQ(orders_.calls().size(), 1u);
    EXPECT_EQ(orders_.calls()[0].args[0].size(), 386u);  // PUR takes the record
    EXPECT_EQ(shown(fe, 7).menu_level.view(), "01");
    EXPECT_EQ(shown(fe, 7).menu.rows[0].text.trimmed(), "Cadastros");
}

TEST_P(TrelTest, OutsideCommandGetsItsLineAndRefusesUnsafeNames) {
    RecordingFake runner(routines::STDR0044);
    screen::ScriptedFrontEnd fe;
    fe.step('C', "EXTERNO", {row(5)});
    fe.step('C', "EXTERNO", {row(2)});  // the row's target as it stands, whatever its kind
    run(fe);
    ASSERT_EQ(runner.calls().size(), 2u);
    EXPECT_EQ(runner.calls()[0].args[0], "A");
    EXPECT_EQ(runner.calls()[0].args[1], Text<18>("EXTERNO").str());
    EXPECT_EQ(runner.calls()[0].args[2], Text<255>("/bin/true  PROD.INI" + std::string(12, ' ') + "01" +
                                                   std::string(8, ' ') + "USER1").str());
    EXPECT_EQ(runner.calls()[1].args[2], Text<255>("MTLP0006").str());
    EXPECT_EQ(shown(fe, 2).result.view(), "00000");

    connection_code = "PR$OD";
    cancel(kMainPath);
    screen::ScriptedFrontEnd fe2;
    fe2.step('C', "EXTERNO", {row(5)});
    runner.clear();
    run(fe2);
    EXPECT_TRUE(runner.calls().empty());
    EXPECT_EQ(shown(fe2, 1).result.view(), "00639");
}

TEST_P(TrelTest, FixedStartsGetTheirRecordsAndTheBatchOptionComesBackReversed) {
    for (const char* id : {"GENP0018", "GENP0015", "GENP0016", "LKPW0151"})
        ASSERT_EQ(db->exec("INSERT INTO GRLADIRE VALUES ('USER1          ', '" + std::string(id) + "');"), "");
    std::string saved_option;
    ScopedFake settings(routines::CHK00056, [&](Args a) {
        if (a[0].data[0] == ' ') put(a[4], "00003");  // no settings yet
        else saved_option = std::string(a[3].str().substr(0, 2));
        return 0;
    });
    // The batch-report window hands back the option "34" (reversed: "43").
    RecordingFake batch_reports(routines::GENP0018, [](Args a) {
        std::memcpy(a[0].data + 186, "43", 2);
        return 0;
    });
    RecordingFake fixed(routines::GENP0015), lookup(routines::LKPW0151),
        help(routines::GENP0016), password_change(routines::GENP0001);
    screen::ScriptedFrontEnd fe;
    fe.step('I', "");
    fe.step('I', "");  // still running (the fake never ends): refused, the option stays
    fe.step('L', "");
    fe.step('C', "WIN-LKPW0151");
    fe.step('C', "WIN-GENP0001");
    fe.step('C', "OPCAO-SELETOR1", {row(2)});
    fe.step('C', "HELP-SELETOR", {row(2)});
    run(fe);
    ASSERT_EQ(batch_reports.calls().size(), 1u);
    const std::string& reports = batch_reports.calls()[0].args[0];
    EXPECT_EQ(reports.substr(49, 2), "NS");
    EXPECT_EQ(reports.substr(131, 55), Text<55>("Relat\xF3rios em Batch do Sistema").str());
    EXPECT_EQ(reports.substr(186), "21GENP0008" + std::string(190, ' '));
    EXPECT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(saved_option, "34");

    ASSERT_EQ(fixed.calls().size(), 1u);
    EXPECT_EQ(fixed.calls()[0].args[0].substr(131), std::string(255, ' '));

    ASSERT_EQ(lookup.calls().size(), 1u);
    EXPECT_EQ(lookup.calls()[0].args[0].substr(131), std::string(55, ' ') + "10001" + std::string(195, ' '));

    ASSERT_EQ(password_change.calls().size(), 1u);
    const std::string& change = password_change.calls()[0].args[0];
    EXPECT_EQ(change.substr(131, 55), std::string(55, ' '));
    EXPECT_EQ(change.substr(186, 16), "2" + Text<15>("USER1").str());
    EXPECT_EQ(change.substr(202, 80), Text<80>("Usu\xE1rio Um").str());
    EXPECT_EQ(change.substr(282), "0001N" + std::string(99, ' '));

    ASSERT_EQ(help.calls().size(), 1u);
    const std::string& h = help.calls()[0].args[0];
    EXPECT_EQ(h.size(), 386u);
    EXPECT_EQ(h.substr(131, 55), Text<55>("Recebimento").str());
    EXPECT_EQ(h.substr(186), "XMTLP0006" + Text<40>("Recebimento").str() + "0000000000" + "02" + "0001" +
                                 std::string(135, ' '));
}

TEST(TrelCommandLine, MarkerRules) {
    const Text<2> company("01");
    const Text<15> user("USER1");
    const std::string tail = std::string("PROD.INI") + std::string(12, ' ') + "01" + std::string(8, ' ') + "USER1" +
                             std::string(10, ' ');
    struct Case {
        std::string command, line;
    } cases[] = {
        {"C:\\APP\\TOOL.EXE &TRLF", "C:\\APP\\TOOL.EXE  " + tail},
        {"TOOL", "TOOL"},
        {std::string(35, 'X') + "&TRLF", std::string(35, 'X') + " " + tail},  // marker at 36
        {std::string(36, 'X') + "&TRL", std::string(36, 'X') + "&TRL"},        // at 37: unchanged
        {"A &TRLF B &TRLF", "A &TRLF B  " + tail},                        // cut at the second
        {"A;B &TRLF", "A " + tail},                                       // cut at the ";"
    };
    for (const Case& c : cases) {
        auto line = command_line(Text<40>(c.command), "PROD", company, user);
        ASSERT_TRUE(line) << c.command;
        EXPECT_EQ(line->trimmed(), Text<255>(c.line).trimmed()) << c.command;
    }
    EXPECT_FALSE(command_line(Text<40>("T &TRLF"), "PROD", company, Text<15>("US'R1")));
    EXPECT_FALSE(command_line(Text<40>("T &TRLF"), "P;OD", company, user));
    EXPECT_TRUE(command_line(Text<40>("T &TRLF"), "PROD-2.a_b X", company, user));
}

TEST(CommandRunner, RunsTheProgramWithoutAShell) {
    const erp::testing::TempFolder dir;
    const std::string file = (dir / "a;b$(x)").string();
    Text<1> op("A");
    Text<18> event("EXTERNO");
    Text<255> line("/usr/bin/touch " + file);
    Text<15> user("USER1"), type("SYBASEANY");
    Bin4 env, conn;
    EXPECT_EQ(call(routines::STDR0044, op, event, line, user, type, env, conn), 0);
    std::ifstream made(file);
    EXPECT_TRUE(made.good());  // one literal file name: no shell read ";" or "$("
}

TEST_P(TrelTest, BatchRunGoesThroughTheLauncher) {
    std::vector<std::string> kinds, files;
    ScopedFake run_now(routines::STDR0007, [&](Args a) {
        kinds.push_back(std::string(a[1].str()));
        EXPECT_EQ(a[3].str(), "SLSR0001");
        std::ifstream in(std::string(Text<256>(a[2].str()).trimmed()));
        std::string line;
        std::getline(in, line);
        files.push_back(line);
        return 0;
    });
    screen::ScriptedFrontEnd fe;
    fe.answer('S').answer('S').answer('N');
    fe.step('C', "BATCH", {row(6)});
    fe.step('C', "BATCH", {row(6)});  // off the launcher's table again: runs again
    fe.step('C', "BATCH", {row(6)});  // not confirmed
    fe.step('P', "WIN-GENP0008");     // the last target, run at once
    run(fe);
    const std::vector<std::string> expected_kinds(3, "I12");
    EXPECT_EQ(kinds, expected_kinds);
    EXPECT_EQ(files[0], "EMPRESA TESTE");
    EXPECT_TRUE(fe.message_boxes().empty());

    // Without the right to the program the launcher refuses and nothing runs.
    ASSERT_EQ(db->exec("DELETE FROM GRLADIRE WHERE ADIRE_PROGRAMA = 'SLSR0001';"), "");
    cancel(kMainPath);
    kinds.clear();
    screen::ScriptedFrontEnd fe2;
    fe2.answer('S');
    fe2.step('C', "BATCH", {row(6)});
    run(fe2);
    EXPECT_TRUE(kinds.empty());
    EXPECT_EQ(fe2.message_boxes().size(), 1u);
    EXPECT_EQ(shown(fe2, 1).result.view(), "00000");
}

TEST_P(TrelTest, FileErrorIsReportedAndTheMenuGoesOn) {
    EndLog log(order);
    RecordingFake run_now(routines::STDR0007);
    RecordingFake file_error(routines::STDR0028);
    ScopedFake temp_name(routines::STDR0039, [](Args a) {
        put(a[3], "/nonexistent-folder/run-parameters");
        return 0;
    });
    screen::ScriptedFrontEnd fe;
    fe.answer('S');
    fe.step('C', "BATCH", {row(6)});
    fe.step('C', "OPCAO-SELETOR", {row(2)});
    run(fe);
    ASSERT_EQ(file_error.calls().size(), 1u);
    EXPECT_EQ(file_error.calls()[0].args[0], "PARMBTCH");
    EXPECT_TRUE(run_now.calls().empty());
    EXPECT_EQ(fe.screens().size(), 3u);  // still in the menu
    const std::vector<std::string> expected = {"login", "CHK00056 I", "DA019R01 6", "DA008R01 1", "STDR0021"};
    EXPECT_EQ(order, expected);  // locks and row only at the end
}

TEST_P(TrelTest, NewLoginEndsTheCurrentSessionFirst) {
    EndLog log(order);
    screen::ScriptedFrontEnd fe;
    fe.step('R', "PRINCIPAL");
    run(fe);
    EXPECT_EQ(logins, 2);
    const std::vector<std::string> expected = {"login",      "CHK00056 I", "DA019R01 6", "DA008R01 1", "STDR0021",
                                               "login",      "CHK00056 I", "DA019R01 6", "DA008R01 1", "STDR0021"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(shown(fe, 1).menu.rows[1].text.trimmed(), "Recebimento");
}

// The main program is callable under its own path but never recorded by
// the launcher: a menu option naming it is refused as a second copy, and
// the running session goes on.
TEST_P(TrelTest, MenuOptionNamingTheMainProgramIsRefused) {
    ASSERT_EQ(db->exec("INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '09', 'Principal', '', '5', 'S', 'N', "
                       "'GENP0008', '');\n"),
              "");
    screen::ScriptedFrontEnd fe;
    fe.step('C', "INTERNO", {row(9)});
    fe.step('C', "MONTA-NIVEL");
    run(fe);
    EXPECT_EQ(logins, 1);
    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "N\u00e3o \u00e9 poss\u00edvel iniciar mais de uma c\u00f3pia do programa");
    EXPECT_EQ(shown(fe, 1).result.view(), "00000");
    EXPECT_EQ(shown(fe, 2).user_id.trimmed(), "USER1");
}

// Two logins of the same user at the same moment: the other one records its
// session first, so this one is told so and never shows the menu; the
// other's session stays.
TEST_P(TrelTest, SecondOfTwoLoginsAtOnceGetsNoMenu) {
    Text<15> other_user("USER1");
    Text<2> company("01");
    Text<8> unit("UNIDADE1");
    char env[4], conn[4];
    between = [&] {
        const db::DbContext other = db->second();
        db::store_id(env, other.env);
        db::store_id(conn, other.conn);
        Text<1> op("1");
        Text<15> field;
        Num<5> rc;
        call(routines::CHK00004, op, field, other_user, rc, company, unit, db->database_type, env, conn);
        ASSERT_EQ(rc.view(), "00000");
        call(routines::DA008N01, other_user, company, unit, db->database_type, env, conn);
    };
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    call(kMainPath);
    EXPECT_TRUE(fe.screens().empty());
    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Matr\u00edcula j\u00e1 conectada ao sistema");
    char n[6] = "     ";
    ASSERT_TRUE(db::read_one(ctx(), "SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = 'USER1          '",
                             {db::text(n)}));
    EXPECT_EQ(std::stoi(std::string(n, 5)), 1) << "the other login's row";
}

// A screen that cannot go on (the terminal closed, the run interrupted) ends
// the session as closing the window would, and the failure goes on.
TEST_P(TrelTest, ScreenFailureEndsTheSessionInOrder) {
    EndLog log(order);
    ScopedFake closed("DSGRUN", [](Args) -> int { throw screen::ScreenError("terminal fechado"); });
    EXPECT_THROW(call(kMainPath), screen::ScreenError);
    const std::vector<std::string> expected = {"login", "CHK00056 I", "DA019R01 6", "DA008R01 1", "STDR0021"};
    EXPECT_EQ(order, expected);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TrelTest);

}  // namespace
}  // namespace erp::gen
