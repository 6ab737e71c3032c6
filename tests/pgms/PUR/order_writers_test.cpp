// The line and delivery writers of purchase orders, on both back ends: a
// line written with its first delivery raises the requisition instalment's
// quantity on orders and hands the total back; a generated line's
// deliveries spread over the requisition's instalments; a line removal
// takes its deliveries and texts and sets the header's line count.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/PUR/register_screens.hpp"

#include "routines/CBX/CBXP0005.hpp"
#include "routines/CBX/CBXP0011.hpp"
#include "routines/CHK/CHK00001.hpp"
#include "routines/CHK/CHK00013.hpp"
#include "routines/DEL/DA053R01.hpp"
#include "routines/INS/DA057N02.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA053C01.hpp"
#include "routines/UPD/DA056C01.hpp"
#include "routines/UPD/DA057C01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/writers/writer_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::order_writers_test {
namespace {

class OrderWritersTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_QTD_LINHAS) VALUES "
               "('01', 'UNID01  ', 'N', '0000000050', '00');\n"
               "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
               "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000777', '01', '20261220', 100, 30);\n"
               "INSERT INTO SUPAOCOB (AOCOB_EMPRESA, AOCOB_UNIDADE, AOCOB_TIPO_OC, AOCOB_OC, AOCOB_LINHA_OC, "
               "AOCOB_SEQ, AOCOB_TEXTO) VALUES ('01', 'UNID01  ', 'N', '0000000050', '01', '001', 'da linha'), "
               "('01', 'UNID01  ', 'N', '0000000050', '00', '001', 'da ordem');\n";
    }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    std::string one(const std::string& sql) {
        char value[64];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(ctx(), sql, {db::text(value)})) return "<none>";
        std::string s(value, sizeof value);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> type{"SYBASEANY"};
    char env[4] = {}, conn[4] = {};
};

TEST_P(OrderWritersTest, ALineWithItsFirstDeliveryRaisesTheRequisitionAndIsRemovedWhole) {
    Text<1> c221("N"), c226("N"), c225("N"), order_type("N"), supplier_type("F");
    Num<10> number{Decimal(50)}, requisition{Decimal(777)}, zero10;
    Num<8> issue{Decimal(1122026)}, req_issue, req_eff, base{Decimal(1122026)};
    Num<5> supplier{Decimal(310)};
    Text<2> term("30"), rev, destination, reference, buyer("01");
    Num<2> line{Decimal(1)}, req_rev, count{Decimal(1)}, delivery{Decimal(1)}, deliveries{Decimal(1)},
        req_inst{Decimal(1)}, installments{Decimal(1)};
    Text<16> item("EST-PARAFUSO");
    Text<50> supplier_item("PAR-M8"), project;
    Text<4> stock_unit("PC"), purchase_unit("CX");
    Text<11> account;
    Text<15> application("MANUTENCAO"), user("ANA");
    Text<8> requester("JOSE");
    Num<8, 7> factor{Decimal(100)};
    Text<5> currency("R$"), params;
    Num<10, 2> unit_value{Decimal(3550, 2)}, req_value;
    SNum<10, 2> add1{Decimal(-150, 2)}, add2;
    Num<2, 2> ipi{Decimal(500, 2)};
    Text<10> commodity("7318");
    const SessionTail tail{arg(company), arg(unit), arg(type), arg(env), arg(conn)};
    EXPECT_EQ(call_order_writer(
                  OrderLineInsert{.param_221 = c221, .param_226 = c226, .param_225 = c225, .order_type = order_type,
                                  .order_number = number, .issue_date = issue, .supplier_type = supplier_type,
                                  .supplier = supplier, .payment_term = term, .line = line, .item = item,
                                  .supplier_item = supplier_item, .drawing_revision = rev, .stock_unit = stock_unit,
                                  .account = account, .requisition = requisition, .requisition_revision = req_rev,
                                  .requisition_issued = req_issue, .requisition_effective = req_eff,
                                  .application = application, .destination = destination, .requester = requester,
                                  .purchase_unit = purchase_unit, .factor = factor, .currency = currency,
                                  .unit_value = unit_value, .value_1 = add1, .value_2 = add2, .ipi = ipi,
                                  .base_date = base, .reference = reference, .line_count = count, .buyer = buyer,
                                  .commodity = commodity, .requisition_value = req_value, .user = user},
                  tail),
              0);
    Num<8> expected{Decimal(15122026)}, contract{Decimal(15122026)}, need{Decimal(20122026)};
    Num<8, 3> quantity{Decimal(25)}, requested{Decimal(100)}, on_orders;
    Text<1> mode("I");
    EXPECT_EQ(call_order_writer(
                  OrderDeliveryInsert{
                      .order_type = order_type, .order_number = number, .line = line, .installment = delivery,
                      .expected_date = expected, .contract_date = contract, .ordered = quantity,
                      .requisition = requisition, .requisition_installment = req_inst, .need_date = need,
                      .requisition_issued = req_issue, .requisition_effective = req_eff, .requested = requested,
                      .on_orders = on_orders, .project = project, .unused_16 = zero10, .item = item,
                      .deliveries = deliveries, .requisition_installments = installments,
                      .data = {.commodity = commodity, .application = application, .requester = requester,
                               .unit_value = unit_value, .factor = factor, .currency = currency,
                               .default_currency = params, .buyer = buyer, .issue_date = issue, .base_date = base,
                               .supplier_type = supplier_type, .supplier = supplier, .mode = mode}},
                  tail),
              0);
    EXPECT_EQ(on_orders.view(), "00000055000");
    EXPECT_EQ(one("SELECT CAST(AOCIT_VALOR_1 * 100 AS INTEGER) FROM SUPAOCIT WHERE AOCIT_OC = '0000000050'"), "-150");
    EXPECT_EQ(one("SELECT AOCIT_QTD_ENTREGAS FROM SUPAOCIT WHERE AOCIT_OC = '0000000050'"), "01");
    EXPECT_EQ(one("SELECT AOCPC_DATA_PREV FROM SUPAOCPC WHERE AOCPC_OC = '0000000050'"), "20261215");
    EXPECT_EQ(one("SELECT AOCCD_QTD_LINHAS FROM SUPAOCCD WHERE AOCCD_OC = '0000000050'"), "01");

    Text<1> two("2"), lines_mode("E");
    Num<2> lowered;
    Num<8, 3> ordered{Decimal(25)};
    EXPECT_EQ(call_order_writer(
                  OrderLineRemoval{.code = two, .order_type = order_type, .order_number = number, .line = line,
                                   .line_count = lowered, .issue_date = issue, .buyer = buyer,
                                   .supplier_type = supplier_type, .supplier = supplier, .requester_loaded = requester,
                                   .commodity = commodity, .application_loaded = application, .ordered_total = ordered,
                                   .base_date_loaded = base, .unit_value_loaded = unit_value, .factor_loaded = factor,
                                   .currency_loaded = currency, .default_currency = params, .lines_mode = lines_mode},
                  tail),
              0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUPAOCIT"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUPAOCPC"), "0");
    EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB"), "da ordem");
    EXPECT_EQ(one("SELECT AOCCD_QTD_LINHAS FROM SUPAOCCD WHERE AOCCD_OC = '0000000050'"), "00");
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(OrderWritersTest);
}  // namespace erp::pur::testing

namespace erp::pgms::testing::order_writers_test {
namespace {

template <class F>
std::string shown(const F& f) {
    return std::string(f.view());
}

// The header, line and delivery update writers and the generated line's
// delivery, each on a stored order of company 01, unit AB: order N 60 of
// supplier 00310, its line 01 with delivery 01 on requisition 888.
class OrderUpdateWritersTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        exec("INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, "
             "AOCCD_COMPRADOR, AOCCD_DATA_EMISSAO, AOCCD_REVISAO, AOCCD_QTD_LINHAS) VALUES "
             "('01', 'AB      ', 'N', '0000000060', 'F', '00310', '01', '20261201', '00', '01');\n"
             "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, "
             "AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_VALOR_UNI, AOCIT_MOEDA, AOCIT_QTD_ENTREGAS) VALUES "
             "('01', 'AB      ', 'N', '0000000060', '01', 'EST-PARAFUSO', 'CX', 100, 35.50, 'R$', '01');\n"
             "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, "
             "AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_CONT, AOCPC_QNT_ENC, AOCPC_QNT_ACEITA) VALUES "
             "('01', 'AB      ', 'N', '0000000060', '01', '01', '20261220', '20261218', '20261215', 25, 0);\n"
             "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
             "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES ('01', 'AB      ', '0000000888', '01', '20261220', 100, 30);\n");
    }
    std::string line(const char* column) {
        return one(std::string("SELECT ") + column + " FROM SUPAOCIT WHERE AOCIT_OC = '0000000060' AND AOCIT_LINHA_OC = '01'");
    }
    std::string delivery(const char* column, const char* number = "01") {
        return one(std::string("SELECT ") + column + " FROM SUPAOCPC WHERE AOCPC_OC = '0000000060' AND "
                   "AOCPC_LINHA_OC = '01' AND AOCPC_PARCELA = '" + number + "'");
    }
};

TEST_P(OrderUpdateWritersTest, TheHeaderUpdateStoresTheNewValuesUnderTheOrdersKey) {
    record({routines::STDR0033}, [](Args a) {
        text_store(a[0].bytes(), "20261214103000000000 ");
        return 0;
    });
    std::vector<std::string> f = {"0", "N", "0000000060", "01", field("ANA", 15), "01122026", "F", "F", "00320",
                                  "00310", field("PROP-9", 16), "02", "01", "03", "01", "02", "03", "CIF", "00311",
                                  "45", "05122026", "01122026", field("", 10), field("", 5), field("BRUNO", 15)};
    ASSERT_EQ(call(routines::DA053C01, f), 0);
    const std::string where = " FROM SUPAOCCD WHERE AOCCD_OC = '0000000060'";
    EXPECT_EQ(one("SELECT AOCCD_FORN" + where), "00320");
    EXPECT_EQ(one("SELECT AOCCD_COMPRADOR" + where), "02");
    EXPECT_EQ(one("SELECT AOCCD_REVISAO" + where), "01");
    EXPECT_EQ(one("SELECT AOCCD_OFERTA" + where), "PROP-9");
    EXPECT_EQ(one("SELECT AOCCD_DATA_EMISSAO" + where), "20261205");
    EXPECT_EQ(one("SELECT AOCCD_PRAZO_PAG" + where), "45");
    EXPECT_EQ(one("SELECT AOCCD_USUARIO_REG" + where), "BRUNO");
    EXPECT_EQ(one("SELECT AOCCD_DATA_REG" + where), "20261214");
    EXPECT_EQ(one("SELECT AOCCD_QTD_LINHAS" + where), "01");  // not the writer's
}

TEST_P(OrderUpdateWritersTest, TheLineUpdateStoresTheCurrentValuesAndTheSignedAmounts) {
    std::vector<std::string> f = {
        "N", "N", "N", "0000000060", "01122026", "01", "F", "00310", "30", "01", field("EST-PARAFUSO", 16),
        field("PAR-M8", 50), field("7318", 10), field("JOSE", 8), field("", 8), field("MANUTENCAO", 15),
        field("", 15), shown(Num<8, 7>(Decimal(125, 1))), shown(Num<8, 7>(Decimal(100))), "PC  ", "02", "10122026",
        shown(Num<10, 2>(Decimal(4210, 2))), shown(Num<10, 2>(Decimal(3550, 2))), "US$  ", "R$   ", field("", 5),
        shown(SNum<10, 2>(Decimal(-1001, 2))), shown(SNum<10, 2>(Decimal(250, 2))), shown(Num<2, 2>(Decimal(5)))};
    ASSERT_EQ(call(routines::DA056C01, f), 0);
    EXPECT_EQ(line("AOCIT_UM_COMPRA"), "PC");
    EXPECT_EQ(line("AOCIT_REQUISITANTE"), "JOSE");
    EXPECT_EQ(line("AOCIT_APLICACAO"), "MANUTENCAO");
    EXPECT_EQ(line("AOCIT_MOEDA"), "US$");
    EXPECT_EQ(line("AOCIT_DATA_BASE"), "20261210");
    EXPECT_EQ(line("CAST(AOCIT_FCNV_EST_CMP * 10 AS INTEGER)"), "125");
    EXPECT_EQ(line("CAST(AOCIT_VALOR_UNI * 100 AS INTEGER)"), "4210");
    EXPECT_EQ(line("CAST(AOCIT_VALOR_1 * 100 AS INTEGER)"), "-1001");
    EXPECT_EQ(line("CAST(AOCIT_VALOR_2 * 100 AS INTEGER)"), "250");
    EXPECT_EQ(line("AOCIT_QTD_ENTREGAS"), "01");
}

TEST_P(OrderUpdateWritersTest, TheDeliveryUpdateStoresDatesAndQuantities) {
    std::vector<std::string> f = {"N", "0000000060", "01", "01", "22122026", "00000000", "19122026", "16122026",
                                  "15122026", shown(Num<8, 3>(Decimal(40))), shown(Num<8, 3>(Decimal(25))),
                                  shown(Num<8, 3>(Decimal(0))), "01122026", "01", "F", "00310", field("JOSE", 8),
                                  field("7318", 10), field("MANUTENCAO", 15), shown(Num<10, 2>(Decimal(3550, 2))),
                                  shown(Num<8, 7>(Decimal(100))), "R$   ", field("", 5), field("ANA", 15)};
    ASSERT_EQ(call(routines::DA057C01, f), 0);
    EXPECT_EQ(delivery("AOCPC_DATA_NEC"), "20261222");
    EXPECT_EQ(delivery("AOCPC_DATA_PREV"), "20261219");
    EXPECT_EQ(delivery("AOCPC_DATA_CONT"), "20261216");
    EXPECT_EQ(delivery("CAST(AOCPC_QNT_ENC AS INTEGER)"), "40");
}

TEST_P(OrderUpdateWritersTest, AGeneratedLinesDeliveryTakesTheWholeOpenQuantity) {
    record({routines::STDR0033}, [](Args a) {
        text_store(a[0].bytes(), "20261214103000000000 ");
        return 0;
    });
    exec("DELETE FROM SUPAOCPC;");
    std::vector<std::string> f = {"N", "0000000060", "01", "0000000888", "01122026", "02122026",
                                  shown(Num<8, 3>(Decimal(70))), "01", "01", "0000000000", field("EST-PARAFUSO", 16),
                                  field("7318", 10), field("MANUTENCAO", 15), field("JOSE", 8),
                                  shown(Num<10, 2>(Decimal(3550, 2))), shown(Num<8, 7>(Decimal(1))), "R$   ",
                                  field("", 5), "01", "01122026", "10122026", "F", "00310", "I"};
    ASSERT_EQ(call(routines::DA057N02, f), 0);
    EXPECT_EQ(delivery("CAST(AOCPC_QNT_ENC AS INTEGER)"), "70");
    EXPECT_EQ(delivery("AOCPC_DATA_CONT"), "20261210");
    EXPECT_EQ(delivery("AOCPC_DATA_CAD"), "20261214");
    EXPECT_EQ(line("AOCIT_QTD_ENTREGAS"), "01");
    EXPECT_EQ(line("AOCIT_RC"), "0000000888");
    EXPECT_EQ(one("SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '0000000888'"), "100");
}

// A generated line's delivery spread over requisition 999's instalments in
// order, each up to what it still has open; a quantity above what they
// hold open is refused with nothing written, and removing the order gives
// every instalment back what it took.
TEST_P(OrderUpdateWritersTest, AGeneratedLinesDeliveriesNeverOrderAnInstalmentAboveItsRequest) {
    record({routines::STDR0033}, [](Args a) {
        text_store(a[0].bytes(), "20261214103000000000 ");
        return 0;
    });
    struct Instalment {
        int requested, ordered;
    };
    struct Case {
        const char* name;
        std::vector<Instalment> instalments;
        int quantity;
        bool refused;
        std::string deliveries;  // "delivery:instalment:quantity" in order
        std::string ordered;     // each instalment's quantity on orders after
    };
    const Case cases[] = {
        {"one, partly ordered", {{100, 30}}, 70, false, "01:01:70", "100"},
        {"two, none ordered", {{100, 0}, {60, 0}}, 160, false, "01:01:100 02:02:60", "100 60"},
        {"two, the first partly ordered", {{100, 40}, {60, 0}}, 120, false, "01:01:60 02:02:60", "100 60"},
        {"three, the first whole and the second partly", {{50, 50}, {30, 10}, {20, 0}}, 40, false,
         "01:02:20 02:03:20", "50 30 20"},
        {"three, less than open", {{50, 0}, {30, 0}, {20, 0}}, 60, false, "01:01:50 02:02:10", "50 10 0"},
        {"two, above what is open", {{100, 40}, {60, 0}}, 121, true, "", "40 0"},
        {"nothing asked", {{100, 0}}, 0, true, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM SUPAOCPC");
        exec("DELETE FROM SUPARCPC WHERE ARCPC_RC = '0000000999'");
        std::string rows;
        for (std::size_t i = 0; i < c.instalments.size(); ++i)
            rows += std::string(rows.empty() ? "" : ", ") + "('01', 'AB      ', '0000000999', '0" +
                    std::to_string(i + 1) + "', '2026122" + std::to_string(i) + "', " +
                    std::to_string(c.instalments[i].requested) + ", " + std::to_string(c.instalments[i].ordered) +
                    ")";
        exec("INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, "
             "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES " + rows);
        std::vector<std::string> f = {"N", "0000000060", "01", "0000000999", "01122026", "02122026",
                                      shown(Num<8, 3>(Decimal(c.quantity))), "03", "03", "0000000000",
                                      field("EST-PARAFUSO", 16), field("7318", 10), field("MANUTENCAO", 15),
                                      field("JOSE", 8), shown(Num<10, 2>(Decimal(3550, 2))),
                                      shown(Num<8, 7>(Decimal(1))), "R$   ", field("", 5), "01", "01122026",
                                      "10122026", "F", "00310", "I"};
        const int rc = call(routines::DA057N02, f);
        EXPECT_EQ(rc != 0, c.refused);
        std::string deliveries;
        int count = 0;
        for (int n = 1; n <= 3; ++n) {
            const std::string d = "0" + std::to_string(n);
            const std::string q = delivery("CAST(AOCPC_QNT_ENC AS INTEGER)", d.c_str());
            if (q.empty()) continue;
            ++count;
            deliveries += std::string(deliveries.empty() ? "" : " ") + d + ":" +
                          delivery("AOCPC_PARCELA_RC", d.c_str()) + ":" + q;
        }
        EXPECT_EQ(deliveries, c.deliveries);
        const auto on_orders = [&] {
            std::string all;
            for (std::size_t i = 0; i < c.instalments.size(); ++i)
                all += std::string(all.empty() ? "" : " ") +
                       one("SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '0000000999' "
                           "AND ARCPC_PARCELA = '0" + std::to_string(i + 1) + "'");
            return all;
        };
        EXPECT_EQ(on_orders(), c.ordered);
        if (c.refused) continue;
        // The first delivery on its instalment's need date; the line counts
        // its deliveries.
        const int first = std::stoi(delivery("AOCPC_PARCELA_RC"));
        EXPECT_EQ(delivery("AOCPC_DATA_NEC"), "2026122" + std::to_string(first - 1));
        EXPECT_EQ(line("AOCIT_QTD_ENTREGAS"), "0" + std::to_string(count));
        // The order removed: every instalment back to what it held before.
        std::vector<std::string> removal = {"1", "N", "0000000060", "01122026", "01", "F", "00310",
                                            field("", 10), field("", 5), "E"};
        ASSERT_EQ(call(routines::DA053R01, removal), 0);
        std::string before;
        for (const Instalment& i : c.instalments)
            before += std::string(before.empty() ? "" : " ") + std::to_string(i.ordered);
        EXPECT_EQ(on_orders(), before);
        exec("INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_QTD_LINHAS) "
             "VALUES ('01', 'AB      ', 'N', '0000000060', '01')");
        exec("INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, "
             "AOCIT_ITEM) VALUES ('01', 'AB      ', 'N', '0000000060', '01', 'EST-PARAFUSO')");
    }
}

// The purchase-unit and currency lists of the order lines.
TEST_P(OrderUpdateWritersTest, TheUnitAndCurrencyListsDescribeAChosenCode) {
    exec("INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_FLAG_INTEIRA) VALUES "
         "('CX  ', 'Caixa com vinte e quatro pecas', 'S'), ('PC  ', 'Peca', 'N');\n"
         "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$   ', 'Real'), ('US$  ', 'Dolar');\n");
    // The first call loads and describes the first entry; "C" finds the
    // chosen one.
    std::vector<std::string> units = {"R", "PC  ", field("", 20), " ", " ", " ", field("", 11), "000",
                                      std::string(500, '*'), "00000"};
    ASSERT_EQ(call(routines::CBXP0005, units, Tail::database_only), 0);
    EXPECT_EQ(units[2], field("Caixa com vinte e qu", 20));
    EXPECT_EQ(units[3], "S");
    units[0] = "C";
    units[1] = "PC  ";
    ASSERT_EQ(call(routines::CBXP0005, units, Tail::database_only), 0);
    cancel(routines::CBXP0005);
    EXPECT_EQ(units[2], field("Peca", 20));
    EXPECT_EQ(units[3] + units[4] + units[5], "NNN");
    EXPECT_EQ(units[6], "00000000000");
    EXPECT_EQ(units[9], "00000");
    EXPECT_EQ(units[7], "002");
    EXPECT_EQ(units[8].substr(0, 10), "CX  \nPC  \n");
    EXPECT_EQ(units[8].substr(10), std::string(490, ' '));
    std::vector<std::string> currencies = {"R", "US$  ", field("", 20), "00", std::string(180, '*'), "00000"};
    ASSERT_EQ(call(routines::CBXP0011, currencies, Tail::database_only), 0);
    currencies[0] = "C";
    currencies[1] = "US$  ";
    ASSERT_EQ(call(routines::CBXP0011, currencies, Tail::database_only), 0);
    cancel(routines::CBXP0011);
    EXPECT_EQ(currencies[2], field("Dolar", 20));
    EXPECT_EQ(currencies[3], "02");
    EXPECT_EQ(currencies[4].substr(0, 12), "R$   \nUS$  \n");
}

// The factor between a line's stock and purchase units.
TEST_P(OrderUpdateWritersTest, UnitFactorsComeFromTheRegisterOrAreOneForTheSameUnit) {
    exec("INSERT INTO GRLAFCNV (AFCNV_UM_DE, AFCNV_UM_PARA, AFCNV_FATOR) VALUES ('PC  ', 'CX  ', 24.1234567);\n");
    struct Case {
        const char* from;
        const char* to;
        const char* result;
        std::string factor;  // the field held 3.0 before
    };
    const Case cases[] = {
        {"PC  ", "PC  ", "00000", shown(Num<8, 7>(Decimal(1)))},
        {"PC  ", "CX  ", "00000", shown(Num<8, 7>(Decimal(241234567, 7)))},
        {"CX  ", "PC  ", "00013", shown(Num<8, 7>(Decimal(3)))},
        {"    ", "CX  ", "00013", shown(Num<8, 7>(Decimal(3)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "->" + c.to);
        std::vector<std::string> f = {c.from, c.to, shown(Num<8, 7>(Decimal(3))), "99999"};
        ASSERT_EQ(call(routines::CHK00001, f, Tail::database_only), 0);
        EXPECT_EQ(f[3], c.result);
        EXPECT_EQ(f[2], c.factor);
    }
}

template <class Member, class Field>
constexpr bool takes = std::is_convertible_v<Field&, Member>;

// The order writers' and readers' records take each argument only as the
// field it holds: neighbours of one width and another kind cannot change
// places and still compile.
TEST(OrderCallRecords, AMemberTakesOnlyAFieldOfItsWidthAndKind) {
    using pur::OrderLineInsert, pur::OrderHeaderUpdate, pur::OrderDeliveryInsert, pur::CollectionRead,
        pur::GeneratedLineList;
    // The requisition number and the commodity code, both of 10.
    static_assert(takes<decltype(OrderLineInsert::requisition), Num<10>>);
    static_assert(!takes<decltype(OrderLineInsert::requisition), Text<10>>);
    static_assert(!takes<decltype(OrderLineInsert::commodity), Num<10>>);
    // Signed amounts and prices, both of 12 with 2 decimals.
    static_assert(takes<decltype(OrderLineInsert::value_1), SNum<10, 2>>);
    static_assert(!takes<decltype(OrderLineInsert::value_1), Num<10, 2>>);
    static_assert(!takes<decltype(OrderLineInsert::unit_value), SNum<10, 2>>);
    // A quantity and an account, both of 11.
    static_assert(!takes<decltype(OrderDeliveryInsert::ordered), Text<11>>);
    static_assert(!takes<decltype(OrderDeliveryInsert::ordered), Num<11>>);
    // The purchasing parameters and an order number, both of 10.
    static_assert(!takes<decltype(OrderHeaderUpdate::purchasing_params), Num<10>>);
    // Dates and the caller's id, both of 8.
    static_assert(!takes<decltype(CollectionRead::created), Text<8>>);
    static_assert(!takes<decltype(CollectionRead::caller), Num<8>>);
    static_assert(!takes<decltype(GeneratedLineList::list_number), Text<10>>);
    // The requisition reader: its number and its commodity code, both of
    // 10; its dates, digits of 8, beside the requester, text of 8.
    static_assert(takes<decltype(pur::RequisitionRead::requisition), Num<10>>);
    static_assert(!takes<decltype(pur::RequisitionRead::requisition), Text<10>>);
    static_assert(!takes<decltype(pur::RequisitionRead::commodity), Num<10>>);
    static_assert(!takes<decltype(pur::RequisitionRead::issued), Text<8>>);
    static_assert(!takes<decltype(pur::RequisitionRead::requester), Num<8>>);
    static_assert(!takes<decltype(pur::RequisitionRead::instalments), Text<2>>);
    static_assert(!takes<decltype(pur::RequisitionRead::quantity), Num<11>>);
    // The order reader: its dates and the caller's id, both of 8; the rows
    // of its tables as wide as the reader takes them.
    static_assert(!takes<decltype(pur::OrderRead::date_reg), Text<8>>);
    static_assert(!takes<decltype(pur::OrderRead::caller), Num<8>>);
    static_assert(!takes<decltype(pur::OrderRead::lines_last), Text<4>>);
    static_assert(sizeof(pur::OrderLineRows) == 28314 && sizeof(pur::OrderDeliveryRows) == 11880 &&
                  sizeof(pur::OrderInstalmentRows) == 9306);
    // The CF document and customs guide readers: the document number and
    // the guide code, both of 10; the lead time beside the reference; the
    // caller's id and a date, both of 8.
    static_assert(!takes<decltype(pur::CfItemRead::cf_number), Text<10>>);
    static_assert(!takes<decltype(pur::CfItemRead::additional_1), Num<10, 2>>);
    static_assert(!takes<decltype(pur::CfItemRead::lead_time), Text<3>>);
    static_assert(!takes<decltype(pur::GuideRead::guide_code), Num<10>>);
    static_assert(!takes<decltype(pur::GuideRead::caller), Num<8>>);
    static_assert(!takes<decltype(pur::GuideRead::due_date), Text<8>>);
    static_assert(!takes<decltype(pur::CfItemWrite::lead_time), Text<3>>);
    static_assert(!takes<decltype(pur::CfItemWrite::additional_2), Num<10, 2>>);
    static_assert(!takes<decltype(pur::GuideWrite::broker), Num<10>>);
    static_assert(!takes<decltype(pur::GuideWrite::guide_value), SNum<10, 2>>);
    // Bytes without a field type only when said.
    static_assert(!takes<decltype(OrderLineInsert::item), ArgView>);
    static_assert(!takes<decltype(pur::OrderRead::lines), ArgView>);
    static_assert(!takes<decltype(pur::GuideRead::expenses), ArgView>);
    static_assert(!takes<decltype(pur::GuideWrite::expenses), ArgView>);
    SUCCEED();
}

// The requisition reader receives the record's members in its order, one
// right after the other as a block of them declared in that order lies,
// and then the session tail.
TEST(OrderCallRecords, TheRequisitionReaderReceivesTheMembersInItsOrder) {
    struct {
        Text<1> operation;
        Num<10> requisition;
        Num<2> revision;
        Text<16> item;
        Text<2> drawing_revision;
        Text<55> description;
        Text<10> commodity;
        Num<8> issued, effective;
        Text<11> account;
        Text<15> application;
        Text<1> application_ind, allows_order;
        Text<2> destination;
        Text<20> destination_name;
        Text<4> unit;
        Text<8> requester;
        Text<2> buyer;
        Num<2> instalments;
        Num<8, 3> quantity;
        Num<5> result;
    } f;
    char company[2], unit[8], database_type[15], env[4], conn[4];
    const SessionTail tail{{company, 2}, {unit, 8}, {database_type, 15}, {env, 4}, {conn, 4}};
    std::vector<ArgView> got;
    Registry::instance().install_fake(std::string(routines::CHK00013), [&got](Args a) {
        got.assign(a.begin(), a.end());
        return 0;
    });
    pur::call_reader(
        pur::RequisitionRead{.operation = f.operation, .requisition = f.requisition, .revision = f.revision,
                             .item = f.item, .drawing_revision = f.drawing_revision, .description = f.description,
                             .commodity = f.commodity, .issued = f.issued, .effective = f.effective,
                             .account = f.account, .application = f.application,
                             .application_ind = f.application_ind, .allows_order = f.allows_order,
                             .destination = f.destination, .destination_name = f.destination_name,
                             .unit = f.unit, .requester = f.requester, .buyer = f.buyer,
                             .instalments = f.instalments, .quantity = f.quantity, .result = f.result},
        tail);
    Registry::instance().remove_fake(routines::CHK00013);
    ASSERT_EQ(got.size(), 26u);
    const char* at = reinterpret_cast<const char*>(&f);
    for (std::size_t n = 0; n < 21; ++n) {
        EXPECT_EQ(got[n].data, at) << "argument " << n + 1;
        at += got[n].size;
    }
    EXPECT_EQ(at, reinterpret_cast<const char*>(&f) + sizeof f);
    const ArgView expected[] = {tail.company, tail.unit, tail.database_type, tail.env, tail.conn};
    for (std::size_t n = 0; n < 5; ++n) EXPECT_EQ(got[21 + n].data, expected[n].data) << "tail " << n + 1;
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(OrderUpdateWritersTest);
}  // namespace erp::pgms::testing
