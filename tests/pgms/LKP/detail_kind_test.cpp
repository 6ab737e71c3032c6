// The detail kind through its windows with their readers and support
// routines as recording fakes: the routines in order, each only while
// "00000", the moves made after a refusal, no reader call after one; what
// the reader gets (the company settings' positions, USER-ID on every call);
// the two forms of the wait indicator; the names blanked before CHK00136.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pgms/LKP/LKPW0003.hpp"
#include "pgms/LKP/LKPW0004.hpp"
#include "pgms/LKP/LKPW0009.hpp"
#include "pgms/LKP/LKPW0012.hpp"
#include "pgms/LKP/LKPW0019.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "routines/CHK/CHK00136.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "tests/pgms/LKP/window_test.hpp"

namespace erp::lkp::testing::detail_kind_test {
namespace {

std::string code(int n) {
    const std::string s = std::to_string(n);
    return std::string(5 - s.size(), '0') + s;
}

// A support routine: fills its record (argument `record`) with `fill`,
// numbered by position where `numbered`, and answers `answer` in the
// argument after the record; each call is noted in `order`.
struct Routine {
    Routine(std::string name, std::size_t record, std::string& order, int answer = 0)
        : fake("PGMS\\CHK\\" + name + ".DLL", [name, record, answer, &order, f = filled](Args a) {
              order += name + " ";
              std::string& r = *f;
              r.assign(a[record].size, ' ');
              for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<char>('A' + i % 26);
              std::memcpy(a[record].data, r.data(), r.size());
              text_store(a[record + 1].bytes(), code(answer));
              return 0;
          }) {}
    std::shared_ptr<std::string> filled = std::make_shared<std::string>();
    RecordingFake fake;
};

class DetailKindTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (std::string_view p : {kOrderInvoicePath, kItemDataPath, kImportGuidePath, kQuotationPath, kSalesOrderPath})
            cancel(p);
    }
    void open(std::string_view path, std::string_view key, std::string_view mode = "1") {
        area = caller_area();
        area.start_mode.set(mode);
        area.start_key.set(key);
        call(path, area, env, conn);
    }
    // A reader that answers `answer` for the operation `refuses`; every
    // call noted.
    RecordingFake reader(std::string id, std::size_t result_arg, std::string refuses = "", int answer = 0) {
        return RecordingFake("PGMS\\LKP\\" + id + ".DLL", [=](Args a) {
            text_store(a[result_arg].bytes(), "00000");
            if (!refuses.empty() && a[0].str().substr(0, refuses.size()) == refuses)
                text_store(a[result_arg].bytes(), code(answer));
            return 0;
        });
    }
    static std::vector<std::string> operations(const RecordingFake& f) {
        std::vector<std::string> ops;
        for (const auto& c : f.calls()) ops.push_back(c.args[0].substr(0, c.args[0].find_last_not_of(' ') + 1));
        return ops;
    }

    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
    std::string order;
    // The data block as it stood when the start failure's message was
    // asked for (the message routine gets RESULT-CODE in the block).
    std::string block_at_box;
    std::size_t result_offset = 0, block_size = 0;
    RecordingFake message_text{std::string(frame::kMessageText), [this](Args a) {
                                   if (result_offset && block_at_box.empty())
                                       block_at_box.assign(a[0].data - result_offset, block_size);
                                   text_store(a[1].bytes(), "MENSAGEM " + std::string(a[0].str()));
                                   return 0;
                               }};
};

// LKPW0012: CHK00060, CHK00158, CHK00241, CHK00144 "L" in this order, each
// only while "00000"; the moves of CHK00158 and CHK00144 made whatever they
// answer; the reader only after all four answered "00000".
TEST_F(DetailKindTest, OrderInvoiceSupportRoutinesRunInOrderWhileZero) {
    using I = OrderInvoiceWindow;
    result_offset = offsetof(I, head.result);
    block_size = sizeof(I);
    struct Case {
        const char* refuser;
        const char* called;
        bool moved_158, moved_144;
    };
    const Case cases[] = {
        {"CHK00060", "CHK00060 ", false, false},
        {"CHK00158", "CHK00060 CHK00158 ", true, false},
        {"CHK00241", "CHK00060 CHK00158 CHK00241 ", true, false},
        {"CHK00144", "CHK00060 CHK00158 CHK00241 CHK00144 ", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refuser);
        order.clear();
        block_at_box.clear();
        const auto answer = [&](const char* name) { return std::string(c.refuser) == name ? 250 : 0; };
        Routine r060("CHK00060", 1, order, answer("CHK00060"));
        Routine r158("CHK00158", 1, order, answer("CHK00158"));
        Routine r241("CHK00241", 1, order, answer("CHK00241"));
        RecordingFake r144{routines::CHK00144, [&](Args a) {
                               order += "CHK00144 ";
                               text_store(a[8].bytes(), "RS");
                               text_store(a[9].bytes(), "ZZ");
                               text_store(a[10].bytes(), code(answer("CHK00144")));
                               return 0;
                           }};
        auto lkpr = reader("LKPR0012", 72);
        open(kOrderInvoicePath, " 0000000777");
        EXPECT_EQ(order, c.called);
        EXPECT_TRUE(lkpr.calls().empty());
        EXPECT_TRUE(fe.screens().empty());
        ASSERT_EQ(block_at_box.size(), sizeof(I));
        EXPECT_EQ(block_at_box.substr(offsetof(I, currency), 5), c.moved_158 ? "TUVWX" : "     ");  // 72-76
        EXPECT_EQ(block_at_box.substr(offsetof(I, setting_124), 9), c.moved_158 ? "TUVWXYZAB" : std::string(9, ' '));
        EXPECT_EQ(block_at_box.substr(offsetof(I, company_state), 2), c.moved_144 ? "RS" : "  ");
        EXPECT_EQ(block_at_box.substr(offsetof(I, company_other), 2), c.moved_144 ? "ZZ" : "  ");
    }
}

// With all four answering "00000": the reader gets the settings at their
// positions, the company's state, and the caller's USER-ID on every call,
// "ATUALIZA-DADOS" included.
TEST_F(DetailKindTest, OrderInvoiceReaderGetsTheSettingsAndTheUserOnEveryCall) {
    using I = OrderInvoiceWindow;
    Routine r060("CHK00060", 1, order), r158("CHK00158", 1, order), r241("CHK00241", 1, order);
    RecordingFake r144{routines::CHK00144, [&](Args a) {
                           text_store(a[8].bytes(), "RS");
                           text_store(a[10].bytes(), "00000");
                           return 0;
                       }};
    auto lkpr = reader("LKPR0012", 72);
    fe.step('C', "ATUALIZA-DADOS").step(' ', "", {closing(offsetof(I, head.mode))});
    open(kOrderInvoicePath, " 0000000777");
    EXPECT_EQ(operations(lkpr), (std::vector<std::string>{"INICIALIZA", "CARREGA-DADOS", "ATUALIZA-DADOS"}));
    ASSERT_EQ(r144.calls().size(), 1u);
    EXPECT_EQ(r144.calls()[0].args[0] + r144.calls()[0].args[1] + r144.calls()[0].args[2], "L 00000");
    const std::string& rec158 = *r158.filled;
    const std::string& rec241 = *r241.filled;
    const std::string& rec060 = *r060.filled;
    for (const auto& call : lkpr.calls()) {
        const auto& p = call.args;  // p[n - 1] is parameter n
        ASSERT_EQ(p.size(), 79u);
        EXPECT_EQ(p[1], "0000000777");
        EXPECT_EQ(p[45], rec158.substr(56, 15));
        EXPECT_EQ(p[47], rec158.substr(71, 5));
        EXPECT_EQ(p[48], rec158.substr(78, 2));
        EXPECT_EQ(p[49], rec158.substr(122, 1));
        EXPECT_EQ(p[51], rec158.substr(133, 1));
        EXPECT_EQ(p[52], rec158.substr(144, 1));
        EXPECT_EQ(p[53], "RS");
        EXPECT_EQ(p[55], rec158.substr(87, 1));
        EXPECT_EQ(p[56], "0000");
        EXPECT_EQ(p[57], rec158.substr(88, 4));
        EXPECT_EQ(p[58], rec158.substr(92, 4));
        EXPECT_EQ(p[65] + p[66] + p[67] + p[68], rec241.substr(90, 10));
        EXPECT_EQ(p[69] + p[70], rec060.substr(0, 4));
        EXPECT_EQ(p[71], pad("ANA", 15));
        EXPECT_EQ(p[72].size(), 5u);
        EXPECT_EQ(p[73], "LKPW0012");
    }
}

// LKPW0003: CHK00097's settings (positions 5-10) are taken even when it
// refuses, and then neither CHK00199 nor the reader runs. Otherwise the
// reader gets them, CHK00199's position 7 and a zero value.
TEST_F(DetailKindTest, ItemDataTakesTheStockSettingsEvenAfterARefusal) {
    using T = ItemDataWindow;
    result_offset = offsetof(T, head.result);
    block_size = sizeof(T);
    {
        Routine r097("CHK00097", 1, order, 250), r199("CHK00199", 1, order);
        auto lkpr = reader("LKPR0003", 70);
        open(kItemDataPath, " ITEM-A", "2");
        EXPECT_EQ(order, "CHK00097 ");
        EXPECT_TRUE(lkpr.calls().empty());
        ASSERT_EQ(block_at_box.size(), sizeof(T));
        EXPECT_EQ(block_at_box.substr(offsetof(T, setting_1), 4), "EFGH");
    }
    order.clear();
    Routine r097("CHK00097", 1, order), r199("CHK00199", 1, order);
    auto lkpr = reader("LKPR0003", 70, "CARREGA-DADOS", 5);
    open(kItemDataPath, " ITEM-A", "2");
    EXPECT_EQ(order, "CHK00097 CHK00199 ");
    ASSERT_EQ(lkpr.calls().size(), 2u);
    const auto& p = lkpr.calls()[1].args;
    ASSERT_EQ(p.size(), 77u);
    EXPECT_EQ(p[1], pad("ITEM-A", 16));
    EXPECT_EQ(p[10], "G");                 // CHK00199 position 7
    EXPECT_EQ(p[64] + p[65] + p[66], "EFGHIJ");  // CHK00097 positions 5-10
    EXPECT_EQ(p[69], std::string(11, '0'));
    EXPECT_EQ(p[71], "LKPW0003");
    // The wait indicator with the help number around the load.
    EXPECT_EQ(block_at_box.substr(offsetof(T, head.head.help_number), 4), "2286");
}

// LKPW0004: the names blanked before CHK00136 (a name it leaves is shown
// blank); the order type from START-MODE; "CARREGA-DADOS" only; the wait
// indicator in the form with the operation alone, letters T and D too.
TEST_F(DetailKindTest, ImportGuideBlanksTheNamesAndWaitsWithTheOperationAlone) {
    using G = ImportGuideWindow;
    std::string names_in;
    RecordingFake names{routines::CHK00136, [&](Args a) {
                            names_in = a[0].str();
                            std::memcpy(a[0].data, "FRETE     ", 10);
                            text_store(a[1].bytes(), "00000");
                            return 0;
                        }};
    RecordingFake waits{std::string(frame::kWaitIndicator)};
    auto lkpr = reader("LKPR0004", 16);
    fe.step('T', "").step('D', "").step('C', "ATUALIZA-DADOS").step(' ', "", {closing(offsetof(G, head.mode))});
    open(kImportGuidePath, "0000000042" + std::string(24, ' ') + "01" + std::string(79, ' ') + "03GUIA-1", "I");
    EXPECT_EQ(names_in, std::string(160, ' '));
    EXPECT_EQ(operations(lkpr), (std::vector<std::string>{"CARREGA-DADOS", "ATUALIZA-DADOS"}));
    EXPECT_EQ(lkpr.calls()[0].args[1] + lkpr.calls()[0].args[2] + lkpr.calls()[0].args[3] + lkpr.calls()[0].args[4] +
                  lkpr.calls()[0].args[5],
              "I00000000420103" + pad("GUIA-1", 15));
    ASSERT_EQ(fe.screens().size(), 4u);
    EXPECT_EQ(fe.screen_at(0).data.substr(offsetof(G, expense_names), 20), pad("FRETE", 20));
    std::string ops;
    for (const auto& c : waits.calls()) ops += std::to_string(c.args.size()) + c.args[0];
    EXPECT_EQ(ops, "1S1N1S1N1S1N");  // load, T and D, "ATUALIZA-DADOS"
    EXPECT_EQ(fe.screen_at(0).data.substr(offsetof(G, head.head.help_number), 4), "0000");
}

// LKPW0004: CHK00136 refusing keeps the reader from being called.
// LKPW0009: so does CHK00158, whose currency is taken all the same.
TEST_F(DetailKindTest, ARefusingRoutineKeepsTheReaderFromBeingCalled) {
    {
        Routine names("CHK00136", 0, order, 250);
        auto lkpr = reader("LKPR0004", 16);
        open(kImportGuidePath, "0000000042", "I");
        EXPECT_TRUE(lkpr.calls().empty());
        EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"MENSAGEM 00250"});
    }
    using S = SalesOrderWindow;
    result_offset = offsetof(S, head.result);
    block_size = sizeof(S);
    Routine company("CHK00158", 1, order, 250);
    auto lkpr = reader("LKPR0009", 51);
    open(kSalesOrderPath, " 0000000900");
    EXPECT_TRUE(lkpr.calls().empty());
    EXPECT_EQ(block_at_box.substr(offsetof(S, currency), 5), "TUVWX");
}

// LKPW0019: the table reaches CHK00029 as ten entries "00" and blanks, the
// flag texts follow what it returns, START-MODE is the reader's last field.
TEST_F(DetailKindTest, QuotationTableStartsAsZerosAndBlanks) {
    using Q = QuotationWindow;
    std::string table_in;
    RecordingFake columns{routines::CHK00029, [&](Args a) {
                              table_in = a[0].str();
                              std::memcpy(a[0].data + 19, "02SEGURO         SN", 19);
                              text_store(a[1].bytes(), "00000");
                              return 0;
                          }};
    auto lkpr = reader("LKPR0019", 31);
    fe.step(' ', "", {closing(offsetof(Q, head.mode))});
    open(kQuotationPath, "ITEM-A          F0000231012024", "2");
    std::string initial;
    for (int i = 0; i < 10; ++i) initial += "00" + std::string(17, ' ');
    EXPECT_EQ(table_in, initial);
    ASSERT_EQ(lkpr.calls().size(), 2u);
    const auto& p = lkpr.calls()[1].args;
    EXPECT_EQ(p[30], "2");
    EXPECT_EQ(p[24].substr(19, 19), "02SEGURO         SN");
    EXPECT_EQ(p[14], "31012024");
    EXPECT_EQ(fe.screen_at(0).data.substr(offsetof(Q, flag_texts), 15), "( / )(S/N)( / )");
}

}  // namespace
}  // namespace erp::lkp::testing
