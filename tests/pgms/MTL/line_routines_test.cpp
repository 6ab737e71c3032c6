// The stand-ins the receiving-note screen's line side reads through, on both
// back ends: the order line with its signed adjustments and factor, the
// instalment, the order's partner and the same-supplier check, the
// application, and the answers for what is not registered.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pgms/common/application_call.hpp"
#include "pgms/common/note_order_check_call.hpp"
#include "pgms/common/order_check_calls.hpp"
#include "routines/CHK/CHK00150.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/testdb.hpp"

namespace erp::line_routines_test {
namespace {

using testing::Field;

const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00010', '012345678000195', '00000000000', 'J', 'FORN', 'SP');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA) VALUES ('MANUTENCAO     ', 'A', 'Manutencao');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('PORCA-M8        ', 'Porca M8', 'AT', 'PC  ');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN) VALUES ('01', 'UN1     ', 'N', '0000000200', 'F', '00010');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2) VALUES ('01', 'UN1     ', 'N', '0000000200', '01', 'PORCA-M8        ', 'MANUTENCAO     ', 'CX  ', 100, 'USD  ', 25.0099, 1.5, -0.75);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UN1     ', 'N', '0000000200', '01', '01', '20240315', 10, 2.5, 1);
)SQL";

class LineRoutines : public testing::DbTest {
protected:
    std::string fixture_sql() const override { return kRows; }
};

// The session tail of the routines' records, from a test session's tail.
pgms::SessionTail views(testing::Tail& t) {
    return {arg(t.company), arg(t.unit), arg(t.type), arg(t.env), arg(t.conn)};
}

TEST_P(LineRoutines, TheOrderLineWithItsAdjustmentsCutToCents) {
    testing::Tail t(ctx());
    Text<1> fn("4"), type("N"), item_status;
    Num<10> number(Decimal(200)), n10;
    Num<2> line(Decimal(1)), n2a, n2b;
    Text<2> revision, t2;
    Text<16> item;
    Text<15> application, user;
    Text<4> unit;
    Num<8, 7> factor;
    Text<5> currency;
    Num<10, 2> price;
    SNum<10, 2> adj1, adj2;
    Num<2, 2> ipi;
    Num<8> d8;
    Text<8> id("MTLP0006");
    Text<55> description;
    Num<5> rc(Decimal(99999));
    const auto order_line = [&](Num<2>& of) {
        pgms::call_order_line({.function = fn, .order_type = type, .order_number = number, .line = of,
                               .item = item, .number_6 = n10, .revision = revision, .person_code = application,
                               .unit = unit, .factor = factor, .currency = currency, .unit_price = price,
                               .added_value_1 = adj1, .added_value_2 = adj2, .rate = ipi, .date = d8,
                               .code_17 = t2, .number_18 = n2a, .instalment = n2b, .person_status = item_status,
                               .description = description, .user_id = user, .program = id, .result = rc,
                               .tail = views(t)});
    };
    order_line(line);
    EXPECT_EQ(rc.view(), "00000");
    EXPECT_EQ(item.view(), "PORCA-M8        ");
    EXPECT_EQ(factor.view(), "000001000000000");  // 100
    EXPECT_EQ(currency.view(), "USD  ");
    EXPECT_EQ(price.view(), "000000002500");  // 25.0099 cut
    EXPECT_EQ(adj1.value(), Decimal::parse("1.50"));
    EXPECT_EQ(adj2.value(), Decimal::parse("-0.75"));
    EXPECT_EQ(item_status.view(), "A");
    EXPECT_EQ(description.view().substr(0, 8), "Porca M8");

    Num<2> other(Decimal(2));
    order_line(other);
    EXPECT_EQ(rc.view(), "00437");
}

TEST_P(LineRoutines, TheInstalmentThePartnerAndTheApplication) {
    testing::Tail t(ctx());
    {
        Text<1> fn("1"), type("N");
        Num<10> number(Decimal(200));
        Num<2> revision, line(Decimal(1)), instalment(Decimal(1));
        Text<2> buyer;
        Text<20> buyer_name;
        Text<4> unit, order_unit;
        Num<8, 7> factor;
        Num<8> dates[3];
        Num<8, 3> ordered, received, accepted, open;
        Num<5> rc;
        const auto delivery = [&](Num<2>& of) {
            pgms::call_instalment({.function = fn, .order_type = type, .order_number = number,
                                   .revision = revision, .buyer = buyer, .buyer_name = buyer_name, .line = line,
                                   .item_unit = unit, .order_unit = order_unit, .factor = factor,
                                   .instalment = of, .dates = {dates[0], dates[1], dates[2]},
                                   .ordered = ordered, .received = received, .third = accepted, .open = open,
                                   .result = rc, .tail = views(t)});
        };
        delivery(instalment);
        EXPECT_EQ(rc.view(), "00000");
        EXPECT_EQ(dates[2].view(), "15032024");  // the contracted date
        EXPECT_EQ(ordered.view(), "00000010000");
        EXPECT_EQ(received.view(), "00000002500");
        Num<2> missing(Decimal(9));
        delivery(missing);
        EXPECT_EQ(rc.view(), "00242");
    }
    {
        Text<1> fn("1"), type("N");
        Num<10> number(Decimal(200));
        Num<5> rc;
        // The order's partner and tax numbers; the routine's other answers
        // are not read here.
        pgms::NoteOrderCheckAnswers answers;
        pgms::call_note_order_check(answers.call(fn, type, number, rc, views(t)));
        EXPECT_EQ(rc.view(), "00000");
        EXPECT_EQ(answers.partner_type.view(), "F");
        EXPECT_EQ(answers.partner.view(), "00010");
        EXPECT_EQ(answers.partner_cnpj.view(), "012345678000195");
        // The same supplier, then another.
        Text<1> note_type("F"), note_kind("J");
        Num<5> note_code(Decimal(10));
        Num<15> note_cnpj(Decimal::parse("12345678000195"));
        Num<11> note_cpf;
        call(routines::CHK00150, note_type, note_code, note_cnpj, note_cpf, note_kind, answers.partner_type,
             answers.partner, answers.partner_cnpj, answers.partner_cpf, answers.partner_kind, rc, t.type, t.env,
             t.conn);
        EXPECT_EQ(rc.view(), "00000");
        Num<5> another(Decimal(11));
        call(routines::CHK00150, note_type, another, note_cnpj, note_cpf, note_kind, answers.partner_type,
             answers.partner, answers.partner_cnpj, answers.partner_cpf, answers.partner_kind, rc, t.type, t.env,
             t.conn);
        EXPECT_EQ(rc.view(), "00376");
    }
    {
        Text<1> fn("1"), status;
        Text<15> application("MANUTENCAO");
        Text<55> name;
        Num<5> rc;
        const auto check = [&](Text<15>& code) {
            pgms::call_application_status({.function = fn, .application = code, .description = name,
                                           .status = status, .result = rc, .tail = views(t)});
        };
        check(application);
        EXPECT_EQ(rc.view(), "00000");
        EXPECT_EQ(status.view(), "A");
        Text<15> unknown("NENHUMA");
        check(unknown);
        EXPECT_EQ(rc.view(), "00016");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(LineRoutines);

}  // namespace
}  // namespace erp
