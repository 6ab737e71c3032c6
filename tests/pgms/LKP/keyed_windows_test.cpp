// The keyed list windows with their real readers, on SQLite and PostgreSQL:
// the key taken from its positions and checked at start (a key not on file
// ends the window with the reader's message in a box), the header and the
// list, the positions "DEVOLVE" hands back, LKPW0026's key parts in its
// reader's order and LKPW0029's accounts of the picked row.
#include <gtest/gtest.h>

#include <string>

#include "pgms/LKP/LKPW0026.hpp"
#include "pgms/LKP/LKPW0028.hpp"
#include "pgms/LKP/LKPW0029.hpp"
#include "pgms/LKP/LKPW0033.hpp"
#include "routines/LKP/LKPR0026.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::keyed_windows_test {
namespace {

using Q = QualificationWindow;
using N = NonConformityWindow;
using I = ItemAccountsWindow;
using R = ReferencedDocumentsWindow;

// The ten accounts of a row or an item: "<prefix>-0" to "<prefix>-9", 11
// characters each.
std::string accounts(const std::string& prefix) {
    std::string out;
    for (int a = 0; a < 10; ++a) out += pad(prefix + "-" + std::to_string(a), 11);
    return out;
}
std::string account_values(const std::string& prefix) {
    std::string out;
    for (int a = 0; a < 10; ++a) out += ", '" + prefix + "-" + std::to_string(a) + "'";
    return out;
}

std::string fixture() {
    const std::string cnt = "CNT_CONTABIL, {0}_CNT_RECEITA, {0}_CNT_DEVOLVE, {0}_CNT_DESP_IPI, {0}_CNT_DESP_ICM, "
                            "{0}_CNT_DESP_DIF, {0}_CNT_DESP_ISS, {0}_CNT_DESP_PIS, {0}_CNT_DESP_COF, {0}_CNT_DESP_SUB";
    auto columns = [&](const std::string& prefix) {
        std::string c = prefix + "_" + cnt;
        for (std::size_t at; (at = c.find("{0}")) != std::string::npos;) c.replace(at, 3, prefix);
        return c;
    };
    std::string sql = R"SQL(
INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO) VALUES ('01', 'UNID01  ', 'PRENSA01       ', 'PRENSA HIDRAULICA');
INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO) VALUES ('01', 'UNID02  ', 'TORNO          ', 'TORNO CNC');
INSERT INTO GRLAQUAL VALUES ('Q1', 'SOLDA', 'SOLDAGEM MIG');
INSERT INTO GRLAQUAL VALUES ('Q2', 'PRENSA', 'OPERACAO DE PRENSA');
INSERT INTO CPRAMAQL VALUES ('01', 'UNID01  ', 'PRENSA01       ', 'Q2', '20230510');
INSERT INTO CPRAMAQL VALUES ('01', 'UNID01  ', 'PRENSA01       ', 'Q1', '20220101');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO SEXTAVADO', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-B          ', 'PORCA', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-B          ', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED) VALUES ('01', 'UNID01  ', '5101', 'VENDA DE PRODUCAO');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED) VALUES ('01', 'UNID01  ', '6101', 'VENDA INTERESTADUAL');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORNECEDOR DOIS', 'FORN DOIS', '110042490114', 'AT', 'RJ', 'BR');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO) VALUES ('01', 'UNID01  ', '0000000501', 'F', '00002', 'NFE', '001', '12345', '20240102');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', 'ENT', '55');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_SINTEGRA) VALUES ('01', 'UNID01  ', 'NFE', '01');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE) VALUES ('001', '007');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF)
  VALUES ('01', 'UNID01  ', 'E', '0000000900', 'F', '00002', '20240105', 'ENT', '001', 'RJ');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000501', 'E', '0000000900', NULL);
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000501', 'N', '0000000501', NULL);
)SQL";
    sql += "INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_ULT_ATUALIZA, " +
           columns("AVITM") + ") VALUES ('01', 'UNID01  ', 'ITEM-A          ', '20240315'" + account_values("GERAL") +
           ");\n";
    for (const char* code : {"6101", "5101"})
        sql += "INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, AITCE_COD_FISCAL, "
               "AITCE_ULT_ATUALIZA, " + columns("AITCE") + ") VALUES ('01', 'UNID01  ', 'ITEM-A          ', '" +
               code + "', '20240401'" + account_values(std::string("C") + code) + ");\n";
    return sql;
}

class KeyedWindowsTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        area = caller_area(std::string_view(db->database_type, 15));
    }
    void TearDown() override {
        for (auto path : {kQualificationPath, kNonConformityPath, kItemAccountsPath, kReferencedDocumentsPath})
            cancel(path);
        DbTest::TearDown();
    }
    void run(std::string_view path) { call(path, area, db->env_handle, db->conn_handle); }
    // The caller's area afresh with a start mode and a key.
    void opened_with(std::string_view mode, const std::string& key) {
        area = caller_area(std::string_view(db->database_type, 15));
        area.start_mode.set(mode);
        area.start_key.set(key);
    }

    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
};

TEST_P(KeyedWindowsTest, AKeyNotOnFileShowsTheReadersMessageAndNoWindow) {
    const struct {
        std::string_view path;
        std::string key;
        const char* message;
    } cases[] = {
        {kQualificationPath, "TORNO", "Recurso não cadastrado em tabela"},  // of another unit
        {kItemAccountsPath, "ITEM-B", "Código de Item sem Dados de Faturamento"},
        {kItemAccountsPath, "NADA", "Código de Item não cadastrado"},
        {kReferencedDocumentsPath, "0000000999", "Nota de Recebimento de Material não Cadastrada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        screen::ScriptedFrontEnd box;
        screen::ScopedFrontEnd in_box{box};
        launcher.fake.clear();
        opened_with("1", c.key);
        const CommonArea before = area;
        run(c.path);
        EXPECT_TRUE(box.screens().empty());
        EXPECT_EQ(box.message_boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(launcher.ops(), "E ");
        EXPECT_EQ(std::string(area.view()), std::string(before.view()));
    }
}

// PRDP0004 passes the resource and its current qualification; the window
// shows the resource's short name and its qualifications, and hands the
// chosen one back in 16-17 with the resource as passed.
TEST_P(KeyedWindowsTest, TheQualificationsOfAResourceAndTheChosenOneHandedBack) {
    opened_with("1", pad("PRENSA01", 15) + "Q9");
    fe.step('C', "CARREGA-GRUPO")
        .step('C', "DEVOLVE", {{offsetof(Q, chosen), "Q2"}})
        .step(' ', "", {closing(offsetof(Q, head.mode))});
    run(kQualificationPath);
    ASSERT_EQ(fe.screens().size(), 3u);
    const std::string& start = fe.screen_at(0).data;
    EXPECT_EQ(start.substr(offsetof(Q, call_mode), 1), "1");
    EXPECT_EQ(start.substr(offsetof(Q, resource), 35), pad("PRENSA01", 15) + pad("PRENSA HIDRAULICA", 20));
    const std::string& rows = fe.screen_at(1).data;
    EXPECT_EQ(rows.substr(offsetof(Q, position), 27), "000000002000000002000000002");
    EXPECT_EQ(rows.substr(offsetof(Q, rows), 10), "Q101012022");
    EXPECT_EQ(rows.substr(offsetof(Q, rows) + 91, 30), "Q210052023" + pad("OPERACAO DE PRENSA", 20));
    EXPECT_EQ(area.start_key.view(), pad(pad("PRENSA01", 15) + "Q2", 196));
    EXPECT_EQ(area.start_mode.view(), "1");
    EXPECT_EQ(area.key_tail.view(), "XYZ");
}

// QASP0003's record key in 1-59 reaches the reader part by part in the
// reader's order (part 3 before part 2, part 8 before the name); the
// chosen code goes back in 60-67.
TEST_P(KeyedWindowsTest, TheNonConformityKeyReachesTheReaderInItsOrder) {
    const std::string key = pad("REGISTRO-000001", 15) + "X" + "0000000017" + "00005" + "20240131" + "0000000099" +
                            "AB" + "20240201";
    ASSERT_EQ(key.size(), 59u);
    RecordingFake reader{routines::LKPR0026, [](Args a) {
                             text_store(a[14].bytes(), "00000");
                             return 0;
                         }};
    opened_with("2", key);
    fe.step('C', "CARREGA-GRUPO")
        .step('C', "DEVOLVE", {{offsetof(N, chosen), "00001234"}})
        .step(' ', "", {closing(offsetof(N, head.mode))});
    run(kNonConformityPath);
    ASSERT_EQ(reader.calls().size(), 2u);
    for (const auto& c : reader.calls()) {
        ASSERT_EQ(c.args.size(), 21u);
        const std::vector<std::string> parts(c.args.begin() + 1, c.args.begin() + 10);
        EXPECT_EQ(parts, (std::vector<std::string>{pad("REGISTRO-000001", 15), "0000000017", "X", "00005",
                                                   "20240131", "0000000099", "AB", "20240201", pad("", 20)}));
        EXPECT_EQ(c.args[15], "LKPW0026");
    }
    EXPECT_EQ(reader.calls()[0].args[0], pad("INICIALIZA", 18));
    EXPECT_EQ(reader.calls()[1].args[0], pad("CARREGA-GRUPO", 18));
    EXPECT_EQ(area.start_key.view(), pad(key + "00001234", 196));
    EXPECT_EQ(area.start_mode.view(), "2");
}

// This installation keeps no non-conformity codes: the real reader accepts
// the key and the list stays empty.
TEST_P(KeyedWindowsTest, TheNonConformityCodesListIsEmptyHere) {
    opened_with("2", "REGISTRO-000001");
    fe.step('C', "CARREGA-GRUPO").step(' ', "", {closing(offsetof(N, head.mode))});
    run(kNonConformityPath);
    ASSERT_EQ(fe.screens().size(), 2u);
    const std::string& data = fe.screen_at(1).data;
    EXPECT_EQ(data.substr(offsetof(N, position), 27), std::string(27, '0'));
    EXPECT_EQ(data.substr(offsetof(N, rows), 78), std::string(8, '0') + std::string(70, ' '));
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(N, head.result), 5), "00000");
}

// The item's own accounts at start; the accounts of the picked row with
// "MONTA-CONTAS" (blanks for a row past the list, nothing for a number
// outside the rows); the chosen fiscal code back in 17-20.
TEST_P(KeyedWindowsTest, TheAccountsOfAnItemAndOfThePickedRow) {
    opened_with("1", pad("ITEM-A", 16) + "5101");
    const std::size_t picked = offsetof(I, picked_accounts);
    fe.step('C', "CARREGA-GRUPO")
        .step('C', "MONTA-CONTAS", {{offsetof(I, current_row), "02"}})
        .step('C', "MONTA-CONTAS", {{offsetof(I, current_row), "23"}})
        .step('C', "MONTA-CONTAS", {{offsetof(I, current_row), "00"}})
        .step('C', "MONTA-CONTAS", {{offsetof(I, current_row), "03"}})
        .step('C', "DEVOLVE", {{offsetof(I, chosen), "6101"}})
        .step(' ', "", {closing(offsetof(I, head.mode))});
    run(kItemAccountsPath);
    ASSERT_EQ(fe.screens().size(), 7u);
    const std::string& start = fe.screen_at(0).data;
    EXPECT_EQ(start.substr(offsetof(I, item), 16), pad("ITEM-A", 16));
    EXPECT_EQ(start.substr(offsetof(I, description), 55), pad("PARAFUSO SEXTAVADO", 55));
    EXPECT_EQ(start.substr(offsetof(I, unit), 7), "PC  NAT");
    EXPECT_EQ(start.substr(offsetof(I, accounts_date), 8), "15032024");
    EXPECT_EQ(start.substr(offsetof(I, accounts), 110), accounts("GERAL"));
    const std::string& rows = fe.screen_at(1).data;
    EXPECT_EQ(rows.substr(offsetof(I, loaded), 9), "000000002");
    EXPECT_EQ(rows.substr(offsetof(I, rows), 67), "5101" + pad("VENDA DE PRODUCAO", 55) + "01042024");
    EXPECT_EQ(fe.screen_at(2).data.substr(picked, 110), accounts("C6101"));
    EXPECT_EQ(fe.screen_at(3).data.substr(picked, 110), accounts("C6101"));
    EXPECT_EQ(fe.screen_at(4).data.substr(picked, 110), accounts("C6101"));
    EXPECT_EQ(fe.screen_at(5).data.substr(picked, 110), std::string(110, ' '));
    EXPECT_EQ(area.start_key.view(), pad(pad("ITEM-A", 16) + "6101", 196));

    // Opened by the item sales data window (start mode blank, 17-20 blank)
    // and closed without a choice: 17-20 stay blank.
    opened_with(" ", "ITEM-A");
    const CommonArea before = area;
    fe.step('C', "CARREGA-GRUPO", {{offsetof(I, chosen), "5101"}}).step(' ', "", {closing(offsetof(I, head.mode))});
    run(kItemAccountsPath);
    EXPECT_EQ(area.start_key.view(), before.start_key.view());
    EXPECT_EQ(area.start_mode.view(), " ");
}

// The note's supplier invoice and supplier at start, the invoices and
// receiving notes it refers to; a consult, so "DEVOLVE" is no event of it.
TEST_P(KeyedWindowsTest, TheDocumentsAReceivingNoteRefersTo) {
    opened_with("1", "0000000501");
    const CommonArea before = area;
    fe.step('C', "CARREGA-GRUPO").step('C', "DEVOLVE").step(' ', "", {closing(offsetof(R, head.mode))});
    run(kReferencedDocumentsPath);
    ASSERT_EQ(fe.screens().size(), 3u);
    const std::string& start = fe.screen_at(0).data;
    EXPECT_EQ(start.substr(offsetof(R, note), 32), "0000000501F00002NFE001" + pad("12345", 10));
    EXPECT_EQ(start.substr(offsetof(R, cgc), 47), "12345678000199000000000000J" + pad("FORN DOIS", 20));
    const std::string& rows = fe.screen_at(1).data;
    EXPECT_EQ(rows.substr(offsetof(R, loaded), 9), "000000002");
    EXPECT_EQ(rows.substr(offsetof(R, rows), 11), "E0000000900");
    EXPECT_EQ(rows.substr(offsetof(R, rows) + 146, 11), "N0000000501");
    EXPECT_EQ(rows.substr(offsetof(R, rows) + 2 * 146, 11), " 0000000000");
    std::string expected(before.view());
    expected.replace(offsetof(CommonArea, first_call), 1, "N");
    EXPECT_EQ(std::string(area.view()), expected);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(KeyedWindowsTest);

}  // namespace
}  // namespace erp::lkp::testing
