// The operation sheet screen TECP0001 through the scripted front end, on
// both back ends: the item's lock moving with the item, the revision
// checks, the operation checks, the operation saves (the list following
// only what was committed, a delete removing the listed operation), and
// the areas of a lookup window and a companion screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/TEC/TECP0001.hpp"
#include "routines/CHK/CHK00011.hpp"
#include "routines/CHK/CHK00094.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/INS/DA015N01.hpp"
#include "routines/LKP/LKPW0047.hpp"
#include "routines/TEC/TECP0005.hpp"
#include "routines/TEC/TECV0001.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/pgms/TEC/operation_sheet_fixture.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tec::testing::tecp0001_test {
namespace {

using B = Tecp0001Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)
#define DETAIL(m) (offsetof(B, detail) + offsetof(OperationDetail, m))

// Besides the shared items and revisions: the sheet 01 of PECA-A's
// revision 02 with operations 10, 20, 30, the sheet 01 of revision 01
// effective; subcentre TORNO, qualification Q1.
class Tecp0001Test : public OperationSheetTest {
protected:
    Tecp0001Test() : OperationSheetTest(kTecp0001Path, AT(result), AT(mode), routines::TECV0001) {}
    std::string fixture_sql() const override {
        return items_and_revisions_sql() +
               "INSERT INTO ENGAFORV (AFORV_COD_ITEM, AFORV_REV_ITEM, AFORV_REV_FO, AFORV_DATA_REV, AFORV_USUARIO, "
               "AFORV_DATA_EFET) VALUES ('PECA-A          ', '01', '01', '20250201', 'ANA', '20250301');\n"
               "INSERT INTO ENGAFOOP (AFOOP_COD_ITEM, AFOOP_REV_ITEM, AFOOP_REV_FO, AFOOP_OPERACAO, AFOOP_SUB_OPER, "
               "AFOOP_SUBCENTRO, AFOOP_QUALIFICACAO, AFOOP_TEMPO_PREP, AFOOP_TEMPO_EXEC, AFOOP_LOTE, "
               "AFOOP_QUANTIDADE, AFOOP_PERCENTUAL, AFOOP_VALOR) VALUES "
               "('PECA-A          ', '02', '01', '00010', '00', 'TORNO          ', 'Q1', 0.50, 2.25, 1, 0, 100, '000'), "
               "('PECA-A          ', '02', '01', '00020', '00', 'TORNO          ', 'Q1', 0, 1.00, 10, 5, 0, '000'), "
               "('PECA-A          ', '02', '01', '00030', '00', 'TORNO          ', 'Q1', 0, 3.00, 1, 0, 100, '000');\n"
               "INSERT INTO CPRASUBC (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO, ASUBC_DESCRICAO, "
               "ASUBC_ABREVIADA) VALUES ('01', 'UNID01  ', 'TORNO          ', 'Torno CNC', 'Torno');\n"
               "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA, AQUAL_DESCRICAO) VALUES "
               "('Q1', 'Torneiro', 'Torneiro mecanico');\n";
    }
    // The item, its current revision, the sheet 01 listed.
    void open_sheet(const char* item = "PECA-A") {
        event('C', "CODIGO-ITEM", {{AT(item), pad(item, 16)}});
        event('C', "REV-FO", {{AT(sheet_revision), "01"}});
    }
    // An operation typed into the detail.
    static std::vector<screen::FieldSetting> typed(const char* number, const char* row_op, const char* current) {
        return {{DETAIL(operation), number},          {DETAIL(sub_number), "00"},
                {DETAIL(subcentre), pad("TORNO", 15)}, {DETAIL(qualification), "Q1"},
                {DETAIL(execution_time), "00000150"},  {DETAIL(lot), "00000001000"},
                {DETAIL(quantity), "00000000000"},     {DETAIL(percentage), "10000"},
                {AT(row_operation), row_op},           {AT(current), current}};
    }
    std::string operations() {
        std::string out;
        db::for_each_row(ctx(),
                         "SELECT AFOOP_OPERACAO FROM ENGAFOOP WHERE AFOOP_COD_ITEM = 'PECA-A          ' AND "
                         "AFOOP_REV_ITEM = '02' ORDER BY AFOOP_OPERACAO",
                         {db::text(op_)}, [&] {
                             out += std::string(op_, 5) + " ";
                             return true;
                         });
        return out;
    }
    std::string listed(std::size_t step, int rows) {
        std::string out;
        for (int r = 0; r < rows; ++r) out += after(step, AT(rows) + r * sizeof(OperationRow), 5) + " ";
        return out;
    }

    char op_[5];
};

TEST_P(Tecp0001Test, TheItemProposesItsCurrentRevisionAndTheSheetIsListed) {
    open_sheet();
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(item_revision), 2), "02");
    EXPECT_EQ(after(1, AT(description), 6), "Peca A");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(mode), 1), "A");
    EXPECT_EQ(after(2, AT(count), 5), "00003");
    EXPECT_EQ(after(2, AT(current), 5), "00001");
    EXPECT_EQ(after(2, DETAIL(operation), 5), "00010");
    EXPECT_EQ(after(2, DETAIL(subcentre_text), 5), "Torno");
    EXPECT_EQ(after(2, DETAIL(qualification_text), 8), "Torneiro");
    EXPECT_EQ(after(2, DETAIL(execution_time), 8), "00000225");
    EXPECT_EQ(after(2, DETAIL(percentage), 5), "10000");
    EXPECT_EQ(listed(2, 4), "00010 00020 00030 00000 ");
}

TEST_P(Tecp0001Test, InsertChangeAndDeleteFollowTheCommittedRows) {
    open_sheet();                                                      // 1-2
    event('P', "WIN1-TECP0001", typed("00015", "I", "00002"));         // 3 insert at row 2
    event('P', "WIN1-TECP0001", typed("00020", "A", "00003"));         // 4 change row 3 (20)
    auto del = typed("00030", "E", "00001");                           // 5 delete row 1 (10), edited to 30
    event('P', "WIN1-TECP0001", del);
    event('C', "REV-FO", {{AT(sheet_revision), "01"}});                // 6 reloaded
    run();
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(after(3, AT(count), 5), "00004");
    EXPECT_EQ(after(3, AT(current), 5), "00003");
    EXPECT_EQ(listed(3, 5), "00010 00015 00020 00030 00000 ");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(listed(5, 4), "00015 00020 00030 00000 ");
    EXPECT_EQ(after(5, AT(current), 5), "00001");
    EXPECT_EQ(operations(), "00015 00020 00030 ");
    EXPECT_EQ(Decimal::parse(one("SELECT AFOOP_TEMPO_EXEC FROM ENGAFOOP WHERE AFOOP_OPERACAO = '00020'")),
              Decimal::parse("1.50"));
    EXPECT_EQ(listed(6, 4), "00015 00020 00030 00000 ");
    EXPECT_EQ(after(6, AT(count), 5), "00003");
}

TEST_P(Tecp0001Test, AFailedWriterLeavesListAndTableAsTheyWere) {
    RecordingFake insert{routines::DA015N01, [](Args) { return -1; }};
    open_sheet();                                                      // 1-2
    event('P', "WIN1-TECP0001", typed("00015", "I", "00002"));         // 3
    run();
    EXPECT_EQ(insert.calls().size(), 1u);
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(after(3, AT(count), 5), "00003");
    EXPECT_EQ(after(3, AT(current), 5), "00002");
    EXPECT_EQ(listed(3, 4), "00010 00020 00030 00000 ");
    EXPECT_EQ(operations(), "00010 00020 00030 ");
}

TEST_P(Tecp0001Test, SavesOnlyForTheSheetLoadedUnlockedAndNotEffective) {
    RecordingFake insert{routines::DA015N01};
    event('P', "WIN1-TECP0001", typed("00015", "I", "00001"));         // 1 nothing loaded
    open_sheet();                                                      // 2-3
    event('B', "ENGAIREV");                                            // 4 lock released
    event('P', "WIN1-TECP0001", typed("00015", "I", "00001"));         // 5
    event('C', "CODIGO-ITEM", {{AT(item), pad("PECA-A", 16)}});        // 6
    event('C', "REV-FO", {{AT(item_revision), "01"}, {AT(sheet_revision), "01"}});  // 7 effective
    event('C', "DELETAR");                                             // 8
    event('P', "WIN1-TECP0001", typed("00015", "I", "00001"));         // 9
    run();
    EXPECT_EQ(result_after(1), "00003");
    EXPECT_EQ(result_after(5), "00003");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(result_after(8), "02126");
    EXPECT_EQ(result_after(9), "02126");
    EXPECT_TRUE(insert.calls().empty());
}

TEST_P(Tecp0001Test, TheOperationChecks) {
    struct Case {
        const char* event;
        std::vector<screen::FieldSetting> fields;
        const char* result;
    };
    const Case cases[] = {
        {"OPERACAO-FO", {{DETAIL(operation), "00000"}}, "00155"},
        {"OPERACAO-FO", {{DETAIL(operation), "00020"}}, "00002"},
        {"OPERACAO-FO", {{DETAIL(operation), "00025"}, {DETAIL(lot), "00000000000"}, {DETAIL(percentage), "00000"}},
         "00000"},
        {"LOTE-PRODUCAO", {{DETAIL(lot), "00000000000"}}, "00144"},
        {"TEMPO-EXEC", {{DETAIL(execution_time), "00000000"}}, "00148"},
        {"PERC-FO", {{DETAIL(quantity), "00000000000"}, {DETAIL(percentage), "00000"}}, "00142"},
        {"PERC-FO", {{DETAIL(quantity), "00000005000"}, {DETAIL(percentage), "05000"}}, "00143"},
        {"PERC-FO", {{DETAIL(quantity), "00000005000"}, {DETAIL(percentage), "00000"}}, "00000"},
        {"PERC-FO", {{DETAIL(quantity), "00000000000"}, {DETAIL(percentage), "05000"}}, "00000"},
    };
    open_sheet();
    for (const Case& c : cases) event('C', c.event, c.fields);
    run();
    std::size_t n = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(result_after(++n), c.result);
    }
    EXPECT_EQ(after(5, DETAIL(lot), 11), "00000001000");
    EXPECT_EQ(after(5, DETAIL(percentage), 5), "10000");
}

TEST_P(Tecp0001Test, ASecondItemReleasesTheFirstBeforeItIsLocked) {
    std::vector<std::string> log;
    RecordingFake release{routines::DA019R01, [&](Args a) {
                              log.push_back("release " + std::string(a[0].str()) + " " + std::string(a[3].str()) + " " +
                                            std::string(a[4].str().substr(0, 16)));
                              return 0;
                          }};
    RecordingFake lock{routines::CHK00094, [&](Args a) {
                           log.push_back("lock " + std::string(a[2].str()) + " " + std::string(a[3].str().substr(0, 16)));
                           text_store(a[4].bytes(), "00000");
                           return 0;
                       }};
    event('C', "CODIGO-ITEM", {{AT(item), pad("PECA-A", 16)}});
    event('C', "CODIGO-ITEM", {{AT(item), pad("PECA-B", 16)}});
    run();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[2], "release 3 ENGAIREV PECA-A          ");
    EXPECT_EQ(log[3], "lock ENGAIREV PECA-B          ");
    EXPECT_EQ(after(2, AT(previous_item), 16), pad("PECA-B", 16));
}

TEST_P(Tecp0001Test, ALockOfAnotherUserShowsAndLeavesTheRevisionUnset) {
    ASSERT_EQ(db->exec("INSERT INTO GRLABLOQ (ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA, "
                       "ABLOQ_SESSAO) VALUES ('ENGAIREV', '" + pad("PECA-A", 80) +
                       "', 'JOAO', 'TECP0001', 'x')"),
              "");
    event('C', "CODIGO-ITEM", {{AT(item), pad("PECA-A", 16)}});
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(after(1, AT(item_revision), 2), "  ");
    EXPECT_EQ(after(1, AT(description), 6), "Peca A");
}

TEST_P(Tecp0001Test, RevisionGuards) {
    RecordingFake revision{routines::CHK00011, [](Args a) {
                               text_store(a[8].bytes(), "00000");
                               return 0;
                           }};
    event('C', "DELETAR");                                                  // 1 nothing checked yet
    event('C', "CODIGO-ITEM", {{AT(item), pad("PECA-A", 16)}});             // 2
    event('C', "REV-ITEM1");                                                // 3 the current one
    event('C', "REV-ITEM1", {{AT(item_revision), "01"}});                   // 4 another
    event('C', "REV-CHAMADA", {{AT(mode), "D"}, {AT(count), "00000"}});     // 5
    event('C', "REV-CHAMADA", {{AT(mode), "C"}, {AT(count), "00000"}});     // 6
    event('C', "REV-CHAMADA", {{AT(mode), "C"}, {AT(count), "00002"}});     // 7
    event('C', "REV-CHAMADA", {{AT(mode), "A"}, {AT(count), "00000"}});     // 8
    run();
    EXPECT_EQ(result_after(1), "00000");
    ASSERT_EQ(revision.calls().size(), 1u);
    EXPECT_EQ(revision.calls()[0].args[0], "5");
    EXPECT_EQ(revision.calls()[0].args[2], "01");
    EXPECT_EQ(result_after(5), "00030");
    EXPECT_EQ(result_after(6), "00030");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(result_after(8), "00000");
}

TEST_P(Tecp0001Test, TheAreasOfALookupWindowAndOfACompanionScreen) {
    RecordingFake window{routines::LKPW0047};
    RecordingFake companion{routines::TECP0005};
    session.user_priority.set(Decimal(3));
    open_sheet();                                                           // 1-2
    event('C', "WIN-LKPW0047");                                             // 3
    event('C', "WIN-TECP0005", {{DETAIL(operation), "00020"}, {DETAIL(sub_number), "07"}});  // 4
    run();
    ASSERT_EQ(window.calls().size(), 1u);
    const std::string w = window.calls()[0].args[0];
    ASSERT_EQ(w.size(), 415u);
    EXPECT_EQ(w.substr(40, 2), "01");
    EXPECT_EQ(w.substr(42, 8), "UNID01  ");
    EXPECT_EQ(w.substr(50, 15), pad("SYBASEANY", 15));
    EXPECT_EQ(w.substr(65, 15), pad("ANA", 15));
    EXPECT_EQ(w.substr(80, 1), "3");
    EXPECT_EQ(w.substr(93, 2), "NS");
    EXPECT_EQ(w.substr(95, 12), "Demonstracao");
    EXPECT_EQ(w.substr(215, 1), "1");
    EXPECT_EQ(w.substr(216, 1), " ");
    EXPECT_EQ(w.substr(217, 16), pad("PECA-A", 16));
    EXPECT_EQ(w.substr(233, 60), std::string(60, ' '));
    EXPECT_EQ(w.substr(293, 4), "0201");
    EXPECT_EQ(w.substr(297), std::string(415 - 297, ' '));
    ASSERT_EQ(companion.calls().size(), 1u);
    const std::string c = companion.calls()[0].args[0];
    ASSERT_EQ(c.size(), 386u);
    EXPECT_EQ(c.substr(8, 2), "01");
    EXPECT_EQ(c.substr(49, 2), "NS");
    EXPECT_EQ(c.substr(131, 55), std::string(55, ' '));
    EXPECT_EQ(c.substr(186, 1), "1");
    EXPECT_EQ(c.substr(187, 27), pad("PECA-A", 16) + "0201" + "00020" + "07");
    EXPECT_EQ(c.substr(214), std::string(386 - 214, ' '));
    EXPECT_FALSE(Registry::instance().loaded(routines::LKPW0047));
}

}  // namespace
// The operations window, played by its description (F6 opens it on the
// sheet's first operation), left with Esc: a lot typed asks; "N" stays
// with it, "S" goes back with the stored lot, so that closing the screen
// asks nothing more. Nothing typed, the lot typed back, or typed and then
// the operation shown again (Enter: the program writes the stored lot over
// the typing): no question.
TEST_P(Tecp0001Test, TheOperationsWindowLeftWithAChangedLotAsks) {
    const std::string stored = "00000001000", typed = "00000002000";
    struct Case {
        const char* name;
        std::vector<std::string> lots;  // typed in turn
        bool show_again;                // Enter before Esc
        char answer;
        long asked;
        const std::string& left;        // the lot when the screen closes
    } cases[] = {
        {"nothing typed", {}, false, 'S', 0, stored},
        {"typed, stay", {typed}, false, 'N', 2, typed},
        {"typed, leave", {typed}, false, 'S', 1, stored},
        {"typed and typed back", {typed, stored}, false, 'S', 0, stored},
        {"typed, then the operation shown again", {typed}, true, 'S', 0, stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        fe.use_descriptions(screen::described_keys());
        open_sheet();
        fe.key("F6");
        for (const std::string& v : c.lots) fe.step(' ', "", {{DETAIL(lot), v}});
        if (c.show_again) fe.key("Enter");
        fe.key("Esc");
        fe.answer(c.answer).answer('S');
        run();
        const long asked = std::count_if(fe.dialogs().begin(), fe.dialogs().end(), [](const screen::ShownDialog& d) {
            return d.kind == screen::DialogKind::Options && d.texts.size() > 1 &&
                   d.texts[1] == "Existem altera\xC3\xA7\xC3\xB5" "es n\xC3\xA3o gravadas. Sair sem gravar?";
        });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(fe.screens().back().data.substr(DETAIL(lot), 11), c.left);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Tecp0001Test);
}  // namespace erp::tec::testing

// The unity unit goes on with the next test file.
#undef AT
#undef DETAIL
