// The import declaration windows with their real readers, on SQLite and
// PostgreSQL: the invoice line taken from its positions (374 in a box when
// it is not registered), its header and amounts, its declarations, and the
// additions window opened for the current row's declaration: the keys it
// is handed, nothing for a row outside the rows, and the real window
// listing that declaration's additions.
#include <gtest/gtest.h>

#include <string>

#include "pgms/LKP/LKPW0024.hpp"
#include "pgms/LKP/LKPW0025.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::import_windows_test {
namespace {

using D = ImportDeclarationsWindow;
using A = ImportAdditionsWindow;

const char* const kFixture = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00001', '123456780001990', '00000000000', 'J', 'CLIENTE UM LTDA', 'CLIENTE UM', '110042490114', 'AT', 'SP', 'BR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('F', '00002', '000000000000000', '00000000000', 'J', 'FABRICANTE DOIS', 'FABRICANTE DOIS', ' ', 'AT', 'RJ', 'BR');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'E');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE)
  VALUES ('01', 'UNID01  ', 'S', '0000000123', 'C', '00001', '20240131', 'C', 'C');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_REVISAO, ANFLN_BASE_II, ANFLN_VALOR_DSPADU, ANFLN_VALOR_II, ANFLN_VALOR_IOF)
  VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'ITEM-A          ', '01', 1234.56, 10.5, 123.45, 0.07);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_REVISAO)
  VALUES ('01', 'UNID01  ', 'S', '0000000123', '02', 'ITEM-A          ', '01');
INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_TIPO_IMPO, ANFDI_TIPO_EXP, ANFDI_COD_EXP)
  VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'DI-1           ', '1', 'C', '00001');
INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_TIPO_IMPO, ANFDI_TIPO_EXP, ANFDI_COD_EXP)
  VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'DI-2           ', '2', 'C', '00001');
INSERT INTO VNDANFAI VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'DI-1           ', '001', '00001', 'F', '00002', 'DRAWBACK-1', 1.00);
INSERT INTO VNDANFAI VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'DI-2           ', '002', '00001', 'F', '00002', ' ', 0);
INSERT INTO VNDANFAI VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'DI-2           ', '001', '00002', 'F', '00002', ' ', 2.50);
INSERT INTO VNDANFAI VALUES ('01', 'UNID01  ', 'S', '0000000123', '01', 'DI-2           ', '001', '00001', 'F', '00002', ' ', 0);
)SQL";

// What SLSP0006 passes: the invoice in 1-11, the line in 47-48, the item
// after it, and its current declaration in 126-140.
std::string line_key(std::string_view line, std::string_view declaration = "DI-ANTERIOR") {
    std::string key = "S0000000123" + std::string(35, ' ') + std::string(line) + pad("ITEM-A", 16) +
                      pad("PARAFUSO", 55) + std::string(6, ' ');
    return key + pad(declaration, 15);
}

class ImportWindowsTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        opened_with("01");
    }
    void TearDown() override {
        cancel(kImportDeclarationsPath);
        cancel(kImportAdditionsPath);
        DbTest::TearDown();
    }
    void run(std::string_view path) { call(path, area, db->env_handle, db->conn_handle); }
    void opened_with(std::string_view line) {
        area = caller_area(std::string_view(db->database_type, 15));
        area.start_mode.set(" ");
        area.start_key.set(line_key(line));
    }

    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
};

TEST_P(ImportWindowsTest, ALineNotOnFileShowsItsMessageAndNoWindow) {
    for (auto path : {kImportDeclarationsPath, kImportAdditionsPath}) {
        SCOPED_TRACE(path);
        screen::ScriptedFrontEnd box;
        screen::ScopedFrontEnd in_box{box};
        launcher.fake.clear();
        opened_with("09");
        run(path);
        EXPECT_TRUE(box.screens().empty());
        EXPECT_EQ(box.message_boxes(), std::vector<std::string>{"Nota Fiscal não Cadastrada"});
        EXPECT_EQ(launcher.ops(), "E ");
    }
}

// The line's header and amounts at start, its declarations on
// "CARREGA-GRUPO"; a consult, so the caller's area comes back as it was.
TEST_P(ImportWindowsTest, TheDeclarationsOfALineWithItsHeader) {
    const CommonArea before = area;
    fe.step('C', "CARREGA-GRUPO").step(' ', "", {closing(offsetof(D, head.mode))});
    run(kImportDeclarationsPath);
    ASSERT_EQ(fe.screens().size(), 2u);
    const std::string& start = fe.screen_at(0).data;
    EXPECT_EQ(start.substr(offsetof(D, call_mode), 1), " ");
    EXPECT_EQ(start.substr(offsetof(D, invoice.type), 17), "S0000000123C00001");
    EXPECT_EQ(start.substr(offsetof(D, invoice.cgc), 27), "123456780001990" "00000000000" "J");
    EXPECT_EQ(start.substr(offsetof(D, invoice.short_name), 28), pad("CLIENTE UM", 20) + "31012024");
    EXPECT_EQ(start.substr(offsetof(D, invoice.line), 2), "01");
    EXPECT_EQ(start.substr(offsetof(D, invoice.item), 18), pad("ITEM-A", 16) + "01");
    EXPECT_EQ(start.substr(offsetof(D, invoice.origin), 7), "EATPC  ");
    EXPECT_EQ(start.substr(offsetof(D, tax_base), 48), "000000123456000000001050000000012345000000000007");
    const std::string& rows = fe.screen_at(1).data;
    EXPECT_EQ(rows.substr(offsetof(D, position), 27), "000000002000000002000000002");
    EXPECT_EQ(rows.substr(offsetof(D, rows), 15), pad("DI-1", 15));
    EXPECT_EQ(rows.substr(offsetof(D, rows) + 120, 15), pad("DI-2", 15));
    std::string expected(before.view());
    expected.replace(offsetof(CommonArea, first_call), 1, "N");
    EXPECT_EQ(std::string(area.view()), expected);

    // A line without declarations: counters at zero, no rows.
    opened_with("02");
    fe.step('C', "CARREGA-GRUPO").step(' ', "", {closing(offsetof(D, head.mode))});
    run(kImportDeclarationsPath);
    ASSERT_EQ(fe.screens().size(), 4u);
    EXPECT_EQ(fe.screen_at(3).data.substr(offsetof(D, position), 27), std::string(27, '0'));
    EXPECT_EQ(fe.screen_at(3).data.substr(offsetof(D, rows), 15), std::string(15, ' '));
}

// What the additions window is handed for a row: start mode "0", the
// invoice type and number, the invoice's status, the line and the row's
// declaration; nothing else of the opener's key. A blank row hands a blank
// declaration; a row number outside 1 to 22 opens nothing.
TEST_P(ImportWindowsTest, TheAdditionsWindowGetsTheLineAndTheRowsDeclaration) {
    RecordingFake additions{std::string(kImportAdditionsPath)};
    fe.step('C', "CARREGA-GRUPO")
        .step('C', "WIN-LKPW0025", {{offsetof(D, current_row), "02"}})
        .step('C', "WIN-LKPW0025", {{offsetof(D, current_row), "10"}});
    for (const char* row : {"00", "23", "  "}) fe.step('C', "WIN-LKPW0025", {{offsetof(D, current_row), row}});
    fe.step(' ', "", {closing(offsetof(D, head.mode))});
    run(kImportDeclarationsPath);
    ASSERT_EQ(additions.calls().size(), 2u);
    EXPECT_EQ(launcher.ops(), "I:LKPW0025 I:LKPW0025 E ");
    const std::string_view declarations[] = {"DI-2", ""};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CommonArea expected = caller_area(std::string_view(db->database_type, 15));
        expected.program_path.set(kImportAdditionsPath);
        expected.first_call.set("S");
        expected.start_mode.set("0");
        expected.start_key.set("S0000000123C" + std::string(34, ' ') + "01" + std::string(77, ' ') +
                               pad(declarations[i], 15));
        expected.key_tail.clear();
        EXPECT_EQ(additions.calls()[i].args[0], std::string(expected.view()));
    }
}

// The real additions window, opened from the declarations window for row 2:
// the line's header and the additions of that declaration in order of
// addition and sequence; back in the declarations window nothing changed.
TEST_P(ImportWindowsTest, TheAdditionsOfTheChosenDeclaration) {
    fe.step('C', "CARREGA-GRUPO")
        .step('C', "WIN-LKPW0025", {{offsetof(D, current_row), "02"}})
        .step('C', "CARREGA-GRUPO")                          // in LKPW0025
        .step(' ', "", {closing(offsetof(A, head.mode))})    // LKPW0025 closes
        .step(' ', "", {closing(offsetof(D, head.mode))});
    run(kImportDeclarationsPath);
    ASSERT_EQ(fe.screens().size(), 5u);
    EXPECT_EQ(launcher.ops(), "I:LKPW0025 E E ");
    const auto& opened = fe.screen_at(2);
    EXPECT_EQ(opened.screenset, "PGMS\\LKP\\LKPW0025");
    EXPECT_EQ(opened.control_letter, 'S');
    EXPECT_EQ(opened.data.substr(offsetof(A, call_mode), 1), "0");
    EXPECT_EQ(opened.data.substr(offsetof(A, invoice.type), 17), "S0000000123C00001");
    EXPECT_EQ(opened.data.substr(offsetof(A, invoice.line), 20), "01" + pad("ITEM-A", 16) + "01");
    EXPECT_EQ(opened.data.substr(offsetof(A, declaration), 15), pad("DI-2", 15));
    const std::string& rows = fe.screen_at(3).data;
    EXPECT_EQ(rows.substr(offsetof(A, loaded), 9), "000000003");
    const char* additions[] = {"00100001", "00100002", "00200001"};
    for (std::size_t r = 0; r < 3; ++r) EXPECT_EQ(rows.substr(offsetof(A, rows) + r * 66, 8), additions[r]);
    EXPECT_EQ(rows.substr(offsetof(A, rows) + 66 + 34, 12), "000000000250");
    const auto& back = fe.screen_at(4);
    EXPECT_EQ(back.screenset, "PGMS\\LKP\\LKPW0024");
    std::string before = fe.screen_at(1).data;
    before.replace(offsetof(D, current_row), 2, "02");
    before.replace(offsetof(D, head.event), 18, pad("WIN-LKPW0025", 18));
    EXPECT_EQ(back.data, before);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ImportWindowsTest);

}  // namespace
}  // namespace erp::lkp::testing
