// The IN86 set's received documents, import guides, stock control,
// inventory and product structures: the number turned into digits, the
// statements, the files of each option (goldens and the edge cases at their
// positions), the installment reader's short form and the failures that
// replace nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "routines/CHK/CHK00065.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/TXB/txbi0004_support.hpp"

namespace erp::txb::in86_testing::txbi0004_stock_test {
namespace {

namespace check = erp::testing::in86_check;
using erp::testing::file_bytes;

std::string at(const std::string& r, std::size_t pos, std::size_t len) { return r.substr(pos - 1, len); }

TEST(In86Numbers, NumberToDigits) {
    struct Case {
        const char* text;
        const char* digits;
    };
    for (const Case& c : {Case{"123       ", "0000000123"}, Case{"A-12      ", "0000000012"},
                          Case{"98 7      ", "0000009807"}, Case{"          ", "0000000000"},
                          Case{"AB-1234567", "0001234567"}, Case{"12345     ", "0000012345"},
                          Case{"NF-000123 ", "0000000123"}})
        EXPECT_EQ(number_to_digits(c.text), c.digits) << c.text;
    EXPECT_EQ(number_to_digits("AB-1234567").substr(4), "234567") << "six positions keep the last six digits";
}

TEST(In86Statements, TheirTextsAsGolden) {
    In86Parameters range, none;
    const std::string a = parameters("4", "", "1", "01122026", "31122026");
    const std::string b = parameters("4", "", " ");
    std::memcpy(&range, a.data(), sizeof range);
    std::memcpy(&none, b.data(), sizeof none);
    std::string all;
    for (const In86Parameters* p : {&range, &none}) {
        for (const auto& q : {receiving_note_query(*p, "01", "UNID01  "), import_guide_query(*p, "01", "UNID01  "),
                              stock_control_query(*p, "01", "UNID01  "), own_inventory_query(*p, "01", "UNID01  "),
                              other_parties_inventory_query(*p, "01", "UNID01  "),
                              bills_of_material_query(*p, "01", "UNID01  ")})
            all += q.str() + "\n";
    }
    erp::testing::expect_golden(all, erp::testing::source_path("tests/pgms/TXB/golden/txbi0004/statements.txt"));
}

// Every flag's set of 23, each with an old file: a fault at any of the 46
// renames (keep the old, place the new, file after file) puts the old set
// back whole and leaves no temporary or backup.
TEST(In86Set, AFaultAtAnyRenameOfTheWholeSetKeepsTheOldOne) {
    for (int failing = 1; failing <= 2 * static_cast<int>(kIn86FileCount); failing += 5) {
        SCOPED_TRACE(failing);
        TempFolder dir;
        std::vector<SetMember> members;
        std::map<std::string, std::string> old;
        for (const In86File& f : kIn86Files) {
            const std::string final = (dir.path() / std::string(f.name)).string();
            members.push_back({final + ".TMP", final, final + ".ANT"});
            std::ofstream(final + ".TMP", std::ios::binary) << "novo";
            std::ofstream(final, std::ios::binary) << "antigo " << f.name;
            old[std::string(f.name)] = "antigo " + std::string(f.name);
        }
        SetFileOps ops = files_layer_ops();
        int renames = 0;
        const auto rename = ops.rename;
        ops.rename = [&](const std::string& a, const std::string& b) {
            return ++renames == failing ? 1 : rename(a, b);
        };
        EXPECT_FALSE(replace_set(members, ops).ok);
        std::map<std::string, std::string> now;
        for (const auto& e : fs::directory_iterator(dir.path()))
            now[e.path().filename().string()] = file_bytes(e.path());
        EXPECT_EQ(now, old);
    }
}

// ---------------------------------------------------------------- runs

// Receiving notes, import guides, stock rows, the inventory book of two
// dates and two production orders of one product in December 2026.
std::string stock_fixture() {
    std::string sql = registers_sql();
    sql += R"SQL(
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_SINTEGRA, ATNFC_CODIGO) VALUES ('01', 'UNID01  ', 'NFE', '55', '001');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_DT_ULT_ATUAL) VALUES ('F', '00050', '011222333000181', '00000000000', 'J', 'ACOS FORNECEDORA LTDA', '333444550666', '', 'SP', 'SANTO ANDRE', '01', 'AV DOS ESTADOS', 200, '', 'CENTRO', 9015000, '20261002');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_DT_ULT_ATUAL) VALUES ('F', '00051', '000000000000000', '98765432100', 'F', 'MARIA FORNECEDORA', 'ISENTO', '', 'MG', 'UBERLANDIA', '01', 'RUA A', 1, '', 'CENTRO', 38400000, '20261003');
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'SP', '123456789012345', 18);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_VALOR_NF) VALUES ('01', 'UNID01  ', '0000000001', 'F', '00050', 'NFE', '1  ', '12345     ', '20261206', '20261205', 3, 2, 999.99);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_VALOR_NF) VALUES ('01', 'UNID01  ', '0000000002', 'F', '00051', 'NFE', '2  ', 'AB-1234567', '20261211', '20261210', 0, 0, 100);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_VALOR_NF) VALUES ('01', 'UNID01  ', '0000000003', 'F', '00050', 'NFE', '1  ', '          ', '20261231', '20261231', 0, 0, 50);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_VALOR_NF) VALUES ('01', 'UNID01  ', '0000000004', 'F', '00050', 'NFE', '1  ', '777       ', '20261130', '20261130', 0, 0, 50);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_VLR_MATERIAL, ANRMI_BASE_IPI, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_CRED_IPI, ANRMI_CRED_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH) VALUES ('01', 'UNID01  ', '0000000001', '001', 'N', '0000000100', '01', '01', 'ROL-6204        ', 3, 3, 10, 10, 10, 4, 1, 1.8, 1.8, 1, 0.5, 10, 18, '5102', '0', '00', '84829900');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_VLR_MATERIAL, ANRMI_BASE_IPI, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_CRED_IPI, ANRMI_CRED_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH) VALUES ('01', 'UNID01  ', '0000000001', '002', 'N', '0000000100', '02', '01', 'ROL-6204        ', 0, 0, 5, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0, '6102', '1', '10', '84829900');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_VLR_MATERIAL, ANRMI_BASE_IPI, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_CRED_IPI, ANRMI_CRED_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH) VALUES ('01', 'UNID01  ', '0000000002', '001', 'I', '0000000200', '01', '01', 'ROL-6205        ', 1, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '5102', '1', '00', '84829900');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_VLR_MATERIAL, ANRMI_BASE_IPI, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_CRED_IPI, ANRMI_CRED_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH) VALUES ('01', 'UNID01  ', '0000000002', '002', 'I', '0000000200', '02', '01', 'ROL-6205        ', 2, 2, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '5102', '1', '00', '84829900');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_VLR_MATERIAL, ANRMI_BASE_IPI, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_CRED_IPI, ANRMI_CRED_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH) VALUES ('01', 'UNID01  ', '0000000003', '001', 'N', '0000000300', '01', '01', 'ROL-6205        ', 1, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '5102', '0', '00', '84829900');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_VLR_MATERIAL, ANRMI_BASE_IPI, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_CRED_IPI, ANRMI_CRED_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_SUBT, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH) VALUES ('01', 'UNID01  ', '0000000004', '001', 'N', '0000000400', '01', '01', 'ROL-6205        ', 1, 1, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '5102', '0', '00', '84829900');
INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, ANRDP_DOCUMENTO, ANRDP_MOEDA, ANRDP_VALOR, ANRDP_TEXTO) VALUES ('01', 'UNID01  ', '0000000001', 1, '20261205', 'DUP  ', 'R$   ', 999.99, 'A VISTA');
INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, ANRDP_DOCUMENTO, ANRDP_MOEDA, ANRDP_VALOR, ANRDP_TEXTO) VALUES ('01', 'UNID01  ', '0000000002', 1, '20270110', 'DUP  ', 'R$   ', 50, '30 DIAS');
INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, ANRDP_DOCUMENTO, ANRDP_MOEDA, ANRDP_VALOR, ANRDP_TEXTO) VALUES ('01', 'UNID01  ', '0000000002', 2, '20270210', 'DUP  ', 'R$   ', 50, '60 DIAS');
INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, ANRDP_DOCUMENTO, ANRDP_MOEDA, ANRDP_VALOR, ANRDP_TEXTO) VALUES ('01', 'UNID01  ', '0000000003', 1, '20270130', 'DUP  ', 'R$   ', 50, '30 DIAS');
INSERT INTO ADMANRMO (ANRMO_EMPRESA, ANRMO_UNIDADE, ANRMO_NUM_NRM, ANRMO_LINHA_NRM, ANRMO_LINHA, ANRMO_OBSERVACAO) VALUES ('01', 'UNID01  ', '0000000001', '000', '01', 'AB');
INSERT INTO ADMANRMO (ANRMO_EMPRESA, ANRMO_UNIDADE, ANRMO_NUM_NRM, ANRMO_LINHA_NRM, ANRMO_LINHA, ANRMO_OBSERVACAO) VALUES ('01', 'UNID01  ', '0000000001', '000', '02', 'CD');
INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, AOCDI_NUM_GUIA, AOCDI_GUIA) VALUES ('01', 'UNID01  ', 'I', '0000000200', '01', '01', '123456789012345', 'G1');
INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, AOCDI_PARCELA, AOCDI_NUM_GUIA, AOCDI_GUIA) VALUES ('01', 'UNID01  ', 'I', '0000000200', '02', '01', 'ABCDE', 'G2');
INSERT INTO LVFARCPE (ARCPE_EMPRESA, ARCPE_UNIDADE, ARCPE_COD_ITEM, ARCPE_DATA, ARCPE_SEQUENCIA, ARCPE_TIPO, ARCPE_DOCU, ARCPE_SERIE, ARCPE_NUM_DOCUM, ARCPE_COD_FISCAL, ARCPE_QTD_ESTOQUE, ARCPE_VALOR, ARCPE_ENTR_SAIDA, ARCPE_CODIGO) VALUES ('01', 'UNID01  ', 'ROL-6204        ', '20261210', 1, 'ENT', 'NF-E ', '1  ', 'NF-000123', '1102', 3, 100, 'E', '1');
INSERT INTO LVFARCPE (ARCPE_EMPRESA, ARCPE_UNIDADE, ARCPE_COD_ITEM, ARCPE_DATA, ARCPE_SEQUENCIA, ARCPE_TIPO, ARCPE_DOCU, ARCPE_SERIE, ARCPE_NUM_DOCUM, ARCPE_COD_FISCAL, ARCPE_QTD_ESTOQUE, ARCPE_VALOR, ARCPE_ENTR_SAIDA, ARCPE_CODIGO) VALUES ('01', 'UNID01  ', 'ROL-6204        ', '20261210', 2, 'AJU', 'AJUST', '   ', '45', '    ', 0, 5, 'E', '2');
INSERT INTO LVFARCPE (ARCPE_EMPRESA, ARCPE_UNIDADE, ARCPE_COD_ITEM, ARCPE_DATA, ARCPE_SEQUENCIA, ARCPE_TIPO, ARCPE_DOCU, ARCPE_SERIE, ARCPE_NUM_DOCUM, ARCPE_COD_FISCAL, ARCPE_QTD_ESTOQUE, ARCPE_VALOR, ARCPE_ENTR_SAIDA, ARCPE_CODIGO) VALUES ('01', 'UNID01  ', 'ROL-6205        ', '20261211', 1, 'SAI', 'NF-E ', '1  ', '0000000900', '5102', -2, -50, 'S', '1');
INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV) VALUES ('01', 'UNID01  ', '20261215');
INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV) VALUES ('01', 'UNID01  ', '20261231');
INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, ARICD_QTD_INV, ARICD_VALOR_1) VALUES ('01', 'UNID01  ', '20261215', 'ROL-6204        ', 2, 20);
INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, ARICD_QTD_INV, ARICD_QTD_REC, ARICD_VALOR_1, ARICD_VALOR_REC_1) VALUES ('01', 'UNID01  ', '20261231', 'ROL-6204        ', 10, 2.5, 80, 20);
INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, ARICD_QTD_INV, ARICD_VALOR_1) VALUES ('01', 'UNID01  ', '20261231', 'SEGURO          ', 0, 7);
INSERT INTO LVFARITE (ARITE_EMPRESA, ARITE_UNIDADE, ARITE_DATA_INV, ARITE_COD_ITEM, ARITE_TIPO_EMP, ARITE_COD_EMP, ARITE_QTD_EM, ARITE_VALOR_EM) VALUES ('01', 'UNID01  ', '20261231', 'ROL-6204        ', 'F', '00050', 1, 10);
INSERT INTO LVFARITE (ARITE_EMPRESA, ARITE_UNIDADE, ARITE_DATA_INV, ARITE_COD_ITEM, ARITE_TIPO_EMP, ARITE_COD_EMP, ARITE_QTD_EM, ARITE_VALOR_EM) VALUES ('01', 'UNID01  ', '20261231', 'ROL-6204        ', 'F', '00051', 2, 20);
INSERT INTO LVFARITE (ARITE_EMPRESA, ARITE_UNIDADE, ARITE_DATA_INV, ARITE_COD_ITEM, ARITE_TIPO_EMP, ARITE_COD_EMP, ARITE_QTD_DE, ARITE_VALOR_DE) VALUES ('01', 'UNID01  ', '20261231', 'ROL-6205        ', 'C', '00042', 4, 40);
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('CONJ-A          ', 'CONJUNTO MONTADO A', 'UN  ');
INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('CONJ-A          ', '01', '010', 'ROL-6204        ', '00', 0.0125, 5.5);
INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('CONJ-A          ', '01', '020', 'PECA-SEM-CAD    ', '00', 2, 0);
INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('CONJ-A          ', '02', '010', 'ROL-6205        ', '00', 1, 0);
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO) VALUES ('01', 'UNID01  ', '0000000010', 'CONJ-A          ', '01');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO) VALUES ('01', 'UNID01  ', '0000000011', 'CONJ-A          ', '01');
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES ('01', 'UNID01  ', '0000000010', '20261210', 'CONJ-A          ', 'OP   ', '0000000010', 'ALM01', ' ');
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES ('01', 'UNID01  ', '0000000011', '20261220', 'CONJ-A          ', 'OP   ', '0000000011', 'ALM01', ' ');
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM) VALUES ('01', 'UNID01  ', '0000000010', 'M', '001', '00', 'ROL-6204        ', '00', '010');
INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO, ACALO_DATA, ACALO_COD_ITEM) VALUES ('01', 'UNID01  ', '0000000010', 'M', '001', '00', '20261211', 'ROL-6204        ');
)SQL";
    return sql;
}

class In86Stock : public erp::testing::DbTest, protected In86Folders {
protected:
    std::string fixture_sql() const override { return stock_fixture(); }

    In86Result run(const std::string& flags, std::string_view period = "1") {
        record_ = parameters(flags, out_.path().string() + "/", period);
        return run_in86(*db, work_.path() / "LVFLIN86", &record_, print());
    }
    void checked_and_golden(const std::string& folder) {
        for (const std::string& f : made()) {
            EXPECT_EQ(check::problems(f, bytes(f)), std::vector<std::string>{}) << f;
            erp::testing::expect_golden(bytes(f), erp::testing::source_path("tests/pgms/TXB/golden/txbi0004/" +
                                                                            folder + "/" + f));
        }
        if (made().contains("EMPR.TXT")) {
            EXPECT_EQ(check::participant_problems(bytes("EMPR.TXT")), std::vector<std::string>{});
        }
    }

    Clock clock_;
    std::string record_;
};

TEST_P(In86Stock, ReceivingNotesAndImportGuides) {
    const In86Result r = run("48");
    ASSERT_EQ(r.result.view(), "00000") << "no substitute registration for MG is no failure";
    EXPECT_EQ(made(), (std::set<std::string>{"NRMC.TXT", "NRMI.TXT", "NFIM.TXT", "EMPR.TXT", "NTOP.TXT", "ITEM.TXT"}));
    checked_and_golden("receiving");

    const auto nrmc = recs("NRMC.TXT");
    ASSERT_EQ(nrmc.size(), 3u) << "November's note is outside the period";
    const std::string &n1 = nrmc[0], &n2 = nrmc[1], &n3 = nrmc[2];
    EXPECT_EQ(at(n1, 1, 7), "551    ");
    EXPECT_EQ(at(n1, 8, 6), "012345");
    EXPECT_EQ(at(n2, 8, 6), "234567");
    EXPECT_EQ(at(n3, 8, 6), "000000");
    EXPECT_EQ(at(n1, 14, 8), "05122026");
    EXPECT_EQ(at(n1, 22, 14), "11222333000181");
    EXPECT_EQ(at(n2, 22, 14), "   98765432100");
    EXPECT_EQ(at(n1, 36, 8), "06122026");
    EXPECT_EQ(at(n1, 44, 17), "00000000000001500") << "goods of the two lines";
    EXPECT_EQ(at(n1, 78, 17), "00000000000000300");
    EXPECT_EQ(at(n1, 95, 17), "00000000000000200");
    EXPECT_EQ(at(n1, 129, 17), "00000000000000300") << "IPI 1 + 2";
    EXPECT_EQ(at(n1, 146, 17), "00000000000000150") << "ST 0.5 + 1";
    EXPECT_EQ(at(n1, 163, 17), "00000000000099999") << "the note's own total";
    EXPECT_EQ(at(n1, 180, 14), "12345678901234");
    EXPECT_EQ(at(n2, 180, 14), std::string(14, ' '));
    EXPECT_EQ(at(n1, 194, 1), "1") << "one installment due on the issue date";
    EXPECT_EQ(at(n2, 194, 1), "2") << "two installments";
    EXPECT_EQ(at(n3, 194, 1), "2") << "one installment on another day";
    EXPECT_EQ(at(n1, 195, 45), "AB CD" + std::string(40, ' '));
    EXPECT_EQ(at(n2, 195, 45), std::string(45, ' '));

    const auto nrmi = recs("NRMI.TXT");
    ASSERT_EQ(nrmi.size(), 5u);
    const std::string &l1 = nrmi[0], &l2 = nrmi[1];
    EXPECT_EQ(at(l1, 1, 13), "551    012345");
    EXPECT_EQ(at(l1, 36, 3), "001");
    EXPECT_EQ(at(l1, 121, 17), "00000000000003000");
    EXPECT_EQ(at(l1, 141, 17), "00000000000033333") << "10.00 / 3.000";
    EXPECT_EQ(at(l2, 141, 17), std::string(17, '0')) << "quantity zero: no division";
    EXPECT_EQ(at(l1, 192, 1), "1") << "IPI recovered with a credit";
    EXPECT_EQ(at(l2, 192, 1), " ");
    EXPECT_EQ(at(l1, 193, 5), "01000") << "IPI 10.00 %";
    EXPECT_EQ(at(l1, 235, 1), "1");
    EXPECT_EQ(at(l2, 235, 1), "2") << "ICMS exempt";
    EXPECT_EQ(at(l2, 232, 3), "110");
    EXPECT_EQ(at(l1, 309, 1), "S");
    const auto item = recs("ITEM.TXT");
    ASSERT_EQ(item.size(), 2u) << "ROL-6204 on two lines registered once";

    const auto nfim = recs("NFIM.TXT");
    ASSERT_EQ(nfim.size(), 2u);
    EXPECT_EQ(nfim[0], "552    23456710122026" "6789012345");
    EXPECT_EQ(at(nfim[1], 22, 10), std::string(10, ' ')) << "a guide of five characters";
}

TEST_P(In86Stock, NoImportGuideGivesAnEmptyFile) {
    ASSERT_EQ(db->exec("DELETE FROM SUPAOCDI"), "");
    ASSERT_EQ(run("8").result.view(), "00000");
    EXPECT_EQ(made(), std::set<std::string>{"NFIM.TXT"});
    EXPECT_EQ(bytes("NFIM.TXT"), "");
}

// The fixture's SEGURO holds a value and no quantity on 31/12: the only
// thing the run leaves out (named, 02146).
constexpr const char* kSeguroNamed =
    "INVENTARIO: ITEM SEGURO EM 31/12/2026 NAO INCLUIDO: ESTOQUE PROPRIO COM VALOR 7,00 E SEM QUANTIDADE";

TEST_P(In86Stock, StockControlInventoryAndStructures) {
    const In86Result r = run("9ab");
    ASSERT_EQ(r.result.view(), "02146");
    const std::string report = file_bytes(work_.path() / "LVFRIN86");
    EXPECT_NE(report.find(kSeguroNamed), std::string::npos) << report;
    EXPECT_EQ(report.find("NAO INCLUID"), report.rfind("NAO INCLUID")) << "nothing else left out\n" << report;
    EXPECT_EQ(made(), (std::set<std::string>{"RCPE.TXT", "INVE.TXT", "ESTE.TXT", "ITEM.TXT"}));
    checked_and_golden("stock");

    const auto rcpe = recs("RCPE.TXT");
    ASSERT_EQ(rcpe.size(), 3u);
    EXPECT_EQ(at(rcpe[0], 1, 21), "ROL-6204            I");
    EXPECT_EQ(at(rcpe[1], 21, 1), "F");
    EXPECT_EQ(at(rcpe[0], 22, 8), "NF-1    ");
    EXPECT_EQ(at(rcpe[0], 30, 12), "000000000123");
    EXPECT_EQ(at(rcpe[0], 42, 8), "10122026");
    EXPECT_EQ(at(rcpe[0], 100, 3), "PC ");
    EXPECT_EQ(at(rcpe[0], 103, 17), "00000000000003000");
    EXPECT_EQ(at(rcpe[0], 121, 17), "00000000000333333") << "100.00 / 3.000";
    EXPECT_EQ(at(rcpe[1], 121, 17), std::string(17, '0')) << "quantity zero";
    EXPECT_EQ(at(rcpe[2], 103, 17), "00000000000002000") << "without its sign";
    EXPECT_EQ(at(rcpe[2], 138, 17), "00000000000005000");

    const auto inve = recs("INVE.TXT");
    ASSERT_EQ(inve.size(), 4u);
    EXPECT_EQ(inve[0], "151220261ROL-6204            PC 00000000000002000" "00000000000002000");
    EXPECT_EQ(inve[1], "311220261ROL-6204            PC 00000000000012500" "00000000000010000");
    EXPECT_EQ(inve[2], "311220262ROL-6204            PC 00000000000003000" "00000000000003000")
        << "two parties of one item and date in one record";
    EXPECT_EQ(inve[3], "311220263ROL-6205            PC 00000000000004000" "00000000000004000");

    const auto este = recs("ESTE.TXT");
    ASSERT_EQ(este.size(), 2u) << "two orders of one revision, a line reached twice: each line once";
    EXPECT_EQ(at(este[0], 24, 20), "PECA-SEM-CAD        ");
    EXPECT_EQ(at(este[0], 66, 3), "   ") << "a component the register does not know";
    EXPECT_EQ(at(este[1], 1, 23), "CONJ-A              UN ");
    EXPECT_EQ(at(este[1], 44, 17), "00000000000000012");
    EXPECT_EQ(at(este[1], 61, 5), "00550");
    EXPECT_EQ(at(este[1], 66, 3), "PC ");
    EXPECT_EQ(at(este[1], 69, 16), "0112202631122026");

    const auto item = recs("ITEM.TXT");
    ASSERT_EQ(item.size(), 5u);
    EXPECT_EQ(item[1], "13122026" "PECA-SEM-CAD    " "    " + std::string(45, ' ')) << "registered blank";
}

// An item held at cost 0 (own stock, or goods with other parties) is in
// the inventory with value 0, as the inventory book books it; a value
// without a quantity (own, or goods with or of other parties, summed over
// the parties) holds no item: it is left out of the file and named.
TEST_P(In86Stock, AnItemHeldAtCostZeroIsInTheInventory) {
    ASSERT_EQ(db->exec("INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, "
                       "ARICD_QTD_INV, ARICD_VALOR_1) VALUES ('01', 'UNID01  ', '20261231', 'ROL-6205        ', 25, 0);\n"
                       "INSERT INTO LVFARITE (ARITE_EMPRESA, ARITE_UNIDADE, ARITE_DATA_INV, ARITE_COD_ITEM, "
                       "ARITE_TIPO_EMP, ARITE_COD_EMP, ARITE_QTD_EM, ARITE_VALOR_EM) VALUES ('01', 'UNID01  ', "
                       "'20261231', 'ROL-6205        ', 'F', '00050', 3, 0);\n"
                       "INSERT INTO LVFARITE (ARITE_EMPRESA, ARITE_UNIDADE, ARITE_DATA_INV, ARITE_COD_ITEM, "
                       "ARITE_TIPO_EMP, ARITE_COD_EMP, ARITE_QTD_EM, ARITE_VALOR_EM, ARITE_QTD_DE, ARITE_VALOR_DE) "
                       "VALUES ('01', 'UNID01  ', '20261215', 'ROL-6205        ', 'F', '00050', 0, 1.5, 0, 0), "
                       "('01', 'UNID01  ', '20261215', 'ROL-6205        ', 'F', '00051', 0, 2, 0, 12.25);\n"),
              "");
    const In86Result r = run("9ab");
    ASSERT_EQ(r.result.view(), "02146");
    const std::string report = file_bytes(work_.path() / "LVFRIN86");
    for (const char* named :
         {kSeguroNamed,
          "INVENTARIO: ITEM ROL-6205 EM 15/12/2026 NAO INCLUIDO: ESTOQUE EM PODER DE TERCEIROS COM VALOR 3,50 E SEM "
          "QUANTIDADE",
          "INVENTARIO: ITEM ROL-6205 EM 15/12/2026 NAO INCLUIDO: ESTOQUE DE TERCEIROS EM NOSSO PODER COM VALOR 12,25 E "
          "SEM QUANTIDADE"})
        EXPECT_NE(report.find(named), std::string::npos) << named << "\n" << report;
    EXPECT_EQ(check::problems("INVE.TXT", bytes("INVE.TXT")), std::vector<std::string>{});
    const auto inve = recs("INVE.TXT");
    ASSERT_EQ(inve.size(), 6u);
    EXPECT_EQ(inve[3], "311220261ROL-6205            PC 00000000000025000" "00000000000000000");
    EXPECT_EQ(inve[4], "311220262ROL-6205            PC 00000000000003000" "00000000000000000");
    for (const std::string& l : inve) EXPECT_EQ(l.find("SEGURO"), std::string::npos) << l;
}

TEST_P(In86Stock, WithoutAPeriodTheParameterDatesStand) {
    ASSERT_EQ(run("b", " ").result.view(), "00000");
    const auto este = recs("ESTE.TXT");
    ASSERT_FALSE(este.empty());
    EXPECT_EQ(at(este[0], 69, 16), "0112202631122026");
}

TEST_P(In86Stock, FailuresReplaceNothing) {
    for (const char* f : {"RCPE.TXT", "INVE.TXT", "NRMC.TXT"})
        std::ofstream(out_.path() / f, std::ios::binary) << "antigo " << f;
    const std::set<std::string> old = made();
    const auto unchanged = [&] {
        EXPECT_EQ(made(), old) << "no temporary or backup left";
        for (const std::string& f : old) EXPECT_EQ(bytes(f), "antigo " + f);
    };
    {  // The converter refuses the inventory's 12.5.
        ScopedFake refuse(routines::STDR0018, [](Args a) {
            if (a[0].str().starts_with("12.5")) return 1;
            Decimal v = Decimal::parse(a[0].str().substr(0, a[0].str().find(' ')));
            SNum<10, 8> out(v);
            std::memcpy(a[1].data, out.b, a[1].size);
            return 0;
        });
        const In86Result r = run("49ab");
        EXPECT_EQ(r.result.view(), "01599");
        const std::string p = file_bytes(work_.path() / "LVFRIN86");
        EXPECT_NE(p.find("INVENTARIO"), std::string::npos) << p;
        EXPECT_NE(p.find("ITEM ROL-6204"), std::string::npos) << "the item of the row refused, mid-option";
        unchanged();
    }
    {  // The converter refuses a receiving note's total: the note on the page.
        ScopedFake refuse(routines::STDR0018, [](Args a) {
            if (a[0].str().starts_with("999.99")) return 1;
            Decimal v = Decimal::parse(a[0].str().substr(0, a[0].str().find(' ')));
            SNum<10, 8> out(v);
            std::memcpy(a[1].data, out.b, a[1].size);
            return 0;
        });
        const In86Result r = run("4");
        EXPECT_EQ(r.result.view(), "01599");
        const std::string p = file_bytes(work_.path() / "LVFRIN86");
        EXPECT_NE(p.find("NOTAS FISCAIS RECEBIDAS"), std::string::npos) << p;
        EXPECT_NE(p.find("NRM 0000000001"), std::string::npos) << p;
        unchanged();
    }
    {  // A quantity of nine integer digits.
        ASSERT_EQ(db->exec("UPDATE LVFARICD SET ARICD_QTD_INV = 99999999 WHERE ARICD_DATA_INV = '20261231' AND "
                           "ARICD_COD_ITEM = 'ROL-6204        '"),
                  "");
        const In86Result r = run("49ab");
        EXPECT_EQ(r.result.view(), "00597");
        const std::string p = file_bytes(work_.path() / "LVFRIN86");
        EXPECT_NE(p.find("INVENTARIO"), std::string::npos) << p;
        unchanged();
    }
}

// An item the item register lacks leaves its stock rows, its inventory or
// its structure out of the option's file, never without a word: the report
// names it, the others are written and the run answers 02146. So do a
// production order of the period without its product row and a note with
// import guides without its note type.
TEST_P(In86Stock, WhatAMissingRegisterRowLeavesOutIsNamed) {
    constexpr const char* kNoRol6205 = "DELETE FROM ENGAITCD WHERE AITCD_COD_ITEM = 'ROL-6205        '";
    constexpr const char* kRol6205Back =
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6205        ', "
        "'ROLAMENTO 6205', 'PC  ')";
    struct Case {
        const char* flags;
        const char* change;
        const char* undo;
        const char* named;
        const char* file;
        std::size_t kept;
        const char* period = "1";  // " ": the run without a period
    };
    const Case cases[] = {
        {"9", kNoRol6205, kRol6205Back,
         "CONTROLE DE ESTOQUE: ITEM ROL-6205 NAO INCLUIDO: SEM CADASTRO DO ITEM (ENGAITCD)", "RCPE.TXT", 2},
        {"a", kNoRol6205, kRol6205Back, "INVENTARIO: ITEM ROL-6205 NAO INCLUIDO: SEM CADASTRO DO ITEM (ENGAITCD)",
         "INVE.TXT", 3},
        // Order 12 makes CONJ-B, which has a structure and no item row.
        {"b",
         "INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, "
         "AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('CONJ-B          ', '01', '010', "
         "'ROL-6204        ', '00', 4, 0); INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, "
         "AOPSF_COD_ITEM, AOPSF_REVISAO) VALUES ('01', 'UNID01  ', '0000000012', 'CONJ-B          ', '01'); "
         "INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, "
         "AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES ('01', 'UNID01  ', '0000000012', "
         "'20261212', 'CONJ-B          ', 'OP   ', '0000000012', 'ALM01', ' ')",
         "DELETE FROM CPRAOPTR WHERE AOPTR_NUM_OP = '0000000012'; DELETE FROM CPRAOPSF WHERE AOPSF_NUM_OP = "
         "'0000000012'; DELETE FROM ENGAESTE WHERE AESTE_COD_PRODUTO = 'CONJ-B          '",
         "INSUMOS: ESTRUTURA DO ITEM CONJ-B NAO INCLUIDA: SEM CADASTRO DO ITEM (ENGAITCD)", "ESTE.TXT", 2},
        // NRM 2's note type missing: its two guides go.
        {"8", "UPDATE ADMANRMC SET ANRMC_TIPO_NF = 'XYZ' WHERE ANRMC_NUM_NRM = '0000000002'",
         "UPDATE ADMANRMC SET ANRMC_TIPO_NF = 'NFE' WHERE ANRMC_NUM_NRM = '0000000002'",
         "GUIAS DE IMPORTACAO: NRM 0000000002 NAO INCLUIDA: TIPO DE NF XYZ NAO CADASTRADO (GRLATNFC)", "NFIM.TXT",
         0},
        // An import guide's note whose issue date is no day, or zeros: none
        // of its guides is written, the note named once.
        {"8", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20270231' WHERE ANRMC_NUM_NRM = '0000000002'",
         "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20261210' WHERE ANRMC_NUM_NRM = '0000000002'",
         "GUIAS DE IMPORTACAO: NRM 0000000002 NAO INCLUIDA: DATA DE EMISSAO 31/02/2027 INEXISTENTE", "NFIM.TXT", 0,
         " "},
        {"8", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '00000000' WHERE ANRMC_NUM_NRM = '0000000002'",
         "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20261210' WHERE ANRMC_NUM_NRM = '0000000002'",
         "GUIAS DE IMPORTACAO: NRM 0000000002 NAO INCLUIDA: DATA DE EMISSAO 00/00/0000 INEXISTENTE", "NFIM.TXT", 0,
         " "},
        // A received note with an amount below zero or a date that is no
        // day: neither NRMC nor NRMI holds it.
        {"4",
         "UPDATE ADMANRMI SET ANRMI_VALOR_ICM = -1.8 WHERE ANRMI_NUM_NRM = '0000000001' AND ANRMI_LINHA_NRM = '001'",
         "UPDATE ADMANRMI SET ANRMI_VALOR_ICM = 1.8 WHERE ANRMI_NUM_NRM = '0000000001' AND ANRMI_LINHA_NRM = '001'",
         "NOTAS FISCAIS RECEBIDAS: NRM 0000000001 NAO INCLUIDA: LINHA 001 COM VALOR NEGATIVO: ICMS -1.80",
         "NRMC.TXT", 2},
        {"4", "UPDATE ADMANRMC SET ANRMC_VALOR_FRETE = -3 WHERE ANRMC_NUM_NRM = '0000000001'",
         "UPDATE ADMANRMC SET ANRMC_VALOR_FRETE = 3 WHERE ANRMC_NUM_NRM = '0000000001'",
         "NOTAS FISCAIS RECEBIDAS: NRM 0000000001 NAO INCLUIDA: NOTA COM VALOR NEGATIVO: FRETE -3.00", "NRMC.TXT",
         2},
        {"4", "UPDATE ADMANRMC SET ANRMC_DATA_CHE = '20261232' WHERE ANRMC_NUM_NRM = '0000000001'",
         "UPDATE ADMANRMC SET ANRMC_DATA_CHE = '20261206' WHERE ANRMC_NUM_NRM = '0000000001'",
         "NOTAS FISCAIS RECEBIDAS: NRM 0000000001 NAO INCLUIDA: DATA DE ENTRADA 32/12/2026 INEXISTENTE", "NRMC.TXT",
         2},
        // An inventory quantity below zero: the item goes from that date's
        // inventory, named.
        {"a", "UPDATE LVFARITE SET ARITE_QTD_DE = -4 WHERE ARITE_COD_EMP = '00042'",
         "UPDATE LVFARITE SET ARITE_QTD_DE = 4 WHERE ARITE_COD_EMP = '00042'",
         "INVENTARIO: ITEM ROL-6205 EM 31/12/2026 NAO INCLUIDO: ESTOQUE DE TERCEIROS EM NOSSO PODER COM QUANTIDADE "
         "NEGATIVA -4.00",
         "INVE.TXT", 3},
        // Order 13 has a posting and no product row.
        {"b",
         "INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, "
         "AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES ('01', 'UNID01  ', '0000000013', "
         "'20261213', 'CONJ-A          ', 'OP   ', '0000000013', 'ALM01', ' ')",
         "DELETE FROM CPRAOPTR WHERE AOPTR_NUM_OP = '0000000013'",
         "INSUMOS: ORDEM DE PRODUCAO 0000000013 NAO INCLUIDA: SEM O PRODUTO DA ORDEM (CPRAOPSF)", "ESTE.TXT", 2},
    };
    // Each statement of a change on its own (the drivers run one at a time).
    const auto exec_all = [&](std::string_view statements) {
        for (std::size_t at = 0; at < statements.size();) {
            const std::size_t end = std::min(statements.find(';', at), statements.size());
            if (const std::string one(statements.substr(at, end - at)); one.find_first_not_of(' ') != std::string::npos)
                if (const std::string e = db->exec(one); !e.empty()) return e;
            at = end + 1;
        }
        return std::string();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        for (const auto& e : fs::directory_iterator(out_.path())) fs::remove(e.path());
        ASSERT_EQ(exec_all(c.change), "");
        const In86Result r = run(c.flags, c.period);
        EXPECT_EQ(r.result.view(), "02146");
        const std::string report = file_bytes(work_.path() / "LVFRIN86");
        EXPECT_NE(report.find(c.named), std::string::npos) << report;
        EXPECT_EQ(report.find(c.named), report.rfind(c.named)) << "named once";
        EXPECT_EQ(recs(c.file).size(), c.kept);
        for (const std::string& f : made()) EXPECT_EQ(check::problems(f, bytes(f)), std::vector<std::string>{}) << f;
        ASSERT_EQ(exec_all(c.undo), "");
    }
    EXPECT_EQ(run("89").result.view(), "00000");
    EXPECT_EQ(run("ab").result.view(), "02146") << "SEGURO's value without a quantity";
}

TEST_P(In86Stock, TheInstallmentReaderHasTwoForms) {
    const auto read = [&](auto& table) {
        Num<10> note;
        note.set(Decimal(2));
        Num<10, 2> total;
        Num<2> count;
        Text<2> company("01");
        Text<8> unit("UNID01  ");
        Text<15> type(std::string_view(db->database_type, 15));
        char env[4], conn[4];
        std::copy_n(db->env_handle, 4, env);
        std::copy_n(db->conn_handle, 4, conn);
        call(routines::CHK00065, note, total, count, table, company, unit, type, env, conn);
        return std::pair{count.str(), total.value()};
    };
    Text<620> fiscal;
    Text<1580> print;
    const auto [n620, t620] = read(fiscal);
    const auto [n1580, t1580] = read(print);
    EXPECT_EQ(n620, "02");
    EXPECT_EQ(n1580, "02");
    EXPECT_EQ(t620, Decimal(100));
    EXPECT_EQ(t1580, Decimal(100));
    EXPECT_EQ(fiscal.view().substr(0, 31), "10012027DUP  R$   000000005000 ");
    EXPECT_EQ(fiscal.view().substr(31, 8), "10022027");
    EXPECT_EQ(print.view().substr(0, 37), "10012027DUP  R$   00000000500030 DIAS");
    EXPECT_EQ(print.view().substr(79, 8), "10022027");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(In86Stock);

}  // namespace
}  // namespace erp::txb::in86_testing
