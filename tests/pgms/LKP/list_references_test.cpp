// The documents a receiving note refers to (LKPR0033): invoices of kind "E"
// and "S" and receiving notes ("N") in kind order, and the tax-id text asked
// of STDR0011 only for the rows a move brings into the group.
#include <cstdio>
#include <cstring>

#include "routines/LKP/LKPR0033.hpp"
#include "routines/STDR/STDR0011.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::list_references_test {
namespace {

// Note 0000000501 refers to 23 sales invoices, one entry invoice and
// itself.
std::string references() {
    std::string sql = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', 'ENT', '55');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO) VALUES ('01', 'UNID01  ', 'VEN', '65');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_SINTEGRA) VALUES ('01', 'UNID01  ', 'NFE', '01');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE) VALUES ('001', '007');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF)
  VALUES ('01', 'UNID01  ', 'E', '0000000900', 'F', '00002', '20240105', 'ENT', '001', 'RJ');
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000501', 'E', '0000000900', NULL);
INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000501', 'N', '0000000501', NULL);
)SQL";
    for (int n = 901; n <= 923; ++n) {
        char row[400];
        std::snprintf(row, sizeof row,
                      "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, "
                      "ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, "
                      "ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF) VALUES ('01', 'UNID01  ', 'S', "
                      "'%010d', 'C', '00001', '20240110', 'VEN', '001', 'SP');\n"
                      "INSERT INTO ADMANRRF VALUES ('01', 'UNID01  ', '0000000501', 'S', '%010d', "
                      "NULL);\n",
                      n, n);
        sql += row;
    }
    return sql;
}

class ListReferences : public ReaderDbTest {
protected:
    void SetUp() override {
        Registry::instance().cancel(routines::LKPR0033);
        ReaderDbTest::SetUp();
    }
    std::string fixture_sql() const override { return erp::lkp::testing::fixture_sql() + references(); }
};

std::string row(const std::string& area, std::size_t g) { return area.substr((g - 1) * 146, 146); }

TEST_P(ListReferences, KindOrderAndTaxIdTextOnlyForNewRows) {
    int calls = 0;
    RecordingFake tax_id{routines::STDR0011, [&calls](Args a) {
                             char text[19];
                             std::snprintf(text, sizeof text, "TEXTO %-12d", ++calls);
                             std::memcpy(a[3].data, text, 18);
                             return 0;
                         }};
    ReaderCall c{18, 10, 1, 5, 3, 3, 10, 15, 11, 1, 20, 3212, 9, 9, 9};
    c.op("CARREGA-GRUPO").set(2, "0000000501").set(13, "000000000");
    c.run(routines::LKPR0033, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(13) + c.p(14) + c.p(15), "000000022000000025000000022");
    EXPECT_EQ(row(c.p(12), 1).substr(0, 37),
              "E0000000900000000090005012024ENT001RJ");
    EXPECT_EQ(row(c.p(12), 2).substr(0, 37),
              "N000000050112345     00000000NFE001RJ")
        << "the supplier's invoice number and state";
    EXPECT_EQ(row(c.p(12), 3).substr(0, 37),
              "S0000000901000000090110012024VEN001SP");
    EXPECT_EQ(row(c.p(12), 1).substr(81, 65),
              std::string("000000000000000") + "12345678901" + "F" + "TEXTO 1           " +
                  pad("", 15) + "55" + "007");
    EXPECT_EQ(row(c.p(12), 2).substr(107, 39),
              std::string("F") + "TEXTO 2           " + pad("", 15) + "01" + "007");
    EXPECT_EQ(row(c.p(12), 3).substr(81, 45),
              std::string("123456780001990") + "00000000000" + "J" + "TEXTO 3           ");
    ASSERT_EQ(tax_id.calls().size(), 22u);
    EXPECT_EQ(tax_id.calls()[0].args[0] + tax_id.calls()[0].args[1] + tax_id.calls()[0].args[2],
              "F00000000000000012345678901");

    // One row on: one call, the shifted rows keep their texts.
    c.op("MONTA-GRUPO").set(13, "000000023");
    c.run(routines::LKPR0033, database());
    EXPECT_EQ(tax_id.calls().size(), 23u);
    EXPECT_EQ(row(c.p(12), 1).substr(0, 1) + row(c.p(12), 1).substr(108, 18), "NTEXTO 2           ");
    EXPECT_EQ(row(c.p(12), 21).substr(108, 18), "TEXTO 22          ");
    EXPECT_EQ(row(c.p(12), 22).substr(1, 10) + row(c.p(12), 22).substr(108, 18),
              "0000000921TEXTO 23          ");

    // Two rows on, then one back: a call for each row brought in.
    c.set(13, "000000025");
    c.run(routines::LKPR0033, database());
    EXPECT_EQ(tax_id.calls().size(), 25u);
    c.set(13, "000000024");
    c.run(routines::LKPR0033, database());
    EXPECT_EQ(tax_id.calls().size(), 26u);
    EXPECT_EQ(row(c.p(12), 1).substr(0, 11) + row(c.p(12), 1).substr(108, 18),
              "S0000000901TEXTO 26          ");
    EXPECT_EQ(row(c.p(12), 22).substr(1, 10), "0000000922");
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ListReferences);

}  // namespace
}  // namespace erp::lkp::testing
