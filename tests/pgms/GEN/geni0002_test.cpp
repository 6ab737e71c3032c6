// The fiscal classification list GENI0002: the statement by database type,
// classifications with and without observations, the page check before a
// classification only, the empty register, no printer eject, and paths of
// 48 characters, on both back ends. Prints are golden files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "routines/GEN/GENI0002.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::gen {
std::string geni0002_statement(std::string_view database_type, std::string_view company, std::string_view unit);
}

namespace erp::gen::geni0002_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;

const fs::path kGolden = fs::path(ERP_GEN_GOLDEN_DIR) / "geni0002";
constexpr std::string_view kDll = routines::GENI0002;

TEST(Geni0002Statement, LeftOuterJoinForTheThreeNamedTypesAndOuterJoinMarksForAnyOther) {
    std::string all;
    for (const char* type : {"SYBASEANY      ", "ORACLE         "})
        all += geni0002_statement(type, "01", "MATRIZ  ") + "\n";
    erp::testing::expect_golden(all, kGolden / "statements.sql");
    for (const char* type : {"SYBASESRV      ", "SQLSERVER      "})
        EXPECT_EQ(geni0002_statement(type, "01", "MATRIZ  "), geni0002_statement("SYBASEANY      ", "01", "MATRIZ  "));
    // Compared on all 15 characters: "SQLSERVER2" is another type.
    EXPECT_EQ(geni0002_statement("SQLSERVER2     ", "01", "MATRIZ  "), geni0002_statement("ORACLE         ", "01", "MATRIZ  "));
}

constexpr std::string_view kRows = R"(
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_DATA_ATU,
  ACLFI_IPI, ACLFI_PIS, ACLFI_COFINS, ACLFI_UNIM_MEDIDA, ACLFI_QUADRO_TRIA, ACLFI_COM_SUBT, ACLFI_COM_FCP,
  ACLFI_COD_REDU, ACLFI_COM_DIPI, ACLFI_NBMSH, ACLFI_STATUS, ACLFI_CEST, ACLFI_EX_IPI, ACLFI_COD_GEN, ACLFI_COD_LST,
  ACLFI_IND_APUR) VALUES
  ('01', 'MATRIZ  ', '8483.40.10     ', 'Caixas de engrenagens redutoras', NULL, 7.5, 1.65, 7.6, 'PC  ', '1', 'S', 'N',
   '02', 'S', '84834010       ', 'N', '0107900', '001', '84', '    ', '1'),
  ('01', 'MATRIZ  ', '7208.51.00     ', 'Chapas de aco laminadas a quente', '20250115', 0, 0.65, 3, 'KG  ', '2', 'N', 'S',
   '  ', 'N', '72085100       ', 'S', '       ', '   ', '72', '1401', '0'),
  ('01', 'MATRIZ  ', '7318.15.00     ', 'Parafusos e pinos roscados', '20241231', 10, 2.1, 9.65, 'PC  ', '3', 'N', 'N',
   '  ', 'N', '73181500       ', 'S', '1007000', '   ', '73', '    ', '0'),
  ('02', 'MATRIZ  ', '9999.99.99     ', 'Outra empresa', '20250101', 1, 1, 1, 'UN  ', '1', 'N', 'N',
   '  ', 'N', '99999999       ', 'S', '       ', '   ', '99', '    ', '0');
INSERT INTO GRLACLFO (ACLFO_EMPRESA, ACLFO_UNIDADE, ACLFO_CLASS_FISCAL, ACLFO_LINHA, ACLFO_DESCRICAO) VALUES
  ('01', 'MATRIZ  ', '7208.51.00     ', '00', 'Linha zero que nao se imprime'),
  ('01', 'MATRIZ  ', '7208.51.00     ', '01', 'Chapas de espessura superior a 10 mm'),
  ('01', 'MATRIZ  ', '7208.51.00     ', '02', 'Produto sujeito a licenciamento nao automatico'),
  ('01', 'MATRIZ  ', '7208.51.00     ', '03', 'Conferir certificado de usina no recebimento'),
  ('01', 'MATRIZ  ', '7318.15.00     ', '01', 'Aco inox: ver tabela de reducao'),
  ('02', 'MATRIZ  ', '9999.99.99     ', '01', 'Observacao de outra empresa');
)";

class Geni0002Run : public erp::testing::DbTest {
protected:
    erp::testing::BatchRunItems run(const std::string& print = "", fs::path params = {}) {
        const std::string rec = fmt::format("{:<80}", "EMPRESA DE TESTE");
        if (params.empty()) params = tmp / "GRLLCLFI";
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  ", "OPERADOR"}, *db, params, &rec,
                                               print.empty() ? (tmp / "g.txt").string() : print);
    }

    erp::testing::TempFolder tmp;
    // The server's clock: 12 March 2025, 14.05.
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202503121405000000");
                          return 0;
                      }};
};

TEST_P(Geni0002Run, PrintsEachClassificationWithItsObservations) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(std::string(kRows)), "");
    const auto r = run();
    EXPECT_EQ(r.result.view(), "00000");
    const std::string print = file_bytes(tmp / "g.txt");
    erp::testing::expect_golden(print, kGolden / "classifications.txt");
    EXPECT_NE(print.find("07,50%"), std::string::npos);
    EXPECT_NE(print.find("00/00/0000"), std::string::npos);
    EXPECT_EQ(print.find("Linha zero"), std::string::npos);
    EXPECT_EQ(print.find("9999.99.99"), std::string::npos);
    EXPECT_FALSE(fs::exists(tmp / "GRLLCLFI"));
}

TEST_P(Geni0002Run, AClassificationStartingAtLine55StaysOnThePage) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    // 26 classifications of two lines; the 25th starts with 55 lines
    // counted and stays, with its three observations; the 26th goes to page 2.
    std::string sql;
    for (int i = 1; i <= 26; ++i)
        sql += fmt::format(
            "INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, "
            "ACLFI_DATA_ATU, ACLFI_IPI, ACLFI_STATUS, ACLFI_IND_APUR) VALUES ('01', 'MATRIZ  ', '{:04}.00.00     ', "
            "'Classificacao {}', '20250101', 5, 'S', '0');\n",
            i, i);
    for (int l = 1; l <= 3; ++l)
        sql += fmt::format(
            "INSERT INTO GRLACLFO (ACLFO_EMPRESA, ACLFO_UNIDADE, ACLFO_CLASS_FISCAL, ACLFO_LINHA, ACLFO_DESCRICAO) "
            "VALUES ('01', 'MATRIZ  ', '0025.00.00     ', '{:02}', 'Observacao {}');\n",
            l, l);
    ASSERT_EQ(db->exec(sql), "");
    EXPECT_EQ(run().result.view(), "00000");
    const std::string print = file_bytes(tmp / "g.txt");
    erp::testing::expect_golden(print, kGolden / "pages.txt");
    const std::size_t ff = print.find('\f');
    ASSERT_NE(ff, std::string::npos);
    EXPECT_LT(print.find("Observacao 3"), ff);
    EXPECT_GT(print.find("0026.00.00"), ff);
    EXPECT_EQ(std::count(print.begin(), print.begin() + static_cast<long>(ff), '\n'), 7 + 25 * 2 + 3);
}

TEST_P(Geni0002Run, AnEmptyRegisterPrintsTheHeadingsAndTheEmptyRunLineWithoutAPrinterEject) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    EXPECT_EQ(run().result.view(), "00000");
    erp::testing::expect_golden(file_bytes(tmp / "g.txt"), kGolden / "empty-run.txt");

    const std::string printed = (tmp / "printed.txt").string();
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > \"$0\"' " + printed).c_str(), 1);
    EXPECT_EQ(run(":LP:" + std::string(252, ' ')).result.view(), "00000");
    EXPECT_TRUE(file_bytes(printed).ends_with("* * * * *\n")) << file_bytes(printed);
    unsetenv("ERP_PRINTER_COMMAND");
}

TEST_P(Geni0002Run, PathsOfFortyEightCharactersAreUsedWhole) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(std::string(kRows)), "");
    const std::string dir = tmp.path().string() + "/";
    ASSERT_LT(dir.size() + 2, 48u) << "the test's own folder, short by making: " << dir;
    const fs::path params = dir + "P" + std::string(48 - dir.size() - 1, 'p');
    const fs::path print = dir + "R" + std::string(48 - dir.size() - 1, 'r');
    ASSERT_EQ(params.string().size(), 48u);
    const auto r = run(print.string(), params);
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(file_bytes(print), file_bytes(kGolden / "classifications.txt"));
    EXPECT_FALSE(fs::exists(params));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Geni0002Run);

}  // namespace
}  // namespace erp::gen
