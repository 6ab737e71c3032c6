#include "runtime/screen/scripted.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/fields/charset.hpp"

namespace screen_test {

namespace {

using namespace erp::screen;

// A small screen program with the usual frame: 200-byte data block, head at
// 0, mode byte 130 (letter 131, event 132..149), result code 150, a name
// field 160 (text 10); byte 199 is a guard that nothing may touch.
constexpr std::size_t kMode = 130, kResult = 150, kName = 160, kGuard = 199;
const LayoutRegistrar kTstLayout({"PGMS\\TST\\TSTP0001", 200, 0, kMode});

std::string field(const std::string& block, std::size_t at, std::size_t n) { return block.substr(at, n); }

class TstScreen : public erp::Program {
public:
    static inline std::vector<std::string> dispatched;  // "letter event" as the loop saw them

    std::span<const std::size_t> parameters() const override { return erp::Params<1>::list(); }
    int run(erp::Args) override {
        dispatched.clear();
        std::fill(control_.begin(), control_.end(), ' ');
        control_[kInterfaceVersionAt] = 2;
        control_[kControlLetterAt] = 'S';
        set_text(control_, kScreensetAt, kScreensetWidth, "PGMS\\TST\\TSTP0001");
        std::fill(data_.begin(), data_.end(), ' ');
        set_text(data_, 0, 2, "00");
        set_text(data_, 64, 4, "0000");
        set_text(data_, kResult, 5, "00000");
        data_[kGuard] = '#';
        while (data_[kMode] != 'F') {
            erp::call("DSGRUN", control_, data_, third_);
            control_[kControlLetterAt] = 'C';
            const std::string event(data_.data() + kMode + 2, kEventWidth);
            dispatched.push_back(std::string(1, data_[kMode + 1]) + " " + event.substr(0, event.find(' ')));
            if (event.starts_with("GRAVA ")) {
                set_text(data_, 2, kLineWidth, "Gravado: " + std::string(data_.data() + kName, 10));
            } else if (event.starts_with("CONFIRMA ")) {
                const char a = front_end().options_question('B', "Confirma ?");
                set_text(data_, 2, kLineWidth, a == 'S' ? "Sim" : "Nao");
            } else if (event.starts_with("FINALIZA ")) {
                data_[kMode] = 'F';
            }
        }
        return 0;
    }

private:
    template <std::size_t N>
    static void set_text(std::array<char, N>& b, std::size_t at, std::size_t width, std::string_view s) {
        std::string t(s.substr(0, width));
        t.resize(width, ' ');
        std::copy(t.begin(), t.end(), b.begin() + at);
    }
    std::array<char, kControlSize> control_{};
    std::array<char, 200> data_{};
    std::array<char, kThirdSize> third_{};
};
ERP_REGISTER_PROGRAM(TstScreen, "PGMS\\TST\\TSTP0001.DLL");

int run_tst() {
    char flag[1] = {'S'};
    return erp::call("PGMS\\TST\\TSTP0001.DLL", flag);
}

TEST(ScriptedScreen, DrivesTheEventLoopAndRecordsWhatEachCallShowed) {
    ScriptedFrontEnd fe;
    fe.step('P', "GRAVA", {text_field(kName, 10, "JOÃO")})
        .step('E', "MOSTRA")
        .step('C', "FINALIZA");
    ScopedFrontEnd installed(fe);
    EXPECT_EQ(run_tst(), 0);

    EXPECT_EQ(TstScreen::dispatched, (std::vector<std::string>{"P GRAVA", "E MOSTRA", "C FINALIZA"}));
    ASSERT_EQ(fe.screens().size(), 3u);
    EXPECT_EQ(fe.steps_left(), 0u);
    std::string letters;
    for (const ShownScreen& s : fe.screens()) letters += s.control_letter;
    EXPECT_EQ(letters, "SCC");
    EXPECT_EQ(fe.screen_at(0).screenset, "PGMS\\TST\\TSTP0001");
    EXPECT_EQ(fe.screen_at(0).message, "");
    // The message the program put after step 1 is what call 2 showed, in UTF-8.
    EXPECT_EQ(fe.screen_at(1).message, "Gravado: JOÃO");
    EXPECT_EQ(fe.screen_at(2).message, "Gravado: JOÃO");  // stays until a step changes it
    // The recorded block is the state before the step: call 2 shows step 1's
    // field, letter and event at the layout's offsets, and the guard intact.
    const std::string& b = fe.screen_at(1).data;
    ASSERT_EQ(b.size(), 200u);
    EXPECT_EQ(field(b, kName, 10), erp::utf8_to_latin1("JOÃO      "));
    EXPECT_EQ(field(b, kMode, 20), " PGRAVA             ");
    EXPECT_EQ(field(b, kResult, 5), "00000");
    EXPECT_EQ(b[kGuard], '#');
}

TEST(ScriptedScreen, OptionsAnswersComeFromTheQueueThenDefaultToNo) {
    ScriptedFrontEnd fe;
    fe.step('O', "CONFIRMA").step('O', "CONFIRMA").step('C', "FINALIZA").answer('S');
    ScopedFrontEnd installed(fe);
    run_tst();
    EXPECT_EQ(fe.screen_at(1).message, "Sim");
    EXPECT_EQ(fe.screen_at(2).message, "Nao");
    ASSERT_EQ(fe.dialogs().size(), 2u);
    EXPECT_EQ(fe.dialogs()[0].kind, DialogKind::Options);
    EXPECT_EQ(fe.dialogs()[0].texts, (std::vector<std::string>{"B", "Confirma ?", "S"}));
    ASSERT_FALSE(fe.dialogs()[1].texts.empty());
    EXPECT_EQ(fe.dialogs()[1].texts.back(), "N");
}

TEST(ScriptedScreen, RunningPastTheScriptFailsClearly) {
    ScriptedFrontEnd fe;
    fe.step('P', "GRAVA").step('E', "MOSTRA");
    ScopedFrontEnd installed(fe);
    try {
        run_tst();
        ADD_FAILURE() << "the program ran past its script";
    } catch (const ScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("passo 3 de um roteiro de 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fe.screens().size(), 3u);  // the call that ran out is recorded too
    // The program is no longer on the call chain: it can be run again.
    ScriptedFrontEnd again;
    again.step('C', "FINALIZA");
    ScopedFrontEnd second(again);
    EXPECT_EQ(run_tst(), 0);
    EXPECT_EQ(again.screen_at(0).control_letter, 'S');
}

// A block whose head does not start at 0 (two handles before it) and a
// mode byte elsewhere: the head texts and the event follow the layout.
TEST(ScriptedScreen, HeadAndEventFollowTheLayoutOffsets) {
    register_layout({"PGMS\\TST\\TSTP0004", 300, 8, 138});
    std::string control(kControlSize, ' '), data(300, ' '), third(kThirdSize, ' ');
    control[kControlLetterAt] = 'S';
    control.replace(kScreensetAt, 17, "PGMS\\TST\\TSTP0004");
    data.replace(8 + kMessageAt, 14, erp::utf8_to_latin1("Senha inválida"));
    data.replace(8 + kHelpTextAt, 9, "Digite a ");
    data.replace(8 + kHelpNumberAt, 4, "0042");
    data[299] = '#';
    ScriptedFrontEnd fe;
    fe.step('H', "SENHA", {{290, "xy"}});
    ScopedFrontEnd installed(fe);
    EXPECT_EQ(dsgrun(control, data, third), 0);
    EXPECT_EQ(fe.screen_at(0).message, "Senha inválida");
    EXPECT_EQ(fe.screen_at(0).help_text, "Digite a");
    EXPECT_EQ(data.substr(138, 21), " HSENHA              ");
    EXPECT_EQ(data.substr(290, 2), "xy");
    EXPECT_EQ(data[299], '#');
}

class SilentFrontEnd final : public FrontEnd {
public:
    void screen(ScreenCall&) override {}
    void message_box(std::string_view, std::string_view) override {}
    void wait_indicator(bool, std::string_view) override {}
    char options_question(char, std::string_view) override { return 'N'; }
    void about_box(std::string_view, std::string_view, std::string_view) override {}
    void help_viewer(char, std::string_view, std::string_view) override {}
};

TEST(Dsgrun, RefusesCallsItCannotServe) {
    register_layout({"PGMS\\TST\\TSTP0002", 150, 0, 130});
    auto blocks = [](const char* screenset, std::size_t data_size, char letter = 'S') {
        std::string c(kControlSize, ' ');
        c[kControlLetterAt] = letter;
        c.replace(kScreensetAt, std::string_view(screenset).size(), screenset);
        return std::array<std::string, 3>{c, std::string(data_size, ' '), std::string(kThirdSize, ' ')};
    };
    auto run = [](std::array<std::string, 3>& b) { return dsgrun(b[0], b[1], b[2]); };

    auto ok = blocks("PGMS\\TST\\TSTP0002", 150);
    EXPECT_FALSE(has_front_end());
    EXPECT_THROW(run(ok), ScreenError);  // no front end installed

    ScriptedFrontEnd fe;
    fe.step('P', "NOME-COMPRIDO-DEMAIS-X").step('P', "X", {{149, "ab"}}).step('P', "GRAVA");
    ScopedFrontEnd installed(fe);
    auto unknown = blocks("PGMS\\TST\\NADA", 150);
    auto short_data = blocks("PGMS\\TST\\TSTP0002", 149);
    auto bad_letter = blocks("PGMS\\TST\\TSTP0002", 150, 'X');
    std::array<std::string, 3> short_control{std::string(399, ' '), ok[1], ok[2]};
    for (auto* b : {&unknown, &short_data, &bad_letter, &short_control}) EXPECT_THROW(run(*b), ScreenError);
    EXPECT_TRUE(fe.screens().empty());  // none of them reached the front end

    EXPECT_THROW(run(ok), ScreenError);  // event name longer than 18
    EXPECT_THROW(run(ok), ScreenError);  // field setting past the block's end
    EXPECT_EQ(ok[1].size(), 150u);
    EXPECT_EQ(run(ok), 0);

    // A front end that returns without an event is a fault, not a stale event.
    SilentFrontEnd silent;
    ScopedFrontEnd replaced(silent);
    EXPECT_THROW(run(ok), ScreenError);
}

TEST(Dsgrun, ByNameRefusesADataBlockShorterThanTheHead) {
    char control[kControlSize], data[129], third[kThirdSize];
    EXPECT_THROW(erp::call("DSGRUN", control, data, third), erp::CallError);
}

TEST(Layouts, SameLayoutTwiceIsHarmlessAConflictOrMisfitIsRefused) {
    const ScreenLayout l{"PGMS\\TST\\TSTP0003", 308, 0, 130};
    register_layout(l);
    register_layout(l);
    EXPECT_THROW(register_layout({"PGMS\\TST\\TSTP0003", 308, 0, 131}), ScreenError);
    EXPECT_THROW(register_layout({"PGMS\\TST\\TSTP0005", 140, 0, 130}), ScreenError);  // event past end
    EXPECT_THROW(register_layout({"PGMS\\TST\\TSTP0006", 129, 0, 100}), ScreenError);  // head past end
    EXPECT_THROW(register_layout({"", 308, 0, 130}), ScreenError);
    ASSERT_NE(find_layout("PGMS\\TST\\TSTP0003   "), nullptr);
    EXPECT_EQ(find_layout("PGMS\\TST\\TSTP0003")->event_offset(), 132u);
    EXPECT_EQ(find_layout("PGMS\\TST\\TSTP0005"), nullptr);
}

// Sub-screens keep bytes of their own between the mode byte and the letter:
// the event lands after them and leaves them as the program set them.
TEST(Layouts, TheLetterMayStandBytesAfterTheModeByte) {
    register_layout({"PGMS\\TST\\TSTP0007", 160, 0, 130, 2});
    EXPECT_EQ(find_layout("PGMS\\TST\\TSTP0007")->letter_offset(), 133u);
    EXPECT_EQ(find_layout("PGMS\\TST\\TSTP0007")->event_offset(), 134u);
    EXPECT_THROW(register_layout({"PGMS\\TST\\TSTP0008", 160, 0, 130, 11}), ScreenError);  // event past end
    EXPECT_THROW(register_layout({"PGMS\\TST\\TSTP0009", 300, 0, 100}), ScreenError);     // over the head
    EXPECT_THROW(register_layout({"PGMS\\TST\\TSTP0010", 300, 140, 120, 5}), ScreenError);  // event over the head

    std::string control(kControlSize, ' '), data(160, ' '), third(kThirdSize, ' ');
    control[kControlLetterAt] = 'S';
    control.replace(kScreensetAt, 17, "PGMS\\TST\\TSTP0007");
    data.replace(130, 3, " XY");
    ScriptedFrontEnd fe;
    fe.step('C', "EVENTO");
    ScopedFrontEnd installed(fe);
    dsgrun(control, data, third);
    EXPECT_EQ(data.substr(130, 22), " XYCEVENTO            ");
}

TEST(FrontEndInstall, ProgressIsOptionalForAFrontEndAndRecordedByTheScript) {
    SilentFrontEnd silent;
    const std::string block(10, ' ');
    EXPECT_NO_THROW(silent.progress({"PGMS\\TST\\TSTP0001", block, 5, "Aguarde"}));
    ScriptedFrontEnd fe;
    fe.progress({"PGMS\\TST\\TSTP0001", block, 5, "Aguarde   "});
    fe.progress({"PGMS\\TST\\TSTP0001", block, 12, "Aguarde"});
    EXPECT_EQ(fe.progress_counts(), (std::vector<long long>{5, 12}));
    EXPECT_EQ(fe.dialogs().at(0).texts, (std::vector<std::string>{"5", "Aguarde"}));
}

TEST(FrontEndInstall, ScopedFrontEndsNestAndUnwind) {
    EXPECT_FALSE(has_front_end());
    ScriptedFrontEnd a, b;
    {
        ScopedFrontEnd sa(a);
        EXPECT_EQ(&front_end(), &a);
        {
            ScopedFrontEnd sb(b);
            EXPECT_EQ(&front_end(), &b);
        }
        EXPECT_EQ(&front_end(), &a);
    }
    EXPECT_FALSE(has_front_end());
    EXPECT_THROW(front_end(), ScreenError);
}

TEST(ScriptedDialogs, RecordKindAndTextsInOrder) {
    ScriptedFrontEnd fe;
    fe.message_box(erp::utf8_to_latin1("Usuário não cadastrado") + std::string(40, ' '));
    fe.wait_indicator(true, "Aguarde ! Programa em Processamento");
    fe.wait_indicator(false, "");
    fe.about_box("01.10", "14/03/18", "GENP0008");
    fe.help_viewer('A', "PRINCIPAL         ", "GENP0008");
    std::vector<DialogKind> kinds;
    for (const auto& d : fe.dialogs()) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, (std::vector<DialogKind>{DialogKind::MessageBox, DialogKind::WaitOn, DialogKind::WaitOff,
                                              DialogKind::About, DialogKind::Help}));
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Usuário não cadastrado"});
    EXPECT_EQ(fe.message_box_captions(), std::vector<std::string>{""});
    fe.message_box("Texto", erp::utf8_to_latin1("Erro na Execução do Aplicativo"));
    ASSERT_FALSE(fe.message_box_captions().empty());
    EXPECT_EQ(fe.message_box_captions().back(), "Erro na Execução do Aplicativo");
    EXPECT_EQ(fe.dialogs()[3].texts, (std::vector<std::string>{"01.10", "14/03/18", "GENP0008"}));
    EXPECT_EQ(fe.dialogs()[4].texts, (std::vector<std::string>{"A", "PRINCIPAL", "GENP0008"}));
}

TEST(CaptionedBox, ShowsThroughTheFrontEndCalledByName) {
    std::string text = erp::utf8_to_latin1("Opção Inválida") + std::string(48, ' ');
    std::string caption = erp::utf8_to_latin1("Erro na Execução do Aplicativo");
    erp::ArgView views[] = {{text.data(), text.size()}, {caption.data(), caption.size()}};
    EXPECT_EQ(erp::Registry::instance().call(kMessageBoxCall, erp::Args(views, 2)), 1);  // no front end: nothing
    ScriptedFrontEnd fe;
    ScopedFrontEnd installed(fe);
    EXPECT_EQ(erp::Registry::instance().call(kMessageBoxCall, erp::Args(views, 2)), 0);
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Opção Inválida"});
    EXPECT_EQ(fe.message_box_captions(), std::vector<std::string>{"Erro na Execução do Aplicativo"});
}

TEST(ScriptedDialogs, TextFieldPadsToItsWidthAndRefusesOverflow) {
    EXPECT_EQ(text_field(5, 6, "ção").bytes, "\xE7\xE3o   ");
    EXPECT_EQ(text_field(5, 6, "ção").offset, 5u);
    EXPECT_THROW(text_field(0, 3, "abcd"), ScreenError);
}

}  // namespace

}  // namespace screen_test
