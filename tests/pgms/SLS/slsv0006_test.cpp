// SLSV0006, the import-declaration reader, on both back ends: the line's
// amounts and the invoice's lock, a declaration with its exporter, an
// addition item with its manufacturer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/SLS/SLSV0006.hpp"
#include "tests/pgms/SLS/sls_reader_test.hpp"

namespace erp::sls::slsv0006_test {
namespace {

using testing::pad;

// Invoice S 1 line 01 with amounts (one with six decimals, one negative),
// declaration "DI-1" by exporter E 00001 and "DI-2" by an unregistered
// exporter, addition 001/00001 by manufacturer E 00002 and 001/00002 by an
// unregistered one; invoice S 2 held by another user.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('E', '00001', 'EXPORTADOR UM');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('E', '00002', 'FABRICANTE DOIS');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_BASE_II, ANFLN_VALOR_DSPADU, ANFLN_VALOR_II, ANFLN_VALOR_IOF) VALUES ('01', 'UNID01  ', 'S', '0000000001', '01', 1000.50, -35.25, 0, NULL);
INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_TIPO_GUIA, ANFDI_DATA_GUIA, ANFDI_DATA_DESEMB, ANFDI_LOCAL_DESEMB, ANFDI_UF_DESEMB, ANFDI_VIA_TRANSP, ANFDI_VALOR_AFRMM, ANFDI_TIPO_IMPO, ANFDI_CNPJ_TERC, ANFDI_UF_TERC, ANFDI_TIPO_EXP, ANFDI_COD_EXP) VALUES
  ('01', 'UNID01  ', 'S', '0000000001', '01', 'DI-1           ', '1', '20240315', '20240320', 'SANTOS              ', 'SP', '01', 250.75, '2', '12345678000199', 'RJ', 'E', '00001'),
  ('01', 'UNID01  ', 'S', '0000000001', '01', 'DI-2           ', '1', '20240315', NULL, 'SANTOS              ', 'SP', '01', 1, '1', NULL, 'SP', 'E', '00077');
INSERT INTO VNDANFAI (ANFAI_EMPRESA, ANFAI_UNIDADE, ANFAI_TIPO_NOTA, ANFAI_NUM_NOTA, ANFAI_LINHA_NOTA, ANFAI_NUM_GUIA, ANFAI_NRO_ADICAO, ANFAI_SEQ_ADICAO, ANFAI_TIPO_FABR, ANFAI_COD_FABR, ANFAI_DRAWBACK, ANFAI_VALOR_DESC) VALUES
  ('01', 'UNID01  ', 'S', '0000000001', '01', 'DI-1           ', '001', '00001', 'E', '00002', 'ATO 123             ', 12.30),
  ('01', 'UNID01  ', 'S', '0000000001', '01', 'DI-1           ', '001', '00002', 'E', '00088', 'ATO 999             ', 1);
INSERT INTO GRLABLOQ VALUES ('VNDANFCD', 'S0000000002                                                                     ', 'BETO           ', 'SLSP0006', 'outro-servidor:1:3');
)SQL";

enum : std::size_t {
    kType = 2, kNumber, kLine, kBaseIi, kDeclaration = 9, kDeclarationType, kExporterName = 22, kAddition,
    kSequence, kMakerType, kDiscount = 29, kUser, kCaller, kUnread, kDeclarationFound, kItemFound,
};

class Slsv0006 : public erp::lkp::testing::ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kRows; }

    erp::lkp::testing::ReaderCall call(std::string_view op, std::string_view number = "0000000001",
                                       std::string_view line = "01", std::string_view declaration = "DI-1") {
        auto c = testing::sales_call({18, 1, 10, 2, 12, 12, 12, 12, 15, 1, 8, 8, 20, 2, 2, 12, 1, 14, 2, 1, 5, 20, 3,
                                      5, 1, 5, 20, 20, 12, 15, 8, 1, 1, 1});
        c.op(op).set(kType, "S").set(kNumber, number).set(kLine, line).set(kDeclaration, declaration);
        c.set(kAddition, "001").set(kSequence, "00001").set(kUser, "ANA").set(kCaller, "SLSP0006");
        return c;
    }
    std::string range(erp::lkp::testing::ReaderCall& c, std::size_t from, std::size_t to) {
        std::string s;
        for (std::size_t n = from; n <= to; ++n) s += c.p(n);
        return s;
    }
    std::vector<std::string> locks() { return testing::locks_of_ana(ctx()); }
};

TEST_P(Slsv0006, StatementsAreThoseOfTheReader) {
    const std::string declaration = pad("DI'1", 15);
    const ImportKey k{"01", "UNID01  ", "S", "0000000001", "01", declaration, "001", "00001"};
    EXPECT_EQ(import_line_statement(k).str(),
              "SELECT ANFLN_BASE_II,ANFLN_VALOR_DSPADU,ANFLN_VALOR_II,ANFLN_VALOR_IOF FROM VNDANFLN WHERE "
              "ANFLN_EMPRESA = '01' AND ANFLN_UNIDADE = 'UNID01  ' AND ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = "
              "'0000000001' AND ANFLN_LINHA_NOTA = '01'");
    EXPECT_EQ(declaration_statement(k).str(),
              "SELECT ANFDI_TIPO_GUIA,ANFDI_DATA_GUIA,ANFDI_DATA_DESEMB,ANFDI_LOCAL_DESEMB,ANFDI_UF_DESEMB,"
              "ANFDI_VIA_TRANSP,ANFDI_VALOR_AFRMM,ANFDI_TIPO_IMPO,ANFDI_CNPJ_TERC,ANFDI_UF_TERC,ANFDI_TIPO_EXP,"
              "ANFDI_COD_EXP,AEMPR_NOME_ABREV FROM VNDANFDI,SUPAEMPR WHERE ANFDI_EMPRESA = '01' AND ANFDI_UNIDADE = "
              "'UNID01  ' AND ANFDI_TIPO_NOTA = 'S' AND ANFDI_NUM_NOTA = '0000000001' AND ANFDI_LINHA_NOTA = '01' AND "
              "ANFDI_NUM_GUIA = 'DI''1           ' AND AEMPR_TIPO = ANFDI_TIPO_EXP AND AEMPR_CODIGO = ANFDI_COD_EXP");
    EXPECT_EQ(addition_item_statement(k).str(),
              "SELECT ANFAI_TIPO_FABR,ANFAI_COD_FABR,ANFAI_DRAWBACK,ANFAI_VALOR_DESC,AEMPR_NOME_ABREV FROM "
              "VNDANFAI,SUPAEMPR WHERE ANFAI_EMPRESA = '01' AND ANFAI_UNIDADE = 'UNID01  ' AND ANFAI_TIPO_NOTA = 'S' "
              "AND ANFAI_NUM_NOTA = '0000000001' AND ANFAI_LINHA_NOTA = '01' AND ANFAI_NUM_GUIA = 'DI''1           ' "
              "AND ANFAI_NRO_ADICAO = '001' AND ANFAI_SEQ_ADICAO = '00001' AND AEMPR_TIPO = ANFAI_TIPO_FABR AND "
              "AEMPR_CODIGO = ANFAI_COD_FABR");
    auto c = call("NUMERO-DI", "0000000001", "01", "DI'1");
    c.run(kSlsv0006Path, database());
    EXPECT_EQ(c.p(kDeclarationFound), "I");
    EXPECT_EQ(reported(), 0u);
}

// The line's amounts cut to two decimals without sign (a null as zero);
// the lock on the invoice's header, for a missing line too.
TEST_P(Slsv0006, TheLineGivesItsAmountsAndLocksTheInvoice) {
    if (GetParam() == erp::testing::Backend::PostgreSQL) {
        ASSERT_EQ(db->exec("ALTER TABLE VNDANFLN ALTER COLUMN ANFLN_VALOR_II TYPE DECIMAL(16,6)"), "");
    }
    ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_VALOR_II = 123.456789"), "");
    auto c = call("LINHA-NFF");
    c.run(kSlsv0006Path, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(range(c, kBaseIi, kBaseIi + 3), "000000100050000000003525000000012345000000000000");
    EXPECT_EQ(locks(), std::vector<std::string>{"VNDANFCD|S0000000001|SLSP0006"});

    auto missing = call("LINHA-NFF", "0000000003", "07");
    missing.run(kSlsv0006Path, database());
    EXPECT_EQ(missing.result(), "00000");
    EXPECT_EQ(range(missing, kBaseIi, kBaseIi + 3), std::string(48, '#'));
    EXPECT_EQ(locks(), (std::vector<std::string>{"VNDANFCD|S0000000001|SLSP0006", "VNDANFCD|S0000000003|SLSP0006"}));

    auto held = call("LINHA-NFF", "0000000002");
    held.run(kSlsv0006Path, database());
    EXPECT_EQ(held.result(), "00001");
    EXPECT_EQ(reported(), 0u);
}

// A declaration: "A" with its fields (dates day first, nulls as presets);
// a missing one or one whose exporter is not registered: "I", fields kept.
TEST_P(Slsv0006, ADeclarationComesWithItsExporter) {
    auto c = call("NUMERO-DI");
    c.run(kSlsv0006Path, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(kDeclarationFound), "A");
    EXPECT_EQ(range(c, kDeclarationType, kExporterName),
              "11503202420032024" + pad("SANTOS", 20) + "SP01000000025075212345678000199RJE00001" +
                  pad("EXPORTADOR UM", 20));
    EXPECT_EQ(c.p(kItemFound), "#");
    EXPECT_EQ(c.p(kBaseIi), std::string(12, '#'));
    EXPECT_TRUE(locks().empty());

    for (std::string_view declaration : {"DI-2", "DI-9", "DI-1 X"}) {
        auto none = call("NUMERO-DI", "0000000001", "01", declaration);
        none.run(kSlsv0006Path, database());
        EXPECT_EQ(none.result(), "00000");
        EXPECT_EQ(none.p(kDeclarationFound), "I") << declaration;
        EXPECT_EQ(range(none, kDeclarationType, kExporterName), std::string(1 + 8 + 8 + 20 + 2 + 2 + 12 + 1 + 14 + 2 + 1 + 5 + 20, '#'));
    }
}

// An addition item: "A" with its manufacturer; an unregistered one "I".
TEST_P(Slsv0006, AnAdditionItemComesWithItsManufacturer) {
    auto c = call("SEQ-ADICAO-DI");
    c.run(kSlsv0006Path, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(kItemFound), "A");
    EXPECT_EQ(range(c, kMakerType, kDiscount),
              "E00002" + pad("FABRICANTE DOIS", 20) + pad("ATO 123", 20) + "000000001230");
    EXPECT_EQ(c.p(kDeclarationFound), "#");

    auto none = call("SEQ-ADICAO-DI");
    none.set(kSequence, "00002");
    none.run(kSlsv0006Path, database());
    EXPECT_EQ(none.p(kItemFound), "I");
    EXPECT_EQ(range(none, kMakerType, kDiscount), std::string(1 + 5 + 20 + 20 + 12, '#'));
}

TEST_P(Slsv0006, UnknownOperationsChangeNothing) {
    for (std::string_view op : {"linha-nff", "LINHA-NFF X", "NUMERO-NFF", "SEQ-ADICAO", ""}) {
        auto c = call(op);
        const auto before = c.snapshot();
        c.run(kSlsv0006Path, database());
        EXPECT_EQ(c.result(), "00000") << op;
        const auto after = c.snapshot();
        for (std::size_t n = 2; n <= 34; ++n) EXPECT_EQ(after[n - 1], before[n - 1]) << op << " parameter " << n;
    }
    EXPECT_TRUE(locks().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsv0006);

}  // namespace
}  // namespace erp::sls
