// Import declarations (VNDANFDI) and their additions (VNDANFAI): statement
// texts, key forms by mode, the cascade from declarations to additions, and
// what the frame does with quotes, digits and failures.
#include "routines/DEL/DA025R01.hpp"
#include "routines/DEL/DA030R01.hpp"
#include "routines/INS/DA025N01.hpp"
#include "routines/INS/DA030N01.hpp"
#include "routines/UPD/DA025C01.hpp"
#include "routines/UPD/DA030C01.hpp"
#include "routines/UPD/DA030C02.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::import_test {
namespace {

// A declaration of guide `guide` on invoice line `line`: the 16 fields of
// DA030N01 before the tail.
std::vector<std::string> declaration(std::string line, std::string guide, std::string place = "SANTOS") {
    return {"S", "0000012345", line, field(guide, 15), "1", "05032024", "00000000", field(place, 20), "SP",
            "01", "000000123450", "1", "01234567000189", "RJ", "F", "00042"};
}
// An addition of the declaration: the 10 fields of DA025N01 before the tail.
std::vector<std::string> addition(std::string line, std::string guide, std::string number,
                                  std::string sequence, std::string drawback = "DRAW") {
    return {"S", "0000012345", line, field(guide, 15), number, sequence, "F", "00042", field(drawback, 20),
            "000000000000"};
}

class ImportTest : public WriterTest {
protected:
    void insert_declaration(std::string line, std::string guide) {
        auto d = declaration(line, guide);
        ASSERT_EQ(call(routines::DA030N01, d), 0);
    }
    void insert_addition(std::string line, std::string guide, std::string number, std::string sequence) {
        auto a = addition(line, guide, number, sequence);
        ASSERT_EQ(call(routines::DA025N01, a), 0);
    }
};

TEST_P(ImportTest, DeclarationInsertWritesEachValueInItsForm) {
    auto d = declaration("03", "DI-2024/0001");
    EXPECT_EQ(call(routines::DA030N01, d), 0);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0],
              "INSERT INTO VNDANFDI (ANFDI_EMPRESA,ANFDI_UNIDADE,ANFDI_TIPO_NOTA,ANFDI_NUM_NOTA,"
              "ANFDI_LINHA_NOTA,ANFDI_NUM_GUIA,ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,ANFDI_DATA_DESEMB,"
              "ANFDI_LOCAL_DESEMB,ANFDI_UF_DESEMB,ANFDI_VIA_TRANSP,ANFDI_VALOR_AFRMM,ANFDI_TIPO_IMPO,"
              "ANFDI_CNPJ_TERC,ANFDI_UF_TERC,ANFDI_TIPO_EXP,ANFDI_COD_EXP) VALUES ('01', 'AB      ', 'S', "
              "'0000012345', '03', 'DI-2024/0001   ', '1', '20240305', '00000000', 'SANTOS              ', "
              "'SP', '01', 0000001234.50, '1', '01234567000189', 'RJ', 'F', '00042')");
    EXPECT_EQ(one("SELECT ANFDI_DATA_GUIA FROM VNDANFDI WHERE ANFDI_LINHA_NOTA = '03'"), "20240305");
    EXPECT_EQ(one("SELECT ANFDI_CNPJ_TERC FROM VNDANFDI"), "01234567000189");
    EXPECT_EQ(reports, 0);
}

TEST_P(ImportTest, DeclarationUpdatesByLineOrOnEveryLineOfTheGuide) {
    insert_declaration("01", "G1");
    insert_declaration("03", "G1");
    insert_declaration("03", "G2");
    statements.clear();

    // DA030C01: only line 01 of guide G1.
    auto one_line = declaration("01", "G1", "PARANAGUA");
    EXPECT_EQ(call(routines::DA030C01, one_line), 0);
    // DA030C02: no line parameter; every line of guide G2.
    auto every_line = declaration("", "G2", "ITAJAI");
    every_line.erase(every_line.begin() + 2);
    EXPECT_EQ(call(routines::DA030C02, every_line), 0);

    const std::string set =
        "UPDATE VNDANFDI SET ANFDI_TIPO_GUIA = '1', ANFDI_DATA_GUIA = '20240305', ANFDI_DATA_DESEMB = "
        "'00000000', ANFDI_LOCAL_DESEMB = ";
    const std::string rest =
        ", ANFDI_UF_DESEMB = 'SP', ANFDI_VIA_TRANSP = '01', ANFDI_VALOR_AFRMM = 0000001234.50, "
        "ANFDI_TIPO_IMPO = '1', ANFDI_CNPJ_TERC = '01234567000189', ANFDI_UF_TERC = 'RJ', ANFDI_TIPO_EXP = 'F', "
        "ANFDI_COD_EXP = '00042' WHERE ANFDI_EMPRESA = '01' AND ANFDI_UNIDADE = 'AB      ' AND "
        "ANFDI_TIPO_NOTA = 'S' AND ANFDI_NUM_NOTA = '0000012345' AND ";
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], set + "'PARANAGUA           '" + rest +
                                 "ANFDI_LINHA_NOTA = '01' AND ANFDI_NUM_GUIA = 'G1             '");
    EXPECT_EQ(statements[1], set + "'ITAJAI              '" + rest + "ANFDI_NUM_GUIA = 'G2             '");

    EXPECT_EQ(one("SELECT ANFDI_LOCAL_DESEMB FROM VNDANFDI WHERE ANFDI_LINHA_NOTA = '01'"), "PARANAGUA");
    EXPECT_EQ(one("SELECT ANFDI_LOCAL_DESEMB FROM VNDANFDI WHERE ANFDI_LINHA_NOTA = '03' AND "
                  "ANFDI_NUM_GUIA = 'G1             '"),
              "SANTOS");
    EXPECT_EQ(one("SELECT ANFDI_LOCAL_DESEMB FROM VNDANFDI WHERE ANFDI_NUM_GUIA = 'G2             '"), "ITAJAI");
}

TEST_P(ImportTest, AdditionInsertAndUpdateTexts) {
    auto a = addition("02", "G1", "007", "00001");
    EXPECT_EQ(call(routines::DA025N01, a), 0);
    auto changed = addition("02", "G1", "007", "00001", "AC-99");
    changed[9] = "000000012345";
    EXPECT_EQ(call(routines::DA025C01, changed), 0);
    auto missing = addition("02", "G1", "008", "00001", "NONE");
    EXPECT_EQ(call(routines::DA025C01, missing), 0);

    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0],
              "INSERT INTO VNDANFAI (ANFAI_EMPRESA,ANFAI_UNIDADE,ANFAI_TIPO_NOTA,ANFAI_NUM_NOTA,"
              "ANFAI_LINHA_NOTA,ANFAI_NUM_GUIA,ANFAI_NRO_ADICAO,ANFAI_SEQ_ADICAO,ANFAI_TIPO_FABR,"
              "ANFAI_COD_FABR,ANFAI_DRAWBACK,ANFAI_VALOR_DESC) VALUES ('01', 'AB      ', 'S', '0000012345', "
              "'02', 'G1             ', '007', '00001', 'F', '00042', 'DRAW                ', 0000000000.00)");
    EXPECT_EQ(statements[1],
              "UPDATE VNDANFAI SET ANFAI_TIPO_FABR = 'F', ANFAI_COD_FABR = '00042', ANFAI_DRAWBACK = "
              "'AC-99               ', ANFAI_VALOR_DESC = 0000000123.45 WHERE ANFAI_EMPRESA = '01' AND "
              "ANFAI_UNIDADE = 'AB      ' AND ANFAI_TIPO_NOTA = 'S' AND ANFAI_NUM_NOTA = '0000012345' AND "
              "ANFAI_LINHA_NOTA = '02' AND ANFAI_NUM_GUIA = 'G1             ' AND ANFAI_NRO_ADICAO = '007' "
              "AND ANFAI_SEQ_ADICAO = '00001'");
    // The update of an addition that does not exist changes and adds nothing.
    EXPECT_EQ(count("VNDANFAI"), 1);
    EXPECT_EQ(one("SELECT ANFAI_DRAWBACK FROM VNDANFAI"), "AC-99");
    EXPECT_EQ(one("SELECT ANFAI_VALOR_DESC FROM VNDANFAI"), "123.45");
}

// The key form of each delete mode, on a fixture of two invoices with
// declarations and additions on two lines.
struct DeleteCase {
    const char* program;
    const char* mode;
    const char* where_tail;  // after the invoice's key
    int declarations_left;   // of the 4 of invoice 12345 (and 1 of another invoice)
    int additions_left;      // of the 5 of invoice 12345 (and 1 of another invoice)
};

class ImportDeleteTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reload();
    }
    // The fixture's rows, afresh.
    void reload() {
        exec("DELETE FROM VNDANFDI;\nDELETE FROM VNDANFAI;\n");
        insert_declaration("01", "G1");
        insert_declaration("01", "G2");
        insert_declaration("02", "G1");
        insert_declaration("03", "G3");
        insert_addition("01", "G1", "001", "00001");
        insert_addition("01", "G1", "001", "00002");
        insert_addition("01", "G2", "001", "00001");
        insert_addition("02", "G1", "001", "00001");
        // An addition whose guide has no declaration row.
        insert_addition("01", "G9", "001", "00001");
        exec("INSERT INTO VNDANFDI (ANFDI_EMPRESA,ANFDI_UNIDADE,ANFDI_TIPO_NOTA,ANFDI_NUM_NOTA,"
             "ANFDI_LINHA_NOTA,ANFDI_NUM_GUIA) VALUES ('01','AB','S','0000054321','01','G1');\n"
             "INSERT INTO VNDANFAI (ANFAI_EMPRESA,ANFAI_UNIDADE,ANFAI_TIPO_NOTA,ANFAI_NUM_NOTA,"
             "ANFAI_LINHA_NOTA,ANFAI_NUM_GUIA,ANFAI_NRO_ADICAO,ANFAI_SEQ_ADICAO) VALUES "
             "('01','AB','S','0000054321','01','G1','001','00001');\n");
        statements.clear();
    }
    int declarations_left() { return count("VNDANFDI", "ANFDI_NUM_NOTA = '0000012345'"); }
    int additions_left() { return count("VNDANFAI", "ANFAI_NUM_NOTA = '0000012345'"); }
};

TEST_P(ImportDeleteTest, AdditionDeleteByMode) {
    const DeleteCase cases[] = {
        {"DA025R01", "1", "", 4, 0},
        {"DA025R01", "2", " AND ANFAI_LINHA_NOTA = '01'", 4, 1},
        {"DA025R01", "3", " AND ANFAI_LINHA_NOTA = '01' AND ANFAI_NUM_GUIA = 'G1             '", 4, 3},
        {"DA025R01", "4",
         " AND ANFAI_LINHA_NOTA = '01' AND ANFAI_NUM_GUIA = 'G1             ' AND ANFAI_NRO_ADICAO = '001' "
         "AND ANFAI_SEQ_ADICAO = '00002'",
         4, 4},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        reload();
        // Modes "1" to "3" leave the addition number and sequence blank.
        const bool one_addition = std::string(c.mode) == "4";
        std::vector<std::string> f{c.mode, "S", "0000012345", "01", field("G1", 15),
                                   one_addition ? "001" : "   ", one_addition ? "00002" : "     "};
        EXPECT_EQ(call(routines::DA025R01, f), 0);
        ASSERT_EQ(statements.size(), 1u);
        EXPECT_EQ(statements[0],
                  "DELETE FROM VNDANFAI WHERE ANFAI_EMPRESA = '01' AND ANFAI_UNIDADE = 'AB      ' AND "
                  "ANFAI_TIPO_NOTA = 'S' AND ANFAI_NUM_NOTA = '0000012345'" +
                      std::string(c.where_tail));
        EXPECT_EQ(additions_left(), c.additions_left);
        EXPECT_EQ(count("VNDANFAI", "ANFAI_NUM_NOTA = '0000054321'"), 1);
    }
}

TEST_P(ImportDeleteTest, DeclarationDeleteCascadesToTheAdditionsWithTheSameMode) {
    const DeleteCase cases[] = {
        {"DA030R01", "1", "", 0, 0},
        {"DA030R01", "2", " AND ANFDI_LINHA_NOTA = '01'", 2, 1},
        {"DA030R01", "3", " AND ANFDI_LINHA_NOTA = '01' AND ANFDI_NUM_GUIA = 'G1             '", 3, 3},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        reload();
        record({routines::DA025R01});
        std::vector<std::string> f{c.mode, "S", "0000012345", "01", field("G1", 15)};
        EXPECT_EQ(call(routines::DA030R01, f), 0);
        ASSERT_EQ(statements.size(), 1u);
        EXPECT_EQ(statements[0],
                  "DELETE FROM VNDANFDI WHERE ANFDI_EMPRESA = '01' AND ANFDI_UNIDADE = 'AB      ' AND "
                  "ANFDI_TIPO_NOTA = 'S' AND ANFDI_NUM_NOTA = '0000012345'" +
                      std::string(c.where_tail));
        EXPECT_EQ(declarations_left(), c.declarations_left);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{c.mode, "S", "0000012345", "01", field("G1", 15),
                                                           "   ", "     ", "01", "AB      ",
                                                           std::string(db->database_type, 15),
                                                           std::string(db->env_handle, 4),
                                                           std::string(db->conn_handle, 4)}));
        fakes.clear();
        calls.clear();
        reload();
        // The real addition delete removes the same key form's additions,
        // also those whose guide has no declaration.
        EXPECT_EQ(call(routines::DA030R01, f), 0);
        EXPECT_EQ(additions_left(), c.additions_left);
        EXPECT_EQ(count("VNDANFDI", "ANFDI_NUM_NOTA = '0000054321'"), 1);
        EXPECT_EQ(count("VNDANFAI", "ANFAI_NUM_NOTA = '0000054321'"), 1);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ImportTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(ImportDeleteTest);

}  // namespace
}  // namespace erp::pgms::testing
