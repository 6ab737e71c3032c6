// SLSP0004, the item accounting accounts screen, through scripted screens on
// both back ends with its real reader, writers, account check, locks and
// lock remover; the item and fiscal-code routines as fakes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/SLS/SLSP0004.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00146.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/DEL/DA016R01.hpp"
#include "routines/LKP/LKPW0029.hpp"
#include "routines/LKP/LKPW0050.hpp"
#include "routines/LKP/LKPW0087.hpp"
#include "routines/LKP/LKPW0101.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"

namespace erp::sls::slsp0004_test {
namespace {

using testing::pad;
using B = Slsp0004Block;

// ITEM-A with defaults and a row for 5102; ITEM-X without invoicing data;
// ITEM-L held by another user; two accounts in the chart.
const char* const kRows = R"SQL(
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_ULT_ATUALIZA, AVITM_CNT_CONTABIL, AVITM_CNT_RECEITA) VALUES ('01', 'UNID01  ', 'ITEM-A          ', '20240704', '1.01.01.001', '3.01.01.001');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM) VALUES ('01', 'UNID01  ', 'ITEM-L          ');
INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, AITCE_COD_FISCAL, AITCE_ULT_ATUALIZA, AITCE_CNT_CONTABIL, AITCE_CNT_RECEITA, AITCE_CNT_DEVOLVE, AITCE_CNT_DESP_IPI, AITCE_CNT_DESP_ICM, AITCE_CNT_DESP_DIF, AITCE_CNT_DESP_ISS, AITCE_CNT_DESP_PIS, AITCE_CNT_DESP_COF, AITCE_CNT_DESP_SUB) VALUES
  ('01', 'UNID01  ', 'ITEM-A          ', '5102', '20231231', '9.00.00.001', '9.00.00.002', '9.00.00.003', '9.00.00.004', '9.00.00.005', '9.00.00.006', '9.00.00.007', '9.00.00.008', '9.00.00.009', '9.00.00.010');
INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, AITCE_COD_FISCAL, AITCE_CNT_CONTABIL) VALUES ('01', 'UNID01  ', 'ITEM-B          ', '5102', '8.00.00.001');
INSERT INTO GRLABLOQ VALUES ('VNDAVITM', 'ITEM-L                                                                          ', 'BETO           ', 'SLSP0004', 'outro-servidor:1:3');
INSERT INTO CTBAPLCT VALUES ('1.01.01.001', 'CAIXA');
INSERT INTO CTBAPLCT VALUES ('3.01.01.001', 'RECEITA DE VENDAS');
)SQL";

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result), kItem = offsetof(B, item),
                      kFiscal = offsetof(B, fiscal_code), kAccounts = offsetof(B, accounts),
                      kRowDate = offsetof(B, row_date);

// A routine as a fake answering `answer` in its RESULT-CODE (argument
// `result_at`, from 0), with what it was called with.
struct Answering {
    Answering(std::string path, std::size_t result_at, std::function<void(Args)> also = {})
        : fake(std::move(path), [this, result_at, also](Args a) {
              if (also) also(a);
              text_store(a[result_at].bytes(), answer);
              return 0;
          }) {}
    std::string answer = "00000";
    RecordingFake fake;
};

class Slsp0004 : public testing::SalesScreenTest {
protected:
    Slsp0004() : SalesScreenTest(kSlsp0004Path) {}
    std::string fixture_sql() const override { return kRows; }

    // The row of the item and fiscal code: date and ten accounts.
    std::vector<std::string> row(std::string_view item, std::string_view code) {
        return column("SELECT COALESCE(AITCE_ULT_ATUALIZA, '') || '|' || COALESCE(RTRIM(AITCE_CNT_CONTABIL), '') || "
                      "'|' || COALESCE(RTRIM(AITCE_CNT_RECEITA), '') || '|' || COALESCE(RTRIM(AITCE_CNT_DESP_SUB), '') "
                      "FROM VNDAITCE WHERE AITCE_COD_ITEM = '" + pad(item, 16) +
                      "' AND AITCE_COD_FISCAL = '" + std::string(code) + "'");
    }
    screen::ScriptedFrontEnd& read(std::string_view item, std::string_view code) {
        return fe.step('C', "COD-FISCAL", {{kResult, "00000"}, {kItem, pad(item, 16)}, {kFiscal, pad(code, 4)}});
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }

    Answering item_read{routines::CHK00002, 12, [](Args a) { text_store(a[2].bytes(), "PARAFUSO"); }};
    Answering item_check{routines::CHK00003, 10, [](Args a) { text_store(a[2].bytes(), "P"); }};
    // The fiscal codes: 5102 and 6102 active, 5405 and 7102 inactive.
    Answering fiscal{routines::CHK00165, 62, [](Args a) {
                         const std::string code(a[1].str());
                         text_store(a[2].bytes(), "VENDA " + code);
                         a[9].data[0] = code == "5405" || code == "7102" ? 'N' : 'S';
                     }};
    ScopedFake clock{routines::STDR0033, [](Args a) {
                         text_store(a[0].bytes(), "202501311015300000000");
                         return 0;
                     }};
};

// START-MODE "1" with an item: the item checks before anything is typed;
// from the menu nothing is checked.
TEST_P(Slsp0004, StartModeOneRunsTheItemChecks) {
    area.start_mode.set("1");
    area.start_key.set("ITEM-A");
    end();
    run();
    EXPECT_EQ(shown(0, kItem, 16), pad("ITEM-A", 16));
    EXPECT_EQ(shown(0, offsetof(B, item_description), 8), "PARAFUSO");
    EXPECT_EQ(shown(0, offsetof(B, item_kind), 1), "P");
    ASSERT_EQ(item_read.fake.calls().size(), 1u);
    EXPECT_EQ(item_read.fake.calls()[0].args[0] + item_read.fake.calls()[0].args[1], "1" + pad("ITEM-A", 16));
    EXPECT_EQ(item_check.fake.calls().at(0).args[0], "1");
    EXPECT_EQ(shown(0, kMode, 1), " ") << "the row is not read";

    area.start_mode.set("2");
    end();
    rerun();
    EXPECT_EQ(shown(1, kItem, 16), pad("", 16));
    EXPECT_EQ(item_read.fake.calls().size(), 1u);

    // A refusal of the item read stops the checks.
    item_read.answer = "00005";
    area.start_mode.set("1");
    end();
    rerun();
    EXPECT_EQ(item_check.fake.calls().size(), 1u);
}

// The row of a fiscal code: "A" with its accounts; a code without a row "I"
// with a zero date and the accounts shown before kept; 840 only for a new
// row of an inactive code; 1027 keeps the mode byte.
TEST_P(Slsp0004, TheFiscalCodeReadsTheRowAndRefusesANewRowOfAnInactiveCode) {
    ASSERT_EQ(db->exec("INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, AITCE_COD_FISCAL, "
                       "AITCE_ULT_ATUALIZA, AITCE_CNT_CONTABIL) VALUES ('01', 'UNID01  ', 'ITEM-A          ', '5405', "
                       "'20240202', '7.00.00.001')"),
              "");
    read("ITEM-A", "5102");
    read("ITEM-A", "6102");
    read("ITEM-A", "5405");
    read("ITEM-A", "7102");
    read("ITEM-X", "5102");
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(shown(1, kMode, 1), "A");
    EXPECT_EQ(shown(1, kRowDate, 8), "31122023");
    EXPECT_EQ(shown(1, offsetof(B, fiscal_description), 10), "VENDA 5102");
    EXPECT_EQ(shown(1, offsetof(B, item_accounts), 22), "1.01.01.0013.01.01.001");
    const std::string accounts_5102 = shown(1, kAccounts, 110);
    EXPECT_EQ(accounts_5102.substr(0, 11), "9.00.00.001");

    EXPECT_EQ(shown(2, kResult, 5), "00000");
    EXPECT_EQ(shown(2, kMode, 1), "I");
    EXPECT_EQ(shown(2, kRowDate, 8), "00000000");
    EXPECT_EQ(shown(2, kAccounts, 110), accounts_5102) << "the accounts shown stay";

    EXPECT_EQ(shown(3, kResult, 5), "00000") << "an inactive code with a row";
    EXPECT_EQ(shown(3, kMode, 1), "A");
    EXPECT_EQ(shown(4, kResult, 5), "00840") << "an inactive code without a row";
    EXPECT_EQ(shown(4, offsetof(B, head.message), 26), "Codifica\xE7\xE3o Fiscal Inativa");
    EXPECT_EQ(shown(4, kMode, 1), "I");
    EXPECT_EQ(shown(5, kResult, 5), "01027");
    EXPECT_EQ(shown(5, kMode, 1), "I") << "1027 keeps the mode byte";
}

// Saves: an insert, an update and a delete, each stamped with the day the
// screen opened, each releasing the item's lock; the next save needs a read.
TEST_P(Slsp0004, SavesInsertUpdateAndDeleteByTheModeByte) {
    std::string typed = pad("1.01.01.001", 11) + pad("3.01.01.001", 11) + std::string(88, ' ');
    read("ITEM-A", "6102").step('P', "WIN-SLSP0004", {{kAccounts, typed}, {kResult, "00000"}});
    fe.step('P', "WIN-SLSP0004", {{kResult, "00000"}});
    read("ITEM-A", "5102").step('P', "WIN-SLSP0004", {{kAccounts + 99, "5.55.55.555"}, {kResult, "00000"}});
    read("ITEM-A", "6102").step('P', "WIN-SLSP0004", {{kMode, "E"}, {kResult, "00000"}});
    end();
    run();
    EXPECT_EQ(shown(2, kResult, 5), "00000");
    EXPECT_EQ(shown(2, kRowDate, 8), "31012025");
    EXPECT_EQ(shown(3, kResult, 5), "00003") << "a second save without a new read";
    EXPECT_EQ(shown(5, kResult, 5), "00000");
    EXPECT_EQ(shown(7, kResult, 5), "00000");
    EXPECT_TRUE(row("ITEM-A", "6102").empty()) << "inserted, then deleted";
    EXPECT_EQ(row("ITEM-A", "5102"), std::vector<std::string>{"20250131|9.00.00.001|9.00.00.002|5.55.55.555"});
    EXPECT_EQ(row("ITEM-B", "5102").size(), 1u);
    EXPECT_TRUE(locks().empty());
}

// The insert itself, and the delete's arguments: operation "1", the item and
// the fiscal code.
TEST_P(Slsp0004, TheInsertStoresTheAccountsAndTheDeletePassesOperationOne) {
    read("ITEM-A", "6102").step('P', "WIN-SLSP0004", {{kAccounts, pad("1.01.01.001", 110)}, {kResult, "00000"}});
    end();
    run();
    EXPECT_EQ(row("ITEM-A", "6102"), std::vector<std::string>{"20250131|1.01.01.001||"});
    EXPECT_TRUE(locks().empty());

    RecordingFake remover{routines::DA016R01};
    read("ITEM-A", "6102").step('P', "WIN-SLSP0004", {{kMode, "E"}, {kResult, "00000"}});
    end();
    rerun();
    ASSERT_EQ(remover.calls().size(), 1u);
    const auto& a = remover.calls()[0].args;
    EXPECT_EQ(a[0] + a[1] + a[2] + a[3] + a[4], "1" + pad("ITEM-A", 16) + "6102" + "01" + pad("UNID01", 8));
}

// A save writes only for the item and code of the last read that answered
// "00000": not before a read, not after a lock refusal or 840, not when
// the item on screen changed since.
TEST_P(Slsp0004, ASaveWritesOnlyForTheItemAndCodeTheScreenReadAndHolds) {
    const auto save = [&] { fe.step('P', "WIN-SLSP0004", {{kResult, "00000"}, {kAccounts, pad("X", 110)}}); };
    save();
    read("ITEM-L", "5102");
    save();
    read("ITEM-A", "7102");
    save();
    read("ITEM-A", "6102");
    fe.step('P', "WIN-SLSP0004", {{kResult, "00000"}, {kItem, pad("ITEM-B", 16)}});
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00003");
    EXPECT_EQ(shown(3, kResult, 5), "00001");
    EXPECT_EQ(shown(5, kResult, 5), "00840");
    EXPECT_EQ(shown(7, kResult, 5), "00003");
    EXPECT_TRUE(row("ITEM-A", "7102").empty());
    EXPECT_TRUE(row("ITEM-A", "6102").empty());
    EXPECT_TRUE(row("ITEM-B", "6102").empty());
    EXPECT_TRUE(row("ITEM-L", "5102").empty());
}

// A writer that fails (another session inserted the row after the read)
// rolls the save back with the failure reported: the other session's row
// stays and the item's lock stays held.
TEST_P(Slsp0004, AFailingWriterRollsTheSaveBackAndKeepsTheLock) {
    RecordingFake reporter{routines::STDR0015, [](Args) { return 0; }};
    std::vector<std::string> after_save;
    int checks = 0;
    ScopedFake account_check{routines::CHK00146, [&](Args a) {
                                 if (++checks == 1)
                                     db->exec("INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, "
                                              "AITCE_COD_FISCAL, AITCE_CNT_CONTABIL) VALUES ('01', 'UNID01  ', "
                                              "'ITEM-A          ', '6102', 'OUTRA')");
                                 else
                                     after_save = locks();
                                 text_store(a[7].bytes(), "00000");
                                 return 0;
                             }};
    read("ITEM-A", "6102").step('C', "CT-REC-VENDAS", {{kAccounts, pad("1.01.01.001", 110)}});
    fe.step('P', "WIN-SLSP0004", {{kResult, "00000"}}).step('C', "CT-DESP-SUB", {{kResult, "00000"}});
    end();
    run();
    EXPECT_EQ(shown(1, kMode, 1), "I");
    EXPECT_EQ(shown(3, kResult, 5), "00003");
    EXPECT_FALSE(reporter.calls().empty()) << "the refused insert is reported";
    EXPECT_EQ(row("ITEM-A", "6102"), std::vector<std::string>{"|OUTRA||"});
    EXPECT_EQ(after_save, std::vector<std::string>{"VNDAVITM|ITEM-A"});
}

// The lookups: what each window gets in START-MODE and START-KEY-AREA and
// what comes back; a fiscal-code window left without a choice leaves the
// code as it was.
TEST_P(Slsp0004, LookupsGiveAndTakeTheirKeyPositions) {
    std::vector<std::string> given;
    const auto window = [&](std::string id, std::size_t at, std::string answer) {
        return [&given, id, at, answer](Args a) {
            given.push_back(id + ":" + std::string(a[0].str().substr(215, 1)) + ":" +
                            std::string(a[0].str().substr(216, 24)));
            if (!answer.empty()) std::memcpy(a[0].data + 216 + at, answer.data(), answer.size());
            return 0;
        };
    };
    ScopedFake w50{routines::LKPW0050, window("50", 1, "ITEM-B          ")};
    ScopedFake w101{routines::LKPW0101, window("101", 0, "")};
    ScopedFake w29{routines::LKPW0029, window("29", 16, "5405")};
    ScopedFake w87{routines::LKPW0087, window("87", 0, "2.02.02.002")};
    fe.step('C', "WIN-LKPW0050", {{kItem, pad("ITEM-A", 16)}, {kFiscal, "5102"}})
        .step('C', "WIN-LKPW0029")
        .step('C', "WIN-LKPW0101")
        .step('C', "WIN-LKPW0087", {{offsetof(B, account_lookup), "1.01.01.001"}});
    end();
    run();
    EXPECT_EQ(given, (std::vector<std::string>{"50:1: ITEM-A                 ", "29:1:ITEM-B                  ",
                                               "101:1:                        ", "87:1:1.01.01.001             "}));
    EXPECT_EQ(shown(1, kItem, 16), pad("ITEM-B", 16));
    EXPECT_EQ(shown(2, kFiscal, 4), "5405");
    EXPECT_EQ(shown(3, kFiscal, 4), "5405");
    EXPECT_EQ(shown(4, offsetof(B, account_lookup), 11), "2.02.02.002");
}

// The account fields: CHK00146 with the row's account of that position.
TEST_P(Slsp0004, AccountFieldsAreCheckedAgainstTheChart) {
    fe.step('C', "CONTA-CONTABIL", {{kAccounts, pad("1.01.01.001", 110)}})
        .step('C', "CT-REC-VENDAS", {{kResult, "00000"}})
        .step('C', "CT-REC-VENDAS", {{kResult, "00000"}, {kAccounts + 11, "3.01.01.001"}})
        .step('C', "CT-DESP-SUB", {{kResult, "00000"}, {kAccounts + 99, "1.01.01.001"}});
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(shown(2, kResult, 5), "00003");
    EXPECT_EQ(shown(3, kResult, 5), "00000");
    EXPECT_EQ(shown(4, kResult, 5), "00000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsp0004);

}  // namespace
}  // namespace erp::sls
