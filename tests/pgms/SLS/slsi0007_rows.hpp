// The rows the invoice proof print reads, for its tests and its benchmark:
// the registers an invoice needs, invoices and their lines, their
// observations, instalments, volumes and FCI shares, and the parameter
// record of a range.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "pgms/SLS/SLSI0007.hpp"

namespace erp::sls::testing {

inline constexpr std::string_view kCompany = "01";
inline constexpr std::string_view kUnit = "MATRIZ  ";

// The registers every invoice of the tests refers to.
inline std::string registers_sql() {
    return R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_FONE_CONT1) VALUES ('C', '00001', '012345678000195', '00000000000', 'J', 'METALURGICA BOA VISTA LTDA                             ', 'BOA VISTA           ', '123456789012   ', '98765          ', 'AVENIDA DAS INDUSTRIAS                  ', 1500, 'GALPAO 3  ', 'DISTRITO INDUSTRIAL           ', 13087000, 'CAMPINAS                      ', 'SP', '(19) 3232-1000      ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES ('R', '00009', '000000000000000', '12345678909', 'F', 'JOAO REPRESENTACOES                                    ', 'JOAO REPRES         ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_CIDADE, AEMPR_ESTADO) VALUES ('T', '00055', '098765432000198', '00000000000', 'J', 'TRANSPORTES RAPIDO SUL LTDA                            ', 'RAPIDO SUL          ', '555666777888   ', 'RODOVIA BR 116                          ', 2000, 'KM 12     ', 'JARDIM ESPERANCA              ', 81000000, 'CURITIBA                      ', 'PR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES ('T', '00077', '011222333000181', '00000000000', 'J', 'REDESPACHO EXPRESSO NORTE LTDA                         ', 'EXPRESSO NORTE      ');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUCAO DO ESTABELECIMENTO                   ');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV) VALUES ('01', 'MATRIZ  ', '07', '30/60/90 DIAS       ');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF) VALUES ('01', 'CIF                 ', '0 ');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('01', 'RODOVIARIO          ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COD_REDU) VALUES ('01', 'MATRIZ  ', '84829900       ', 'AB');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '5101', '5101AA  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('ROL-6204        ', 'ROLAMENTO RIGIDO DE ESFERAS 6204                       ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('EIXO-20         ', 'EIXO RETIFICADO 20 MM                                  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('SERV-MONT       ', 'SERVICO DE MONTAGEM EM CAMPO                           ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('FRETE-EXTRA     ', 'FRETE ADICIONAL                                        ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('SEGURO          ', 'SEGURO DA CARGA                                        ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('SEGURO-PECA     ', 'PECA DE SEGURANCA                                      ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('TAXA-ADM        ', 'TAXA ADMINISTRATIVA                                    ');
)SQL";
}

// One invoice header; fields not given take the values below.
struct Invoice {
    std::string type = "S";
    std::string number = "0000000123";
    std::string transp = "00055";
    std::string redespacho = "00077";
    std::string obs_trns = "ABC-1234SPCARGA FRAGIL, ENTREGAR PELA MANHA";
    std::string end_entr = "00";
    std::string end_cobr = "02";
    std::string perc_suf = "7.00";
    std::string tot_nota = "1234567.89";
    std::string base_suf = "0";
    std::string valor_suf = "0";
};

inline std::string invoice_sql(const Invoice& i) {
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_INSC_FAZENDA, ANFCD_DATA_CAD, "
        "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_VIA_TRNS, ANFCD_TRANSP, ANFCD_REDESPACHO, "
        "ANFCD_OBS_TRNS, ANFCD_END_ENTR, ANFCD_END_COBR, ANFCD_PERC_SUF, ANFCD_TOT_NOTA, ANFCD_BASE_SUF, "
        "ANFCD_VALOR_SUF, ANFCD_REPRE) VALUES ('01', 'MATRIZ  ', '{}', '{}', 'C', '00001', '20261210', '5101    ', "
        "'VND', '111222333444   ', '20261209', '20261211', '01', '07', '01', '{}', '{}', '{:<55}', '{}', '{}', {}, "
        "{}, {}, {}, '00009');\n",
        i.type, i.number, i.transp, i.redespacho, i.obs_trns, i.end_entr, i.end_cobr, i.perc_suf, i.tot_nota,
        i.base_suf, i.valor_suf);
}

// One invoice line; the numbers are SQL numbers.
struct Line {
    std::string line = "01";
    std::string kind = "P";
    std::string item = "ROL-6204";
    std::string order = "0000000000";
    std::string order_line = "  ";
    std::string delivery = "   ";
    std::string qty = "10";
    std::string unit_value = "12.5";
    std::string value = "125";
    std::string perc_icms = "18";
    std::string perc_ipi = "5";
    std::string perc_iss = "0";
    std::string valor_icms = "22.5";
    std::string valor_ipi = "6.25";
    std::string cst_ipi = "50";  // a taxed exit
    std::string base_icms = "125";
    std::string base_iss = "0";
    std::string valor_iss = "0";
    std::string frete = "0";
    std::string seguro = "0";
    std::string desconto = "0";
    std::string dspfin = "0";
};

inline std::string line_sql(const Invoice& i, const Line& l) {
    return fmt::format(
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, "
        "ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_NBMSH, ANFLN_APLICACAO, ANFLN_AFM, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, "
        "ANFLN_PERC_ISS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, "
        "ANFLN_BASE_ICMS, ANFLN_BASE_ISS, ANFLN_BASE_SUBST, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, "
        "ANFLN_VALOR_DSC, ANFLN_VALOR_DSPFIN, ANFLN_VALOR_SUBST, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, "
        "ANFLN_VALOR_LINHA, ANFLN_CST_IPI) VALUES ('01', 'MATRIZ  ', '{}', '{}', '{}', '{}', '{}', '{}', '{:<16}', "
        "'PC  ', '5101', '0', '00', '84829900       ', 'REVENDA        ', 'AFM-1          ', {}, {}, {}, {}, {}, {}, "
        "{}, '{}', {}, {}, 0, {}, {}, {}, {}, {}, 0, {}, {}, {}, '{}');\n",
        i.type, i.number, l.line, l.order, l.order_line, l.delivery, l.item, l.perc_ipi, l.perc_icms, l.perc_iss,
        l.qty, l.qty, l.unit_value, l.value, l.kind, l.base_icms, l.base_iss, l.valor_ipi, l.valor_icms, l.valor_iss,
        l.desconto, l.dspfin, l.frete, l.seguro, l.value, l.cst_ipi);
}

// Observation n of a line ("00" the invoice's own, "ZZ" the additional
// information).
inline std::string observation_sql(const Invoice& i, std::string_view line, int n, std::string_view text) {
    return fmt::format(
        "INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, "
        "ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'MATRIZ  ', '{}', '{}', '{}', '{:02}', '{:<55}');\n",
        i.type, i.number, line, n, text);
}

inline std::string instalment_sql(const Invoice& i, int seq, std::string_view due_ymd, std::string_view code,
                                  std::string_view text, std::string_view value) {
    return fmt::format(
        "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, "
        "ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', '{}', '{}', "
        "'{:02}', '{}', '{:<2}', '{:<20}', {});\n",
        i.type, i.number, seq, due_ymd, code, text, value);
}

inline std::string volume_sql(const Invoice& i, int seq, std::string_view species, std::string_view description,
                              std::string_view number, std::string_view brand, int quantity, std::string_view net,
                              std::string_view gross) {
    return fmt::format(
        "INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, "
        "ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_NUMERO, ANFVL_MARCA, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, "
        "ANFVL_PESO_BRUTO) VALUES ('01', 'MATRIZ  ', '{}', '{}', '{:02}', '{:<4}', '{:<21}', '{:<10}', '{:<10}', {}, "
        "{}, {});\n",
        i.type, i.number, seq, species, description, number, brand, quantity, net, gross);
}

inline std::string fci_sql(const Invoice& i, std::string_view line, std::string_view code, std::string_view share,
                           std::string_view percent) {
    return fmt::format(
        "INSERT INTO VNDANFCI (ANFCI_EMPRESA, ANFCI_UNIDADE, ANFCI_TIPO_NOTA, ANFCI_NUM_NOTA, ANFCI_LINHA_NOTA, "
        "ANFCI_COD_FCI, ANFCI_VALOR_IMP, ANFCI_VALOR_SAIDA, ANFCI_PERC_CI) VALUES ('01', 'MATRIZ  ', '{}', '{}', "
        "'{}', '{:<36}', {}, 0, {});\n",
        i.type, i.number, line, code, share, percent);
}

// The parameter record of a range: the test heading, whether every type is
// printed, the type and the first and last invoice numbers.
inline ProofParameters proof_parameters(std::string_view all_types, std::string_view type, std::string_view first,
                                        std::string_view last) {
    ProofParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.all_types.set(all_types);
    p.type.set(type);
    p.first.set(first);
    p.last.set(last);
    return p;
}

// The same as the 185 characters of the parameter file.
inline std::string parameters(std::string_view all_types, std::string_view type, std::string_view first,
                              std::string_view last) {
    const ProofParameters p = proof_parameters(all_types, type, first, last);
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

}  // namespace erp::sls::testing
