// CHK00183: documents referenced by an invoice or a receiving note.
#include <cstdio>

#include "routines/CHK/CHK00183.hpp"
#include "tests/pgms/CHK/detail_test.hpp"

namespace erp::lkp::testing::chk00183_test {
namespace {

constexpr std::string_view CHK00183 = routines::CHK00183;

const std::vector<std::size_t> kWidths = {1, 1, 10, 2, 4170};
const std::string kCleared =
    cat({" ", std::string(10, '0'), std::string(10, ' '), std::string(8, '0'), std::string(53, ' '),
         std::string(31, '0'), std::string(16, ' '), " ", "  ", "   ", "000", " "});

// Customer C/00001 (fiscal row: taxpayer "S"), customer C/00003 without a
// fiscal row, supplier F/00002. Invoice S 10 of customer 1, invoice S 11 of
// customer 3; receiving note 20 of supplier 2 (its invoice "A123").
// Invoice S 100 refers to S 10, S 11 and note 20; entry invoice E "A123"
// (the fiscal file passes a supplier's invoice number) to S 10 and note 20;
// receiving note 30 to S 10 and note 20; invoice S 200 to 31 invoices.
std::string fixture() {
    std::string sql = R"SQL(
CREATE TABLE IF NOT EXISTS ADMANRRF (ANRRF_EMPRESA CHAR(2) NOT NULL, ANRRF_UNIDADE CHAR(8) NOT NULL, ANRRF_NUM_NRM CHAR(10) NOT NULL, ANRRF_TIPO_NREF CHAR(1) NOT NULL, ANRRF_NUM_NREF CHAR(10) NOT NULL, ANRRF_DATA_ULT_ALT CHAR(8), PRIMARY KEY (ANRRF_EMPRESA, ANRRF_UNIDADE, ANRRF_NUM_NRM, ANRRF_TIPO_NREF, ANRRF_NUM_NREF));
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_INSC_EST, AEMPR_ESTADO) VALUES ('C', '00001', '123456780001990', '00000000000', 'J', '110042490114', 'SP');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_INSC_EST, AEMPR_ESTADO) VALUES ('C', '00003', '000000000000000', '12345678901', 'F', 'ISENTO', 'MG');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_INSC_EST, AEMPR_ESTADO) VALUES ('F', '00002', '987654320001110', '00000000000', 'J', '220000000', 'PR');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS) VALUES ('C', '00001', 'S');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS) VALUES ('F', '00002', 'N');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', '510', '55');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA) VALUES ('01', 'UNID01  ', 'NFE', '00055', '1', '1', '01');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA) VALUES ('001', '007', '1  ');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_CHAVE_NFE) VALUES ('01', 'UNID01  ', 'S', '0000000010', 'C', '00001', '20240305', '510', '001', 'SP', '35240312345678000199550010000000101000000107');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF) VALUES ('01', 'UNID01  ', 'S', '0000000011', 'C', '00003', '20240306', '510', '001', 'MG');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE) VALUES ('01', 'UNID01  ', '0000000020', 'F', '00002', 'NFE', '001', 'A123      ', '20240210', '41240298765432000111550010000012341000012345');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'S', '0000000100', 'S', '0000000011');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'S', '0000000100', 'S', '0000000010');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'S', '0000000100', 'N', '0000000020');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'E', 'A123      ', 'S', '0000000010');
INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'E', 'A123      ', 'N', '0000000020');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000030', 'S', '0000000010', '20240301');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000030', 'N', '0000000020', '20240301');
)SQL";
    char line[400];
    for (int i = 331; i >= 301; --i) {
        std::snprintf(line, sizeof line,
                      "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
                      "ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF) "
                      "VALUES ('01', 'UNID01  ', 'S', '0000000%03d', 'C', '00001', '20240101', '510', '001');\n"
                      "INSERT INTO VNDANFRF VALUES ('01', 'UNID01  ', 'S', '0000000200', 'S', '0000000%03d');\n",
                      i, i);
        sql += line;
    }
    return sql;
}

const std::string kInvoice10 =
    cat({"S", "0000000010", "0000000010", "05032024", "510", "001", "SP",
         "35240312345678000199550010000000101000000107", "C", "00001", "123456780001990", "00000000000",
         "J", pad("110042490114", 15), "0", "55", "1  ", "007", "S"});
const std::string kNote20 =
    cat({"N", "0000000020", "A123      ", "10022024", "NFE", "001", "PR",
         "41240298765432000111550010000012341000012345", "F", "00002", "987654320001110", "00000000000",
         "J", pad("220000000", 15), "1", "01", "1  ", "007", "N"});

class ReferencedDocuments : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }

    TableCall references(char code, std::string_view type, std::string_view number) {
        TableCall c(kWidths);
        c.set(1, std::string(1, code)).set(2, type).set(3, number);
        c.run(CHK00183, database());
        return c;
    }
};

TEST_P(ReferencedDocuments, InvoicesAndNotesTogether) {
    // Sorted by type, then number; the reference to S 11 is dropped, its
    // customer having no fiscal row.
    auto c = references('1', "S", "0000000100");
    EXPECT_EQ(c.p(4), "02");
    EXPECT_EQ(row_of(c.p(5), 1, 139), kNote20);
    EXPECT_EQ(row_of(c.p(5), 2, 139), kInvoice10);
    EXPECT_EQ(c.p(5).substr(2 * 139), repeated(kCleared, 28));

    // A receiving note's references: invoice and note together.
    auto note = references('2', "X", "0000000030");
    EXPECT_EQ(note.p(4), "02");
    EXPECT_EQ(row_of(note.p(5), 1, 139), kNote20);
    EXPECT_EQ(row_of(note.p(5), 2, 139), kInvoice10);
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ReferencedDocuments, EntryInvoiceReadsOnlyInvoiceReferences) {
    // Type "E", the number a supplier's invoice number holding letters.
    auto c = references('1', "E", "A123");
    EXPECT_EQ(c.p(4), "01");
    EXPECT_EQ(row_of(c.p(5), 1, 139), kInvoice10);
    EXPECT_EQ(c.p(5).substr(139), repeated(kCleared, 29));
}

TEST_P(ReferencedDocuments, AtMostThirty) {
    auto c = references('1', "S", "0000000200");
    EXPECT_EQ(c.p(4), "30");
    EXPECT_EQ(row_of(c.p(5), 1, 139).substr(0, 11), "S0000000301");
    EXPECT_EQ(row_of(c.p(5), 30, 139).substr(0, 11), "S0000000330");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ReferencedDocuments, NothingOrUnknownCode) {
    auto none = references('1', "S", "0000000999");
    EXPECT_EQ(none.p(4), "00");
    EXPECT_EQ(none.p(5), repeated(kCleared, 30));
    for (char code : {' ', '3'}) {
        TableCall c(kWidths);
        c.set(1, std::string(1, code)).set(2, "S").set(3, "0000000100");
        c.run(CHK00183);  // no connection: a statement would be reported
        EXPECT_EQ(c.p(4), "00");
        EXPECT_EQ(c.p(5), repeated(kCleared, 30));
    }
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReferencedDocuments);

}  // namespace
}  // namespace erp::lkp::testing
