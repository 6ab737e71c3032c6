// The order and item checks as the receiving-interface manager calls them,
// on both back ends: a routine serving the receiving-note screen as well
// tells the two argument lists apart by their number, the partner reader
// finds a partner by its tax numbers, the delivery read gives the open
// quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/common/item_stock_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "routines/CHK/CHK00028.hpp"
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
    // The tail of the routines' records, after RESULT-CODE.
    static pgms::SessionTail views(Tail& t) {
        return {arg(t.company), arg(t.unit), arg(t.type), arg(t.env), arg(t.conn)};
    }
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
    pgms::call_over_delivery(
        {.function = op, .item = item, .over_delivery = percent, .result = t.rc, .tail = views(t)});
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
        Num<2, 2> tolerance(Decimal::parse("99.99"));
        pgms::ItemStockAnswers answers;  // the other answers, and a blank user's code
        pgms::ItemStockCall purchase_data = answers.call(op, code, t.rc, views(t));
        purchase_data.receipt_tolerance = tolerance;
        pgms::call_item_stock(purchase_data);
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
    pgms::call_instalment({.function = op, .order_type = order_type, .order_number = order, .revision = key,
                           .buyer = t2, .buyer_name = t20, .line = line, .item_unit = unit, .order_unit = order_unit,
                           .factor = factor, .instalment = instalment, .dates = {dates[0], dates[1], dates[2]},
                           .ordered = ordered, .received = received, .third = third, .open = open, .result = t.rc,
                           .tail = views(t)});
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
