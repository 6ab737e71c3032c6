// CHK00156: purchase history of an item.
#include "pgms/CHK/CHK00156.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "routines/CHK/CHK00156.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/record_call.hpp"

namespace erp::lkp::testing::chk00156_test {
namespace {

using erp::testing::changed_only;
using erp::testing::put;
using erp::testing::mark_all;
using erp::testing::TailFields;
using A = pgms::PurchaseHistoryAnswers;

// Suppliers F/00002 (active, qualified), F/00003 (inactive, same tax-number
// root as 00002), F/00004 (status not registered), F/00005 (active, lacks
// a qualification). Orders 100 and 101 of 00002 (101 not authorized), 102
// of 00003, 103 of 00005, 104 of 00004.
const char* const kFixture = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00002', '012345678000199', 'FORN DOIS', 'AT', 'D2');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00003', '012345678000288', 'FORN TRES', 'IN', 'D3');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00004', '044444444000100', 'FORN QUATRO', 'ZZ', 'D4');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES ('F', '00005', '055555555000100', 'FORN CINCO', 'AT', 'D5');
INSERT INTO GRLASTEM VALUES ('AT', 'N');
INSERT INTO GRLASTEM VALUES ('IN', 'S');
INSERT INTO GRLAPZPG VALUES ('01', '30 DIAS', '1');
INSERT INTO GRLAREQG VALUES ('Q1   ', 'S');
INSERT INTO GRLAREQG VALUES ('Q2   ', 'N');
INSERT INTO ENGAITRQ VALUES ('ITEM-D          ', 'Q1   ');
INSERT INTO ENGAITRQ VALUES ('ITEM-D          ', 'Q2   ');
INSERT INTO SUPAEMRQ VALUES ('01', 'UNID01  ', 'F', '00002', 'Q1   ');
INSERT INTO SUPAEMRQ VALUES ('01', 'UNID01  ', 'F', '00005', 'Q2   ');
INSERT INTO SUPAEMRQ VALUES ('01', 'UNID02  ', 'F', '00005', 'Q1   ');
INSERT INTO ADMAPEST (APEST_EMPRESA, APEST_UNIDADE, APEST_COD_ITEM, APEST_PERC_ACT_REC) VALUES ('01', 'UNID01  ', 'ITEM-Z          ', 10.00);
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR) VALUES ('01', 'UNID01  ', 'N', '0000000100', 'F', '00002', '20240110', '20240111', '00000000', '01', 'E1', 'F1', 'C1', 'CIF', '00004', '01');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR) VALUES ('01', 'UNID01  ', 'N', '0000000101', 'F', '00002', '20240301', '00000000', '00000000', '01', 'E2', 'F2', 'C2', 'FOB', '00009', '01');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR) VALUES ('01', 'UNID01  ', 'N', '0000000102', 'F', '00003', '20240401', '20240401', '00000000', '01', 'E3', 'F3', 'C3', 'CIF', '00004', '01');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR) VALUES ('01', 'UNID01  ', 'N', '0000000103', 'F', '00005', '20240402', '20240402', '00000000', '01', 'E4', 'F4', 'C4', 'CIF', '00004', '01');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG, AOCCD_LOCAL_ENTR, AOCCD_LOCAL_FATUR, AOCCD_LOCAL_COBR, AOCCD_COND_TRANSP, AOCCD_TRANS, AOCCD_COMPRADOR) VALUES ('01', 'UNID01  ', 'N', '0000000104', 'F', '00004', '20240403', '20240403', '00000000', '01', 'E5', 'F5', 'C5', 'CIF', '00004', '01');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000100', '01', 'ITEM-A          ', 'APP1           ', 'KG  ', 0.5, 'US$  ', 1.00, 0, 0, '20240110');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000101', '01', 'ITEM-A          ', 'APP2           ', 'CX  ', 2, '00000', 1.00, 0, 0, '20240301');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000102', '01', 'ITEM-A          ', 'APP1           ', 'UN  ', 1, '00000', 1.00, 0, 0, '20240401');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000100', '03', 'ITEM-D          ', '               ', 'UN  ', 1, '00000', 5.00, 0, 0, '20220201');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000101', '05', 'ITEM-D          ', '               ', 'UN  ', 1, '00000', 0, 0, 0, '20240305');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000102', '02', 'ITEM-D          ', '               ', 'UN  ', 1, '00000', 50.00, 0, 0, '20240401');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000103', '02', 'ITEM-D          ', '               ', 'UN  ', 1, '00000', 40.00, 0, 0, '20240402');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000104', '02', 'ITEM-D          ', '               ', 'UN  ', 1, '00000', 30.00, 0, 0, '20240403');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000100', '04', 'ITEM-E          ', '               ', 'UN  ', 1, 'US$  ', 10.00, -2.50, 0.40, '20240110');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000101', '06', 'ITEM-E          ', '               ', 'UN  ', 1, '00000', 99.00, 0, 0, '20240301');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000100', '05', 'ITEM-F          ', '               ', 'UN  ', 1, '00000', 77.00, 0, 0, '20240110');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES ('01', 'UNID01  ', 'N', '0000000101', '07', 'ITEM-F          ', '               ', 'UN  ', 1, '00000', 12.3456, 0, 0, '20240301');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000100', '01', '01', '20240110', '20240115', '20240201', '20240201', '00000000', 10, 4, 4);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000100', '01', '02', '20240110', '20240120', '20240101', '20240101', '00000000', 10, 10, 10);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000101', '01', '01', '20240301', '20240302', '20240115', '20240115', '00000000', 10, 12, 12);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000102', '01', '01', '20240401', '20240402', '20240110', '20240110', '00000000', 5, 0, 0);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000100', '04', '01', '20240501', '20240510', '20240601', '20240601', '00000000', 1, 0, 0);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000100', '04', '02', '20240501', '20240520', '20240701', '20240701', '00000000', 1, 0, 0);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000101', '06', '01', '20240301', '20240302', '20240601', '20240601', '00000000', 1, 0, 0);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000100', '05', '01', '20240301', '20240302', '20240601', '20240601', '00000000', 1, 0, 0);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES ('01', 'UNID01  ', 'N', '0000000101', '07', '01', '20240301', '20240303', '20240601', '20240601', '00000000', 1, 0, 0);
)SQL";

// One call: the function and the item given, every other argument '#' (a
// value the routine never writes) until a case sets it, RESULT-CODE as
// passed in.
struct History {
    Text<1> function;
    Text<16> item;
    A a;
    Num<5> result;
    TailFields tail;

    History(char code, std::string_view item_code, std::string_view passed) {
        mark_all(a);
        function.set(std::string_view(&code, 1));
        item.set(item_code);
        text_store(result.bytes(), passed);
    }
    pgms::PurchaseHistoryCall call() { return a.call(function, item, result, tail.views()); }
};

class PurchaseHistory : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return std::string(kFixture); }

    History call(char code, std::string_view item, std::string_view passed = "00000") const {
        History c(code, item, passed);
        c.tail = erp::testing::tail_on(database(), kCompany, kUnit);
        return c;
    }
    static std::string run(History& c) {
        pgms::call_purchase_history(c.call());
        return c.result.str();
    }
    // No argument but those named changed since `before`.
    template <class... M>
    static void unchanged_but(const History& c, const History& before, const std::string& why, M A::*... written) {
        EXPECT_EQ(c.function.view(), before.function.view()) << why;
        EXPECT_EQ(c.item.view(), before.item.view()) << why;
        EXPECT_TRUE(changed_only(before.a, c.a, written...)) << why;
    }
};

TEST_P(PurchaseHistory, LastPurchase) {
    auto c = call('1', "ITEM-E", "00856");
    const auto before = c;
    EXPECT_EQ(run(c), "00856");  // passed in, kept on success
    EXPECT_EQ(c.a.price.view(), "000000000790");  // 10.00 - 2.50 + 0.40
    EXPECT_EQ(c.a.currency.view(), "US$  ");
    EXPECT_EQ(c.a.date.view(), "20052024");  // the latest registration of its installments
    EXPECT_EQ(c.a.order_type.view(), "N");
    EXPECT_EQ(c.a.order_number.view(), "0000000100");
    EXPECT_EQ(c.a.issue_date.view(), "10012024");
    EXPECT_EQ(c.a.supplier.view(), "00002");
    EXPECT_EQ(c.a.payment_term.view(), "01");
    EXPECT_EQ(c.a.supplier_name.view(), pad("FORN DOIS", 20));
    EXPECT_EQ(c.a.supplier_status.view(), "AT");
    EXPECT_EQ(c.a.term_text.view(), pad("30 DIAS", 20));
    unchanged_but(c, before, "code 1", &A::supplier_type, &A::supplier, &A::order_type, &A::order_number,
                  &A::payment_term, &A::issue_date, &A::currency, &A::price, &A::date, &A::term_text,
                  &A::supplier_name, &A::supplier_status);

    // Same registration date: the later issue date wins; 12.3456 counts as 12.34.
    auto tie = call('1', "ITEM-F");
    EXPECT_EQ(run(tie), "00000");
    EXPECT_EQ(tie.a.order_number.view(), "0000000101");
    EXPECT_EQ(tie.a.price.view(), "000000001234");

    auto none = call('1', "ITEM-X");
    const auto snap = none;
    EXPECT_EQ(run(none), "00856");
    unchanged_but(none, snap, "never bought");
}

TEST_P(PurchaseHistory, QualifiedSupplierPrice) {
    // Newer lines: a zero price (00002), an inactive supplier, a supplier
    // lacking a qualification, a status not registered; the line of the
    // very day given counts.
    auto c = call('2', "ITEM-D");
    put(c.a.since, "01022022");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(c.a.supplier.view(), "00002");
    EXPECT_EQ(c.a.price.view(), "000000000500");
    EXPECT_EQ(c.a.date.view(), "01022022");
    EXPECT_EQ(c.a.supplier_dili.view(), "D2");

    auto later = call('2', "ITEM-D");
    put(later.a.since, "02022022");
    const auto before = later;
    EXPECT_EQ(run(later), "00856");
    unchanged_but(later, before, "only zero prices and unqualified suppliers");

    auto bad_date = call('2', "ITEM-D");
    put(bad_date.a.since, "0102202X");
    EXPECT_EQ(run(bad_date), "01599");
    EXPECT_EQ(reported(), 0u);
}

TEST_P(PurchaseHistory, PurchaseUnit) {
    struct Case {
        std::string_view supplier, unit, any, result_unit, factor, result;
    };
    const Case cases[] = {
        {"00002", "    ", "N", "CX  ", "000000020000000", "00000"},
        {"00002", "KG  ", " ", "KG  ", "000000005000000", "00000"},
        {"00002", "    ", "s", "CX  ", "000000020000000", "00000"},
        {"00099", "    ", "S", "UN  ", "000000010000000", "00000"},
        {"00099", "    ", "N", "    ", "###############", "00382"},
        {"00002", "PC  ", "N", "PC  ", "###############", "00382"},
    };
    for (const Case& k : cases) {
        auto c = call('3', "ITEM-A");
        put(c.a.supplier_type, "F");
        put(c.a.supplier, k.supplier);
        put(c.a.purchase_unit, k.unit);
        put(c.a.any_supplier, k.any);
        EXPECT_EQ(run(c), k.result) << k.supplier << " '" << k.unit << "' " << k.any;
        EXPECT_EQ(c.a.purchase_unit.view(), k.result_unit) << k.supplier;
        EXPECT_EQ(c.a.factor.view(), k.factor) << k.supplier;
    }
}

TEST_P(PurchaseHistory, LastSupplierOrder) {
    auto c = call('4', "ITEM-A");
    put(c.a.supplier_type, "F");
    put(c.a.supplier, "00002");
    EXPECT_EQ(run(c), "00000");
    EXPECT_EQ(cat({c.a.order_type.view(), c.a.delivery_place.view(), c.a.billing_place.view(),
                   c.a.collection_place.view(), c.a.transport_terms.view(), c.a.carrier.view()}),
              "NE2F2C2FOB00009");

    auto none = call('4', "ITEM-A");
    put(none.a.supplier_type, "F");
    put(none.a.supplier, "00005");  // orders, none holding the item
    EXPECT_EQ(run(none), "00857");
    EXPECT_EQ(none.a.delivery_place.view(), "##");
}

TEST_P(PurchaseHistory, FirstOpenInstallment) {
    struct Case {
        std::string_view supplier, cnpj, kind, application, authorized;
        std::string_view order, line, installment, factor, result;
        const char* why;
    };
    const Case cases[] = {
        {"00002", "012345678000199", "F", "               ", " ", "0000000101", "01", "01",
         "000000020000000", "00000", "by code: received 12 of 10 is still open"},
        {"00002", "000000000000000", "J", "               ", "S", "0000000100", "01", "01",
         "000000005000000", "00000", "authorized orders only"},
        {"00099", "012345678000199", "J", "               ", " ", "0000000102", "01", "01",
         "000000010000000", "00000", "every supplier of the root"},
        {"00002", "000000000000000", "J", "APP1", " ", "0000000100", "01", "01",
         "000000005000000", "00000", "one application"},
        {"00005", "000000000000000", "J", "               ", " ", "##########", "##", "##",
         "###############", "00322", "nothing open"},
    };
    for (const Case& k : cases) {
        auto c = call('5', "ITEM-A");
        put(c.a.supplier_type, "F");
        put(c.a.supplier, k.supplier);
        put(c.a.supplier_cnpj, k.cnpj);
        put(c.a.tax_id_kind, k.kind);
        put(c.a.application, k.application);
        put(c.a.authorized_only, k.authorized);
        const auto before = c;
        EXPECT_EQ(run(c), k.result) << k.why;
        EXPECT_EQ(c.a.order_number.view(), k.order) << k.why;
        EXPECT_EQ(c.a.line.view(), k.line) << k.why;
        EXPECT_EQ(c.a.instalment.view(), k.installment) << k.why;
        EXPECT_EQ(c.a.factor.view(), k.factor) << k.why;
        unchanged_but(c, before, k.why, &A::order_type, &A::order_number, &A::line, &A::factor, &A::instalment);
    }
    EXPECT_EQ(reported(), 0u);
}

// The statement of code 5 for a call, with the given database type.
std::string installment_text(History& c, std::string_view database_type) {
    c.tail.database_type.set(database_type);
    std::vector<ArgView> views =
        erp::testing::received(routines::CHK00156, [&] { pgms::call_purchase_history(c.call()); });
    Reading r(Args(views.data(), views.size()), TailKind::routine);
    return erp::chk::open_installment_statement(r).str();
}

TEST(PurchaseHistoryText, FirstOpenInstallmentBothJoinForms) {
    History c('5', "ITEM-A", "99999");
    c.tail.company.set(kCompany);
    c.tail.unit.set(kUnit);
    put(c.a.supplier_type, "F");
    put(c.a.supplier, "00002");
    put(c.a.supplier_cnpj, "012345678000199");
    put(c.a.tax_id_kind, "J");
    put(c.a.application, "APP1");
    put(c.a.authorized_only, "S");
    const std::string head =
        "SELECT AOCIT_LINHA_OC,AOCIT_APLICACAO,AOCIT_FCNV_EST_CMP,AOCIT_VALOR_UNI,AOCIT_VALOR_1,"
        "AOCIT_VALOR_2,AOCIT_MOEDA,AOCPC_PARCELA,AOCPC_DATA_NEC,AOCPC_DATA_PREV,AOCPC_DATA_CONT,"
        "AOCPC_QNT_ENC,AOCPC_QNT_REC,AOCPC_QNT_ACEITA,AOCCD_TIPO_OC,AOCCD_OC,APEST_PERC_ACT_REC "
        "FROM SUPAEMPR,SUPAOCCD,";
    const std::string where =
        "WHERE AEMPR_TIPO = 'F' AND AEMPR_CGC >= '012345678000000' AND AEMPR_CGC <= "
        "'012345678999999' AND AOCCD_EMPRESA = '01' AND AOCCD_UNIDADE = 'UNID01  ' AND "
        "AOCCD_TIPO_FORN = AEMPR_TIPO AND AOCCD_FORN = AEMPR_CODIGO AND AOCCD_DATA_FECHA = "
        "'00000000' AND AOCCD_DATA_AUTO <> '00000000' AND       AOCIT_EMPRESA = AOCCD_EMPRESA AND "
        "AOCIT_UNIDADE = AOCCD_UNIDADE AND AOCIT_TIPO_OC = AOCCD_TIPO_OC AND AOCIT_OC = AOCCD_OC "
        "AND AOCIT_ITEM = 'ITEM-A          ' AND AOCIT_APLICACAO = 'APP1           ' AND ";
    const std::string tail =
        "AOCPC_EMPRESA = AOCIT_EMPRESA AND AOCPC_UNIDADE = AOCIT_UNIDADE AND AOCPC_TIPO_OC = "
        "AOCIT_TIPO_OC AND AOCPC_OC = AOCIT_OC AND AOCPC_LINHA_OC = AOCIT_LINHA_OC AND "
        "AOCPC_QNT_ENC <> AOCPC_QNT_REC AND AOCPC_DATA_FECH = '00000000' ORDER BY "
        "AOCPC_DATA_NEC,AOCPC_TIPO_OC,AOCPC_OC,AOCPC_LINHA_OC,AOCPC_PARCELA";
    for (std::string_view type : {"SQLSERVER      ", "SYBASESRV      ", "SYBASEANY      "}) {
        EXPECT_EQ(installment_text(c, type),
                  head +
                      "SUPAOCIT LEFT OUTER JOIN ADMAPEST ON APEST_EMPRESA = AOCIT_EMPRESA AND "
                      "APEST_UNIDADE = AOCIT_UNIDADE AND APEST_COD_ITEM = AOCIT_ITEM,SUPAOCPC " +
                      where + tail)
            << type;
    }
    EXPECT_EQ(installment_text(c, "ORACLE         "),
              head + "SUPAOCIT,SUPAOCPC,ADMAPEST " + where +
                  "APEST_EMPRESA (+) = AOCIT_EMPRESA AND APEST_UNIDADE (+) = AOCIT_UNIDADE AND "
                  "APEST_COD_ITEM (+) = AOCIT_ITEM AND " +
                  tail);

    // By the supplier's code: no tax-number range, no authorization or
    // application clause.
    put(c.a.tax_id_kind, "F");
    put(c.a.application, "");
    put(c.a.authorized_only, "N");
    const std::string by_code = installment_text(c, "SYBASEANY      ");
    EXPECT_NE(by_code.find("WHERE AEMPR_TIPO = 'F' AND AEMPR_CODIGO = '00002' AND AOCCD_EMPRESA"),
              std::string::npos);
    EXPECT_NE(by_code.find("AOCCD_DATA_FECHA = '00000000' AND AOCIT_EMPRESA"), std::string::npos);
    EXPECT_NE(by_code.find("AOCIT_ITEM = 'ITEM-A          ' AND AOCPC_EMPRESA"),
              std::string::npos);
}

TEST_P(PurchaseHistory, CodesAndKeys) {
    for (char code : {'6', '0', ' '}) {
        auto c = call(code, "ITEM-A", "00856");
        const auto before = c;
        EXPECT_EQ(run(c), "00856") << code;
        unchanged_but(c, before, "unknown code");
    }
    auto letters = call('4', "ITEM-A");
    put(letters.a.supplier_type, "F");
    put(letters.a.supplier, "0000A");
    EXPECT_EQ(run(letters), "01599");

    auto blank = call('4', "ITEM-A");
    put(blank.a.supplier_type, "F");
    put(blank.a.supplier, "     ");
    EXPECT_EQ(run(blank), "00857");

    auto quote = call('1', "ITEM-A' OR 'A'='A");
    EXPECT_EQ(run(quote), "00856");
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(PurchaseHistory);

}  // namespace
}  // namespace erp::lkp::testing
