// The orders-from-requisitions screen PURP0010 through the scripted front
// end, on both back ends: the start without settings, the refusals of the
// row's checks, the generation of a new order and of a line joining it (one
// transaction per row, the list of generated lines), the gate on what the
// screen holds, the forced defaults, the grid's removals, a failing writer
// rolling the row back and the print's run-parameter file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pgms/PUR/PURP0010.hpp"
#include "routines/CHK/CHK00050.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/INS/DA056N01.hpp"
#include "routines/KRA/KRAI0001.hpp"
#include "routines/PUR/PURV0010.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/PUR/code_refusal.hpp"
#include "tests/pgms/register_rig.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::purp0010_test {
namespace {

using B = Purp0010Block;
using erp::testing::pad;
#define AT(m) offsetof(B, m)

// Buyer 01 with requisitions 31 and 32 of screws (10 and 5 open), 33 of a
// plate never quoted nor bought and 34 of a washer quoted by a supplier
// whose expediter is inactive; buyer 02 without requisitions; the inactive
// buyer 09. Supplier 00310 quotes screws at 25,00 for 10.
class Purp0010Test : public erp::testing::RegisterScreenTest<SessionRecord> {
protected:
    Purp0010Test() : RegisterScreenTest(kPurp0010Path, AT(result), AT(mode), routines::CHK00056) {}

    std::string fixture_sql() const override {
        return "INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES "
               "('01', 'Ana Souza', 'S'), ('02', 'Carlos Lima', 'S'), ('09', 'Pedro Antigo', 'N');\n"
               "INSERT INTO SUPADILI (ADILI_CODIGO, ADILI_NOME, ADILI_ATIVO) VALUES "
               "('01', 'Marta Reis', 'S'), ('08', 'Joao Prado', 'N');\n"
               "INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('AT', 'N');\n"
               "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES "
               "('F', '00310', 'Acos Paulista', 'AT', '01'), ('F', '00320', 'Sem Diligencia', 'AT', '08');\n"
               "INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO) VALUES ('01', 'Matriz'), ('02', 'Filial');\n"
               "INSERT INTO SUPACTRA (ACTRA_CODIGO, ACTRA_DESCRICAO) VALUES ('CIF', 'Frete pago'), "
               "('FOB', 'Frete a pagar');\n"
               "INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES "
               "('30', '30 dias', '1');\n"
               "INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES "
               "('01', 'UNID01  ', 'OC ', '0000000100');\n"
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_COMMC_CODE) VALUES "
               "('PARAFUSO        ', 'Parafuso M8', '7318      '), ('CHAPA           ', 'Chapa 2mm', '7208      '), "
               "('ARRUELA         ', 'Arruela M8', '7318      ');\n"
               "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES "
               "('01', 'UNID01  ', 'PARAFUSO        ', 'N'), ('01', 'UNID01  ', 'CHAPA           ', 'N'), "
               "('01', 'UNID01  ', 'ARRUELA         ', 'N');\n"
               "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('MANUT          ', 'A');\n"
               "INSERT INTO GRLAAPDT (AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_APLICACAO, AAPDT_PERMITE_OC) VALUES "
               "('01', 'UNID01  ', 'MANUT          ', 'S');\n"
               "INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REVISAO, "
               "ARCCD_COMPRADOR, ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_CONT_CONTAB, ARCCD_APLICACAO, ARCCD_DESTINO, "
               "ARCCD_UM, ARCCD_REQUISITANTE, ARCCD_REV_DESC) VALUES "
               "('01', 'UNID01  ', '0000000031', 'PARAFUSO        ', '00', '01', '20261201', '20261202', "
               "'31101001   ', 'MANUT          ', '01', 'PC  ', 'JOSE    ', '00'), "
               "('01', 'UNID01  ', '0000000032', 'PARAFUSO        ', '00', '01', '20261203', '20261203', "
               "'31101001   ', 'MANUT          ', '01', 'PC  ', 'JOSE    ', '00'), "
               "('01', 'UNID01  ', '0000000033', 'CHAPA           ', '00', '01', '20261204', '20261204', "
               "'31101001   ', 'MANUT          ', '01', 'KG  ', 'JOSE    ', '00'), "
               "('01', 'UNID01  ', '0000000034', 'ARRUELA         ', '00', '01', '20261205', '20261205', "
               "'31101001   ', 'MANUT          ', '01', 'PC  ', 'JOSE    ', '00');\n"
               "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
               "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES "
               "('01', 'UNID01  ', '0000000031', '01', '20261220', 10, 0), "
               "('01', 'UNID01  ', '0000000032', '01', '20261222', 5, 0), "
               "('01', 'UNID01  ', '0000000033', '01', '20261222', 7, 0), "
               "('01', 'UNID01  ', '0000000034', '01', '20261222', 100, 0);\n"
               "INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
               "AITFR_DT_ULT_COTA, AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, "
               "AITFR_COND_PAG, AITFR_ITEM_FORN) VALUES "
               "('01', 'UNID01  ', 'PARAFUSO        ', 'F', '00310', '20261201', '010', 10, 25, 'R$   ', '30', "
               "'P-M8'), "
               "('01', 'UNID01  ', 'ARRUELA         ', 'F', '00320', '20261201', '010', 100, 30, 'R$   ', '30', "
               "'A-M8');\n";
    }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        erp::testing::fill_test_session(session);
        fix_clock("20261214103000000000 ");
    }
    void TearDown() override {
        for (const char* list : {"CBXP0010", "CBXP0016", "CBXP0017"})
            cancel(std::string("PGMS\\CBX\\") + list + ".DLL");
        cancel(routines::PURV0010);
        cancel(routines::CHK00050);
        RegisterScreenTest::TearDown();
    }
    std::string count(const std::string& where) { return std::to_string(erp::testing::row_count(ctx(), where)); }

    // The buyer's requisitions listed and the first row prepared.
    void query(const char* buyer = "01") {
        event('C', "NUMERO-RC", {{AT(buyer), buyer}});
        event('C', "NUMERO-RC1");
    }
    // The row's chain as the window's Enter raises it; the last step's
    // number.
    void prepare() {
        for (const char* e : {"MONTA-TELA", "BLOQUEIO-RC", "TESTA-LINHA1", "TESTA-LINHA2", "DADOS-COMPRA",
                              "TESTA-LINHA3"})
            event('C', e);
    }
    void generate(const char* mode = "I") { event('P', "WIN-PURP0010", {{AT(mode), mode}}); }

    SessionRecord& session = area;
};

TEST_P(Purp0010Test, WithoutSettingsTheFirstBuyerAndTheDefaultsAreTakenAndStoredAtTheEnd) {
    run();
    EXPECT_EQ(after(0, AT(buyer), 2), "01");
    EXPECT_EQ(after(0, AT(buyer_name), 9), "Ana Souza");
    EXPECT_EQ(after(0, AT(default_delivery), 2), "01");
    EXPECT_EQ(after(0, AT(default_delivery_text), 6), "Matriz");
    EXPECT_EQ(after(0, AT(default_freight), 3), "CIF");
    EXPECT_EQ(after(0, AT(list_number), 10), "0000000001");
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[0], "I");
    //           buyer print - scr gen open -- quote forced type quotation places freight carrier order-limit
    EXPECT_EQ(settings.calls()[1].args[3].substr(0, 48),
              std::string("0112 NS1  1") + "000000" + " " + "00000000" + "010101" + "CIF" + "00000" + "00000000");
}

TEST_P(Purp0010Test, TheRowsChecksRefuseInTheirOrder) {
    event('C', "COMPRADOR", {{AT(list_op), "C"}, {AT(buyer), "09"}});  // 1
    query("02");                                                        // 2, 3
    query();                                                            // 4, 5
    event('C', "MONTA-TELA", {{AT(current_row), "000000003"}});         // 6 the plate
    event('C', "BLOQUEIO-RC");                                          // 7
    event('C', "TESTA-LINHA1");                                         // 8
    event('C', "TESTA-LINHA2");                                         // 9
    event('C', "MONTA-TELA", {{AT(current_row), "000000004"}});         // 10 the washer
    event('C', "BLOQUEIO-RC");                                          // 11
    event('C', "TESTA-LINHA1");                                         // 12
    event('C', "TESTA-LINHA2");                                         // 13
    generate();                                                         // 14
    RecordingFake release{routines::DA019R01};
    run();
    EXPECT_EQ(result_after(1), "01804");
    EXPECT_EQ(result_after(3), "00854");
    EXPECT_EQ(after(5, AT(requisition_count), 4), "0004");
    EXPECT_EQ(after(5, AT(current_row), 9), "000000001");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(result_after(8), "00855");
    EXPECT_EQ(result_after(9), "00856");
    EXPECT_EQ(result_after(12), "00000");
    EXPECT_EQ(after(12, AT(supplier), 5), "00320");
    EXPECT_EQ(after(12, AT(unit_price), 12), "000000000030");  // 30,00 for 100 cut to 0,30
    EXPECT_EQ(result_after(13), "01806");
    // Nothing prepared passed: the save writes nothing and shows the refusal.
    EXPECT_EQ(result_after(14), "01806");
    EXPECT_EQ(count("SUPAOCCD"), "0");
    // The failed TESTA-LINHA2 let the requisition go (and the end step all).
    ASSERT_GE(release.calls().size(), 2u);
    EXPECT_EQ(release.calls()[0].args[0] + release.calls()[0].args[3], "2SUPARCCD");
}

TEST_P(Purp0010Test, ANewOrderThenALineJoiningIt) {
    query();                 // 1, 2
    prepare();               // 3-8
    generate();              // 9
    prepare();               // 10-15 the second screws' row, now row 1
    generate();              // 16
    event('C', "IMPRIMIR");  // 17
    RecordingFake run_now{routines::STDR0007, [](Args a) {
                              text_store(a[5].bytes(), "00000");
                              return 0;
                          }};
    std::string parameter_file;
    ScopedFake reads_file{routines::STDR0007, [&](Args a) {
                              std::ifstream in(std::string(a[2].str().substr(0, a[2].str().find(' '))));
                              std::getline(in, parameter_file);
                              text_store(a[5].bytes(), "00000");
                              return 0;
                          }};
    run();
    for (std::size_t n = 3; n <= 9; ++n) EXPECT_EQ(result_after(n), "00000") << n;
    EXPECT_EQ(after(5, AT(supplier), 5), "00310");
    EXPECT_EQ(after(5, AT(unit_price), 12), "000000000250");
    EXPECT_EQ(after(8, AT(open_order_found), 1), "N");
    EXPECT_EQ(after(9, AT(order_number), 10), "0000000101");
    EXPECT_EQ(after(9, AT(requisition_count), 4), "0003");
    EXPECT_EQ(after(15, AT(open_order_found), 1), "S");
    EXPECT_EQ(after(15, AT(order_number), 10), "0000000101");
    EXPECT_EQ(after(15, AT(order_line), 2), "02");
    EXPECT_EQ(result_after(16), "00000");
    EXPECT_EQ(after(16, AT(requisition_count), 4), "0002");
    EXPECT_EQ(count("SUPAOCCD"), "1");
    EXPECT_EQ(one("SELECT AOCCD_FORN FROM SUPAOCCD WHERE AOCCD_OC = '0000000101'"), "00310");
    EXPECT_EQ(one("SELECT AOCCD_LOCAL_ENTR FROM SUPAOCCD WHERE AOCCD_OC = '0000000101'"), "01");
    EXPECT_EQ(one("SELECT AOCCD_COND_TRANSP FROM SUPAOCCD WHERE AOCCD_OC = '0000000101'"), "CIF");
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000101'"), "2");
    EXPECT_EQ(one("SELECT AOCIT_RC FROM SUPAOCIT WHERE AOCIT_LINHA_OC = '02'"), "0000000032");
    EXPECT_EQ(count("SUPAOCPC WHERE AOCPC_OC = '0000000101'"), "2");
    EXPECT_EQ(one("SELECT AOCPC_QNT_ENC FROM SUPAOCPC WHERE AOCPC_LINHA_OC = '02'").substr(0, 1), "5");
    // The list: a new order's line "I", the joining one "A".
    EXPECT_EQ(one("SELECT AOCGE_MODO FROM SUPAOCGE WHERE AOCGE_SEQ = '00001'"), "I");
    EXPECT_EQ(one("SELECT AOCGE_MODO FROM SUPAOCGE WHERE AOCGE_SEQ = '00002'"), "A");
    // The print: the session's heading in "SUPLOCGE" (a line file keeps no
    // trailing blanks), the list number gone.
    EXPECT_EQ(parameter_file, "Demonstracao");
    EXPECT_EQ(after(17, AT(list_number), 10), "0000000000");
    EXPECT_EQ(count("GRLABLOQ"), "0");
}

// An order generated here prints on the site's purchase-order form: its
// line keeps the requisition's destination, drawing revision and number.
TEST_P(Purp0010Test, AGeneratedOrderPrintsOnTheSitePurchaseOrderForm) {
    ASSERT_EQ(db->exec("INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA) VALUES ('01', 'ESTOQUE');\n"
                       "INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) "
                       "VALUES ('Norvane', 'E', '00001', '01', 'UNID01  ');\n"),
              "");
    event('C', "NUMERO-RC", {{AT(buyer), "01"}, {AT(default_order_type), "N"}});  // 1
    event('C', "NUMERO-RC1");                                                     // 2
    prepare();                                                                    // 3-8
    generate();                                                                   // 9
    run();
    EXPECT_EQ(result_after(9), "00000");
    ASSERT_EQ(one("SELECT AOCCD_TIPO_OC || AOCCD_OC FROM SUPAOCCD"), "N0000000101");
    EXPECT_EQ(one("SELECT AOCIT_DESTINO || AOCIT_REV_DESC || AOCIT_RC FROM SUPAOCIT"), "01000000000031");
    // The requisition's 10 are on the order.
    EXPECT_EQ(one("SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '0000000031'"), "10");

    erp::testing::TempFolder tmp;
    // SUPLOCIM: heading, type N, the order-number filter on 101 to 101,
    // print mode.
    const std::string record = std::string(80, ' ').replace(0, 12, "Demonstracao") + "N1  " + "0000000101" +
                               "0000000101" + std::string(20, ' ') + " R" + "SNS" + " " + std::string(22, ' ') +
                               "NABC" + std::string(80, ' ');
    ASSERT_EQ(record.size(), 236u);
    const auto r = erp::testing::run_batch_program(routines::KRAI0001, {"01", "UNID01  ", "OPERADOR"}, *db,
                                                   tmp.path() / "SUPLOCIM", &record, (tmp.path() / "o.txt").string());
    EXPECT_EQ(r.result.view(), "00000");
    std::ifstream in(tmp.path() / "o.txt");
    std::stringstream print;
    print << in.rdbuf();
    EXPECT_EQ(print.str().find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);
    EXPECT_NE(print.str().find("|01|PARAFUSO    |"), std::string::npos) << print.str();
    EXPECT_NE(print.str().find("000101"), std::string::npos);
}

TEST_P(Purp0010Test, OnlyWhatTheScreenHoldsIsGenerated) {
    query();                                                       // 1, 2
    generate();                                                    // 3 nothing prepared
    prepare();                                                     // 4-9
    event('C', "MONTA-TELA", {{AT(current_row), "000000002"}});    // 10 another row shown
    generate();                                                    // 11
    prepare();                                                     // 12-17
    generate("E");                                                 // 18 dropped only
    run();
    EXPECT_EQ(result_after(3), "00003");
    EXPECT_EQ(result_after(11), "00003");
    EXPECT_EQ(result_after(18), "00000");
    EXPECT_EQ(after(18, AT(requisition_count), 4), "0003");
    EXPECT_EQ(count("SUPAOCCD"), "0");
    EXPECT_EQ(count("SUPAOCGE"), "0");
}

TEST_P(Purp0010Test, AForcedDefaultWinsForItsFieldOnly) {
    // An earlier order of the screws from 00310: delivery 02, FOB.
    ASSERT_EQ(db->exec("INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, "
                       "AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, "
                       "AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR, AOCCD_DATA_FECHA) VALUES "
                       "('01', 'UNID01  ', 'N', '0000000050', 'F', '00310', '20261101', '02', '02', '02', 'FOB', "
                       "'00000', '02', '20261110');\n"
                       "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, "
                       "AOCIT_ITEM) VALUES ('01', 'UNID01  ', 'N', '0000000050', '01', 'PARAFUSO        ');"),
              "");
    query();
    for (const char* e : {"MONTA-TELA", "BLOQUEIO-RC", "TESTA-LINHA1", "TESTA-LINHA2"}) event('C', e);  // 3-6
    event('C', "DADOS-COMPRA", {{AT(force) + kForceFreight, "1"}});                                      // 7
    run();
    EXPECT_EQ(after(7, AT(order_type), 1), "N");
    EXPECT_EQ(after(7, AT(delivery_place), 6), "020202");
    EXPECT_EQ(after(7, AT(freight), 3), "CIF");
}

TEST_P(Purp0010Test, RowsLeaveTheGrid) {
    query();                                                      // 1, 2
    event('C', "EXCLUI-LINHA", {{AT(current_row), "000000004"}});  // 3 the last
    event('C', "EXCLUI-LINHA", {{AT(current_row), "000000001"}});  // 4 the first
    event('C', "EXCLUI-LINHA");                                    // 5
    event('C', "EXCLUI-LINHA");                                    // 6 the only one
    run();
    EXPECT_EQ(after(3, AT(requisition_count), 4), "0003");
    EXPECT_EQ(after(3, AT(current_row), 9), "000000003");
    EXPECT_EQ(after(3, AT(requisition_table) + 3 * kRequisitionRowWidth, 10), "0000000000");
    EXPECT_EQ(after(4, AT(requisition_table), 10), "0000000032");
    EXPECT_EQ(after(6, AT(requisition_count), 4), "0000");
    EXPECT_EQ(after(6, AT(current_row), 9), "000000000");
}

TEST_P(Purp0010Test, AFailingWriterLeavesTheRowAndWritesNothing) {
    RecordingFake line{routines::DA056N01, [](Args) { return -1; }};
    query();
    prepare();
    generate();  // 9
    run();
    EXPECT_EQ(result_after(9), "00003");
    EXPECT_EQ(after(9, AT(requisition_count), 4), "0004");
    EXPECT_EQ(count("SUPAOCCD"), "0");
    EXPECT_EQ(count("SUPAOCGE"), "0");
    EXPECT_EQ(one("SELECT ANUMS_ULT_NUM FROM GRLANUMS"), "0000000100");
}

// The save checks again the buyer and the defaults of a new order it
// writes: a code typed without its check, or removed from its register
// after its field was left (while a lookup window stood open), refuses it,
// named with its field and code, the text beside it cleared, the cursor on
// it, the row kept and nothing written.
TEST_P(Purp0010Test, TheSaveRefusesACodeItsRegisterDoesNotHold) {
    struct Case {
        const char* label;
        std::size_t offset, width;
        const char* code;     // typed over the field at the save, or nullptr: as it stands
        const char* shown;    // the code the message names
        std::size_t described;
        const char* removal;  // SQL run while the lookup window stands open
        const char* restore;
    };
    const Case cases[] = {
        {"Local de faturamento", AT(default_billing), 2, "07", "07", AT(default_billing_text), nullptr, nullptr},
        {"Condição de transporte", AT(default_freight), 3, "XYZ", "XYZ", AT(default_freight_text), nullptr,
         nullptr},
        {"Transportadora", AT(default_carrier), 5, "00399", "00399", AT(default_carrier_name), nullptr, nullptr},
        {"Comprador", AT(buyer), 2, nullptr, "01", AT(buyer_name), "DELETE FROM SUPACMPR WHERE ACMPR_CODIGO = '01';\n",
         "INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES ('01', 'Ana Souza', 'S');\n"},
        {"Local de entrega", AT(default_delivery), 2, nullptr, "01", AT(default_delivery_text),
         "DELETE FROM SUPALOCL WHERE ALOCL_CODIGO = '01';\n",
         "INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO) VALUES ('01', 'Matriz');\n"},
        {"Condição de transporte", AT(default_freight), 3, nullptr, "CIF", AT(default_freight_text),
         "DELETE FROM SUPACTRA WHERE ACTRA_CODIGO = 'CIF';\n",
         "INSERT INTO SUPACTRA (ACTRA_CODIGO, ACTRA_DESCRICAO) VALUES ('CIF', 'Frete pago');\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.shown);
        restart();
        RecordingFake requisitions_window{"PGMS\\LKP\\LKPW0055.DLL", [this, &c](Args) {
                                              db->exec(c.removal);
                                              return 0;
                                          }};
        query();                                        // 1, 2
        prepare();                                      // 3-8
        if (c.removal) event('C', "WIN-LKPW0055");      // 9 the code goes
        if (c.code)
            event('P', "WIN-PURP0010", {{AT(mode), "I"}, {c.offset, pad(c.code, c.width)}});
        else
            generate();
        run();
        if (c.restore) db->exec(c.restore);
        const std::size_t saved = c.removal ? 10 : 9;
        EXPECT_EQ(result_after(8), "00000");
        EXPECT_NE(result_after(saved), "00000");
        expect_code_refused(fe, saved, message_after(saved), c.label, c.shown, c.offset);
        EXPECT_EQ(after(saved, c.described, 20), pad("", 20));
        EXPECT_EQ(after(saved, AT(requisition_count), 4), "0004");
        EXPECT_EQ(count("SUPAOCCD"), "0");
        EXPECT_EQ(count("SUPAOCGE"), "0");
    }
}

TEST_P(Purp0010Test, AnOpenOrdersRevisionRisesOncePerQuery) {
    // Company parameters 1 and 224 "S": open orders of the application
    // searched, their revision raised.
    ScopedFake parameters{routines::CHK00121, [](Args a) {
                              std::string record(247, '0');
                              record[0] = 'S';
                              record[223] = 'S';
                              text_store(a[1].bytes(), record);
                              text_store(a[2].bytes(), "00000");
                              return 0;
                          }};
    ASSERT_EQ(db->exec("INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, "
                       "AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_COMPRADOR, AOCCD_REVISAO, "
                       "AOCCD_QTD_LINHAS) VALUES ('01', 'UNID01  ', 'N', '0000000060', 'F', '00310', '20261201', "
                       "'01', '04', '01');\n"
                       "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, "
                       "AOCIT_ITEM, AOCIT_APLICACAO) VALUES ('01', 'UNID01  ', 'N', '0000000060', '01', "
                       "'PARAFUSO        ', 'MANUT          ');"),
              "");
    query();      // 1, 2
    prepare();    // 3-8
    generate();   // 9
    prepare();    // 10-15
    generate();   // 16
    run();
    EXPECT_EQ(after(8, AT(order_number), 10), "0000000060");
    EXPECT_EQ(after(8, AT(order_revision), 2), "05");
    EXPECT_EQ(after(8, AT(order_line), 2), "02");
    EXPECT_EQ(after(15, AT(order_revision), 2), "05");
    EXPECT_EQ(after(15, AT(order_line), 2), "03");
    EXPECT_EQ(result_after(16), "00000");
    EXPECT_EQ(one("SELECT AOCCD_REVISAO FROM SUPAOCCD WHERE AOCCD_OC = '0000000060'"), "05");
    EXPECT_EQ(count("SUPAOCIT WHERE AOCIT_OC = '0000000060'"), "3");
    EXPECT_EQ(count("SUPAOCCD"), "1");

    // A new query (of a requisition issued later) raises it again.
    ASSERT_EQ(db->exec("INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REVISAO, "
                       "ARCCD_COMPRADOR, ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_CONT_CONTAB, ARCCD_APLICACAO, "
                       "ARCCD_DESTINO, ARCCD_UM, ARCCD_REQUISITANTE, ARCCD_REV_DESC) VALUES "
                       "('01', 'UNID01  ', '0000000036', 'PARAFUSO        ', '00', '01', '20261210', '20261210', "
                       "'31101001   ', 'MANUT          ', '01', 'PC  ', 'JOSE    ', '00');\n"
                       "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
                       "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000036', '01', '20261222', "
                       "3, 0);"),
              "");
    restart();
    event('C', "NUMERO-RC", {{AT(buyer), "01"}, {AT(date_from), "10122026"}, {AT(date_to), "10122026"}});
    event('C', "NUMERO-RC1");
    prepare();
    generate();  // 9
    run();
    EXPECT_EQ(after(8, AT(order_revision), 2), "06");
    EXPECT_EQ(one("SELECT AOCCD_REVISAO FROM SUPAOCCD WHERE AOCCD_OC = '0000000060'"), "06");
}

TEST_P(Purp0010Test, ThePrintOptionGoesToTheOptionsWindowAndBack) {
    event('I', "WIN-PURP0010");
    run();
    // GENP0018 gets the session record's copy with the option at 186-187 as
    // it stands (its box reads them the other way round) and the caller at
    // 188; the option comes back unchanged and is remembered.
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(fe.message_boxes()[0], "Opção de Impressão: 21");
    ASSERT_EQ(settings.calls().size(), 2u);
    EXPECT_EQ(settings.calls()[1].args[3].substr(2, 2), "12");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Purp0010Test);

}  // namespace
}  // namespace erp::pur::testing

// The unity unit goes on with the next test file.
#undef AT
