// The purchase-order screen PURP0008 through the scripted front end, on both
// back ends: its frame on the session record (start failure, settings,
// window areas, releases), the header steps (a new order and its supplier's
// defaults, a loaded order, the inactive buyer), the saves (insert with a
// drawn number and the order's lock, change, delete, refusals, rollback)
// and the order's text.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "pgms/PUR/PURP0008.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00077.hpp"
#include "routines/CHK/CHK00095.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00190.hpp"
#include "routines/CHK/CHK00200.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/DEL/DA056R01.hpp"
#include "routines/DEL/DA057R01.hpp"
#include "routines/GEN/GENP0017.hpp"
#include "routines/INS/DA053N01.hpp"
#include "routines/INS/DA055N01.hpp"
#include "routines/INS/DA057N01.hpp"
#include "routines/LKP/LKPW0098.hpp"
#include "routines/LKP/LKPW0150.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/UPD/DA053C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0008_test {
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
    Purp0008Test() : RegisterScreenTest(kPurp0008Path, AT(result), AT(mode), routines::CHK00056) {}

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
               "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO) VALUES ('PC  ', 'Peca'), ('CX  ', 'Caixa');\n"
               "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$   ', 'Real');\n"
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
    std::string count(const std::string& where) { return std::to_string(erp::testing::row_count(ctx(), where)); }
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
        if (!c.stored.empty()) { EXPECT_EQ(settings.calls()[1].args[3].substr(8, 3), "xyz"); }
        cancel(kPurp0008Path);
        session.first_call.set("S");
    }
}

TEST_P(Purp0008Test, AFailingStartReadShowsABoxAndStillEndsInOrder) {
    RecordingFake parameters{routines::CHK00095, [](Args a) {
                                 text_store(a[2].bytes(), "00003");
                                 return 0;
                             }};
    RecordingFake release{routines::DA019R01};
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
    // No buyer chosen yet: no buyer's name beside the empty code.
    EXPECT_EQ(after(1, AT(buyer), 2), "  ");
    EXPECT_EQ(after(1, AT(buyer_name), 20), std::string(20, ' '));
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

TEST_P(Purp0008Test, ASaveOfANewHeaderBeforeItsNumberStartsTheOrderAndNamesItsNumber) {
    event('P', "WIN-PURP0008", {{AT(order_type), "N"}, {AT(supplier), "00310"}, {AT(buyer), "01"}});  // 1
    event('P', "WIN-PURP0008", {{AT(order_type), " "}, {AT(order_number), "0000000000"}, {AT(mode), " "}});  // 2
    run();
    EXPECT_EQ(result_after(1), "00000");
    EXPECT_EQ(after(1, AT(order_number), 10), "0000000101");
    EXPECT_EQ(after(1, AT(head) + 2, 37), utf8_to_latin1("Ordem de Compra N 0000000101 incluída"));
    EXPECT_EQ(header("AOCCD_FORN", "0000000101"), "00310");
    EXPECT_EQ(header("AOCCD_DATA_EMISSAO", "0000000101"), "20261214");
    // Without an order type nothing is started or written.
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(count("SUPAOCCD"), "2");
}

TEST_P(Purp0008Test, TheNewOrdersLockIsTypeNumberAndBlanks) {
    RecordingFake lock{routines::CHK00250, [](Args a) {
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
    call(routines::CHK00252, type, code, term, transport, x2, carrier, date, least, most, rc, company, unit,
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
    RecordingFake change{routines::CHK00190};
    RecordingFake receipts{routines::CHK00077};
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
    call(routines::CHK00250, one, m, other, id, table, key, rc, company, unit, type, env, conn);
    ASSERT_EQ(rc.view(), "00000");
    open_order("0000000050");                                        // 1
    event('P', "WIN-PURP0008", {{AT(mode), "A"}});                   // 2
    run();
    EXPECT_EQ(result_after(1), "00001");
    EXPECT_EQ(after(1, AT(mode), 1), " ");
    EXPECT_EQ(result_after(2), "00003");
}

TEST_P(Purp0008Test, AChangeHandsTheUpdateWriterTheValuesAsLoaded) {
    RecordingFake update{routines::DA053C01};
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

// Every code the header writes is checked again by F5: a code typed without
// leaving its field (no check ran for it) is refused by the save, named
// with its field and code, the cursor put on the field, and the order
// keeps what it held.
TEST_P(Purp0008Test, TheHeaderSaveRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;    // no register of the fixture holds it
        const char* column;  // of SUPAOCCD, as stored before
        const char* stored;
    };
    const Case cases[] = {
        {"Fornecedor", AT(supplier), 5, "00999", "AOCCD_FORN", "00310"},
        {"Comprador", AT(buyer), 2, "77", "AOCCD_COMPRADOR", "01"},
        {"Diligenciador", AT(expediter), 2, "77", "AOCCD_DILI", "01"},
        {"Cond. Pagto", AT(payment_term), 2, "77", "AOCCD_PRAZO_PAG", "30"},
        {"Entrega", AT(delivery_place), 2, "77", "AOCCD_LOCAL_ENTR", "01"},
        {"Faturamento", AT(billing_place), 2, "77", "AOCCD_LOCAL_FATUR", "01"},
        {"Cobrança", AT(collection_place), 2, "77", "AOCCD_LOCAL_COBR", "01"},
        {"Transporte", AT(transport), 3, "ZZZ", "AOCCD_COND_TRANSP", "CIF"},
        {"Transportadora", AT(carrier), 5, "00999", "AOCCD_TRANS", "00311"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        restart();
        open_order("0000000050");                                     // 1
        event('P', "WIN-PURP0008", {{c.offset, pad(c.code, c.width)}});  // 2
        run();
        ASSERT_EQ(result_after(1), "00000");
        EXPECT_NE(result_after(2), "00000");
        const std::string code = std::string(c.code).substr(0, std::string(c.code).find_last_not_of(' ') + 1);
        EXPECT_EQ(message_after(2).rfind(std::string(c.label) + " " + code + ":", 0), 0u) << message_after(2);
        ASSERT_TRUE(fe.screen_at(2).refused_field.has_value());
        EXPECT_EQ(fe.screen_at(2).refused_field->offset, c.offset);
        EXPECT_EQ(header(c.column, "0000000050"), c.stored);
    }
}

// A code that passed its field's check and left its register before F5
// (the buyer removed while this user looks at a list) is refused by the
// save all the same.
TEST_P(Purp0008Test, ACodeRemovedFromItsRegisterAfterItsCheckIsRefusedAtTheSave) {
    RecordingFake buyers_list{"PGMS\\LKP\\LKPW0113.DLL", [this](Args) {
                                  db->exec("DELETE FROM SUPACMPR WHERE ACMPR_CODIGO = '02';\n");
                                  return 0;
                              }};
    open_order("0000000050");                                             // 1
    event('C', "COMPRADOR-OC", {{AT(list_op), "C"}, {AT(buyer), "02"}});  // 2 passes
    event('C', "WIN-LKPW0113");                                           // 3 the buyer goes
    event('P', "WIN-PURP0008");                                           // 4
    run();
    EXPECT_EQ(result_after(2), "00000");
    EXPECT_NE(result_after(4), "00000");
    EXPECT_EQ(message_after(4).rfind("Comprador 02:", 0), 0u) << message_after(4);
    EXPECT_EQ(after(4, AT(buyer_name), 20), std::string(20, ' '));
    EXPECT_EQ(header("AOCCD_COMPRADOR", "0000000050"), "01");
}

// A delete asks "Confirma a Exclusão ?" once: declined, the order stays
// and the message line says so; confirmed, the order goes with all it
// holds and the message line says it was deleted.
TEST_P(Purp0008Test, ADeleteAfterItsCheckAsksThenRemovesTheOrderWithAllItHolds) {
    struct Case {
        char answer;
        const char* result;  // of the save
        const char* said;
        const char* rows;    // of each table afterwards
    };
    const Case cases[] = {
        {'N', "00003", "EXCLUSÃO NÃO CONFIRMADA: ORDEM DE COMPRA N 0000000050 MANTIDA", "1"},
        {'S', "00000", "Ordem de Compra N 0000000050 excluída", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fe = screen::ScriptedFrontEnd{};
        fe.answer(c.answer);
        open_order("0000000050");                                   // 1
        event('C', "EXCLUSAO", {{AT(mode), "E"}});                  // 2
        event('P', "WIN-PURP0008");                                 // 3
        open_order("0000000050");                                   // 4
        run();
        EXPECT_EQ(result_after(2), "00000");
        EXPECT_EQ(result_after(3), c.result);
        EXPECT_EQ(fe.screen_at(3).message, c.said);
        EXPECT_EQ(result_after(4), c.answer == 'S' ? "00003" : "00000");
        EXPECT_EQ(count("SUPAOCCD WHERE AOCCD_OC = '0000000050'"), c.rows);
        cancel(kPurp0008Path);
        session.first_call.set("S");
    }
    for (const char* table : {"SUPAOCIT WHERE AOCIT_OC", "SUPAOCPC WHERE AOCPC_OC", "SUPAOCOB WHERE AOCOB_OC"})
        EXPECT_EQ(count(std::string(table) + " = '0000000050'"), "0") << table;
}

// The text window stand-in: answers "S" with `typed` as the text, or "N".
struct TextWindowFake {
    std::string typed;
    bool changed = true;
    RecordingFake fake{routines::GENP0017, [this](Args a) {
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
    RecordingFake insert{routines::DA055N01, [](Args) { return -1; }};
    open_order("0000000050");
    event('C', "WIN1-PURP0008");
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_OC = '0000000050'"), "Texto antigo");
}

TEST_P(Purp0008Test, AFailingInsertKeepsTheNumberZeroAndStoresNothing) {
    RecordingFake insert{routines::DA053N01, [](Args a) {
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
    RecordingFake orders{routines::LKPW0098, [&area](Args a) {
                             area = a[0].str();
                             text_store(a[0].bytes().subspan(216, 12), " C0000000777");
                             return 0;
                         }};
    RecordingFake items{routines::LKPW0150, [](Args a) {
                            text_store(a[0].bytes().subspan(216, 24), "X99999ITEMITEMITEMITEMZZ");
                            return 0;
                        }};
    event('C', "WIN-LKPW0098", {{AT(order_type), "N"}, {AT(order_number), "0000000050"}});   // 1
    event('C', "WIN-LKPW0150", {{AT(supplier_type), "F"}, {AT(supplier), "00310"}});          // 2
    RecordingFake places{"PGMS\\LKP\\LKPW0145.DLL", [](Args a) {
                             text_store(a[0].bytes().subspan(216, 2), "02");
                             return 0;
                         }};
    event('C', "WIN-LKPW0145", {{AT(lkp_place), "01"}});                                       // 3 a place chosen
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
    ASSERT_EQ(places.calls().size(), 1u);
    EXPECT_EQ(places.calls()[0].args[0].substr(216, 2), "01");
    EXPECT_EQ(after(3, AT(lkp_place), 2), "02");
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(after(4, AT(buyer), 2), "01");
}

TEST_P(Purp0008Test, ReleasesNameTheirTablesInOrder) {
    RecordingFake release{routines::DA019R01};
    event('B', "PURP0008");
    event('B', "SUPAOCCD");
    run();
    ASSERT_GE(release.calls().size(), 4u);
    std::string named;
    for (std::size_t i = 0; i < 3; ++i) named += release.calls()[i].args[0] + release.calls()[i].args[3] + " ";
    EXPECT_EQ(named, "2SUPARCCD 2SUPAOCCD 2SUPAOCCD ");
    EXPECT_EQ(release.calls()[0].args[4], std::string(80, ' '));
    ASSERT_FALSE(release.calls().empty());
    EXPECT_EQ(release.calls().back().args[0], "1");
}

TEST_P(Purp0008Test, AWaitLeavesHelp2286) {
    event('R', "WIN-PURP0008");
    event('H', "");
    run();
    EXPECT_EQ(after(1, AT(head) + 64, 4), "2286");
    EXPECT_EQ(after(2, AT(head) + 68, 35), "Aguarde ! Programa em Processamento");
}


// ---- lines and deliveries
#define LN(m) (AT(line) + offsetof(Purp0008Line, m))
#define ROW(n, m) (AT(lines_table) + ((n) - 1) * sizeof(Purp0008LineRow) + offsetof(Purp0008LineRow, m))
#define INST(n, m) (AT(req_inst_table) + ((n) - 1) * sizeof(Purp0008InstalmentRow) + offsetof(Purp0008InstalmentRow, m))

// Beside order 50: requisitions of item EST-PARAFUSO (888 effective, of
// buyer 01, instalments 01 with 100 asked and 40 ordered and 02 with 50; 889
// without instalments; 890 and 892 not effective, 890 of buyer 02; 891 of
// an application that allows no orders, its one instalment fully ordered);
// order 52 of 00310 with line 01 on 888 (one delivery of 30 on instalment
// 01, 5 received), order 51 of 00320 with the item in boxes of 24, order 53
// with lines 01 and 03 of two applications and no requisition, order 54 with
// a delivery on 891; a quotation of EST-ARRUELA (never bought) by 00310,
// and its destination, the stock (EST-PARAFUSO has none).
class Purp0008LinesTest : public Purp0008Test {
protected:
    std::string fixture_sql() const override {
        return Purp0008Test::fixture_sql() +
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, "
               "AITCD_COMMC_CODE) VALUES ('EST-PARAFUSO    ', 'Parafuso', 'AT', 'PC  ', '7318      '), "
               "('EST-ARRUELA     ', 'Arruela', 'AT', 'PC  ', '7318      ');\n"
               "INSERT INTO ENGAITRF (AITRF_COD_ITEM, AITRF_REFERENCIA) VALUES ('EST-PARAFUSO    ', 'A1'), "
               "('EST-PARAFUSO    ', 'B2');\n"
               "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO) VALUES ('KG  ', 'Quilo');\n"
               "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('MANUTENCAO     ', 'A'), ('PRODUCAO       ', 'A');\n"
               "INSERT INTO GRLAAPDT (AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_APLICACAO, AAPDT_IND_APLIC, "
               "AAPDT_PERMITE_OC) VALUES ('01', 'UNID01  ', 'BLOQUEADA      ', 'B', 'N');\n"
               "INSERT INTO GRLAFCNV (AFCNV_UM_DE, AFCNV_UM_PARA, AFCNV_FATOR) VALUES ('PC  ', 'CX  ', 24);\n"
               "INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_COMPRADOR, "
               "ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_APLICACAO, ARCCD_UM) VALUES "
               "('01', 'UNID01  ', '0000000888', 'EST-PARAFUSO    ', '01', '20261201', '20261202', 'MANUTENCAO     ', 'PC  '), "
               "('01', 'UNID01  ', '0000000889', 'EST-PARAFUSO    ', '01', '20261201', '', 'BLOQUEADA      ', 'PC  '), "
               "('01', 'UNID01  ', '0000000890', 'EST-PARAFUSO    ', '02', '20261201', '', 'MANUTENCAO     ', 'PC  '), "
               "('01', 'UNID01  ', '0000000891', 'EST-PARAFUSO    ', '01', '20261201', '20261202', 'BLOQUEADA      ', 'PC  '), "
               "('01', 'UNID01  ', '0000000892', 'EST-PARAFUSO    ', '01', '20261201', '', 'MANUTENCAO     ', 'PC  ');\n"
               "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
               "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES "
               "('01', 'UNID01  ', '0000000888', '01', '20261220', 100, 40), "
               "('01', 'UNID01  ', '0000000888', '02', '20270110', 50, 0), "
               "('01', 'UNID01  ', '0000000890', '01', '20261220', 10, 0), "
               "('01', 'UNID01  ', '0000000891', '01', '20261220', 10, 10), "
               "('01', 'UNID01  ', '0000000892', '01', '20261220', 10, 0);\n"
               "UPDATE SUPARCCD SET ARCCD_DESTINO = '07', ARCCD_REV_DESC = 'B2' WHERE ARCCD_RC = '0000000888';\n"
               "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, "
               "AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_COMPRADOR, AOCCD_DILI, AOCCD_QTD_LINHAS) VALUES "
               "('01', 'UNID01  ', 'N', '0000000051', 'F', '00320', '20261210', '01', '01', '01'), "
               "('01', 'UNID01  ', 'N', '0000000052', 'F', '00310', '20261201', '01', '01', '01'), "
               "('01', 'UNID01  ', 'N', '0000000053', 'F', '00310', '20261201', '01', '01', '02'), "
               "('01', 'UNID01  ', 'N', '0000000054', 'F', '00310', '20261201', '01', '01', '01');\n"
               "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, "
               "AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, "
               "AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE, AOCIT_RC, AOCIT_QTD_ENTREGAS) VALUES "
               "('01', 'UNID01  ', 'N', '0000000051', '01', 'EST-PARAFUSO    ', 'MANUTENCAO     ', 'CX  ', 24, 'R$   ', 80, 0, 0, "
               "'20261210', '0000000000', '01'), "
               "('01', 'UNID01  ', 'N', '0000000052', '01', 'EST-PARAFUSO    ', 'MANUTENCAO     ', 'PC  ', 1, 'R$   ', 10, 0, 0, "
               "'20261201', '0000000888', '01'), "
               "('01', 'UNID01  ', 'N', '0000000053', '01', 'EST-ARRUELA     ', 'PRODUCAO       ', 'PC  ', 1, 'R$   ', 1, 0, 0, "
               "'20261201', '0000000000', '01'), "
               "('01', 'UNID01  ', 'N', '0000000053', '03', 'EST-ARRUELA     ', 'MANUTENCAO     ', 'PC  ', 1, 'R$   ', 1, 0, 0, "
               "'20261201', '0000000000', '01'), "
               "('01', 'UNID01  ', 'N', '0000000054', '01', 'EST-PARAFUSO    ', 'BLOQUEADA      ', 'PC  ', 1, 'R$   ', 1, 0, 0, "
               "'20261201', '0000000891', '01');\n"
               "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
               "AOCPC_PARCELA, AOCPC_DATA_NEC, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_QNT_ENC, AOCPC_QNT_REC, "
               "AOCPC_QNT_ACEITA, AOCPC_PARCELA_RC) VALUES "
               "('01', 'UNID01  ', 'N', '0000000052', '01', '01', '20261220', '20261220', '20261220', 30, 5, 0, '01'), "
               "('01', 'UNID01  ', 'N', '0000000053', '01', '01', '20261220', '20261220', '20261220', 3, 0, 0, '00'), "
               "('01', 'UNID01  ', 'N', '0000000053', '03', '01', '20261220', '20261220', '20261220', 3, 0, 0, '00'), "
               "('01', 'UNID01  ', 'N', '0000000054', '01', '01', '20261220', '20261220', '20261220', 10, 0, 0, '01');\n"
               "INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
               "AITFR_DT_ULT_COTA, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, AITFR_COND_PAG, "
               "AITFR_ITEM_FORN) VALUES ('01', 'UNID01  ', 'EST-ARRUELA     ', 'F', '00310', '20261201', 1, 2.50, 'R$   ', "
               "'30', 'ARR-M8');\n"
               "INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA, ADEST_FLAG_MADI) VALUES ('01', 'ESTOQUE', 'N'), "
               "('02', 'CONSUMO', 'S');\n"
               "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_DESTINO, ADCIT_CONTA_ESTQ, "
               "ADCIT_CONTA_DESP) VALUES ('01', 'UNID01  ', 'EST-ARRUELA     ', '01', '1.1.4.01   ', '3.1.1.01   ');\n";
    }
    // The company's purchasing parameters with the characters given (from
    // 1), the rest as this installation keeps them.
    void parameters(std::vector<std::pair<std::size_t, char>> set) {
        company.emplace(routines::CHK00121, [set = std::move(set)](Args a) {
            std::string r(247, ' ');
            r.replace(0, 29, "00000000000000BR 100020003000");
            r.replace(223, 2, "NN");
            r.replace(227, 5, "R$   ");
            r[237] = 'C';
            for (auto [at, c] : set) r[at - 1] = c;
            text_store(a[1].bytes(), r);
            text_store(a[2].bytes(), "00000");
            return 0;
        });
    }
    void hold_elsewhere(const char* table, const char* key) {
        Text<1> one("1"), m("M");
        Text<15> other("BRUNO");
        Text<8> id("PURP0008"), name(table);
        Text<80> k(key);
        Num<5> rc;
        Text<2> co("01");
        Text<8> unit("UNID01");
        Text<15> type("SYBASEANY");
        call(routines::CHK00250, one, m, other, id, name, k, rc, co, unit, type, env, conn);
    }
    // Order `number`, its lines, the line `row` selected.
    void open_line(const char* number, const char* row) {
        open_order(number);
        event('C', "WIN2-PURP0008");
        event('C', "LINHA-OC", {{LN(line), row}});
    }
    // Line 02 of order 53 opened as a new line of the washer, its first
    // delivery of 5 checked: steps 1-7, the delivery save comes next.
    void new_washer_line_delivery() {
        open_line("0000000053", "02");                                       // 1-3
        event('C', "CODIGO-ITEM", {{LN(item), pad("EST-ARRUELA", 16)}});     // 4
        event('C', "WIN3-PURP0008");                                         // 5
        event('C', "PARCELA-RC");                                            // 6
        event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000005", "000")}});   // 7
    }
    static std::string qty(const char* digits8, const char* decimals3) {
        return std::string(digits8) + decimals3;
    }
    std::optional<RecordingFake> company;
};

TEST_P(Purp0008LinesTest, TheRequisitionStepChecksInItsOrderAndHoldsTheRequisition) {
    parameters({{222, 'S'}});
    RecordingFake taxes{routines::CHK00025, [](Args a) {
                            text_store(a[4].bytes(), "0500");
                            text_store(a[18].bytes(), "00003");
                            return 0;
                        }};
    RecordingFake value{routines::CHK00200};
    hold_elsewhere("SUPARCCD", "0000000892");
    open_line("0000000050", "03");                                                              // 1-3
    struct Case {
        const char* requisition;
        const char* expediter_active;
        const char* buyer_active;
        const char* code;
    };
    const Case cases[] = {
        {"0000000888", "N", "N", "01785"}, {"0000000888", "S", "N", "01805"},
        {"0000000889", "S", "S", "00259"},  // no instalments, before its application and date
        {"0000000890", "S", "S", "00182"}, {"0000000891", "S", "S", "00181"},
        {"0000000892", "S", "S", "00182"}, {"0000000888", "S", "S", "00000"},
    };
    for (const Case& c : cases)
        event('C', "NUMERO-RC", {{LN(requisition), c.requisition},
                                 {AT(expediter_active), c.expediter_active},
                                 {AT(buyer_active), c.buyer_active}});
    run();
    EXPECT_EQ(after(3, AT(lines_mode), 1), "I");
    EXPECT_EQ(after(3, LN(currency), 5), "R$   ");
    EXPECT_EQ(after(3, LN(factor), 15), "000000010000000");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result_after(4 + i), cases[i].code);
    }
    const std::size_t passed = 3 + std::size(cases);
    EXPECT_EQ(after(passed, LN(item), 12), "EST-PARAFUSO");
    EXPECT_EQ(after(passed, LN(application), 10), "MANUTENCAO");
    EXPECT_EQ(after(passed, LN(reference), 2), "A1");              // the item's first reference
    EXPECT_EQ(after(passed, LN(ipi), 4), "0500");                  // CHK00025's answer never stops it
    EXPECT_EQ(after(passed, LN(req_installments), 2), "02");
    EXPECT_EQ(after(passed, LN(requisition_value), 12), "000000000000");
    EXPECT_TRUE(value.calls().empty());                            // effective: no value asked
}

TEST_P(Purp0008LinesTest, ARequisitionHeldElsewhereIsRefusedAndOnlyOneIsHeld) {
    std::vector<std::string> held;
    RecordingFake value{routines::CHK00200, [&](Args a) {
                            held.push_back(one("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'SUPARCCD'"));
                            text_store(a[3].bytes(), "000000012345");
                            return 0;
                        }};
    parameters({});
    hold_elsewhere("SUPARCCD", "0000000888");
    open_line("0000000050", "03");                                   // 1-3
    event('C', "NUMERO-RC", {{LN(requisition), "0000000888"}});      // 4
    event('C', "NUMERO-RC", {{LN(requisition), "0000000890"}});      // 5
    event('C', "NUMERO-RC1");                                        // 6
    event('C', "NUMERO-RC", {{LN(requisition), "0000000892"}});      // 7
    run();
    EXPECT_EQ(result_after(4), "00653");
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(after(5, LN(requisition_value), 12), "000000012345");  // not effective: its value
    EXPECT_EQ(result_after(6), "00180");                             // requisition of buyer 02
    EXPECT_EQ(result_after(7), "00000");
    ASSERT_EQ(value.calls().size(), 2u);
    EXPECT_EQ(value.calls()[0].args[0], "C");                        // parameter character 238
    EXPECT_EQ(held, (std::vector<std::string>{"2", "2"}));           // BRUNO's and ours, one at a time
}

TEST_P(Purp0008LinesTest, TheItemStepProposesTheLatestPurchaseUnitOrTheStockUnit) {
    struct Case {
        char any_supplier;
        const char* item;
        const char* unit;
        const char* factor;
    };
    for (const Case& c : {Case{'N', "EST-ARRUELA", "PC  ", "000000010000000"},
                          Case{'N', "EST-PARAFUSO", "PC  ", "000000010000000"},   // supplier 00310's order 52
                          Case{'S', "EST-PARAFUSO", "CX  ", "000000240000000"}}) {  // any supplier: order 51
        SCOPED_TRACE(c.item + std::string(1, c.any_supplier));
        restart();
        parameters({{2, c.any_supplier}});
        open_line("0000000050", "03");
        event('C', "NUMERO-RC", {{LN(requisition), "0000000888"}});
        event('C', "CODIGO-ITEM", {{LN(item), pad(c.item, 16)}});
        run();
        EXPECT_EQ(result_after(5), "00000");
        EXPECT_EQ(after(5, LN(purchase_unit), 4), c.unit);
        EXPECT_EQ(after(5, LN(factor), 15), c.factor);
        // A line on an item has no requisition.
        EXPECT_EQ(after(5, LN(requisition), 10) + after(5, LN(requisition_revision), 2) +
                      after(5, LN(requisition_issued), 8) + after(5, LN(requisition_effective), 8),
                  std::string(28, '0'));
    }
}

TEST_P(Purp0008LinesTest, OneApplicationLooksAtEveryRowInUse) {
    parameters({{1, 'S'}});
    open_line("0000000052", "01");                                        // 1-3
    event('C', "APLICACAO", {{LN(application), pad("PRODUCAO", 15)}});             // 4 the only line
    event('C', "LINHA-OC", {{LN(line), "02"}});                           // 5
    event('C', "APLICACAO", {{LN(application), pad("PRODUCAO", 15)}});             // 6 a second one
    open_line("0000000053", "02");                                        // 7-9 rows 1 and 3, count 2
    event('C', "APLICACAO", {{LN(application), pad("PRODUCAO", 15)}});             // 10
    run();
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(result_after(6), "01469");
    EXPECT_EQ(after(8, AT(lines_count), 2), "02");
    EXPECT_EQ(after(8, ROW(3, in_use), 1), "X");
    EXPECT_EQ(result_after(10), "01469");
}

TEST_P(Purp0008LinesTest, ProposalsAndFieldChecksOfALine) {
    parameters({{225, 'S'}});
    open_line("0000000052", "02");                                                    // 1-3
    event('C', "CODIGO-ITEM", {{LN(item), pad("EST-ARRUELA", 16)}});                           // 4
    event('C', "DATA-BASE-OC", {{LN(base_date), "14122026"}, {LN(unit_value), "000000000000"}});  // 5
    event('C', "DATA-BASE-OC", {{LN(unit_value), "000000000300"}});                   // 6
    event('C', "UM-COMPRA", {{AT(list_op), "C"}, {LN(purchase_unit), pad("CX  ", 4)}});       // 7
    event('C', "UM-COMPRA", {{AT(list_op), "C"}, {LN(purchase_unit), pad("KG  ", 4)}});       // 8 no factor
    event('C', "COD-ITEM-COT", {{LN(supplier_item), pad("", 50)}});                            // 9
    event('C', "FATOR-CONV", {{LN(factor), "000000000000000"}});                      // 10
    event('C', "VALOR-UNIT-OC", {{LN(unit_value), "000000000000"}});                  // 11
    event('C', "UM-COMPRA1", {{LN(purchase_unit), pad("PC X", 4)}, {LN(stock_unit), pad("PC  ", 4)}});  // 12
    event('C', "UM-COMPRA1", {{LN(purchase_unit), pad("PC  ", 4)}});                          // 13
    event('C', "VALOR-TOTAL-OC", {{LN(unit_value), "000000001000"}, {LN(value_1), "00000000100p"},
                                  {LN(value_2), "000000000000"}});                    // 14 10.00 - 10.00 + 0
    event('C', "VALOR-TOTAL-OC", {{LN(value_1), "00000000100q"}});                    // 15 - 10.01
    event('C', "LINHA-OC", {{LN(line), "01"}});                                       // 16 a stored line
    event('C', "DATA-BASE-OC", {{LN(unit_value), "000000000000"}, {LN(item), pad("EST-ARRUELA", 16)}});  // 17
    event('C', "LINHA-OC", {{LN(line), "00"}, {LN(item), pad("NADA", 16)}});                   // 18
    run();
    EXPECT_EQ(result_after(4), "00000");
    EXPECT_EQ(after(4, LN(supplier_item), 6), "ARR-M8");
    EXPECT_EQ(after(5, LN(unit_value), 12), "000000000250");    // a new line at zero takes the quotation's
    EXPECT_EQ(after(6, LN(unit_value), 12), "000000000300");
    EXPECT_EQ(after(7, LN(factor), 15), "000000240000000");
    EXPECT_EQ(result_after(8), "00000");
    EXPECT_EQ(after(8, LN(factor), 15), "000000240000000");      // CHK00001 without a factor keeps it
    EXPECT_EQ(result_after(9), "02058");
    EXPECT_EQ(result_after(10), "00011");
    EXPECT_EQ(result_after(11), "00247");
    EXPECT_EQ(result_after(12), "02057");
    EXPECT_EQ(result_after(13), "00000");
    EXPECT_EQ(result_after(14), "00000");
    EXPECT_EQ(result_after(15), "00677");
    EXPECT_EQ(after(16, AT(lines_mode), 1), "A");
    EXPECT_EQ(after(17, LN(unit_value), 12), "000000000000");    // a stored line gets no proposal
    EXPECT_EQ(after(18, LN(item), 4), "NADA");                   // row 00 selects nothing
    EXPECT_EQ(after(18, AT(lines_mode), 1), "A");
}

TEST_P(Purp0008LinesTest, DeliveriesShowTheirInstalmentsStatus) {
    open_line("0000000052", "01");                                    // 1-3
    event('C', "WIN3-PURP0008");                                      // 4 delivery 01 on instalment 01
    event('C', "PARCELA-OC1", {{LN(installment), "02"}});             // 5 a new one: instalment 01 proposed
    event('C', "PARCELA-RC1", {{LN(req_index), "02"}});               // 6
    event('C', "PARCELA-RC1", {{LN(req_index), "03"}});               // 7
    open_line("0000000054", "01");                                    // 8-10
    event('C', "WIN3-PURP0008");                                      // 11 its instalment no longer open
    open_line("0000000053", "01");                                    // 12-14
    event('C', "WIN3-PURP0008");                                      // 15
    event('C', "PARCELA-OC1", {{LN(installment), "02"}});             // 16
    run();
    EXPECT_EQ(after(4, AT(inst_mode), 1), "A");
    EXPECT_EQ(after(4, LN(req_status), 21), "Parcialmente Atendida");
    EXPECT_EQ(after(4, AT(req_inst_count), 2), "02");
    EXPECT_EQ(after(4, LN(balance), 11), qty("00000025", "000"));
    EXPECT_EQ(after(5, AT(inst_mode), 1), "I");
    EXPECT_EQ(after(5, LN(req_status), 21), "Parcialmente Atendida");
    EXPECT_EQ(after(5, LN(need_date), 8) + after(5, LN(contract_date), 8) + after(5, LN(expected_date), 8),
              "201220262012202620122026");
    EXPECT_EQ(after(5, LN(ordered), 11), qty("00000060", "000"));
    EXPECT_EQ(after(6, LN(req_status), 21), "Em aberto            ");
    EXPECT_EQ(after(6, LN(ordered), 11), qty("00000050", "000"));
    EXPECT_EQ(after(7, LN(req_status), 21), "Inexistente          ");
    EXPECT_EQ(after(11, LN(req_status), 21), utf8_to_latin1("Já Atendida          "));
    EXPECT_EQ(after(11, LN(req_requested), 11), qty("00000010", "000"));
    EXPECT_EQ(after(11, LN(req_ordered), 11), qty("00000010", "000"));
    EXPECT_EQ(after(11, LN(req_open), 11), qty("00000000", "000"));
    EXPECT_EQ(after(15, LN(req_status), 21), "Linha da OC sem RC   ");
    EXPECT_EQ(after(16, LN(ordered), 11), qty("00000000", "000"));  // nothing proposed
}

TEST_P(Purp0008LinesTest, DeliveryQuantitiesAndDatesAreChecked) {
    parameters({{227, 'S'}});
    RecordingFake date_time{routines::STDR0005, [](Args a) {
                                text_store(a[3].bytes(), "00000");
                                return 0;
                            }};
    open_line("0000000052", "01");                                                          // 1-3
    event('C', "WIN3-PURP0008");                                                            // 4
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000004", "000")}, {LN(accepted), qty("00000006", "000")}});  // 5
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000004", "000")}, {LN(accepted), qty("00000000", "000")}});  // 6
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000061", "000")}});                      // 7 an existing one grows
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000031", "000")}, {AT(expediter_active), "N"}});  // 8
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000029", "000")}});                      // 9 lowered
    event('C', "PARCELA-OC", {{AT(inst_mode), "E"}, {AT(expediter_active), "S"}});          // 10 the only one
    event('C', "DATA-CONT-OC", {{AT(inst_mode), "A"}, {LN(contract_date), "30112026"}});    // 11
    event('C', "DATA-CONT-OC", {{LN(contract_date), "02122026"}});                          // 12 existing
    event('C', "PARCELA-OC1", {{LN(installment), "02"}});                                   // 13 new
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000000", "000")}});                      // 14
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000061", "000")}});                      // 15
    event('C', "PARCELA-RC", {{LN(req_index), "03"}});                                      // 16
    event('C', "DATA-CONT-OC", {{LN(contract_date), "02122026"}});                          // 17 new
    open_line("0000000053", "01");                                                          // 18-20
    event('C', "WIN3-PURP0008");                                                            // 21
    event('C', "DATA-CONT-OC", {{LN(contract_date), "30112026"}});                          // 22
    event('C', "DATA-CONT-OC", {{LN(contract_date), "01122026"}});                          // 23
    run();
    EXPECT_EQ(result_after(5), "00245");
    EXPECT_EQ(result_after(6), "00268");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(result_after(8), "01785");
    EXPECT_EQ(result_after(9), "00000");
    EXPECT_EQ(result_after(10), "00269");
    EXPECT_EQ(result_after(11), "00243");
    EXPECT_EQ(result_after(12), "00000");
    EXPECT_EQ(result_after(14), "00244");
    EXPECT_EQ(result_after(15), "00246");
    EXPECT_EQ(result_after(16), "00242");
    EXPECT_EQ(result_after(17), "00000");
    EXPECT_EQ(result_after(22), "01615");
    EXPECT_EQ(result_after(23), "00000");
    // The further date check of the contract date only for a new delivery
    // (step 17); steps 12, 22 and 23 are an existing delivery's.
    std::size_t threes = 0;
    for (const auto& c : date_time.calls()) threes += c.args[0] == "3";
    EXPECT_EQ(threes, 1u);
}

TEST_P(Purp0008LinesTest, DeliverySavesWriteTheLineOnceAndKeepTheGridsInStep) {
    open_line("0000000052", "02");                                         // 1-3
    event('C', "NUMERO-RC", {{LN(requisition), "0000000888"}});            // 4
    event('C', "WIN3-PURP0008");                                           // 5 instalment 01 proposed: 60
    event('C', "PARCELA-RC");                                              // 6
    event('C', "QTD-ENC-OC");                                              // 7
    event('P', "WIN3-PURP0008", {{LN(unit_value), "000000001000"}});       // 8 line and delivery
    event('C', "PARCELA-OC1", {{LN(installment), "02"}});                  // 9 instalment 02 now first
    event('C', "PARCELA-RC");                                              // 10
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000020", "000")}});     // 11
    event('P', "WIN3-PURP0008");                                           // 12
    event('C', "PARCELA-OC1", {{LN(installment), "01"}});                  // 13
    event('C', "PARCELA-OC", {{AT(inst_mode), "E"}});                      // 14
    event('P', "WIN3-PURP0008", {{AT(inst_mode), "E"}, {LN(ordered), qty("00000001", "000")}});  // 15
    event('C', "WIN2-PURP0008");                                           // 16 the lines read again
    run();
    EXPECT_EQ(result_after(8), "00000");
    EXPECT_EQ(after(8, AT(line_count), 2), "02");
    EXPECT_EQ(after(8, ROW(2, in_use), 1), "X");
    EXPECT_EQ(after(8, ROW(2, deliveries), 2), "01");
    EXPECT_EQ(after(8, ROW(2, total), 11), qty("00000060", "000"));
    EXPECT_EQ(after(8, AT(req_inst_count), 2), "01");                     // instalment 01 fully ordered
    EXPECT_EQ(after(8, INST(1, number), 2), "02");
    EXPECT_EQ(after(8, INST(2, in_use), 1), " ");
    EXPECT_EQ(after(8, LN(req_status), 21), utf8_to_latin1("Já Atendida          "));  // its own, no longer open
    EXPECT_EQ(result_after(12), "00000");
    EXPECT_EQ(after(12, INST(1, ordered), 11), qty("00000020", "000"));   // partly ordered
    EXPECT_EQ(after(12, INST(1, open), 11), qty("00000030", "000"));
    EXPECT_EQ(after(12, ROW(2, deliveries), 2), "02");
    EXPECT_EQ(after(12, ROW(2, total), 11), qty("00000080", "000"));
    EXPECT_EQ(result_after(15), "00000");
    EXPECT_EQ(after(15, ROW(2, deliveries), 2), "01");
    EXPECT_EQ(after(15, ROW(2, total), 11), qty("00000020", "000"));      // less the 60 as loaded
    EXPECT_EQ(after(15, ROW(2, total_2), 11), qty("00000020", "000"));
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000052'"), "2");
    EXPECT_EQ(count("SUPAOCPC WHERE AOCPC_OC = '0000000052' AND AOCPC_LINHA_OC = '02'"), "1");
    EXPECT_EQ(one("SELECT AOCCD_QTD_LINHAS FROM SUPAOCCD WHERE AOCCD_OC = '0000000052'"), "02");
    // Instalment 01 had 40 on orders; its delivery of 60 was added and then
    // removed again.
    EXPECT_EQ(one("SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '0000000888' "
                  "ORDER BY ARCPC_PARCELA"),
              "40");
    // The line keeps the requisition's destination and drawing revision, and
    // shows them when it is read again.
    EXPECT_EQ(one("SELECT AOCIT_DESTINO FROM SUPAOCIT WHERE AOCIT_OC = '0000000052' AND AOCIT_LINHA_OC = '02'"), "07");
    EXPECT_EQ(one("SELECT AOCIT_REV_DESC FROM SUPAOCIT WHERE AOCIT_OC = '0000000052' AND AOCIT_LINHA_OC = '02'"), "B2");
    EXPECT_EQ(one("SELECT AOCIT_RC FROM SUPAOCIT WHERE AOCIT_OC = '0000000052' AND AOCIT_LINHA_OC = '02'"),
              "0000000888");
    EXPECT_EQ(after(16, ROW(2, destination), 2), "07");
    EXPECT_EQ(after(16, ROW(2, drawing_revision), 2), "B2");
}

TEST_P(Purp0008LinesTest, RemovedOrLoweredDeliveriesGiveTheirQuantityBackToTheRequisition) {
    open_line("0000000052", "01");                                                     // 1-3
    event('C', "WIN3-PURP0008");                                                       // 4 delivery 01: 30 of 888/01
    event('C', "QTD-ENC-OC", {{AT(inst_mode), "A"}, {LN(ordered), qty("00000020", "000")}});  // 5
    event('P', "WIN3-PURP0008", {{AT(inst_mode), "A"}});                               // 6 lowered by 10
    event('P', "WIN2-PURP0008", {{AT(lines_mode), "E"}});                              // 7 the line: 20 more
    open_order("0000000054");                                                          // 8 10 of 891/01
    fe.answer('S');                                                                    // "Confirma a Exclusão ?"
    event('C', "EXCLUSAO", {{AT(mode), "E"}});                                         // 9
    event('P', "WIN-PURP0008");                                                        // 10
    run();
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(result_after(10), "00000");
    const auto attended = [&](const char* requisition) {
        return one(std::string("SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '") +
                   requisition + "' AND ARCPC_PARCELA = '01'");
    };
    EXPECT_EQ(attended("0000000888"), "10");   // 40 less 10 less 20
    EXPECT_EQ(attended("0000000891"), "0");    // the order's only delivery
    EXPECT_EQ(attended("0000000892"), "0");    // untouched
    EXPECT_EQ(count("SUPAOCPC WHERE AOCPC_OC IN ('0000000052', '0000000054')"), "0");
}

TEST_P(Purp0008LinesTest, ANewLinesDeliverySaveChecksItsUnitValueAgain) {
    open_line("0000000052", "02");                                         // 1-3
    event('C', "NUMERO-RC", {{LN(requisition), "0000000888"}});            // 4
    event('C', "WIN3-PURP0008");                                           // 5
    event('C', "PARCELA-RC");                                              // 6
    event('C', "QTD-ENC-OC");                                              // 7
    event('P', "WIN3-PURP0008", {{LN(unit_value), "000000000000"}});       // 8
    run();
    EXPECT_EQ(result_after(8), "00247");
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000052'"), "1");
    EXPECT_EQ(one("SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '0000000888' "
                  "AND ARCPC_PARCELA = '01'"),
              "40");
}

// F5 on a new line, which is written with its first delivery: a blank
// application is named; with one, F5 says where the line is saved; nothing
// is written either way.
TEST_P(Purp0008LinesTest, F5OnANewLineSaysWhatItLacksOrWhereItIsSaved) {
    const std::string lines_before = count("SUPAOCIT WHERE AOCIT_OC = '0000000053'");
    open_line("0000000053", "02");                                                 // 1-3
    event('C', "CODIGO-ITEM", {{LN(item), pad("EST-ARRUELA", 16)}});               // 4
    event('P', "WIN2-PURP0008", {{LN(application), pad("", 15)}});                 // 5
    event('P', "WIN2-PURP0008", {{LN(application), pad("MANUTENCAO", 15)}});       // 6
    run();
    EXPECT_EQ(after(3, AT(lines_mode), 1), "I");
    EXPECT_EQ(result_after(5), "00407");
    EXPECT_EQ(fe.screen_at(5).message, "LINHA 02: Aplicação não pode ser espaço");
    // The refusal brings the cursor to the application.
    ASSERT_TRUE(fe.screen_at(5).refused_field.has_value());
    EXPECT_EQ(fe.screen_at(5).refused_field->offset, LN(application));
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(fe.screen_at(6).message, "LINHA 02: gravada com a sua primeira entrega (F6)");
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000053'"), lines_before);
}

// A line of an item takes the item's destination and its account from the
// item's data; it is written with its first delivery only with an
// application and a destination, and a changed line keeps its application.
TEST_P(Purp0008LinesTest, ALineIsWrittenOnlyWithItsApplicationAndADestination) {
    const screen::FieldSetting value{LN(unit_value), "000000000100"};
    const screen::FieldSetting application{LN(application), pad("MANUTENCAO", 15)};
    open_line("0000000053", "02");                                         // 1-3
    event('C', "CODIGO-ITEM", {{LN(item), pad("EST-PARAFUSO", 16)}});      // 4 no destination
    event('C', "WIN3-PURP0008");                                           // 5
    event('C', "PARCELA-RC");                                              // 6
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000005", "000")}});     // 7
    event('P', "WIN3-PURP0008", {value, application});                     // 8 refused: 35
    event('C', "CODIGO-ITEM", {{LN(item), pad("EST-ARRUELA", 16)}});       // 9 the stock
    event('C', "WIN3-PURP0008");                                           // 10
    event('C', "PARCELA-RC");                                              // 11
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000005", "000")}});     // 12
    event('P', "WIN3-PURP0008", {value, {LN(application), pad("", 15)}});  // 13 refused: 407
    event('P', "WIN3-PURP0008", {value, application});                     // 14 written
    event('P', "WIN2-PURP0008", {{AT(lines_mode), "A"}, {LN(application), pad("", 15)}});  // 15 refused: 407
    run();
    EXPECT_EQ(after(4, LN(destination), 2), "  ");
    EXPECT_EQ(result_after(8), "00035");
    EXPECT_EQ(fe.screen_at(8).message, "ITEM EST-PARAFUSO: sem Destino; cadastre-o nos Dados do Item");
    EXPECT_EQ(after(9, LN(destination), 2), "01");
    EXPECT_EQ(after(9, LN(account), 11), "1.1.4.01   ");                  // a stock destination: the stock account
    EXPECT_EQ(result_after(13), "00407");
    EXPECT_EQ(result_after(14), "00000");
    const auto stored = [&](const char* column) {
        return one(std::string("SELECT ") + column +
                   " FROM SUPAOCIT WHERE AOCIT_OC = '0000000053' AND AOCIT_LINHA_OC = '02'");
    };
    EXPECT_EQ(stored("AOCIT_ITEM") + "|" + stored("AOCIT_APLICACAO") + "|" + stored("AOCIT_DESTINO"),
              "EST-ARRUELA|MANUTENCAO|01");
    EXPECT_EQ(count("SUPAOCPC WHERE AOCPC_OC = '0000000053' AND AOCPC_LINHA_OC = '02'"), "1");
    EXPECT_EQ(result_after(15), "00407");
    EXPECT_EQ(stored("AOCIT_APLICACAO"), "MANUTENCAO");
    for (std::size_t step : {13u, 15u}) {
        ASSERT_TRUE(fe.screen_at(step).refused_field.has_value()) << step;
        EXPECT_EQ(fe.screen_at(step).refused_field->offset, LN(application)) << step;
    }
}

// A line written with its first delivery is a stored line from then on:
// back in the lines window it is in mode "A", and F5 writes a value changed
// on it (never "gravada com a sua primeira entrega" over a lost change).
TEST_P(Purp0008LinesTest, ALineWrittenWithItsFirstDeliveryIsThenChangedByF5) {
    new_washer_line_delivery();  // 1-7
    event('P', "WIN3-PURP0008", {{LN(unit_value), "000000000100"},
                                 {LN(application), pad("MANUTENCAO", 15)}});  // 8 written
    event('P', "WIN2-PURP0008", {{LN(unit_value), "000000000250"}});       // 9 changed
    run();
    ASSERT_EQ(result_after(8), "00000");
    EXPECT_EQ(after(8, AT(lines_mode), 1), "A");
    EXPECT_EQ(result_after(9), "00000");
    EXPECT_EQ(one("SELECT CAST(AOCIT_VALOR_UNI * 100 AS INTEGER) FROM SUPAOCIT WHERE AOCIT_OC = '0000000053' AND "
                  "AOCIT_LINHA_OC = '02'"),
              "250");
}

// A new line is drawn on the requisition its step read: a number typed
// over it without leaving the field refuses the save, named, the cursor on
// the requisition, and no line is written.
TEST_P(Purp0008LinesTest, ANewLinesRequisitionTypedWithoutItsStepIsRefused) {
    new_washer_line_delivery();  // 1-7
    event('P', "WIN3-PURP0008", {{LN(unit_value), "000000000100"},
                                 {LN(application), pad("MANUTENCAO", 15)},
                                 {LN(requisition), "0000000888"}});               // 8
    run();
    ASSERT_EQ(result_after(7), "00000");
    EXPECT_EQ(result_after(8), "00003");
    EXPECT_EQ(fe.screen_at(8).message, "Requisição 0000000888: não conferida; deixe o campo para lê-la");
    ASSERT_TRUE(fe.screen_at(8).refused_field.has_value());
    EXPECT_EQ(fe.screen_at(8).refused_field->offset, LN(requisition));
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000053' AND AOCIT_LINHA_OC = '02'"), "0");
}

// Every code a line writes is checked again by F5: a code typed without
// leaving its field is refused by the save of a changed line (F5 in the
// lines) and of a new line (F5 on its first delivery), named with its
// field and code, the cursor put on the field; nothing is written.
TEST_P(Purp0008LinesTest, ALineSaveRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;  // no register of the fixture holds it
    };
    const Case cases[] = {
        {"Item", LN(item), 16, "NAO-EXISTE"},
        {"Aplicação", LN(application), 15, "NAOEXISTE"},
        {"Requisitante", LN(requester), 8, "NINGUEM"},
        {"UM compra", LN(purchase_unit), 4, "ZZ"},
        {"Referência", LN(reference), 2, "Z9"},
        {"Moeda", LN(currency), 5, "ZZZ"},
    };
    const auto line_01 = [&](const char* column) {
        return one(std::string("SELECT ") + column +
                   " FROM SUPAOCIT WHERE AOCIT_OC = '0000000053' AND AOCIT_LINHA_OC = '01'");
    };
    const std::string stored = line_01("AOCIT_ITEM") + "|" + line_01("AOCIT_APLICACAO") + "|" +
                               line_01("AOCIT_UM_COMPRA") + "|" + line_01("AOCIT_MOEDA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string named = std::string(c.label) + " " + c.code + ":";
        // A changed line.
        restart();
        open_line("0000000053", "01");                                               // 1-3
        event('P', "WIN2-PURP0008", {{c.offset, pad(c.code, c.width)}});             // 4
        run();
        ASSERT_EQ(after(3, AT(lines_mode), 1), "A");
        EXPECT_NE(result_after(4), "00000");
        EXPECT_EQ(message_after(4).rfind(named, 0), 0u) << message_after(4);
        ASSERT_TRUE(fe.screen_at(4).refused_field.has_value());
        EXPECT_EQ(fe.screen_at(4).refused_field->offset, c.offset);
        // A new line with its first delivery.
        restart();
        new_washer_line_delivery();  // 1-7
        event('P', "WIN3-PURP0008", {{LN(unit_value), "000000000100"},
                                     {LN(application), pad("MANUTENCAO", 15)},
                                     {c.offset, pad(c.code, c.width)}});              // 8
        run();
        ASSERT_EQ(result_after(7), "00000");
        EXPECT_NE(result_after(8), "00000");
        EXPECT_EQ(message_after(8).rfind(named, 0), 0u) << message_after(8);
        EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000053' AND AOCIT_LINHA_OC = '02'"), "0");
        EXPECT_EQ(count("SUPAOCPC WHERE AOCPC_OC = '0000000053' AND AOCPC_LINHA_OC = '02'"), "0");
    }
    EXPECT_EQ(line_01("AOCIT_ITEM") + "|" + line_01("AOCIT_APLICACAO") + "|" + line_01("AOCIT_UM_COMPRA") + "|" +
                  line_01("AOCIT_MOEDA"),
              stored);
}

// A delivery lowered on a fully ordered instalment gives the quantity back
// and the window shows it open again.
TEST_P(Purp0008LinesTest, ALoweredDeliveryShowsItsInstalmentOpenAgain) {
    open_line("0000000054", "01");                                                     // 1-3
    event('C', "WIN3-PURP0008");                                                       // 4 10 of 891/01
    event('C', "QTD-ENC-OC", {{AT(inst_mode), "A"}, {LN(ordered), qty("00000007", "000")}});  // 5
    event('P', "WIN3-PURP0008", {{AT(inst_mode), "A"}});                               // 6 lowered to 7
    run();
    EXPECT_EQ(after(4, LN(req_status), 21), utf8_to_latin1("Já Atendida          "));
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(after(6, LN(req_status), 21), "Parcialmente Atendida");
    EXPECT_EQ(after(6, LN(req_ordered), 11), qty("00000007", "000"));
    EXPECT_EQ(after(6, LN(req_open), 11), qty("00000003", "000"));
    EXPECT_EQ(after(6, AT(req_inst_count), 2), "01");
    EXPECT_EQ(after(6, LN(ordered), 11), qty("00000007", "000"));
    EXPECT_EQ(after(6, ROW(1, total), 11), qty("00000007", "000"));
}

TEST_P(Purp0008LinesTest, RemovalsPassTheirCodesAndAFailedDeliveryLeavesNothing) {
    RecordingFake line_removal{routines::DA056R01};
    RecordingFake delivery_removal{routines::DA057R01};
    RecordingFake delivery_insert{routines::DA057N01, [](Args) { return 99; }};
    open_line("0000000053", "01");                                         // 1-3
    event('C', "WIN3-PURP0008");                                           // 4
    event('C', "PARCELA-OC", {{AT(inst_mode), "E"}});                      // 5 two lines, one delivery: 269
    event('P', "WIN3-PURP0008", {{AT(inst_mode), "E"}});                   // 6 refused: not checked
    event('P', "WIN2-PURP0008", {{AT(lines_mode), "E"}});                  // 7
    event('C', "LINHA-OC", {{LN(line), "02"}});                            // 8
    event('C', "CODIGO-ITEM", {{LN(item), pad("EST-ARRUELA", 16)}});                // 9
    event('C', "WIN3-PURP0008");                                           // 10
    event('C', "PARCELA-RC");                                              // 11
    event('C', "QTD-ENC-OC", {{LN(ordered), qty("00000005", "000")}});     // 12
    event('P', "WIN3-PURP0008",
          {{LN(unit_value), "000000000100"}, {LN(application), pad("MANUTENCAO", 15)}});  // 13 the insert fails
    run();
    EXPECT_EQ(result_after(5), "00269");
    EXPECT_EQ(result_after(6), "00003");
    EXPECT_TRUE(delivery_removal.calls().empty());
    ASSERT_EQ(line_removal.calls().size(), 1u);
    EXPECT_EQ(line_removal.calls()[0].args[0], "2");
    EXPECT_EQ(line_removal.calls()[0].args[4], "01");                    // the count already lowered
    EXPECT_EQ(after(7, ROW(1, in_use), 1), " ");
    EXPECT_EQ(after(7, AT(line_count), 2), "01");
    EXPECT_EQ(after(7, AT(lines_last), 4), "0003");
    ASSERT_EQ(delivery_insert.calls().size(), 1u);
    EXPECT_NE(result_after(13), "00000");
    EXPECT_EQ(after(13, AT(line_count), 2), "01");
    EXPECT_EQ(after(13, ROW(2, in_use), 1), " ");
    EXPECT_EQ(after(13, LN(deliveries), 2), "00");
    EXPECT_EQ(after(13, AT(deliveries_count), 2), "00");
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000053' AND AOCIT_LINHA_OC = '02'"), "0");
}

TEST_P(Purp0008LinesTest, ADeliveryRemovalPassesCodeThreeOnlyAfterItsCheck) {
    RecordingFake delivery_removal{routines::DA057R01};
    open_line("0000000052", "01");                                          // 1-3
    event('C', "WIN3-PURP0008", {{LN(deliveries), "02"}});                  // 4
    event('C', "PARCELA-OC", {{AT(inst_mode), "E"}, {LN(deliveries), "02"}});  // 5
    event('P', "WIN3-PURP0008", {{AT(inst_mode), "E"}});                    // 6
    run();
    EXPECT_EQ(result_after(5), "00000");
    EXPECT_EQ(result_after(6), "00000");
    ASSERT_EQ(delivery_removal.calls().size(), 1u);
    EXPECT_EQ(delivery_removal.calls()[0].args[0], "3");
    EXPECT_EQ(delivery_removal.calls()[0].args[13], qty("00000030", "000"));  // as loaded
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0008Test);
ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0008LinesTest);
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT
#undef LN
#undef ROW
#undef INST
