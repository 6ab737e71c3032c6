// The register pick lists that stand in for the suite's list windows, on
// SQLite and PostgreSQL: every list opened once with its register's rows
// (the unit's only, the partner type and the entry or output side the
// opener passes), Enter handing the chosen code back in the opener's key
// positions, Esc handing nothing back, the two filters, and the lists of
// what belongs to a parent (an item's references, a supplier's quotations)
// narrowed by the parent's key the opener passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "outside/register_list_windows.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/register_list_pick.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::register_lists_test {
namespace {

// Offsets of the shared window's block (outside/register_list_windows.cpp).
constexpr std::size_t kMode = 130, kPosition = 164, kCode = 262, kDescription = 282, kRows = 322;

// Per list: the code listed first, the description shown, and a code of the
// same register that the opener's narrowing leaves out (empty: none); for a
// fixed code table, a code of its width that its check routine refuses.
// `given`: pieces of the opener's key (position from 1, bytes) that name
// the parent or the document whose rows the list shows.
struct Expected {
    std::string first, description, left_out;
    char mode = '1';
    char kind = ' ';
    std::vector<std::pair<std::size_t, std::string>> given{};
};

const std::string kItemA = "ITEM-A          ";

const std::map<std::string, Expected> kExpected = {
    {"LKPW0005", {"00002", "FORNECEDOR UM", "00001", '3', 'F'}},
    {"LKPW0040", {"10122026", "00002 FORNECEDOR UM", "05122026", '2', ' ', {{2, kItemA}, {83, "F00002"}}}},
    {"LKPW0046", {"02", "Revisada em 01/06/2025, em aberto", "03", '1', ' ', {{2, kItemA}, {78, "01"}}}},
    {"LKPW0050", {"ITEM-A", "PARAFUSO", ""}},
    {"LKPW0066", {"LT-1", "Lote de componente", "LT-9", '1', ' ', {{2, kItemA}}}},
    {"LKPW0067", {"001", "ITEM-A PARAFUSO", "009", '2', ' ', {{1, "0000000001"}}}},
    {"LKPW0080", {"V01", "VENDA", "V09"}},
    {"LKPW0081", {"NFE", "NOTA ELETRONICA", "NF9"}},
    {"LKPW0082", {"REQ", "REQUISICAO", "DEV", '5'}},
    {"LKPW0085", {"LOC-1", "ALMOXARIFADO", "LOC-9"}},
    {"LKPW0087", {"3110101", "RECEITA DE VENDAS", ""}},
    {"LKPW0089", {"APL-1", "APLICACAO UM", ""}},
    {"LKPW0092", {"0000000701", "ITEM-A PARAFUSO", "0000000709"}},
    {"LKPW0093", {"0000000007", "CORTE", "0000000009"}},
    {"LKPW0094", {"0000000005", "NF  FORNECEDOR UM", "0000000009"}},
    {"LKPW0096", {"ANA", "ANA SILVA", ""}},
    {"LKPW0097", {"0000000704", "01 JOAO", "0000000709"}},
    {"LKPW0098", {"I0000000063", "00003 FORNECEDOR DOIS", "N0000000100", '2'}},
    {"LKPW0099", {"0000000610", "05/12/2024  C 00001 CLIENTE UM", "0000000611"}},
    {"LKPW0100", {"S0000000070", "15/12/2023  C 00001 CLIENTE UM", "E0000000071", '1', 'S'}},
    {"LKPW0101", {"5101", "VENDA DE PRODUCAO", "1102", '3'}},
    {"LKPW0102", {"KG", "QUILOGRAMA", ""}},
    {"LKPW0103", {"30", "30 DIAS", "60"}},
    {"LKPW0104", {"30", "30 DIAS", "60"}},
    {"LKPW0106", {"N00000001000101", "ITEM-A PARAFUSO", "N00000003000101", '2', ' ', {{1, "F00002"}}}},
    {"LKPW0107", {"SUB-1", "USINAGEM", "SUB-9"}},
    {"LKPW0109", {"0000000071", "Contrato 2027", "0000000079"}},
    {"LKPW0112", {"00", "Tributada integralmente", "99"}},
    {"LKPW0113", {"01", "JOAO", ""}},
    {"LKPW0116", {"MAQ-1", "TORNO", "MAQ-9"}},
    {"LKPW0118", {"LT-1", "Linha 01", "LT-3", '2', ' ', {{1, "S0000000070"}, {47, "01"}}}},
    {"LKPW0120", {"GT-1", "PRENSAS", "GT-9"}},
    {"LKPW0121", {"0", "Nacional, exceto as indicadas", "9"}},
    {"LKPW0125", {"SP", "35", ""}},
    {"LKPW0126", {"001", "SERIE UM", ""}},
    {"LKPW0127", {"0", "EMITENTE", ""}},
    {"LKPW0129", {"01", "Opera", "10"}},
    {"LKPW0130", {"00", "Entrada com Recupera", "06"}},
    {"LKPW0132", {"101", "Tributada pelo Simples Nacional com permiss", "000"}},
    {"LKPW0138", {"DP", "", "DUPLICATA"}},
    {"LKPW0142", {"CIF", "EMITENTE PAGA", ""}},
    {"LKPW0143", {"01", "RODOVIARIO", ""}},
    {"LKPW0144", {"01", "MARIA", ""}},
    {"LKPW0148", {"CT-1", "MONTAGEM", "CT-9"}},
    {"LKPW0156", {"F", "FABRICADO", ""}},
    {"LKPW0157", {"AT", "Ativo", ""}},
    {"LKPW0158", {"01", "No final no per", "07"}},
    {"LKPW0149", {"01", "CONSUMO", ""}},
    {"LKPW0150", {"ARR-M8-ZN", "ITEM-A PARAFUSO", "XYZ-9", '2', ' ', {{1, "F00002"}, {7, kItemA}}}},
    {"LKPW0152", {"R$", "REAL", ""}},
    {"LKPW0153", {"01", "SOLDADOR", ""}},
    {"LKPW0154", {"30", "30 DIAS", "60"}},
    {"LKPW0155", {"COMPRAS", "SETOR DE COMPRAS", ""}},
    {"LKPW0163", {"A1", "Zincado", "C3", '1', ' ', {{1, kItemA}}}},
    {"LKPW0145", {"01", "DEPOSITO CENTRAL", ""}},
    {"LKPW0187", {"01", "RUA DAS FLORES 100 CAMPINAS SP", "02", '1', ' ', {{1, "C00001"}}}},
    {"LKPW0188", {"00010", "CORTE", "", '1', ' ', {{1, "0000000007"}}}},
};

std::string fixture() {
    return "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('C', '00001', 'CLIENTE UM');\n"
           "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('F', '00002', 'FORNECEDOR UM');\n"
           "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL) VALUES ('F', '00003', 'FORNECEDOR DOIS');\n"
           "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('ITEM-A          ', 'PARAFUSO');\n"
           "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('ITEM-B          ', 'PORCA');\n"
           "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
           "ADOCU_GENERICO) VALUES ('01', 'UNID01  ', 'REQ', 'REQUISICAO', '-', 'S');\n"
           "INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, "
           "ADOCU_GENERICO) VALUES ('01', 'UNID01  ', 'DEV', 'DEVOLUCAO', '+', 'S');\n"
           "INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', 'LOC-1', 'ALMOXARIFADO');\n"
           "INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO) "
           "VALUES ('01', 'UNID02  ', 'LOC-9', 'OUTRA UNIDADE');\n"
           "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_ABREVIADA) VALUES ('APL-1', 'APLICACAO UM');\n"
           "INSERT INTO CPRAOPOP (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO, AOPOP_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', '0000000007', '00010', 'CORTE');\n"
           "INSERT INTO CPRAOPOP (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO, AOPOP_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', '0000000007', '00020', 'DOBRA');\n"
           "INSERT INTO CPRAOPOP (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO, AOPOP_DESCRICAO) "
           "VALUES ('01', 'UNID02  ', '0000000009', '00010', 'CORTE');\n"
           "INSERT INTO CPRAOPOP (AOPOP_EMPRESA, AOPOP_UNIDADE, AOPOP_NUM_OP, AOPOP_OPERACAO, AOPOP_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', '0000000008', '00010', 'SOLDA');\n"
           "INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', '1102', 'COMPRA PARA COMERCIALIZACAO');\n"
           "INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', '5101', 'VENDA DE PRODUCAO');\n"
           "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO) VALUES ('KG', 'QUILOGRAMA');\n"
           "INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV) "
           "VALUES ('01', 'UNID01  ', '30', '30 DIAS');\n"
           "INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV) "
           "VALUES ('01', 'UNID02  ', '60', '60 DIAS');\n"
           "INSERT INTO CPRASUBC (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO, ASUBC_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', 'SUB-1', 'USINAGEM');\n"
           "INSERT INTO CPRASUBC (ASUBC_EMPRESA, ASUBC_UNIDADE, ASUBC_SUBCENTRO, ASUBC_DESCRICAO) "
           "VALUES ('01', 'UNID02  ', 'SUB-9', 'OUTRA');\n"
           "INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME) VALUES ('01', 'JOAO');\n"
           "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, DESC_RECURSO) VALUES ('01', 'UNID01  ', 'MAQ-1', 'TORNO');\n"
           "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, DESC_RECURSO) VALUES ('01', 'UNID02  ', 'MAQ-9', 'OUTRO');\n"
           "INSERT INTO GRLAGTRA (EMPRESA, UNIDADE, GRUPO_TRABALHO, DESC_GRUPO) VALUES ('01', 'UNID01  ', 'GT-1', 'PRENSAS');\n"
           "INSERT INTO GRLAGTRA (EMPRESA, UNIDADE, GRUPO_TRABALHO, DESC_GRUPO) VALUES ('01', 'UNID02  ', 'GT-9', 'OUTRO');\n"
           "INSERT INTO GRLAUFED (UNIDADE_FEDERACAO, COD_UF_IBGE) VALUES ('SP', '35');\n"
           "INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO) VALUES ('0', 'EMITENTE');\n"
           "INSERT INTO SUPACTRA (ACTRA_CODIGO, ACTRA_DESCRICAO) VALUES ('CIF', 'EMITENTE PAGA');\n"
           "INSERT INTO GRLATPVE (ATPVE_CODIGO, ATPVE_ABREVIADA) VALUES ('01', 'CONSUMO');\n"
           "INSERT INTO GRLAMOED (AMOED_CODIGO, AMOED_DESCRICAO) VALUES ('R$', 'REAL');\n"
           "INSERT INTO GRLANATO (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO, ANATO_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', 'V01', 'VENDA');\n"
           "INSERT INTO GRLANATO (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO, ANATO_DESCRICAO) "
           "VALUES ('01', 'UNID02  ', 'V09', 'OUTRA');\n"
           "INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DESC_ABREV) "
           "VALUES ('01', 'UNID01  ', 'NFE', 'NOTA ELETRONICA');\n"
           "INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DESC_ABREV) "
           "VALUES ('01', 'UNID02  ', 'NF9', 'OUTRA');\n"
           "INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, ABREVIADA_SERIE) VALUES ('001', 'SERIE UM');\n"
           "INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('01', 'RODOVIARIO');\n"
           "INSERT INTO SUPADILI (ADILI_CODIGO, ADILI_NOME) VALUES ('01', 'MARIA');\n"
           "INSERT INTO CTBAPLCT (APLCT_CONTA, APLCT_DESCRICAO) VALUES ('3110101', 'RECEITA DE VENDAS');\n"
           "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA) VALUES ('01', 'SOLDADOR');\n"
           "INSERT INTO CPRACTRB (ACTRB_EMPRESA, ACTRB_UNIDADE, ACTRB_CENTRO_TRAB, ACTRB_DESCRICAO) "
           "VALUES ('01', 'UNID01  ', 'CT-1', 'MONTAGEM');\n"
           "INSERT INTO CPRACTRB (ACTRB_EMPRESA, ACTRB_UNIDADE, ACTRB_CENTRO_TRAB, ACTRB_DESCRICAO) "
           "VALUES ('01', 'UNID02  ', 'CT-9', 'OUTRO');\n"
           "INSERT INTO SUPAREQT (AREQT_CODIGO, AREQT_NOME) VALUES ('COMPRAS', 'SETOR DE COMPRAS');\n"
           "INSERT INTO GRLAPROC (APROC_CODIGO, APROC_DESCRICAO) VALUES ('F', 'FABRICADO');\n"
           // Lots of two items; lines of two notes (one of another unit);
           // instalments of the orders of two suppliers; document codes of
           // two check routines, one too long for the caller's field.
           "INSERT INTO CGQALOTE VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'LT-1           ', 'C');\n"
           "INSERT INTO CGQALOTE VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'LT-2           ', 'F');\n"
           "INSERT INTO CGQALOTE VALUES ('01', 'UNID01  ', 'ITEM-B          ', 'LT-9           ', 'C');\n"
           "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
           "ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000001', 'F', '00002', '0000004521');\n"
           "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
           "ANRMC_NUM_NF) VALUES ('01', 'UNID02  ', '0000000009', 'F', '00002', '0000004522');\n"
           "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM) "
           "VALUES ('01', 'UNID01  ', '0000000001', '001', 'ITEM-A          ');\n"
           "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM) "
           "VALUES ('01', 'UNID01  ', '0000000001', '002', 'ITEM-B          ');\n"
           "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM) "
           "VALUES ('01', 'UNID01  ', '0000000002', '009', 'ITEM-B          ');\n"
           "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN) "
           "VALUES ('01', 'UNID01  ', 'N', '0000000100', 'F', '00002');\n"
           "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN) "
           "VALUES ('01', 'UNID01  ', 'N', '0000000300', 'F', '00003');\n"
           "INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM) "
           "VALUES ('01', 'UNID01  ', 'N', '0000000100', '01', 'ITEM-A          ');\n"
           "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA) "
           "VALUES ('01', 'UNID01  ', 'N', '0000000100', '01', '01');\n"
           "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA) "
           "VALUES ('01', 'UNID01  ', 'N', '0000000100', '01', '02');\n"
           "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA) "
           "VALUES ('01', 'UNID01  ', 'N', '0000000300', '01', '01');\n"
           "INSERT INTO STDACODE VALUES ('CHK00186', 'DP');\n"
           "INSERT INTO STDACODE VALUES ('CHK00186', 'DUPLICATA');\n"
           "INSERT INTO STDACODE VALUES ('CHK00031', 'ANA');\n"
           "INSERT INTO GRLAMATR VALUES ('ANA', 'ANA SILVA', 'ANA', ' ', '00000000', '9', '0001', ' ', ' '"
           ", ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'S');\n"
           // Purchasing: import orders (the normal ones above) and another unit's,
           // requisitions,
           // collections, CF documents, the quotations of two items from two
           // suppliers (one code quoted twice, one quotation without a code,
           // one code longer than a list's row shows) and an item's references.
           "INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN) "
           "VALUES ('01', 'UNID01  ', 'I', '0000000063', 'F', '00003'), ('01', 'UNID02  ', 'I', '0000000060', 'F', "
           "'00002');\n"
           "INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM) "
           "VALUES ('01', 'UNID01  ', '0000000701', 'ITEM-A          '), "
           "('01', 'UNID02  ', '0000000709', 'ITEM-B          ');\n"
           "INSERT INTO SUPACOCD (ACOCD_EMPRESA, ACOCD_UNIDADE, ACOCD_NUM_COLETA, ACOCD_COMPRADOR) "
           "VALUES ('01', 'UNID01  ', '0000000704', '01'), ('01', 'UNID02  ', '0000000709', '01');\n"
           "INSERT INTO SUPACFCD (ACFCD_EMPRESA, ACFCD_UNIDADE, ACFCD_NUMERO, ACFCD_TIPO_FORN, ACFCD_FORN, ACFCD_TEXTO) "
           "VALUES ('01', 'UNID01  ', '0000000071', 'F', '00002', 'Contrato 2027'), "
           "('01', 'UNID02  ', '0000000079', 'F', '00002', 'Outra');\n"
           "INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
           "AITFR_DT_ULT_COTA, AITFR_ITEM_FORN) VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20261101', "
           "'ARR-M8-ZN'), ('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20261210', 'ARR-M8-ZN'), "
           "('01', 'UNID01  ', 'ITEM-A          ', 'F', '00002', '20260901', NULL), "
           "('01', 'UNID01  ', 'ITEM-A          ', 'F', '00003', '20261205', 'XYZ-9'), "
           "('01', 'UNID01  ', 'ITEM-B          ', 'F', '00002', '20261001', 'PRC-1'), "
           "('01', 'UNID01  ', 'ITEM-B          ', 'F', '00003', '20261002', 'FORNECEDOR-CODIGO-LONGO-12345');\n"
           "INSERT INTO ENGAITRF (AITRF_COD_ITEM, AITRF_REFERENCIA, AITRF_DESCRICAO) "
           "VALUES ('ITEM-A          ', 'A1', 'Zincado'), ('ITEM-A          ', 'B2', 'Bicromatizado'), "
           "('ITEM-B          ', 'C3', 'Outra');\n"
           // Documents and the rows of documents: invoices of both kinds and
           // a receiving note of the unit, one of another unit; two shipping
           // orders, one released; an invoice's lots over two lines; an
           // item's sheet revisions over two item revisions; two partner
           // statuses.
           "UPDATE SUPAEMPR SET AEMPR_NOME_ABREV = 'CLIENTE UM' WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00001';\n"
           "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
           "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO) VALUES ('01', 'UNID01  ', 'S', '0000000070', 'C', '00001', '20231215'), "
           "('01', 'UNID01  ', 'S', '0000000068', 'C', '00001', '20231201'), "
           "('01', 'UNID01  ', 'S', '0000000069', 'C', '00001', '00000000'), "
           "('01', 'UNID01  ', 'E', '0000000071', 'F', '00002', '20240105'), "
           "('01', 'UNID02  ', 'S', '0000000099', 'C', '00001', '20240105');\n"
           "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
           "ANRMC_DATA_CHE) VALUES ('01', 'UNID01  ', '0000000005', 'F', '00002', '20240110');\n"
           "INSERT INTO VNDAOECD (EMPRESA, UNIDADE, NUMERO_OE, STATUS_OE, TIPO_EMPRESA, COD_EMPRESA, DATA_EMISSAO_OE) "
           "VALUES ('01', 'UNID01  ', '0000000610', 'L', 'C', '00001', '20241205'), "
           "('01', 'UNID01  ', '0000000611', 'F', 'C', '00001', '20241206');\n"
           "INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, "
           "ANFTR_SEQUENCIA, ANFTR_LOTE, ANFTR_QTD_ESTOQUE) VALUES "
           "('01', 'UNID01  ', 'S', '0000000070', '01', '001', 'LT-1           ', -6), "
           "('01', 'UNID01  ', 'S', '0000000070', '01', '002', 'LT-2           ', -4), "
           "('01', 'UNID01  ', 'S', '0000000070', '02', '001', 'LT-1           ', -1), "
           "('01', 'UNID01  ', 'S', '0000000070', '02', '002', 'LT-3           ', -2), "
           "('01', 'UNID01  ', 'S', '0000000068', '01', '001', 'LT-9           ', -1);\n"
           "INSERT INTO ENGAFORV (AFORV_COD_ITEM, AFORV_REV_ITEM, AFORV_REV_FO, AFORV_DATA_REV, AFORV_DATA_EFET) "
           "VALUES ('ITEM-A          ', '01', '01', '20250315', '20250401'), "
           "('ITEM-A          ', '01', '02', '20250601', '00000000'), "
           "('ITEM-A          ', '02', '03', '20250701', '00000000'), "
           "('ITEM-B          ', '01', '04', '20250701', '00000000');\n"
           "INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO) VALUES ('AT', 'N'), ('IN', 'S');\n"
           // Places of the purchase orders; the additional addresses of two
           // customers.
           "INSERT INTO SUPALOCL (ALOCL_CODIGO, ALOCL_DESCRICAO) VALUES ('01', 'DEPOSITO CENTRAL');\n"
           "INSERT INTO VNDAEMEN (AEMEN_TIPO, AEMEN_CODIGO, AEMEN_ENDERECO_COD, AEMEN_ENDERECO, AEMEN_NUMERO, "
           "AEMEN_CIDADE, AEMEN_ESTADO) VALUES ('C', '00001', '01', 'RUA DAS FLORES', '100', 'CAMPINAS', 'SP'), "
           "('C', '00009', '02', 'RUA OUTRA', '1', 'SANTOS', 'SP');\n";
}

class RegisterListsTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
    }
    void TearDown() override {
        for (const outside::RegisterListDef& d : outside::register_lists()) cancel(path_of(d));
        DbTest::TearDown();
    }
    static std::string path_of(const outside::RegisterListDef& d) {
        return "PGMS\\LKP\\" + std::string(d.window) + ".DLL";
    }
    // The opener's area: its START-MODE, the partner type, the parent's
    // key and a key that the list may hand back over.
    CommonArea opener(const outside::RegisterListDef& d, const Expected& e) {
        CommonArea a = caller_area(std::string_view(db->database_type, 15));
        a.start_mode.data()[0] = e.mode;
        std::string key(196, '#');
        if (d.kind_position) key[d.kind_position - 1] = e.kind;
        for (const auto& [position, bytes] : e.given) key.replace(position - 1, bytes.size(), bytes);
        a.start_key.set(key);
        return a;
    }
    // The codes of the rows shown.
    static std::vector<std::string> codes(const std::string& block) { return erp::testing::register_list_codes(block); }

    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
};

TEST_P(RegisterListsTest, EveryListShowsItsRegisterAndEnterHandsTheChosenCodeBack) {
    for (const outside::RegisterListDef& d : outside::register_lists()) {
        const std::string id(d.window);
        SCOPED_TRACE(id);
        ASSERT_TRUE(kExpected.count(id)) << "no case for " << id;
        const Expected& e = kExpected.at(id);
        CommonArea area = opener(d, e);
        std::string key(area.start_key.str());
        const std::size_t shown = fe.screens().size();
        fe.step('C', "CARREGA-GRUPO", {})
            .step('C', "DEVOLVE", {{kCode, pad(e.first, 20)}})
            .step(' ', "", {closing(kMode)});
        call(path_of(d), area, db->env_handle, db->conn_handle);
        ASSERT_GE(fe.screens().size(), shown + 2);
        const std::string& block = fe.screen_at(shown + 1).data;
        const std::vector<std::string> listed = codes(block);
        ASSERT_FALSE(listed.empty()) << "RESULT " << block.substr(156, 5);
        EXPECT_EQ(listed.front(), e.first);
        EXPECT_EQ(block.substr(kRows + 20, e.description.size()), e.description);
        if (!e.left_out.empty()) { EXPECT_EQ(std::count(listed.begin(), listed.end(), e.left_out), 0); }
        // The code in the opener's positions (in blanks over the whole of a
        // wider field, and the mark of a choice for an opener that asks for
        // it), the rest of its key as it was.
        const std::size_t back = std::max(d.code_width, d.hand_back_width);
        key.replace(d.key_position - 1, back, pad(e.first, back));
        if (d.chosen_position) key[d.chosen_position - 1] = 'S';
        EXPECT_EQ(area.start_key.str(), key);
    }
}

TEST_P(RegisterListsTest, EscHandsNothingBack) {
    for (const outside::RegisterListDef& d : outside::register_lists()) {
        SCOPED_TRACE(std::string(d.window));
        const Expected& e = kExpected.at(std::string(d.window));
        CommonArea area = opener(d, e);
        const std::string before(area.start_key.str());
        fe.step('C', "CARREGA-GRUPO", {}).step(' ', "", {{kCode, pad(e.first, 20)}, closing(kMode)});
        call(path_of(d), area, db->env_handle, db->conn_handle);
        EXPECT_EQ(area.start_key.str(), before);
    }
}

// The code typed narrows a list by the start of the code, the description
// by any part of it. The production orders
// are a register of lines, one row per order: the description narrows the
// lines before they are grouped, so an order is listed when one of its
// operations matches, with that operation's text. A list of a document's
// lines, an item's lots or a supplier's orders shows those of the opener's
// key only, and nothing for a blank key.
TEST_P(RegisterListsTest, TheCodeAndTheDescriptionNarrowTheList) {
    struct Case {
        std::string window, code, description;
        std::vector<std::string> listed;
        std::string first_description;
        const char* parent = nullptr;  // the opener's key, when not the list's usual one
    };
    const Case cases[] = {
        {"LKPW0005", "", "", {"00002", "00003"}, "FORNECEDOR UM"},
        {"LKPW0005", "", "dois", {"00003"}, "FORNECEDOR DOIS"},
        {"LKPW0005", "00002", "", {"00002"}, "FORNECEDOR UM"},
        {"LKPW0005", "0000", "", {"00002", "00003"}, "FORNECEDOR UM"},  // by the start of the code
        {"LKPW0005", "00003", "um", {}, ""},
        {"LKPW0130", "5", "", {"50", "51", "52", "53", "54", "55"}, "Sa\xED" "da Tributada"},
        {"LKPW0093", "", "", {"0000000007", "0000000008"}, "CORTE"},
        {"LKPW0093", "", "dobra", {"0000000007"}, "DOBRA"},
        {"LKPW0093", "", "SOLDA", {"0000000008"}, "SOLDA"},
        {"LKPW0093", "", "PINTURA", {}, ""},
        {"LKPW0130", "5_", "", {"50", "51", "52", "53", "54", "55"}, "Sa\xED" "da Tributada"},
        {"LKPW0066", "", "", {"LT-1", "LT-2"}, "Lote de componente"},
        {"LKPW0066", "", "", {}, "", ""},
        {"LKPW0067", "", "", {"001", "002"}, "ITEM-A PARAFUSO"},
        {"LKPW0067", "", "porca", {"002"}, "ITEM-B PORCA"},
        {"LKPW0067", "", "", {"009"}, "ITEM-B PORCA", "0000000002"},
        {"LKPW0067", "", "", {}, "", ""},
        {"LKPW0106", "", "", {"N00000001000101", "N00000001000102"}, "ITEM-A PARAFUSO"},
        {"LKPW0106", "", "", {"N00000003000101"}, "", "F00003"},
        {"LKPW0121", "", "importa", {"1", "3", "5", "6", "8"}, "Estrangeira - Importa\xE7\xE3o direta, exceto a indicada no c"},
        {"LKPW0100", "S0000000069", "", {"S0000000069"}, "            C 00001 CLIENTE UM"},  // a date of zeros: blank
        {"LKPW0100", "", "cliente um", {"S0000000070", "S0000000069", "S0000000068"}, "15/12/2023  C 00001 CLIENTE UM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window + " [" + c.code + "] [" + c.description + "]");
        const outside::RegisterListDef* d = outside::register_list(c.window);
        ASSERT_NE(d, nullptr);
        Expected e = kExpected.at(c.window);
        if (c.parent) e.given = {{d->parents[0].position, pad(c.parent, d->parents[0].width)}};
        CommonArea area = opener(*d, e);
        const std::size_t shown = fe.screens().size();
        fe.step('C', "CARREGA-GRUPO",
                {{kCode, pad(c.code, 20)}, {kDescription, pad(c.description, 40)}, {kPosition, "000000000"}})
            .step(' ', "", {closing(kMode)});
        call(path_of(*d), area, db->env_handle, db->conn_handle);
        ASSERT_GE(fe.screens().size(), shown + 2);
        const std::string& block = fe.screen_at(shown + 1).data;
        EXPECT_EQ(codes(block), c.listed);
        EXPECT_EQ(block.substr(kRows + 20, 55), pad(c.first_description, 55));
    }
}

// A parent's key the opener has left in blanks or zeros (no supplier or
// item chosen yet) narrows nothing; a supplier's item codes come one row
// per code, without the quotations that have none.
TEST_P(RegisterListsTest, AParentNotChosenYetNarrowsNothing) {
    struct Case {
        std::string window;
        std::vector<std::pair<std::size_t, std::string>> given;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"LKPW0150", {{1, "F00002"}, {7, std::string(16, ' ')}}, {"ARR-M8-ZN", "PRC-1"}},
        {"LKPW0150", {{1, "F00000"}, {7, kItemA}}, {"ARR-M8-ZN", "XYZ-9"}},
        {"LKPW0040", {{2, kItemA}, {83, "F00000"}}, {"10122026", "05122026", "01112026", "01092026"}},
        {"LKPW0163", {{1, std::string(16, ' ')}}, {"A1", "B2", "C3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window + " " + c.given.front().second);
        const outside::RegisterListDef* d = outside::register_list(c.window);
        ASSERT_NE(d, nullptr);
        Expected e = kExpected.at(c.window);
        e.given = c.given;
        CommonArea area = opener(*d, e);
        const std::size_t shown = fe.screens().size();
        fe.step('C', "CARREGA-GRUPO", {}).step(' ', "", {closing(kMode)});
        call(path_of(*d), area, db->env_handle, db->conn_handle);
        ASSERT_GE(fe.screens().size(), shown + 2);
        EXPECT_EQ(codes(fe.screen_at(shown + 1).data), c.listed);
    }
}

// A supplier's item code is kept in 50 characters and a row shows 20: the
// row shows its start, and Enter hands the whole code back over the
// opener's 50 characters.
TEST_P(RegisterListsTest, ACodeLongerThanTheRowShowsGoesBackWhole) {
    const outside::RegisterListDef* d = outside::register_list("LKPW0150");
    ASSERT_NE(d, nullptr);
    Expected e = kExpected.at("LKPW0150");
    e.given = {{1, "F00003"}, {7, "ITEM-B          "}};
    CommonArea area = opener(*d, e);
    std::string key(area.start_key.str());
    const std::size_t shown = fe.screens().size();
    fe.step('C', "CARREGA-GRUPO", {})
        .step('C', "DEVOLVE", {{kCode, "FORNECEDOR-CODIGO-LO"}})
        .step(' ', "", {closing(kMode)});
    call(path_of(*d), area, db->env_handle, db->conn_handle);
    ASSERT_GE(fe.screens().size(), shown + 2);
    EXPECT_EQ(codes(fe.screen_at(shown + 1).data), std::vector<std::string>{"FORNECEDOR-CODIGO-LO"});
    key.replace(22, 50, pad("FORNECEDOR-CODIGO-LONGO-12345", 50));
    EXPECT_EQ(area.start_key.str(), key);
}

// The lists of documents and of a document's rows narrow by what the opener
// passes: the invoice lookup (START-MODE "1") lists invoices of either kind
// and no receiving note; a receiving note's reference (START-MODE "2") lists
// the documents of the kind it names, or all of them; an invoice's lots are
// those of the line the key names, or of every line with "00"; an item's
// sheet revisions those of the item revision, or of every revision of the
// item while the revision is blank. Documents (receiving notes too) come
// newest first; the other unit's never.
TEST_P(RegisterListsTest, DocumentListsNarrowToWhatTheOpenerNames) {
    struct Case {
        std::string window;
        char mode, kind;
        std::vector<std::pair<std::size_t, std::string>> key;
        std::vector<std::string> listed;
        std::string first_description;
    };
    const std::string item = pad("ITEM-A", 16);
    const Case cases[] = {
        {"LKPW0100", '1', ' ', {}, {"S0000000070", "S0000000069", "S0000000068", "E0000000071"},
         "15/12/2023  C 00001 CLIENTE UM"},
        {"LKPW0100", '1', 'E', {}, {"E0000000071"}, "05/01/2024  F 00002"},
        {"LKPW0100", '2', 'N', {}, {"N0000000005", "N0000000001"}, "10/01/2024  F 00002"},
        {"LKPW0100", '2', ' ', {}, {"S0000000070", "S0000000069", "S0000000068", "N0000000005", "N0000000001", "E0000000071"},
         "15/12/2023"},
        {"LKPW0094", '1', ' ', {}, {"0000000005", "0000000001"}, "NF  FORNECEDOR UM"},
        {"LKPW0118", '1', ' ', {{1, "S0000000070"}, {47, "00"}}, {"LT-1", "LT-2", "LT-3"}, "Linha 01"},
        {"LKPW0118", '2', ' ', {{1, "S0000000070"}, {47, "02"}}, {"LT-1", "LT-3"}, "Linha 02"},
        {"LKPW0118", '2', ' ', {{1, "E0000000070"}, {47, "01"}}, {}, ""},
        {"LKPW0046", '1', ' ', {{2, item}, {78, "02"}}, {"03"}, "Revisada em 01/07/2025, em aberto"},
        {"LKPW0046", '1', ' ', {{2, item}, {78, "  "}}, {"03", "02", "01"}, "Revisada em 01/07/2025"},
        {"LKPW0046", '1', ' ', {{2, item}, {78, "01"}}, {"02", "01"}, "Revisada em 01/06/2025, em aberto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window + " mode [" + c.mode + "] kind [" + c.kind + "]");
        const outside::RegisterListDef* d = outside::register_list(c.window);
        ASSERT_NE(d, nullptr);
        Expected e;
        e.mode = c.mode;
        e.kind = c.kind;
        e.given = c.key;
        CommonArea area = opener(*d, e);
        const std::size_t shown = fe.screens().size();
        fe.step('C', "CARREGA-GRUPO", {}).step(' ', "", {closing(kMode)});
        call(path_of(*d), area, db->env_handle, db->conn_handle);
        ASSERT_GE(fe.screens().size(), shown + 2);
        const std::string& block = fe.screen_at(shown + 1).data;
        EXPECT_EQ(codes(block), c.listed);
        EXPECT_EQ(block.substr(kRows + 20, c.first_description.size()), c.first_description);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RegisterListsTest);

}  // namespace
}  // namespace erp::lkp::testing
