// SLSI0002 on a database: whole runs into one lot file, its name, its
// recording, and the runs that must leave no file and record nothing.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0002.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00125.hpp"
#include "routines/INS/DA026N01.hpp"
#include "routines/SLS/SLSI0001.hpp"
#include "routines/SLS/SLSI0002.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/pgms/SLS/nfe_record_rig.hpp"
#include "tests/pgms/SLS/nfe_run_rig.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/nfe_checker.hpp"
#include "tests/support/overlapping_runs.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::slsi0002_run_test {
namespace {

namespace slsi0002_run {

namespace fs = std::filesystem;

using erp::testing::expect_golden;
using erp::testing::file_bytes;

fs::path golden(const std::string& name) { return erp::testing::source_path("tests/pgms/SLS/golden/slsi0002/" + name); }

constexpr std::string_view kRegisters = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('C', '00001', '012345678000190', '00000000000', 'J', 'METALURGICA BOA VISTA LTDA                             ', 'BOA VISTA           ', '12.345.678-9   ', 'AVENIDA DAS INDUSTRIAS                  ', 1500, 'DISTRITO INDUSTRIAL           ', 13087000, 'CAMPINAS                      ', 'SP', 'BR');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL) VALUES ('C', '00001', 'S', '0');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUÇÃO & CIA                                ');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO) VALUES ('01', 'MATRIZ  ', '07', '30 DIAS             ', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, MODA_COND_ENTREGA) VALUES ('01', 'CIF                 ', '0 ', '0');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_INDPRES, ATINF_PERC_REDUTOR) VALUES ('01', 'MATRIZ  ', 'VND', '55', '1', '1', 0);
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE) VALUES ('1  ', '001');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS                      ', '3509502');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'ROLAMENTO RIGIDO DE ESFERAS 6204                       ', 'PC  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV) VALUES ('01', 'MATRIZ  ', 'ROL-6204        ', '84829900       ', 1);
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'MATRIZ  ', '84829900       ', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '5101', '5101    ', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '1201', '1201    ', 'N', 'N');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'UN    ');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'MATRIZ  ', 'LNE', '0000000122');
)SQL";

std::string invoice_sql(std::string_view type, std::string_view number) {
    // An entry's line under an entry's fiscal code (1201), as the authority
    // requires.
    const std::string_view cfop = type == "E" ? "1201" : "5101";
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, "
        "ANFCD_DATA_CAD, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_CONTROLE, ANFCD_LOTE_NFE) VALUES "
        "('01', 'MATRIZ  ', '{}', '{}', 'C', '00001', '20200305', '5101    ', 'VND', '1  ', 'SP', '20200301', "
        "'20200306', '01', '07', '0000000555', '0000000000');\n"
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
        "ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, "
        "ANFLN_VALOR_ICMS, ANFLN_VALOR_LINHA, ANFLN_MOD_BCICMS, ANFLN_IND_TOT, ANFLN_NBMSH) VALUES ('01', "
        "'MATRIZ  ', '{}', '{}', '01', 'ROL-6204        ', 'PC  ', '{}', '0', '00', 'P', 10, 10, 12.5, 125, 18, "
        "125, 22.5, 125, '3', '1', '8482.99.00     ');\n",
        type, number, type, number, cfop);
}

using nfe_record_rig::run_parameters;

class TextRun : public nfe_run_rig::RunTest {
protected:
    TextRun() : RunTest("SLSI0002", "ENVIO", "VNDRCNFT") {}
    std::string fixture_sql() const override { return std::string(kRegisters); }

    fs::path lot_file(std::string_view lot = "0000000123") const {
        return folder() / (std::string(lot) + "-env-lot.TXT");
    }
    // A lot file against its golden file, its records checked by their layout.
    void expect_lot(const std::string& lot, std::string_view name) const {
        EXPECT_EQ(erp::testing::nfe_check::text_problems(lot), "") << name;
        expect_golden(lot, golden(std::string(name)));
    }
    // What a run records: each header's lot, the attachment rows, the lot number.
    std::string recorded() const {
        return query("SELECT ANFCD_NUM_NOTA || ANFCD_LOTE_NFE FROM VNDANFCD ORDER BY ANFCD_NUM_NOTA") +
               query("SELECT COUNT(*) FROM VNDANFAN") +
               query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'LNE'");
    }
};

TEST_P(TextRun, WritesTheListedInvoicesIntoOneLotFileAndRecordsIt) {
    add(invoice_sql("S", "0000000123") + invoice_sql("E", "0000000124"));
    // The folder with its final backslash keeps one.
    ASSERT_EQ(run(run_parameters(folder().string() + "\\", {"S 0000000123", "E 0000000124"})), "00000");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"0000000123-env-lot.TXT"});
    expect_lot(file_bytes(lot_file()), "two_invoices.TXT");
    EXPECT_EQ(recorded(), "00000001230000000123|00000001240000000123|2|0000000123|");
    EXPECT_EQ(query("SELECT ANFAN_ARQUIVO FROM VNDANFAN WHERE ANFAN_NUM_NOTA = '0000000124'"),
              folder().string() + "\\0000000123-env-lot.TXT|");
    EXPECT_EQ(query("SELECT ANFAN_DESCRICAO FROM VNDANFAN WHERE ANFAN_NUM_NOTA = '0000000124'"),
              "ARQUIVO TEXTO DA NFE EMITIDO|");
    // The log names the file and how many invoices it holds.
    expect_golden(file_bytes(print_file()), golden("lot_written.txt"));
    EXPECT_FALSE(fs::exists(param_file()));
    EXPECT_EQ(progress_, (std::vector<std::string>{"0/2 S 0000000123", "1/2 E 0000000124", "2/2 "}));

    // A second run under the same lot finds its file there: nothing more.
    add("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000122' WHERE ANUMS_SERIE = 'LNE';");
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "01443");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"0000000123-env-lot.TXT"});
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'LNE'"), "0000000122|");
}

TEST_P(TextRun, AFolderEndingInTwoBackslashesLosesOnlyOne) {
    // Only the last backslash goes: the name keeps two before the lot and
    // the file still lands in the folder.
    add(invoice_sql("S", "0000000123"));
    ASSERT_EQ(run(run_parameters(folder().string() + "\\\\", {"S 0000000123"})), "00000");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"0000000123-env-lot.TXT"});
    EXPECT_EQ(query("SELECT ANFAN_ARQUIVO FROM VNDANFAN WHERE ANFAN_NUM_NOTA = '0000000123'"),
              folder().string() + "\\\\0000000123-env-lot.TXT|");
    EXPECT_EQ(recorded(), "00000001230000000123|1|0000000123|");
}

// The kinds of invoice of the layout, answered by the look-ups' own
// tables: a sale with pick-up and delivery places, an e-mail address, the
// customer's code of an item, observation lines and a lot-controlled
// medicine; an entry invoice with import declarations.
constexpr std::string_view kKinds = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('MED-DIPI        ', 'DIPIRONA 500 MG                                        ', 'PC  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV) VALUES ('01', 'MATRIZ  ', 'MED-DIPI        ', '84829900       ', 1);
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES ('C', '00001', 'S', 'NFE-ENVIO01         ', 'nfe@boavista.com.br                               ');
INSERT INTO VNDAITCL (AITCL_TIPO, AITCL_CODIGO, AITCL_COD_ITEM, AITCL_COD_CLIENTE) VALUES ('C', '00001', 'ROL-6204        ', 'BV-6204                                           ');
INSERT INTO ENGAITNF (AITNF_COD_ITEM, AITNF_GTIN, AITNF_GTIN_TRIB, AITNF_DESCRICAO, AITNF_CONTROLA_LOTE, AITNF_COD_ANVISA, AITNF_PRECO_MAXIMO) VALUES ('MED-DIPI        ', '7891058001155   ', '17891058001152  ', 'DIPIRONA SÓDICA 500 MG                                 ', 'S', '1058300120016', 12.35);
INSERT INTO VNDANFLT (ANFLT_EMPRESA, ANFLT_UNIDADE, ANFLT_TIPO_NOTA, ANFLT_NUM_NOTA, ANFLT_LINHA_NOTA, ANFLT_LOTE, ANFLT_VALIDADE, ANFLT_FABRICACAO, ANFLT_QUANTIDADE) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', '02', 'DP2611A        ', '20281130', '20261105', 6), ('01', 'MATRIZ  ', 'S', '0000000130', '02', 'DP2611B        ', '20281215', '20261120', 4);
INSERT INTO VNDAEMEN (AEMEN_TIPO, AEMEN_CODIGO, AEMEN_ENDERECO_COD, AEMEN_ENDERECO, AEMEN_NUMERO, AEMEN_COMPLEMENTO, AEMEN_BAIRRO, AEMEN_CEP, AEMEN_CIDADE, AEMEN_ESTADO, AEMEN_PAIS, AEMEN_CGC_CPF, AEMEN_CGC, AEMEN_CPF) VALUES ('C', '00001', '01', 'RODOVIA ANHANGUERA KM 104               ', '00042', 'GALPÃO 3  ', 'JARDIM SANTA CLARA            ', '13181001', 'CAMPINAS                      ', 'SP', 'BR', 'J', '045987654000202', '00000000000'), ('C', '00001', '02', 'AVENIDA CORRIENTES                      ', '01234', 'PISO 5    ', 'SAN NICOLÁS                   ', '00000000', 'BUENOS AIRES                  ', 'EX', 'AR', 'F', '000000000000000', '12345678909');
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', '01', '01', 'ENTREGA NO GALPÃO 3                                    '), ('01', 'MATRIZ  ', 'S', '0000000130', '01', '03', 'PEDIDO DO CLIENTE                                      ');
INSERT INTO VNDANFDI (ANFDI_EMPRESA, ANFDI_UNIDADE, ANFDI_TIPO_NOTA, ANFDI_NUM_NOTA, ANFDI_LINHA_NOTA, ANFDI_NUM_GUIA, ANFDI_TIPO_GUIA, ANFDI_DATA_GUIA, ANFDI_DATA_DESEMB, ANFDI_LOCAL_DESEMB, ANFDI_UF_DESEMB, ANFDI_VIA_TRANSP, ANFDI_VALOR_AFRMM, ANFDI_TIPO_IMPO, ANFDI_CNPJ_TERC, ANFDI_UF_TERC, ANFDI_TIPO_EXP, ANFDI_COD_EXP) VALUES ('01', 'MATRIZ  ', 'E', '0000000131', '01', '2012345678     ', '1', '20200115', '20200120', 'SANTOS              ', 'SP', '01', 10.50, '1', '              ', '  ', '1', '00042'), ('01', 'MATRIZ  ', 'E', '0000000131', '01', '2098765432     ', '4', '20200116', '20200121', 'SANTOS              ', 'SP', '01', 0, '2', '11222333000144', 'RJ', '1', '00043');
INSERT INTO VNDANFAI (ANFAI_EMPRESA, ANFAI_UNIDADE, ANFAI_TIPO_NOTA, ANFAI_NUM_NOTA, ANFAI_LINHA_NOTA, ANFAI_NUM_GUIA, ANFAI_NRO_ADICAO, ANFAI_SEQ_ADICAO, ANFAI_TIPO_FABR, ANFAI_COD_FABR, ANFAI_DRAWBACK, ANFAI_VALOR_DESC) VALUES ('01', 'MATRIZ  ', 'E', '0000000131', '01', '2012345678     ', '001', '00001', 'F', '00007', 'DRAW-1              ', 2.50), ('01', 'MATRIZ  ', 'E', '0000000131', '01', '2012345678     ', '001', '00002', 'F', '00007', '                    ', 0), ('01', 'MATRIZ  ', 'E', '0000000131', '01', '2012345678     ', '002', '00001', 'F', '00008', '                    ', 0);
UPDATE VNDANFCD SET ANFCD_END_RETI = '01', ANFCD_END_ENTR = '02' WHERE ANFCD_NUM_NOTA = '0000000130';
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA, ANFLN_MOD_BCICMS, ANFLN_IND_TOT, ANFLN_NBMSH, ANFLN_DET_ESP) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', '02', 'MED-DIPI        ', 'PC  ', '5101', '0', '41', 'P', 10, 10, 1.5, 15, 15, '3', '1', '30049099       ', 'K');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS) VALUES ('T', '00007', '004567890000155', '00000000000', 'J', 'TRANSPORTES SÃO CRISTÓVÃO & FILHOS                     ', 'SAO CRISTOVAO       ', '111.222.333.444', 'RUA DOS TRANSPORTADORES                 ', 77, 'VILA INDUSTRIAL               ', 13050000, 'CAMPINAS                      ', 'SP', 'BR');
UPDATE VNDANFCD SET ANFCD_TRANSP = '00007', ANFCD_OBS_TRNS = 'FPA4E21 SP123456789                                    ' WHERE ANFCD_NUM_NOTA = '0000000130';
INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_NUMERO, ANFVL_MARCA, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, ANFVL_PESO_BRUTO) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', '01', 'CX  ', 'CAIXA DE PAPELÃO     ', '1/2       ', 'BOA VISTA ', 2, 12.5, 13.75), ('01', 'MATRIZ  ', 'S', '0000000130', '02', '    ', '                     ', '          ', '          ', 0, 0, 0);
INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', '01', '20200305', '00', '                    ', 60), ('01', 'MATRIZ  ', 'S', '0000000130', '02', '20200404', '30', '30 DIAS             ', 80);
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'MATRIZ  ', 'S', '0000000130', 'ZZ', '01', 'ICMS RECOLHIDO POR SUBSTITUIÇÃO                        '), ('01', 'MATRIZ  ', 'S', '0000000130', '00', '01', 'PEDIDO 4471                                            '), ('01', 'MATRIZ  ', 'S', '0000000130', '00', '02', 'ENTREGAR NA PORTARIA 2                                 ');
)SQL";

TEST_P(TextRun, TheKindsOfInvoiceInOneLot) {
    add(invoice_sql("S", "0000000130") + invoice_sql("E", "0000000131") + std::string(kKinds));
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000130", "E 0000000131"})), "00000");
    expect_lot(file_bytes(lot_file()), "kinds.TXT");
}

// The item-tax records from the invoice lines: a sale whose product carries
// IPI, PIS with its ST and COFINS by quantity beside its ICMS, and whose
// service carries ISSQN without ICMS; a return of goods with IPI.
constexpr std::string_view kTaxes = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_INDPRES, ATINF_PERC_REDUTOR) VALUES ('01', 'MATRIZ  ', 'DEV', '55', '4', '1', 0);
UPDATE GRLACLFI SET ACLFI_COD_LST = '1401';
UPDATE VNDANFLN SET ANFLN_CST_IPI = '50', ANFLN_BASE_IPI = 125, ANFLN_PERC_IPI = 10, ANFLN_VALOR_IPI = 12.5, ANFLN_CST_PIS = '01', ANFLN_BASE_PIS = 125, ANFLN_PERC_PIS = 1.65, ANFLN_VALOR_PIS = 2.06, ANFLN_BASE_PISST = 125, ANFLN_PERC_PISST = 0.8, ANFLN_VALOR_PISST = 1, ANFLN_CST_COFINS = '03', ANFLN_VALOR_COFINS = 9.5, ANFLN_VALOR_LINHA = 138.5, ANFLN_CSOSN = '101', ANFLN_PERC_CREDSN = 1.25, ANFLN_VALOR_CREDSN = 1.56 WHERE ANFLN_NUM_NOTA = '0000000140';
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA, ANFLN_MOD_BCICMS, ANFLN_IND_TOT, ANFLN_NBMSH, ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_VALOR_COFINS, ANFLN_BASE_ISS, ANFLN_PERC_ISS, ANFLN_VALOR_ISS, ANFLN_CSOSN) VALUES ('01', 'MATRIZ  ', 'S', '0000000140', '02', 'ROL-6204        ', 'PC  ', '5101', '0', '41', 'S', 1, 1, 200, 200, 200, '3', '1', '8482.99.00     ', '07', '49', 1.2, 200, 5, 10, '400');
UPDATE VNDANFCD SET ANFCD_TIPO_OPER = 'DEV' WHERE ANFCD_NUM_NOTA = '0000000141';
UPDATE VNDANFLN SET ANFLN_CST_IPI = '00', ANFLN_BASE_IPI = 125, ANFLN_PERC_IPI = 10, ANFLN_VALOR_IPI = 12.5, ANFLN_VALOR_LINHA = 137.5, ANFLN_CSOSN = '500', ANFLN_BASE_SUBST = 125, ANFLN_PERC_SUBST = 18, ANFLN_VALOR_SUBST = 22.5 WHERE ANFLN_NUM_NOTA = '0000000141';
)SQL";

TEST_P(TextRun, TheItemTaxRecordsInOneLot) {
    add(invoice_sql("S", "0000000140") + invoice_sql("S", "0000000141") + std::string(kTaxes));
    const std::vector<std::string> listed{"S 0000000140", "S 0000000141"};
    ASSERT_EQ(run(run_parameters(folder().string(), listed)), "00000");
    expect_lot(file_bytes(lot_file()), "taxes.TXT");
    // The same invoices of a Simples Nacional issuer.
    NfeRunParameters simples = run_parameters(folder().string(), listed);
    simples.tax_regime.set("1");
    ASSERT_EQ(run(simples), "00000");
    expect_lot(file_bytes(lot_file("0000000124")), "taxes_simples.TXT");
}

// Asked by the run, the installments are registered and committed before
// the bill is read: what the registration writes is on the invoice.
TEST_P(TextRun, InstallmentsRegisteredBeforeTheBillIsRead) {
    add(invoice_sql("S", "0000000123"));
    std::vector<std::string> dates;
    ScopedFake registration{routines::CHK00125, [&](Args a) {
                                dates.push_back(std::string(a[3].str()) + " " + std::string(a[4].str()));
                                return db->exec("INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, "
                                                "ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_VALOR) "
                                                "VALUES ('01', 'MATRIZ  ', 'S', '0000000123', '01', '20200405', "
                                                "125);")
                                           .empty()
                                           ? 0
                                           : -1;
                            }};
    NfeRunParameters p = run_parameters(folder().string(), {"S 0000000123"});
    p.billing_flag.set("1");
    ASSERT_EQ(run(p), "00000");
    EXPECT_EQ(dates, std::vector<std::string>{"05032020 01032020"});
    const std::string lot = file_bytes(lot_file());
    EXPECT_NE(lot.find("\r\nY\r\nY02|123|125.00||125.00\r\nY07|001|2020-04-05|125.00\r\n"), std::string::npos) << lot;
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFPC"), "1|");
}

TEST_P(TextRun, ACountOfZeroWritesNoFileButAdvancesTheLot) {
    ASSERT_EQ(run(run_parameters(folder().string(), {})), "00000");
    EXPECT_TRUE(files_in_folder().empty());
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'LNE'"), "0000000123|");
}

TEST_P(TextRun, RunsThatCannotWriteEveryInvoiceLeaveNoFileAndRecordNothing) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000125"));
    const std::string before = recorded();
    struct Case {
        std::string why;
        NfeRunParameters params;
        std::string result;
        bool failing_insert = false;
    };
    std::vector<std::string> many(101, "S 0000000123");
    NfeRunParameters too_many = run_parameters(folder().string(), many);
    too_many.invoice_count.set("101");
    NfeRunParameters bad_count = run_parameters(folder().string(), {"S 0000000123"});
    bad_count.invoice_count.set("1 ");
    NfeRunParameters short_list = run_parameters(folder().string(), {"S 0000000123"});
    short_list.invoice_count.set("002");
    NfeRunParameters registering = run_parameters(folder().string(), {"S 0000000123", "S 0000000125"});
    registering.billing_flag.set("1");
    const Case cases[] = {
        {"the second invoice's installments not registered", registering, "01444"},
        {"101 listed", too_many, "01444"},
        {"the second attachment row refused", run_parameters(folder().string(), {"S 0000000123", "S 0000000125"}),
         "01443", true},
        {"count not three digits", bad_count, "01443"},
        {"a listed entry missing", short_list, "01443"},
        {"blank folder", run_parameters("   ", {"S 0000000123"}), "01472"},
        {"missing folder", run_parameters((work_.path() / "NADA").string(), {"S 0000000123"}), "01472"},
        {"folder too long", run_parameters(folder().string() + std::string(80, 'x'), {"S 0000000123"}), "01472"},
    };
    for (const Case& c : cases) {
        int inserts = 0;
        std::optional<ScopedFake> failing;
        if (c.failing_insert)
            failing.emplace(routines::DA026N01, [&inserts](Args) { return ++inserts == 2 ? -1 : 0; });
        // A registration that writes and then fails, for the second invoice:
        // what it wrote must not stay.
        int registrations = 0;
        ScopedFake registration{routines::CHK00125, [&](Args a) {
                                    if (++registrations < 2) return 0;
                                    EXPECT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_LOTE_NFE = '0000000999' WHERE "
                                                       "ANFCD_NUM_NOTA = '" + std::string(a[2].str()) + "';"),
                                              "");
                                    return -1;
                                }};
        EXPECT_EQ(run(c.params), c.result) << c.why;
        EXPECT_TRUE(files_in_folder().empty()) << c.why;
        EXPECT_EQ(recorded(), before) << c.why;
        EXPECT_FALSE(fs::exists(param_file())) << c.why;
        if (c.why == "101 listed") {
            ASSERT_FALSE(progress_.empty());
            EXPECT_EQ(progress_.back(), "100/100 ");
        }
    }
}

// An invoice the layout cannot state (not stored, a line whose value is
// not its quantity times its price, an IPI or ICMS situation without its
// group, a due date that does not exist or comes before the emission, an
// instalment of no value) is left out
// of the lot, named with what is wrong; the lot holds the others, counted
// in its first line, and the run answers 02146.
TEST_P(TextRun, AnInvoiceLeftOutIsNamedAndTheLotHoldsTheOthers) {
    struct Case {
        std::string why, sql, named;  // sql: what invoice 125 holds besides its line
    };
    const std::string bill = "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, "
                             "ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', 'S', "
                             "'0000000125', '01', ";
    const Case cases[] = {
        {"not stored", "DELETE FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000125';\n"
                       "DELETE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000125';\n",
         "NOTA FISCAL NAO ENCONTRADA"},
        {"no unit price", "UPDATE VNDANFLN SET ANFLN_VALOR_UNIT = NULL WHERE ANFLN_NUM_NOTA = '0000000125';\n",
         "LINHA 01: QUANTIDADE 10.000 X VALOR UNITARIO 0.00 DIFERE DO VALOR DA LINHA 125.00"},
        {"an unknown IPI situation",
         "UPDATE VNDANFLN SET ANFLN_CST_IPI = '77', ANFLN_BASE_IPI = 125, ANFLN_PERC_IPI = 10, ANFLN_VALOR_IPI = "
         "12.5, ANFLN_VALOR_LINHA = 137.5 WHERE ANFLN_NUM_NOTA = '0000000125';\n",
         "LINHA 01: CST DO IPI 77 SEM GRUPO NA NF-E"},
        {"a due date that does not exist", bill + "'20270231', 125);\n",
         "PARCELA 01 COM DATA DE VENCIMENTO INEXISTENTE 31/02/2027"},
        {"a due date before the emission", bill + "'20200304', 125);\n",
         "PARCELA 01 VENCE EM 04/03/2020, ANTES DA EMISSAO 05/03/2020"},
        {"an instalment of no value", bill + "'20200405', 0);\n" + bill.substr(0, bill.size() - 6) + "'02', '20200505', 125);\n",
         "PARCELA 01 SEM VALOR"},
        {"a line of an unknown ICMS situation",
         "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '99' WHERE ANFLN_NUM_NOTA = '0000000125';\n",
         "LINHA 01: CST DO ICMS 99 SEM GRUPO NA NF-E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        add("DELETE FROM VNDANFCD;\nDELETE FROM VNDANFLN;\nDELETE FROM VNDANFPC;\nDELETE FROM VNDANFAN;\n"
            "UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000122' WHERE ANUMS_SERIE = 'LNE';\n");
        for (const auto& f : fs::directory_iterator(folder())) fs::remove(f.path());
        add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000125") + c.sql);
        EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "S 0000000125"})), "02146");
        const std::string log = file_bytes(print_file());
        EXPECT_NE(log.find("NOTA FISCAL S 0000000125 NAO GERADA: " + c.named), std::string::npos) << log;
        EXPECT_NE(log.find("ARQUIVO TEXTO GERADO E REGISTRADO: 0000000123-env-lot.TXT COM 1 NOTA(S) FISCAL(IS)"),
                  std::string::npos)
            << log;
        const std::string lot = file_bytes(lot_file());
        EXPECT_EQ(erp::testing::nfe_check::text_problems(lot), "");
        EXPECT_TRUE(lot.starts_with("NOTAFISCAL|1\r\n")) << lot;
        EXPECT_EQ(lot.find("|125|"), std::string::npos) << lot;
        EXPECT_EQ(query("SELECT ANFCD_NUM_NOTA || ANFCD_LOTE_NFE FROM VNDANFCD ORDER BY ANFCD_NUM_NOTA"),
                  c.why == "not stored" ? "00000001230000000123|" : "00000001230000000123|00000001250000000000|");
    }
    // Every listed invoice left out: no file and no lot drawn.
    for (const auto& f : fs::directory_iterator(folder())) fs::remove(f.path());
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000125"})), "02146");
    EXPECT_TRUE(files_in_folder().empty());
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'LNE'"), "0000000123|");
}

TEST_P(TextRun, ACodeGivenOnEntryOnlyPrintsTheReportAndDeletesTheParameters) {
    add(invoice_sql("S", "0000000123"));
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123"}), "00077"), "00077");
    EXPECT_TRUE(files_in_folder().empty());
    expect_golden(file_bytes(print_file()), golden("empty_run.txt"));
    EXPECT_FALSE(fs::exists(param_file()));
    // No parameter file at all: 01442 and no report.
    EXPECT_EQ(run(nullptr), "01442");
    EXPECT_EQ(print_.trimmed(), "");
}

TEST_P(TextRun, TheLogReportOnThePrinterEndsWithOneEject) {
    const fs::path spooled = work_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    print_override_ = ":LP:";
    EXPECT_EQ(run(run_parameters(folder().string(), {})), "00000");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(print_.trimmed(), ":LP:");
    const std::string on_paper = file_bytes(spooled);
    EXPECT_TRUE(on_paper.starts_with("SLSI0002 01.35")) << on_paper;
    EXPECT_NE(on_paper.find("NAO HAVIAM REGISTROS A IMPRIMIR"), std::string::npos);
    EXPECT_EQ(std::count(on_paper.begin(), on_paper.end(), '\f'), 1);
    EXPECT_TRUE(on_paper.ends_with("\f\n") || on_paper.ends_with("\f")) << on_paper;
}

// Four runs started together, each with an invoice of its own: four lots,
// four files, each invoice with its own lot and one attachment row, and the
// series advanced by four.
TEST_P(TextRun, OverlappingRunsEachGetALotOfTheirOwn) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124") + invoice_sql("S", "0000000125") +
        invoice_sql("S", "0000000126"));
    const auto status = erp::testing::run_overlapping(db->config(), 4, [&](std::size_t i, erp::testing::RunSession& s) {
        const std::string record =
            nfe_record_rig::record_of(run_parameters(folder().string(), {fmt::format("S {:010}", 123 + i)}));
        const auto items = erp::testing::run_batch_program(
            routines::SLSI0002, {"01", "MATRIZ  "}, std::string_view(db->database_type, 15), s.env, s.conn,
            work_.path() / fmt::format("VNDLCNFE{}", i), &record, (work_.path() / fmt::format("REL{}", i)).string());
        return items.result.view() == "00000" ? 0 : 1;
    });
    EXPECT_EQ(status, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(files_in_folder(), (std::vector<std::string>{"0000000123-env-lot.TXT", "0000000124-env-lot.TXT",
                                                           "0000000125-env-lot.TXT", "0000000126-env-lot.TXT"}));
    EXPECT_EQ(query("SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'LNE'"), "0000000126|");
    EXPECT_EQ(query("SELECT COUNT(DISTINCT ANFCD_LOTE_NFE) FROM VNDANFCD"), "4|");
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "4|");
}

// Three runs started together over the same two invoices, each reaching
// its recording only once all have written their files: one lot holds them,
// the two other runs record nothing, leave no file and name both invoices.
TEST_P(TextRun, RunsAtOnceOverTheSameInvoicesPutThemInOneLot) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124"));
    const std::string record =
        nfe_record_rig::record_of(run_parameters(folder().string(), {"S 0000000123", "S 0000000124"}));
    erp::testing::SharedBarrier walked(3);
    const auto status = erp::testing::run_overlapping(db->config(), 3, [&](std::size_t i, erp::testing::RunSession& s) {
        pgms::batch_progress_observer() = [&](const pgms::BatchProgress& p) {
            if (p.total > 0 && p.done == p.total) walked.wait();
        };
        const auto items = erp::testing::run_batch_program(
            routines::SLSI0002, {"01", "MATRIZ  "}, std::string_view(db->database_type, 15), s.env, s.conn,
            work_.path() / fmt::format("VNDLCNFE{}", i), &record, (work_.path() / fmt::format("REL{}", i)).string());
        const std::string_view r = items.result.view();
        return r == "00000" ? 0 : r == "01444" ? 1 : 2;
    });
    std::vector<int> sorted = status;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 1}));
    const std::vector<std::string> files = files_in_folder();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(query("SELECT COUNT(DISTINCT ANFCD_LOTE_NFE) FROM VNDANFCD"), "1|");
    EXPECT_EQ(query("SELECT ANFCD_LOTE_NFE FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000123'"),
              files[0].substr(0, 10) + "|");
    EXPECT_EQ(query("SELECT COUNT(*) FROM VNDANFAN"), "2|");
    for (std::size_t i = 0; i < 3; ++i) {
        if (status[i] != 1) continue;
        const std::string log = file_bytes(work_.path() / fmt::format("REL{}", i));
        for (const char* n : {"0000000123", "0000000124"})
            EXPECT_NE(log.find(std::string("NOTA FISCAL S ") + n + " NAO GERADA: EMITIDA POR OUTRA EXECUCAO"),
                      std::string::npos)
                << log;
    }
}

// A lot file that cannot take its name: the report says why.
TEST_P(TextRun, ARecordingThatFailsSaysWhy) {
    add(invoice_sql("S", "0000000123"));
    std::ofstream(lot_file()) << "taken";
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "01443");
    EXPECT_NE(file_bytes(print_file()).find("O ARQUIVO TEXTO NAO PODE SER REGISTRADO E FOI REMOVIDO: JA EXISTE UM "
                                            "ARQUIVO 0000000123-env-lot.TXT"),
              std::string::npos)
        << file_bytes(print_file());
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"0000000123-env-lot.TXT"});
    EXPECT_EQ(file_bytes(lot_file()), "taken");
}

// A run that loses its database connection stops at the invoice that met
// the loss: one line names it, no invoice after it is named, no lot file
// stays and the run answers a failure.
TEST_P(TextRun, ALostConnectionStopsTheRunAtTheInvoiceThatMetIt) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124") + invoice_sql("S", "0000000125"));
    const std::string result = run_losing_connection_at(
        run_parameters(folder().string(), {"S 0000000123", "S 0000000124", "S 0000000125"}), "S 0000000124");
    EXPECT_NE(result, "00000");
    const std::string printed = file_bytes(print_file());
    EXPECT_NE(printed.find("NOTA FISCAL S 0000000124 NAO GERADA: CONEXAO COM O BANCO DE DADOS PERDIDA"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("0000000125"), std::string::npos) << printed;
    EXPECT_TRUE(files_in_folder().empty());
}

// An invoice with a line the selection cannot take (its item without
// fiscal data) is not written without it: it is left out of the lot, the
// line and what it lacks named, and the lot holds the other.
TEST_P(TextRun, AnInvoiceWithALineTheRunCannotWriteIsNamedAndLeftOutOfTheLot) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124") +
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('EST-ARRUELA     ', "
        "'ARRUELA', 'PC  ');\n"
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_TIPO_LINHA, "
        "ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES ('01', "
        "'MATRIZ  ', 'S', '0000000124', '02', 'EST-ARRUELA     ', 'PC  ', '5101', '0', '00', 'P', 50, 50, 1.2, 60, "
        "60);\n");
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "S 0000000124"})), "02146");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"0000000123-env-lot.TXT"});
    EXPECT_TRUE(file_bytes(lot_file()).starts_with("NOTAFISCAL|1\r\n"));
    const std::string log = file_bytes(print_file());
    EXPECT_NE(log.find("NOTA FISCAL S 0000000124 NAO GERADA: LINHA 02 (EST-ARRUELA): DADOS FISCAIS DO ITEM NAO"),
              std::string::npos)
        << log;
    EXPECT_EQ(recorded(), "00000001230000000123|00000001240000000000|1|0000000123|");
}

// A line whose CFOP does not fit the destination leaves its invoice out
// as the XML run does, the lot holding the other; the checker rejects a lot
// whose item states such a CFOP.
TEST_P(TextRun, AnInvoiceWhoseCfopDoesNotFitItsDestinationIsNamedAndLeftOutOfTheLot) {
    add(invoice_sql("S", "0000000123") + invoice_sql("S", "0000000124") +
        "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED, ACOFI_INTEGRA_ICMS, "
        "ACOFI_IPI_INT_SUBT) VALUES ('01', 'MATRIZ  ', '6101', '6101    ', 'N', 'N');\n"
        "UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '6101' WHERE ANFLN_NUM_NOTA = '0000000124';\n");
    EXPECT_EQ(run(run_parameters(folder().string(), {"S 0000000123", "S 0000000124"})), "02146");
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"0000000123-env-lot.TXT"});
    const std::string log = file_bytes(print_file());
    EXPECT_NE(log.find("NOTA FISCAL S 0000000124 NAO GERADA: LINHA 01: CFOP 6101 NAO CONFERE COM O DESTINO DA NF-E "
                       "(OPERACAO INTERNA)"),
              std::string::npos)
        << log;
    EXPECT_EQ(recorded(), "00000001230000000123|00000001240000000000|1|0000000123|");

    const std::string lot = file_bytes(lot_file());
    EXPECT_EQ(erp::testing::nfe_check::text_problems(lot), "");
    std::string moved = lot;
    moved.replace(moved.find("|5101|"), 6, "|6101|");
    EXPECT_NE(erp::testing::nfe_check::text_problems(moved).find("CFOP 6101 does not fit idDest 1"), std::string::npos);
}

// The XML file and the text layout of one invoice state one moment of
// issue, whichever runs first and however far apart the runs are.
TEST_P(TextRun, TheXmlFileAndTheTextLayoutStateOneMomentOfIssue) {
    add(invoice_sql("S", "0000000123"));
    const std::string record = nfe_record_rig::record_of(run_parameters(folder().string(), {"S 0000000123"}));
    const nfe_run_rig::Outcome xml_run = nfe_run_rig::run(routines::SLSI0001, *db, param_file(), &record,
                                                          (work_.path() / "VNDRCNFE").string());
    ASSERT_EQ(xml_run.items.result.view(), "00000");
    EXPECT_EQ(query("SELECT ANFCD_HORA_EMISSAO FROM VNDANFCD"), "101530|");
    clock_stamp_ = "202003051016450000000";
    ASSERT_EQ(run(run_parameters(folder().string(), {"S 0000000123"})), "00000");
    std::vector<std::string> xml;
    for (const auto& f : fs::directory_iterator(folder()))
        if (f.path().extension() == ".XML") xml.push_back(file_bytes(f.path()));
    ASSERT_EQ(xml.size(), 1u);
    EXPECT_NE(xml[0].find("<dhEmi>2020-03-05T10:15:30-03:00</dhEmi>"), std::string::npos);
    const std::string lot = file_bytes(lot_file());
    EXPECT_NE(lot.find("2020-03-05T10:15:30-03:00"), std::string::npos) << lot;
    EXPECT_EQ(erp::testing::nfe_check::text_problems(lot, xml), "");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TextRun);

}  // namespace slsi0002_run
}  // namespace
}  // namespace erp::sls
