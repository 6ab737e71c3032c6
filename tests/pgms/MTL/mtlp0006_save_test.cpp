// MTLP0006's header saves on both back ends, with the real reader and the
// header writers: a new note takes the series' next number and is stored
// as typed; a delete removes the header and every loaded line in one
// transaction and leaves nothing changed when a writer fails midway; a note
// the screen does not hold is never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "routines/CHK/CHK00114.hpp"
#include "routines/DEL/DA049R02.hpp"
#include "routines/INS/DA050N01.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0006_save_test {
namespace {

using namespace erp::mtl::testing;

const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORN DOIS', 'SP');
INSERT INTO GRLAUFED VALUES ('SP', '35');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES ('01', 'UNID01  ', 'NFE', '55   ', '1', '1', '55', 'NOTA FISCAL ELETR', 'S');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('001', '001', '1  ', 'SERIE UM');
INSERT INTO GRLANUMS VALUES ('01', 'UNID01  ', 'NRM', '0000000040');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF, ANRMC_NRO_LINHAS) VALUES ('01', 'UNID01  ', '0000000007', 'F', '00002', 'NFE', '001', '777       ', 'N', 'N', 3);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '0000000007', '001', 'I', 1);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '0000000007', '002', 'I', 2);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '0000000007', '005', 'I', 5);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF) VALUES ('01', 'UNID01  ', '0000000008', 'F', '00002', 'NFE', '001', '888       ', 'S', 'N');
)SQL";

class Mtlp0006Save : public ScreenOnDb {
protected:
    std::string fixture_sql() const override { return kRows; }
    std::string count(const std::string& where) { return std::to_string(erp::testing::row_count(ctx(), where)); }
    screen::FieldSetting number(std::string_view digits) { return {NOTE(nrm_number), std::string(digits)}; }

    Routines rig{{"MTLV0006"}};
    RecordingFake launcher{std::string(frame::kLauncher), [](Args a) {
                               text_store(a[5].bytes(), "00000");
                               return 0;
                           }};
};

TEST_P(Mtlp0006Save, ANewNoteTakesTheNextNumberAndIsStoredAsTyped) {
    fe.step('C', "NUMERO-NRM", {number("0000000000")})
        .step('C', "NUMERO-NRM1")
        .step('C', "INCLUSAO",
              {{NOTE(supplier_code), "00002"},
               {NOTE(supplier_invoice_type), "NFE"},
               {NOTE(supplier_invoice_series), "001"},
               {NOTE(supplier_invoice_number), "12'45"},
               {NOTE(nrm_issue_date), "10032024"},
               {NOTE(operation_nature), "1102"}})
        .step('P', "WIN-MTLP0006")
        .step('C', "NUMERO-NRM")
        .step(' ', "", {{kMode, "F"}});
    run();
    ASSERT_EQ(fe.screens().size(), 6u);
    EXPECT_EQ(fe.screen_at(4).data.substr(kResult, 5), "00000");
    EXPECT_EQ(fe.screen_at(4).data.substr(NOTE(nrm_number), 10), "0000000041");
    EXPECT_EQ(one("SELECT ANRMC_NUM_NF FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000041'"), "12'45");
    EXPECT_EQ(one("SELECT ANRMC_DATA_EMISSAO FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000041'"), "20240310");
    // A note type that is not an electronic document keeps no key.
    EXPECT_EQ(one("SELECT ANRMC_CHAVE_NFE FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000041'"), "");
    // Read back in mode "A" with what was stored.
    EXPECT_EQ(fe.screen_at(5).data.substr(kMode, 1), "A");
    EXPECT_EQ(fe.screen_at(5).data.substr(NOTE(supplier_invoice_number), 10), pad("12'45", 10));
}

// The costs are closed on 31/01/2024: a header save dated before it is
// refused naming the closing and the date, writes nothing and keeps what was
// typed; the closing day itself saves.
TEST_P(Mtlp0006Save, AHeaderSaveDatedBeforeTheCostClosingIsRefusedAndKeepsWhatWasTyped) {
    struct Case {
        const char* arrival;
        const char* result;
        const char* stored;
    } cases[] = {{"15012024", "00147", "777"}, {"31012024", "00000", "MUDOU"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        screen::ScriptedFrontEnd one_run;
        screen::ScopedFrontEnd in{one_run};
        one_run.step('C', "NUMERO-NRM", {number("0000000007")})
            .step('P', "WIN-MTLP0006", {{NOTE(nrm_arrival_date), c.arrival}, {NOTE(supplier_invoice_number), "MUDOU"}})
            .step(' ', "", {{kMode, "F"}});
        run();
        const screen::ShownScreen& after = one_run.screen_at(2);
        EXPECT_EQ(after.data.substr(kResult, 5), c.result);
        EXPECT_EQ(one("SELECT ANRMC_NUM_NF FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'"), c.stored);
        EXPECT_EQ(after.data.substr(NOTE(supplier_invoice_number), 10), pad("MUDOU", 10));
        EXPECT_EQ(after.data.substr(NOTE(nrm_arrival_date), 8), c.arrival);
        if (std::string(c.result) != "00000") {
            EXPECT_EQ(after.message, "PERÍODO DE CUSTOS FECHADO EM 31/01/2024: CHEGADA 15/01/2024");
        }
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
}

// The save checks the supplier again: a code no register holds, typed
// without leaving its field, is refused naming the supplier, and nothing is
// written.
TEST_P(Mtlp0006Save, AHeaderSaveWithASupplierNoRegisterHoldsIsRefusedAndNamed) {
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "WIN-MTLP0006", {{NOTE(supplier_code), "00099"}, {NOTE(supplier_invoice_number), "MUDOU"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    const screen::ShownScreen& after = fe.screen_at(2);
    EXPECT_EQ(after.data.substr(kResult, 5), "00199");
    EXPECT_EQ(after.message, "FORNECEDOR F 00099 NÃO CADASTRADO");
    EXPECT_EQ(one("SELECT ANRMC_FORNECEDOR FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'"), "00002");
    EXPECT_EQ(one("SELECT ANRMC_NUM_NF FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'"), "777");
    EXPECT_EQ(after.data.substr(NOTE(supplier_code), 5), "00099");
}

TEST_P(Mtlp0006Save, ADeleteRemovesTheHeaderAndEveryLoadedLineInRowOrder) {
    std::vector<std::string> lines;
    ScopedFake deletes{routines::DA049R02, [&](Args a) {
                           lines.push_back(std::string(a[2].str()));
                           return db->exec("DELETE FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007' AND "
                                           "ANRMI_LINHA_NRM = '" + std::string(a[2].str()) + "'").empty() ? 0 : 1;
                       }};
    fe.answer('S');  // "Confirma a Exclusão ?"
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "WIN-MTLP0006", {{kMode, "E"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(lines, (std::vector<std::string>{"001", "002", "005"}));
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00000");
    // Asked once; nothing of the note stays on screen, the message names it.
    EXPECT_EQ(std::count_if(fe.dialogs().begin(), fe.dialogs().end(),
                            [](const auto& d) { return d.kind == screen::DialogKind::Options; }),
              1);
    EXPECT_EQ(fe.screen_at(2).message, "NOTA DE RECEBIMENTO 0000000007 EXCLUÍDA");
    EXPECT_EQ(fe.screen_at(2).data.substr(NOTE(supplier_invoice_number), 10), pad("", 10));
    EXPECT_EQ(count("ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'"), "0");
    EXPECT_EQ(count("ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007'"), "0");
}

// A delete answered "N" deletes nothing: the note stays loaded (mode "A")
// and the message says it was kept.
TEST_P(Mtlp0006Save, ADeclinedDeleteKeepsTheNoteLoaded) {
    fe.answer('N');
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "WIN-MTLP0006", {{kMode, "E"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(fe.screen_at(2).message, "EXCLUSÃO NÃO CONFIRMADA: NOTA DE RECEBIMENTO 0000000007 MANTIDA");
    EXPECT_EQ(fe.screen_at(2).data.substr(kMode, 1), "A");
    EXPECT_EQ(count("ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'"), "1");
    EXPECT_EQ(count("ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007'"), "3");
}

TEST_P(Mtlp0006Save, AWriterFailingMidwayLeavesNothingAndAMessage) {
    int calls = 0;
    ScopedFake deletes{routines::DA049R02, [&](Args a) {
                           if (++calls == 2) return 1;
                           return db->exec("DELETE FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007' AND "
                                           "ANRMI_LINHA_NRM = '" + std::string(a[2].str()) + "'").empty() ? 0 : 1;
                       }};
    fe.answer('S');  // "Confirma a Exclusão ?"
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "WIN-MTLP0006", {{kMode, "E"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(calls, 2);
    EXPECT_NE(fe.screen_at(2).data.substr(kResult, 5), "00000");
    EXPECT_EQ(fe.screen_at(2).message, "NOTA DE RECEBIMENTO 0000000007 NÃO GRAVADA: O BANCO DE DADOS RECUSOU A GRAVAÇÃO");
    EXPECT_EQ(count("ADMANRMC WHERE ANRMC_NUM_NRM = '0000000007'"), "1");
    EXPECT_EQ(count("ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007'"), "3");
}

TEST_P(Mtlp0006Save, ANoteTheScreenDoesNotHoldIsNeverWritten) {
    // 8 is posted (876): its refusal stays; 9 does not exist (3); 7 was
    // never loaded, only typed over a refused load.
    struct Case {
        const char* load;
        const char* save;
        const char* mode;
        const char* result;
    } cases[] = {{"0000000008", "0000000008", "E", "00876"},
                 {"0000000008", "0000000008", "A", "00876"},
                 {"0000000009", "0000000009", "A", "00003"},
                 {"0000000008", "0000000007", "E", "00876"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.load) + c.mode + c.save);
        screen::ScriptedFrontEnd one_run;
        screen::ScopedFrontEnd in{one_run};
        one_run.step('C', "NUMERO-NRM", {number(c.load)})
            .step('P', "WIN-MTLP0006", {number(c.save), {kMode, c.mode}, {NOTE(supplier_invoice_number), "MUDOU"}})
            .step(' ', "", {{kMode, "F"}});
        run();
        EXPECT_EQ(one_run.screen_at(2).data.substr(kResult, 5), c.result);
        cancel(kMtlp0006Path);
        area.first_call.set("S");
    }
    EXPECT_EQ(count("ADMANRMC WHERE ANRMC_NUM_NRM IN ('0000000007', '0000000008')"), "2");
    EXPECT_EQ(count("ADMANRMC WHERE ANRMC_NUM_NF = 'MUDOU'"), "0");
    EXPECT_EQ(count("ADMANRMI WHERE ANRMI_NUM_NRM = '0000000007'"), "3");
}

TEST_P(Mtlp0006Save, LineObservationsAreReplacedInOneTransaction) {
    ASSERT_EQ(db->exec("INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000007', '002', '01', 'ANTIGA');"), "");
    std::string text(5445, ' ');
    text.replace(0, 4, "NOVA");
    text.replace(55, 8, "SEGUNDA'");
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "WIN7-MTLP0006", {{NOTE(line_number), "002"}, {NOTE(line_observation_table), text}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00000");
    EXPECT_EQ(count("ADMANRMO WHERE ANRMO_NUM_NRM = '0000000007' AND ANRMO_LINHA_NRM = '002'"), "2");
    EXPECT_EQ(one("SELECT ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_LINHA_NRM = '002' AND ANRMO_LINHA = '02'"),
              "SEGUNDA'");
}

TEST_P(Mtlp0006Save, AFailedObservationInsertKeepsTheStoredLines) {
    ASSERT_EQ(db->exec("INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000007', '002', '01', 'ANTIGA');"), "");
    ScopedFake inserts{routines::DA050N01, [](Args) { return 1; }};
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "WIN7-MTLP0006", {{NOTE(line_number), "002"}, {NOTE(line_observation_table), "NOVA"}})
        .step('P', "WIN7-MTLP0006", {number("0000000008"), {NOTE(line_number), "002"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00003");
    EXPECT_EQ(one("SELECT ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_NUM_NRM = '0000000007'"), "ANTIGA");
    // Another number than the one loaded: nothing is written.
    EXPECT_EQ(fe.screen_at(3).data.substr(kResult, 5), "00003");
}

TEST_P(Mtlp0006Save, PayablesRefusedShowTheRoutinesMessage) {
    RecordingFake payables{routines::CHK00114, [](Args a) {
                               text_store(a[8].bytes(), "00880");
                               return 0;
                           }};
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('P', "CONTAS-PAGAR")
        .step(' ', "", {{kMode, "F"}});
    run();
    ASSERT_EQ(payables.calls().size(), 1u);
    EXPECT_EQ(payables.calls()[0].args[2], "777       ");
    EXPECT_EQ(payables.calls()[0].args[6], "A");
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00880");
}

TEST_P(Mtlp0006Save, DuplicateDocumentsAndKeys) {
    const std::string key = "35240312345678000199550010000007771000007774";
    ASSERT_EQ(db->exec("INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
                       "ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_CHAVE_NFE) VALUES ('01', 'FILIAL  ', "
                       "'0000000007', 'F', '00002', 'NFE', '001', '555       ', '" + key + "');"),
              "");
    // 777 is note 7's own document: ignored on note 7, a duplicate on
    // note 8; the key is on a note of another unit.
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('C', "NUMERO-NOTA")
        .step('C', "NUMERO-NOTA", {number("0000000008")})
        .step('C', "REPETE-NFE", {{kResult, "00000"}, {NOTE(invoice_type_sintegra), "55"}, {FIELD(access_key), key}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00000");
    EXPECT_EQ(fe.screen_at(3).data.substr(kResult, 5), "00276");
    EXPECT_EQ(fe.screen_at(3).message, "Fornecedor/Tipo/Série/Número já cadastrado");
    EXPECT_EQ(fe.screen_at(4).data.substr(kResult, 5), "01454");
}

TEST_P(Mtlp0006Save, TiesToInvoicesAndConfirmedLines) {
    ASSERT_EQ(db->exec("UPDATE ADMANRMI SET ANRMI_DATA_CONF = '20240315' WHERE ANRMI_NUM_NRM = '0000000007' AND "
                       "ANRMI_LINHA_NRM = '002';"),
              "");
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('C', "NF-ENTRADA")
        .step('C', "NOTA-REF")
        .step('C', "CONF-NRM")
        .step(' ', "", {{kMode, "F"}});
    run();
    // No invoice generated from or referencing note 7: both clear.
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "00000");
    EXPECT_EQ(fe.screen_at(3).data.substr(kResult, 5), "00000");
    // Line 2 is confirmed.
    EXPECT_EQ(fe.screen_at(4).data.substr(kResult, 5), "00409");
    EXPECT_EQ(fe.screen_at(4).message, "NRM Possui linhas já confirmadas, não pode excluir");
}

TEST_P(Mtlp0006Save, AnInvoiceFromOrReferencingTheNoteIsShown) {
    ASSERT_EQ(db->exec("INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
                       "ANFCD_NUM_NRM, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES ('01', 'UNID01  ', 'E', '0000000500', "
                       "'0000000007', ' ', 'A');\n"
                       "INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'E', '0000000500', 'N', '0000000007');"),
              "");
    fe.step('C', "NUMERO-NRM", {number("0000000007")})
        .step('C', "NF-ENTRADA")
        .step('C', "NOTA-REF", {{kResult, "00000"}})
        .step(' ', "", {{kMode, "F"}});
    run();
    EXPECT_EQ(fe.screen_at(2).data.substr(kResult, 5), "01819");
    EXPECT_EQ(fe.screen_at(2).data.substr(FIELD(generated_type), 11), "E0000000500");
    EXPECT_EQ(fe.screen_at(3).data.substr(kResult, 5), "02087");
    EXPECT_EQ(fe.screen_at(3).data.substr(FIELD(referenced_status), 2), " A");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Mtlp0006Save);

}  // namespace
}  // namespace erp::mtl
