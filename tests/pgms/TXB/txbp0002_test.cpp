// TXBP0002, the inventory-book request screen, through scripted screens on
// both back ends with the real settings store, company record, book check,
// kind check, lock routine and delete: the defaults and the settings, the
// range and field checks, the existence check, the lock, the run-parameter
// record against its golden file, the submit, the delete in its save
// bracket, the lookups, a file that cannot be written and a failed start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/TXB/TXBP0002.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/DEL/DA068R01.hpp"
#include "routines/LKP/LKPW0050.hpp"
#include "routines/LKP/LKPW0088.hpp"
#include "routines/LKP/LKPW0119.hpp"
#include "routines/LKP/LKPW0128.hpp"
#include "routines/LKP/LKPW0156.hpp"
#include "routines/LKP/LKPW0158.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0034.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/files/file_status.hpp"
#include "tests/pgms/SLS/sales_screen_rig.hpp"
#include "tests/support/golden.hpp"

namespace erp::txb::txbp0002_test {
namespace {

using sls::testing::pad;
using B = Txbp0002Block;

constexpr std::size_t kMode = offsetof(B, mode), kResult = offsetof(B, result), kDate = offsetof(B, inventory_date),
                      kKind = offsetof(B, inventory_kind);

using erp::testing::file_bytes;

class Txbp0002 : public sls::testing::SalesScreenTest {
protected:
    Txbp0002() : SalesScreenTest(kTxbp0002Path) {}

    // The company's three currencies, which the start reads (CHK00096).
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMCST (AMCST_EMPRESA, AMCST_UNIDADE, AMCST_MOEDA_1, AMCST_MOEDA_2, AMCST_MOEDA_3) "
               "VALUES ('01', 'UNID01  ', 'REAL ', 'DOLAR', 'EURO ');";
    }

    std::string settings() {
        const auto rows = column("SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'TXBP0002'");
        return rows.empty() ? "<none>" : rows[0];
    }
    std::vector<std::string> headers() {
        return column("SELECT ARIHD_DATA_INV || ARIHD_TIPO_INV FROM LVFARIHD ORDER BY ARIHD_DATA_INV");
    }
    void store_header(std::string_view ymd, std::string_view kind) {
        ASSERT_EQ(db->exec("INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV, ARIHD_TIPO_INV) "
                           "VALUES ('01', 'UNID01  ', '" + std::string(ymd) + "', '" + std::string(kind) + "')"),
                  "");
    }
    screen::ScriptedFrontEnd& end() { return SalesScreenTest::end(kMode); }
};

// No settings: every filter "0" (the whole stock) and a blank kind; the end inserts them, a
// later end updates them, and the next start shows what was stored.
TEST_P(Txbp0002, DefaultsWithoutSettingsAndStoredSettings) {
    end();
    run();
    const std::string flags = shown(0, offsetof(B, item_filter), 1) + shown(0, offsetof(B, commodity_filter), 1) +
                              shown(0, offsetof(B, origin_filter), 1) + shown(0, offsetof(B, status_filter), 1) +
                              shown(0, offsetof(B, item_type_filter), 1);
    EXPECT_EQ(flags, "00000");
    EXPECT_EQ(shown(0, kKind, 2), "  ");
    EXPECT_EQ(shown(0, kResult, 5), "00000");
    EXPECT_EQ(settings(), "0000  0");

    fe.step('C', "SOBRE", {{offsetof(B, commodity_filter), "1"}, {offsetof(B, item_type_filter), "1"}, {kKind, "05"}});
    end();
    rerun();
    EXPECT_EQ(settings(), "0100051") << "updated";
    end();
    rerun();
    EXPECT_EQ(shown(3, offsetof(B, commodity_filter), 1), "1");
    EXPECT_EQ(shown(3, offsetof(B, item_type_filter), 1), "1");
    EXPECT_EQ(shown(3, kKind, 2), "05");
}

// Each range refuses a last value one character below the first, with its
// message; equal values pass. Item types compare as text.
TEST_P(Txbp0002, RangeChecksCompareCharacterByCharacter) {
    struct Case {
        const char* event;
        std::size_t first, last;
        std::string a, b;
        const char* result;
    };
    const Case cases[] = {
        {"CODIGO-ITEM-FIN", offsetof(B, item_from), offsetof(B, item_to), pad("ITEM-B", 16), pad("ITEM-A", 16), "00115"},
        {"CODIGO-ITEM-FIN", offsetof(B, item_from), offsetof(B, item_to), pad("ITEM-B", 16), pad("ITEM-B", 16), "00000"},
        {"COMMODITY-CODE-FIN", offsetof(B, commodity_from), offsetof(B, commodity_to), pad("8482.10", 10),
         pad("8482.0", 10), "00116"},
        {"COMMODITY-CODE-FIN", offsetof(B, commodity_from), offsetof(B, commodity_to), pad("8482.10", 10),
         pad("8482.10", 10), "00000"},
        {"PROCEDENCIA-FIN", offsetof(B, origin_from), offsetof(B, origin_to), "2", "1", "00410"},
        {"PROCEDENCIA-FIN", offsetof(B, origin_from), offsetof(B, origin_to), "1", "1", "00000"},
        {"STATUS-ITEM", offsetof(B, status_from), offsetof(B, status_to), "B ", "A ", "00611"},
        {"STATUS-ITEM", offsetof(B, status_from), offsetof(B, status_to), "A ", "A ", "00000"},
        {"TIPO-ITEM", offsetof(B, item_type_from), offsetof(B, item_type_to), "05", "04", "02140"},
        {"TIPO-ITEM", offsetof(B, item_type_from), offsetof(B, item_type_to), "05", "05", "00000"},
    };
    for (const Case& c : cases)
        fe.step('C', c.event, {{kResult, "00000"}, {c.first, c.a}, {c.last, c.b}});
    // A check does nothing while an earlier message stands.
    fe.step('C', "TIPO-ITEM", {{kResult, "00018"}, {offsetof(B, item_type_from), "09"}});
    end();
    run();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(shown(i + 1, kResult, 5), cases[i].result) << cases[i].event << " " << i;
    EXPECT_EQ(shown(1, offsetof(B, head.message), 30), "C\xF3" "digo de Item Final n\xE3o pode ");
    EXPECT_EQ(shown(std::size(cases) + 1, kResult, 5), "00018");
}

// The date, the kind and the existence of the date's book of that kind.
TEST_P(Txbp0002, DateKindAndExistingBook) {
    store_header("20241231", "01");
    fe.step('C', "DATA-REG-INV", {{kResult, "00000"}, {kDate, "31022024"}})
        .step('C', "DATA-REG-INV", {{kResult, "00000"}, {kDate, "31122024"}})
        .step('C', "TIPO-INVENTARIO", {{kResult, "00000"}, {kKind, "99"}})
        .step('C', "TIPO-INVENTARIO", {{kResult, "00000"}, {kKind, "01"}})
        .step('C', "CHAVE-REG", {{kResult, "00000"}})
        .step('C', "CHAVE-REG", {{kResult, "00000"}, {kKind, "02"}})
        .step('C', "CHAVE-REG", {{kResult, "00000"}, {kKind, "01"}, {kDate, "30122024"}});
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00018") << "no 31st of February";
    EXPECT_EQ(shown(2, kResult, 5), "00000");
    EXPECT_EQ(shown(3, kResult, 5), "02018") << "an unknown kind";
    EXPECT_EQ(shown(4, kResult, 5), "00000");
    EXPECT_EQ(shown(4, offsetof(B, kind_description), 20), pad("Final do per\xEDodo", 20));
    EXPECT_EQ(shown(5, kResult, 5), "02019");
    EXPECT_EQ(shown(5, offsetof(B, book_exists), 1), "S");
    EXPECT_EQ(shown(5, offsetof(B, head.message), 48), "Invent\xE1rio nesta data j\xE1 existe, ser\xE1 atualizado");
    EXPECT_EQ(shown(6, kResult, 5), "00000") << "another kind";
    EXPECT_EQ(shown(6, offsetof(B, book_exists), 1), "N");
    EXPECT_EQ(shown(7, kResult, 5), "00000") << "another date";
    EXPECT_EQ(shown(7, offsetof(B, book_exists), 1), "N");
}

// "BLOQUEIO" locks "LVFARIHD" with the date and 72 blanks; the lock is held
// until the screen ends. Any refusal becomes 1242.
TEST_P(Txbp0002, TheLockOfTheDate) {
    fe.step('C', "BLOQUEIO", {{kDate, "31122024"}});
    end();
    std::vector<std::string> held;
    RecordingFake release{routines::DA019R01, [&](Args) {
                              held = locks();
                              return 0;
                          }};
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(held, (std::vector<std::string>{"LVFARIHD|31122024"}));

    RecordingFake lock{routines::CHK00250, [](Args a) {
                           std::memcpy(a[6].data, "00001", 5);
                           return 0;
                       }};
    fe.step('C', "BLOQUEIO", {{kDate, "31122024"}});
    end();
    rerun();
    ASSERT_EQ(lock.calls().size(), 1u);
    const auto& args = lock.calls()[0].args;
    EXPECT_EQ(args[0] + args[1] + args[3] + args[4], "1MTXBP0002LVFARIHD");
    EXPECT_EQ(args[5], "31122024" + std::string(72, ' '));
    EXPECT_EQ(shown(3, kResult, 5), "01242");
    EXPECT_EQ(shown(3, offsetof(B, head.message), 56), "Registro de Invent\xE1rio sendo utilizado, fun\xE7\xE3o Bloqueada");
}

// Generate mode writes the 195-byte record (heading, user, program, the
// five filters and ranges, the date, the company's currencies, the kind)
// and submits TXBI0002 with the kind "I" and two blanks. The screen-only
// flags are blanked first; the window stays open.
TEST_P(Txbp0002, GenerateWritesTheGoldenRecordAndSubmits) {
    const char* dir = std::getenv("ERP_SOURCE_DIR");
    if (dir == nullptr) GTEST_SKIP() << "ERP_SOURCE_DIR (the source tree) is not set";
    const std::string golden = file_bytes(std::string(dir) + "/tests/pgms/TXB/golden/LVFLGRIV.golden");
    ASSERT_EQ(golden.size(), 195u);
    auto submits = record_submits("00254");
    fe.step('P', "WIN-TXBP0002",
            {{kMode, "I"}, {offsetof(B, flags), std::string(19, 'X')}, {offsetof(B, item_lookup), pad("LOOK", 16)},
             {offsetof(B, item_filter), "1"}, {offsetof(B, origin_filter), "1"}, {offsetof(B, status_filter), "1"},
             {offsetof(B, item_type_filter), "1"},
             {offsetof(B, item_from), pad("ITEM-A", 16) + pad("ITEM-Z", 16)},
             {offsetof(B, commodity_filter), "0"}, {offsetof(B, commodity_from), pad("8482.10", 10) + pad("8482.99", 10)},
             {offsetof(B, origin_from), "02"}, {offsetof(B, status_from), "A B "},
             {offsetof(B, item_type_from), "0105"}, {kDate, "31122024"}, {kKind, "01"},
             {offsetof(B, kind_description), pad("DESCRICAO", 20)}, {offsetof(B, book_exists), "S"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), 1u);
    const auto& a = submitted[0].args;
    EXPECT_EQ(a[0], "I  ");
    EXPECT_EQ(a[1], "TXBI0002");
    EXPECT_EQ(a[4], "TXBP0002");
    EXPECT_EQ(a[5], pad("ANA", 15));
    EXPECT_EQ(a[6] + a[7], "01UNID01  ");
    EXPECT_EQ(submitted[0].record.substr(0, 195), golden);
    EXPECT_EQ(submitted[0].record.size(), 196u) << "one record and its line end";
    EXPECT_EQ(shown(1, offsetof(B, flags), 19), std::string(19, ' '));
    EXPECT_EQ(shown(1, kResult, 5), "00254") << "a refused submit is shown";
}

// A book the run wrote: the screen says the date and how many items its
// book holds, and that it exists now.
TEST_P(Txbp0002, AGeneratedBookSaysHowManyItemsItHolds) {
    store_header("20231231", "01");
    for (const char* item : {"ITEM-A", "ITEM-B"})
        ASSERT_EQ(db->exec("INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM) "
                           "VALUES ('01', 'UNID01  ', '20231231', '" + pad(item, 16) + "')"),
                  "");
    auto submits = record_submits("00000");
    fe.step('P', "WIN-TXBP0002", {{kMode, "I"}, {kDate, "31122023"}, {kKind, "01"}});
    end();
    run();
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(shown(1, offsetof(B, head.message), 62),
              pad("Registro de invent\xE1rio de 31/12/2023: 2 itens gravados.", 62));
    EXPECT_EQ(shown(1, offsetof(B, book_exists), 1), "S");
}

// Delete mode deletes the date's book through DA068R01 in one transaction;
// a delete that fails is rolled back whole and says so. Any mode other than
// "I" and "E" does nothing.
TEST_P(Txbp0002, DeleteRunsInTheSaveBracket) {
    store_header("20241231", "01");
    store_header("20231231", "01");
    auto submits = record_submits();
    fe.step('P', "WIN-TXBP0002", {{kMode, "X"}, {kDate, "31122024"}});
    fe.step('P', "WIN-TXBP0002", {{kMode, "E"}, {kDate, "31122024"}});
    end();
    run();
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(headers(), (std::vector<std::string>{"2023123101"})) << "only the date's book";
    EXPECT_EQ(shown(2, kResult, 5), "00000");

    // A delete whose writer fails after removing rows keeps them all.
    RecordingFake failing{routines::DA068R01, [&](Args) {
                              db::StatementRunner w(ctx());
                              w.run("DELETE FROM LVFARIHD");
                              return 1;
                          }};
    fe.step('P', "WIN-TXBP0002", {{kMode, "E"}, {kDate, "31122023"}});
    end();
    rerun();
    ASSERT_EQ(failing.calls().size(), 1u);
    const auto& args = failing.calls()[0].args;
    EXPECT_EQ(args[0] + args[1] + args[16] + args[17] + args[18], "103112202301UNID01  ") << "the item filter off";
    EXPECT_EQ(headers(), (std::vector<std::string>{"2023123101"}));
    EXPECT_EQ(shown(4, kResult, 5), "00003");
}

// The lookups: start mode "1" and the lookup field given at its place in
// START-KEY-AREA (the item from position 2), the same bytes taken back; the
// result is cleared whatever it held.
TEST_P(Txbp0002, LookupsGiveAndTakeTheirKeys) {
    std::vector<std::string> given;
    const auto window = [&](std::string answer, std::size_t at) {
        return [&given, answer, at](Args a) {
            given.push_back(std::string(a[0].str().substr(215, 18)));
            std::memcpy(a[0].data + 216 + at, answer.data(), answer.size());
            return 0;
        };
    };
    ScopedFake w50{routines::LKPW0050, window(pad("PARAFUSO", 16), 1)};
    ScopedFake w88{routines::LKPW0088, window(pad("8482.10", 10), 0)};
    ScopedFake w119{routines::LKPW0119, window("AT", 0)};
    ScopedFake w156{routines::LKPW0156, window("3", 0)};
    ScopedFake w158{routines::LKPW0158, window("06", 0)};
    ScopedFake w128{routines::LKPW0128, window("07", 0)};
    fe.step('C', "WIN-LKPW0050", {{kResult, "00115"}, {offsetof(B, item_lookup), pad("ITEM", 16)}})
        .step('C', "WIN-LKPW0088")
        .step('C', "WIN-LKPW0119")
        .step('C', "WIN-LKPW0156")
        .step('C', "WIN-LKPW0158", {{kKind, "01"}})
        .step('C', "WIN-LKPW0128", {{offsetof(B, item_type_lookup), "02"}});
    end();
    run();
    EXPECT_EQ(given, (std::vector<std::string>{"1 ITEM            ", "1" + std::string(17, ' '),
                                               "1" + std::string(17, ' '), "1" + std::string(17, ' '),
                                               "101" + std::string(15, ' '), "102" + std::string(15, ' ')}));
    EXPECT_EQ(shown(1, kResult, 5), "00000") << "a lookup acts whatever the result";
    EXPECT_EQ(shown(1, offsetof(B, item_lookup), 16), pad("PARAFUSO", 16));
    EXPECT_EQ(shown(2, offsetof(B, commodity_lookup), 10), pad("8482.10", 10));
    EXPECT_EQ(shown(3, offsetof(B, status_lookup), 2), "AT");
    EXPECT_EQ(shown(4, offsetof(B, origin_lookup), 1), "3");
    EXPECT_EQ(shown(5, kKind, 2), "06");
    EXPECT_EQ(shown(6, offsetof(B, item_type_lookup), 2), "07");
}

// "O": the options dialog gets the screen's two option codes and its help
// number; the answer comes back into the second code.
TEST_P(Txbp0002, OptionsDialogGetsTheScreensCodes) {
    RecordingFake options{routines::STDR0034, [](Args a) {
                              a[1].data[0] = 'S';
                              return 0;
                          }};
    fe.step('O', "", {{offsetof(B, option_codes), "QN"}, {offsetof(B, head.help_number), "0302"}});
    end();
    run();
    ASSERT_EQ(options.calls().size(), 1u);
    const auto& args = options.calls()[0].args;
    EXPECT_EQ(args[0] + args[1] + args[2] + args[3].substr(0, 3), "QN0302ANA");
    EXPECT_EQ(shown(1, offsetof(B, option_codes), 2), "QS");
}

// A run-parameter file that cannot be written is reported with "LVFLGRIV"
// and ends the program at once: nothing is submitted and no further screen
// is shown; the end step still writes the settings and releases the locks.
TEST_P(Txbp0002, AFileThatCannotBeWrittenEndsTheProgram) {
    RecordingFake paths{routines::STDR0037, [](Args a) {
                            text_store(a[1].bytes(), "/nonexistent-folder/sub/txbp0002.par");
                            return 0;
                        }};
    RecordingFake file_errors{routines::STDR0028, [](Args) { return 0; }};
    RecordingFake released{routines::DA019R01};
    auto submits = record_submits();
    fe.step('P', "WIN-TXBP0002", {{kMode, "I"}});
    fe.step('C', "SOBRE");
    run();
    EXPECT_TRUE(submitted.empty());
    ASSERT_EQ(file_errors.calls().size(), 1u);
    EXPECT_EQ(file_errors.calls()[0].args[0], "LVFLGRIV");
    EXPECT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(settings(), "0000  0");
    ASSERT_EQ(released.calls().size(), 1u);
    EXPECT_EQ(released.calls()[0].args[0], "1");
}

// Without the company's record the window is not opened: the message goes
// to a message box and the program ends.
TEST_P(Txbp0002, AFailedCompanyReadEndsTheStart) {
    ASSERT_EQ(db->exec("DELETE FROM GRLAMCST"), "");
    run();
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), (std::vector<std::string>{"Registro não cadastrado"}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Txbp0002);

}  // namespace
}  // namespace erp::txb
