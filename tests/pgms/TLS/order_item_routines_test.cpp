// The order and item checks as the receiving-interface manager calls them,
// on both back ends: a routine serving the receiving-note screen as well
// tells the two argument lists apart by their number, the partner reader
// finds a partner by its tax numbers, the delivery read gives the open
// quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/TLS/routine_tail.hpp"
#include "tests/support/testdb.hpp"

namespace erp::tls::order_item_routines_test {
namespace {

class OrderItemRoutinesTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) "
               "VALUES ('ITEM''A          ', 'Item A', 'PA', 'UN'), ('ITEM B          ', 'Item B', 'PA', 'KG');\n"
               "INSERT INTO ENGAITCP VALUES ('ITEM''A          ', 12.50);\n"
               "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
               "AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_ESTADO, AEMPR_PAIS) VALUES "
               "('F', '00007', '000127786000102', '00000000000', 'J', 'Contribuinte A', 'CONTRIB A', 'PA', 'BR'), "
               "('F', '00008', '000000000000000', '12345678909', 'F', 'Pessoa', 'PESSOA', 'SP', 'BR');\n"
               "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
               "AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_QNT_ENC, AOCPC_QNT_REC, "
               "AOCPC_QNT_ACEITA) VALUES ('01', 'UNIDADE1', 'N', '0000000001', '01', '01', '20231101', "
               "'20231201', '20231215', 5.000, 3.250, 1.000);\n";
    }

    using Tail = testing::RoutineTail;
    Tail tail() const { return testing::routine_tail(*db); }
};

// CHK00016: the screen's nine arguments leave the percent as they came; the
// manager's 31 give the item's tolerance, zero for an item without one, 5
// for an item not registered; an argument shorter than the chosen list
// declares is refused.
TEST_P(OrderItemRoutinesTest, PurchaseDataByArgumentList) {
    Tail t = tail();
    Text<1> op("2");
    Text<16> item("ITEM'A");
    Num<2, 2> percent(Decimal::parse("1.00"));
    call(routines::CHK00016, op, item, percent, t.rc, t.company, t.unit, t.type, t.env, t.conn);
    EXPECT_EQ(t.rc.view(), "00000");
    EXPECT_EQ(percent.view(), "0100");

    struct Case {
        const char* item;
        const char* result;
        const char* tolerance;
    };
    for (const Case& c : {Case{"ITEM'A", "00000", "1250"}, Case{"ITEM B", "00000", "0000"},
                          Case{"ITEM C", "00005", "9999"}}) {
        SCOPED_TRACE(c.item);
        Text<16> code(c.item);
        Text<1> a, b, d, e, f, g;
        Num<2, 2> p, p2;
        Num<8> n8;
        Text<10> t10;
        Num<8, 3> q[7];
        Num<4> n4[4];
        Num<2, 2> tolerance(Decimal::parse("99.99"));
        Text<2> user_code;
        call(routines::CHK00016, op, code, a, b, p, n8, d, t10, q[0], n4[0], e, n4[1], n4[2], n4[3], f, q[1],
             q[2], q[3], q[4], q[5], q[6], p2, tolerance, user_code, g, t.rc, t.company, t.unit, t.type, t.env,
             t.conn);
        EXPECT_EQ(t.rc.view(), c.result);
        EXPECT_EQ(tolerance.view(), c.tolerance);
    }
    std::vector<char> fields(31 * 16, '0');
    std::vector<ArgView> args;
    for (std::size_t i = 0; i < 31; ++i) args.push_back({fields.data() + i * 16, 16});
    args[22].size = 3;  // the tolerance is four digits
    EXPECT_THROW(Registry::instance().call(routines::CHK00016, Args(args)), CallError);
}

// CHK00028 by company or person tax number: the partner's code and data;
// 199 with the outputs untouched when no partner has the number; a partner
// already known by its code read by that code, and a code nobody registered
// refused the same way.
TEST_P(OrderItemRoutinesTest, PartnerByTaxNumber) {
    struct Case {
        const char* kind;
        const char* cnpj;
        const char* cpf;
        const char* result;
        const char* code;
        const char* state;
    };
    const Case cases[] = {
        {"G", "000127786000102", "00000000000", "00000", "00007", "PA"},
        {"P", "000000000000000", "12345678909", "00000", "00008", "SP"},
        {"G", "000127786000199", "00000000000", "00199", "00000", "  "},
        {"G", "000127786000102", "00000000000", "00199", "00009", "  "},  // a code nobody registered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.cnpj + c.cpf);
        Tail t = tail();
        Text<1> kind(c.kind), type("F"), doc;
        Num<5> code(Decimal(std::string_view(c.code) == "00009" ? 9 : 0));
        Num<15> cnpj;
        Num<11> cpf;
        cnpj.set(Decimal::parse(c.cnpj));
        cpf.set(Decimal::parse(c.cpf));
        Text<55> name;
        Text<20> short_name;
        Text<15> reference;
        Text<2> status, state, country;
        call(routines::CHK00028, kind, type, code, cnpj, cpf, doc, name, short_name, reference, status, state,
             country, t.rc, t.type, t.env, t.conn);
        EXPECT_EQ(t.rc.view(), c.result);
        EXPECT_EQ(code.view(), c.code);
        EXPECT_EQ(state.view(), c.state);
    }
}

// CHK00078 function "4": the delivery's dates as day, month, year and its
// open quantity, ordered less received.
TEST_P(OrderItemRoutinesTest, DeliveryWithItsOpenQuantity) {
    Tail t = tail();
    Text<1> op("4"), order_type("N");
    Num<10> order(Decimal(1));
    Num<2> key, line(Decimal(1)), instalment(Decimal(1));
    Text<2> t2;
    Text<20> t20;
    Text<4> unit, order_unit;
    Num<8, 7> factor(Decimal(1));
    Num<8> dates[3];
    Num<8, 3> ordered, received, third, open;
    call(routines::CHK00078, op, order_type, order, key, t2, t20, line, unit, order_unit, factor, instalment,
         dates[0], dates[1], dates[2], ordered, received, third, open, t.rc, t.company, t.unit, t.type, t.env, t.conn);
    EXPECT_EQ(t.rc.view(), "00000");
    EXPECT_EQ(dates[0].view(), "01112023");
    EXPECT_EQ(dates[1].view(), "15122023");
    EXPECT_EQ(dates[2].view(), "01122023");
    EXPECT_EQ(ordered.view(), "00000005000");
    EXPECT_EQ(open.view(), "00000001750");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(OrderItemRoutinesTest);

}  // namespace
}  // namespace erp::tls
