#include "runtime/screen/terminal.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/GENP0003.hpp"
#include "pgms/GEN/GENP0004.hpp"
#include "pgms/GEN/TREL.hpp"
#include "runtime/fields/charset.hpp"

namespace {

using namespace erp::screen;
using Kind = Key::Kind;

// Keys from a list; running out is a test failure, not a hang.
class Keys final : public KeySource {
public:
    Keys& add(Key k) { q_.push_back(k); return *this; }
    Keys& type(std::string_view utf8) {
        for (unsigned char c : erp::utf8_to_latin1(utf8)) q_.push_back(Key::chr(c));
        return *this;
    }
    Key next() override {
        if (q_.empty()) throw std::runtime_error("no more keys");
        Key k = q_.front();
        q_.pop_front();
        return k;
    }
    bool empty() const { return q_.empty(); }

private:
    std::deque<Key> q_;
};

// A 24 x 80 grid of Latin-1 characters.
class Grid final : public Canvas {
public:
    Grid() { clear(); }
    int rows() const override { return 24; }
    int cols() const override { return 80; }
    void clear() override { lines_.assign(24, std::string(80, ' ')); }
    void text(int row, int col, std::string_view s, Style) override {
        if (row < 0 || row >= 24) return;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (col + static_cast<int>(i) >= 0 && col + static_cast<int>(i) < 80) lines_[row][col + i] = s[i];
    }
    void cursor(int row, int col) override { cursor_ = {row, col}; }
    void flush() override {}
    // Row in UTF-8, trailing blanks cut.
    std::string row(int r) const {
        std::string s = lines_.at(r);
        s.erase(s.find_last_not_of(' ') + 1);
        return erp::latin1_to_utf8(s);
    }
    std::string all() const {
        std::string s;
        for (int r = 0; r < 24; ++r) s += row(r) + "\n";
        return s;
    }
    std::pair<int, int> cursor_ = {-1, -1};

private:
    std::vector<std::string> lines_;
};

// A small screen: head at 0, mode byte 130, result 150, fields from 160.
const ScreenLayout kLayout{"PGMS\\TST\\TSTP0001", 300, 0, 130};
constexpr std::size_t kResult = 150, kName = 160, kCode = 170, kPass = 175, kRow = 183, kRows = 200;

const char* kSample = R"(# a test screen
screenset PGMS\TST\TSTP0001
data RESULT 150 5
data LINHA 183 2
window WIN-TSTP0001 title "Cadastro de Opções"
label 1,2 "Preencha:"
field NOME 3,12 160 10 entry text upper label "Descrição" help 70
  raise C NOME-SAIU
field CODIGO 4,12 170 4 entry digits label "Código"
field SENHA 5,12 175 8 entry secret label "Senha"
table LISTA 7,2 lines 2 rows 200 width 10 max 4 select LINHA
column 0 10 "Itens"
key Enter "Gravar"
  raise C CONFERE
  raise P GRAVA if RESULT = "00000"
  close if RESULT = "00000"
key F3 "Sobre"
  raise C SOBRE
)";

struct Block {
    std::string control = std::string(kControlSize, ' ');
    std::string data = std::string(300, ' ');
    std::string third = std::string(kThirdSize, ' ');
    Block() {
        data.replace(0, 2, "00");
        data.replace(64, 4, "0000");
        data.replace(kResult, 5, "00000");
        data.replace(kCode, 4, "0000");
        control.replace(kScreensetAt, 17, "PGMS\\TST\\TSTP0001");
    }
    std::string field(std::size_t at, std::size_t n) const { return data.substr(at, n); }
};

// Runs one screen call through a form, as the front end does, and returns
// "letter event".
std::string call_once(Form& f, Block& b, Keys& keys, Grid& g, bool first = false) {
    std::span<char> data(b.data.data(), b.data.size());
    if (first) f.start(data); else f.sync(data);
    for (;;) {
        if (auto r = f.next_event(data)) {
            ScreenCall call({b.control.data(), b.control.size()}, data, {b.third.data(), b.third.size()}, kLayout);
            call.raise(r->letter, r->event);
            std::string ev(r->event);
            return std::string(1, r->letter) + " " + ev;
        }
        f.draw(g, data);
        f.key(keys.next(), data);
    }
}

TEST(Description, ReadsFieldsTablesKeysAndSteps) {
    const Description d = parse_description(kSample);
    EXPECT_EQ(d.screenset, "PGMS\\TST\\TSTP0001");
    ASSERT_EQ(d.windows.size(), 1u);
    const Window& w = d.windows[0];
    EXPECT_EQ(w.title, erp::utf8_to_latin1("Cadastro de Opções"));
    ASSERT_EQ(w.fields.size(), 3u);
    EXPECT_EQ(w.fields[0].label, erp::utf8_to_latin1("Descrição"));
    EXPECT_EQ(w.fields[0].help, 70);
    ASSERT_EQ(w.fields[0].on_leave.size(), 1u);
    EXPECT_EQ(w.fields[0].on_leave[0].event, "NOME-SAIU");
    EXPECT_EQ(w.fields[1].kind, FieldKind::Digits);
    EXPECT_EQ(w.fields[2].kind, FieldKind::Secret);
    const KeyBinding* enter = w.key("Enter");
    ASSERT_NE(enter, nullptr);
    ASSERT_EQ(enter->steps.size(), 3u);
    EXPECT_EQ(enter->steps[1].letter, 'P');
    ASSERT_EQ(enter->steps[1].when.size(), 1u);
    EXPECT_EQ(enter->steps[1].when[0].name, "RESULT");
    EXPECT_EQ(enter->steps[2].kind, Step::Kind::Close);
    EXPECT_EQ(w.tables.at(0).columns.at(0).heading, "Itens");
    EXPECT_NO_THROW(check_description(d, kLayout));
}

TEST(Description, ErrorsNameTheLine) {
    struct Case { const char* text; const char* says; };
    const Case cases[] = {
        {"screenset A\nwindow W\nkey F13 \"x\"\n", "linha 3"},
        {"screenset A\nwindow W\nraise C X\n", "linha 3"},
        {"screenset A\nwindow W\nfield F 1,1 10 0 entry\n", "linha 3"},
        {"screenset A\nwindow W\nfield F 1,1 10 5 typed\n", "linha 3"},
        {"screenset A\nwindow W\nkey Enter\n  raise C NOME-DE-EVENTO-LONGO-DEMAIS\n", "linha 4"},
        {"screenset A\nwindow W\nlabel 1,1 \"sem fim\n", "linha 3"},
        {"screenset A\nwindow W\nkey Enter\n  raise C X if RESULT \"1\"\n", "linha 4"},
        {"window W\n", "screenset"},
    };
    for (const Case& c : cases) {
        try {
            parse_description(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Description, CheckRefusesUnknownNamesAndAreasOutsideTheBlock) {
    const char* bad[] = {
        "screenset S\nwindow W\nkey Enter\n  set NADA \"1\"\n",
        "screenset S\nwindow W\nfield F 1,1 295 10 show\n",
        "screenset S\nwindow W\ntable T 1,1 rows 200 width 50 max 3\n",
        "screenset S\nwindow W title NADA\n",
        "screenset S\nwindow W\nkey Enter\n  show OUTRA\n",
    };
    for (const char* text : bad) EXPECT_THROW(check_description(parse_description(text), kLayout), DescriptionError) << text;
}

TEST(Description, PathOfAScreensetStaysUnderItsFolder) {
    EXPECT_EQ(description_path("/s", "PGMS\\GEN\\GENP0004   "), std::filesystem::path("/s/GEN/GENP0004.scr"));
    for (const char* bad : {"PGMS\\..\\GENP0004", "PGMS\\GEN\\genp0004", "GEN\\GENP0004", "PGMS\\GEN\\", "PGMS\\A\\B\\C",
                            "PGMS\\GEN/X\\Y"})
        EXPECT_THROW(description_path("/s", bad), DescriptionError) << bad;
}

// The descriptions the session programs run on read and fit their blocks.
TEST(Description, SessionScreensFitTheirDataBlocks) {
    const char* source = std::getenv("ERP_SOURCE_DIR");  // set by the test runner
    ASSERT_NE(source, nullptr) << "ERP_SOURCE_DIR is not set";
    const std::filesystem::path dir = std::filesystem::path(source) / "screens";
    const ScreenLayout layouts[] = {{"PGMS\\GEN\\GENP0004", 1368, 8, 138},
                                    {"PGMS\\GEN\\GENP0001", 308, 0, 130},
                                    {"PGMS\\GEN\\GENP0008", 3691, 0, 140},
                                    {"PGMS\\GEN\\GENP0003", 38385, 0, 130}};
    for (const ScreenLayout& l : layouts) {
        SCOPED_TRACE(l.screenset);
        const Description d = load_description(description_path(dir, l.screenset));
        EXPECT_EQ(d.screenset, l.screenset);
        EXPECT_NO_THROW(check_description(d, l));
    }
}

const ScreenLayout kLogin{"PGMS\\GEN\\GENP0004", 1368, 8, 138};
const ScreenLayout kPassword{"PGMS\\GEN\\GENP0001", 308, 0, 130};
const ScreenLayout kMenu{"PGMS\\GEN\\GENP0008", 3691, 0, 140};
const ScreenLayout kAdmin{"PGMS\\GEN\\GENP0003", 38385, 0, 130};

Description session_screen(const ScreenLayout& l) {
    const char* source = std::getenv("ERP_SOURCE_DIR");
    if (!source) throw std::runtime_error("ERP_SOURCE_DIR is not set");
    return load_description(description_path(std::filesystem::path(source) / "screens", l.screenset));
}

// Every name a session screen reads or writes stands where its program keeps
// that field, and is no wider than it.
TEST(Description, SessionScreensNameTheirProgramsFields) {
    using namespace erp::gen;
#define AT(S, m) offsetof(S, m), sizeof(S::m)
    struct Want {
        const ScreenLayout* layout;
        const char* name;
        std::size_t offset, width;
    };
    const Want wants[] = {
        {&kLogin, "RESULT", AT(LoginScreen, result)},     {&kLogin, "LISTOP", AT(LoginScreen, list_operation)},
        {&kLogin, "TITLE", AT(LoginScreen, title)},       {&kLogin, "TROCOU", AT(LoginScreen, password_changed)},
        {&kLogin, "LISTA", AT(LoginScreen, list_count)},  {&kLogin, "CONEXAO", AT(LoginScreen, connection_code)},
        {&kLogin, "DESCRICAO", AT(LoginScreen, connection_details)},
        {&kLogin, "USUARIO", AT(LoginScreen, user_id)},   {&kLogin, "SENHA", AT(LoginScreen, password)},
        {&kLogin, "CHANGE", AT(LoginScreen, screen_only1)},
        {&kPassword, "RESULT", AT(PasswordScreen, result)}, {&kPassword, "START", AT(PasswordScreen, start_mode)},
        {&kPassword, "USUARIO", AT(PasswordScreen, user_id)}, {&kPassword, "NOME", AT(PasswordScreen, user_name)},
        {&kPassword, "ATUAL", AT(PasswordScreen, current)}, {&kPassword, "NOVA", AT(PasswordScreen, new_password)},
        {&kPassword, "CONFERE", AT(PasswordScreen, confirmation)},
        {&kMenu, "RESULT", AT(MainScreen, result)},       {&kMenu, "PROGRAMA", AT(MainScreen, option_is_program)},
        {&kMenu, "TITLE", AT(MainScreen, title)},         {&kMenu, "LINHA", AT(MainScreen, chosen_row)},
        {&kMenu, "INICIAL", AT(MainScreen, start_program)}, {&kMenu, "USUARIO", AT(MainScreen, user_id)},
        {&kMenu, "NOME", AT(MainScreen, user_name)},      {&kMenu, "NIVEL", AT(MainScreen, level_text)},
        {&kMenu, "DATA", AT(MainScreen, date)},           {&kMenu, "HORA", AT(MainScreen, time)},
        {&kMenu, "SENHA", AT(MainScreen, option_password)},
        {&kMenu, "TIPO", offsetof(MainScreen, properties) + offsetof(OptionProperties, kind), 1},
        {&kAdmin, "RESULT", AT(AdminScreen, result)},     {&kAdmin, "TITLE", AT(AdminScreen, title)},
        {&kAdmin, "CONEXAO-ESCOLHIDA", AT(AdminScreen, chosen_connection_user)},
        {&kAdmin, "USUARIO-ESCOLHIDO", AT(AdminScreen, chosen_user)},
        {&kAdmin, "CONTA-SESSOES", AT(AdminScreen, session_count)},
        {&kAdmin, "CONTA-BLOQUEIOS", AT(AdminScreen, second_count)},
        {&kAdmin, "ATIVA", AT(AdminScreen, chosen_flag)}, {&kAdmin, "ADMIN", AT(AdminScreen, admin_user)},
        {&kAdmin, "BASE", AT(AdminScreen, database_type)}, {&kAdmin, "DATA", AT(AdminScreen, date)},
        {&kAdmin, "HORA", AT(AdminScreen, time)},         {&kAdmin, "ESCOLHIDO", AT(AdminScreen, chosen_user)},
    };
#undef AT
    for (const Want& w : wants) {
        SCOPED_TRACE(std::string(w.layout->screenset) + " " + w.name);
        const auto a = session_screen(*w.layout).area(w.name, *w.layout);
        ASSERT_TRUE(a);
        EXPECT_GE(a->offset, w.offset);
        EXPECT_LE(a->offset + a->width, w.offset + w.width);
        if (std::string_view(w.name) != "DESCRICAO" && std::string_view(w.name) != "NOME" &&
            std::string_view(w.name) != "CHANGE") {
            EXPECT_EQ(a->offset, w.offset);  // the others show a field whole
        }
    }
    // Tables: the menu rows, the sessions and locks of the administrator,
    // the connections of the login, the start programs.
    struct WantTable {
        const ScreenLayout* layout;
        std::size_t window;
        const char* name;
        std::size_t rows, width, max;
    };
    const WantTable tables[] = {
        {&kMenu, 0, "MENU", offsetof(MainScreen, menu), 93, 32},
        {&kMenu, 1, "INICIAIS", offsetof(MainScreen, start_programs), 8, 5},
        {&kAdmin, 0, "SESSOES", offsetof(AdminScreen, session_list), 110, 300},
        {&kAdmin, 0, "BLOQUEIOS", offsetof(AdminScreen, second_list), 100, 48},
        {&kLogin, 0, "CONEXOES", offsetof(LoginScreen, list), 16, 50},
    };
    for (const WantTable& w : tables) {
        SCOPED_TRACE(w.name);
        const Description d = session_screen(*w.layout);
        ASSERT_LT(w.window, d.windows.size());
        const auto& ts = d.windows[w.window].tables;
        const auto t = std::find_if(ts.begin(), ts.end(), [&](const Table& x) { return x.name == w.name; });
        ASSERT_NE(t, ts.end());
        EXPECT_EQ(t->rows_offset, w.rows);
        EXPECT_EQ(t->row_width, w.width);
        EXPECT_EQ(t->max, w.max);
    }
}

// Runs a session screen as the front end does and answers each event as its
// program would; returns the events in order, "letter event".
struct SessionRun {
    const ScreenLayout& layout;
    Form form{session_screen(layout), layout};
    std::string data = std::string(layout.block_size, ' ');
    Keys keys;
    Grid grid;

    explicit SessionRun(const ScreenLayout& l) : layout(l) {
        data.replace(l.head_offset, 2, "00");
        data.replace(l.head_offset + 64, 4, "0000");
    }
    std::span<char> block() { return {data.data(), data.size()}; }
    void put(std::size_t at, std::string_view v) { data.replace(at, v.size(), v); }
    std::vector<std::string> run(const std::function<void(const std::string&)>& program, bool first = false) {
        std::vector<std::string> out;
        if (first) form.start(block());
        for (;;) {
            if (auto r = form.next_event(block())) {
                out.push_back(std::string(1, r->letter) + " " + r->event);
                if (data[layout.mode_offset] == 'F') return out;
                program(out.back());
                form.sync(block());
                continue;
            }
            form.draw(grid, block());
            if (keys.empty()) return out;
            form.key(keys.next(), block());
        }
    }
};

bool has(const std::vector<std::string>& events, std::string_view e) {
    return std::find(events.begin(), events.end(), e) != events.end();
}

// An expired password leads to the change; only a change that stored a new
// password finishes the login.
TEST(SessionScreens, ExpiredPasswordFinishesTheLoginOnlyAfterAStoredChange) {
    for (const char* stored : {"S", "N"}) {
        SCOPED_TRACE(stored);
        SessionRun s(kLogin);
        s.put(203, "00000");
        s.put(304, "N");
        s.keys.add(Key::of(Kind::Tab)).type("admin").add(Key::of(Kind::Tab)).type("x").add(Key::of(Kind::Enter));
        const auto events = s.run(
            [&](const std::string& e) {
                if (e == "C SENHA-EXP") s.put(203, "02145");
                if (e == "C WIN-GENP0001") s.put(304, stored);
            },
            true);
        ASSERT_TRUE(has(events, "C WIN-GENP0001"));
        EXPECT_EQ(has(events, "P WIN-GENP0004"), *stored == 'S');
        EXPECT_EQ(has(events, "E WIN-GENP0004"), *stored == 'N');  // the message line tells why
        EXPECT_EQ(s.data.substr(203, 5), *stored == 'S' ? "00000" : "02145");
    }
}

// The administrator chooses a session's user and sets the user's active flag
// in its own window; without a chosen user the window does not open.
TEST(SessionScreens, AdministratorStoresTheChosenUsersFlag) {
    SessionRun s(kAdmin);
    s.put(155, "00000");
    s.put(33231, "00");
    s.keys.add(Key::f(8)).add(Key::of(Kind::Down)).add(Key::f(6)).type("n").add(Key::of(Kind::Enter));
    std::string dropped, flag_at_store;
    const auto events = s.run(
        [&](const std::string& e) {
            if (e == "C MATRICULA") {  // the reader fills the list after the window is shown
                s.put(227, "0002");
                s.put(231, "FULANO");
                s.put(231 + 110, "BELTRANO");
            }
            if (e == "P WIN-GENP0003") dropped = s.data.substr(38063, 15);
            if (e == "P WIN2-GENP0003") flag_at_store = s.data.substr(38123, 15) + s.data[38384];
        },
        true);
    EXPECT_EQ(dropped, "FULANO         ");  // the row shown as chosen, without moving first
    EXPECT_EQ(flag_at_store, "BELTRANO       N");
    EXPECT_EQ(s.form.window().name, "WIN-GENP0003");  // back to the lists
    EXPECT_EQ(events.back(), "C MATRICULA");          // read afresh
    s.form.draw(s.grid, s.block());
    const std::string shown = s.grid.all();
    for (const char* k : {"Enter=Bloqueios", "F8=Derrubar", "F6=Ativar"})  // the whole key bar in sight
        EXPECT_NE(shown.find(k), std::string::npos) << k;

    SessionRun none(kAdmin);
    none.put(155, "00000");
    none.put(227, "0000");
    none.keys.add(Key::f(6)).type("n").add(Key::of(Kind::Enter));
    const auto no_user = none.run([](const std::string&) {}, true);
    EXPECT_FALSE(has(no_user, "P WIN2-GENP0003"));
    EXPECT_EQ(none.form.window().name, "WIN-GENP0003");
}

// F4 on the menu reads the user's start programs and starts the chosen one.
TEST(SessionScreens, MenuStartsAChosenStartProgram) {
    SessionRun s(kMenu);
    s.put(180, "00000");
    s.put(703, "01");
    s.keys.add(Key::f(4)).add(Key::of(Kind::Down)).add(Key::of(Kind::Enter));
    std::string started;
    const auto events = s.run(
        [&](const std::string& e) {
            if (e == "R WIN1-GENP0008") s.put(663, "GENP0003GENP0001");
            if (e == "C PROGRAMA-MATR") started = s.data.substr(655, 8);
        },
        true);
    EXPECT_TRUE(has(events, "R WIN1-GENP0008"));
    EXPECT_EQ(started, "GENP0001");
    EXPECT_EQ(events.back(), "C MONTA-NIVEL");  // back on the menu
    s.form.draw(s.grid, s.block());
    const std::string shown = s.grid.all();
    for (const char* k : {"Senha da opção", "Enter=Escolher", "F10=Sair", "F4=Iniciais", "F11=Ajuda Tela"})
        EXPECT_NE(shown.find(k), std::string::npos) << k;  // the key bar covers no field
}

class FormTest : public ::testing::Test {
protected:
    Form form{parse_description(kSample), kLayout};
    Block b;
    Keys keys;
    Grid grid;
};

TEST_F(FormTest, FirstFieldAsksForItsHelpLine) {
    EXPECT_EQ(call_once(form, b, keys, grid, true), "H NOME");
    EXPECT_EQ(b.field(64, 4), "0070");
}

TEST_F(FormTest, FieldsTakeNoMoreThanTheirWidthAndTheirKind) {
    call_once(form, b, keys, grid, true);  // help
    keys.type("Ação de teste longa").add(Key::of(Kind::Tab)).type("12x3456").add(Key::of(Kind::Tab))
        .type("abcdefghij").add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EXPECT_EQ(erp::latin1_to_utf8(b.field(kName, 10)), "AÇÃO DE TE");  // in capitals, as the field says
    EXPECT_EQ(b.field(kName + 10, 4), "0000");  // the next field is untouched by the long text
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kCode, 4), "1234");  // digits only, right-aligned; a full field takes no more
    EXPECT_EQ(b.field(kPass, 8), "abcdefgh");
}

TEST_F(FormTest, DigitsFieldStopsWhenFullAndBackspaceTakesTheLastDigit) {
    call_once(form, b, keys, grid, true);
    keys.add(Key::of(Kind::Tab)).type("12345").add(Key::of(Kind::Backspace)).type("9").add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kCode, 4), "1239");
}

TEST_F(FormTest, EditingKeysMoveInsideTheField) {
    call_once(form, b, keys, grid, true);
    keys.type("ABCD").add(Key::of(Kind::Home)).add(Key::of(Kind::Delete)).add(Key::of(Kind::End)).type("E")
        .add(Key::of(Kind::Left)).add(Key::of(Kind::Left)).add(Key::of(Kind::Backspace)).add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C NOME-SAIU");
    EXPECT_EQ(b.field(kName, 10), "BDE       ");
}

TEST_F(FormTest, KeysTheDescriptionDoesNotNameDoNothing) {
    call_once(form, b, keys, grid, true);
    const std::string before = b.data;
    keys.add(Key::f(12)).add(Key::of(Kind::Esc)).add(Key::f(2)).add(Key::of(Kind::PageDown)).add(Key::of(Kind::Other))
        .add(Key::chr(0x263A)).add(Key::chr(7)).add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.data.substr(150), before.substr(150));  // only the letter and event were written
}

TEST_F(FormTest, EnterRunsItsStepsOneReturnAtATimeWhileTheResultAllows) {
    call_once(form, b, keys, grid, true);
    // Enter moves through the fields; on the table (the last item) it is the key.
    keys.add(Key::of(Kind::Enter)).add(Key::of(Kind::Enter)).add(Key::of(Kind::Enter)).add(Key::of(Kind::Enter));
    EXPECT_EQ(call_once(form, b, keys, grid), "C CONFERE");
    EXPECT_EQ(call_once(form, b, keys, grid), "P GRAVA");
    EXPECT_EQ(call_once(form, b, keys, grid), "  ");
    EXPECT_EQ(b.data[130], 'F');  // close ends the program's loop
    // A refused check stops the save.
    Block b2;
    Form f2{parse_description(kSample), kLayout};
    call_once(f2, b2, keys, grid, true);
    keys.add(Key::f(3));  // nothing pending after the help: SOBRE
    EXPECT_EQ(call_once(f2, b2, keys, grid), "C SOBRE");
    for (int i = 0; i < 4; ++i) keys.add(Key::of(Kind::Enter));
    EXPECT_EQ(call_once(f2, b2, keys, grid), "C CONFERE");
    b2.data.replace(kResult, 5, "00250");
    keys.add(Key::f(3));
    EXPECT_EQ(call_once(f2, b2, keys, grid), "C SOBRE");  // GRAVA and close were skipped
    EXPECT_NE(b2.data[130], 'F');
}

TEST_F(FormTest, TableRowsMoveTheChosenRowWithinTheShownRows) {
    b.data.replace(kRows, 30, "primeiro  segundo   terceiro  ");
    b.data.replace(kRow, 2, "01");
    call_once(form, b, keys, grid, true);
    keys.add(Key::of(Kind::BackTab)).add(Key::of(Kind::Down)).add(Key::of(Kind::Down)).add(Key::of(Kind::Down))
        .add(Key::f(3));
    EXPECT_EQ(call_once(form, b, keys, grid), "C SOBRE");
    EXPECT_EQ(b.field(kRow, 2), "03");  // three rows shown: the fourth is blank
    form.draw(grid, {b.data.data(), b.data.size()});
    EXPECT_EQ(grid.row(8), "  Itens");
    EXPECT_EQ(grid.row(9), "  segundo");  // two lines, scrolled to keep row 3 in sight
    EXPECT_EQ(grid.row(10), "  terceiro");
    keys.add(Key::of(Kind::PageUp)).add(Key::f(3));
    call_once(form, b, keys, grid);
    EXPECT_EQ(b.field(kRow, 2), "01");
}

TEST_F(FormTest, DrawsTitleLabelsMaskedSecretAndTheHeadLines) {
    b.data.replace(kName, 10, erp::utf8_to_latin1("Ação      "));
    b.data.replace(kPass, 8, "abc     ");
    b.data.replace(2, 62, std::string(erp::utf8_to_latin1("Senha Inválida")).append(48, ' '));
    b.data.replace(68, 62, std::string(erp::utf8_to_latin1("Digite a Matrícula")).append(44, ' '));
    form.start({b.data.data(), b.data.size()});
    form.draw(grid, {b.data.data(), b.data.size()});
    EXPECT_NE(grid.row(0).find("Cadastro de Opções"), std::string::npos);
    EXPECT_EQ(grid.row(2), "  Preencha:");
    EXPECT_EQ(grid.row(4), "  Descrição Ação");
    EXPECT_EQ(grid.row(6), "      Senha ***");
    EXPECT_EQ(grid.row(21), "Enter=Gravar  F3=Sobre");
    EXPECT_EQ(grid.row(22), "Senha Inválida");
    EXPECT_EQ(grid.row(23), "Digite a Matrícula");
    EXPECT_EQ(grid.cursor_, std::make_pair(4, 16));
}

TEST(FrontEnd, DialogsAnswerOnlyTheirKeys) {
    Keys keys;
    Grid grid;
    TerminalFrontEnd fe(grid, keys, "/nowhere");
    keys.type("x").add(Key::of(Kind::Enter)).type("s");
    EXPECT_EQ(fe.options_question('B', erp::utf8_to_latin1("Confirma a execução do Programa ?")), 'S');
    EXPECT_NE(grid.all().find("Confirma a execução do Programa ?"), std::string::npos);
    keys.add(Key::f(1)).add(Key::of(Kind::Esc));
    EXPECT_EQ(fe.options_question('B', "?"), 'N');
    keys.type("a").add(Key::of(Kind::Enter));
    fe.message_box(erp::utf8_to_latin1("Acesso Inválido                 "));
    EXPECT_NE(grid.all().find("| Acesso Inválido"), std::string::npos);
    EXPECT_NE(grid.all().find("+- Mensagem -"), std::string::npos);  // no caption: the plain title
    EXPECT_TRUE(keys.empty());
    keys.add(Key::of(Kind::Enter));
    fe.message_box(erp::utf8_to_latin1("Opção Inválida"), erp::utf8_to_latin1("Erro na Execução do Aplicativo"));
    EXPECT_NE(grid.all().find("+- Erro na Execução do Aplicativo -"), std::string::npos);
    EXPECT_TRUE(keys.empty());
    fe.help_viewer('I', "CONEXAO", "GENP0004");  // readies the viewer: shows nothing, waits for nothing
    fe.wait_indicator(true, erp::utf8_to_latin1("Aguarde ! Programa em Processamento"));
    EXPECT_NE(grid.all().find("Aguarde ! Programa em Processamento"), std::string::npos);
}

TEST(FrontEnd, AMissingDescriptionIsAScreenError) {
    Keys keys;
    Grid grid;
    TerminalFrontEnd fe(grid, keys, "/nowhere");
    Block b;
    ScreenCall call({b.control.data(), b.control.size()}, {b.data.data(), b.data.size()},
                    {b.third.data(), b.third.size()}, kLayout);
    EXPECT_THROW(fe.screen(call), ScreenError);
}

}  // namespace
