// The list readers' own examples: running balances of LKPR0001, pending
// quantities and balances of LKPR0006, the merged position of LKPR0015 and
// the import guides of LKPR0021.
#include <cstring>

#include "routines/LKP/LKPR0001.hpp"
#include "routines/LKP/LKPR0006.hpp"
#include "routines/LKP/LKPR0015.hpp"
#include "routines/LKP/LKPR0021.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::list_readers_test {
namespace {

const char* const kLists = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ORD-ITEM        ', 'CONJUNTO', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ORD-ITEM        ', 'F');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_ABREVIADA) VALUES ('APL            ', 'APLICACAO');
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_03)
  VALUES ('01', 'UNID01  ', 'ITEM-A          ', '20240101', '0000000001', '+', 'APL            ', 10, 100);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_03)
  VALUES ('01', 'UNID01  ', 'ITEM-A          ', '20240201', '0000000001', '+', 'APL            ', 5, 50);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_03)
  VALUES ('01', 'UNID01  ', 'ITEM-A          ', '20240201', '0000000002', '-', 'APL            ', -3, -30);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_03)
  VALUES ('01', 'UNID01  ', 'ITEM-A          ', '20240201', '0000000003', ' ', 'APL            ', 2, 20);
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET)
  VALUES ('01', 'UNID01  ', '0000000001', 'ORD-ITEM        ', '01', 'APL            ', '20240301', '20240302');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET)
  VALUES ('01', 'UNID01  ', '0000000002', 'ORD-ITEM        ', '01', 'APL            ', '20240301', '20240302');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET)
  VALUES ('01', 'UNID01  ', '0000000003', 'ORD-ITEM        ', '01', 'APL            ', '20240301', '20240302');
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000001', 'L', '001', '01', 'ITEM-B          ', '01', 'N', 10.5, 2.25);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000002', 'L', '001', '01', 'ITEM-B          ', '01', 'N', 3, 5);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000003', 'L', '001', '01', 'ITEM-B          ', '01', 'N', 7.125, 0);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE)
  VALUES ('01', 'UNID01  ', 'ITEM-B          ', '20240101', '0000000001', '+', 'APL            ', 100);
INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM) VALUES ('01', 'UNID01  ', '0000000001', 'ITEM-B          ');
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000001', '01', '20240301', 30, 0);
INSERT INTO VNDAPEIT (APEIT_EMPRESA, APEIT_UNIDADE, APEIT_PEDIDO, APEIT_LINHA, APEIT_COD_ITEM) VALUES ('01', 'UNID01  ', '0000000100', '01', 'ITEM-B          ');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_STATUS, APEPC_DATA_PREV)
  VALUES ('01', 'UNID01  ', '0000000100', '01', '001', 120, 0, 'A', '20240401');
INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, AOCDI_NUM_GUIA, AOCDI_DATA_VENCIM, AOCDI_VALOR_GUIA)
  VALUES ('01', 'UNID01  ', 'I', '0000012345', '01', '03', 'GUIA-1         ', '20230905', -1234.56);
INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, AOCDI_NUM_GUIA, AOCDI_DATA_VENCIM, AOCDI_VALOR_GUIA)
  VALUES ('01', 'UNID01  ', 'I', '0000012345', '01', '03', 'GUIA-2         ', NULL, NULL);
)SQL";

class ListReaders : public ReaderDbTest {
protected:
    void SetUp() override {
        for (auto id : {"LKPR0001", "LKPR0006", "LKPR0015", "LKPR0021"})
            Registry::instance().cancel(std::string("PGMS\\LKP\\") + id + ".DLL");
        ReaderDbTest::SetUp();
    }
    void TearDown() override {
        Registry::instance().cancel(routines::LKPR0021);
        ReaderDbTest::TearDown();
    }
    std::string fixture_sql() const override { return kLists; }
};

std::string field(const std::string& area, std::size_t row_width, std::size_t g, std::size_t at,
                  std::size_t width) {
    return area.substr((g - 1) * row_width + at, width);
}

TEST_P(ListReaders, StockTransactionsRunningBalances) {
    ReaderCall c{18, 16, 55, 1, 2, 4, 8, 10, 15, 15, 1, 11, 12, 5126, 9, 9, 9};
    c.op("CARREGA-GRUPO").set(2, "ITEM-A").set(7, "01022024").set(8, "").set(9, "").set(10, "")
        .set(11, "3").set(15, "000000000");
    c.run(routines::LKPR0001, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(12), "00000010000") << "opening quantity before the date";
    EXPECT_EQ(c.p(16), "000000003");
    const std::string expected_running[] = {"00000015000", "00000012000", "00000012000"};
    const std::string expected_edited[] = {"15,000       ", "12,000       ", "12,000       "};
    for (std::size_t g = 1; g <= 3; ++g) {
        EXPECT_EQ(field(c.p(14), 233, g, 133, 11), expected_running[g - 1]) << g;
        EXPECT_EQ(field(c.p(14), 233, g, 144, 13), expected_edited[g - 1]) << g;
    }
    EXPECT_EQ(field(c.p(14), 233, 2, 120, 13), "-3,000       ");
    EXPECT_EQ(field(c.p(14), 233, 1, 0, 8), "01022024");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ListReaders, AllocationsPendingAndBalance) {
    ReaderCall c{18, 16, 55, 1, 2, 4, 11, 15, 8, 8, 1, 1, 4664, 9, 9, 9, 15};
    c.op("CARREGA-GRUPO").set(2, "ITEM-B").set(8, "").set(9, "00000000").set(10, "00000000")
        .set(11, "T").set(12, "N").set(14, "000000000").set(17, "USUARIO");
    c.run(routines::LKPR0006, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(7), "00000100000");
    const char* pending[] = {"00000008250", "00000002000", "00000007125"};
    const char* balance[] = {"00000091750", "00000089750", "00000082625"};
    for (std::size_t g = 1; g <= 3; ++g) {
        EXPECT_EQ(field(c.p(13), 212, g, 163, 11), pending[g - 1]) << g;
        EXPECT_EQ(field(c.p(13), 212, g, 187, 11), balance[g - 1]) << g;
    }
    EXPECT_EQ(field(c.p(13), 212, 3, 198, 14), "82,625        ");
}

// Stock 100; on 01/03 RC 30 and AL 15.375 (the open allocations); on
// 01/04 PE 120: balances 114.625 and -5.375.
TEST_P(ListReaders, PositionMergesByDateWithItsBalance) {
    ReaderCall c{18, 16, 55, 4, 1, 2, 11, 11, 11, 11, 4, 4, 4, 11, 1, 1, 3058, 9, 9, 9, 15};
    c.op("CARREGA-GRUPO").set(2, "ITEM-B").set(15, "E").set(16, "T").set(18, "000000000")
        .set(21, "USUARIO");
    c.run(routines::LKPR0015, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(14), "00000100000");
    EXPECT_EQ(c.p(19), "000000002");
    EXPECT_EQ(field(c.p(17), 139, 1, 0, 8), "01032024");
    EXPECT_EQ(field(c.p(17), 139, 1, 8, 13), "15,375       ") << "AL: 8.25 + 7.125 open";
    EXPECT_EQ(field(c.p(17), 139, 1, 34, 13), "30,000       ") << "RC";
    EXPECT_EQ(field(c.p(17), 139, 1, 125, 14), "114,625       ");
    EXPECT_EQ(field(c.p(17), 139, 2, 99, 13), "120,000      ") << "PE/OE";
    EXPECT_EQ(field(c.p(17), 139, 2, 125, 14), "-5,375        ");
}

TEST_P(ListReaders, ImportGuidesThroughTheCursor) {
    std::vector<std::string> v;
    for (std::size_t w : {18, 1, 10, 2, 2, 1343, 9, 9, 9}) v.emplace_back(w, ' ');
    v[0] = pad("MONTA-GRUPO", 18);
    v[1] = "I";
    v[2] = "0000012345";
    v[3] = "01";
    v[4] = "03";
    v[6] = "000000000";
    for (std::string_view t : {std::string_view("LKPW0021"), kCompany, kUnit,
                               std::string_view("SYBASEANY      ")})
        v.emplace_back(t);
    v.emplace_back(database().env_handle, 4);
    v.emplace_back(database().conn_handle, 4);
    std::vector<ArgView> views;
    for (std::string& s : v) views.push_back(ArgView{s.data(), s.size()});
    Registry::instance().call(routines::LKPR0021, Args(views.data(), views.size()));
    EXPECT_EQ(v[6] + v[7] + v[8], "000000002000000002000000002");
    EXPECT_EQ(v[5].substr(0, 79),
              "GUIA-1         05092023000000000000000000000000          000000123456          ")
        << "the sign dropped";
    EXPECT_EQ(v[5].substr(79, 79),
              "GUIA-2         00000000000000000000000000000000          000000000000          ");
    EXPECT_EQ(v[5].substr(158, 79), std::string(15, ' ') + std::string(32, '0') +
                                        std::string(10, ' ') + std::string(12, '0') +
                                        std::string(10, ' '));
    std::memcpy(v[0].data(), pad("FECHAR-STMT", 18).data(), 18);  // the views stay valid
    Registry::instance().call(routines::LKPR0021, Args(views.data(), views.size()));
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ListReaders);

}  // namespace
}  // namespace erp::lkp::testing
