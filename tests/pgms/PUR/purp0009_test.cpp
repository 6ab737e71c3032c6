// The orders-from-a-collection screen PURP0009 through the scripted front
// end, on both back ends: the collection's refusals, the header's checks
// (expediter, number, limits, the supplier's carrier), the generation of one
// order with a line and a delivery per requisition in one transaction, the
// gate on what the screen holds, the releases and the remembered choices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/PUR/PURP0009.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/INS/DA057N02.hpp"
#include "routines/PUR/PURV0009.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/PUR/code_refusal.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0009_test {
namespace {

using B = Purp0009Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)

// Collection 901 of buyer 01 asks supplier 00310 (terms: FOB, carrier
// 00311, least 1000,00, no most) for requisitions 41-43 at 400,00 each and
// supplier 00320 (its expediter inactive) for 41; collection 902 belongs to
// the inactive buyer 09; collection 903 has no letters.
class Purp0009Test : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    Purp0009Test() : RegisterScreenTest(kPurp0009Path, AT(result), AT(mode), routines::CHK00056) {}

    std::string fixture_sql() const override {
        std::string sql =
            "INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES "
            "('01', 'Ana Souza', 'S'), ('09', 'Pedro Antigo', 'N');\n"
            "INSERT INTO SUPADILI (ADILI_CODIGO, ADILI_NOME, ADILI_ATIVO) VALUES ('01', 'Marta', 'S'), "
            "('08', 'Joao', 'N');\n"
            "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES "
            "('F', '00310', 'Acos Paulista', 'AT', '01'), ('F', '00320', 'Sem Diligencia', 'AT', '08'), "
            "('T', '00311', 'Rapido Sul', 'AT', '  '), ('T', '00312', 'Parado', 'IN', '  ');\n"
            "INSERT INTO SUPAEMCP (AEMCP_TIPO, AEMCP_CODIGO, AEMCP_PRAZO_PAG, AEMCP_COND_TRANSP, AEMCP_TRANS, "
            "AEMCP_VALOR_MIN, AEMCP_VALOR_MAX) VALUES ('F', '00310', '30', 'FOB', '00311', 1000.00, 0);\n"
            "INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO) VALUES ('01', 'Matriz'), ('02', 'Filial');\n"
            "INSERT INTO SUPACTRA (ACTRA_CODIGO, ACTRA_DESCRICAO) VALUES ('CIF', 'Frete pago'), "
            "('FOB', 'Frete a pagar');\n"
            "INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('30', '30 dias', '1');\n"
            "INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES "
            "('01', 'UNID01  ', 'OC ', '0000000200');\n"
            "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_COMMC_CODE) VALUES "
            "('PARAFUSO        ', 'Parafuso M8', '7318      ');\n"
            "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES "
            "('01', 'UNID01  ', 'PARAFUSO        ', 'N');\n"
            "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('MANUT          ', 'A');\n"
            "INSERT INTO GRLAAPDT (AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_APLICACAO, AAPDT_PERMITE_OC) VALUES "
            "('01', 'UNID01  ', 'MANUT          ', 'S');\n"
            "INSERT INTO SUPACOCD (ACOCD_EMPRESA, ACOCD_UNIDADE, ACOCD_NUM_COLETA, ACOCD_COMPRADOR, ACOCD_REVISAO, "
            "ACOCD_DATA_CAD, ACOCD_DATA_ATU, ACOCD_DATA_FEC) VALUES "
            "('01', 'UNID01  ', '0000000901', '01', '00', '20261201', '20261201', '00000000'), "
            "('01', 'UNID01  ', '0000000902', '09', '00', '20261201', '20261201', '00000000'), "
            "('01', 'UNID01  ', '0000000903', '01', '00', '20261201', '20261201', '00000000');\n"
            "INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
            "AITFR_DT_ULT_COTA, AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, "
            "AITFR_COND_PAG, AITFR_ITEM_FORN) VALUES "
            "('01', 'UNID01  ', 'PARAFUSO        ', 'F', '00310', '20261205', '010', 1, 400, '00000', '30', 'P'), "
            "('01', 'UNID01  ', 'PARAFUSO        ', 'F', '00320', '20261205', '010', 1, 300, '00000', '30', 'Q');\n";
        for (const char* rc : {"0000000041", "0000000042", "0000000043"}) {
            sql += std::string("INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, "
                               "ARCCD_REVISAO, ARCCD_COMPRADOR, ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_CONT_CONTAB, "
                               "ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, ARCCD_REQUISITANTE, ARCCD_REV_DESC, "
                               "ARCCD_NRO_PARCELAS) VALUES ('01', 'UNID01  ', '") +
                   rc +
                   "', 'PARAFUSO        ', '00', '01', '20261120', '20261121', '31101001   ', 'MANUT          ', "
                   "'01', 'PC  ', 'JOSE    ', '00', '01');\n"
                   "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
                   "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES ('01', 'UNID01  ', '" +
                   rc + "', '01', '20261220', 1, 0);\n"
                        "INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, "
                        "ACOLE_COD_EMPR, ACOLE_RC, ACOLE_STATUS, ACOLE_DATA_ENV) VALUES ('01', 'UNID01  ', "
                        "'0000000901', 'F', '00310', '" +
                   rc + "', ' ', '20261201');\n";
        }
        sql += "INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, "
               "ACOLE_COD_EMPR, ACOLE_RC, ACOLE_STATUS, ACOLE_DATA_ENV) VALUES "
               "('01', 'UNID01  ', '0000000901', 'F', '00320', '0000000041', ' ', '20261201'), "
               "('01', 'UNID01  ', '0000000902', 'F', '00310', '0000000041', ' ', '20261201');\n";
        return sql;
    }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
        fix_clock("20261214103000000000 ");
    }
    void TearDown() override {
        for (const char* list : {"CBXP0016", "CBXP0017"}) cancel(std::string("PGMS\\CBX\\") + list + ".DLL");
        cancel(routines::PURV0009);
        cancel(routines::CHK00050);
        RegisterScreenTest::TearDown();
    }
    std::string count(const std::string& where) { return std::to_string(erp::testing::row_count(ctx(), where)); }
    void collection(const char* number) { event('C', "NUMERO-COLETA", {{AT(collection), number}}); }
    // Rows read, row n chosen, header and lines built: four steps.
    void choose(const char* row) {
        event('C', "COD-EMPRESA");
        event('C', "HEADER-OC", {{AT(selected_row), row}});
        event('C', "LINHAS-OC");
    }

    SessionRecord& session = area;
};

TEST_P(Purp0009Test, OneOrderWithALineAndADeliveryPerRequisition) {
    RecordingFake release{routines::DA019R01};
    collection("0000000901");           // 1
    choose("001");                      // 2-4
    event('P', "WIN-PURP0009");         // 5
    run();
    for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(result_after(n), "00000") << n;
    EXPECT_EQ(after(1, AT(mode), 1), "A");
    EXPECT_EQ(after(2, AT(row_count), 3), "002");
    EXPECT_EQ(after(3, AT(h_supplier), 5), "00310");
    EXPECT_EQ(after(3, AT(h_total), 12), "000000120000");
    EXPECT_EQ(after(3, AT(h_freight), 3), "FOB");  // the supplier's terms: at least 1000,00, no most
    EXPECT_EQ(after(3, AT(h_carrier), 5), "00311");
    EXPECT_EQ(after(4, AT(line_count), 5), "00003");
    EXPECT_EQ(after(5, AT(h_line_sequence), 2), "03");
    EXPECT_EQ(count("SUPAOCCD"), "1");
    EXPECT_EQ(one("SELECT AOCCD_OC FROM SUPAOCCD"), "0000000201");
    EXPECT_EQ(one("SELECT AOCCD_DATA_EMISSAO FROM SUPAOCCD"), "20261214");
    EXPECT_EQ(one("SELECT AOCCD_COND_TRANSP FROM SUPAOCCD"), "FOB");
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000201'"), "3");
    EXPECT_EQ(one("SELECT AOCIT_RC FROM SUPAOCIT WHERE AOCIT_LINHA_OC = '03'"), "0000000043");
    EXPECT_EQ(count("SUPAOCPC WHERE AOCPC_OC = '0000000201'"), "3");
    // After the commit the collection, its requisitions and the order go.
    std::vector<std::string> released;
    for (const auto& c : release.calls()) released.push_back(c.args[0] + c.args[3]);
    ASSERT_GE(released.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(released.begin(), released.begin() + 3),
              (std::vector<std::string>{"2SUPACOCD", "2SUPARCCD", "2SUPAOCCD"}));
}

TEST_P(Purp0009Test, TheCollectionsAndTheHeadersRefusals) {
    RecordingFake numbers{routines::CHK00202, [](Args a) {
                              text_store(a[3].bytes(), "00000");
                              return 0;
                          }};
    collection("0000000902");                              // 1
    collection("0000000903");                              // 2
    event('C', "COD-EMPRESA");                             // 3
    collection("0000000901");                              // 4
    event('C', "COD-EMPRESA");                             // 5
    event('C', "HEADER-OC", {{AT(selected_row), "002"}});  // 6 the inactive expediter
    event('P', "WIN-PURP0009");                            // 7
    run();
    EXPECT_EQ(result_after(1), "01807");
    EXPECT_EQ(result_after(3), "01377");
    EXPECT_EQ(result_after(6), "01780");
    EXPECT_TRUE(numbers.calls().empty());  // stopped before a number is asked for
    EXPECT_EQ(result_after(7), "01780");
    EXPECT_EQ(count("SUPAOCCD"), "0");
}

TEST_P(Purp0009Test, TheSuppliersLimitsAndCarrier) {
    struct Case {
        const char* terms;  // UPDATE of SUPAEMCP, or DELETE
        const char* rc;
        const char* freight;
        const char* carrier;
    } cases[] = {
        {"UPDATE SUPAEMCP SET AEMCP_VALOR_MIN = 1300", "01381", "FOB", "00000"},
        {"UPDATE SUPAEMCP SET AEMCP_VALOR_MIN = 0, AEMCP_VALOR_MAX = 1100", "01380", "FOB", "00000"},
        {"UPDATE SUPAEMCP SET AEMCP_TRANS = '00399'", "01382", "FOB", "00000"},
        {"UPDATE SUPAEMCP SET AEMCP_TRANS = '00312'", "01014", "FOB", "00000"},
        // without terms: the screen's freight condition and carrier, no message
        {"DELETE FROM SUPAEMCP", "00000", "CIF", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terms);
        ASSERT_EQ(db->exec(c.terms), "");
        restart();
        collection("0000000901");
        event('C', "COD-EMPRESA");
        event('C', "HEADER-OC", {{AT(selected_row), "001"}, {AT(freight_choice), "CIF"}});  // 3
        run();
        EXPECT_EQ(result_after(3), c.rc);
        EXPECT_EQ(after(3, AT(h_freight), 3), c.freight);
        EXPECT_EQ(after(3, AT(h_carrier), 5), c.carrier);
        ASSERT_EQ(db->exec("DELETE FROM SUPAEMCP"), "");
        ASSERT_EQ(db->exec("INSERT INTO SUPAEMCP (AEMCP_TIPO, AEMCP_CODIGO, AEMCP_PRAZO_PAG, "
                           "AEMCP_COND_TRANSP, AEMCP_TRANS, AEMCP_VALOR_MIN, AEMCP_VALOR_MAX) VALUES "
                           "('F', '00310', '30', 'FOB', '00311', 1000.00, 0);"),
                  "");
    }
}

TEST_P(Purp0009Test, OnlyWhatTheScreenHoldsIsGenerated) {
    collection("0000000901");                              // 1
    event('P', "WIN-PURP0009");                            // 2 no rows read
    event('C', "COD-EMPRESA");                             // 3
    event('C', "HEADER-OC", {{AT(selected_row), "001"}});  // 4
    event('P', "WIN-PURP0009");                            // 5 no lines
    event('C', "LINHAS-OC");                               // 6
    event('C', "HEADER-OC", {{AT(selected_row), "002"}});  // 7 another row refused
    event('P', "WIN-PURP0009");                            // 8
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(result_after(5), "00003");
    EXPECT_EQ(result_after(6), "00000");
    EXPECT_EQ(result_after(8), "01780");
    EXPECT_EQ(count("SUPAOCCD"), "0");
}

TEST_P(Purp0009Test, ReleasingTheCollectionKeepsTheOrder) {
    RecordingFake release{routines::DA019R01};
    event('B', "SUPACOCD");
    event('B', "SUPAOCCD");
    run();
    ASSERT_GE(release.calls().size(), 3u);
    EXPECT_EQ(release.calls()[0].args[3], "SUPACOCD");
    EXPECT_EQ(release.calls()[1].args[3], "SUPARCCD");
    EXPECT_EQ(release.calls()[2].args[3], "SUPAOCCD");
}

TEST_P(Purp0009Test, TheChoicesAreRemembered) {
    run();  // no settings: the first place and freight condition
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[0], "I");
    EXPECT_EQ(settings.calls()[1].args[3].substr(0, 15), " 010101CIF00000");
    restart();
    stored_settings = "N020202FOB00311";
    settings.clear();
    run();
    EXPECT_EQ(after(0, AT(order_type), 1), "N");
    EXPECT_EQ(after(0, AT(delivery_choice), 2), "02");
    EXPECT_EQ(after(0, AT(freight_choice), 3), "FOB");
    EXPECT_EQ(after(0, AT(carrier_choice), 5), "00311");
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[0], "A");
    EXPECT_EQ(settings.calls()[1].args[3].substr(0, 15), "N020202FOB00311");
}

TEST_P(Purp0009Test, AFailingWriterRollsTheOrderBack) {
    RecordingFake delivery{routines::DA057N02, [](Args) { return -1; }};
    collection("0000000901");
    choose("001");
    event('P', "WIN-PURP0009");  // 5
    run();
    EXPECT_EQ(result_after(5), "00003");
    EXPECT_EQ(after(5, AT(line_count), 5), "00003");
    EXPECT_EQ(count("SUPAOCCD"), "0");
    EXPECT_EQ(count("SUPAOCIT"), "0");
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS"), "0000000200");
}

// The generation checks again the places, the freight condition and the
// carrier it writes: a code typed without its check, or removed from its
// register after its field was left (while a lookup window stood open),
// refuses it, named with its field and code, the text beside it cleared,
// the cursor on it, no order written.
TEST_P(Purp0009Test, TheGenerationRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;     // typed over the field at the generation, or nullptr: as it stands
        const char* shown;    // the code the message names
        std::size_t described;
        const char* removal;  // SQL run while the lookup window stands open
        const char* restore;
    };
    const Case cases[] = {
        {"Local de entrega", AT(delivery_choice), 2, "07", "07", AT(delivery_text), nullptr, nullptr},
        {"Local de cobrança", AT(collection_choice), 2, "08", "08", AT(collection_text), nullptr, nullptr},
        {"Condição de transporte", AT(freight_choice), 3, "XYZ", "XYZ", AT(freight_text), nullptr, nullptr},
        {"Transportadora", AT(carrier_choice), 5, "00399", "00399", AT(carrier_name), nullptr, nullptr},
        {"Local de entrega", AT(delivery_choice), 2, nullptr, "01", AT(delivery_text),
         "DELETE FROM SUPALOCL WHERE ALOCL_CODIGO = '01';\n",
         "INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO) VALUES ('01', 'Matriz');\n"},
        {"Condição de transporte", AT(freight_choice), 3, nullptr, "CIF", AT(freight_text),
         "DELETE FROM SUPACTRA WHERE ACTRA_CODIGO = 'CIF';\n",
         "INSERT INTO SUPACTRA (ACTRA_CODIGO, ACTRA_DESCRICAO) VALUES ('CIF', 'Frete pago');\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.shown);
        restart();
        RecordingFake orders_window{"PGMS\\LKP\\LKPW0056.DLL", [this, &c](Args) {
                                        db->exec(c.removal);
                                        return 0;
                                    }};
        collection("0000000901");                               // 1
        choose("001");                                          // 2-4
        if (c.removal) event('C', "WIN-LKPW0056");              // 5 the code goes
        if (c.code)
            event('P', "WIN-PURP0009", {{c.offset, pad(c.code, c.width)}});
        else
            event('P', "WIN-PURP0009");
        run();
        if (c.restore) db->exec(c.restore);
        const std::size_t saved = c.removal ? 6 : 5;
        EXPECT_EQ(result_after(4), "00000");
        EXPECT_NE(result_after(saved), "00000");
        expect_code_refused(fe, saved, message_after(saved), c.label, c.shown, c.offset);
        EXPECT_EQ(after(saved, c.described, 20), pad("", 20));
        EXPECT_EQ(count("SUPAOCCD"), "0");
        EXPECT_EQ(count("SUPAOCIT"), "0");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0009Test);

}  // namespace
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT
