// The purchase-order screen PURP0008 through the scripted front end, on both
// back ends: its frame on the session record (start failure, settings,
// window areas, releases), the header steps (a new order and its supplier's
// defaults, a loaded order, the inactive buyer), the saves (insert with a
// drawn number and the order's lock, change, delete, refusals, rollback)
// and the order's text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/PUR/PURP0008.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing {
namespace {

using B = Purp0008Block;
#define AT(m) offsetof(B, m)

using erp::testing::pad;

// Company 01, unit UNID01: supplier 00310 (expediter 01, terms: term 30,
// CIF, carrier 00311, least 1000,00), carrier 00311, buyers 01 and the
// inactive 09, expediters 01 and the inactive 08, order N 50 of 00310 with
// two lines, a delivery each and a text.
class Purp0008Test : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    Purp0008Test() : RegisterScreenTest(kPurp0008Path, AT(result), AT(mode), "PGMS\\CHK\\CHK00056.DLL") {}

    std::string fixture_sql() const override {
        return "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES "
               "('F', '00310', 'Acos Paulista', 'AT', '01'), ('F', '00320', 'Sem Termos', 'AT', '08'), "
               "('T', '00311', 'Rapido Sul', 'AT', '  ');\n"
               "INSERT INTO SUPAEMCP (AEMCP_TIPO, AEMCP_CODIGO, AEMCP_PRAZO_PAG, AEMCP_COND_TRANSP, AEMCP_TRANS, "
               "AEMCP_VALOR_MIN, AEMCP_VALOR_MAX) VALUES ('F', '00310', '30', 'CIF', '00311', 1000.00, 0);\n"
               "INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES "
               "('01', 'Ana Souza', 'S'), ('02', 'Carlos Lima', 'S'), ('09', 'Pedro Antigo', 'N');\n"
               "INSERT INTO SUPADILI (ADILI_CODIGO, ADILI_NOME, ADILI_ATIVO) VALUES "
               "('01', 'Marta Reis', 'S'), ('08', 'Joao Prado', 'N');\n"
               "INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO) VALUES ('01', 'Matriz');\n"
               "INSERT INTO SUPACTRA (ACTRA_CODIGO, ACTRA_DESCRICAO) VALUES ('CIF', 'Frete pago');\n"
               "INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('30', '30 dias', '1');\n"
               "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO) VALUES ('PC', 'Peca'), ('CX', 'Caixa');\n"
               "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$', 'Real');\n"
               "INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES "
               "('01', 'UNID01  ', 'OC ', '0000000100');\n"
               "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, "
               "AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, "
               "AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR, AOCCD_REVISAO, AOCCD_OFERTA, "
               "AOCCD_DILI, AOCCD_USUARIO_REG, AOCCD_DATA_REG, AOCCD_QTD_LINHAS) VALUES "
               "('01', 'UNID01  ', 'N', '0000000050', 'F', '00310', '20261201', '30', '01', '01', '01', 'CIF', "
               "'00311', '01', '00', 'PROP-118', '01', 'ANA', '20261201', '02');\n"
               "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC) VALUES "
               "('01', 'UNID01  ', 'N', '0000000050', '01'), ('01', 'UNID01  ', 'N', '0000000050', '02');\n"
               "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
               "AOCPC_PARCELA) VALUES ('01', 'UNID01  ', 'N', '0000000050', '01', '01');\n"
               "INSERT INTO SUPAOCOB (AOCOB_EMPRESA, AOCOB_UNIDADE, AOCOB_TIPO_OC, AOCOB_OC, AOCOB_LINHA_OC, "
               "AOCOB_SEQ, AOCOB_TEXTO) VALUES ('01', 'UNID01  ', 'N', '0000000050', '00', '001', 'Texto antigo');\n";
    }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
        fix_clock("20261214103000000000 ");
    }
    void TearDown() override {
        for (const char* list :
             {"CBXP0010", "CBXP0013", "CBXP0015", "CBXP0016", "CBXP0017", "CBXP0005", "CBXP0011", "CBXP0018"})
            cancel(std::string("PGMS\\CBX\\") + list + ".DLL");
        RegisterScreenTest::TearDown();
    }
    std::string header(const char* column, const char* number) {
        return one(std::string("SELECT ") + column + " FROM SUPAOCCD WHERE AOCCD_EMPRESA = '01' AND AOCCD_TIPO_OC = 'N' "
                   "AND AOCCD_OC = '" + number + "'");
    }
    std::string count(const std::string& where) { return one("SELECT COUNT(*) FROM " + where); }
    void open_order(const char* number) {
        event('C', "NUMERO-OCS", {{AT(order_type), "N"}, {AT(order_number), number}});
    }

    SessionRecord& session = area;
};

TEST_P(Purp0008Test, SettingsGiveTheOrderTypeAndOptionsOrTheDefaults) {
    struct Case {
        std::string stored;
        const char* shown;  // type, option 4, 2, 3, 5, 1 as the record keeps them
        const char* written_code;
    };
    for (const Case& c : {Case{"", " S11010C", "I"}, Case{"NN05207Dxyz", "NN05207D", "A"}}) {
        SCOPED_TRACE(c.stored);
        stored_settings = c.stored;
        settings.clear();
        fe = screen::ScriptedFrontEnd{};
        run();
        const std::string shown = after(0, AT(order_type), 1) + after(0, AT(option_4), 1) +
                                  after(0, AT(option_2), 2) + after(0, AT(option_3), 1) + after(0, AT(option_5), 2) +
                                  after(0, AT(option_1), 1);
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(settings.calls().size(), 2u);
        EXPECT_EQ(settings.calls()[1].args[0], c.written_code);
        EXPECT_EQ(settings.calls()[1].args[3].substr(0, 8), c.shown);
        if (!c.stored.empty()) EXPECT_EQ(settings.calls()[1].args[3].substr(8, 3), "xyz");
        cancel(kPurp0008Path);
        session.first_call.set("S");
    }
}

TEST_P(Purp0008Test, AFailingStartReadShowsABoxAndStillEndsInOrder) {
    RecordingFake parameters{"PGMS\\CHK\\CHK00095.DLL", [](Args a) {
                                 text_store(a[2].bytes(), "00003");
                                 return 0;
                             }};
    RecordingFake release{"PGMS\\DEL\\DA019R01.DLL"};
    call(kPurp0008Path, session, env, conn);
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(fe.message_boxes()[0], "Registro não cadastrado");
    EXPECT_EQ(settings.calls().size(), 2u);
    ASSERT_FALSE(launcher.calls().empty());
    EXPECT_EQ(launcher.calls().back().args[0], "E");
    ASSERT_EQ(release.calls().size(), 1u);
    EXPECT_EQ(release.calls()[0].args[0], "1");
}

TEST_P(Purp0008Test, ANewOrderTakesTheSuppliersDefaultsAndIsSavedUnderADrawnNumber) {
    open_order("0000000000");                                                    // 1
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});                        // 2
    event('C', "COMPRADOR-OC", {{AT(list_op), "C"}, {AT(buyer), "09"}});          // 3
    event('C', "COMPRADOR-OC", {{AT(list_op), "C"}, {AT(buyer), "01"}});          // 4
    event('P', "WIN-PURP0008");                                                  // 5
    run();
    EXPECT_EQ(after(1, AT(mode), 1), "I");
    EXPECT_EQ(after(1, AT(issue_date), 8), "14122026");
    EXPECT_EQ(after(1, AT(revision), 2), "00");
    EXPECT_EQ(after(1, AT(line_count), 2), "00");
    EXPECT_EQ(after(1, AT(flags_1), 1), "N");
    EXPECT_EQ(after(2, AT(expediter), 2), "01");
    EXPECT_EQ(after(2, AT(expediter_name), 10), "Marta Reis");
    EXPECT_EQ(after(2, AT(payment_term), 2), "30");
    EXPECT_EQ(after(2, AT(payment_term_name), 7), "30 dias");
    EXPECT_EQ(after(2, AT(transport), 3), "CIF");
    EXPECT_EQ(after(2, AT(carrier), 5), "00311");
    EXPECT_EQ(after(2, AT(carrier_name), 10), "Rapido Sul");
    EXPECT_EQ(after(2, AT(minimum), 12), "000000100000");
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(result_after(3), "01804");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(after(5, AT(order_number), 10), "0000000101");
    EXPECT_EQ(header("AOCCD_FORN", "0000000101"), "00310");
    EXPECT_EQ(header("AOCCD_COMPRADOR", "0000000101"), "01");
    EXPECT_EQ(header("AOCCD_DILI", "0000000101"), "01");
    EXPECT_EQ(header("AOCCD_DATA_EMISSAO", "0000000101"), "20261214");
    EXPECT_EQ(header("AOCCD_REVISAO", "0000000101"), "00");
    // Held under its number while on screen; the end step let it go.
    EXPECT_EQ(count("GRLABLOQ"), "0");
}

TEST_P(Purp0008Test, TheNewOrdersLockIsTypeNumberAndBlanks) {
    RecordingFake lock{"PGMS\\CHK\\CHK00250.DLL", [](Args a) {
                           text_store(a[6].bytes(), "00000");
                           return 0;
                       }};
    open_order("0000000000");
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});
    event('P', "WIN-PURP0008");
    run();
    ASSERT_EQ(lock.calls().size(), 1u);
    EXPECT_EQ(lock.calls()[0].args[0] + lock.calls()[0].args[1], "1M");
    EXPECT_EQ(lock.calls()[0].args[4], "SUPAOCCD");
    EXPECT_EQ(lock.calls()[0].args[5], "N0000000101" + std::string(69, ' '));
}

TEST_P(Purp0008Test, ASupplierWithoutTermsAddsNoDefaults) {
    // CHK00252 answers 3 for it, with its outputs as they were.
    Text<1> type("F");
    Num<5> code{Decimal(320)};
    Text<2> term("ZZ"), x2;
    Text<3> transport;
    Num<5> carrier;
    Num<8> date;
    Num<10, 2> least, most;
    Num<5> rc;
    Text<2> company("01");
    Text<8> unit("UNID01");
    Text<15> db_type("SYBASEANY");
    call("PGMS\\CHK\\CHK00252.DLL", type, code, term, transport, x2, carrier, date, least, most, rc, company, unit,
         db_type, env, conn);
    EXPECT_EQ(rc.view(), "00003");
    EXPECT_EQ(term.view(), "ZZ");
    open_order("0000000000");
    event('C', "COD-EMPRESA", {{AT(supplier), "00320"}});
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(after(2, AT(payment_term), 2), "  ");
    EXPECT_EQ(after(2, AT(carrier), 5), "00000");
}

TEST_P(Purp0008Test, ALoadedOrderShowsItsHeaderAndItsSupplierChangeIsChecked) {
    RecordingFake change{"PGMS\\CHK\\CHK00190.DLL"};
    RecordingFake receipts{"PGMS\\CHK\\CHK00077.DLL"};
    open_order("0000000050");                                       // 1
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});           // 2 the same
    event('C', "COMPRADOR-OC", {{AT(list_op), "D"}, {AT(buyer), "09"}});  // 3 described only
    event('C', "COD-EMPRESA", {{AT(supplier), "00320"}});           // 4 changed
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(mode), 1), "A");
    EXPECT_EQ(after(1, AT(issue_date), 8), "01122026");
    EXPECT_EQ(after(1, AT(buyer_name), 9), "Ana Souza");
    EXPECT_EQ(after(1, AT(supplier_name), 13), "Acos Paulista");
    EXPECT_EQ(after(1, AT(offer), 8), "PROP-118");
    EXPECT_EQ(after(1, AT(line_count), 2), "02");
    EXPECT_EQ(after(1, AT(carrier_name), 10), "Rapido Sul");
    EXPECT_EQ(after(1, AT(payment_term_name), 7), "30 dias");
    EXPECT_EQ(result_after(3), "00000");
    ASSERT_EQ(change.calls().size(), 1u);
    EXPECT_EQ(change.calls()[0].args[0], "7");
    EXPECT_EQ(change.calls()[0].args[2], "00320");
    EXPECT_TRUE(receipts.calls().empty());  // only for order type "C"
    EXPECT_EQ(after(4, AT(payment_term), 2), "30");  // a stored order keeps its terms
}

TEST_P(Purp0008Test, AnOrderHeldByAnotherUserIsNotLoaded) {
    Text<1> one("1"), m("M");
    Text<15> other("BRUNO");
    Text<8> id("PURP0008"), table("SUPAOCCD");
    Text<80> key("N0000000050");
    Num<5> rc;
    Text<2> company("01");
    Text<8> unit("UNID01");
    Text<15> type("SYBASEANY");
    call("PGMS\\CHK\\CHK00250.DLL", one, m, other, id, table, key, rc, company, unit, type, env, conn);
    ASSERT_EQ(rc.view(), "00000");
    open_order("0000000050");                                        // 1
    event('P', "WIN-PURP0008", {{AT(mode), "A"}});                   // 2
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(after(1, AT(mode), 1), " ");
    EXPECT_EQ(result_after(2), "00003");
}

TEST_P(Purp0008Test, AChangeHandsTheUpdateWriterTheValuesAsLoaded) {
    RecordingFake update{"PGMS\\UPD\\DA053C01.DLL"};
    open_order("0000000050");
    event('P', "WIN-PURP0008", {{AT(buyer), "02"}, {AT(supplier), "00320"}, {AT(issue_date), "05122026"}});
    run();
    ASSERT_EQ(update.calls().size(), 1u);
    const auto& a = update.calls()[0].args;
    ASSERT_EQ(a.size(), 30u);
    EXPECT_EQ(a[1] + a[2], "N0000000050");
    EXPECT_EQ(a[6] + a[7], "FF");
    EXPECT_EQ(a[8] + "/" + a[9], "00320/00310");
    EXPECT_EQ(a[11] + "/" + a[12], "02/01");
    EXPECT_EQ(a[20] + "/" + a[21], "05122026/01122026");
    EXPECT_EQ(a[24], pad("ANA", 15));
}

TEST_P(Purp0008Test, SavesWriteOnlyWhatTheScreenHolds) {
    struct Case {
        const char* name;
        std::vector<screen::FieldSetting> fields;  // after order 50 was loaded
        bool load;
        const char* result;
        const char* buyer;  // stored afterwards
    };
    const Case cases[] = {
        {"nothing loaded", {{AT(mode), "A"}, {AT(order_type), "N"}, {AT(order_number), "0000000050"},
                            {AT(buyer), "02"}}, false, "00003", "01"},
        {"another order on screen", {{AT(order_number), "0000000051"}, {AT(buyer), "02"}}, true, "00003", "01"},
        {"insert over a loaded order", {{AT(mode), "I"}, {AT(buyer), "02"}}, true, "00003", "01"},
        {"delete without its check", {{AT(mode), "E"}}, true, "00003", "01"},
        {"change of the order held", {{AT(buyer), "02"}}, true, "00000", "02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        if (c.load) open_order("0000000050");
        event('P', "WIN-PURP0008", c.fields);
        run();
        EXPECT_EQ(result_after(c.load ? 2 : 1), c.result);
        EXPECT_EQ(header("AOCCD_COMPRADOR", "0000000050"), c.buyer);
        cancel(kPurp0008Path);
        session.first_call.set("S");
    }
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000050'"), "2");
}

TEST_P(Purp0008Test, AFieldCheckThatRefusedBlocksTheSaveUntilItPasses) {
    open_order("0000000050");                                                  // 1
    event('C', "COMPRADOR-OC", {{AT(list_op), "C"}, {AT(buyer), "77"}});        // 2 unknown
    event('P', "WIN-PURP0008");                                                // 3
    event('C', "COMPRADOR-OC", {{AT(list_op), "C"}, {AT(buyer), "02"}});        // 4
    event('P', "WIN-PURP0008");                                                // 5
    run();
    ASSERT_NE(result_after(2), "00000");
    EXPECT_EQ(result_after(3), result_after(2));
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(header("AOCCD_COMPRADOR", "0000000050"), "02");
}

TEST_P(Purp0008Test, ADeleteAfterItsCheckRemovesTheOrderWithAllItHolds) {
    open_order("0000000050");                                   // 1
    event('C', "EXCLUSAO", {{AT(mode), "E"}});                  // 2
    event('P', "WIN-PURP0008");                                 // 3
    open_order("0000000050");                                   // 4
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(result_after(4), "00003");
    for (const char* table : {"SUPAOCCD WHERE AOCCD_OC", "SUPAOCIT WHERE AOCIT_OC", "SUPAOCPC WHERE AOCPC_OC",
                              "SUPAOCOB WHERE AOCOB_OC"})
        EXPECT_EQ(count(std::string(table) + " = '0000000050'"), "0") << table;
}

// The text window stand-in: answers "S" with `typed` as the text, or "N".
struct TextWindowFake {
    std::string typed;
    bool changed = true;
    RecordingFake fake{"PGMS\\GEN\\GENP0017.DLL", [this](Args a) {
                           if (changed) {
                               text_store(a[6].bytes(), typed);
                               text_store(a[4].bytes(), "S");
                           }
                           return 0;
                       }};
};

TEST_P(Purp0008Test, TheOrdersTextIsReplacedWholeOnlyWhenTheWindowChangedIt) {
    struct Case {
        const char* name;
        std::string typed;
        bool changed;
        const char* rows;    // text rows stored afterwards
        const char* first;   // first row
    };
    const Case cases[] = {
        {"unchanged", "", false, "1", "Texto antigo"},
        {"with an apostrophe", "Entregar na doca d'agua" + std::string(55 - 23, ' ') + "segunda linha", true, "2",
         "Entregar na doca d'agua"},
        {"emptied", "", true, "0", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe = screen::ScriptedFrontEnd{};
        TextWindowFake window{c.typed, c.changed};
        open_order("0000000050");                 // 1
        event('C', "WIN1-PURP0008");              // 2
        run();
        EXPECT_EQ(result_after(2), "00000");
        ASSERT_EQ(window.fake.calls().size(), 1u);
        EXPECT_EQ(window.fake.calls()[0].args[2].substr(0, 38), "Atualiza Observa\xe7\xe3o da Ordem de Compra");
        EXPECT_EQ(count("SUPAOCOB WHERE AOCOB_OC = '0000000050'"), c.rows);
        EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_OC = '0000000050' AND AOCOB_SEQ = '001'"),
                  c.first);
        cancel(kPurp0008Path);
        session.first_call.set("S");
    }
}

TEST_P(Purp0008Test, ALinesTextIsSavedUnderItsLineOnlyForARowOfTheGrid) {
    struct Case {
        const char* line;
        const char* result;
        const char* rows;  // text rows of the line afterwards
    };
    // Line "00" (the order's own key) is no row: line 01 keeps what it got.
    for (const Case& c : {Case{"01", "00000", "1"}, Case{"00", "00003", "1"}}) {
        SCOPED_TRACE(c.line);
        fe = screen::ScriptedFrontEnd{};
        TextWindowFake window{"Linha com rosca fina", true};
        open_order("0000000050");                                                   // 1
        event('C', "WIN4-PURP0008", {{AT(line) + offsetof(Purp0008Line, line), c.line}});  // 2
        run();
        EXPECT_EQ(result_after(2), c.result);
        ASSERT_EQ(window.fake.calls().size(), 1u);
        EXPECT_EQ(window.fake.calls()[0].args[2].substr(0, 47),
                  "Atualiza Observa\xe7\xe3o da Linha da Ordem de Compra");
        EXPECT_EQ(window.fake.calls()[0].args[7], "0505");
        EXPECT_EQ(count("SUPAOCOB WHERE AOCOB_OC = '0000000050' AND AOCOB_LINHA_OC = '01'"), c.rows);
        EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_OC = '0000000050' AND AOCOB_LINHA_OC = '00'"),
                  "Texto antigo");
        cancel(kPurp0008Path);
        session.first_call.set("S");
    }
    // A save asked without the window writes nothing.
    fe = screen::ScriptedFrontEnd{};
    open_order("0000000050");
    event('P', "WIN4-PURP0008", {{AT(opt_code_2), "S"}, {AT(line) + offsetof(Purp0008Line, line), "02"}});
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(count("SUPAOCOB WHERE AOCOB_LINHA_OC = '02'"), "0");
}

TEST_P(Purp0008Test, ATextSaveWithoutTheWindowOrForANewOrderWritesNothing) {
    TextWindowFake window{"Novo", true};
    event('P', "WIN1-PURP0008", {{AT(opt_code_2), "S"}, {AT(order_type), "N"}, {AT(order_number), "0000000050"}});
    open_order("0000000000");                   // 2
    event('C', "WIN1-PURP0008");                // 3
    run();
    EXPECT_EQ(result_after(1), "00003");
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_OC = '0000000050'"), "Texto antigo");
}

TEST_P(Purp0008Test, AFailingWriterRollsTheTextSaveBack) {
    TextWindowFake window{"Novo texto", true};
    RecordingFake insert{"PGMS\\INS\\DA055N01.DLL", [](Args) { return -1; }};
    open_order("0000000050");
    event('C', "WIN1-PURP0008");
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_OC = '0000000050'"), "Texto antigo");
}

TEST_P(Purp0008Test, AFailingInsertKeepsTheNumberZeroAndStoresNothing) {
    RecordingFake insert{"PGMS\\INS\\DA053N01.DLL", [](Args a) {
                             text_store(a[1].bytes(), "0000000101");
                             return -1;
                         }};
    open_order("0000000000");
    event('C', "COD-EMPRESA", {{AT(supplier), "00310"}});
    event('P', "WIN-PURP0008");
    run();
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(after(3, AT(order_number), 10), "0000000000");
    EXPECT_EQ(after(3, AT(mode), 1), "I");
    EXPECT_EQ(count("SUPAOCCD"), "1");
}

TEST_P(Purp0008Test, LookupWindowsGetTheSessionsAreaAndGiveBackTheirPieces) {
    std::string area;
    RecordingFake orders{"PGMS\\LKP\\LKPW0098.DLL", [&area](Args a) {
                             area = a[0].str();
                             text_store(a[0].bytes().subspan(216, 12), " C0000000777");
                             return 0;
                         }};
    RecordingFake items{"PGMS\\LKP\\LKPW0150.DLL", [](Args a) {
                            text_store(a[0].bytes().subspan(216, 24), "X99999ITEMITEMITEMITEMZZ");
                            return 0;
                        }};
    event('C', "WIN-LKPW0098", {{AT(order_type), "N"}, {AT(order_number), "0000000050"}});   // 1
    event('C', "WIN-LKPW0150", {{AT(supplier_type), "F"}, {AT(supplier), "00310"}});          // 2
    event('C', "WIN-LKPW0145", {{AT(lkp_place), "01"}});                                       // 3 not loadable
    refused = "LKPW0113";
    event('C', "WIN-LKPW0113", {{AT(buyer), "01"}});                                           // 4 refused
    run();
    ASSERT_EQ(area.size(), 415u);
    EXPECT_EQ(area.substr(0, 40), pad("TREL", 40));
    EXPECT_EQ(area.substr(40, 2), "01");
    EXPECT_EQ(area.substr(42, 8), "UNID01  ");
    EXPECT_EQ(area.substr(50, 15), pad("SYBASEANY", 15));
    EXPECT_EQ(area.substr(65, 15), pad("ANA", 15));
    EXPECT_EQ(area.substr(80, 1), "3");
    EXPECT_EQ(area.substr(81, 12), std::string(12, ' '));
    EXPECT_EQ(area.substr(93, 2), "NS");
    EXPECT_EQ(area.substr(95, 12), "Demonstracao");
    EXPECT_EQ(area.substr(175, 40), std::string(40, ' '));
    EXPECT_EQ(area.substr(215, 1), "1");
    EXPECT_EQ(area.substr(216, 12), " N0000000050");
    EXPECT_EQ(area.substr(228), std::string(415 - 228, ' '));
    EXPECT_EQ(after(1, AT(order_type), 11), "C0000000777");
    // LKPW0150 gives back only the two characters at 238-239.
    EXPECT_EQ(after(2, AT(supplier_type), 1), "F");
    EXPECT_EQ(after(2, AT(supplier), 5), "00310");
    EXPECT_EQ(after(2, AT(line) + offsetof(Purp0008Line, supplier_item), 2), "ZZ");
    EXPECT_EQ(after(2, AT(line) + offsetof(Purp0008Line, item), 16), std::string(16, ' '));
    EXPECT_EQ(result_after(3), "00000");
    EXPECT_EQ(after(3, AT(lkp_place), 2), "01");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(after(4, AT(buyer), 2), "01");
}

TEST_P(Purp0008Test, ReleasesNameTheirTablesInOrder) {
    RecordingFake release{"PGMS\\DEL\\DA019R01.DLL"};
    event('B', "PURP0008");
    event('B', "SUPAOCCD");
    run();
    ASSERT_GE(release.calls().size(), 4u);
    std::string named;
    for (std::size_t i = 0; i < 3; ++i) named += release.calls()[i].args[0] + release.calls()[i].args[3] + " ";
    EXPECT_EQ(named, "2SUPARCCD 2SUPAOCCD 2SUPAOCCD ");
    EXPECT_EQ(release.calls()[0].args[4], std::string(80, ' '));
    EXPECT_EQ(release.calls().back().args[0], "1");
}

TEST_P(Purp0008Test, AWaitLeavesHelp2286) {
    event('R', "WIN-PURP0008");
    event('H', "");
    run();
    EXPECT_EQ(after(1, AT(head) + 64, 4), "2286");
    EXPECT_EQ(after(2, AT(head) + 68, 35), "Aguarde ! Programa em Processamento");
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0008Test);
}  // namespace erp::pur::testing
