// What the invoice header screen's tests share: the block's offsets, a
// small company with a customer, its partners and terms, three invoices,
// the screen on a test database (both back ends) with the real stand-ins
// around it, and helpers to script it and read the database.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pgms/SLS/SLSP0005.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/SLS/SLSP0005.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::testing {

using B = Slsp0005Block;
#define AT(m) offsetof(::erp::sls::Slsp0005Block, m)
#define TOT(m) (offsetof(::erp::sls::Slsp0005Block, totals) + offsetof(::erp::sls::TotalsWindow, m))

using erp::testing::pad;

// A parameter record of `width` blanks with values at positions from 1.
inline std::string record(std::size_t width, std::initializer_list<std::pair<std::size_t, std::string_view>> at) {
    std::string r(width, ' ');
    for (const auto& [pos, value] : at) r.replace(pos - 1, value.size(), value);
    return r;
}

// Company 01, unit UNID01 of the installation "E" 00001 (state SP).
// Customer "C" 00140 (SP) with representative "R" 00141, carrier "T" 00142,
// payment terms 63, freight terms CF, a delivery address "01" and a credit
// situation that allows invoicing; customer "C" 00150 whose situation blocks
// it; representative "R" 00143 unknown to the register; representative
// "R" 00144 and carrier "T" 00145 inactive. Nature 5101 is registered. Operation types V01
// (outgoing, deducting the order's quantity and value), V02 (outgoing,
// deducting nothing) and C01 (incoming). Invoices "S": 90 (two lines, ICMS
// 18 % and 12 %), 91 (confirmed, flag "K"), 92 (denied, status "D"); the
// NFF series stands at 100.
inline std::string fixture_rows(char byte151 = ' ', char number_optional = 'S') {
    const std::string sales = record(151, {{84, "10"}, {86, "10"}, {133, "N"}, {134, "N"},
                                           {143, std::string(1, number_optional)}, {151, std::string(1, byte151)}});
    const std::string unit = record(142, {{137, "NFE001"}});
    const std::string defaults = record(64, {{3, "63"}, {15, "00000"}, {20, "0000"}});
    std::string sql = R"SQL(
INSERT INTO GRLAINST (AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE) VALUES ('Teste', 'E', '00001', '01', 'UNID01  ');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS) VALUES ('E', '00001', '000000000000191', '00000000000', 'J', 'EMITENTE            ', 'ISENTO         ', 'AT', 'SP', 'SAO PAULO                     ', 'BR');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP, AEMPR_REPRE) VALUES ('C', '00140', '011222333000181', '00000000000', 'J', 'FERRAMENTAS PAULISTA', '110042490114   ', 'AT', 'SP', 'CAMPINAS                      ', 'BR', 'RUA DAS OFICINAS                        ', '00120', 'GALPAO 2  ', 'JARDIM INDUSTRIAL             ', '13050000', '00141');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_REPRE) VALUES ('C', '00150', '033444555000190', '00000000000', 'J', 'CLIENTE BLOQUEADO   ', 'ISENTO         ', 'AT', 'SP', 'SANTOS                        ', 'BR', '00141');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_ESTADO) VALUES ('R', '00141', '000000000000000', '12345678909', 'F', 'ROBERTO REPR.       ', 'AT', 'SP');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_ESTADO) VALUES ('R', '00144', '000000000000000', '98765432100', 'F', 'INATIVO REPR.       ', 'IN', 'SP');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_ESTADO) VALUES ('T', '00145', '044555666000110', '00000000000', 'J', 'TRANSP. PARADA      ', 'IN', 'SP');
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO) VALUES ('01', 'UNID01  ', '5101', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES ('5101    ', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_ESTADO) VALUES ('T', '00142', '022333444000172', '00000000000', 'J', 'TRANSP. RAPIDOS     ', 'AT', 'SP');
INSERT INTO VNDAEMCM (AEMCM_EMPRESA, AEMCM_UNIDADE, AEMCM_TIPO, AEMCM_CODIGO, AEMCM_PERC_DESC, AEMCM_COND_PGTO, AEMCM_FRETE, AEMCM_TRANSP, AEMCM_SIT_CRED, AEMCM_CATEGORIA, AEMCM_TEXTO_FLAG, AEMCM_TEXTO) VALUES ('01', 'UNID01  ', 'C', '00140', 2.5, '63', 'CF', '00142', 'A', 'RV', ' ', '   ');
INSERT INTO VNDAEMCM (AEMCM_EMPRESA, AEMCM_UNIDADE, AEMCM_TIPO, AEMCM_CODIGO, AEMCM_PERC_DESC, AEMCM_COND_PGTO, AEMCM_FRETE, AEMCM_TRANSP, AEMCM_SIT_CRED, AEMCM_CATEGORIA, AEMCM_TEXTO_FLAG, AEMCM_TEXTO) VALUES ('01', 'UNID01  ', 'C', '00150', 0, '63', 'CF', '00142', 'B', 'RV', ' ', '   ');
INSERT INTO VNDAEMFD (AEMFD_EMPRESA, AEMFD_UNIDADE, AEMFD_TIPO, AEMFD_CODIGO, AEMFD_MIN_FAT, AEMFD_LIM_CREDITO, AEMFD_QUADRO, AEMFD_DSCNT_NF) VALUES ('01', 'UNID01  ', 'C', '00140', 2000.00, 0, 'Q1', 'N');
INSERT INTO VNDAEMEN (AEMEN_TIPO, AEMEN_CODIGO, AEMEN_ENDERECO_COD, AEMEN_ENDERECO, AEMEN_NUMERO, AEMEN_COMPLEMENTO, AEMEN_BAIRRO, AEMEN_CEP, AEMEN_CIDADE, AEMEN_ESTADO, AEMEN_PAIS) VALUES ('C', '00140', '01', 'AVENIDA DO DEPOSITO                     ', '00900', '          ', 'DISTRITO INDUSTRIAL           ', '13060000', 'CAMPINAS                      ', 'SP', 'BR');
INSERT INTO GRLASCRE (ASCRE_CODIGO, ASCRE_DESCRICAO, ASCRE_BLOQUEIA) VALUES ('A', 'LIBERADO            ', 'N');
INSERT INTO GRLASCRE (ASCRE_CODIGO, ASCRE_DESCRICAO, ASCRE_BLOQUEIA) VALUES ('B', 'BLOQUEADO           ', 'S');
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'SP', 'INTERNA        ', 18);
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('CF', 'CIF - EMITENTE      ', '0');
INSERT INTO GRLACFRE (ACFRE_CODIGO, ACFRE_DESCRICAO, ACFRE_CLASSE) VALUES ('FB', 'FOB - DESTINATARIO  ', '1');
INSERT INTO GRLACTRN (ACTRN_CODIGO, ACTRN_ABREVIADA) VALUES ('63', 'RODOVIARIO          ');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_PERC_FIN) VALUES ('01', 'UNID01  ', '63', '30/60/90 DIAS       ', 2.5);
INSERT INTO GRLANATO (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO, ANATO_DESCRICAO, ANATO_REGRAS, ANATO_COD_AUX, ANATO_TEXTO, ANATO_TIPO) VALUES ('01', 'UNID01  ', 'V01', 'VENDA', 'SNNNNN  SSN', '   ', '01', 'S');
INSERT INTO GRLANATO (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO, ANATO_DESCRICAO, ANATO_REGRAS, ANATO_COD_AUX, ANATO_TEXTO, ANATO_TIPO) VALUES ('01', 'UNID01  ', 'V02', 'REMESSA', 'NNNNNN  NNN', '   ', '02', 'S');
INSERT INTO GRLANATO (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO, ANATO_DESCRICAO, ANATO_REGRAS, ANATO_COD_AUX, ANATO_TEXTO, ANATO_TIPO) VALUES ('01', 'UNID01  ', 'C01', 'COMPRA', 'NNNNNN  NNN', '   ', '03', 'E');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM) VALUES ('01', 'UNID01  ', 'NFF', '0000000100');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_SUB_SERIE, ANFCD_UF, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_VIA_TRNS, ANFCD_TRANSP, ANFCD_REDESPACHO, ANFCD_OBS_TRNS, ANFCD_END_ENTR, ANFCD_END_COBR, ANFCD_END_RETI, ANFCD_FLAG_NOTA, ANFCD_ABT_QTD_PED, ANFCD_ABT_VLR_PED, ANFCD_STS_NFE, ANFCD_VALOR_SUF, ANFCD_REPRE) VALUES ('01', 'UNID01  ', 'S', '0000000090', 'C', '00140', '20241105', '5101    ', 'V01', 'NFE', '001', '   ', 'SP', 'CF', '63', '63', '00142', '00142', 'ABC1234 SPCARGA FRAGIL                                   ', '00', '01', '00', ' ', 'S', 'S', ' ', 0, '00141');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_TIPO_OPER, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_REPRE) VALUES ('01', 'UNID01  ', 'S', '0000000091', 'C', '00140', 'V01', 'SP', 'K', ' ', '00000');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_TIPO_OPER, ANFCD_UF, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_REPRE) VALUES ('01', 'UNID01  ', 'S', '0000000092', 'C', '00140', 'V01', 'SP', ' ', 'D', '00000');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS, ANFLN_VALOR_DSC, ANFLN_VALOR_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000090', '01', 'CHAVE-FENDA     ', 'P', 1000.00, 18.00, 1000.00, 180.00, 0, 1000.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS, ANFLN_VALOR_DSC, ANFLN_VALOR_LINHA) VALUES ('01', 'UNID01  ', 'S', '0000000090', '02', 'ALICATE         ', 'P', 560.00, 12.00, 560.00, 67.20, 0, 560.00);
)SQL";
    sql += "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES ('CHK00158', "
           "'01', 'UNID01  ', '" + sales + "');\n";
    sql += "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES ('CHK00143', "
           "'01', 'UNID01  ', '" + unit + "');\n";
    sql += "INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES ('CHK00152', "
           "'01', 'UNID01  ', '" + defaults + "');\n";
    return sql;
}

inline screen::FieldSetting set(std::size_t offset, std::string bytes) { return {offset, std::move(bytes)}; }

// The screen on a test database: the caller's area with the database's
// handles, the scripted front end, run() and reads of the database.
class ScreenOnDb : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture_rows(); }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        area.program_path.set(routines::SLSP0005);
        area.company.set("01");
        area.unit.set("UNID01");
        area.database_type.set("SYBASEANY");
        area.user_id.set("ANA");
        area.flag.set("N");
        area.first_call.set("S");
    }
    void TearDown() override {
        cancel(kSlsp0005Path);
        DbTest::TearDown();
    }
    void run() { call(kSlsp0005Path, area, env, conn); }
    // The script's last step closes the screen.
    void close() { fe.step(' ', "", {{AT(mode), "F"}}); }
    // Loads an invoice "S" by number (ten digits).
    void load(std::string_view number) {
        fe.step('C', "NUMERO-NFF", {set(AT(result), "00000"), set(AT(invoice_type), "S"),
                                    set(AT(invoice_number), std::string(number))});
    }
    std::string shown(std::size_t screen, std::size_t offset, std::size_t width) const {
        return fe.screen_at(screen).data.substr(offset, width);
    }
    std::string last(std::size_t offset, std::size_t width) const {
        return fe.screens().back().data.substr(offset, width);
    }
    // The first column of the first row, blanks cut; "<none>" without a row.
    std::string one(const std::string& sql) {
        char value[80];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(ctx(), sql, {db::text(value)})) return "<none>";
        std::string s(value, sizeof value);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    std::string header(std::string_view column, std::string_view number) {
        return one("SELECT " + std::string(column) + " FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '" +
                   std::string(number) + "'");
    }
    std::string locks() {
        std::string out;
        char key[80], program[8];
        db::for_each_row(ctx(), "SELECT ABLOQ_CHAVE, ABLOQ_PROGRAMA FROM GRLABLOQ WHERE ABLOQ_TABELA = 'VNDANFCD' ORDER BY ABLOQ_CHAVE",
                         {db::text(key), db::text(program)}, [&] {
                             out += std::string(key, 11) + "/" + std::string(program, 8) + " ";
                             return true;
                         });
        return out;
    }

    CommonArea area;
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
};

}  // namespace erp::sls::testing
