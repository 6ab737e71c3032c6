// The screen program frame, through a small screen program of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "pgms/frame/screen_frame.hpp"
#include "runtime/screen/scripted.hpp"

namespace erp::frame {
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
    .mode_offset = offsetof(TestBlock, action),
    .result_offset = offsetof(TestBlock, result),
    .letters = "RHCPBEF",
};
constexpr const char* kPath = "PGMS\\TST\\TSTP0001.DLL";

// A screen program on the frame: "FALHA" sets message 250, "LIMPA" clears
// the result, "ARQUIVO" checks the file status typed on the screen; P
// "SAIR" ends. A start result can be set from the test.
class TestScreen : public ScreenProgram {
public:
    TestScreen() : ScreenProgram(kSpec, b_.bytes()) {}
    std::span<const std::size_t> parameters() const override { return Params<386>::list(); }
    int run(Args args) override { return run_frame(args[0].data[50]); }

    static inline int start_result = 0;
    static inline int starts = 0;

private:
    void reset() override { b_ = TestBlock{}; b_.user.set("ANA"); }
    void start() override {
        ++starts;
        set_result(start_result);
    }
    const EventTable& callbacks() const override {
        static const EventTable t{"SOBRE", "FALHA", "LIMPA", "ARQUIVO"};
        return t;
    }
    void on_callback(int i) override {
        if (i == 1) set_result(250);
        if (i == 2) set_result(0);
        if (i == 3) file_failed("ARQTESTE", b_.file_status.view());
    }
    const EventTable& saves() const override {
        static const EventTable t{"SAIR"};
        return t;
    }
    void on_save(int) override { end_screen(); }
    SessionView session() override { return {arg(b_.user), arg(b_.db_type), arg(b_.env), arg(b_.conn)}; }

    TestBlock b_;
};
ERP_REGISTER_PROGRAM(TestScreen, "PGMS\\TST\\TSTP0001.DLL");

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

TEST(EventTableTest, MatchesTheWholeEighteenCharactersOnly) {
    const EventTable t{"SOBRE", "NOVA-SENHA", "ABCDEFGHIJKLMNOPQR"};
    EXPECT_EQ(t.find("SOBRE"), 0);
    EXPECT_EQ(t.find("NOVA-SENHA        "), 1);
    EXPECT_EQ(t.find("ABCDEFGHIJKLMNOPQR"), 2);
    EXPECT_EQ(t.find("NOVA-SENH"), -1);
    EXPECT_EQ(t.find("NOVA-SENHAX"), -1);
    EXPECT_EQ(t.find(""), -1);
    EXPECT_EQ(t.name(1), "NOVA-SENHA        ");
    EXPECT_THROW((EventTable{"ABCDEFGHIJKLMNOPQRS"}), std::length_error);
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

TEST_F(FrameTest, FileErrorEndsAtOnceButLeavesTheLaunchersTable) {
    fe.step('C', "ARQUIVO", {{offsetof(TestBlock, file_status), "35"}}).step('P', "SAIR");
    run();
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "ARQTESTE");
    EXPECT_EQ(file_errors.calls()[0].args[1], "35");
    EXPECT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(ops(launcher), "E");  // removed from the running programs
    EXPECT_TRUE(locks.calls().empty());  // no end step
}

}  // namespace
}  // namespace erp::frame
