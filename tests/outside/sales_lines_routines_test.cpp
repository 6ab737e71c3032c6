// The routines the invoice lines screen SLSP0008 calls for the sales order,
// the item, the customer, the prices and the fiscal data of a line, read
// from their registers, on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "tests/outside/routine_call.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/testdb.hpp"

namespace sales_lines_routines_test {

namespace {

using erp::testing::Tail;

using erp::testing::routine_call::Call;
using erp::testing::routine_call::Ends;

class SalesLinesRoutines : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return R"(
INSERT INTO VNDAPECD (APECD_EMPRESA, APECD_UNIDADE, APECD_PEDIDO, APECD_TIPO_CLI, APECD_CLIENTE, APECD_DESTINO, APECD_TABELA_PRECO, APECD_TIPO_TRANS, APECD_TRANSP, APECD_REDESPACHO, APECD_COND_PGTO, APECD_COND_MONT, APECD_COND_ENTR, APECD_COND_TRNS, APECD_DATA_EMISSAO, APECD_DATA_CADAST, APECD_DESCONTO, APECD_AFM, APECD_NRO_ITENS, APECD_MULTA, APECD_MERCADO, APECD_TIPO, APECD_TIPO_REPRE, APECD_REPRE) VALUES ('01', 'UN1     ', '0000000500', 'C', '00140', 'RV', 'TABUS', 'T', '00142', '00000', '63', '  ', 'CF', '63', '20241101', '20241102', 2.50, 'AFM-500        ', '00001', 'N', 'MERC      ', 'TIPO      ', 'R', '00141');
INSERT INTO VNDAPEIT (APEIT_EMPRESA, APEIT_UNIDADE, APEIT_PEDIDO, APEIT_LINHA, APEIT_COD_ITEM, APEIT_REV_ITEM, APEIT_APLICACAO) VALUES ('01', 'UN1     ', '0000000500', '01', 'PARAFUSO        ', '00', 'ADMIN          ');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA, APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_DATA_PREV, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO, APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS, APEPC_QTD_RESERV, APEPC_END_ENTR, APEPC_END_COBR) VALUES ('01', 'UN1     ', '0000000500', '01', '001', 'USD  ', 20.000, 3.000, '20241201', '20241215', 10.00, 0.50, 5.00, 3.00, 'RV', 'A', 1.500, '01', '02');
INSERT INTO VNDAPEOB (APEOB_EMPRESA, APEOB_UNIDADE, APEOB_PEDIDO, APEOB_LINHA, APEOB_LINHA_OBS, APEOB_DESCRICAO) VALUES ('01', 'UN1     ', '0000000500', '01', '01', 'Primeira'), ('01', 'UN1     ', '0000000500', '01', '03', 'Terceira');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('PARAFUSO        ', 'Parafuso', 'AT', 'PC  '), ('FRETE01         ', 'Frete', 'AT', 'UN  ');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_ESPECIE, AVITM_PERC_DESC, AVITM_PERC_COMI, AVITM_PERC_ICMS, AVITM_COD_ORIG, AVITM_COD_VENDA) VALUES ('01', 'UN1     ', 'PARAFUSO        ', 'CX  ', 5.00, 2.25, 18.00, '0', 'RV');
INSERT INTO VNDAITMU (AITMU_EMPRESA, AITMU_UNIDADE, AITMU_COD_ITEM, AITMU_MULTIPLO) VALUES ('01', 'UN1     ', 'PARAFUSO        ', 5.000);
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_CLASSE, AITFI_DESCRICAO, AITFI_PERC_IPI, AITFI_PERC_PIS, AITFI_PERC_COFINS, AITFI_RED_BASE, AITFI_SUBST, AITFI_NBMSH, AITFI_APURACAO) VALUES ('PARAFUSO        ', 'CLASSE         ', 'Parafusos', 10.00, 1.65, 7.60, '1', 'S', '73181500       ', '0');
INSERT INTO VNDATBPR (ATBPR_EMPRESA, ATBPR_UNIDADE, ATBPR_TABELA, ATBPR_COD_ITEM, ATBPR_DATA, ATBPR_MOEDA, ATBPR_PRECO) VALUES ('01', 'UN1     ', 'TAB01', 'PARAFUSO        ', '20240101', '00000', 25.00), ('01', 'UN1     ', 'TAB01', 'PARAFUSO        ', '20241201', '00000', 27.50), ('01', 'UN1     ', 'TABUS', 'PARAFUSO        ', '20240101', 'USD  ', 5.00);
INSERT INTO GRLARDBC (ARDBC_CODIGO, ARDBC_ALIQUOTA, ARDBC_PERC_BASE) VALUES ('1', 0, 61.1111111111), ('1', 12, 58.3333333333);
INSERT INTO VNDAREPR (AREPR_TIPO, AREPR_CODIGO, AREPR_PERC_COMI) VALUES ('R', '00141', 3.00);
INSERT INTO GRLATPFI (ATPFI_CODIGO, ATPFI_DESCRICAO, ATPFI_ABREVIADA, ATPFI_DESP_FIN) VALUES ('RV', 'Venda para revenda', 'Revenda', 'S');
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS, ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST) VALUES ('01', 'UN1     ', '5102', 'Venda', '5000', 'SSNNNNNNNNNNSNNNNNNSNNNSNNNNNSNNNNNNNSNNNNSNNNNN', 100, 100, 100, 100, 100), ('01', 'UN1     ', '6102', 'Venda fora', '6000', 'SSNNNNNNNNNNSNNNNNNSNNNSNNNNNSNNNNNNNSNNNNSNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFNT (ACFNT_EMPRESA, ACFNT_UNIDADE, ACFNT_CODIGO, ACFNT_NATUREZA) VALUES ('01', 'UN1     ', '5102', '5101    ');
INSERT INTO VNDAEMCM (AEMCM_EMPRESA, AEMCM_UNIDADE, AEMCM_TIPO, AEMCM_CODIGO, AEMCM_PERC_DESC, AEMCM_COND_PGTO, AEMCM_FRETE, AEMCM_TRANSP, AEMCM_SIT_CRED, AEMCM_CATEGORIA, AEMCM_TEXTO_FLAG, AEMCM_TEXTO, AEMCM_PERC_COMI, AEMCM_TABELA_PRECO) VALUES ('01', 'UN1     ', 'C', '00140', 4.00, '63', 'CF', '00142', 'A', 'RV', ' ', '   ', 1.50, 'TAB01');
INSERT INTO VNDAEMFD (AEMFD_EMPRESA, AEMFD_UNIDADE, AEMFD_TIPO, AEMFD_CODIGO, AEMFD_MIN_FAT, AEMFD_LIM_CREDITO) VALUES ('01', 'UN1     ', 'C', '00140', 100.00, 5000.00);
INSERT INTO VNDAEMFL (AEMFL_TIPO, AEMFL_CODIGO, AEMFL_FLAG1, AEMFL_FLAG2, AEMFL_ENTR_PARC, AEMFL_FLAG4, AEMFL_ENTR_ANTEC, AEMFL_SUBST) VALUES ('C', '00140', '1', '1', '0', '1', '0', 'S');
INSERT INTO GRLADEST (ADEST_CODIGO, ADEST_ABREVIADA, ADEST_FLAG_MADI) VALUES ('01', 'ESTOQUE', 'N'), ('02', 'CONSUMO', 'S');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_DESTINO, ADCIT_CONTA_ESTQ, ADCIT_CONTA_DESP) VALUES ('01', 'UN1     ', 'PARAFUSO        ', '02', '1.1.4.01   ', '3.1.1.01   '), ('01', 'UN1     ', 'FRETE01         ', '09', '1.1.4.02   ', '3.1.1.02   ');
INSERT INTO GRLANTDS (ANTDS_EMPRESA, ANTDS_UNIDADE, ANTDS_DESTINO, ANTDS_UF, ANTDS_PROCEDENCIA, ANTDS_NATUREZA, ANTDS_TEXTO, ANTDS_COD_FISCAL, ANTDS_COD_ALTERN) VALUES ('01', 'UN1     ', 'RV', 'SP', ' ', 'V01', '5101    ', '5101', '5102'), ('01', 'UN1     ', 'RV', 'SP', '0', 'V01', '5101    ', '5102', '5405');
)";
    }
};

TEST_P(SalesLinesRoutines, SalesOrderHeaderLineAndDelivery) {
    Tail t(ctx());
    Call order(t, "CHK00256", {1, 10, 1, 5, 5, 1, 5, 5, 2, 2, 2, 2, 2, 8, 8, 4, 15, 5, 10, 10, 1, 5, 20, 5});
    order.set(1, "3").set(2, "0000000500");
    EXPECT_EQ(order.call(), 0);
    EXPECT_EQ(order[24], "00000");
    EXPECT_EQ(order[3] + order[4] + order[5], "C00140TABUS");
    EXPECT_EQ(order[7] + order[8] + order[9] + order[11] + order[12] + order[13], "0014200000" "63CF63RV");
    EXPECT_EQ(order[14], "01112024");  // day first
    EXPECT_EQ(order[16], "0250");
    EXPECT_EQ(order[17], "AFM-500        ");
    EXPECT_EQ(order[22], "00141");
    order.set(2, "0000000501").set(3, "X");
    EXPECT_EQ(order.call(), 0);
    EXPECT_EQ(order[24], "00373");
    EXPECT_EQ(order[3], "X");  // untouched

    Call line(t, "CHK00122", {1, 10, 2, 16, 2, 5, 50, 15, 5});
    line.set(1, "1").set(2, "0000000500").set(3, "01");
    EXPECT_EQ(line.call(), 0);
    EXPECT_EQ(line[9], "00000");
    EXPECT_EQ(line[4] + line[5] + line[8], "PARAFUSO        00ADMIN          ");
    line.set(3, "02");
    line.call();
    EXPECT_EQ(line[9], "00497");

    Call delivery(t, "CHK00061",
                  {1, 10, 2, 3, 1, 8, 8, 2, 2, 2, 11, 11, 11, 11, 5, 12, 12, 4, 4, 1, 9, 12, 12, 5, 5});
    delivery.set(1, "3").set(2, "0000000500").set(3, "01").set(4, "001").set(24, "00000");
    EXPECT_EQ(delivery.call(), 0);
    EXPECT_EQ(delivery[25], "00000");
    EXPECT_EQ(delivery[6] + delivery[7], "0112202415122024");
    EXPECT_EQ(delivery[8] + delivery[9] + delivery[10], "0102RV");
    // Ordered 20, reserved 1.5, delivered 3, invoiced by value none (zero).
    EXPECT_EQ(delivery[11] + delivery[12] + delivery[13] + delivery[14],
              "00000020000" "00000001500" "00000003000" "00000000000");
    EXPECT_EQ(delivery[15] + delivery[16] + delivery[17], "USD  000000000500000000000050");
    EXPECT_EQ(delivery[18] + delivery[19] + delivery[20], "03001000A");
    delivery.set(4, "002");
    delivery.call();
    EXPECT_EQ(delivery[25], "00498");

    Call texts(t, "CHK00235", {1, 10, 2, 2, 99 * 55}, Ends::Full);
    texts.set(1, "1").set(2, "0000000500").set(3, "01").set(4, "77").set(5, std::string(99 * 55, 'x'));
    // No RESULT-CODE: the tail follows the table.
    EXPECT_EQ(texts.call(), 0);
    EXPECT_EQ(texts[4], "03");  // the highest number placed
    EXPECT_EQ(texts[5].substr(0, 8), "Primeira");
    EXPECT_EQ(texts[5].substr(55, 55), std::string(55, ' '));
    EXPECT_EQ(texts[5].substr(110, 8), "Terceira");
    texts.set(3, "02");
    texts.call();
    EXPECT_EQ(texts[4], "00");
    EXPECT_EQ(texts[5], std::string(99 * 55, ' '));
}

TEST_P(SalesLinesRoutines, PricesInForceOnTheDate) {
    Tail t(ctx());
    struct Case {
        const char* list;
        const char* date;
        const char* result;
        const char* currency_and_price;
    } const cases[] = {
        {"TAB01", "30112024", "00000", "00000000000002500"},  // before the December price
        {"TAB01", "01122024", "00000", "00000000000002750"},  // from its first day
        {"TABUS", "13122024", "00000", "USD  000000000500"},
        {"TAB01", "31122023", "00003", "?????????????????"},  // no price yet: untouched
        {"TAB99", "13122024", "00003", "?????????????????"},
        {"TAB01", "1312202X", "01599", "?????????????????"},  // a date that is not one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + c.date);
        Call price(t, "CHK00072", {1, 16, 5, 8, 8, 5, 12, 5});
        price.set(1, "1").set(2, "PARAFUSO").set(3, c.list).set(4, c.date).set(5, c.date);
        price.set(6, "?????").set(7, "????????????");
        EXPECT_EQ(price.call(), 0);
        EXPECT_EQ(price[8], c.result);
        EXPECT_EQ(price[6] + price[7], c.currency_and_price);
    }
}

TEST_P(SalesLinesRoutines, ItemDataForTheLine) {
    Tail t(ctx());
    // CHK00073 "1": the sales data of the unit; an item without them has
    // zeros; an unknown item answers 5.
    const auto billing = [&](const char* item) {
        Call c(t, "CHK00073", {1, 16, 4, 4, 1, 4, 4, 4, 4, 4, 1, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 1, 2, 1,
                               3, 11, 11, 11, 5});
        c.set(1, "1").set(2, item).set(6, "9999").set(8, "9999");
        c.call();
        return c;
    };
    Call screw = billing("PARAFUSO");
    EXPECT_EQ(screw[30], "00000");
    EXPECT_EQ(screw[3], "CX  ");
    EXPECT_EQ(screw[6] + screw[7] + screw[8], "050002251800");
    EXPECT_EQ(screw[23] + screw[24], "0RV");
    Call freight = billing("FRETE01");
    EXPECT_EQ(freight[30], "00000");
    EXPECT_EQ(freight[6] + freight[8], "00000000");
    Call unknown = billing("NADA");
    EXPECT_EQ(unknown[30], "00005");
    EXPECT_EQ(unknown[6], "9999");

    // CHK00016 "4" (the screen's ten arguments): the sales multiple.
    Call multiple(t, "CHK00016", {1, 16, 11, 11, 5});
    multiple.set(1, "4").set(2, "PARAFUSO");
    multiple.call();
    EXPECT_EQ(multiple[5] + multiple[3], "00000" "00000005000");
    multiple.set(2, "FRETE01");
    multiple.call();
    EXPECT_EQ(multiple[5] + multiple[3], "00000" "00000000000");

    // CHK00025 "1": the rates and flags; the item's registered
    // classification, over whatever the caller's field held; the caller's
    // stays for an item without one, and without either the answer is 3.
    const auto taxes = [&](const char* item, const char* ncm) {
        Call c(t, "CHK00025", {1, 16, 15, 40, 4, 4, 4, 4, 1, 1, 2, 1, 15, 7, 3, 2, 4, 1, 5});
        c.set(1, "1").set(2, item).set(3, "CLASSE-TELA").set(13, ncm);
        c.call();
        return c;
    };
    Call blank_ncm = taxes("PARAFUSO", "");
    EXPECT_EQ(blank_ncm[19], "00000");
    EXPECT_EQ(blank_ncm[5] + blank_ncm[6] + blank_ncm[7], "100001650760");
    EXPECT_EQ(blank_ncm[9] + blank_ncm[10], "1S");
    EXPECT_EQ(blank_ncm[13], "73181500       ");
    EXPECT_EQ(blank_ncm[3], "CLASSE-TELA    ");  // the caller's class stays
    EXPECT_EQ(taxes("PARAFUSO", "84716053")[13], "73181500       ");
    EXPECT_EQ(taxes("FRETE01", "")[19], "00003");
    EXPECT_EQ(taxes("FRETE01", "84716053")[19], "00000");
}

// CHK00189 "1" (the item step of the invoice and purchase-order lines):
// the classification and origin, and the item's destination with the
// account it books to, the expense account for a destination of use and
// consumption; a destination not registered gives neither.
TEST_P(SalesLinesRoutines, ItemDestinationAndAccount) {
    Tail t(ctx());
    const auto item = [&](const char* code) {
        Call c(t, "CHK00189", {1, 16, 2, 11, 11, 11, 11, 15, 2, 1, 15, 8, 5});
        c.set(1, "1").set(2, code).set(4, "ANTES").set(9, "XX");
        c.call();
        return c;
    };
    Call screw = item("PARAFUSO");
    EXPECT_EQ(screw[13], "00000");
    EXPECT_EQ(screw[8], "73181500       ");
    EXPECT_EQ(screw[9] + "|" + screw[4], "02|3.1.1.01   ");
    Call freight = item("FRETE01");
    EXPECT_EQ(freight[13], "00000");
    EXPECT_EQ(freight[9] + "|" + freight[4], "  |           ");
}

// CHK00189 "1" and "3": the item's origin of goods is always a code of the
// table 0 to 8 the lines accept: its provenance when that is one, else the
// origin of its sales data, else "0"; a provenance that says how the item
// is obtained ("C" bought, "N") is never answered.
TEST_P(SalesLinesRoutines, ItemOriginIsAnOriginOfGoods) {
    ASSERT_EQ(db->exec(R"(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('IMPORTADO       ', 'x', 'AT', 'PC  '), ('COMPRADO        ', 'x', 'AT', 'PC  '),
  ('COMPRADO-VENDA  ', 'x', 'AT', 'PC  '), ('SEM-DADOS       ', 'x', 'AT', 'PC  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES
  ('01', 'UN1     ', 'IMPORTADO       ', '1'), ('01', 'UN1     ', 'COMPRADO        ', 'N'),
  ('01', 'UN1     ', 'COMPRADO-VENDA  ', 'C'), ('01', 'UN1     ', 'PARAFUSO        ', 'F');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_COD_ORIG) VALUES
  ('01', 'UN1     ', 'IMPORTADO       ', '0'), ('01', 'UN1     ', 'COMPRADO-VENDA  ', '2');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_NBMSH) VALUES ('COMPRADO        ', '73181500       ');
)"),
              "");
    Tail t(ctx());
    const struct {
        const char* item;
        const char* origin;
    } cases[] = {{"IMPORTADO", "1"}, {"COMPRADO", "0"}, {"COMPRADO-VENDA", "2"}, {"PARAFUSO", "0"},
                 {"SEM-DADOS", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Call sale(t, "CHK00189", {1, 16, 2, 11, 11, 11, 11, 15, 2, 1, 15, 8, 5});
        sale.set(1, "1").set(2, c.item).set(10, "X");
        sale.call();
        EXPECT_EQ(sale[13], "00000");
        EXPECT_EQ(sale[10], c.origin);
    }
    // The receiving's read gives the same origin with the classification.
    Call receipt(t, "CHK00189", {1, 16, 15, 1, 2, 5});
    receipt.set(1, "3").set(2, "COMPRADO");
    receipt.call();
    EXPECT_EQ(receipt[6], "00000");
    EXPECT_EQ(receipt[4], "0");
}

TEST_P(SalesLinesRoutines, CustomerAndRepresentative) {
    Tail t(ctx());
    // CHK00064 "2": the record of "4" with the commission and price list.
    Call commercial(t, "CHK00064", {1, 1, 5, 13, 4, 4, 12, 12, 12, 12, 2, 2, 3, 5, 1, 5, 5, 1, 1, 8, 1, 3, 2, 2, 1,
                                    5});
    commercial.set(1, "2").set(2, "C").set(3, "00140").set(25, "N");
    EXPECT_EQ(commercial.call(), 0);
    EXPECT_EQ(commercial[26], "00000");
    EXPECT_EQ(commercial[5] + commercial[6], "01500400");
    EXPECT_EQ(commercial[7] + commercial[10], "000000010000" "000000500000");
    EXPECT_EQ(commercial[14] + commercial[16] + commercial[24], "TAB0100142RV");
    commercial.set(3, "00999").set(14, "XXXXX");
    commercial.call();
    EXPECT_EQ(commercial[26], "00000");  // no commercial row: nothing changes
    EXPECT_EQ(commercial[14], "XXXXX");

    // CHK00053 "3": the delivery flags and the tax-substitution flag.
    Call flags(t, "CHK00053", {1, 1, 5, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 1, 1, 1, 20, 3, 110, 8, 15, 7, 1, 1, 1, 5},
               Ends::DatabaseOnly);
    flags.set(1, "3").set(2, "C").set(3, "00140");
    flags.call();
    EXPECT_EQ(flags[27], "00000");
    EXPECT_EQ(flags[4] + flags[5] + flags[6] + flags[7] + flags[8] + flags[24], "11010S");
    flags.set(3, "00999").set(24, "X");
    flags.call();
    EXPECT_EQ(flags[6] + flags[24], "  ");

    // CHK00062 "1": the representative's commission.
    Call commission(t, "CHK00062", {1, 1, 5, 2, 4, 1, 10, 8, 5}, Ends::DatabaseOnly);
    commission.set(1, "1").set(2, "R").set(3, "00141").set(5, "0000");
    commission.call();
    EXPECT_EQ(commission[9] + commission[5], "00000" "0300");
    commission.set(3, "00999").set(5, "0000");
    commission.call();
    EXPECT_EQ(commission[9] + commission[5], "00003" "0000");
}

TEST_P(SalesLinesRoutines, SaleTypeAndFiscalOperation) {
    Tail t(ctx());
    // CHK00048 with the screen's lists: with RESULT-CODE and the short tail,
    // and without RESULT-CODE.
    Call with_result(t, "CHK00048", {1, 2, 80, 20, 1, 5}, Ends::DatabaseOnly);
    with_result.set(1, "1").set(2, "RV");
    with_result.call();
    EXPECT_EQ(with_result[6] + with_result[4] + with_result[5], "00000Revenda             S");
    with_result.set(2, "ZZ");
    with_result.call();
    EXPECT_EQ(with_result[6], "00003");
    Call without(t, "CHK00048", {1, 2, 80, 20, 1}, Ends::DatabaseOnly);
    without.set(1, "1").set(2, "RV");
    EXPECT_EQ(without.call(), 0);
    EXPECT_EQ(without[4], "Revenda             ");

    // CHK00167 "2" in the screens' shape: the provenance's row; only the two
    // fiscal operation codes change.
    Call cfop(t, "CHK00167", {1, 2, 2, 3, 8, 1, 4, 4, 5});
    cfop.set(1, "2").set(2, "RV").set(3, "SP").set(4, "ABC").set(5, "NATUREZA").set(6, "0");
    cfop.call();
    EXPECT_EQ(cfop[9], "00000");
    EXPECT_EQ(cfop[7] + cfop[8], "51025405");
    EXPECT_EQ(cfop[4] + cfop[5], "ABCNATUREZA");
    cfop.set(6, "1");
    cfop.call();
    EXPECT_EQ(cfop[9], "00003");

    // CHK00165: the nature of operation of the code (blank without one).
    const auto operation = [&](const char* code) {
        std::initializer_list<std::size_t> widths = {
            1, 4, 55, 8, 4, 4, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
            1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 10, 8, 5};
        Call c(t, "CHK00165", widths);
        c.set(1, "1").set(2, code).set(4, "XXXXXXXX");
        c.call();
        return c;
    };
    Call in_state = operation("5102");
    EXPECT_EQ(in_state[63], "00000");
    EXPECT_EQ(in_state[4] + in_state[5], "5101    5000");
    EXPECT_EQ(in_state[9] + in_state[21] + in_state[28], "SSS");  // flags 1, 13, 20
    EXPECT_EQ(in_state[57], "1000000000");
    EXPECT_EQ(operation("6102")[4], "        ");
}

TEST_P(SalesLinesRoutines, ReducedIcmsBaseShare) {
    Tail t(ctx());
    struct Case {
        const char* code;
        const char* rate;
        const char* result;
        const char* share;
    } const cases[] = {
        {"1", "000120000", "00000", "000583333333333"},  // the rate's own row
        {"1", "000180000", "00000", "000611111111111"},  // the code's row for every rate
        {"2", "000180000", "00003", "???????????????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + c.rate);
        Call share(t, "CHK00023", {1, 1, 9, 15, 1, 3, 5}, Ends::DatabaseOnly);
        share.set(1, "1").set(2, c.code).set(3, c.rate).set(4, "???????????????");
        share.call();
        EXPECT_EQ(share[7], c.result);
        EXPECT_EQ(share[4], c.share);
    }
}

TEST_P(SalesLinesRoutines, RoutinesThatOnlyAccept) {
    Tail t(ctx());
    // The delete check takes a three-digit counter first.
    Call deletable(t, "CHK00133", {3, 1, 10, 2, 5});
    deletable.set(1, "005").set(2, "S").set(3, "0000000090").set(4, "01").set(5, "99999");
    deletable.call();
    EXPECT_EQ(deletable[5], "00000");
    // CHK00104 has no RESULT-CODE: three zero quantities.
    Call committed(t, "CHK00104", {1, 16, 8, 8, 15, 15, 11, 11, 11});
    committed.set(1, "D").set(2, "PARAFUSO").set(7, "12345678901").set(9, "x");
    EXPECT_EQ(committed.call(), 0);
    EXPECT_EQ(committed[7] + committed[8] + committed[9], std::string(33, '0'));
}

// The item revision check: a revision the item's revisions hold, or for an
// item without revisions its current one "00" (or none); any other is
// refused with message 53. Another function answers "00000".
TEST_P(SalesLinesRoutines, TheRevisionCheckTakesOnlyARevisionOfTheItem) {
    ASSERT_EQ(db->exec("INSERT INTO ENGAIREV (AIREV_COD_ITEM, AIREV_REVISAO, AIREV_DATA) VALUES "
                       "('SUPORTE-MOTOR   ', '01', '20250310'), ('SUPORTE-MOTOR   ', '02', '20260805')"),
              "");
    Tail t(ctx());
    struct Case {
        const char* function;
        const char* item;
        const char* revision;
        const char* result;
    } const cases[] = {
        {"6", "SUPORTE-MOTOR", "02", "00000"}, {"5", "SUPORTE-MOTOR", "01", "00000"},
        {"6", "SUPORTE-MOTOR", "03", "00053"}, {"6", "SUPORTE-MOTOR", "00", "00053"},
        {"6", "SUPORTE-MOTOR", "  ", "00053"}, {"6", "PARAFUSO", "00", "00000"},
        {"6", "PARAFUSO", "  ", "00000"},      {"6", "PARAFUSO", "ZZ", "00053"},
        {"1", "PARAFUSO", "ZZ", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + c.item + " " + c.revision);
        Call revision(t, "CHK00011", {1, 16, 2, 8, 15, 8, 15, 80, 5});
        revision.set(1, c.function).set(2, c.item).set(3, c.revision).set(9, "99999");
        revision.call();
        EXPECT_EQ(revision[9], c.result);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(SalesLinesRoutines);

}  // namespace

}  // namespace sales_lines_routines_test
