// The screen frame of the session form as the purchasing screens use it,
// on a small screen of its own whose action letter and event name stand
// before its mode byte (letter 130, event 131-148, mode 149): laid out,
// checked against a description and driven by the scripted front end; its
// sub-screen gets the session copy ("NS", blanks from 131, START-MODE at
// 186, the key from 188) and is unloaded; a refused launcher opens nothing;
// every load step runs under the wait indicator, whose help number 2286
// stays until the screen sets another.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/frame/session_screen.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/PUR/PURP0014.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "routines/STDR/STDR0043.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/description.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::frame::testing::session_frame_test {
namespace {

struct ModeLastBlock : RecordBytes<ModeLastBlock> {
    ScreenHead head;     //   0
    Text<1> letter;      // 130
    Text<18> event;      // 131
    Text<1> mode;        // 149
    Num<5> result;       // 150
    Text<10> key;        // 155
    Text<10> answered;   // 165
    Num<4> help_seen;    // 175 the help number while the load step ran
};
static_assert(sizeof(ModeLastBlock) == 179);

inline constexpr FrameSpec kSpec{
    .program_id = "TSTP0149",
    .version = "01.00",
    .version_date = "14/12/26",
    .screenset = "PGMS\\TST\\TSTP0149",
    .block_size = sizeof(ModeLastBlock),
    .head_offset = 0,
    .mode_offset = offsetof(ModeLastBlock, mode),
    .letter_offset = offsetof(ModeLastBlock, letter),
    .result_offset = offsetof(ModeLastBlock, result),
    .letters = "RHCPB",
    .settings_store = SettingsStore::none,
    .wait_form = WaitForm::with_help,
    .load_step_waits = true,
};

class TSTP0149 : public SessionScreen<TSTP0149> {
public:
    TSTP0149() : SessionScreen(kSpec, b_.bytes()) {}

private:
    void reset() override { b_ = ModeLastBlock{}; }
    void start() override {}
    // C "SUB-TELA": the line's sub-screen with START-MODE "1" and the key;
    // it answers in the bytes after the key.
    void sub_screen() {
        open_sub_screen("PURP0014", '1', b_.key.view(), [this](const SessionRecord& copy) {
            b_.answered.set(std::string_view(copy.data() + 198, 10));
        });
    }
    void load() { b_.help_seen = b_.head.help_number; }
    ModeLastBlock b_;

public:
    static constexpr auto events = frame::events<TSTP0149>({
        {'C', "SUB-TELA", &TSTP0149::sub_screen},
        {'R', "CARGA", &TSTP0149::load},
    });
};
ERP_REGISTER_SCREEN(TSTP0149, kSpec, "PGMS\\TST\\TSTP0149.DLL");

class SessionFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        erp::testing::fill_test_session(session);
        session.flag.set("S");
        session.caller_caption.set("Menu");
    }
    void TearDown() override { cancel("PGMS\\TST\\TSTP0149.DLL"); }
    void run() {
        fe.step(' ', "", {{offsetof(ModeLastBlock, mode), "F"}});
        char env[4] = {}, conn[4] = {};
        call("PGMS\\TST\\TSTP0149.DLL", session, env, conn);
    }
    std::string after(std::size_t n, std::size_t offset, std::size_t width) {
        return fe.screen_at(n).data.substr(offset, width);
    }

    SessionRecord session;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    std::string refused;
    RecordingFake launcher{routines::STDR0038, erp::testing::window_launcher(refused)};
    RecordingFake releases{routines::DA019R01};
    RecordingFake waits{routines::STDR0043};
};

TEST_F(SessionFrameTest, ALetterAndEventBeforeTheModeByteAreLaidOutCheckedAndDriven) {
    const screen::ScreenLayout* layout = screen::find_layout("PGMS\\TST\\TSTP0149");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->mode_offset, 149u);
    EXPECT_EQ(layout->letter_offset(), 130u);
    EXPECT_EQ(layout->event_offset(), 131u);

    const std::vector<screen::FieldDef> fields{{"KEY", 155, 10}, {"ANSWERED", 165, 10}};
    screen::Description d = screen::parse_description(
        "screenset PGMS\\TST\\TSTP0149\nwindow W\nfield KEY 1,1 entry upper\n  raise C SUB-TELA\n"
        "field MODE 1,20 show\n");
    EXPECT_NO_THROW(screen::check_description(d, *layout, fields, screen::find_events("PGMS\\TST\\TSTP0149")));

    RecordingFake sub{routines::PURP0014, [](Args a) {
                          text_store(a[0].bytes().subspan(198, 10), "RESPOSTA");
                          return 0;
                      }};
    std::string copy;
    sub.clear();
    fe.step('C', "SUB-TELA", {{offsetof(ModeLastBlock, key), "L01"}});
    run();
    ASSERT_EQ(sub.calls().size(), 1u);
    copy = sub.calls()[0].args[0];
    ASSERT_EQ(copy.size(), 386u);
    EXPECT_EQ(copy.substr(0, 49), std::string(session.data(), 49));
    EXPECT_EQ(copy.substr(49, 2), "NS");
    EXPECT_EQ(copy.substr(51, 80), std::string(session.data() + 51, 80));
    EXPECT_EQ(copy.substr(131, 55), std::string(55, ' '));
    EXPECT_EQ(copy.substr(186, 1), "1");
    EXPECT_EQ(copy.substr(187, 1), " ");
    EXPECT_EQ(copy.substr(188, 10), "L01       ");
    EXPECT_EQ(copy.substr(198), std::string(386 - 198, ' '));
    // The step's letter and name stand where the layout puts them; the mode
    // byte after them is untouched, the answer came back.
    EXPECT_EQ(after(1, 130, 19), "CSUB-TELA          ");
    EXPECT_EQ(after(1, 149, 1), " ");
    EXPECT_EQ(after(1, 165, 10), "RESPOSTA  ");
    // The caller's own record keeps its bytes.
    EXPECT_EQ(session.caller_caption.trimmed(), "Menu");
}

TEST_F(SessionFrameTest, ARefusedLauncherOpensNothingAndLeavesNoMessage) {
    RecordingFake sub{routines::PURP0014};
    refused = "PURP0014";
    fe.step('C', "SUB-TELA", {{offsetof(ModeLastBlock, key), "L01"}});
    run();
    EXPECT_TRUE(sub.calls().empty());
    EXPECT_EQ(after(1, offsetof(ModeLastBlock, result), 5), "00000");
    EXPECT_EQ(after(1, 165, 10), std::string(10, ' '));
}

TEST_F(SessionFrameTest, ALoadStepRunsUnderTheWaitIndicatorAndLeavesHelp2286) {
    fe.step('R', "CARGA");
    fe.step('H', "");
    run();
    EXPECT_EQ(after(1, offsetof(ModeLastBlock, help_seen), 4), "2286");
    EXPECT_EQ(after(1, 64, 4), "2286");
    EXPECT_EQ(after(2, 68, 35), "Aguarde ! Programa em Processamento");
    std::string ops;
    for (const auto& c : waits.calls()) ops += c.args[0];
    EXPECT_NE(ops.find("SN"), std::string::npos) << ops;
}

}  // namespace
}  // namespace erp::frame::testing
