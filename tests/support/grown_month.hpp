// A month of issued invoices grown cheaply, for the fiscal file's tests and
// benchmarks: the registers of one company (company 01, unit UNID01, in
// Campinas SP, CNPJ 11.222.333/0001-81, with its accountant), 500 customers
// and 2,000 items, and
// December 2026's issued invoices by number, each statement inserting a
// range of them at once; the month's ICMS and IPI periods, and the fiscal
// file's parameters for the month.
//
// Every registration is valid as the tax authority's validator checks it:
// the customers' CNPJs carry their check digits and each NF-e (model 55,
// the even numbers; model 01 the odd) its access key. The lines (CFOP 5102,
// ICMS 18 %, IPI 5 % under CST 50) carry goods of 1.250,50, ICMS 225,09
// and IPI 62,53 each, but for the tenth line of an invoice, which carries
// no IPI.
//
// A script for both back ends keeps to what both understand (CAST(n AS
// CHAR(k)), SUBSTR, WITH RECURSIVE); each statement ends with ';' at a
// line's end.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "pgms/TXB/efd_parameter_record.hpp"
#include "tests/support/tax_id.hpp"

namespace erp::testing::grown_month {

// The company's CNPJ, as its NF-e keys carry it.
inline constexpr const char* kCompanyCnpj = "11222333000181";

// The ICMS and IPI of one line (IPI but on the tenth).
inline constexpr const char* kLineIcms = "225.09";
inline constexpr const char* kLineIpi = "62.53";

namespace detail {

inline std::string zero_padded(int n, std::size_t width) {
    const std::string digits = std::to_string(n);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace detail

// Customer `n` (1 to 500)'s CNPJ: the company's root with branch `n`.
inline std::string customer_cnpj(int n) {
    const std::string c = "11222333" + detail::zero_padded(n, 4);
    return c + cnpj_check_digits(c);
}

// The access key of NF-e `number` of the company: state 35, December 2026,
// model 55, series 001, the number, normal issue, the number as its code.
inline std::string nfe_key(int number) {
    std::string k = std::string("352612") + kCompanyCnpj + "55001" + detail::zero_padded(number, 9) + "1" +
                    detail::zero_padded(number % 100'000'000, 8);
    return k + access_key_digit(k);
}

// The registers: the company (with its ICMS revenue code in SP), the two
// invoice types, the series, fiscal code, the customers and items.
inline std::string registers() {
    std::string sql = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'V01', '01', '1'), ('01', 'UNID01  ', 'V55', '55', '1');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('1  ', '001', '1  ', 'SERIE 1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', '1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_NAT_OPER_RED, ACOFI_LIVROS, ACOFI_ESTOQUE, ACOFI_RECU_IPI, ACOFI_RECU_ICMS) VALUES ('01', 'UNID01  ', '5102', 'Venda de mercadoria', '5102', 'S', 'S', 'S', 'S');
INSERT INTO GRLAPAIS (PAIS, DESCRICAO_PAIS, COD_PAIS_IBGE) VALUES ('BR', 'BRASIL', '01058');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE) VALUES ('SP', 'CAMPINAS', '3509502');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'PC');
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('BENCH', 'E', '00001', '01', 'UNID01  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_PAIS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_RUA_AV, AEMPR_BAIRRO_DIST, AEMPR_INSC_EST, AEMPR_CEP) VALUES ('E', '00001', 'EMPRESA BENCH', 'J', '0)SQL" + std::string(kCompanyCnpj) + R"SQL(', 'BR', 'SP', 'CAMPINAS', 'RUA B', 'CENTRO', '110042490114', 13015000);
INSERT INTO LVFARECE (ARECE_UF, ARECE_IMPOSTO, ARECE_COD_OR, ARECE_COD_REC, ARECE_DIA_VENC) VALUES ('SP', 'C', '000', '0462', '20');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP) VALUES ('01', 'UNID01  ', '8482.10.10     ', 'N');
INSERT INTO GRLACONT (ACONT_EMPRESA, ACONT_UNIDADE, ACONT_NOME, ACONT_CPF, ACONT_CNPJ, ACONT_CRC, ACONT_RUA, ACONT_NRO, ACONT_BAIRRO, ACONT_CEP, ACONT_CIDADE, ACONT_ESTADO, ACONT_EMAIL) VALUES ('01', 'UNID01  ', 'CONTADOR BENCH', '12345678909', '000000000000000', '1SP123456/O', 'RUA C', '00010', 'CENTRO', '13015000', 'CAMPINAS', 'SP', 'contabil@bench.com.br');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_RAZAO_SOCIAL, AEMPR_CGC_CPF, AEMPR_CGC, AEMPR_PAIS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_RUA_AV, AEMPR_BAIRRO_DIST) VALUES
)SQL";
    for (int n = 1; n <= 500; ++n)
        sql += "('C', '" + detail::zero_padded(n, 5) + "', 'CLIENTE', 'J', '0" + customer_cnpj(n) +
               "', 'BR', 'SP', 'CAMPINAS', 'RUA A', 'CENTRO')" + (n < 500 ? ",\n" : ";\n");
    sql += R"SQL(WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000)
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) SELECT 'IT' || SUBSTR(CAST(1000000 + I AS CHAR(7)), 2, 6) || '        ', 'ITEM', 'PC  ' FROM N;
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) SELECT '01', 'UNID01  ', AITCD_COD_ITEM, '31101001   ' FROM ENGAITCD;
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) SELECT '01', 'UNID01  ', AITCD_COD_ITEM, '00', '8482.10.10     ' FROM ENGAITCD;
)SQL";
    return sql;
}

// Issued invoices `from` to `to` of December 10th, 2026, booked, of
// `lines` lines each (1 to 10), customer 1 + n % 500.
inline std::string invoices(int from, int to, int lines) {
    // Each line's total is its goods and IPI: 1.313,03, the tenth 1.250,50.
    const int cents = 131'303 * std::min(lines, 9) + (lines >= 10 ? 125'050 : 0);
    const std::string total = std::to_string(cents / 100) + "." + detail::zero_padded(cents % 100, 2);
    std::string sql;
    // The headers in statements of at most 500 rows (a statement's text
    // stays far below SQLite's limit).
    for (int first = from; first <= to; first += 500) {
        const int last = std::min(to, first + 499);
        sql += "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
               "ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, "
               "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, ANFCD_FLAG_RSCD, ANFCD_STS_NFE, "
               "ANFCD_UF, ANFCD_CHAVE_NFE, ANFCD_TOT_NOTA) VALUES\n";
        for (int n = first; n <= last; ++n) {
            const bool nfe = n % 2 == 0;
            sql += "('01', 'UNID01  ', 'S', '" + detail::zero_padded(n, 10) + "', 'C', '" +
                   detail::zero_padded(1 + n % 500, 5) + "', '20261210', '" + (nfe ? "V55" : "V01") +
                   "', 'NFE', '1  ', '20261210', '01', '07', 'I', 'S', 'P', 'SP', '" +
                   (nfe ? nfe_key(n) : std::string()) + "', " + total + ")" + (n < last ? ",\n" : ";\n");
        }
    }
    return sql + R"SQL(WITH RECURSIVE L(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM L WHERE J < )SQL" +
           std::to_string(lines) + R"SQL()
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_NBMSH, ANFLN_TIPO_LINHA, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA)
SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, 'S', ANFCD_NUM_NOTA, SUBSTR(CAST(100 + J AS CHAR(3)), 2, 2), 'IT' || SUBSTR(CAST(1000001 + (CAST(ANFCD_NUM_NOTA AS INTEGER) * 10 + J) % 2000 AS CHAR(7)), 2, 6) || '        ', 'PC  ', '5102', '0', '00', '50', '01', '01', '8482.10.10     ', 'P', 5, 18, 1.65, 7.6, 10, 10, 1250.5, 1250.5, 1250.5, 1250.5, 1250.5, CASE WHEN J = 10 THEN 0 ELSE )SQL" +
           kLineIpi + " END, " + kLineIcms + R"SQL(, 20.63, 95.04, CASE WHEN J = 10 THEN 1250.5 ELSE 1313.03 END FROM VNDANFCD, L WHERE ANFCD_NUM_NOTA BETWEEN ')SQL" +
           detail::zero_padded(from, 10) + "' AND '" + detail::zero_padded(to, 10) + "';\n";
}

// The month's ICMS and IPI periods in SP, for block E.
inline std::string periods() {
    return "INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
           "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'UNID01  ', 'C', 'SP', '20261201', '20261231', '0'), "
           "('01', 'UNID01  ', 'P', 'SP', '20261201', '20261231', '0');\n";
}

// The fiscal file's parameters for December 2026 (layout 020, profile A)
// with block C, and block E when `block_e`, written to `text_file`.
inline txb::EfdParameterRecord efd_record(const std::filesystem::path& text_file, bool block_e) {
    txb::EfdParameterRecord r;
    r.heading.set("EMPRESA BENCH");
    r.period_flag.set("1");
    std::memcpy(r.first_day.data(), "01122026", 8);
    std::memcpy(r.last_day.data(), "31122026", 8);
    r.layout_version.set("020");
    r.purpose.set("0");
    r.profile.set("A");
    r.activity.set("0");
    r.block_c.set("1");
    if (block_e) {
        r.block_e.set("1");
        std::memcpy(r.block_e_codes, "100020003000500060007000", sizeof r.block_e_codes);
    }
    r.text_file.set(text_file.string());
    return r;
}

}  // namespace erp::testing::grown_month
