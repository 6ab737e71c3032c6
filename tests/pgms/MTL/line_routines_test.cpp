// The stand-ins the receiving-note screen's line side reads through, on both
// back ends: the order line with its signed adjustments and factor, the
// instalment, the order's partner and the same-supplier check, the
// application, and the answers for what is not registered.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "routines/CHK/CHK00007.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "routines/CHK/CHK00149.hpp"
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

TEST_P(LineRoutines, TheOrderLineWithItsAdjustmentsCutToCents) {
    testing::Tail t(ctx());
    Field<1> fn("4"), type("N"), item_status, t1;
    Field<10> number("0000000200"), n10;
    Field<2> line("01"), revision, t2, a2, b2;
    Field<16> item;
    Field<15> application, user;
    Field<4> unit, ipi;
    Field<15> factor;
    Field<5> currency, rc("99999");
    Field<12> price, adj1, adj2;
    Field<8> d8, id("MTLP0006");
    Field<55> description;
    call(routines::CHK00115, fn, type, number, line, item, n10, revision, application, unit, factor, currency,
         price, adj1, adj2, ipi, d8, t2, a2, b2, item_status, description, user, id, rc, t.company, t.unit, t.type,
         t.env, t.conn);
    EXPECT_EQ(rc.view(), "00000");
    EXPECT_EQ(item.view(), "PORCA-M8        ");
    EXPECT_EQ(factor.view(), "000001000000000");  // 100
    EXPECT_EQ(currency.view(), "USD  ");
    EXPECT_EQ(price.view(), "000000002500");  // 25.0099 cut
    SNum<10, 2> first, second;
    std::memcpy(first.data(), adj1.data(), 12);
    std::memcpy(second.data(), adj2.data(), 12);
    EXPECT_EQ(first.value(), Decimal::parse("1.50"));
    EXPECT_EQ(second.value(), Decimal::parse("-0.75"));
    EXPECT_EQ(item_status.view(), "A");
    EXPECT_EQ(description.view().substr(0, 8), "Porca M8");

    Field<2> other("02");
    call(routines::CHK00115, fn, type, number, other, item, n10, revision, application, unit, factor, currency,
         price, adj1, adj2, ipi, d8, t2, a2, b2, item_status, description, user, id, rc, t.company, t.unit, t.type,
         t.env, t.conn);
    EXPECT_EQ(rc.view(), "00437");
}

TEST_P(LineRoutines, TheInstalmentThePartnerAndTheApplication) {
    testing::Tail t(ctx());
    {
        Field<1> fn("1"), type("N");
        Field<10> number("0000000200");
        Field<2> n2, t2, line("01"), instalment("01");
        Field<20> t20;
        Field<4> unit, t4;
        Field<15> n15;
        Field<8> d1, d2, contract;
        Field<11> ordered, received, accepted, q;
        Field<5> rc;
        call(routines::CHK00078, fn, type, number, n2, t2, t20, line, unit, t4, n15, instalment, d1, d2,
             contract, ordered, received, accepted, q, rc, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00000");
        EXPECT_EQ(contract.view(), "15032024");
        EXPECT_EQ(ordered.view(), "00000010000");
        EXPECT_EQ(received.view(), "00000002500");
        Field<2> missing("09");
        call(routines::CHK00078, fn, type, number, n2, t2, t20, line, unit, t4, n15, missing, d1, d2,
             contract, ordered, received, accepted, q, rc, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00242");
    }
    {
        Field<1> fn("1"), type("N"), ptype, t1a, t1b, kind, t1c;
        Field<10> number("0000000200");
        Field<2> n2, s1, s2, s3, s4, s5, n2b, n2c;
        Field<5> partner, n5, rc;
        Field<3> t3;
        Field<8> d8;
        Field<15> cnpj, cpf, application;
        Field<20> t20a, t20b;
        call(routines::CHK00149, fn, type, number, n2, ptype, partner, s1, s2, s3, s4, t3, t1a, n5, s5, d8,
             n2b, n2c, cnpj, cpf, kind, t20a, t20b, t1c, application, rc, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00000");
        EXPECT_EQ(ptype.view(), "F");
        EXPECT_EQ(partner.view(), "00010");
        EXPECT_EQ(cnpj.view(), "012345678000195");
        // The same supplier, then another.
        Field<1> note_type("F"), note_kind("J");
        Field<5> note_code("00010");
        Field<15> note_cnpj("012345678000195");
        Field<11> note_cpf("00000000000");
        call(routines::CHK00150, note_type, note_code, note_cnpj, note_cpf, note_kind, ptype, partner, cnpj,
             cpf, kind, rc, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00000");
        Field<5> another("00011");
        call(routines::CHK00150, note_type, another, note_cnpj, note_cpf, note_kind, ptype, partner, cnpj,
             cpf, kind, rc, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00376");
    }
    {
        Field<1> fn("1"), status;
        Field<15> application("MANUTENCAO");
        Field<55> name;
        Field<5> rc;
        call(routines::CHK00007, fn, application, name, status, rc, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00000");
        EXPECT_EQ(status.view(), "A");
        Field<15> unknown("NENHUMA");
        call(routines::CHK00007, fn, unknown, name, status, rc, t.company, t.unit, t.type, t.env, t.conn);
        EXPECT_EQ(rc.view(), "00016");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(LineRoutines);

}  // namespace
}  // namespace erp
