// The lookup-window frame and the list kind, through a keyed test window of
// their own: start-up and its failures, the first-call flag, the event
// table, messages, the reader call and its counters, the opening of a
// further window for the current row, "DEVOLVE".
#include <gtest/gtest.h>

#include <string>

#include "pgms/LKP/list_window.hpp"
#include "tests/pgms/LKP/window_test.hpp"

namespace erp::lkp::testing::frame_test {
namespace {

// A keyed list window: the key in positions 1-15 is checked with
// "INICIALIZA", which returns a header; rows of 30 characters; "WIN-TSTW0002"
// opens TSTW0002 with start mode "3", the row's first 10 characters in
// positions 1-10 and the key in 20-34, and takes positions 20-34 back into
// the key; "DEVOLVE" hands the chosen code back in positions 40-47.
struct TestBlock : RecordBytes<TestBlock> {
    ListWindowHead head;  //   0
    Text<1> call_mode;    // 163
    Num<9> position;      // 164
    Num<9> group_size;    // 173
    Num<9> loaded;        // 182
    Num<2> current_row;   // 191
    Text<15> key;         // 193
    Text<20> header;      // 208
    Text<8> chosen;       // 228
    Text<660> rows;       // 236 22 rows of 30
};
static_assert(sizeof(TestBlock) == 896);

constexpr WindowSpec kSpec = window_spec<TestBlock>("TSTW0001", "01.00", "01/02/24", "PGMS\\TST\\TSTW0001", "HATDCE",
                                                    offsetof(TestBlock, call_mode), "TSTR0001");
constexpr const char* kPath = "PGMS\\TST\\TSTW0001.DLL";
constexpr const char* kReader = "PGMS\\LKP\\TSTR0001.DLL";

class TSTW0001 : public ListWindow<TSTW0001, TestBlock> {
public:
    TSTW0001() : ListWindow(kSpec) {}
    using B = TestBlock;
    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 30};
    static constexpr KeyField start_keys[] = {{1, 15, offsetof(B, key)}};
    static constexpr BlockField reader_fields[] = {{offsetof(B, key), 15}, {offsetof(B, header), 20}};
    static constexpr KeyField hand_back[] = {{40, 8, offsetof(B, chosen)}};
    static constexpr Opening openings[] = {
        {"WIN-TSTW0002", "TSTW0002", '3', {from_row(0, 10, 1), from_block(offsetof(B, key), 15, 20)},
         {KeyField{20, 15, offsetof(B, key)}}},
    };
    static constexpr auto events = frame::events<TSTW0001>({
        {'C', "SOBRE", &TSTW0001::about},
        {'C', "WIN-TSTW0002", &TSTW0001::open_window},
        {'C', "CARREGA-GRUPO", &TSTW0001::load_group},
        {'C', "MONTA-GRUPO", &TSTW0001::page_group},
        {'C', "DEVOLVE", &TSTW0001::hand_back_choice},
    });
};
ERP_REGISTER_SCREEN(TSTW0001, kSpec.frame, "PGMS\\TST\\TSTW0001.DLL");

using B = TestBlock;
constexpr std::size_t kMode = offsetof(B, head.mode);
constexpr std::size_t kResult = offsetof(B, head.result);

// The reader's arguments: operation, key, header, rows, three counters,
// RESULT-CODE, program id, company, unit, database type, the handles.
constexpr std::size_t kArgRows = 3, kArgPosition = 4, kArgLoaded = 5, kArgGroup = 6, kArgResult = 7;

class WindowFrameTest : public ::testing::Test {
protected:
    void TearDown() override { cancel(kPath); }
    void run() { call(kPath, area, env, conn); }

    // The reader answers `answer` for the operations in `refuses`; for a
    // group it fills 22 rows "LINHA nn".
    void reader_answers(std::string op, int answer) {
        refuse_op = std::move(op);
        refuse_with = answer;
    }

    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
    std::string refuse_op;
    int refuse_with = 0;
    RecordingFake reader{kReader, unregistered_path, [this](Args a) {
                             const std::string op(a[0].str().substr(0, a[0].str().find_last_not_of(' ') + 1));
                             text_store(a[kArgResult].bytes(), "00000");
                             if (op == "INICIALIZA") text_store(a[2].bytes(), "CABECALHO");
                             if (op == "CARREGA-GRUPO" || op == "MONTA-GRUPO")
                                 for (int r = 0; r < 22; ++r)
                                     text_store(a[kArgRows].bytes().subspan(r * 30, 30),
                                                "LINHA " + std::to_string(100 + r + 1).substr(1));
                             if (op == refuse_op)
                                 text_store(a[kArgResult].bytes(),
                                            std::string(5 - std::to_string(refuse_with).size(), '0') +
                                                std::to_string(refuse_with));
                             return 0;
                         }};
};

TEST_F(WindowFrameTest, FirstCallStartsTheScreensetAndASecondCallContinuesIt) {
    fe.step(' ', "", {closing(kMode)}).step(' ', "", {closing(kMode)});
    run();
    EXPECT_EQ(area.first_call.view(), "N");
    run();
    ASSERT_EQ(fe.screens().size(), 2u);
    EXPECT_EQ(fe.screen_at(0).control_letter, 'S');
    EXPECT_EQ(fe.screen_at(0).screenset, "PGMS\\TST\\TSTW0001");
    EXPECT_EQ(fe.screen_at(1).control_letter, 'C');
    // Each entry starts afresh: the key, the call mode and "INICIALIZA".
    const std::string& data = fe.screen_at(1).data;
    EXPECT_EQ(data.substr(offsetof(B, call_mode), 1), "1");
    EXPECT_EQ(data.substr(offsetof(B, key), 15), "CHAVE-DO-CHAMAD");
    EXPECT_EQ(data.substr(offsetof(B, header), 20), pad("CABECALHO", 20));
    ASSERT_EQ(reader.calls().size(), 2u);
    EXPECT_EQ(reader.calls()[1].args[0], pad("INICIALIZA", 18));
}

TEST_F(WindowFrameTest, AReaderRefusalAtStartShowsABoxAndNoScreenAndStillEnds) {
    const std::pair<int, const char*> refusals[] = {{159, "Recurso não cadastrado em tabela"},
                                                    {370, "Nota de Recebimento de Material não Cadastrada"},
                                                    {374, "Nota Fiscal não Cadastrada"},
                                                    {1027, "Código de Item sem Dados de Faturamento"},
                                                    {5, "Código de Item não cadastrado"}};
    for (const auto& [code, text] : refusals) {
        SCOPED_TRACE(code);
        screen::ScriptedFrontEnd box;
        screen::ScopedFrontEnd in_box{box};
        reader_answers("INICIALIZA", code);
        launcher.fake.clear();
        locks.clear();
        area = caller_area();
        run();
        EXPECT_TRUE(box.screens().empty());
        EXPECT_EQ(box.message_boxes(), std::vector<std::string>{text});
        EXPECT_EQ(launcher.ops(), "E ");
        ASSERT_EQ(locks.calls().size(), 1u);
        EXPECT_EQ(locks.calls()[0].args[0], "1");
        EXPECT_EQ(locks.calls()[0].args[2], "TSTW0001");
        EXPECT_EQ(area.first_call.view(), "S");  // no screenset was started
        EXPECT_FALSE(Registry::instance().loaded(kReader));
    }
}

TEST_F(WindowFrameTest, AnUnknownEventDoesNothing) {
    fe.step('C', "NAO-EXISTE", {{kResult, "00250"}}).step('C', "WIN-TSTW0003").step(' ', "", {closing(kMode)});
    run();
    ASSERT_EQ(fe.screens().size(), 3u);
    EXPECT_EQ(fe.screen_at(1).data.substr(kResult, 5), "00250");  // left as it was
    EXPECT_EQ(reader.calls().size(), 1u);                          // "INICIALIZA" only
    EXPECT_EQ(launcher.ops(), "E ");
}

TEST_F(WindowFrameTest, ALimitMessageStaysOnTheMessageLineUntilACallReturnsZero) {
    reader_answers("CARREGA-GRUPO", 597);
    const screen::FieldSetting blank_line{offsetof(B, head.head.message), std::string(62, ' ')};
    fe.step('C', "CARREGA-GRUPO")
        .step('H', "X", {blank_line})
        .step('C', "NAO-EXISTE", {blank_line})
        .step('C', "MONTA-GRUPO", {blank_line, {offsetof(B, position), "000000030"}})
        .step(' ', "", {closing(kMode)});
    run();
    ASSERT_EQ(fe.screens().size(), 5u);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(fe.screen_at(i).message, "Limite Máximo de ocorrências excedido") << i;
    EXPECT_EQ(fe.screen_at(4).message, "");
}

TEST_F(WindowFrameTest, TheCountersReachTheReaderInItsOrder) {
    fe.step('C', "CARREGA-GRUPO",
            {{offsetof(B, position), "000000044"}, {offsetof(B, group_size), "000000022"},
             {offsetof(B, loaded), "000000100"}})
        .step('C', "MONTA-GRUPO", {{offsetof(B, position), "000000045"}})
        .step(' ', "", {closing(kMode)});
    run();
    ASSERT_EQ(reader.calls().size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        const auto& args = reader.calls()[i].args;
        ASSERT_EQ(args.size(), 14u);
        EXPECT_EQ(args[kArgLoaded], "000000100");
        EXPECT_EQ(args[kArgGroup], "000000022");
        EXPECT_EQ(args[1], pad("CHAVE-DO-CHAMAD", 15));
        EXPECT_EQ(args[9], "01");
        EXPECT_EQ(args[10], pad("UNID01", 8));
        EXPECT_EQ(args[8], "TSTW0001");
    }
    EXPECT_EQ(reader.calls()[1].args[0], pad("CARREGA-GRUPO", 18));
    EXPECT_EQ(reader.calls()[1].args[kArgPosition], "000000044");
    EXPECT_EQ(reader.calls()[2].args[kArgPosition], "000000045");
    // The wait indicator around the start and "CARREGA-GRUPO", not around
    // "MONTA-GRUPO".
    int waits = 0;
    for (const auto& d : fe.dialogs()) waits += d.kind == screen::DialogKind::WaitOn;
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(B, rows), 8), "LINHA 01");
}

TEST_F(WindowFrameTest, ARowOutsideTheRowsOpensNothing) {
    for (const char* row : {"00", "23", "99", "  ", "1 "}) fe.step('C', "WIN-TSTW0002", {{offsetof(B, current_row), row}});
    fe.step(' ', "", {closing(kMode)});
    RecordingFake callee{"PGMS\\TST\\TSTW0002.DLL", unregistered_path};
    run();
    EXPECT_TRUE(callee.calls().empty());
    EXPECT_EQ(launcher.ops(), "E ");
}

TEST_F(WindowFrameTest, AWindowOpenedForARowGetsItsKeysAndHandsBackItsPositions) {
    RecordingFake callee{"PGMS\\TST\\TSTW0002.DLL", unregistered_path, [](Args a) {
                             std::memcpy(a[0].data + kReplyOffset + 1 + 19, "DE-VOLTA       ", 15);
                             return 0;
                         }};
    fe.step('C', "CARREGA-GRUPO", {{kResult, "00597"}})
        .step('C', "WIN-TSTW0002", {{offsetof(B, current_row), "03"}})
        .step(' ', "", {closing(kMode)});
    run();
    ASSERT_EQ(callee.calls().size(), 1u);
    const std::string sent = callee.calls()[0].args[0];
    ASSERT_EQ(sent.size(), 415u);
    CommonArea expected = caller_area();
    expected.program_path.set("PGMS\\TST\\TSTW0002.DLL");
    expected.flag.set("N");
    expected.first_call.set("S");
    expected.start_mode.set("3");
    expected.start_key.set(pad("LINHA 03", 10) + std::string(9, ' ') + "CHAVE-DO-CHAMAD");
    expected.key_tail.clear();
    EXPECT_EQ(sent, std::string(expected.view()));
    EXPECT_EQ(launcher.ops(), "I:TSTW0002 E ");
    EXPECT_FALSE(Registry::instance().loaded("PGMS\\TST\\TSTW0002.DLL"));
    const std::string& after = fe.screen_at(2).data;
    EXPECT_EQ(after.substr(offsetof(B, key), 15), "DE-VOLTA       ");
    EXPECT_EQ(after.substr(kResult, 5), "00000");  // the launcher's answer
}

TEST_F(WindowFrameTest, ARefusedStartOpensNothingAndClearsTheResult) {
    launcher.refused = "TSTW0002";
    RecordingFake callee{"PGMS\\TST\\TSTW0002.DLL", unregistered_path};
    fe.step('C', "WIN-TSTW0002", {{offsetof(B, current_row), "01"}, {kResult, "00597"}})
        .step(' ', "", {closing(kMode)});
    run();
    EXPECT_TRUE(callee.calls().empty());
    EXPECT_EQ(fe.screen_at(1).data.substr(kResult, 5), "00000");
    EXPECT_EQ(fe.screen_at(1).message, "");
}

TEST_F(WindowFrameTest, DevolveHandsBackTwoHundredCharactersAndClosingWithoutItLeavesTheArea) {
    fe.step('C', "DEVOLVE", {{offsetof(B, chosen), "ESCOLHA1"}}).step(' ', "", {closing(kMode)});
    run();
    CommonArea expected = caller_area();
    expected.first_call.set("N");
    std::memcpy(expected.start_key.data() + 39, "ESCOLHA1", 8);
    EXPECT_EQ(std::string(area.view()), std::string(expected.view()));

    area = caller_area();
    fe.step('C', "CARREGA-GRUPO", {{offsetof(B, chosen), "ESCOLHA2"}}).step(' ', "", {closing(kMode)});
    run();
    expected = caller_area();
    expected.first_call.set("N");
    EXPECT_EQ(std::string(area.view()), std::string(expected.view()));
}

TEST_F(WindowFrameTest, TheWaitLettersShowAndRemoveTheIndicator) {
    fe.step('T', "").step('D', "").step(' ', "", {closing(kMode)});
    run();
    std::string kinds;
    for (const auto& d : fe.dialogs()) kinds += d.kind == screen::DialogKind::WaitOn ? "S" : d.kind == screen::DialogKind::WaitOff ? "N" : "?";
    EXPECT_EQ(kinds, "SNSN");  // start-up, then T and D
    EXPECT_EQ(fe.screen_at(2).control_letter, 'C');
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(B, head.head.help_number), 4), "2286");
}

}  // namespace
}  // namespace erp::lkp::testing
