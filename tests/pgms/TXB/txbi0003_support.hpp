// What the output-register run's tests share: the registers an invoice
// needs, invoices and lines written as rows, the server clock, a run of
// TXBI0003 on its ten items and reads of the register tables.
#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pgms/TXB/TXBI0003.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb::register_testing {

namespace fs = std::filesystem;
using erp::testing::TempFolder;

inline constexpr std::string_view kCompany = "01";
inline constexpr std::string_view kUnit = "UNID01  ";

// Invoice types VND (model 55) and V01 (model 01), purpose "2" for CMP;
// series 1 (SINTEGRA "U  "); payment term 07 of kind "2"; delivery
// condition 01 (before 2012 "1", from 2012 "0"); fiscal codes 5102 and 6102
// booked, 5949 not; 5102 recovers ICMS and IPI, 6102 recovers nothing and
// has both exempt and other flags.
inline std::string registers_sql() {
    std::string sql = R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'VND', '55', '1');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'V01', '01', '1');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'CMP', '55', '2');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('1  ', '001', 'U  ', 'SERIE 1             ');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('9  ', '009', '9  ', 'SERIE 9             ');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('9  ', '009', '9  ', 'SERIE 9 DE NOVO     ');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '30/60/90 DIAS       ', '2');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', 'CIF                 ', '0 ', '1', '0');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF, ACOFI_ESTOQUE, ACOFI_NAT_OPER_RED, ACOFI_LIVROS, ACOFI_RECU_IPI, ACOFI_RECU_ICMS, ACOFI_RECU_PIS, ACOFI_RECU_COFINS, ACOFI_ISENTO_ICMS, ACOFI_ISENTO_IPI, ACOFI_OUTRAS_IPI, ACOFI_INTEGRA_ICMS, ACOFI_ICMS_INT_PIS, ACOFI_ICMS_INT_COF) VALUES ('01', 'UNID01  ', '5102', 'SP10090001', 'S', '5102AA  ', 'S', 'S', 'S', 'S', 'S', 'S', 'N', 'S', 'N', 'S', 'S');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF, ACOFI_ESTOQUE, ACOFI_NAT_OPER_RED, ACOFI_LIVROS, ACOFI_RECU_IPI, ACOFI_RECU_ICMS, ACOFI_RECU_PIS, ACOFI_RECU_COFINS, ACOFI_ISENTO_ICMS, ACOFI_OUTRAS_ICMS, ACOFI_ISENTO_PIS, ACOFI_OUTRAS_PIS) VALUES ('01', 'UNID01  ', '6102', '          ', 'S', '6102AA  ', 'S', 'N', 'N', 'N', 'N', 'S', 'S', 'S', 'S');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_LIVROS) VALUES ('01', 'UNID01  ', '5949', 'N');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'ROLAMENTO 6204', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('FRETE           ', 'FRETE', 'UN  ');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) VALUES ('01', 'UNID01  ', 'ROL-6204        ', '31101001   ');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) VALUES ('01', 'UNID01  ', 'FRETE           ', '31101009   ');
)SQL";
    // Fiscal codes 7001 to 7021, booked, for the invoice of too many pairs.
    for (int i = 1; i <= 21; ++i)
        sql += fmt::format(
            "INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_LIVROS) VALUES ('01', "
            "'UNID01  ', '{}', 'S');\n",
            7000 + i);
    return sql;
}

// One invoice header; fields not given take the values below.
struct Invoice {
    std::string number = "0000000100";
    std::string emitted = "20261210";
    std::string kind = "VND";    // ANFCD_TIPO_OPER: the invoice type register's key
    std::string series = "1  ";
    std::string status = "P";    // ANFCD_STS_NFE
    std::string flag = "I";      // ANFCD_FLAG_NOTA
    std::string booked = " ";    // ANFCD_FLAG_RSCD
    std::string suframa = "0";
};

inline std::string invoice_sql(const Invoice& i) {
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_SUB_SERIE, "
        "ANFCD_INSC_FAZENDA, ANFCD_UF, ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, "
        "ANFCD_FLAG_RSCD, ANFCD_CHAVE_NFE, ANFCD_STS_NFE, ANFCD_VALOR_SUF) VALUES ('01', 'UNID01  ', 'S', '{}', "
        "'C', '00042', '{}', '{}', 'NFE', '{}', '   ', '111222333444   ', 'SP', '{}', '01', '07', '{}', '{}', "
        "'{:<44}', '{}', {});\n",
        i.number, i.emitted, i.kind, i.series, i.emitted, i.flag, i.booked, "3526" + i.number, i.status,
        i.suframa);
}

// One invoice line; the numbers are SQL numbers.
struct Line {
    std::string line = "01";
    std::string kind = "P";
    std::string item = "ROL-6204";
    std::string code = "5102";
    std::string goods = "1000";     // ANFLN_VALOR_ENTR
    std::string accounting = "1000";  // ANFLN_VALOR_LINHA
    std::string discount = "0";
    std::string expenses = "0";     // ANFLN_VALOR_DSPFIN
    std::string freight = "0";
    std::string insurance = "0";
    std::string icms_rate = "18";
    std::string icms_base = "1000";
    std::string icms = "180";
    std::string ipi_base = "1000";
    std::string ipi = "50";
    std::string st_rate = "0";
    std::string st_base = "0";
    std::string st = "0";
    std::string pis_base = "1000";
    std::string pis = "16.5";
    std::string cofins_base = "1000";
    std::string cofins = "76";
    std::string cst = "00";      // ANFLN_COD_TRIB
    std::string ipi_cst = "50";  // ANFLN_CST_IPI
};

inline std::string line_sql(const Invoice& i, const Line& l) {
    return fmt::format(
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, "
        "ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_NBMSH, ANFLN_IND_APUR, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, "
        "ANFLN_PERC_FCP, ANFLN_PERC_DIF, ANFLN_PERC_SUBST, ANFLN_PERC_PIS, ANFLN_PERC_COFINS, ANFLN_QTD_IMP, "
        "ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_DIF, "
        "ANFLN_BASE_SUBST, ANFLN_BASE_PIS, ANFLN_BASE_COFINS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_DIF, "
        "ANFLN_VALOR_DSC, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_DSPFIN, ANFLN_VALOR_SUBST, "
        "ANFLN_VALOR_PIS, ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA) VALUES ('01', 'UNID01  ', 'S', '{}', '{}', "
        "'{:<16}', 'PC  ', '{}', '0', '{}', '{}', '01', '01', '84829900       ', '0', 5, {}, 0, 0, {}, 1.65, "
        "7.6, 10, 10, {}, '{}', {}, {}, 0, {}, {}, {}, {}, {}, 0, {}, {}, {}, {}, {}, {}, {}, {});\n",
        i.number, l.line, l.item, l.code, l.cst, l.ipi_cst, l.icms_rate, l.st_rate, l.goods, l.kind, l.ipi_base, l.icms_base,
        l.st_base, l.pis_base, l.cofins_base, l.ipi, l.icms, l.discount, l.freight, l.insurance, l.expenses, l.st,
        l.pis, l.cofins, l.accounting);
}

// A written file's bytes.
using erp::testing::file_bytes;

// A parameter record: heading, then the ranges (a blank flag: no range).
inline std::string parameters(std::string_view dates = " ", std::string_view first_date = "",
                              std::string_view last_date = "", std::string_view numbers = " ",
                              std::string_view first = "", std::string_view last = "") {
    OutputRegisterParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.date_range.set(dates);
    p.first_date.set(first_date);
    p.last_date.set(last_date);
    p.number_range.set(numbers);
    p.first_number.set(first);
    p.last_number.set(last);
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

// The server clock: 13/12/2026 15:30.
class Clock {
public:
    Clock()
        : fake_(routines::STDR0033, [](Args a) {
              text_store(a[0].bytes(), "202612131530000000");
              return 0;
          }) {}

private:
    ScopedFake fake_;
};

using RegisterRun = erp::testing::BatchRunItems;

// Runs TXBI0003 with `record` as its parameter file (none when null).
inline RegisterRun run_register(const erp::testing::TestDatabase& db, const fs::path& param_file,
                                const std::string* record, const std::string& print) {
    return erp::testing::run_batch_program(routines::TXBI0003, {kCompany, kUnit}, db, param_file, record, print);
}

// The rows of a query, each as its columns joined by "|", trailing blanks
// of each column dropped; a column is read as `width` characters at most.
inline std::vector<std::string> rows(const db::DbContext& ctx, const std::string& sql, std::size_t columns,
                                     std::size_t width = 64) {
    std::vector<std::string> out;
    std::vector<std::string> fields(columns, std::string(width, ' '));
    db::Query q(ctx);
    q.exec(sql);
    for (auto& f : fields) q.bind({f.data(), f.size()});
    while (q.fetch()) {
        std::string row;
        for (std::size_t i = 0; i < columns; ++i) {
            std::string_view v(fields[i]);
            v = v.substr(0, v.find_last_not_of(' ') + 1);
            if (i) row += '|';
            row += v;
        }
        out.push_back(row);
    }
    return out;
}

}  // namespace erp::txb::register_testing
