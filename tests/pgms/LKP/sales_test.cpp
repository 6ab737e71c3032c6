// Sales-order header (LKPR0009) and sales order with its simulated invoice
// (LKPR0012).
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing {
namespace {

constexpr std::string_view LKPR0009 = "PGMS\\LKP\\LKPR0009.DLL";
constexpr std::string_view LKPR0012 = "PGMS\\LKP\\LKPR0012.DLL";

std::string order(std::string_view number, std::string_view type, std::string_view customer,
                  std::string_view destination, std::string_view channel) {
    return "INSERT INTO VNDAPECD VALUES ('01', 'UNID01  ', '" + std::string(number) + "', '" +
           std::string(type) + "', '" + std::string(customer) + "', '" + std::string(destination) +
           "', 'TAB01', 'T', '00004', '00000', '30', 'M1', 'E1', 'R1', 'MATR01', '20210318', "
           "'20210317', 10.00, 5000.00, 'AFM-1', '00002', 'S', 'INTERNO   ', 'NORMAL    ', '" +
           std::string(channel) + "', 'CL1  ', 'MKT1      ', 'R', '00003');\n";
}

std::string sales_fixture() {
    std::string sql = fixture_sql() + R"SQL(
INSERT INTO GRLATPVE VALUES ('01', 'CONSUMO');
INSERT INTO GRLACPAG VALUES ('01', 'UNID01  ', '30', '30 DIAS', 2.50);
INSERT INTO GRLACETR VALUES ('E1', 'CIF');
INSERT INTO GRLACANV VALUES ('CANAL1    ', 'DIRETO');
INSERT INTO GRLAMARK VALUES ('MKT1      ', 'CAMPANHA');
INSERT INTO GRLACMNT VALUES ('M1', 'SEM MONTAGEM');
INSERT INTO GRLACTRN VALUES ('R1', 'RODOVIARIO');
INSERT INTO GRLATAPR VALUES ('01', 'UNID01  ', 'TAB01', 'TABELA UM');
INSERT INTO GRLACLAS VALUES ('CL1  ', 'CLASSE UM');
INSERT INTO VNDAEMFD VALUES ('01', 'UNID01  ', 'C', '00001', 100.00, 50000.00, 'Q1', 'S');
INSERT INTO VNDAEMDF VALUES ('C', '00001', 'SUF123', 'S');
INSERT INTO GRLAICUF VALUES ('SP', 'SP', 'INTERNA', 18.0000000);
INSERT INTO GRLATXCB VALUES ('USD  ', '20240101', 5.0000);
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-N          ', 'PORCA', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-N          ', 'N');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_PERC_ICMS, AVITM_COD_ORIG) VALUES ('01', 'UNID01  ', 'ITEM-A          ', 18.00, '0');
INSERT INTO VNDAPEIT VALUES ('01', 'UNID01  ', '0000000900', '01', 'ITEM-A          ', 'A1', 'APLIC');
INSERT INTO VNDAPEIT VALUES ('01', 'UNID01  ', '0000000900', '02', 'ITEM-N          ', 'A1', 'APLIC');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS) VALUES ('01', 'UNID01  ', '0000000900', '01', '001', '00000', 10.000, 4.000, '20240110', 10.00, 99.00, 100.00, 3.00, '01', 'E');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS) VALUES ('01', 'UNID01  ', '0000000900', '01', '002', 'USD  ', 2.000, 0, '20240110', 0, 0, 50.00, 3.00, '01', 'A');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS) VALUES ('01', 'UNID01  ', '0000000900', '01', '003', '00000', 7.000, 0, '20240110', 0, 0, 999.00, 3.00, '01', 'C');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS) VALUES ('01', 'UNID01  ', '0000000900', '02', '001', '00000', 1.000, 0, '20240110', 0, 0, 10.00, 3.00, '01', 'A');
INSERT INTO VNDAPEIT VALUES ('01', 'UNID01  ', '0000000904', '01', 'ITEM-A          ', 'A1', 'APLIC');
)SQL";
    sql += order("0000000900", "C", "00001", "01", "CANAL1    ");
    sql += order("0000000901", "C", "00001", "01", "SEMCANAL  ");
    sql += order("0000000902", "C", "00001", "XX", "CANAL1    ");
    sql += order("0000000903", "F", "00002", "01", "CANAL1    ");
    sql += order("0000000904", "C", "00001", "01", "CANAL1    ");
    for (int i = 1; i <= 120; ++i) {
        char row[600];
        std::snprintf(row, sizeof row,
                      "INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS) VALUES ('01', 'UNID01  ', '0000000904', '01', '%03d', '00000', "
                      "1.000, 0, '20240110', 0, 0, 1.00, 0, '01', 'A');\n",
                      i);
        sql += row;
    }
    return sql;
}

class Sales : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return sales_fixture(); }
};

ReaderCall order_header(std::string_view number, std::string_view currency = "00000") {
    ReaderCall c{18, 10, 1, 5, 15, 11, 1, 20, 55, 2, 20, 5, 20, 2, 20, 2, 20, 2, 20, 2, 20, 15, 5, 1,
                 10, 10, 10, 20, 5, 20, 10, 20, 8, 1, 5, 20, 5, 20, 1, 5, 20, 4, 12, 8, 15, 12, 12,
                 12, 12, 12, 5};
    c.op("CARREGA-DADOS").set(2, number).set(51, currency);
    for (std::size_t n = 46; n <= 50; ++n) c.p(n).assign(12, '0');
    return c;
}

TEST_P(Sales, OrderHeaderWithNamesAndTotals) {
    auto c = order_header("0000000900");
    c.run(LKPR0009, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), "C");
    EXPECT_EQ(c.p(4), "00001");
    EXPECT_EQ(c.p(9), pad("CLIENTE UM LTDA", 55));
    EXPECT_EQ(c.p(11), pad("CONSUMO", 20));
    EXPECT_EQ(c.p(13), pad("TABELA UM", 20));
    EXPECT_EQ(c.p(15), pad("30 DIAS", 20));
    EXPECT_EQ(c.p(17), pad("SEM MONTAGEM", 20));
    EXPECT_EQ(c.p(19), pad("CIF", 20));
    EXPECT_EQ(c.p(21), pad("RODOVIARIO", 20));
    EXPECT_EQ(c.p(23), "00002");
    EXPECT_EQ(c.p(24), "1");
    EXPECT_EQ(c.p(28), pad("DIRETO", 20));
    EXPECT_EQ(c.p(30), pad("CLASSE UM", 20));
    EXPECT_EQ(c.p(32), pad("CAMPANHA", 20));
    EXPECT_EQ(c.p(33), "17032021");
    EXPECT_EQ(c.p(44), "18032021");
    EXPECT_EQ(c.p(36), pad("TRANSP QUATRO", 20));
    EXPECT_EQ(c.p(38), std::string(20, '#'));  // redispatch carrier "00000": not looked up
    EXPECT_EQ(c.p(41), pad("REPRE TRES", 20));
    EXPECT_EQ(c.p(42), "1000");
    EXPECT_EQ(c.p(43), "000000500000");
    // 100.00 less 10% x 4 delivered; 50.00 USD x 5.0000 x 2 ordered; 10.00 x 1;
    // the cancelled delivery is not read; order discount 10%.
    EXPECT_EQ(c.p(49), "000000091000");
    EXPECT_EQ(c.p(46), "000000087000");
    EXPECT_EQ(c.p(48), "000000078300");
    EXPECT_EQ(c.p(47), "000000004000");
    EXPECT_EQ(c.p(50), "000000008700");

    c.run(LKPR0009, database());  // not cleared: the totals double
    EXPECT_EQ(c.p(49), "000000182000");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Sales, OrderHeaderMissingCodeOrOrder) {
    for (std::string_view number : {"0000000901", "0000000999"}) {
        auto c = order_header(number);
        auto expected = c.snapshot();
        c.run(LKPR0009, database());
        expected[51] = "00003";
        EXPECT_EQ(c.snapshot(), expected) << number;
    }
}

ReaderCall sales_order(std::string_view op, std::string_view number) {
    std::vector<std::size_t> w = {18, 10, 1, 5, 15, 11, 1, 20, 2, 20, 8, 2, 2, 2};
    w.insert(w.end(), 31, 12);
    w.insert(w.end(), {15, 1, 5, 2, 1, 1, 1, 1, 2, 15, 1, 4, 4, 4, 9, 15, 2, 12, 12, 15, 1, 5, 1, 3,
                       1, 3, 15});
    ReaderCall c(w);
    c.op(op).set(2, number).set(54, "SP");
    return c;
}

TEST_P(Sales, SalesOrderStart) {
    auto c = sales_order("INICIALIZA", "0000000900");
    c.run(LKPR0012, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(3), "C");
    EXPECT_EQ(c.p(4), "00001");
    EXPECT_EQ(c.p(8), pad("CLIENTE UM", 20));
    EXPECT_EQ(c.p(10), pad("CONSUMO", 20));
    EXPECT_EQ(c.p(11), "18032021");
    EXPECT_EQ(c.p(14), "Q1");
    EXPECT_EQ(c.p(47), "S");
    EXPECT_EQ(c.p(51), "S");
    EXPECT_EQ(c.p(55), pad("INTERNA", 15));
    EXPECT_EQ(c.p(60), "180000000");
    EXPECT_EQ(c.p(61), pad("110042490114", 15));
    EXPECT_EQ(c.p(62), "SP");
    EXPECT_EQ(c.p(63), "000000010000");
    EXPECT_EQ(c.p(64), "000005000000");
    EXPECT_EQ(c.p(65), pad("SUF123", 15));

    auto no_billing = sales_order("INICIALIZA", "0000000903");
    no_billing.run(LKPR0012, database());
    EXPECT_EQ(no_billing.result(), "00539");
    EXPECT_EQ(no_billing.p(8), pad("FORN DOIS", 20));  // header results already written
    EXPECT_EQ(no_billing.p(65), std::string(15, '#'));

    auto no_destination = sales_order("INICIALIZA", "0000000902");
    auto expected = no_destination.snapshot();
    no_destination.run(LKPR0012, database());
    expected[72] = "00373";
    EXPECT_EQ(no_destination.snapshot(), expected);
}

// Stand-ins for the document generators, keeping their contracts: the line
// check writes each line's kind, the generator in simulation mode returns
// totals (argument n returns n.00).
struct Generators {
    RecordingFake check{"PGMS\\CHK\\CHK00177.DLL", [](Args a) {
                            const std::size_t rows = std::stoul(std::string(a[23].str()));
                            for (std::size_t n = 0; n < rows; ++n) {
                                char* row = a[22].data + n * 523;
                                if (row[211] != ' ') row[252] = 'P';
                            }
                            return 0;
                        }};
    RecordingFake generator{"PGMS\\CHK\\CHK00179.DLL", [](Args a) {
                                for (std::size_t arg = 65; arg <= 94; ++arg) {
                                    if (arg == 67) continue;
                                    char text[13];
                                    std::snprintf(text, sizeof text, "%010zu00", arg);
                                    std::memcpy(a[arg - 1].data, text, 12);
                                }
                                return 0;
                            }};
};

TEST_P(Sales, SalesOrderSimulatedInvoice) {
    Generators g;
    auto c = sales_order("CARREGA-DADOS", "0000000900");
    c.set(48, "P5").set(57, "0150").set(62, "SP").set(14, "Q1");
    c.run(LKPR0012, database());
    ASSERT_EQ(c.result(), "00000");
    ASSERT_EQ(g.check.calls().size(), 1u);
    ASSERT_EQ(g.generator.calls().size(), 1u);
    const auto& check = g.check.calls()[0].args;
    EXPECT_EQ(check.size(), 31u);
    EXPECT_EQ(check[0], "1");
    EXPECT_EQ(check[1], "P");
    EXPECT_EQ(check[23], "002");  // line 02 has no sales data: not loaded
    const auto& gen = g.generator.calls()[0].args;
    ASSERT_EQ(gen.size(), 122u);
    EXPECT_EQ(gen[15], "S");  // simulation: nothing is written
    EXPECT_EQ(gen[16], "P");
    EXPECT_EQ(gen[19], "00004");  // carrier
    EXPECT_EQ(gen[24], "30");     // payment condition
    EXPECT_EQ(gen[31], "0250");   // the payment condition's percentage
    EXPECT_EQ(gen[33], "0150");
    EXPECT_EQ(gen[63], "002");
    EXPECT_EQ(gen[99], "N");

    // The line table as the generator received it.
    const std::string& table = gen[62];
    const std::string row1 = table.substr(0, 523), row2 = table.substr(523, 523);
    struct Field {
        std::size_t offset;
        std::string_view value;
    };
    const Field fields[] = {{13, "00"},          {15, "0000000900"},  {25, "01"},
                            {27, "001"},         {30, "0"},           {63, "    "},
                            {67, "0000"},        {71, "00000000000"}, {104, "00000010000"},
                            {181, "00000004000"}, {192, "0300"},       {196, "AFM-1          "},
                            {211, "ITEM-A          "}, {227, "A1"},    {244, "PC  "},
                            {248, "N"},          {249, "01"},         {252, "P"},
                            {324, "0"},          {340, "01"},         {369, "000"},
                            {412, "1800"},       {416, "10012024"},   {424, "10012024"},
                            {432, "10012024"},   {440, "00000"},      {445, "TAB01"},
                            {467, "000000010000"}, {479, "000000009900"}, {491, "1000"},
                            {495, "1000"},       {499, "000000000000"}};
    for (const Field& f : fields) EXPECT_EQ(row1.substr(f.offset, f.value.size()), f.value) << f.offset;
    EXPECT_EQ(row2.substr(181, 11), "00000002000");  // status "A": the ordered quantity
    EXPECT_EQ(row2.substr(440, 5), "USD  ");
    EXPECT_EQ(table.substr(2 * 523 + 211, 16), std::string(16, ' '));  // row 3: reset values
    EXPECT_EQ(table.substr(2 * 523 + 181, 11), std::string(11, '0'));

    EXPECT_EQ(c.p(15), "000000006800");
    EXPECT_EQ(c.p(16), "000000006500");
    EXPECT_EQ(c.p(43), "000000009400");
    EXPECT_EQ(c.p(44), "000000018700");  // params 42 + 43
    EXPECT_EQ(c.p(45), std::string(12, '0'));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Sales, SalesOrderLoadsAtMost99Deliveries) {
    Generators g;
    auto c = sales_order("CARREGA-DADOS", "0000000904");
    c.run(LKPR0012, database());
    ASSERT_EQ(c.result(), "00000");
    const auto& gen = g.generator.calls().at(0).args;
    EXPECT_EQ(gen[63], "099");
    EXPECT_EQ(gen[62].substr(98 * 523 + 27, 3), "099");  // the 99th delivery in order
}

TEST_P(Sales, SalesOrderWithoutDeliveriesOrRefused) {
    Generators g;
    auto none = sales_order("CARREGA-DADOS", "0000000902");  // no deliveries
    none.run(LKPR0012, database());
    EXPECT_EQ(none.result(), "00000");
    EXPECT_TRUE(g.check.calls().empty());
    for (std::size_t n = 15; n <= 45; ++n) EXPECT_EQ(none.p(n), std::string(12, '0')) << n;

    RecordingFake refuse{"PGMS\\CHK\\CHK00177.DLL", [](Args a) {
                             std::memcpy(a[25].data, "01156", 5);
                             return 0;
                         }};
    auto refused = sales_order("CARREGA-DADOS", "0000000900");
    refused.run(LKPR0012, database());
    EXPECT_EQ(refused.result(), "01156");
    EXPECT_TRUE(g.generator.calls().empty());
    EXPECT_EQ(refused.p(15), std::string(12, '#'));  // the window's totals untouched
}

TEST_P(Sales, SalesOrderGeneratorsMissingIsAClearError) {
    auto c = sales_order("CARREGA-DADOS", "0000000900");
    EXPECT_THROW(c.run(LKPR0012, database()), CallError);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Sales);

}  // namespace
}  // namespace erp::lkp::testing
