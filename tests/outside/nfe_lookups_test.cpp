// The look-ups the electronic-invoice generators make per party, item and
// invoice line, read from their registers on SQLite and PostgreSQL: a row
// found, none (outputs blank or zero), and a quote inside a key.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/outside/routine_call.hpp"
#include "tests/support/testdb.hpp"

namespace nfe_lookups_test {

namespace {

using erp::testing::Tail;
using erp::testing::routine_call::Call;
using erp::testing::routine_call::Ends;

std::string batch_rows() {
    // Line 03 of invoice S 7903 ships 51 batches: only 50 fit the table.
    std::string sql;
    for (int i = 1; i <= 51; ++i) {
        char row[200];
        std::snprintf(row, sizeof row,
                      "%s('01', 'UN1     ', 'S', '0000007903', '03', 'B%02d            ', '20270101', '20260101', %d)",
                      i == 1 ? "" : ", ", i, i);
        sql += row;
    }
    return "INSERT INTO VNDANFLT (ANFLT_EMPRESA, ANFLT_UNIDADE, ANFLT_TIPO_NOTA, ANFLT_NUM_NOTA, ANFLT_LINHA_NOTA, "
           "ANFLT_LOTE, ANFLT_VALIDADE, ANFLT_FABRICACAO, ANFLT_QUANTIDADE) VALUES " +
           sql + ";\n";
}

class NfeLookups : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return R"(
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES ('C', '07901', 'S', 'QUALIDADE01         ', 'cobranca@saojoao.com.br                           '), ('C', '07901', 'S', 'NFE-ENVIO02         ', 'segundo@saojoao.com.br                            '), ('C', '07901', 'S', 'NFE-ENVIO01         ', '  nfe@saojoao.com.br                              '), ('''', '07901', 'S', 'NFE-ENVIO-XML       ', 'aspas@exemplo.com.br                              '), ('C', '07902', 'S', 'CARTA-COLETA01      ', 'contas@parana.com.br                              '), ('C', '07904', ' ', 'NFE-ENVIO01         ', 'livre@exemplo.com.br                              ');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS                      ', '3509502'), ('SP', 'SANTA BÁRBARA D''OESTE        ', '3545803'), ('PR', 'CURITIBA', '4106902');
INSERT INTO VNDAITCL (AITCL_TIPO, AITCL_CODIGO, AITCL_COD_ITEM, AITCL_COD_CLIENTE) VALUES ('C', '07901', 'NFE-ROL-6204    ', 'ROL&6204-CLIENTE                                  '), ('C', '07901', 'O''RING          ', 'ANEL-O                                            ');
INSERT INTO ENGAITNF (AITNF_COD_ITEM, AITNF_GTIN, AITNF_GTIN_TRIB, AITNF_DESCRICAO, AITNF_CONTROLA_LOTE, AITNF_COD_ANVISA, AITNF_PRECO_MAXIMO) VALUES ('NFE-MED-01      ', '7891234567895   ', '17891234567892  ', 'Dipirona sódica 500 mg                                 ', 'S', '1234567890123', 45.90), ('O''RING          ', '                ', '                ', '                                                       ', 'N', '             ', NULL);
INSERT INTO VNDANFLT (ANFLT_EMPRESA, ANFLT_UNIDADE, ANFLT_TIPO_NOTA, ANFLT_NUM_NOTA, ANFLT_LINHA_NOTA, ANFLT_LOTE, ANFLT_VALIDADE, ANFLT_FABRICACAO, ANFLT_QUANTIDADE) VALUES ('01', 'UN1     ', 'S', '0000007903', '01', 'L2024-B        ', '20271231', '20250115', 12.5), ('01', 'UN1     ', 'S', '0000007903', '01', 'L2024-A        ', '20261130', '        ', 7), ('01', 'UN1     ', '''', '0000007903', '01', 'ASPAS          ', '20261130', '20250101', 1);
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC79', 'PEÇA                          ', 'UN    '), ('K''G ', 'QUILOGRAMA                    ', 'KG    '), ('SEM ', 'SEM ABREVIATURA               ', NULL);
INSERT INTO VNDAPEIT (APEIT_EMPRESA, APEIT_UNIDADE, APEIT_PEDIDO, APEIT_LINHA, APEIT_COD_ITEM, APEIT_REV_ITEM, APEIT_APLICACAO) VALUES ('01', 'UN1     ', '0000000500', '01', 'PARAFUSO        ', '00', 'ADMIN          '), ('01', 'UN1     ', '0000000500', '02', 'PORCA           ', '01', 'ADMIN          '), ('01', 'UN1     ', '0000000500', '''3', 'ARRUELA         ', '00', '               ');
INSERT INTO VNDAPEIC (APEIC_EMPRESA, APEIC_UNIDADE, APEIC_PEDIDO, APEIC_LINHA, APEIC_PED_CLIENTE, APEIC_ITEM_CLIENTE) VALUES ('01', 'UN1     ', '0000000500', '01', 'PO 4711        ', '0010  '), ('01', 'UN1     ', '0000000500', '''3', 'PO ASPAS       ', '30    ');
INSERT INTO VNDAEMEN (AEMEN_TIPO, AEMEN_CODIGO, AEMEN_ENDERECO_COD, AEMEN_ENDERECO, AEMEN_NUMERO, AEMEN_COMPLEMENTO, AEMEN_BAIRRO, AEMEN_CEP, AEMEN_CIDADE, AEMEN_ESTADO, AEMEN_PAIS, AEMEN_CGC_CPF, AEMEN_CGC, AEMEN_CPF, AEMEN_INSC_EST) VALUES ('C', '07901', '01', 'Rua do Depósito                         ', '00042', 'Galpão 2  ', 'Distrito Industrial           ', '13060000', 'CAMPINAS                      ', 'SP', 'BR', 'J', '045987654000202', '00000000000', '286123456229   ');
)" + batch_rows();
    }
};

TEST_P(NfeLookups, EmailByPurposePattern) {
    Tail t(ctx());
    Call mail(t, "CHK00197", {1, 1, 5, 20, 50, 500, 5});
    struct Case {
        const char* type;
        const char* party;
        const char* pattern;
        const char* email;  // trimmed; empty when not found
        const char* second = "";  // the group's second address in the list
    } cases[] = {
        // the first in identification order, leading blanks dropped; the whole group in the list
        {"C", "07901", "NFE-ENVIO%", "nfe@saojoao.com.br", "segundo@saojoao.com.br"},
        {"C", "07901", "NFE-ENVIO02%", "segundo@saojoao.com.br"},
        {"'", "07901", "NFE-ENVIO%", "aspas@exemplo.com.br"},
        {"C", "07902", "NFE-ENVIO%", ""},  // only a price-collection address
        {"C", "07904", "NFE-ENVIO%", ""},  // a free address (blank access) is no purpose group
        {"C", "07903", "NFE-ENVIO%", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.party);
        mail.fill_from(5, 'x').set(1, "3").set(2, c.type).set(3, c.party).set(4, c.pattern);
        EXPECT_EQ(mail.call(), 0);
        const std::string email(c.email);
        EXPECT_EQ(mail[7], email.empty() ? "00003" : "00000");
        EXPECT_EQ(mail[5], email + std::string(50 - email.size(), ' '));
        std::string list = email + std::string(50 - email.size(), ' ');
        if (email.empty()) list.clear();
        list += c.second;
        list.resize(500, ' ');
        EXPECT_EQ(mail[6], list);
    }
}

TEST_P(NfeLookups, MunicipalityCodeByStateAndName) {
    Tail t(ctx());
    Call city(t, "CHK00099", {1, 2, 30, 80, 7, 5}, Ends::DatabaseOnly);
    struct Case {
        const char* state;
        const char* name;  // Latin-1, as the address fields hold it
        const char* code;
        const char* result;
    } cases[] = {
        {"SP", "CAMPINAS", "3509502", "00000"},
        {"SP", "SANTA B\xC1RBARA D'OESTE", "3545803", "00000"},  // accent and quote
        {"PR", "CURITIBA", "4106902", "00000"},                   // stored without its padding
        {"PR", "CAMPINAS", "0000000", "00003"},                   // the name in another state
        {"SP", "", "0000000", "00003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city.fill_from(4, '9').set(1, "1").set(2, c.state).set(3, c.name);
        EXPECT_EQ(city.call(), 0);
        EXPECT_EQ(city[5], c.code);
        EXPECT_EQ(city[6], c.result);
        if (std::string(c.result) != "00000") {
            EXPECT_EQ(city[4], std::string(80, ' '));
        }
    }
}

TEST_P(NfeLookups, CustomersItemCode) {
    Tail t(ctx());
    Call item(t, "CHK00260", {1, 1, 5, 16, 50, 4, 15, 11, 11, 16, 4, 5}, Ends::DatabaseOnly);
    const std::string cleared = std::string(4, ' ') + std::string(15 + 11 + 11, '0') + std::string(16, ' ') + "0000";
    struct Case {
        const char* item;
        const char* code;
    } cases[] = {{"NFE-ROL-6204", "ROL&6204-CLIENTE"}, {"O'RING", "ANEL-O"}, {"NFE-EIXO-20", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        item.fill_from(5, '9').set(1, "3").set(2, "C").set(3, "07901").set(4, c.item);
        EXPECT_EQ(item.call(), 0);
        const std::string code(c.code);
        EXPECT_EQ(item[5], code + std::string(50 - code.size(), ' '));
        EXPECT_EQ(item[6] + item[7] + item[8] + item[9] + item[10] + item[11], cleared);
        EXPECT_EQ(item[12], code.empty() ? "00003" : "00000");
    }
    // The unit conversions keep answering "not registered" and touch nothing.
    item.fill_from(5, '9').set(1, "2").set(2, "F").set(3, "00100").set(4, "NFE-ROL-6204");
    item.call();
    EXPECT_EQ(item[12], "00003");
    EXPECT_EQ(item[5], std::string(50, '9'));
}

TEST_P(NfeLookups, ItemDataForTheInvoice) {
    Tail t(ctx());
    Call item(t, "CHK00043", {1, 16, 10, 16, 16, 55, 1, 1, 13, 12, 12, 11, 11, 5}, Ends::DatabaseOnly);
    item.fill_from(3, '9').set(1, "2").set(2, "NFE-MED-01");
    EXPECT_EQ(item.call(), 0);
    EXPECT_EQ(item[14], "00000");
    EXPECT_EQ(item[4] + item[5], "7891234567895   17891234567892  ");
    EXPECT_EQ(item[6].substr(0, 23), "Dipirona s\xF3" "dica 500 mg ");
    EXPECT_EQ(item[7] + item[9] + item[10], "S1234567890123000000004590");
    EXPECT_EQ(item[3] + item[8], std::string(11, ' '));
    EXPECT_EQ(item[11] + item[12] + item[13], std::string(34, '0'));

    // A quote in the key; a NULL price gives zero.
    item.fill_from(3, '9').set(2, "O'RING");
    item.call();
    EXPECT_EQ(item[14], "00000");
    EXPECT_EQ(item[7] + item[10], "N000000000000");

    // No row: every output blank or zero, never the previous item's values.
    item.set(2, "NFE-EIXO-20");
    item.call();
    EXPECT_EQ(item[14], "00003");
    EXPECT_EQ(item[4] + item[5] + item[6] + item[7] + item[9], std::string(16 + 16 + 55 + 1 + 13, ' '));
    EXPECT_EQ(item[10], std::string(12, '0'));

    // The item screens' list (with company and unit) still answers 3 and
    // leaves its outputs as they came.
    Call screens(t, "CHK00043", {1, 16, 10, 16, 16, 55, 1, 1, 13, 12, 12, 11, 11, 5});
    screens.fill_from(3, '9').set(1, "1").set(2, "NFE-MED-01");
    EXPECT_EQ(screens.call(), 0);
    EXPECT_EQ(screens[14], "00003");
    EXPECT_EQ(screens[4], std::string(16, '9'));
}

TEST_P(NfeLookups, BatchesOfAnInvoiceLine) {
    Tail t(ctx());
    Call batches(t, "CHK00172", {1, 1, 10, 2, 16, 2, 50 * 42});
    batches.fill_from(6, 'x').set(1, "2").set(2, "S").set(3, "0000007903").set(4, "01").set(5, "NFE-MED-01");
    EXPECT_EQ(batches.call(), 0);
    EXPECT_EQ(batches[6], "02");
    // In batch-number order, dates day first; a blank date as zeros.
    EXPECT_EQ(batches[7].substr(0, 84), "L2024-A        3011202600000000"
                                        "00000007000"
                                        "L2024-B        3112202715012025"
                                        "00000012500");
    EXPECT_EQ(batches[7].substr(84), std::string(48 * 42, ' '));

    batches.fill_from(6, 'x').set(2, "'");
    batches.call();
    EXPECT_EQ(batches[6], "01");
    EXPECT_EQ(batches[7].substr(0, 5), "ASPAS");

    // 51 batches: the first 50 only.
    batches.set(2, "S").set(4, "03");
    batches.call();
    EXPECT_EQ(batches[6], "50");
    EXPECT_EQ(batches[7].substr(49 * 42, 15), "B50            ");

    batches.fill_from(6, 'x').set(4, "02");
    batches.call();
    EXPECT_EQ(batches[6], "00");
    EXPECT_EQ(batches[7], std::string(50 * 42, ' '));
}

TEST_P(NfeLookups, UnitAbbreviation) {
    Tail t(ctx());
    Call unit(t, "CHK00022", {1, 4, 80, 20, 6, 1, 1, 1, 11, 5}, Ends::DatabaseOnly);
    struct Case {
        const char* code;
        const char* abbreviation;
        const char* result;
    } cases[] = {
        {"PC79", "UN    ", "00000"},
        {"K'G", "KG    ", "00000"},
        {"SEM", "      ", "00000"},  // registered without an abbreviation
        {"XX", "      ", "00003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        unit.fill_from(3, '9').set(1, "3").set(2, c.code);
        EXPECT_EQ(unit.call(), 0);
        EXPECT_EQ(unit[5], c.abbreviation);
        EXPECT_EQ(unit[10], c.result);
        EXPECT_EQ(unit[6] + unit[7] + unit[8] + unit[9], "   " + std::string(11, '0'));
    }
    // The invoice lines screen's sales-unit check: "00000" for a unit the
    // register holds, 3 for another, and nothing else changes.
    for (const auto& [code, result] : {std::pair{"PC79", "00000"}, std::pair{"XX", "00003"}}) {
        SCOPED_TRACE(code);
        unit.fill_from(3, '9').set(1, "2").set(2, code);
        unit.call();
        EXPECT_EQ(unit[10], result);
        EXPECT_EQ(unit[5], "999999");
    }
}

TEST_P(NfeLookups, CustomerOrderReference) {
    Tail t(ctx());
    Call line(t, "CHK00122", {1, 10, 2, 16, 2, 5, 50, 15, 5});
    struct Case {
        const char* line;
        const char* reference;
        const char* result;
    } cases[] = {
        {"01", "PO 4711|0010", "00000"},
        {"'3", "PO ASPAS|30", "00000"},
        {"02", "", "00000"},  // an order line the customer gave no reference for
        {"09", "", "00497"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        line.fill_from(4, ' ').set(1, "1").set(2, "0000000500").set(3, c.line);
        EXPECT_EQ(line.call(), 0);
        EXPECT_EQ(line[9], c.result);
        const std::string reference(c.reference);
        EXPECT_EQ(line[7], reference + std::string(50 - reference.size(), ' '));
    }
}

TEST_P(NfeLookups, AlternateAddressForTheGenerators) {
    Tail t(ctx());
    Call address(t, "CHK00113", {1, 5, 2, 40, 5, 10, 30, 8, 30, 2, 2, 1, 15, 11, 15, 5}, Ends::DatabaseOnly);
    address.set(1, "C").set(2, "07901").set(3, "01");
    EXPECT_EQ(address.call(), 0);
    EXPECT_EQ(address[16], "00000");
    EXPECT_EQ(address[5] + address[9] + address[10] + address[11], "00042CAMPINAS                      SPBR");
    address.set(3, "02");
    address.call();
    EXPECT_EQ(address[16], "00003");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(NfeLookups);

}  // namespace

}  // namespace nfe_lookups_test
