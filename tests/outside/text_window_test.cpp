// The text window GENP0019 through the scripted front end: the caller's text
// on its pages, typed over, moved, confirmed or left.
#include <gtest/gtest.h>

#include <string>

#include "outside/text_window.hpp"
#include "routines/GEN/GENP0019.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/scripted.hpp"

namespace erp::outside::text_window_test {
namespace {

constexpr std::size_t kPage = offsetof(TextWindowBlock, page);

std::string line(std::string_view text) {
    std::string s(text);
    s.resize(55, ' ');
    return s;
}

struct TextWindowTest : ::testing::Test {
    // Calls the window with the text; the confirmation it gives back.
    std::string open(std::string& text) {
        Text<8> id("MTLP0004");
        Text<15> user("ANA");
        Text<80> caption("Observa\xE7\xE3o");
        Text<1> edit("S"), confirmed("N");
        Num<5> length;
        text_store(length.bytes(), "05445");
        Num<4> help;
        text_store(help.bytes(), "0450");
        Text<2> company("01");
        Text<8> unit("UNID01");
        Text<15> type("SYBASEANY");
        char env[4] = {}, conn[4] = {};
        const ArgView text_arg{text.data(), text.size()};
        const ArgView a[] = {arg(id),      arg(user),    arg(caption), arg(edit),   arg(confirmed),
                             arg(length),  text_arg,     arg(help),    arg(company), arg(unit),
                             arg(type),    {env, 4},     {conn, 4}};
        Registry::instance().call(routines::GENP0019, Args(a, std::size(a)));
        return std::string(confirmed.view());
    }
    RecordingFake launcher{routines::STDR0038, [](Args a) {
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
};

TEST_F(TextWindowTest, TypedPagesConfirmed) {
    std::string text(5445, ' ');
    text.replace(55 * 10, 55, line("linha onze antiga"));
    fe.step('C', "PRO-FINAL", {{kPage, line("linha um")}});
    fe.step('P', "WIN-GENP0019", {{kPage, line("linha onze")}});
    EXPECT_EQ(open(text), "S");
    ASSERT_EQ(fe.screens().size(), 2u);
    const std::string& first = fe.screen_at(0).data;
    EXPECT_EQ(first.substr(offsetof(TextWindowBlock, caption), 11), "Observa\xE7\xE3o ");
    EXPECT_EQ(first.substr(offsetof(TextWindowBlock, head.help_number), 4), "0450");
    EXPECT_EQ(first.substr(offsetof(TextWindowBlock, first_line), 6), "001099");
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(TextWindowBlock, first_line), 3), "011");
    EXPECT_EQ(fe.screen_at(1).data.substr(kPage, 55), line("linha onze antiga"));
    EXPECT_EQ(text.substr(0, 55), line("linha um"));
    EXPECT_EQ(text.substr(550, 55), line("linha onze"));
    EXPECT_EQ(text.substr(605), std::string(5445 - 605, ' '));
    // The last page starts at line 90.
    fe.step('C', "PRO-FINAL");
    for (int i = 0; i < 9; ++i) fe.step('C', "PRO-FINAL");
    fe.step(' ', "", {{offsetof(TextWindowBlock, mode), "F"}});
    EXPECT_EQ(open(text), "N");
    ASSERT_FALSE(fe.screens().empty());
    EXPECT_EQ(fe.screens().back().data.substr(offsetof(TextWindowBlock, first_line), 3), "090");
}

TEST_F(TextWindowTest, LeftWithoutConfirmingKeepsTheText) {
    std::string text(5445, ' ');
    text.replace(0, 55, line("como veio"));
    fe.step('C', "PRO-FINAL", {{kPage, line("mudado")}});
    fe.step(' ', "", {{offsetof(TextWindowBlock, mode), "F"}});
    EXPECT_EQ(open(text), "N");
    EXPECT_EQ(text.substr(0, 55), line("como veio"));
    // The window ends through the launcher.
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    EXPECT_EQ(launcher.calls().back().args[1], "GENP0019");
}

}  // namespace
}  // namespace erp::outside
