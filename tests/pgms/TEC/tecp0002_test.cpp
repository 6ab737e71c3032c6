// The operation-sheet revision screen TECP0002 through the scripted front
// end, on both back ends: the settings' kind and topic setting, a new
// revision opening an empty text, a save writing the texts not blank, an
// update replacing them (or, when a write fails, keeping the stored ones),
// a topic discarded without "L", and the deletion checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/TEC/TECP0002.hpp"
#include "routines/CHK/CHK00249.hpp"
#include "routines/GEN/GENP0014.hpp"
#include "routines/INS/DA013N01.hpp"
#include "routines/TEC/TECV0002.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/TEC/operation_sheet_fixture.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tec::testing::tecp0002_test {
namespace {

using B = Tecp0002Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)

// Besides the shared items and revisions: the text "D" of PECA-A's sheet
// revision 01 of revision 02.
class Tecp0002Test : public OperationSheetTest {
protected:
    Tecp0002Test() : OperationSheetTest(kTecp0002Path, AT(result), AT(mode), routines::TECV0002) {}
    std::string fixture_sql() const override {
        return items_and_revisions_sql() +
               "INSERT INTO ENGAFODS (AFODS_COD_ITEM, AFODS_REV_ITEM, AFODS_REV_FO, AFODS_TIPO, AFODS_TEXTO) "
               "VALUES ('PECA-A          ', '02', '01', 'D', 'Texto antigo');\n";
    }
    void open_revision(const char* item, const char* sheet) {
        event('C', "CODIGO-ITEM", {{AT(item), pad(item, 16)}});
        event('C', "REV-FO", {{AT(sheet_revision), sheet}});
    }
    std::string texts(const char* item) {
        std::string out;
        char kind[1], text[20];
        db::for_each_row(ctx(),
                         std::string("SELECT AFODS_TIPO, AFODS_TEXTO FROM ENGAFODS WHERE AFODS_COD_ITEM = '") +
                             pad(item, 16) + "' ORDER BY AFODS_TIPO",
                         {db::text(kind), db::text(text)}, [&] {
                             std::string t(text, sizeof text);
                             out += std::string(kind, 1) + ":" + t.substr(0, t.find_last_not_of(' ') + 1) + " ";
                             return true;
                         });
        return out;
    }
};

TEST_P(Tecp0002Test, TheSettingsGiveTheKindAndTheTopicSetting) {
    event('C', "SOBRE");
    run();
    EXPECT_EQ(after(1, AT(kind), 2), "DL");
    restart();
    stored_settings = "XN";
    event('C', "SOBRE");
    run();
    EXPECT_EQ(after(1, AT(kind), 2), "DN");
    ASSERT_FALSE(settings.calls().empty());
    EXPECT_EQ(settings.calls().back().args[0], "A");
    EXPECT_EQ(settings.calls().back().args[3].substr(0, 2), "DN");
}

TEST_P(Tecp0002Test, ANewRevisionWithOnlyTheTextMWritesOneRow) {
    open_revision("PECA-B", "01");                                          // 1-2
    event('C', "DESCR-REV-FO", {{AT(kind), "M"}});                          // 3
    event('P', "WIN-TECP0002", {{AT(revision_date), "15122026"}, {AT(page), pad("Montagem manual", 550)}});  // 4
    event('P', "WIN-TECP0002");                                             // 5 the lock went with the save
    run();
    EXPECT_EQ(after(1, AT(item_revision), 2), "01");
    EXPECT_EQ(after(2, AT(mode), 1), "I");
    EXPECT_EQ(after(2, AT(text), 20), std::string(20, ' '));
    EXPECT_EQ(after(2, AT(counter_1), 3), "001");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(texts("PECA-B"), "M:Montagem manual ");
    EXPECT_EQ(one("SELECT AFORV_DATA_REV FROM ENGAFORV WHERE AFORV_COD_ITEM = 'PECA-B          '"), "20261215");
    EXPECT_EQ(one("SELECT AFORV_USUARIO FROM ENGAFORV WHERE AFORV_COD_ITEM = 'PECA-B          '"), "ANA");
    EXPECT_EQ(result_after(5), "00003");
}

TEST_P(Tecp0002Test, AnUpdateReplacesTheTextsOrKeepsTheStoredOnesWhenAWriteFails) {
    {
        RecordingFake insert{routines::DA013N01, [](Args) { return -1; }};
        open_revision("PECA-A", "01");                                      // 1-2
        event('P', "WIN-TECP0002", {{AT(page), pad("Texto novo", 550)}});    // 3
        run();
        EXPECT_EQ(after(2, AT(mode), 1), "A");
        EXPECT_EQ(after(2, AT(page), 12), "Texto antigo");
        EXPECT_EQ(result_after(3), "00003");
        EXPECT_EQ(texts("PECA-A"), "D:Texto antigo ");
    }
    restart();
    open_revision("PECA-A", "01");
    event('C', "DESCR-REV-FO", {{AT(kind), "I"}, {AT(page), pad("Texto novo", 550)}});
    event('P', "WIN-TECP0002", {{AT(page), pad("Inspecao", 550)}});
    run();
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(texts("PECA-A"), "D:Texto novo I:Inspecao ");
    EXPECT_EQ(one("SELECT AFORV_DATA_REV FROM ENGAFORV WHERE AFORV_COD_ITEM = 'PECA-A          '"), "20261101");
}

TEST_P(Tecp0002Test, ATopicIsInsertedOnlyWithTheSettingL) {
    RecordingFake topics{routines::GENP0014, [](Args a) {
                             text_store(a[4].bytes(), "S");
                             text_store(a[5].bytes(), "Topico padrao");
                             return 0;
                         }};
    open_revision("PECA-A", "01");                                          // 1-2
    event('C', "TOPICO");                                                   // 3 "L": inserted
    event('C', "TOPICO", {{AT(topic_setting), "N"}});                       // 4 discarded
    run();
    ASSERT_EQ(topics.calls().size(), 2u);
    EXPECT_EQ(topics.calls()[0].args[2], "S");
    EXPECT_EQ(topics.calls()[0].args[4], "N");
    EXPECT_EQ(after(3, AT(page), 13), "Topico padrao");
    EXPECT_EQ(after(3, AT(page) + 55, 12), "Texto antigo");
    EXPECT_EQ(after(4, AT(page), 13), "Topico padrao");
    EXPECT_EQ(after(4, AT(page) + 110, 13), std::string(13, ' '));
}

TEST_P(Tecp0002Test, TheDeletionChecksAndTheDelete) {
    RecordingFake use{routines::CHK00249};
    open_revision("PECA-A", "01");                                          // 1-2
    event('P', "WIN-TECP0002", {{AT(mode), "E"}});                          // 3 not checked
    event('C', "EXCLUIR", {{AT(mode), "E"}});                               // 4
    event('P', "WIN-TECP0002", {{AT(mode), "E"}});                          // 5
    run();
    EXPECT_EQ(result_after(3), "00003");
    ASSERT_EQ(use.calls().size(), 1u);
    EXPECT_EQ(use.calls()[0].args[0], "001");
    EXPECT_EQ(use.calls()[0].args[1], pad("PECA-A", 16));
    EXPECT_EQ(use.calls()[0].args[2] + use.calls()[0].args[3], "0201");
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(one("SELECT COUNT(*) FROM ENGAFORV"), "0");
    EXPECT_EQ(texts("PECA-A"), "");
}

TEST_P(Tecp0002Test, AnEffectiveRevisionIsRefused) {
    ASSERT_EQ(db->exec("UPDATE ENGAFORV SET AFORV_DATA_EFET = '20261201'"), "");
    open_revision("PECA-A", "01");
    event('C', "REV-FO1");
    event('C', "EXCLUIR", {{AT(mode), "E"}});
    run();
    EXPECT_EQ(after(2, AT(effective_date), 8), "01122026");
    EXPECT_EQ(result_after(3), "02126");
    EXPECT_EQ(result_after(4), "02126");
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Tecp0002Test);
}  // namespace erp::tec::testing

// The unity unit goes on with the next test file.
#undef AT
