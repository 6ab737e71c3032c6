// MTLP0008, the observations editor of a receiving note, through scripted
// screens on both back ends with its real reader, editor routine, writers,
// locks and settings store: the start from MTLP0006 and from the menu, the
// settings, the saves (what they store, that they write only for the note
// and line key the screen read and holds, and that a failing writer or
// editor answer leaves the stored text as it was) and the topic program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0008.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00008.hpp"
#include "routines/DEL/DA050R01.hpp"
#include "routines/GEN/GENP0014.hpp"
#include "routines/INS/DA050N01.hpp"
#include "routines/LKP/LKPW0094.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0008_test {
namespace {

using erp::mtl::testing::pad;
using O = Mtlp0008Block;

// Note 1 with two lines under "000" and one under "ZZZ"; note 2 without
// observations; note 3 held by another user; note 4 with an unknown
// supplier (not found).
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORN DOIS', 'SP');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000001', 'F', '00002', 'NFE', '001', '123       ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000002', 'F', '00002', 'NFE', '001', '222       ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000003', 'F', '00002', 'NFE', '001', '333       ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000004', 'F', '00077', 'NFE', '001', '444       ');
INSERT INTO GRLABLOQ VALUES ('ADMANRMC', '0000000003                                                                      ', 'BETO           ', 'MTLP0008', 'outro-servidor:1:3');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', '01', 'RECEBIDO NA PORTARIA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '000', '02', 'CAIXA AVARIADA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', 'ZZZ', '01', 'FRETE CIF');
)SQL";

constexpr std::size_t kMode = offsetof(O, mode), kResult = offsetof(O, result), kPage = offsetof(O, page),
                      kTable = offsetof(O, observation_table), kSet = offsetof(O, observation_set),
                      kNumber = offsetof(O, nrm_number), kReply = offsetof(O, option2);

class Mtlp0008 : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kRows; }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        area.start_mode.set("1");
        area.start_key.set("0000000001000");
    }
    void TearDown() override {
        cancel(kMtlp0008Path);
        DbTest::TearDown();
    }
    void run() { call(kMtlp0008Path, area, env, conn); }
    std::string shown(std::size_t screen, std::size_t offset, std::size_t width) const {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    // The stored lines of note 1 (or another) under a line key, "NN:text".
    std::vector<std::string> stored(std::string_view key, std::string_view note = "0000000001") {
        std::vector<std::string> out;
        char line[2], text[55];
        db::for_each_row(ctx(),
                         "SELECT ANRMO_LINHA, ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_NUM_NRM = '" +
                             std::string(note) + "' AND ANRMO_LINHA_NRM = '" + std::string(key) +
                             "' ORDER BY ANRMO_LINHA",
                         {db::text(line), db::text(text)}, [&] {
                             std::string t(text, 55);
                             out.push_back(std::string(line, 2) + ":" + t.substr(0, t.find_last_not_of(' ') + 1));
                             return true;
                         });
        return out;
    }
    std::string settings() {
        char record[80];
        std::memset(record, ' ', 80);
        if (!db::read_one(ctx(), "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'MTLP0008'",
                          {db::text(record)}))
            return "<none>";
        return std::string(record, 80);
    }
    std::vector<std::string> locks() {
        std::vector<std::string> out;
        char key[80];
        db::for_each_row(ctx(), "SELECT ABLOQ_CHAVE FROM GRLABLOQ WHERE ABLOQ_MATRICULA = 'ANA            '",
                         {db::text(key)}, [&] {
                             out.push_back(std::string(key, 10));
                             return true;
                         });
        return out;
    }
    // The page's line n (1 to 10) as typed.
    static screen::FieldSetting page_line(std::size_t n, std::string_view text) {
        return {kPage + (n - 1) * kTextWidth, pad(text, kTextWidth)};
    }
    screen::ScriptedFrontEnd& end() { return fe.step(' ', "", {{kMode, "F"}}); }

    CommonArea area = testing::caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    RecordingFake launcher{std::string(frame::kLauncher), [](Args a) {
                               if (a[0].data[0] == 'I') {
                                   const std::string id(a[2].data, 8);
                                   text_store(a[3].bytes(), "PGMS\\" + id.substr(0, 3) + "\\" + id + ".DLL");
                               }
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

// Started by MTLP0006 with key "000": the "000" text, the first page, the
// note locked; the settings inserted with the set of the key at the end.
TEST_P(Mtlp0008, StartedWithKey000ShowsThat000TextAndStoresTheSettings) {
    end();
    run();
    ASSERT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(shown(0, kResult, 5), "00000");
    EXPECT_EQ(shown(0, offsetof(O, start_mode), 2), "10");
    EXPECT_EQ(shown(0, kMode, 1), "A");
    EXPECT_EQ(shown(0, offsetof(O, short_name), 20), pad("FORN DOIS", 20));
    EXPECT_EQ(shown(0, offsetof(O, invoice_number), 10), pad("123", 10));
    EXPECT_EQ(shown(0, kPage, 110), pad("RECEBIDO NA PORTARIA", 55) + pad("CAIXA AVARIADA", 55));
    EXPECT_EQ(shown(0, kPage + 110, 440), std::string(440, ' '));
    EXPECT_EQ(shown(0, offsetof(O, editor_counter1), 3), "001");
    EXPECT_EQ(shown(0, offsetof(O, screen_counter1), 9), "000000001");
    EXPECT_EQ(settings(), pad("0L", 80));
    EXPECT_TRUE(locks().empty()) << "released at the end";
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
}

// Another line key keeps the set of the settings: "Z" the first time, the
// stored set afterwards, whose characters 3-80 are written back unchanged.
TEST_P(Mtlp0008, AnotherKeyKeepsTheSetOfTheSettings) {
    area.start_key.set("0000000001005");
    end();
    run();
    EXPECT_EQ(shown(0, kSet, 1), "Z");
    EXPECT_EQ(shown(0, kPage, 55), pad("FRETE CIF", 55));
    EXPECT_EQ(settings(), pad("ZL", 80));

    cancel(kMtlp0008Path);
    ASSERT_EQ(db->exec("UPDATE GRLACONF SET ACONF_REGISTRO = '" + pad("0XRESTO DO REGISTRO", 80) +
                       "' WHERE ACONF_PROGRAMA = 'MTLP0008'"),
              "");
    area.first_call.set("S");
    end();
    run();
    EXPECT_EQ(shown(1, kSet, 1), "0");
    EXPECT_EQ(shown(1, offsetof(O, editor_mode), 1), "X");
    EXPECT_EQ(shown(1, kPage, 55), pad("RECEBIDO NA PORTARIA", 55));
    EXPECT_EQ(settings(), pad("0XRESTO DO REGISTRO", 80));
}

// A start that reads no note: a message box, no window, the end steps.
TEST_P(Mtlp0008, AMissingOrHeldNoteAtTheStartShowsABoxAndNoWindow) {
    struct Case {
        const char* note;
        const char* box;
    };
    for (const Case& k : {Case{"0000000004", "Nota de Recebimento de Material não Cadastrada"},
                          Case{"0000000003", "Registro Sendo Utilizado por outro usuário"}}) {
        SCOPED_TRACE(k.note);
        cancel(kMtlp0008Path);
        launcher.clear();
        area.first_call.set("S");
        area.start_key.set(std::string(k.note) + "000");
        const std::size_t boxes = fe.message_boxes().size();
        run();
        EXPECT_TRUE(fe.screens().empty());
        ASSERT_EQ(fe.message_boxes().size(), boxes + 1);
        EXPECT_EQ(fe.message_boxes().back(), k.box);
        EXPECT_EQ(settings(), pad("0L", 80)) << "settings written";
        ASSERT_FALSE(launcher.calls().empty());
        EXPECT_EQ(launcher.calls().back().args[0], "E");
        EXPECT_TRUE(locks().empty());
    }
    EXPECT_EQ(stored("000"), (std::vector<std::string>{"01:RECEBIDO NA PORTARIA", "02:CAIXA AVARIADA"}));
}

// A start mode other than "1" (the menu) reads no note: the window opens
// empty, and a save before a note is read writes nothing.
TEST_P(Mtlp0008, FromTheMenuTheWindowOpensEmptyAndASaveNeedsARead) {
    area.start_mode.clear();
    area.start_key.clear();
    fe.step('P', "WIN-MTLP0008", {{kNumber, "0000000001"}, page_line(1, "NADA")});
    fe.step('C', "NUMERO-NRM", {{kResult, "00000"}}).step('C', "OBSERVACAO-NRM");
    fe.step('P', "WIN-MTLP0008", {page_line(2, "NOVA LINHA")});
    end();
    run();
    EXPECT_EQ(shown(0, kNumber, 10), "0000000000");
    EXPECT_EQ(shown(0, kMode, 1), " ");
    EXPECT_EQ(shown(1, kResult, 5), "00003");
    EXPECT_EQ(shown(4, kResult, 5), "00000");
    EXPECT_EQ(stored("ZZZ"), (std::vector<std::string>{"01:FRETE CIF", "02:NOVA LINHA"}));
}

// A save: "EFETIVA" writes the page back, the rows under the line key are
// replaced (a quote kept, a line feed stored as a blank, the blank lines up
// to the last non-blank one stored), the note's lock goes, and a further
// save needs the note read again.
TEST_P(Mtlp0008, ASaveReplacesTheTextUnderTheLineKeyAndReleasesTheLock) {
    std::string table(kTextLines * kTextWidth, ' ');
    table.replace(0, 9, "LINHA UM\n");
    table.replace(55, 11, "D'AGUA FRIA");
    table.replace(3 * 55, 6, "QUARTA");
    table.replace(5 * 55, 5, "SEXTA");
    table.replace(6 * 55, 6, "SETIMA");
    fe.step('P', "WIN-MTLP0008", {{kTable, table}, page_line(1, "LINHA UM\n"), page_line(2, "D'AGUA FRIA"),
                                  page_line(3, ""), page_line(4, "QUARTA"), page_line(5, ""),
                                  page_line(6, "SEXTA"), page_line(7, "SETIMA")});
    fe.step('P', "WIN-MTLP0008");
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_EQ(stored("000"), (std::vector<std::string>{"01:LINHA UM", "02:D'AGUA FRIA", "03:", "04:QUARTA", "05:",
                                                       "06:SEXTA", "07:SETIMA"}));
    EXPECT_EQ(stored("ZZZ"), std::vector<std::string>{"01:FRETE CIF"});
    EXPECT_TRUE(locks().empty()) << "released by the save";
    EXPECT_EQ(shown(2, kResult, 5), "00003") << "a second save without a new read";
}

// An all-blank text deletes the rows under the line key and inserts none.
TEST_P(Mtlp0008, ABlankTextLeavesNoRowsUnderTheLineKey) {
    std::vector<screen::FieldSetting> blank;
    for (std::size_t n = 1; n <= 10; ++n) blank.push_back(page_line(n, ""));
    fe.step('P', "WIN-MTLP0008", blank);
    end();
    run();
    EXPECT_EQ(shown(1, kResult, 5), "00000");
    EXPECT_TRUE(stored("000").empty());
    EXPECT_EQ(stored("ZZZ"), std::vector<std::string>{"01:FRETE CIF"});
}

// The order of a save, with the editor routine and the writers recorded.
TEST_P(Mtlp0008, ASaveRunsEfetivaThenTheDeleteTheInsertAndTheRelease) {
    std::vector<std::string> order;
    const auto record = [&order](std::string name) {
        return [&order, name](Args a) {
            order.push_back(name + ":" + std::string(a[0].str().substr(0, name == "CHK00008" ? 18 : 1)));
            return 0;
        };
    };
    ScopedFake editor{routines::CHK00008, [&order](Args a) {
                          order.push_back(std::string(a[0].str()));
                          std::memcpy(a[8].data, "00000", 5);
                          return 0;
                      }};
    ScopedFake remover{routines::DA050R01, record("DA050R01")};
    ScopedFake writer{routines::DA050N01, record("DA050N01")};
    RecordingFake release{std::string(frame::kLockRelease)};
    fe.step('P', "WIN-MTLP0008", {{kTable, pad("UMA", kTextLines * kTextWidth)}});
    end();
    run();
    order.erase(order.begin(), order.begin() + 1);  // "INICIALIZA" at the start
    EXPECT_EQ(order, (std::vector<std::string>{pad("EFETIVA", 18), "DA050R01:2", "DA050N01:0"}));
    ASSERT_EQ(release.calls().size(), 2u);
    EXPECT_EQ(release.calls()[0].args[0] + release.calls()[0].args[3], "2ADMANRMC");
    EXPECT_EQ(release.calls()[1].args[0], "1") << "all locks at the end";
}

// Nothing is written when "EFETIVA" answers a code or a writer fails: the
// stored text stays as it was and the lock stays held.
TEST_P(Mtlp0008, AnEditorRefusalOrAFailingWriterLeavesTheStoredTextAsItWas) {
    for (const bool editor_refuses : {true, false}) {
        SCOPED_TRACE(editor_refuses ? "EFETIVA answers 00597" : "DA050N01 fails");
        cancel(kMtlp0008Path);
        area.first_call.set("S");
        ScopedFake editor{routines::CHK00008, [&](Args a) {
                              const bool refuse = editor_refuses && a[0].str().substr(0, 7) == "EFETIVA";
                              std::memcpy(a[8].data, refuse ? "00597" : "00000", 5);
                              return 0;
                          }};
        ScopedFake writer{routines::DA050N01, [](Args) { return 1; }};
        const std::size_t at = fe.screens().size();
        fe.step('P', "WIN-MTLP0008", {{kTable, pad("NOVA", kTextLines * kTextWidth)}})
            .step(' ', "", {{kMode, "F"}});
        std::vector<std::string> during;
        ScopedFake release{std::string(frame::kLockRelease), [&](Args a) {
                               if (a[0].data[0] == '1') during = locks();
                               return 0;
                           }};
        run();
        EXPECT_EQ(shown(at + 1, kResult, 5), editor_refuses ? "00597" : "00003");
        EXPECT_EQ(stored("000"), (std::vector<std::string>{"01:RECEBIDO NA PORTARIA", "02:CAIXA AVARIADA"}));
        EXPECT_EQ(during, std::vector<std::string>{"0000000001"}) << "the lock is still held after the save";
        db->exec("DELETE FROM GRLABLOQ WHERE ABLOQ_MATRICULA = 'ANA            '");
    }
}

// Not after a note lookup without a read, not after a lock refusal.
TEST_P(Mtlp0008, ASaveWritesOnlyForTheNoteAndKeyTheScreenRead) {
    ScopedFake lookup{routines::LKPW0094, [](Args a) {
                          std::memcpy(a[0].data + 216, "0000000002", 10);
                          return 0;
                      }};
    fe.step('C', "WIN-LKPW0094")
        .step('P', "WIN-MTLP0008", {{kTable, pad("DEPOIS DA CONSULTA", kTextLines * kTextWidth)}})
        .step('C', "NUMERO-NRM", {{kResult, "00000"}, {kNumber, "0000000003"}})
        .step('C', "OBSERVACAO-NRM", {{kResult, "00000"}})
        .step('P', "WIN-MTLP0008", {{kResult, "00000"}, {kTable, pad("SEM BLOQUEIO", kTextLines * kTextWidth)}});
    end();
    run();
    EXPECT_EQ(shown(1, kNumber, 10), "0000000002") << "the window's note";
    EXPECT_EQ(shown(2, kResult, 5), "00003");
    EXPECT_EQ(shown(3, kResult, 5), "00001");
    EXPECT_EQ(shown(3, offsetof(O, invoice_number), 10), pad("333", 10)) << "shown with the refusal";
    EXPECT_EQ(shown(5, kResult, 5), "00001");
    EXPECT_TRUE(stored("000", "0000000002").empty());
    EXPECT_TRUE(stored("ZZZ", "0000000002").empty());
    EXPECT_TRUE(stored("000", "0000000003").empty());
    EXPECT_TRUE(stored("ZZZ", "0000000003").empty());
    EXPECT_EQ(stored("000").size(), 2u);
}

// The topic program: the reply "N" of this installation changes nothing;
// a chosen topic reaches the editor only in mode "L".
TEST_P(Mtlp0008, ATopicIsTakenOnlyInModeL) {
    std::vector<std::string> events;
    ScopedFake editor{routines::CHK00008, [&](Args a) {
                          events.push_back(std::string(a[0].str().substr(0, 7)) + std::string(a[1].str()) + ":" +
                                           std::string(a[7].str().substr(0, 6)));
                          std::memcpy(a[8].data, "00000", 5);
                          return 0;
                      }};
    fe.step('C', "TOPICO").step('C', "TOPICO").step('C', "TOPICO", {{offsetof(O, editor_mode), "X"}});
    end();
    run();  // the installation's own topic program: reply "N"
    EXPECT_EQ(events.size(), 1u) << "only INICIALIZA";
    EXPECT_EQ(shown(1, kReply, 1), "N");
    EXPECT_FALSE(Registry::instance().loaded(routines::GENP0014)) << "unloaded after the call";

    cancel(kMtlp0008Path);
    area.first_call.set("S");
    events.clear();
    ScopedFake topics{routines::GENP0014, [](Args a) {
                          a[4].data[0] = 'S';
                          std::memcpy(a[5].data, "TOPICO", 6);
                          return 0;
                      }};
    fe.step('C', "TOPICO", {{offsetof(O, editor_mode), "L"}}).step('C', "TOPICO", {{offsetof(O, editor_mode), "X"}});
    end();
    run();
    // Mode "X" came back from the settings the first run wrote.
    EXPECT_EQ(events, (std::vector<std::string>{"INICIALX:      ", "TOPICO L:TOPICO"}));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0008);

}  // namespace
}  // namespace erp::mtl
