// SLSV0010: the shipping-order reader, on both back ends.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pgms/SLS/SLSV0010.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/line_check_fields.hpp"

namespace erp::sls::slsv0010_test {
namespace {

using erp::lkp::testing::hashes;
using erp::lkp::testing::pad;
using erp::lkp::testing::zeros;
using erp::lkp::testing::ReaderDbTest;

// Customer C 00001; shipping orders of company 01, unit UNID01: 100
// released with lines 01 and 02 of sales order 77 and line 03 of sales
// order 78; 101 not released, with one line of sales order 78. Unit UNID02
// has order 200.
//
// Sales order 77: line 01 ITEM-A, 02 ITEM-B, 03 FRETE01 with installments
// 001 and 002 open, 003 cancelled and 004 fully delivered, 04 XFRETE (not a
// charge: the word is not at the start), 05 OUTRAS-DESP open. Sales order
// 78: line 01 ITEM-A, line 02 SEGURO01 open.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_ESTADO) VALUES ('C', '00001', '012345678000195', '00000000000', 'J', 'CLIENTE UM          ', '123456789012345', 'SP');
INSERT INTO VNDAOECD (EMPRESA, UNIDADE, NUMERO_OE, STATUS_OE, TIPO_EMPRESA, COD_EMPRESA, TRANSPORTADORA, DATA_EMISSAO_OE, LOCAL_ESTOQUE) VALUES
  ('01', 'UNID01  ', '0000000100', 'L', 'C', '00001', '00007', '20240131', 'EXPED     '),
  ('01', 'UNID01  ', '0000000101', 'P', 'C', '00001', '00000', '20240201', 'EXPED     '),
  ('01', 'UNID02  ', '0000000200', 'L', 'C', '00001', '00007', '20240131', 'EXPED     ');
INSERT INTO VNDAOEPC (EMPRESA, UNIDADE, NUMERO_OE, LINHA_OE, NUMERO_PEDIDO, LINHA_PEDIDO, ENTREGA_PEDIDO, QUANTIDADE_OE, PESO_LIQ_ITEM) VALUES
  ('01', 'UNID01  ', '0000000100', '01', '0000000077', '01', '001', 12.5, 1.25),
  ('01', 'UNID01  ', '0000000100', '02', '0000000077', '02', '001', 3, NULL),
  ('01', 'UNID01  ', '0000000100', '03', '0000000078', '01', '001', 2, 0.5),
  ('01', 'UNID01  ', '0000000101', '01', '0000000078', '01', '001', 1, 0.5);
INSERT INTO VNDAPECD (APECD_EMPRESA, APECD_UNIDADE, APECD_PEDIDO, APECD_DESTINO, APECD_TABELA_PRECO, APECD_REDESPACHO, APECD_COND_PGTO, APECD_COND_ENTR, APECD_COND_TRNS, APECD_DESCONTO, APECD_AFM, APECD_REPRE) VALUES
  ('01', 'UNID01  ', '0000000077', 'RV', 'TAB01', '00008', '30', 'CF', '01', 2.5, 'AFM77          ', 'R0001'),
  ('01', 'UNID01  ', '0000000078', 'RV', 'TAB02', '00009', '60', 'FO', '02', 0, 'AFM78          ', 'R0002');
INSERT INTO VNDAPEIT (APEIT_EMPRESA, APEIT_UNIDADE, APEIT_PEDIDO, APEIT_LINHA, APEIT_COD_ITEM, APEIT_REV_ITEM, APEIT_APLICACAO) VALUES
  ('01', 'UNID01  ', '0000000077', '01', 'ITEM-A          ', 'A1', 'APP1           '),
  ('01', 'UNID01  ', '0000000077', '02', 'ITEM-B          ', '  ', '               '),
  ('01', 'UNID01  ', '0000000077', '03', 'FRETE01         ', '  ', '               '),
  ('01', 'UNID01  ', '0000000077', '04', 'XFRETE          ', '  ', '               '),
  ('01', 'UNID01  ', '0000000077', '05', 'OUTRAS-DESP     ', '  ', '               '),
  ('01', 'UNID01  ', '0000000078', '01', 'ITEM-A          ', 'A1', 'APP1           '),
  ('01', 'UNID01  ', '0000000078', '02', 'SEGURO01        ', '  ', '               ');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_RESERVADA, APEPC_QTD_ENTREGUE, APEPC_QTD_PAGA, APEPC_DATA_CONTR, APEPC_DATA_PREV, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS, APEPC_PRIORIDADE, APEPC_LOC_ENTREGA, APEPC_LOC_COBRANCA) VALUES
  ('01', 'UNID01  ', '0000000077', '01', '001', 'R$   ', 20, 12.5, 0, 1, '20240110', '20240215', 5, 10.5, 1234.56, 3.25, 'RV', 'L', '1', 'E1', 'C1'),
  ('01', 'UNID01  ', '0000000077', '02', '001', 'R$   ', 3, 0, 0, 0, '20240111', '20240216', 0, -12.5, 100, NULL, 'RV', 'L', '2', 'E2', 'C2'),
  ('01', 'UNID01  ', '0000000077', '03', '001', 'R$   ', 5, 0, 0, 0, '20240112', '20240217', 0, 0, 150, 0, 'RV', 'L', '1', 'E3', 'C3'),
  ('01', 'UNID01  ', '0000000077', '03', '002', 'R$   ', 1, 0, 0, 0, '20240112', '20240217', 0, 0, 75, 0, 'RV', 'L', '1', 'E4', 'C4'),
  ('01', 'UNID01  ', '0000000077', '03', '003', 'R$   ', 1, 0, 0, 0, '20240112', '20240217', 0, 0, 75, 0, 'RV', 'C', '1', 'EX', 'CX'),
  ('01', 'UNID01  ', '0000000077', '03', '004', 'R$   ', 1, 0, 1, 0, '20240112', '20240217', 0, 0, 75, 0, 'RV', 'L', '1', 'EX', 'CX'),
  ('01', 'UNID01  ', '0000000077', '04', '001', 'R$   ', 1, 0, 0, 0, '20240112', '20240217', 0, 0, 75, 0, 'RV', 'L', '1', 'EX', 'CX'),
  ('01', 'UNID01  ', '0000000077', '05', '001', 'R$   ', 1, 0, 0, 0, '20240113', '20240218', 0, 0, 20, 0, 'RV', 'L', '1', 'E5', 'C5'),
  ('01', 'UNID01  ', '0000000078', '01', '001', 'R$   ', 10, 0, 0, 0, '20240114', '20240219', 0, 0, 50, 0, 'RV', 'L', '3', 'E8', 'C8'),
  ('01', 'UNID01  ', '0000000078', '02', '001', 'R$   ', 1, 0, 0, 0, '20240114', '20240219', 0, 0, 30, 0, 'RV', 'L', '1', 'E9', 'C9');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('ITEM-A          ', 'PARAFUSO                                               ', 'LB', 'PC  '),
  ('ITEM-B          ', 'ARRUELA                                                ', 'LB', 'KG  '),
  ('FRETE01         ', 'FRETE                                                  ', 'LB', 'UN  '),
  ('XFRETE          ', 'NAO E FRETE                                            ', 'LB', 'UN  '),
  ('OUTRAS-DESP     ', 'OUTRAS DESPESAS                                        ', 'LB', 'UN  '),
  ('SEGURO01        ', 'SEGURO                                                 ', 'LB', 'UN  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES
  ('01', 'UNID01  ', 'ITEM-A          ', 'N'), ('01', 'UNID01  ', 'ITEM-B          ', 'I'),
  ('01', 'UNID01  ', 'FRETE01         ', 'N'), ('01', 'UNID01  ', 'XFRETE          ', 'N'),
  ('01', 'UNID01  ', 'OUTRAS-DESP     ', 'N'), ('01', 'UNID01  ', 'SEGURO01        ', 'N');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_PERC_ICMS, AVITM_TIPO, AVITM_TOPICO, AVITM_COD_ORIG) VALUES
  ('01', 'UNID01  ', 'ITEM-A          ', 18, 'P', '001', '0'),
  ('01', 'UNID01  ', 'ITEM-B          ', 12, NULL, '002', '1'),
  ('01', 'UNID01  ', 'FRETE01         ', 0, 'S', '009', '0'),
  ('01', 'UNID01  ', 'XFRETE          ', 0, 'S', '009', '0'),
  ('01', 'UNID01  ', 'OUTRAS-DESP     ', 0, 'S', '009', '0'),
  ('01', 'UNID01  ', 'SEGURO01        ', 0, 'S', '009', '0');
)SQL";

std::string_view bytes_of(const ShippingLineRow& row) { return {reinterpret_cast<const char*>(&row), sizeof row}; }

std::string two_digits(std::size_t n) {
    char text[3];
    std::snprintf(text, sizeof text, "%02zu", n % 100);
    return text;
}

class Slsv0010 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kRows; }

    void SetUp() override {
        ReaderDbTest::SetUp();
        // Every test starts with a freshly loaded reader.
        erp::cancel(kSlsv0010Path);
    }

    // A call whose every byte is '#' (what the reader must not write), with
    // the operation, the shipping order, the caller, RESULT-CODE "99999"
    // and the session.
    std::unique_ptr<ShippingOrderCall> call(std::string_view op, std::string_view number = "0000000100") {
        auto c = std::make_unique<ShippingOrderCall>();
        std::memset(static_cast<void*>(c.get()), '#', sizeof *c);
        c->operation_code.set(op);
        std::memcpy(c->shipping_order_number.data(), number.data(), 10);
        c->user_id.set("ANA");
        c->caller_program_id.set("SLSP0010");
        std::memcpy(c->result_code.data(), "99999", 5);
        c->company.set("01");
        c->unit.set("UNID01  ");
        c->database_type.set("SYBASEANY");
        std::memcpy(c->henv.data(), database().env_handle, 4);
        std::memcpy(c->hdbc.data(), database().conn_handle, 4);
        return c;
    }
    // The same call record asked for another operation.
    static void ask(ShippingOrderCall& c, std::string_view op) {
        c.operation_code.set(op);
        std::memcpy(c.result_code.data(), "99999", 5);
        call_slsv0010(c);
    }
    static std::string bytes(const ShippingOrderCall& c) {
        return std::string(reinterpret_cast<const char*>(&c), sizeof c);
    }
    static std::string order_values(const ShippingOrderCall& c) {
        return std::string(c.redispatch_carrier.view()) + std::string(c.representative_code.view()) +
               std::string(c.payment_terms_code.view()) + std::string(c.delivery_terms_code.view()) +
               std::string(c.transport_terms_code.view()) + std::string(c.delivery_location.view()) +
               std::string(c.billing_location.view());
    }
    std::string exec(const std::string& sql) { return database().exec(sql); }
};

// ------------------------------------------------------------ statements

TEST_P(Slsv0010, StatementTexts) {
    const Text<2> company("01");
    const Text<8> unit("UNID01");
    const Text<10> number("0000000100");
    EXPECT_EQ(shipping_order_statement(company, unit, number).str(),
              "SELECT TIPO_EMPRESA,COD_EMPRESA,TRANSPORTADORA,DATA_EMISSAO_OE,LOCAL_ESTOQUE,STATUS_OE,AEMPR_CGC_CPF,AEMPR_CGC,AEMPR_CPF,AEMPR_NOME_ABREV,AEMPR_INSC_EST,AEMPR_ESTADO FROM VNDAOECD,SUPAEMPR WHERE VNDAOECD.EMPRESA = '"
              "01' AND VNDAOECD.UNIDADE = 'UNID01  ' AND NUMERO_OE = '0000000100"
              "' AND AEMPR_TIPO = TIPO_EMPRESA AND AEMPR_CODIGO = COD_EMPRESA");
    EXPECT_EQ(shipping_lines_statement(company, unit, number).str(),
              "SELECT LINHA_OE,NUMERO_PEDIDO,LINHA_PEDIDO,ENTREGA_PEDIDO,PESO_LIQ_ITEM,QUANTIDADE_OE,APECD_COND_PGTO,APECD_COND_ENTR,APECD_COND_TRNS,APECD_DESTINO,APECD_REPRE,APEPC_PERC_COMI,APECD_AFM,APECD_REDESPACHO,APECD_TABELA_PRECO,APECD_DESCONTO,APEIT_COD_ITEM,APEIT_REV_ITEM,APEIT_APLICACAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AVITM_PERC_ICMS,AVITM_TIPO,AVITM_TOPICO,AVITM_COD_ORIG,APEPC_PRIORIDADE,APEPC_DATA_CONTR,APEPC_DATA_PREV,APEPC_LOC_ENTREGA,APEPC_LOC_COBRANCA,APEPC_DESTINO,APEPC_QTD_PEDIDA,APEPC_QTD_RESERVADA,APEPC_QTD_ENTREGUE,APEPC_QTD_PAGA,APEPC_MOEDA,APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_DESCONT FROM VNDAOEPC,VNDAPEPC,VNDAPEIT,ENGAITDT,ENGAITCD,VNDAVITM,VNDAPECD WHERE EMPRESA = '"
              "01' AND UNIDADE = 'UNID01  ' AND NUMERO_OE = '0000000100"
              "' AND APEPC_EMPRESA = EMPRESA AND APEPC_UNIDADE = UNIDADE AND APEPC_PEDIDO = NUMERO_PEDIDO AND APEPC_LINHA = LINHA_PEDIDO AND APEPC_PARCELA = ENTREGA_PEDIDO AND APEIT_EMPRESA = APEPC_EMPRESA AND APEIT_UNIDADE = APEPC_UNIDADE AND APEIT_PEDIDO = APEPC_PEDIDO AND APEIT_LINHA = APEPC_LINHA AND AITDT_EMPRESA = APEIT_EMPRESA AND AITDT_UNIDADE = APEIT_UNIDADE AND AITDT_COD_ITEM = APEIT_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM AND AVITM_EMPRESA = APEIT_EMPRESA AND AVITM_UNIDADE = APEIT_UNIDADE AND AVITM_COD_ITEM = APEIT_COD_ITEM AND APECD_EMPRESA = APEIT_EMPRESA AND APECD_UNIDADE = APEIT_UNIDADE AND APECD_PEDIDO = APEIT_PEDIDO ORDER BY 1,2,3,4");
    const std::string charges = order_charges_statement(company, unit, number).str();
    EXPECT_EQ(charges,
              "SELECT APECD_PEDIDO,APEIT_LINHA,APEPC_PARCELA,1,APECD_COND_PGTO,APECD_COND_ENTR,APECD_COND_TRNS,APECD_DESTINO,APECD_REPRE,APEPC_PERC_COMI,APECD_AFM,APECD_REDESPACHO,APECD_TABELA_PRECO,APECD_DESCONTO,APEIT_COD_ITEM,APEIT_REV_ITEM,APEIT_APLICACAO,AITCD_UNID_MEDIDA,AITDT_PROCEDENCIA,AVITM_PERC_ICMS,AVITM_TIPO,AVITM_TOPICO,AVITM_COD_ORIG,APEPC_PRIORIDADE,APEPC_DATA_CONTR,APEPC_DATA_PREV,APEPC_LOC_ENTREGA,APEPC_LOC_COBRANCA,APEPC_DESTINO,APEPC_QTD_PEDIDA,APEPC_QTD_RESERVADA,APEPC_QTD_ENTREGUE,APEPC_QTD_PAGA,APEPC_MOEDA,APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_DESCONT FROM VNDAPECD,VNDAPEIT,ENGAITDT,ENGAITCD,VNDAPEPC,VNDAVITM WHERE APECD_EMPRESA = '"
              "01' AND APECD_UNIDADE = 'UNID01  ' AND APECD_PEDIDO = '0000000100"
              "' AND APEIT_EMPRESA = APECD_EMPRESA AND APEIT_UNIDADE = APECD_UNIDADE AND APEIT_PEDIDO = APECD_PEDIDO AND (APEIT_COD_ITEM LIKE 'FRETE%' OR APEIT_COD_ITEM LIKE 'SEGURO%' OR APEIT_COD_ITEM LIKE 'OUTRAS%') AND AITDT_EMPRESA = APEIT_EMPRESA AND AITDT_UNIDADE = APEIT_UNIDADE AND AITDT_COD_ITEM = APEIT_COD_ITEM AND AITCD_COD_ITEM = AITDT_COD_ITEM AND APEPC_EMPRESA = APEIT_EMPRESA AND APEPC_UNIDADE = APEIT_UNIDADE AND APEPC_PEDIDO = APEIT_PEDIDO AND APEPC_LINHA = APEIT_LINHA AND APEPC_STATUS = 'L' AND APEPC_QTD_PEDIDA > APEPC_QTD_ENTREGUE AND AVITM_EMPRESA = APEIT_EMPRESA AND AVITM_UNIDADE = APEIT_UNIDADE AND AVITM_COD_ITEM = APEIT_COD_ITEM ORDER BY 1,2,3");
    EXPECT_EQ(charges.size(), 1377u);
    // A quote in the unit stays data.
    EXPECT_NE(shipping_order_statement(company, Text<8>("UN'D"), number).str().find("UNIDADE = 'UN''D    ' AND"),
              std::string::npos);
}

// The operation code matches over its 18 characters.
TEST_P(Slsv0010, UnknownOperationsChangeNothing) {
    for (std::string_view op : {"numero-oe", "NUMERO-OEX", " LINHA-OE", "OUTROS-OE-", ""}) {
        auto c = call(op);
        const std::string before = bytes(*c);
        call_slsv0010(*c);
        EXPECT_EQ(c->result_code.view(), "00000") << op;
        std::memcpy(c->result_code.data(), "99999", 5);
        EXPECT_EQ(bytes(*c), before) << op;
    }
    EXPECT_TRUE(locks().empty());
}

// ------------------------------------------------------------- NUMERO-OE

TEST_P(Slsv0010, ReleasedOrderIsHandedBackAndLocked) {
    auto c = call("NUMERO-OE");
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c->customer_type), 103),
              std::string("C") + "00001" + "J" + "012345678000195" + "00000000000" + pad("CLIENTE UM", 20) +
                  "123456789012345" + "SP" + "00007" + "31012024" + pad("EXPED", 10) + "LIBERADA " + "L");
    EXPECT_EQ(order_values(*c), hashes(20));
    EXPECT_EQ(c->line_count.view(), hashes(3));
    EXPECT_EQ(bytes_of(c->line(1)), hashes(523));
    EXPECT_EQ(c->record_mode.view(), "#");
    EXPECT_EQ(locks(), std::vector<std::string>{"VNDAOECD" + pad("0000000100", 80) + "|" + pad("ANA", 15) + "SLSP0010"});
    EXPECT_EQ(reported(), 0u);
}

// Refusals: what is handed back and whether a lock is taken.
TEST_P(Slsv0010, RefusedOrders) {
    ASSERT_EQ(exec("INSERT INTO VNDAOECD (EMPRESA, UNIDADE, NUMERO_OE, STATUS_OE, TIPO_EMPRESA, COD_EMPRESA) "
                   "VALUES ('01', 'UNID01  ', '0000000102', 'L', 'C', '00999');"),
              "");
    struct Case {
        std::string_view number, result;
        bool filled;
    };
    const Case cases[] = {
        {"0000000200", "00501", false},  // only in another unit
        {"0000000102", "00501", false},  // its customer is not registered
        {"0000099999", "00501", false},
        {"00000ABCDE", "01599", false},  // a number that cannot be one
        {"0000000101", "02134", true},   // not released: the header, no status text
    };
    for (const Case& k : cases) {
        auto c = call("NUMERO-OE", k.number);
        const std::string before = bytes(*c);
        call_slsv0010(*c);
        EXPECT_EQ(c->result_code.view(), k.result) << k.number;
        EXPECT_EQ(c->status_text.view(), hashes(9)) << k.number;
        if (k.filled) {
            EXPECT_EQ(c->customer_short_name.view(), pad("CLIENTE UM", 20));
            EXPECT_EQ(c->carrier_code.view(), "00000");
            EXPECT_EQ(c->issue_date.view(), "01022024");
            EXPECT_EQ(c->shipping_order_status.view(), "P");
        } else {
            std::memcpy(c->result_code.data(), "99999", 5);
            EXPECT_EQ(bytes(*c), before) << k.number << ": nothing handed back";
        }
    }
    EXPECT_TRUE(locks().empty());
    EXPECT_EQ(reported(), 0u);

    // Held by another user: the lock routine's message, the header filled.
    ASSERT_EQ(exec("INSERT INTO GRLABLOQ VALUES ('VNDAOECD', '" + pad("0000000100", 80) +
                   "', 'BETO           ', 'SLSP0010', 'outro-servidor:1:3');"),
              "");
    auto held = call("NUMERO-OE");
    call_slsv0010(*held);
    EXPECT_EQ(held->result_code.view(), "00001");
    EXPECT_EQ(held->customer_cnpj.view(), "012345678000195");
    EXPECT_EQ(held->status_text.view(), "LIBERADA ");
    EXPECT_TRUE(locks().empty());
}

// A header read the database refused is not "does not exist".
TEST_P(Slsv0010, AFailedHeaderReadIsNotAMissingOrder) {
    ASSERT_EQ(exec("DROP TABLE VNDAOECD;"), "");
    auto c = call("NUMERO-OE");
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "01599");
    EXPECT_EQ(c->customer_code.view(), hashes(5));
    EXPECT_GT(reported(), 0u);
    EXPECT_TRUE(locks().empty());
}

TEST_P(Slsv0010, MessageTexts) {
    const std::pair<int, std::string_view> texts[] = {
        {501, "Ordem de Empacotamento Inexistente"},
        {2134, "Ordem de Empacotamento não está liberada para faturamento"},
        {597, "Limite Máximo de ocorrências excedido"},
        {1, "Registro Sendo Utilizado por outro usuário"},
    };
    for (const auto& [number, text] : texts) {
        Num<5> code;
        code.set(Decimal(number));
        Text<62> shown;
        erp::call(routines::STDR0029, code, shown);
        EXPECT_EQ(shown.view(), pad(utf8_to_latin1(text), 62)) << number;
    }
}

// -------------------------------------------------------------- LINHA-OE

TEST_P(Slsv0010, LinesFillTheirRows) {
    auto c = call("LINHA-OE");
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->line_count.view(), "003");

    ShippingLineRow one;  // the initial row, then what line 01 brings
    one.line_number.set(Decimal(1));
    one.sales_order.set(Decimal(77));
    one.order_line.set("01");
    one.order_delivery.set("001");
    one.delivery_priority.set(Decimal(1));
    one.net_weight.set(Decimal::parse("1.25"));
    one.ordered_quantity.set(Decimal(20));
    one.reserved_quantity.set(Decimal::parse("12.5"));
    one.paid_quantity.set(Decimal(1));
    one.shipping_quantity.set(Decimal::parse("12.5"));
    one.line_quantity.set(Decimal::parse("12.5"));
    one.commission_percent.set(Decimal::parse("3.25"));
    one.order_afm.set("AFM77");
    one.item_code.set("ITEM-A");
    one.item_revision.set("A1");
    one.item_application.set("APP1");
    one.unit_of_measure.set("PC");
    one.item_origin.set("N");
    one.order_destination.set("RV");
    one.sales_origin_code.set("0");
    one.delivery_destination.set("RV");
    one.sales_item_type.set("P");
    one.sales_item_topic.set("001");
    one.icms_percent.set(Decimal(18));
    std::memcpy(one.contract_date.data(), "10012024", 8);
    std::memcpy(one.quotation_date.data(), "10012024", 8);
    std::memcpy(one.forecast_date.data(), "15022024", 8);
    one.currency_code.set("R$");
    one.price_table.set("TAB01");
    one.order_value.set(Decimal::parse("1234.56"));
    one.discount_value.set(Decimal::parse("10.5"));
    one.line_discount_percent.set(Decimal(5));
    one.order_discount_percent.set(Decimal::parse("2.5"));
    EXPECT_EQ(bytes_of(c->line(1)), bytes_of(one));
    EXPECT_EQ(c->line(1).line_quantity.view(), "00000012500");  // 12.5: 12 and 500
    EXPECT_EQ(std::string(bytes_of(c->line(1))).find('\0'), std::string::npos);

    const ShippingLineRow& two = c->line(2);
    EXPECT_EQ(two.net_weight.view(), zeros(11));          // NULL
    EXPECT_EQ(two.commission_percent.view(), zeros(4));   // NULL
    EXPECT_EQ(two.sales_item_type.view(), " ");           // NULL
    EXPECT_EQ(two.discount_value.view(), "000000001250");  // -12.5 without its sign
    EXPECT_EQ(two.unit_of_measure.view(), "KG  ");
    EXPECT_EQ(c->line(3).sales_order.view(), "0000000078");
    for (std::size_t n : {4, 99}) EXPECT_EQ(bytes_of(c->line(n)), bytes_of(ShippingLineRow{})) << n;

    // The sales-order values of the last line in query order.
    EXPECT_EQ(order_values(*c), "00009R000260FO02E8C8");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c->customer_type), 103), hashes(103));
    EXPECT_TRUE(locks().empty());
    EXPECT_EQ(reported(), 0u);
}

// A fourth decimal is cut, never rounded into the third.
TEST_P(Slsv0010, ConvertedNumbersAreCut) {
    ScopedFake converter(routines::STDR0018, [](Args a) {
        std::memcpy(a[1].data, "000000001234567890", 18);  // 12.3456789
        return 0;
    });
    auto c = call("LINHA-OE");
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->line(1).shipping_quantity.view(), "00000012345");
    EXPECT_EQ(c->line(1).order_value.view(), "000000001234");
    EXPECT_EQ(c->line(1).icms_percent.view(), "1234");
}

// The table's limits: 99 rows, ten sales orders.
TEST_P(Slsv0010, TableAndOrderListLimits) {
    std::string sql = "INSERT INTO VNDAOECD (EMPRESA, UNIDADE, NUMERO_OE, STATUS_OE) VALUES "
                      "('01', 'UNID01  ', '0000000300', 'L'), ('01', 'UNID01  ', '0000000301', 'L'), "
                      "('01', 'UNID01  ', '0000000302', 'L');\n";
    const auto line = [](std::string_view oe, std::size_t n, std::string_view order) {
        return "INSERT INTO VNDAOEPC (EMPRESA, UNIDADE, NUMERO_OE, LINHA_OE, NUMERO_PEDIDO, LINHA_PEDIDO, "
               "ENTREGA_PEDIDO, QUANTIDADE_OE, PESO_LIQ_ITEM) VALUES ('01', 'UNID01  ', '" +
               std::string(oe) + "', '" + two_digits(n) + "', '" + std::string(order) + "', '01', '001', 1, 1);\n";
    };
    for (std::size_t n = 0; n < 100; ++n) sql += line("0000000300", n, "0000000077");  // lines 00-99
    for (std::size_t n = 1; n <= 99; ++n) sql += line("0000000301", n, "0000000077");
    // Order 302: one line of each of eleven sales orders, then one more.
    for (std::size_t k = 1; k <= 11; ++k) {
        const std::string order = "00000010" + two_digits(k);
        sql += "INSERT INTO VNDAPECD (APECD_EMPRESA, APECD_UNIDADE, APECD_PEDIDO) VALUES ('01', 'UNID01  ', '" + order + "');\n";
        sql += "INSERT INTO VNDAPEIT (APEIT_EMPRESA, APEIT_UNIDADE, APEIT_PEDIDO, APEIT_LINHA, APEIT_COD_ITEM) VALUES "
               "('01', 'UNID01  ', '" + order + "', '01', 'ITEM-A          ');\n";
        sql += "INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA) VALUES "
               "('01', 'UNID01  ', '" + order + "', '01', '001');\n";
        sql += line("0000000302", k, order);
    }
    sql += line("0000000302", 12, "0000001001");
    ASSERT_EQ(exec(sql), "");

    struct Case {
        std::string_view number, result, count, last_order;
    };
    const Case cases[] = {
        {"0000000301", "00000", "099", "0000000077"},
        {"0000000300", "00597", "099", "0000000077"},
        {"0000000302", "00597", "011", "0000001011"},  // the eleventh order's line is stored
    };
    for (const Case& k : cases) {
        auto c = call("LINHA-OE", k.number);
        call_slsv0010(*c);
        EXPECT_EQ(c->result_code.view(), k.result) << k.number;
        EXPECT_EQ(c->line_count.view(), k.count) << k.number;
        const std::size_t count = std::stoul(std::string(k.count));
        EXPECT_EQ(c->line(count).sales_order.view(), k.last_order) << k.number;
        if (count < 99) { EXPECT_EQ(bytes_of(c->line(count + 1)), bytes_of(ShippingLineRow{})) << k.number; }
    }
    EXPECT_EQ(reported(), 0u);
}

// A load stopped early answers 01599: the rows stored stay, the row that
// failed is not stored.
TEST_P(Slsv0010, ALoadStoppedEarlyAnswers01599) {
    std::size_t conversions = 0;
    {
        ScopedFake converter(routines::STDR0018, [&](Args a) {
            std::memset(a[1].data, '0', 18);
            return ++conversions == 13 ? 1 : 0;  // the second row's first number refused
        });
        auto c = call("LINHA-OE");
        call_slsv0010(*c);
        EXPECT_EQ(c->result_code.view(), "01599");
        EXPECT_EQ(c->line_count.view(), "001");
        EXPECT_EQ(c->line(1).item_code.view(), pad("ITEM-A", 16));
        EXPECT_EQ(bytes_of(c->line(2)), bytes_of(ShippingLineRow{}));
        EXPECT_EQ(order_values(*c), "00008R000130CF01E1C1");  // the stored row's values
    }
    EXPECT_EQ(conversions, 13u);

    ASSERT_EQ(exec("DROP TABLE VNDAVITM;"), "");
    auto c = call("LINHA-OE");
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "01599");
    EXPECT_EQ(c->line_count.view(), "000");
    EXPECT_GT(reported(), 0u);
}

// ------------------------------------------------------------- OUTROS-OE

TEST_P(Slsv0010, ChargesFollowTheLines) {
    auto c = call("LINHA-OE");
    call_slsv0010(*c);
    ASSERT_EQ(c->result_code.view(), "00000");
    const std::string lines(reinterpret_cast<const char*>(&c->shipping_line_table), 3 * 523);

    ask(*c, "OUTROS-OE");
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->line_count.view(), "007");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&c->shipping_line_table), 3 * 523), lines);
    struct Charge {
        std::string_view number, order, line, installment, item, ordered, value;
    };
    const Charge charges[] = {
        {"04", "0000000077", "03", "001", "FRETE01", "00000005000", "000000015000"},
        {"05", "0000000077", "03", "002", "FRETE01", "00000001000", "000000007500"},
        {"06", "0000000077", "05", "001", "OUTRAS-DESP", "00000001000", "000000002000"},
        {"07", "0000000078", "02", "001", "SEGURO01", "00000001000", "000000003000"},
    };
    for (std::size_t i = 0; i < std::size(charges); ++i) {
        const Charge& k = charges[i];
        const ShippingLineRow& row = c->line(4 + i);
        EXPECT_EQ(row.line_number.view(), k.number);
        EXPECT_EQ(row.sales_order.view(), k.order) << k.number;
        EXPECT_EQ(row.order_line.view(), k.line) << k.number;
        EXPECT_EQ(row.order_delivery.view(), k.installment) << k.number;
        EXPECT_EQ(row.item_code.view(), pad(k.item, 16)) << k.number;
        EXPECT_EQ(row.ordered_quantity.view(), k.ordered) << k.number;
        EXPECT_EQ(row.order_value.view(), k.value) << k.number;
        EXPECT_EQ(row.shipping_quantity.view(), "00000001000") << k.number;
        EXPECT_EQ(row.line_quantity.view(), "00000001000") << k.number;
        EXPECT_EQ(row.net_weight.view(), zeros(11)) << k.number;
        EXPECT_EQ(row.unit_of_measure.view(), "UN  ") << k.number;
        EXPECT_EQ(row.contract_date.view(), row.quotation_date.view()) << k.number;
    }
    EXPECT_EQ(c->line(4).price_table.view(), "TAB01");
    EXPECT_EQ(c->line(4).order_discount_percent.view(), "0250");
    EXPECT_EQ(c->line(4).forecast_date.view(), "17022024");
    EXPECT_EQ(bytes_of(c->line(8)), bytes_of(ShippingLineRow{}));
    EXPECT_EQ(order_values(*c), "00009R000260FO02E9C9");  // the last charge row's
    EXPECT_EQ(reported(), 0u);

    // Asked again without a new "LINHA-OE": the same charges once more,
    // numbered on.
    ask(*c, "OUTROS-OE");
    EXPECT_EQ(c->line_count.view(), "011");
    EXPECT_EQ(c->line(8).line_number.view(), "08");
    EXPECT_EQ(c->line(8).item_code.view(), pad("FRETE01", 16));
}

// With no sales order noted no query runs and nothing changes.
TEST_P(Slsv0010, NoChargesWithoutNotedOrders) {
    auto c = call("OUTROS-OE");
    std::memcpy(c->line_count.data(), "000", 3);
    ASSERT_EQ(exec("DROP TABLE VNDAPEIT;"), "");  // a query would fail
    const std::string before = bytes(*c);
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    std::memcpy(c->result_code.data(), "99999", 5);
    EXPECT_EQ(bytes(*c), before);
    EXPECT_EQ(reported(), 0u);
}

// A new "LINHA-OE" leaves no trace of the one before, in the table or in
// the orders whose charges follow.
TEST_P(Slsv0010, ASecondLoadReplacesTheFirst) {
    auto c = call("LINHA-OE");
    call_slsv0010(*c);
    ASSERT_EQ(c->line_count.view(), "003");
    std::memcpy(c->shipping_order_number.data(), "0000000101", 10);  // not released: loaded all the same
    ask(*c, "LINHA-OE");
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->line_count.view(), "001");
    EXPECT_EQ(c->line(1).order_delivery.view(), "001");
    EXPECT_EQ(bytes_of(c->line(2)), bytes_of(ShippingLineRow{}));
    ask(*c, "OUTROS-OE");  // sales order 78 alone
    EXPECT_EQ(c->line_count.view(), "002");
    EXPECT_EQ(c->line(2).line_number.view(), "02");
    EXPECT_EQ(c->line(2).item_code.view(), pad("SEGURO01", 16));
}

// 98 rows on entry and three charges in the first order: one stored, the
// second answers 00597, nothing more is read.
TEST_P(Slsv0010, ChargesStopWhenTheTableIsFull) {
    auto c = call("LINHA-OE");
    call_slsv0010(*c);
    std::memcpy(c->line_count.data(), "098", 3);
    ask(*c, "OUTROS-OE");
    EXPECT_EQ(c->result_code.view(), "00597");
    EXPECT_EQ(c->line_count.view(), "099");
    EXPECT_EQ(c->line(99).order_delivery.view(), "001");
    EXPECT_EQ(c->line(99).item_code.view(), pad("FRETE01", 16));
    EXPECT_EQ(order_values(*c), "00008R000130CF01E3C3");
    EXPECT_EQ(bytes_of(c->line(4)), bytes_of(ShippingLineRow{}));
}

// ------------------------------------------------------------- the demo

// The demo installation's shipping order reads whole: its header, its two
// lines and the sales order's open freight.
class Slsv0010Demo : public Slsv0010 {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }
};

TEST_P(Slsv0010Demo, TheDemoOrderReadsWhole) {
    auto c = call("NUMERO-OE", "0000000610");
    c->unit.set("MATRIZ");
    call_slsv0010(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->customer_short_name.view(), pad("Ferramentas Paulista", 20));
    EXPECT_EQ(c->carrier_code.view(), "00142");
    EXPECT_EQ(c->status_text.view(), "LIBERADA ");

    ask(*c, "LINHA-OE");
    EXPECT_EQ(c->result_code.view(), "00000");
    ask(*c, "OUTROS-OE");
    EXPECT_EQ(c->result_code.view(), "00000");
    ASSERT_EQ(c->line_count.view(), "003");
    const std::string_view items[] = {"PARAFUSO-SX-10", "PARAFUSO-SX-12", "FRETE01"};
    const std::string_view values[] = {"000000002500", "000000003200", "000000008000"};
    for (std::size_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(c->line(n).item_code.view(), pad(items[n - 1], 16)) << n;
        EXPECT_EQ(c->line(n).order_value.view(), values[n - 1]) << n;
        EXPECT_EQ(c->line(n).price_table.view(), "TAB01") << n;
        EXPECT_EQ(c->line(n).line_number.view(), two_digits(n)) << n;
    }
    EXPECT_EQ(c->line(1).line_quantity.view(), "00000100000");
    EXPECT_EQ(c->line(3).line_quantity.view(), "00000001000");
    EXPECT_EQ(order_values(*c), "000000014163CF630000");

    // The rows classify and their prices are found.
    for (char function : {'1', '2'}) {
        erp::testing::LineCheckFields check(database(), "MATRIZ", function, "O");
        check.table = c->shipping_line_table;
        check.line_count.set(Decimal(3));
        check.run();
        EXPECT_EQ(check.result.view(), "00000") << function << " row " << check.refused_row.view();
        if (function == '1') { EXPECT_EQ(check.table.rows[2].kind.view(), "O"); }
    }
    EXPECT_EQ(reported(), 0u);
}

}  // namespace

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsv0010);
ERP_DB_TEST_ON_BOTH_BACKENDS(Slsv0010Demo);

}  // namespace erp::sls
