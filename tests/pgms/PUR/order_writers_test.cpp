// The line and delivery writers of purchase orders, on both back ends: a
// line written with its first delivery raises the requisition instalment's
// quantity on orders and hands the total back; a line removal takes its
// deliveries and texts and sets the header's line count.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/call/program.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing {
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
    EXPECT_EQ(call("PGMS\\INS\\DA056N01.DLL", c221, c226, c225, order_type, number, issue, supplier_type, supplier,
                   term, line, item, supplier_item, rev, stock_unit, account, requisition, req_rev, req_issue, req_eff,
                   application, destination, requester, purchase_unit, factor, currency, unit_value, add1, add2, ipi,
                   base, reference, count, buyer, commodity, req_value, user, company, unit, type, env, conn),
              0);
    Num<8> expected{Decimal(15122026)}, contract{Decimal(15122026)}, need{Decimal(20122026)};
    Num<8, 3> quantity{Decimal(25)}, requested{Decimal(100)}, on_orders;
    Text<1> mode("I");
    EXPECT_EQ(call("PGMS\\INS\\DA057N01.DLL", order_type, number, line, delivery, expected, contract, quantity,
                   requisition, req_inst, need, req_issue, req_eff, requested, on_orders, project, zero10, item,
                   deliveries, installments, commodity, application, requester, unit_value, factor, currency, params,
                   buyer, issue, base, supplier_type, supplier, mode, company, unit, type, env, conn),
              0);
    EXPECT_EQ(on_orders.view(), "00000055000");
    EXPECT_EQ(one("SELECT CAST(AOCIT_VALOR_1 * 100 AS INTEGER) FROM SUPAOCIT WHERE AOCIT_OC = '0000000050'"), "-150");
    EXPECT_EQ(one("SELECT AOCIT_QTD_ENTREGAS FROM SUPAOCIT WHERE AOCIT_OC = '0000000050'"), "01");
    EXPECT_EQ(one("SELECT AOCPC_DATA_PREV FROM SUPAOCPC WHERE AOCPC_OC = '0000000050'"), "20261215");
    EXPECT_EQ(one("SELECT AOCCD_QTD_LINHAS FROM SUPAOCCD WHERE AOCCD_OC = '0000000050'"), "01");

    Text<1> two("2"), lines_mode("E");
    Num<2> lowered;
    Num<8, 3> ordered{Decimal(25)};
    EXPECT_EQ(call("PGMS\\DEL\\DA056R01.DLL", two, order_type, number, line, lowered, issue, buyer, supplier_type,
                   supplier, requester, commodity, application, ordered, base, unit_value, factor, currency, params,
                   lines_mode, company, unit, type, env, conn),
              0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUPAOCIT"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM SUPAOCPC"), "0");
    EXPECT_EQ(one("SELECT AOCOB_TEXTO FROM SUPAOCOB"), "da ordem");
    EXPECT_EQ(one("SELECT AOCCD_QTD_LINHAS FROM SUPAOCCD WHERE AOCCD_OC = '0000000050'"), "00");
}

}  // namespace
ERP_DB_TEST_ON_BOTH_BACKENDS(OrderWritersTest);
}  // namespace erp::pur::testing
