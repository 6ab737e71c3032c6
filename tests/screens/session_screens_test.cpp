// The session programs' screens driven with keys through their real
// descriptions, with a stand-in answering each event as the program would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/GENP0003.hpp"
#include "pgms/GEN/GENP0004.hpp"
#include "pgms/GEN/TREL.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/support/terminal_keys.hpp"

namespace erp::gen::session_screens_test {
namespace {

using screen::Key;
using Kind = screen::Key::Kind;

// A session screen on its program's registered layout and field map.
screen::testing::ScreenRun session_run(std::string_view screenset) {
    screen::Description d = screen::load_description(screen::description_path(screen::testing::screens_dir(), screenset));
    screen::testing::check_against_program(d);
    return screen::testing::ScreenRun(std::move(d), *screen::find_layout(screenset), *screen::find_fields(screenset));
}

struct SessionRun : screen::testing::ScreenRun {
    explicit SessionRun(std::string_view screenset) : ScreenRun(session_run(screenset)) {}
};

bool has(const std::vector<std::string>& events, std::string_view e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}

constexpr std::size_t kLoginResult = offsetof(LoginScreen, result);
constexpr std::size_t kLoginChanged = offsetof(LoginScreen, password_changed);

// An expired password leads to the change; only a change that stored a new
// password finishes the login.
TEST(SessionScreens, ExpiredPasswordFinishesTheLoginOnlyAfterAStoredChange) {
    for (const char* stored : {"S", "N"}) {
        SCOPED_TRACE(stored);
        SessionRun s(kLoginScreenset);
        s.put(kLoginResult, "00000");
        s.put(kLoginChanged, "N");
        s.keys.add(Kind::Tab).type("admin").add(Kind::Tab).type("x").add(Kind::Enter);
        const auto events = s.run(
            [&](const std::string& e) {
                if (e == "C SENHA-EXP") s.put(kLoginResult, "02145");
                if (e == "C WIN-GENP0001") s.put(kLoginChanged, stored);
            },
            true);
        ASSERT_TRUE(has(events, "C WIN-GENP0001"));
        EXPECT_EQ(has(events, "P WIN-GENP0004"), *stored == 'S');
        EXPECT_EQ(has(events, "E WIN-GENP0004"), *stored == 'N');  // the message line tells why
        EXPECT_EQ(s.at(kLoginResult, 5), *stored == 'S' ? "00000" : "02145");
        EXPECT_EQ(s.at(offsetof(LoginScreen, user_id), 15), "ADMIN          ");
    }
}

// The administrator chooses a session's user and sets the user's active flag
// in its own window; without a chosen user the window does not open.
TEST(SessionScreens, AdministratorStoresTheChosenUsersFlag) {
    constexpr std::size_t kResult = offsetof(AdminScreen, result), kList = offsetof(AdminScreen, session_list);
    SessionRun s(kAdminScreenset);
    s.put(kResult, "00000");
    s.put(offsetof(AdminScreen, second_count), "00");
    s.put(offsetof(AdminScreen, date), "13122026");
    s.put(offsetof(AdminScreen, time), "094420");
    s.keys.add(Key::f(8)).add(Kind::Down).add(Key::f(6)).type("n").add(Kind::Enter);
    std::string dropped, flag_at_store;
    const auto events = s.run(
        [&](const std::string& e) {
            if (e == "C MATRICULA") {  // the reader fills the list after the window is shown
                s.put(offsetof(AdminScreen, session_count), "0002");
                s.put(kList, "FULANO");
                s.put(kList + 110, "BELTRANO");
            }
            if (e == "P WIN-GENP0003") dropped = s.at(offsetof(AdminScreen, chosen_connection_user), 15);
            if (e == "P WIN2-GENP0003")
                flag_at_store = s.at(offsetof(AdminScreen, chosen_user), 15) + s.at(offsetof(AdminScreen, chosen_flag), 1);
        },
        true);
    EXPECT_EQ(dropped, "FULANO         ");  // the row shown as chosen, without moving first
    EXPECT_EQ(flag_at_store, "BELTRANO       N");
    EXPECT_EQ(s.form.window().name, "WIN-GENP0003");  // back to the lists
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "C MATRICULA");          // read afresh
    const std::string shown = s.shown().all();
    for (const char* k : {"Enter=Bloqueios", "F8=Derrubar", "F6=Ativar", "Data 13/12/2026", "Hora 09:44:20"})
        EXPECT_NE(shown.find(k), std::string::npos) << k << "\n" << shown;

    SessionRun none(kAdminScreenset);
    none.put(kResult, "00000");
    none.put(offsetof(AdminScreen, session_count), "0000");
    none.keys.add(Key::f(6)).type("n").add(Kind::Enter);
    const auto no_user = none.run([](const std::string&) {}, true);
    EXPECT_FALSE(has(no_user, "P WIN2-GENP0003"));
    EXPECT_EQ(none.form.window().name, "WIN-GENP0003");
}

// F4 on the menu reads the user's start programs and starts the chosen one.
TEST(SessionScreens, MenuStartsAChosenStartProgram) {
    SessionRun s(kMainScreenset);
    s.put(offsetof(MainScreen, result), "00000");
    s.put(offsetof(MainScreen, chosen_row), "01");
    s.keys.add(Key::f(4)).add(Kind::Down).add(Kind::Enter);
    std::string started;
    const auto events = s.run(
        [&](const std::string& e) {
            if (e == "R WIN1-GENP0008") s.put(offsetof(MainScreen, start_programs), "GENP0003GENP0001");
            if (e == "C PROGRAMA-MATR") started = s.at(offsetof(MainScreen, start_program), 8);
        },
        true);
    EXPECT_TRUE(has(events, "R WIN1-GENP0008"));
    EXPECT_EQ(started, "GENP0001");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "C MONTA-NIVEL");  // back on the menu
    const std::string shown = s.shown().all();
    for (const char* k : {"Senha da opção", "Enter=Escolher", "F10=Sair", "F4=Iniciais", "F11=Ajuda Tela"})
        EXPECT_NE(shown.find(k), std::string::npos) << k;  // the key bar covers no field
}

// The menu's date and time show as dd/mm/aaaa and hh:mm:ss, and the clock
// moves while the menu waits for a key.
TEST(SessionScreens, MenuClockShowsFormattedAndMoves) {
    SessionRun s(kMainScreenset);
    s.put(offsetof(MainScreen, result), "00000");
    s.put(offsetof(MainScreen, date), "13122026");
    s.put(offsetof(MainScreen, time), "000000");
    s.run([](const std::string&) {}, true);
    EXPECT_TRUE(s.form.ticking());
    const std::string time = s.at(offsetof(MainScreen, time), 6);
    EXPECT_NE(time, "000000");  // taken from the clock before the first key
    const std::string shown = s.shown().all();
    EXPECT_TRUE(std::regex_search(shown, std::regex("Data [0-3][0-9]/[01][0-9]/[0-9]{4} .*Hora [0-2][0-9]:[0-5][0-9]:[0-5][0-9]")))
        << shown;
    s.put(offsetof(MainScreen, time), "000000");
    s.keys.add(Kind::Tick);
    s.run([](const std::string&) {});
    EXPECT_NE(s.at(offsetof(MainScreen, time), 6), "000000");
}

}  // namespace
}  // namespace erp::gen
