// The screen program frame, through a small screen program of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "pgms/frame/screen_frame.hpp"
#include "runtime/db/wait_hook.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/screen/scripted.hpp"

namespace erp::frame::frame_test {
namespace {

using screen::ScriptedFrontEnd;

struct TestBlock : RecordBytes<TestBlock> {
    ScreenHead head;      //   0
    ScreenAction action;  // 130
    Num<5> result;        // 150
    Text<15> user;        // 155
    Text<15> db_type;     // 170
    Bin4 env, conn;       // 185
    Text<2> file_status;  // 193
};
static_assert(sizeof(TestBlock) == 195);

constexpr FrameSpec kSpec{
    .program_id = "TSTP0001",
    .version = "01.00",
    .version_date = "01/02/24",
    .screenset = "PGMS\\TST\\TSTP0001",
    .data_version = 7,
    .block_size = sizeof(TestBlock),
    .head_offset = 0,
    .mode_offset = offsetof(TestBlock, action.mode),
    .letter_offset = offsetof(TestBlock, action.letter),
    .result_offset = offsetof(TestBlock, result),
    .letters = "RHCPBEF",
};
constexpr const char* kPath = "PGMS\\TST\\TSTP0001.DLL";

// A screen program on the frame: "FALHA" sets message 250, "LIMPA" clears
// the result, "ARQUIVO" checks the file status typed on the screen,
// "LONGO" works through 300 records reporting each one, "REGISTRO" works
// through one more and reports the count so far, "ESPERA" runs a
// statement that waits 400 ms on the database; P "SAIR" ends. A start
// result can be set from the test.
class TestScreen : public Screen<TestScreen> {
public:
    TestScreen() : Screen(kSpec, b_.bytes()) {}
    std::span<const std::size_t> parameters() const override { return Params<386>::list(); }
    int run(Args args) override { return run_frame(args[0].data[50]); }

    static inline int start_result = 0;
    static inline int starts = 0;
    static inline int refusal = 0;
    static inline std::string refused_label, refused_value;

private:
    void reset() override {
        b_ = TestBlock{};
        b_.user.set("ANA");
        records_ = 0;
    }
    void start() override {
        ++starts;
        set_result(start_result);
    }
    void fail() { set_result(250); }
    // A field's check that refuses what was typed with the message set
    // from the test, as the field named there.
    void refuse() {
        screen::set_event_field({utf8_to_latin1(refused_label), utf8_to_latin1(refused_value)});
        set_result(refusal);
    }
    void clear() { set_result(0); }
    void file() { file_failed("ARQTESTE", files::FileStatus::of(b_.file_status.view())); }
    void long_run() {
        for (int i = 1; i <= 300; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            progress(i);
        }
    }
    void one_record() {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        progress(++records_);
    }
    void waiting_statement() {
        db::StatementWait wait;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    SessionView session() override { return {arg(b_.user), arg(b_.db_type), arg(b_.env), arg(b_.conn)}; }

    TestBlock b_;
    long long records_ = 0;

public:
    static constexpr auto events = frame::events<TestScreen>({
        {'C', "SOBRE", &TestScreen::about},
        {'C', "FALHA", &TestScreen::fail},
        {'C', "RECUSA", &TestScreen::refuse},
        {'P', "RECUSA", &TestScreen::refuse},
        {'C', "LIMPA", &TestScreen::clear},
        {'C', "ARQUIVO", &TestScreen::file},
        {'C', "LONGO", &TestScreen::long_run},
        {'C', "REGISTRO", &TestScreen::one_record},
        {'C', "ESPERA", &TestScreen::waiting_statement},
        {'P', "SAIR", &TestScreen::end_screen},
    });
};
ERP_REGISTER_SCREEN(TestScreen, kSpec, "PGMS\\TST\\TSTP0001.DLL");

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestScreen::start_result = 0;
        TestScreen::starts = 0;
        std::memset(record, ' ', sizeof record);
        record[50] = 'S';
    }
    void TearDown() override { cancel(kPath); }
    void run() { call(kPath, record); }
    // The launcher and lock-release calls, by operation letter.
    std::string ops(const RecordingFake& f) const {
        std::string s;
        for (const auto& c : f.calls()) s += c.args[0];
        return s;
    }

    char record[386];
    ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    RecordingFake launcher{std::string(kLauncher)};
    RecordingFake locks{std::string(kLockRelease)};
    RecordingFake file_errors{std::string(kFileError)};
};

// Event tables are checked when they compile: a table that does not build
// is not a constant.
struct Steps {
    void f() {}
};
template <auto Make>
concept Builds = requires { typename std::integral_constant<std::size_t, Make().entries.size()>; };
static_assert(Builds<[]() consteval {
    return events<Steps>({{'C', "SOBRE", &Steps::f}, {'P', "SOBRE", &Steps::f}, {'C', "ABCDEFGHIJKLMNOPQR", &Steps::f},
                          {'R', "WIN1-TSTP0001", &Steps::f}});
}>);
static_assert(!Builds<[]() consteval { return events<Steps>({{'C', "ABCDEFGHIJKLMNOPQRS", &Steps::f}}); }>);
static_assert(!Builds<[]() consteval { return events<Steps>({{'C', "SOBRE", &Steps::f}, {'C', "SOBRE", &Steps::f}}); }>);
static_assert(!Builds<[]() consteval { return events<Steps>({{'C', "", &Steps::f}}); }>);
static_assert(!Builds<[]() consteval { return events<Steps>({{'C', "SOBRE ", &Steps::f}}); }>);
static_assert(!Builds<[]() consteval { return events<Steps>({{'H', "AJUDA", &Steps::f}}); }>);
static_assert(!Builds<[]() consteval { return events<Steps>({{'R', "PRINCIPAL", &Steps::f}}); }>);
static_assert(Builds<[]() consteval { return events<Steps>({{'B', "ADMANRMC", &Steps::f}}); }>);

// Tables of many names: "E000" ... build up to kMaxEvents entries, no more.
inline constexpr auto kManyNames = [] {
    std::array<std::array<char, 4>, kMaxEvents + 1> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = {'E', char('0' + i / 100), char('0' + i / 10 % 10), char('0' + i % 10)};
    return names;
}();
template <std::size_t N>
consteval EventTable<Steps, N> many_events() {
    Event<Steps> list[N];
    for (std::size_t i = 0; i < N; ++i) list[i] = {'C', std::string_view(kManyNames[i].data(), 4), &Steps::f};
    return events<Steps>(list);
}
static_assert(Builds<[]() consteval { return many_events<103>(); }>);
static_assert(Builds<[]() consteval { return many_events<kMaxEvents>(); }>);
static_assert(!Builds<[]() consteval { return many_events<kMaxEvents + 1>(); }>);

TEST(ScreenRegistryTest, EventsAndLayoutAreKnownBeforeTheProgramRuns) {
    const auto* layout = screen::find_layout("PGMS\\TST\\TSTP0001");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->letter_offset(), offsetof(TestBlock, action.letter));
    EXPECT_EQ(layout->event_offset(), offsetof(TestBlock, action.event));
    const auto* events = screen::find_events("PGMS\\TST\\TSTP0001");
    ASSERT_NE(events, nullptr);
    // R "PRINCIPAL", the frame's letters (any name) and its own going back
    // from a window, then the table.
    const std::vector<screen::EventDef> expected = {
        {'R', "PRINCIPAL"}, {'H', ""},          {'C', "VOLTA-JANELA"}, {'B', ""},          {'E', ""},
        {'F', ""},          {'C', "SOBRE"},     {'C', "FALHA"},     {'C', "RECUSA"},
        {'P', "RECUSA"},    {'C', "LIMPA"},
        {'C', "ARQUIVO"},   {'C', "LONGO"},     {'C', "REGISTRO"},  {'C', "ESPERA"},
        {'P', "SAIR"}};
    EXPECT_EQ(*events, expected);
}

TEST(ScreenRegistryTest, TheFourSessionScreensRegisterTheirEvents) {
    struct Case {
        const char* screenset;
        char letter;
        const char* name;
    };
    const Case present[] = {{"PGMS\\GEN\\GENP0001", 'C', "FINALIZA-SENHA"}, {"PGMS\\GEN\\GENP0001", 'B', ""},
                            {"PGMS\\GEN\\GENP0003", 'P', "WIN2-GENP0003"},  {"PGMS\\GEN\\GENP0004", 'C', "SENHA-EXP"},
                            {"PGMS\\GEN\\GENP0008", 'R', "WIN1-GENP0008"},  {"PGMS\\GEN\\GENP0008", 'I', ""},
                            {"PGMS\\GEN\\GENP0008", 'C', "FINALIZA"}};
    for (const Case& c : present) {
        const auto* events = screen::find_events(c.screenset);
        ASSERT_NE(events, nullptr) << c.screenset;
        const screen::EventDef e{c.letter, c.name};
        EXPECT_NE(std::find(events->begin(), events->end(), e), events->end()) << c.screenset << " " << c.name;
    }
    // GENP0003 has no B, GENP0004 no R.
    for (const auto& [screenset, letter] : {std::pair{"PGMS\\GEN\\GENP0003", 'B'}, std::pair{"PGMS\\GEN\\GENP0004", 'R'}}) {
        const auto* events = screen::find_events(screenset);
        ASSERT_NE(events, nullptr);
        for (const auto& e : *events) EXPECT_NE(e.letter, letter) << screenset;
    }
}

TEST(ScreenRegistryTest, TheLayoutRefusesAnActionOverTheHead) {
    EXPECT_THROW(screen::register_layout({"PGMS\\TST\\TSTX0001", 300, 0, 100}), screen::ScreenError);
    EXPECT_THROW(screen::register_layout({"PGMS\\TST\\TSTX0002", 300, 150, 120, 20}), screen::ScreenError);
    EXPECT_THROW(screen::register_layout({"PGMS\\TST\\TSTX0003", 159, 0, 130, 10}), screen::ScreenError);
    EXPECT_NO_THROW(screen::register_layout({"PGMS\\TST\\TSTX0004", 160, 0, 130, 2}));
}

TEST_F(FrameTest, StartFailureShowsABoxAndNoWindowAndStillEnds) {
    TestScreen::start_result = 255;
    run();
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(fe.message_boxes()[0], "Acesso Inválido");
    EXPECT_EQ(ops(launcher), "E");
    ASSERT_EQ(locks.calls().size(), 1u);
    EXPECT_EQ(locks.calls()[0].args[0], "1");
    EXPECT_EQ(locks.calls()[0].args[2], "TSTP0001");
    EXPECT_EQ(record[50], 'S');  // no window was started
}

TEST_F(FrameTest, LoadsThenContinuesAndShowsTheAboutBox) {
    fe.step('C', "SOBRE").step('P', "SAIR");
    run();
    ASSERT_EQ(fe.screens().size(), 2u);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(fe.screen_at(0).screenset, "PGMS\\TST\\TSTP0001");
    EXPECT_EQ(fe.screen_at(1).control_letter, 'C');
    EXPECT_EQ(record[50], 'N');
    ASSERT_EQ(fe.dialogs().size(), 3u);  // wait on, wait off, about
    EXPECT_EQ(fe.dialogs()[0].kind, screen::DialogKind::WaitOn);
    EXPECT_EQ(fe.dialogs()[1].kind, screen::DialogKind::WaitOff);
    EXPECT_EQ(fe.dialogs()[2].kind, screen::DialogKind::About);
    EXPECT_EQ(fe.dialogs()[2].texts, (std::vector<std::string>{"01.00", "01/02/24", "TSTP0001"}));
    EXPECT_EQ(ops(launcher), "E");
    EXPECT_EQ(ops(locks), "1");
}

TEST_F(FrameTest, CalledAgainWithTheFlagSetStartsAfresh) {
    fe.step('P', "SAIR").step('P', "SAIR").step('P', "SAIR");
    run();
    record[50] = 'S';
    run();
    run();  // flag left "N": the loaded screenset is continued
    ASSERT_EQ(fe.screens().size(), 3u);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(fe.screen_at(1).control_letter, 'S');
    EXPECT_EQ(fe.screen_at(2).control_letter, 'C');
    EXPECT_EQ(TestScreen::starts, 3);
}

TEST_F(FrameTest, UnknownEventsAndLettersDoNothing) {
    fe.step('C', "NAO-EXISTE").step('O', "SOBRE").step('Z', "FALHA").step('P', "FALHA").step('P', "SAIR");
    run();
    ASSERT_EQ(fe.screens().size(), 5u);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(fe.screen_at(i).message, "") << i;
        EXPECT_EQ(fe.screen_at(i).data.substr(150, 5), "00000") << i;
    }
    EXPECT_EQ(fe.dialogs().size(), 2u);  // the wait indicator only
}

TEST_F(FrameTest, NonZeroResultIsShownAgainAfterEveryActionUntilCleared) {
    // The screen clears its message line with each action; the frame writes
    // the text of a code that no step cleared back after every one.
    const screen::FieldSetting blank_line{offsetof(ScreenHead, message), std::string(62, ' ')};
    fe.step('C', "FALHA")
        .step('H', "X", {blank_line})
        .step('C', "NAO-EXISTE", {blank_line})
        .step('C', "LIMPA", {blank_line})
        .step('P', "SAIR");
    run();
    ASSERT_EQ(fe.screens().size(), 5u);
    EXPECT_EQ(fe.screen_at(1).message, "Senha Inválida");
    EXPECT_EQ(fe.screen_at(2).message, "Senha Inválida");
    EXPECT_EQ(fe.screen_at(3).message, "Senha Inválida");
    EXPECT_EQ(fe.screen_at(3).data.substr(150, 5), "00250");
    EXPECT_EQ(fe.screen_at(4).message, "");
    EXPECT_EQ(fe.screen_at(4).data.substr(150, 5), "00000");
}

// A message saying that what was typed is not registered ("não
// cadastrado", "inexistente", a code or a location "inválido") names the
// code, and the field where the text does not name the register or nothing
// was typed; the message number stays. Other messages, and refusals after a
// save the screen names nothing for, stay bare.
TEST_F(FrameTest, ANotRegisteredRefusalNamesTheCodeTyped) {
    struct Case {
        char letter;
        int message;
        const char* label;
        const char* value;
        const char* shown;
    } cases[] = {
        {'C', 3, "Atividade:", " 999 ", "ATIVIDADE 999: Registro não cadastrado"},
        {'C', 1438, "CST ICMS", "99", "99: Código ou Tabela de Situação Tributária não cadastrada"},
        {'C', 1325, "Origem", "9", "9: Código de Origem da Mercadoria não cadastrado"},
        {'C', 85, "NCM", "9999.99.99", "9999.99.99: Código ou Tabela de Classificação Fiscal não Cadastrada"},
        {'C', 1438, "CST IPI.:", "  ", "CST IPI: Código ou Tabela de Situação Tributária não cadastrada"},
        {'C', 3, "", "999", "999: Registro não cadastrado"},  // a field without a label: the code alone
        {'C', 16, "Aplicação", "ZZ", "ZZ: Aplicação Inexistente"},
        {'C', 199, "Transport.", "99997", "99997: Empresa inexistente no cadastro"},
        {'C', 337, "Localização", "ZZ", "ZZ: Localização inválida"},
        {'C', 94, "Repres.", "99997", "99997: Código Representante Inválido"},
        {'C', 18, "Data", "31022024", "Data Inválida"},
        {'C', 2, "Atividade", "999", "Registro já cadastrado"},
        {'C', 250, "Senha", "X", "Senha Inválida"},
        {'P', 1438, "CST ICMS", "99", "Código ou Tabela de Situação Tributária não cadastrada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScriptedFrontEnd script;
        screen::ScopedFrontEnd use{script};
        TestScreen::refusal = c.message;
        TestScreen::refused_label = c.label;
        TestScreen::refused_value = c.value;
        script.step(c.letter, "RECUSA").step('P', "SAIR");
        record[50] = 'S';
        run();
        ASSERT_EQ(script.screens().size(), 2u);
        EXPECT_EQ(script.screen_at(1).message, c.shown);
        char number[6];
        std::snprintf(number, sizeof number, "%05d", c.message);
        EXPECT_EQ(script.screen_at(1).data.substr(150, 5), number);
    }
}

TEST_F(FrameTest, LockReleaseUsesTheEventAsTableName) {
    fe.step('B', "GRLAMATR").step('P', "SAIR");
    run();
    ASSERT_EQ(locks.calls().size(), 2u);
    EXPECT_EQ(locks.calls()[0].args[0], "2");
    EXPECT_EQ(locks.calls()[0].args[3], "GRLAMATR");
    EXPECT_EQ(locks.calls()[0].args[4], std::string(80, ' '));
}

TEST_F(FrameTest, FileStatus9DIsNotReported) {
    fe.step('C', "ARQUIVO", {{offsetof(TestBlock, file_status), "9D"}}).step('P', "SAIR");
    run();
    EXPECT_TRUE(file_errors.calls().empty());
    EXPECT_EQ(fe.screens().size(), 2u);
}

TEST_F(FrameTest, FileErrorEndsAtOnceThroughTheEndStep) {
    fe.step('C', "ARQUIVO", {{offsetof(TestBlock, file_status), "35"}}).step('P', "SAIR");
    run();
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "ARQTESTE");
    EXPECT_EQ(file_errors.calls()[0].args[1], "35");
    EXPECT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(ops(launcher), "E");  // removed from the running programs
    EXPECT_EQ(ops(locks), "1");     // and its record locks released
}

TEST_F(FrameTest, ProgressOfALongStepReachesTheScreenAtABoundedRate) {
    fe.step('C', "LONGO").step('P', "SAIR");
    const auto begin = std::chrono::steady_clock::now();
    run();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    const std::vector<long long> counts = fe.progress_counts();
    ASSERT_GE(counts.size(), 2u) << "300 steps of 2 ms or more are reported more than once";
    EXPECT_LE(static_cast<long long>(counts.size()), ms.count() / kProgressInterval.count() + 1);
    EXPECT_EQ(counts.front(), 1);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_LE(counts.back(), 300);
    for (const auto& d : fe.dialogs())
        if (d.kind == screen::DialogKind::Progress) {
            EXPECT_EQ(d.texts.at(1), "Aguarde ! Programa em Processamento");
        }
}

TEST_F(FrameTest, ProgressOverAChainOfEventsIsRateLimitedAcrossTheEvents) {
    // A chain of 300 events that each work through one record: a
    // description's repeated event, played by the script without pauses.
    for (int i = 0; i < 300; ++i) fe.step('C', "REGISTRO");
    fe.step('P', "SAIR");
    const auto begin = std::chrono::steady_clock::now();
    run();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    const auto counts = fe.progress_counts();
    ASSERT_GE(counts.size(), 2u);
    EXPECT_LE(static_cast<long long>(counts.size()), ms.count() / kProgressInterval.count() + 1)
        << "one report per 100 ms at most, not one per event";
    EXPECT_EQ(counts.front(), 1);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_EQ(fe.screens().size(), 301u);
}

TEST_F(FrameTest, AStatementThatWaitsShowsTheWaitIndicatorUntilItEnds) {
    fe.step('C', "ESPERA").step('C', "FALHA").step('P', "SAIR");
    run();
    std::vector<screen::DialogKind> kinds;
    for (const auto& d : fe.dialogs()) kinds.push_back(d.kind);
    using K = screen::DialogKind;
    // The start step's own indicator, then the statement's.
    EXPECT_EQ(kinds, (std::vector<K>{K::WaitOn, K::WaitOff, K::WaitOn, K::WaitOff}));
    EXPECT_EQ(fe.dialogs()[2].texts.at(0), "Aguarde ! Programa em Processamento");
    ASSERT_EQ(fe.screens().size(), 3u);
    EXPECT_EQ(fe.screen_at(2).message, "Senha Inválida") << "the next event runs as usual";
}

// ------------------------------------------------ a screen of 120 events

// The action letter two bytes after the mode byte: the two are the
// program's own.
struct WideBlock : RecordBytes<WideBlock> {
    ScreenHead head;     //   0
    Text<1> mode;        // 130
    Text<2> own;         // 131
    Text<1> letter;      // 133
    EventName event;     // 134
    Num<5> result;       // 152
    Num<3> last;         // 157 the last step that ran
    Text<15> user;       // 160
    Bin4 env;            // 175
};
static_assert(offsetof(WideBlock, letter) == 133);

constexpr FrameSpec kWideSpec{
    .program_id = "TSTP0120",
    .version = "01.00",
    .version_date = "01/02/24",
    .screenset = "PGMS\\TST\\TSTP0120",
    .data_version = 1,
    .block_size = sizeof(WideBlock),
    .head_offset = 0,
    .mode_offset = offsetof(WideBlock, mode),
    .letter_offset = offsetof(WideBlock, letter),
    .result_offset = offsetof(WideBlock, result),
    .letters = "CP",
    .wait_at_start = false,
    .launcher_started = false,
    .releases_locks = false,
};

// "EVENTO-000" to "EVENTO-119".
constexpr auto kWideNames = [] {
    std::array<std::array<char, 10>, 120> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        constexpr std::string_view stem = "EVENTO-";
        std::copy(stem.begin(), stem.end(), names[i].begin());
        names[i][7] = static_cast<char>('0' + i / 100);
        names[i][8] = static_cast<char>('0' + i / 10 % 10);
        names[i][9] = static_cast<char>('0' + i % 10);
    }
    return names;
}();

class WideScreen : public Screen<WideScreen> {
public:
    WideScreen() : Screen(kWideSpec, b_.bytes()) {}
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    int run(Args args) override { return run_frame(args[0].data[0]); }

    static inline std::vector<int> ran;
    template <int I>
    void step() {
        ran.push_back(I);
        b_.last.set(Decimal(I));
    }
    void finish() { end_screen(); }
    static const EventTable<WideScreen, 121> events;

private:
    void reset() override {
        b_ = WideBlock{};
        b_.own.set("XY");
    }
    void start() override {}
    SessionView session() override { return {arg(b_.user), arg(b_.user), arg(b_.env), arg(b_.env)}; }

    WideBlock b_;
};

template <std::size_t... I>
consteval EventTable<WideScreen, sizeof...(I) + 1> wide_table(std::index_sequence<I...>) {
    return events<WideScreen>({Event<WideScreen>{'C', std::string_view(kWideNames[I].data(), 10),
                                                 &WideScreen::step<static_cast<int>(I)>}...,
                               Event<WideScreen>{'P', "SAIR", &WideScreen::finish}});
}
constexpr EventTable<WideScreen, 121> WideScreen::events = wide_table(std::make_index_sequence<120>{});
ERP_REGISTER_SCREEN(WideScreen, kWideSpec, "PGMS\\TST\\TSTP0120.DLL");

TEST(WideScreenTest, EveryOneOf120EventsRunsItsOwnStepWithTheLetterAfterTheProgramsBytes) {
    ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    std::vector<int> order;
    for (int i = 119; i >= 0; i -= 7) order.push_back(i);
    order.push_back(0);
    for (int i : order) fe.step('C', std::string_view(kWideNames[static_cast<std::size_t>(i)].data(), 10));
    fe.step('C', "EVENTO-120").step('P', "EVENTO-001").step('P', "SAIR");
    WideScreen::ran.clear();
    Text<1> flag("S");
    call("PGMS\\TST\\TSTP0120.DLL", flag);
    cancel("PGMS\\TST\\TSTP0120.DLL");
    EXPECT_EQ(WideScreen::ran, order) << "an unknown name and a name of another letter run nothing";
    ASSERT_EQ(fe.screens().size(), order.size() + 3);
    for (const auto& shown : fe.screens()) EXPECT_EQ(shown.data.substr(131, 2), "XY");
    EXPECT_EQ(fe.screens().back().data.substr(133, 1), "P");
    EXPECT_EQ(fe.screens().back().data.substr(134, 18), "EVENTO-001        ");
    EXPECT_EQ(fe.screens().back().data.substr(157, 3), "000");
    const auto* registered = screen::find_events("PGMS\\TST\\TSTP0120");
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->size(), 122u);  // the table's, R "PRINCIPAL" and the frame's "VOLTA-JANELA"
    EXPECT_EQ(screen::find_layout("PGMS\\TST\\TSTP0120")->letter_offset(), 133u);
}

// A screen may keep its letter before its mode byte (the mode at 173, the
// letter and the event name at 140-158).
TEST(LetterBeforeModeTest, TheLayoutTakesTheLetterWhereTheProgramKeepsIt) {
    static constexpr FrameSpec spec{.program_id = "TSTP0173", .version = "01.00", .version_date = "01/01/21",
                                    .screenset = "PGMS\\TST\\TSTP0173", .block_size = 200, .head_offset = 0,
                                    .mode_offset = 173, .letter_offset = 140, .result_offset = 164,
                                    .letters = "C"};
    register_screen(spec, {{'C', "SOBRE"}});
    const auto* layout = screen::find_layout("PGMS\\TST\\TSTP0173");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->mode_offset, 173u);
    EXPECT_EQ(layout->letter_offset(), 140u);
    EXPECT_EQ(layout->event_offset(), 141u);
    // An event name over the mode byte is refused.
    static constexpr FrameSpec over{.program_id = "TSTP0174", .version = "01.00", .version_date = "01/01/21",
                                    .screenset = "PGMS\\TST\\TSTP0174", .block_size = 200, .head_offset = 0,
                                    .mode_offset = 150, .letter_offset = 140, .result_offset = 164,
                                    .letters = "C"};
    EXPECT_THROW(register_screen(over, {{'C', "SOBRE"}}), screen::ScreenError);
}

}  // namespace
}  // namespace erp::frame

namespace erp::frame::frame_test {
namespace {

// A screen whose lock releases are its own: "ADMANRMC" releases three
// tables, "ADMANRMI" one; any other B name does nothing.
class ReleaseScreen : public Screen<ReleaseScreen> {
public:
    ReleaseScreen() : Screen(spec(), b_.bytes()) {}
    std::span<const std::size_t> parameters() const override { return Params<386>::list(); }
    int run(Args args) override { return run_frame(args[0].data[50]); }
    static const FrameSpec& spec() {
        static const FrameSpec s{.program_id = "TSTP0002",
                                 .version = "01.00",
                                 .version_date = "01/02/24",
                                 .screenset = "PGMS\\TST\\TSTP0002",
                                 .block_size = sizeof(TestBlock),
                                 .mode_offset = offsetof(TestBlock, action.mode),
                                 .letter_offset = offsetof(TestBlock, action.letter),
                                 .result_offset = offsetof(TestBlock, result),
                                 .letters = "CPBE"};
        return s;
    }

private:
    void reset() override {
        b_ = TestBlock{};
        b_.user.set("ANA");
    }
    void start() override {}
    void note_locks() { release_tables({"ADMANRMC", "SUPAOCCD", "CGQARCRC"}); }
    void line_locks() { release_tables({"ADMANRMI"}); }
    SessionView session() override { return {arg(b_.user), arg(b_.db_type), arg(b_.env), arg(b_.conn)}; }
    TestBlock b_;

public:
    static constexpr auto events = frame::events<ReleaseScreen>({
        {'B', "ADMANRMC", &ReleaseScreen::note_locks},
        {'B', "ADMANRMI", &ReleaseScreen::line_locks},
        {'P', "SAIR", &ReleaseScreen::end_screen},
    });
};
ERP_REGISTER_SCREEN(ReleaseScreen, ReleaseScreen::spec(), "PGMS\\TST\\TSTP0002.DLL");

TEST_F(FrameTest, NamedLockReleasesRunTheirOwnStepsAndOtherNamesNothing) {
    fe.step('B', "ADMANRMC").step('B', "ADMANRMI").step('B', "GRLAMATR").step('P', "SAIR");
    call("PGMS\\TST\\TSTP0002.DLL", record);
    cancel("PGMS\\TST\\TSTP0002.DLL");
    std::vector<std::string> tables;
    for (const auto& c : locks.calls()) tables.push_back(c.args[0] + ":" + c.args[3]);
    const std::vector<std::string> expected = {"2:ADMANRMC", "2:SUPAOCCD", "2:CGQARCRC", "2:ADMANRMI",
                                               "1:        "};
    EXPECT_EQ(tables, expected);
    // The screen descriptions see the two names, not "any B".
    const auto* events = screen::find_events("PGMS\\TST\\TSTP0002");
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(std::count(events->begin(), events->end(), screen::EventDef{'B', ""}), 0);
    EXPECT_EQ(std::count(events->begin(), events->end(), screen::EventDef{'B', "ADMANRMI"}), 1);
}

}  // namespace
}  // namespace erp::frame

namespace erp::frame::frame_test {
namespace {

// A sub-screen on the frame: started with the caller's COMMON-AREA, its
// settings kept per company and unit, its own start-mode field, letters T
// and D in a wait form chosen by each test's spec.
struct SubBlock : RecordBytes<SubBlock> {
    ScreenHead head;      //   0
    ScreenAction action;  // 130
    Num<5> result;        // 150
    Text<1> start_mode;   // 155
    Text<2> settings;     // 156 the first two characters of the record
};

template <WaitForm Form>
class SubScreen : public Screen<SubScreen<Form>> {
    using Base = Screen<SubScreen<Form>>;

public:
    SubScreen() : Base(spec(), b_.bytes()) {}
    std::span<const std::size_t> parameters() const override { return Params<415, 4, 4>::list(); }
    int run(Args args) override {
        area_ = &field_at<CommonArea>(args[0].bytes());
        return this->run_frame(area_->first_call.data()[0]);
    }
    static const FrameSpec& spec() {
        static const FrameSpec s{.program_id = Form == WaitForm::with_help ? "TSTP0008" : "TSTP0009",
                                 .version = "01.00",
                                 .version_date = "01/02/24",
                                 .screenset = Form == WaitForm::with_help ? "PGMS\\TST\\TSTP0008" : "PGMS\\TST\\TSTP0009",
                                 .block_size = sizeof(SubBlock),
                                 .mode_offset = offsetof(SubBlock, action.mode),
                                 .letter_offset = offsetof(SubBlock, action.letter),
                                 .result_offset = offsetof(SubBlock, result),
                                 .start_mode_offset = offsetof(SubBlock, start_mode),
                                 .letters = "CPTDE",
                                 .settings_store = SettingsStore::company_unit,
                                 .wait_form = Form};
        return s;
    }
    static inline CommonArea local;  // the program's copy, as the start left it

private:
    void reset() override {
        b_ = SubBlock{};
        local = CommonArea{};
        local.program_path.set("NADA DO CHAMADOR");
        this->take_start_area(*area_, local);
    }
    void start() override {
        if (this->read_settings()) b_.settings.set(this->settings_.view().substr(0, 2));
    }
    void save_settings() override {
        this->settings_.set("QR");
        this->write_settings();
    }
    SessionView session() override {
        return {arg(area_->user_id), arg(area_->database_type), ArgView{env_, 4}, ArgView{env_, 4},
                arg(area_->company), arg(area_->unit)};
    }
    SubBlock b_;
    CommonArea* area_ = nullptr;
    char env_[4] = {};

public:
    static constexpr auto events =
        frame::events<SubScreen<Form>>({{'P', "SAIR", &SubScreen<Form>::end_screen}});
};
ERP_REGISTER_SCREEN(SubScreen<WaitForm::with_help>, SubScreen<WaitForm::with_help>::spec(), "PGMS\\TST\\TSTP0008.DLL");
ERP_REGISTER_SCREEN(SubScreen<WaitForm::operation_alone>, SubScreen<WaitForm::operation_alone>::spec(),
                    "PGMS\\TST\\TSTP0009.DLL");

class SubScreenTest : public ::testing::Test {
protected:
    SubScreenTest() {
        area.company.set("01");
        area.unit.set("UNID01");
        area.user_id.set("ANA");
        area.first_call.set("S");
        area.start_mode.set("1");
        area.start_key.set("0000000001ZZZ");
        area.key_tail.set("XYZ");
        area.heading.set("CABECALHO");
    }
    int run(std::string_view path) {
        char env[4] = {}, conn[4] = {};
        const int rc = call(path, area, env, conn);
        cancel(path);
        return rc;
    }
    CommonArea area;
    ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    RecordingFake launcher{std::string(kLauncher)};
    RecordingFake locks{std::string(kLockRelease)};
    RecordingFake wait{std::string(kWaitIndicator)};
    RecordingFake store{std::string(kUnitSettingsStore), [](Args a) {
                            if (a[0].data[0] == ' ') std::memcpy(a[3].data, "AB", 2);
                            std::memcpy(a[4].data, "00000", 5);
                            return 0;
                        }};
    RecordingFake user_store{std::string(kSettingsStore)};
};

// Bytes 215-414 of the caller's area come into the program's copy and
// nothing else; START-MODE into the start-mode field. The settings are read
// and written through CHK00056 with company and unit.
TEST_F(SubScreenTest, TheStartTakesTheCallersKeyAndTheSettingsOfTheCompanyAndUnit) {
    fe.step('P', "SAIR");
    run("PGMS\\TST\\TSTP0008.DLL");
    const CommonArea& local = SubScreen<WaitForm::with_help>::local;
    EXPECT_EQ(local.start_mode.view(), "1");
    EXPECT_EQ(local.start_key.view(), area.start_key.view());
    EXPECT_EQ(local.key_tail.view(), "XYZ");
    EXPECT_EQ(local.program_path.view(), std::string("NADA DO CHAMADOR") + std::string(24, ' '));
    EXPECT_EQ(local.heading.view(), std::string(80, ' ')) << "only bytes 215-414";
    ASSERT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(fe.screen_at(0).data.substr(offsetof(SubBlock, start_mode), 3), "1AB");
    ASSERT_EQ(store.calls().size(), 2u);
    EXPECT_EQ(store.calls()[0].args[0], " ");
    EXPECT_EQ(store.calls()[0].args[2], "TSTP0008");
    EXPECT_EQ(store.calls()[0].args[5] + store.calls()[0].args[6], "01UNID01  ");
    EXPECT_EQ(store.calls()[1].args[0], "A");
    EXPECT_EQ(store.calls()[1].args[3].substr(0, 3), "QR ");
    EXPECT_TRUE(user_store.calls().empty());
}

// The wait indicator at the start and for T and D: with help 2286 (and the
// routine unloaded after "N"), or with the operation alone.
TEST_F(SubScreenTest, LettersTAndDSwitchTheWaitIndicatorInTheProgramsForm) {
    for (const char* path : {"PGMS\\TST\\TSTP0008.DLL", "PGMS\\TST\\TSTP0009.DLL"}) {
        SCOPED_TRACE(path);
        wait.clear();
        area.first_call.set("S");
        fe.step('T', "").step('D', "").step('P', "SAIR");
        run(path);
        std::vector<std::string> calls;
        for (const auto& c : wait.calls()) calls.push_back(c.args.size() == 2 ? c.args[0] + c.args[1] : c.args[0]);
        if (std::string_view(path).find("0008") != std::string_view::npos)
            EXPECT_EQ(calls, (std::vector<std::string>{"S2286", "N2286", "S2286", "N2286"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"S", "N", "S", "N"}));
    }
}

}  // namespace
}  // namespace erp::frame
