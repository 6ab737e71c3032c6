// What the IN86 set's tests share: the registers an invoice needs,
// invoices and lines as rows, a parameter record, the server clock and a
// run of TXBI0004 on its ten items.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "pgms/TXB/TXBI0004.hpp"
#include "routines/TXB/TXBI0004.hpp"
#include "runtime/call/program.hpp"
#include "tests/pgms/TXB/txbi0003_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/in86_checker.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::txb::in86_testing {

namespace fs = std::filesystem;
using erp::testing::TempFolder;

inline constexpr std::string_view kCompany = "01";
inline constexpr std::string_view kUnit = "UNID01  ";

// Invoice type VND (model 55); payment terms 07 (kind "0") and 08 (kind
// "2"); delivery conditions 01 (CIF) and 02 (FOB); means of transport 01;
// fiscal codes 5102 (recovers IPI and ICMS, exempt IPI flag) and 6102
// (recovers nothing, exempt ICMS); natures 5102AA (a description of more
// than 45 characters) and 6102BB; a company customer, a person customer
// and a carrier.
inline std::string registers_sql() {
    return R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE) VALUES ('01', 'UNID01  ', 'VND', '55', '1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', 'A VISTA             ', '0');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '08', '30/60 DIAS          ', '2');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', 'CIF                 ', '0 ', '1', '0');
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('02', 'FOB                 ', '1 ', '2', '1');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('01', 'RODOVIARIO PROPRIO  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_NAT_OPER_RED, ACOFI_RECU_IPI, ACOFI_ISENTO_IPI, ACOFI_OUTRAS_IPI, ACOFI_RECU_ICMS, ACOFI_ISENTO_ICMS, ACOFI_OUTRAS_ICMS) VALUES ('01', 'UNID01  ', '5102', 'S', '5102AA  ', 'S', 'S', 'N', 'S', 'N', 'N');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_ESTOQUE, ACOFI_NAT_OPER_RED, ACOFI_RECU_IPI, ACOFI_ISENTO_IPI, ACOFI_OUTRAS_IPI, ACOFI_RECU_ICMS, ACOFI_ISENTO_ICMS, ACOFI_OUTRAS_ICMS) VALUES ('01', 'UNID01  ', '6102', 'N', '6102BB  ', 'N', 'N', 'N', 'N', 'S', 'N');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5102AA  ', 'VENDA DE PRODUCAO DO ESTABELECIMENTO NO ESTADO E MAIS');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('6102BB  ', 'VENDA INTERESTADUAL');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'ROLAMENTO DE ESFERAS 6204 BLINDADO DOS DOIS LADOS C3', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ROL-6205        ', 'ROLAMENTO 6205', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('FRETE           ', 'FRETE', 'UN  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('frete-extra     ', 'FRETE EXTRA', 'UN  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('SEGURO          ', 'SEGURO', 'UN  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('SERV-MONT       ', 'SERVICO DE MONTAGEM', 'UN  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_DT_ULT_ATUAL) VALUES ('C', '00042', '012345678000195', '00000000000', 'J', 'METALURGICA CLIENTE LTDA', '110.042.490.114', 'MUN-99887766554', 'SP', 'SAO PAULO', '01', 'RUA DAS INDUSTRIAS', 1500, 'GALPAO 2', 'DISTRITO INDUSTRIAL NORTE', 1234567, '20261101');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_DT_ULT_ATUAL) VALUES ('C', '00043', '000000000000000', '12345678909', 'F', 'JOAO DA SILVA', 'ISENTO', '', 'MG', 'BELO HORIZONTE', '02', 'AV AFONSO PENA', 10, '', 'CENTRO', 30130000, '20261105');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_INSC_MUN, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_DT_ULT_ATUAL) VALUES ('T', '00007', '098765432000198', '00000000000', 'J', 'TRANSPORTADORA RAPIDA LTDA', '222333440556', '', 'SP', 'CAMPINAS', '01', 'ROD ANHANGUERA KM 100', 0, '', 'JARDIM', 13000000, '20260101');
)SQL";
}

struct Invoice {
    std::string type = "S";
    std::string number = "0000000100";
    std::string customer = "00042";
    std::string emitted = "20261210";
    std::string payment = "07";
    std::string delivery = "01";
    std::string carrier = "00007";
    std::string flag = "I";
    std::string irrf_rate = "0", irrf_base = "0", irrf = "0";
    std::string exit = "";  // the exit date as an SQL value; empty: the emission date
    std::string insc_fazenda = "111.222.330.446";
};

inline std::string invoice_sql(const Invoice& i) {
    return fmt::format(
        "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, "
        "ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_INSC_FAZENDA, ANFCD_UF, "
        "ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_VIA_TRNS, ANFCD_TRANSP, ANFCD_FLAG_NOTA, "
        "ANFCD_PERC_IRRF, ANFCD_BASE_IRRF, ANFCD_VALOR_IRRF) VALUES ('01', 'UNID01  ', '{}', '{}', 'C', '{}', "
        "'{}', 'VND', '1  ', '{}', 'SP', {}, '{}', '{}', '01', '{}', '{}', {}, {}, {});\n",
        i.type, i.number, i.customer, i.emitted, i.insc_fazenda, i.exit.empty() ? "'" + i.emitted + "'" : i.exit,
        i.delivery, i.payment, i.carrier, i.flag, i.irrf_rate, i.irrf_base, i.irrf);
}

// One invoice line; numbers as SQL numbers.
struct Line {
    std::string line = "01";
    std::string kind = "P";
    std::string item = "ROL-6204";
    std::string code = "5102";
    std::string quantity = "10";
    std::string unit_value = "100";
    std::string goods = "1000";
    std::string total = "1050";
    std::string discount = "0";
    std::string expenses = "0";
    std::string freight = "0";
    std::string insurance = "0";
    std::string ipi = "50";
    std::string icms = "180";
    std::string st = "0";
    std::string iss_rate = "0", iss_base = "0", iss = "0";
};

inline std::string line_sql(const Invoice& i, const Line& l) {
    return fmt::format(
        "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
        "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_NBMSH, "
        "ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_ISS, ANFLN_QTD_IMP, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, "
        "ANFLN_TIPO_LINHA, ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_ISS, ANFLN_BASE_SUBST, ANFLN_VALOR_IPI, "
        "ANFLN_VALOR_DSPFIN, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, ANFLN_VALOR_DSC, ANFLN_VALOR_SUBST, "
        "ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_LINHA) VALUES ('01', 'UNID01  ', '{}', '{}', '{}', "
        "'{:<16}', 'PC  ', '{}', '0', '00', '84829900       ', 5, 18, {}, {}, {}, {}, '{}', {}, {}, {}, 0, {}, {}, "
        "{}, {}, {}, {}, {}, {}, {});\n",
        i.type, i.number, l.line, l.item, l.code, l.iss_rate, l.quantity, l.unit_value, l.goods, l.kind, l.goods,
        l.goods, l.iss_base, l.ipi, l.expenses, l.icms, l.iss, l.discount, l.st, l.freight, l.insurance, l.total);
}

inline std::string observation_sql(const Invoice& i, std::string_view line, std::string_view text) {
    return fmt::format(
        "INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA, "
        "ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'UNID01  ', '{}', '{}', '00', '{}', '{}');\n",
        i.type, i.number, line, text);
}

// A parameter record: the period (flag " ": none), the option flags by
// number and the output folder.
inline std::string parameters(std::string_view flags, std::string_view folder, std::string_view period = "1",
                              std::string_view from = "01122026", std::string_view to = "31122026") {
    In86Parameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.period_flag.set(period);
    p.date_from.set(from);
    p.date_to.set(to);
    std::string f(13, '0');
    for (char c : flags) {
        const int n = c >= 'a' ? c - 'a' + 10 : c - '0';  // "35", "a" = 10, "d" = 13
        f[static_cast<std::size_t>(n - 1)] = '1';
    }
    p.flags.set(f);
    p.folder.set(folder);
    p.company_state.set("SP");
    p.country.set("01");
    p.stock_code.set("1");
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

using register_testing::Clock;  // 13/12/2026 15:30

using In86Result = erp::testing::BatchRunItems;

inline In86Result run_in86(const erp::testing::TestDatabase& db, const fs::path& param_file, const std::string* record,
                           const std::string& print, std::string_view code = "00000") {
    return erp::testing::run_batch_program(routines::TXBI0004, {kCompany, kUnit}, db, param_file, record,
                                           print, code);
}

// A run's two folders: the work folder of the parameter and print files,
// and the folder the set is written to.
class In86Folders {
protected:
    std::string print() {
        std::ofstream(work_.path() / "LVFRIN86");  // the empty print file its caller makes
        return (work_.path() / "LVFRIN86").string();
    }
    std::set<std::string> made() const {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(out_.path())) s.insert(e.path().filename().string());
        return s;
    }
    std::string bytes(const std::string& name) const { return erp::testing::file_bytes(out_.path() / name); }
    std::vector<std::string> recs(const std::string& name) const {
        return erp::testing::in86_check::records(bytes(name));
    }

    TempFolder work_, out_;
};

}  // namespace erp::txb::in86_testing
