// Sales-order header (LKPR0009) and sales order with its simulated invoice
// (LKPR0012).
#include "routines/CHK/CHK00180.hpp"
#include "routines/LKP/LKPR0009.hpp"
#include "routines/LKP/LKPR0012.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::sales_test {
namespace {

constexpr std::string_view LKPR0009 = routines::LKPR0009;
constexpr std::string_view LKPR0012 = routines::LKPR0012;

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
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_PERC_FIN) VALUES ('01', 'UNID01  ', '30', '30 DIAS', 2.50);
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA) VALUES ('E1', 'CIF');
INSERT INTO GRLACANV VALUES ('CANAL1    ', 'DIRETO');
INSERT INTO GRLAMARK VALUES ('MKT1      ', 'CAMPANHA');
INSERT INTO GRLACMNT VALUES ('M1', 'SEM MONTAGEM');
INSERT INTO GRLACTRN VALUES ('R1', 'RODOVIARIO');
INSERT INTO GRLATAPR VALUES ('01', 'UNID01  ', 'TAB01', 'TABELA UM');
INSERT INTO GRLACLAS VALUES ('CL1  ', 'CLASSE UM');
INSERT INTO VNDAEMFD VALUES ('01', 'UNID01  ', 'C', '00001', 100.00, 50000.00, 'Q1', 'S');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_SUFRAMA, AEMDF_CONTB_ICMS) VALUES ('C', '00001', 'SUF123', 'S');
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
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '01', 'SP', ' ', '510', 'VENDA   ', '5102', '5403');
INSERT INTO GRLANATO VALUES ('01', 'UNID01  ', '510', 'VENDA DE PRODUCAO', 'SNSNNNNNNSN', 'V01', 'T1', 'S');
INSERT INTO GRLATPFI VALUES ('01', 'CONSUMO', 'CONSUMO', 'N');
INSERT INTO ENGAITFI VALUES ('ITEM-A          ', 'CLASSE-A       ', 'PARAFUSO', 10.00, 1.65, 7.60, '0', 'N', '7318.15.00     ', 'N');
INSERT INTO GRLACFRG VALUES ('01', 'UNID01  ', '5102', 'VENDA', 'G1  ', 'SSNNNNNNNNNNNNNNSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS', 100, 100, 100, 100, 100);
INSERT INTO GRLATRIB VALUES ('01', 'UNID01  ', 'CLASSE-A       ', '5102', '01', '01', '50', '00', '000', 0, 0, ' ', '   ');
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

// The invoice line builder CHK00180, which prices and taxes each line for
// the invoice generator: a stand-in that prices a line as quantity times
// unit price, taxes it at the line's ICMS rate and counts it by kind.
class LineBuilder {
public:
    LineBuilder()
        : fake_(routines::CHK00180, [](Args a) {
              if (a[0].data[0] != 'C') return 0;
              const auto value = [](const ArgView& f, int d) { return display_value(f.bytes(), d, false); };
              const auto store = [](const ArgView& f, const Decimal& v) { display_store(f.bytes(), 2, false, v); };
              display_store(a[8].bytes(), 0, false, value(a[8], 0) + 1);
              for (std::size_t k = 106; k <= 133; ++k) store(a[k - 1], Decimal());
              const Decimal line = (value(a[39], 3) * value(a[41], 2)).rounded(2);
              for (std::size_t k : {119, 132, 133, 107}) store(a[k - 1], line);
              store(a[120], divide(line * value(a[66], 2), Decimal(100), 2, Rounding::half_away_from_zero));
              const std::size_t counter = a[34].data[0] == 'O' ? 90 : 89;
              display_store(a[counter].bytes(), 0, false, value(a[counter], 0) + 1);
              return 0;
          }) {}
    const std::vector<RecordedCall>& calls() const { return fake_.calls(); }
    // The "C" calls: one per line, with the line's fields.
    std::vector<std::vector<std::string>> lines() const {
        std::vector<std::vector<std::string>> l;
        for (const auto& c : calls())
            if (c.args[0] == "C") l.push_back(c.args);
        return l;
    }

private:
    RecordingFake fake_;
};

// "CARREGA-DADOS" as the window calls it, after "INICIALIZA" filled the
// customer's billing and fiscal data.
ReaderCall load_call(std::string_view number) {
    auto c = sales_order("CARREGA-DADOS", number);
    const std::pair<std::size_t, std::string_view> values[] = {
        {3, "C"},     {4, "00001"}, {14, "Q1"},   {47, "N"},  {48, "00000"}, {49, "99"},
        {50, " "},    {51, "N"},    {52, "N"},    {53, " "},  {56, "N"},     {57, "0000"},
        {58, "0000"}, {59, "0000"}, {60, "180000000"}, {61, "110042490114"}, {62, "SP"},
        {63, "000000000000"}, {64, "000000000000"}, {65, ""}, {66, "3"}, {67, "00000"},
        {68, " "},    {69, ""},     {70, " "},    {71, ""},   {72, "USUARIO"}};
    for (const auto& [n, v] : values) c.set(n, v);
    return c;
}

// The order's invoice, checked by CHK00177 (its outside routines answer
// from the fixture's tables) and computed by CHK00179.
TEST_P(Sales, SalesOrderSimulatedInvoice) {
    LineBuilder builder;
    auto c = load_call("0000000900");
    c.set(48, "P5").set(57, "0150");
    c.run(LKPR0012, database());
    ASSERT_EQ(c.result(), "00000");
    ASSERT_EQ(builder.calls().size(), 3u);  // "N" and a "C" per loaded delivery
    EXPECT_EQ(builder.calls()[0].args[0], "N");
    const auto lines = builder.lines();
    ASSERT_EQ(lines.size(), 2u);  // line 02 has no sales data: not loaded

    // The first delivery as the line builder received it: the reader's
    // fields and those the check completed.
    struct Field {
        std::size_t parameter;
        std::string_view value;
    };
    const Field fields[] = {
        {148, "S"},          {4, "P"},            {5, "S"},            {12, "0000000900"},
        {13, "01"},          {14, "001"},         {18, "00"},          {19, "ITEM-A          "},
        {20, "A1"},          {21, "PC  "},        {22, "5102"},        {23, "0"},
        {30, "7318.15.00     "}, {29, "CLASSE-A       "}, {26, "50"}, {27, "01"},
        {28, "01"},          {33, "01"},          {34, "N"},           {35, "P"},
        {36, "0300"},        {38, "AFM-1          "}, {39, "10012024"}, {40, "00000004000"},
        {42, "000000010000"}, {43, "000000009900"}, {44, "1000"},       {46, "TAB01"},
        {47, "00000"},       {48, "P5   "},        {49, "0250"},        {54, "1000"},
        {55, "0165"},        {56, "0760"},        {59, "1000"},        {67, "1800"},
        {72, "N"},           {97, "00000010000"}, {134, "S"},          {64, "SP"},
        {65, "SP"}};
    for (const Field& f : fields) EXPECT_EQ(lines[0].at(f.parameter - 1), f.value) << f.parameter;
    EXPECT_EQ(lines[1][39], "00000002000");  // status "A": the ordered quantity
    EXPECT_EQ(lines[1][46], "USD  ");

    // 4 x 100.00 and 2 x 50.00; ICMS at 18 %.
    EXPECT_EQ(c.p(15), "000000050000");  // products
    EXPECT_EQ(c.p(16), "000000050000");  // invoice total
    EXPECT_EQ(c.p(17), "000000050000");  // receivable total
    EXPECT_EQ(c.p(18), "000000050000");  // ICMS base
    EXPECT_EQ(c.p(27), "000000009000");  // ICMS value
    EXPECT_EQ(c.p(31), std::string(12, '0'));  // services
    EXPECT_EQ(c.p(44), std::string(12, '0'));  // freight + insurance
    EXPECT_EQ(c.p(45), std::string(12, '0'));
    EXPECT_EQ(reported(), 0u);
    EXPECT_EQ(db::tx_state(ctx().conn), db::TxState::Idle);  // nothing written, autocommit untouched
}

TEST_P(Sales, SalesOrderLoadsAtMost99Deliveries) {
    LineBuilder builder;
    auto c = load_call("0000000904");
    c.run(LKPR0012, database());
    ASSERT_EQ(c.result(), "00000");
    const auto lines = builder.lines();
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(lines[98][13], "099");  // the 99th delivery in order
    EXPECT_EQ(c.p(16), "000000009900");
}

TEST_P(Sales, SalesOrderWithoutDeliveriesOrRefused) {
    LineBuilder builder;
    auto none = load_call("0000000902");  // no deliveries
    none.run(LKPR0012, database());
    EXPECT_EQ(none.result(), "00000");
    EXPECT_TRUE(builder.calls().empty());
    for (std::size_t n = 15; n <= 45; ++n) EXPECT_EQ(none.p(n), std::string(12, '0')) << n;

    // A nature of operation of the entry type cannot invoice a sales order.
    ASSERT_EQ(db->exec("UPDATE GRLANATO SET ANATO_TIPO = 'E';\n"), "");
    auto refused = load_call("0000000900");
    refused.run(LKPR0012, database());
    EXPECT_EQ(refused.result(), "01156");
    EXPECT_TRUE(builder.calls().empty());
    EXPECT_EQ(refused.p(15), std::string(12, '#'));  // the window's totals untouched
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Sales);

}  // namespace
}  // namespace erp::lkp::testing
