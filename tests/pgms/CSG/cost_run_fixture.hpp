// The runs of the cost reports on a database: the orders of the fixture
// and what was booked against them, the server clock, the run with its
// work records read back before the end of the run deletes the work file,
// and the demo data. CSGI0003 unless a fixture names another report.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pgms/CSG/cost_report.hpp"
#include "routines/CSG/CSGI0003.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/indexed_file.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::csg {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;
using erp::testing::TempFolder;

std::string fixture() {
    std::string sql = R"SQL(
INSERT INTO CSTANCMP (ACNCM_POSICAO, ACNCM_NOME) VALUES ('1', 'MAT. PRIMA   '), ('8', 'DEBITO DIRETO');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('EIXO            ', 'EIXO USINADO', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('FLANGE          ', 'FLANGE FORJADA', 'KG  ');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_EFET, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD, AOPSF_DATA_EMISSAO, AOPSF_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000000101', 'EIXO            ', '02', 'MONTADORA      ', '20261102', '00000000', 250, 120.5, '20261101', 'L2611-01       '),
  ('01', 'MATRIZ  ', '0000000102', 'FLANGE          ', '01', 'REPOSICAO      ', '20261002', '20261018', 12345678.125, 1200, '20261001', 'L2610-07       '),
  ('01', 'MATRIZ  ', '0000000103', 'EIXO            ', '02', 'ESTOQUE        ', '20261203', '00000000', 40, 0, '20261201', '               '),
  ('01', 'MATRIZ  ', '0000000104', 'SEM-CADASTRO    ', '01', 'ESTOQUE        ', '20261202', '00000000', 10, 0, '20261201', '               '),
  ('01', 'FILIAL  ', '0000000101', 'EIXO            ', '01', 'ESTOQUE        ', '20261202', '00000000', 10, 0, '20261201', '               ');
)SQL";
    std::string cols, a, b;
    for (const char* c : {"MAP", "MOD", "CIF", "BEN", "CEP", "CEI", "CGQ", "DBD"})
        for (const char* s : {"1", "2", "3"}) cols += std::string(", ACOPS_TOT_") + c + "_0" + s;
    for (int i = 1; i <= 24; ++i) {
        a += ", " + std::to_string(i) + "00.25";
        b += i == 4 ? ", -12.34" : ", 0";
    }
    sql += "INSERT INTO CSTACOPS (ACOPS_EMPRESA, ACOPS_UNIDADE, ACOPS_NUM_OP" + cols +
           ") VALUES ('01', 'MATRIZ  ', '0000000101'" + a + "), ('01', 'MATRIZ  ', '0000000102'" + b +
           "), ('01', 'MATRIZ  ', '0000000104'" + a + ");\n";
    return sql;
}

// The server clock: 13/12/2026 15:30.
struct Clock {
    ScopedFake fake{routines::STDR0033, [](Args a) {
                        text_store(a[0].bytes(), "202612131530000000");
                        return 0;
                    }};
};

CostReportParameters analytic_all() {
    CostReportParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A.");
    p.open_orders.set("1");
    p.closed_orders.set("1");
    p.analytic.set("A");
    return p;
}

using erp::testing::record_of;

[[maybe_unused]] std::string hex(std::string_view bytes) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

class CostReportRun : public erp::testing::DbTest {
protected:
    // The report run: CSGI0003 unless a fixture says another.
    virtual std::string_view dll() const { return routines::CSGI0003; }
    virtual std::size_t record_size() const { return sizeof(CostWorkRecord); }
    virtual std::string_view print_name() const { return "CSTRHOP1"; }

    std::string fixture_sql() const override { return fixture(); }

    void SetUp() override {
        DbTest::SetUp();
        setenv("ERP_TEMP_DIR", temp_.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ERP_TEMP_DIR");
        DbTest::TearDown();
    }

    // Runs the report; the work file's records are read back when the end
    // of the run deletes it, and the deletes of this run are counted.
    erp::testing::BatchRunItems run(const std::string* record, std::string_view code = "00000",
                                    std::string print = {}) {
        work_records.clear();
        headers.clear();
        work_deletes = parameter_deletes = 0;
        ScopedFake deleter(routines::STDR0019, [this](Args a) {
            const std::string path = files::native_path(a[1].str());
            if (a[0].data[0] == 'D') {
                files::IndexedFile f(path, record_size(), {0, CostWorkFields::kKeySize, false});
                EXPECT_TRUE(f.open(files::OpenMode::input).ok());
                std::string r(record_size(), ' ');
                while (f.read_next(r).ok()) {
                    work_records.push_back(r);
                    if (r[10] == '0' || r[10] == '6') headers.push_back(r);
                }
                f.close();
                ++work_deletes;
            } else {
                ++parameter_deletes;
            }
            files::delete_file(path);
            return 0;
        });
        if (print.empty()) print = (out_.path() / print_name()).string();
        return erp::testing::run_batch_program(dll(), {"01", "MATRIZ  "}, *db, out_.path() / "CSTLHOPR", record,
                                               print, code);
    }

    std::string printed() const { return file_bytes(out_.path() / print_name()); }
    bool temp_empty() const { return fs::is_empty(temp_.path()); }

    std::vector<std::string> work_records;
    std::vector<std::string> headers;  // the records of sections '0' and '6'
    int work_deletes = 0, parameter_deletes = 0;
    Clock clock_;
    TempFolder out_, temp_;
};

fs::path golden(std::string_view name) {
    return erp::testing::source_path("tests/pgms/CSG/golden/" + std::string(name));
}

// Packed decimal from its digits: two digits a byte, the sign half-byte
// last (C plus, F unsigned).
std::string packed(std::string digits_and_sign) {
    std::string out;
    for (std::size_t i = 0; i + 1 < digits_and_sign.size(); i += 2) {
        const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
        out += static_cast<char>(nibble(digits_and_sign[i]) * 16 + nibble(digits_and_sign[i + 1]));
    }
    return out;
}

// What was booked against the orders of the fixture: requisitions and a
// transfer, debits and outside processing, booked and standard times, and
// cost paid out.
std::string detail_fixture() {
    return fixture() + R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('ACO-1020        ', 'BARRA DE ACO 1020', 'KG  ');
INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO, ACALO_DATA, ACALO_SOMA, ACALO_COD_ITEM, ACALO_DOCUMENTO, ACALO_NUM_DOCUM, ACALO_LOCALIZACAO, ACALO_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000000101', 'A', '001', '01', '20261105', 'S', 'ACO-1020        ', 'REQ  ', 'R000000001', 'ALM01     ', 'LT1            '),
  ('01', 'MATRIZ  ', '0000000101', 'A', '002', '01', '20261105', 'N', 'ACO-1020        ', 'REQ  ', 'R000000002', 'ALM01     ', 'LT1            ');
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_ORIGEM) VALUES
  ('01', 'MATRIZ  ', '0000000101', 'A', '001', '01', 'C'), ('01', 'MATRIZ  ', '0000000101', 'A', '002', '01', 'M');
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000000101', '20261106', 'EIXO            ', 'TRF  ', 'T000000001', 'EXP01     ', 'LT9            ');
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, ATRNS_VALOR_MAP_02, ATRNS_SEQUENCIA) VALUES
  ('01', 'MATRIZ  ', 'ACO-1020        ', '20261105', '0800000000', 'REQ  ', 'R000000001', 'ALM01     ', 'LT1            ', '-', -2, -10, -2, 0),
  ('01', 'MATRIZ  ', 'ACO-1020        ', '20261105', '0800000000', 'REQ  ', 'R000000001', 'ALM01     ', 'LT1            ', '-', -3, -2.34, -0.5, 1),
  ('01', 'MATRIZ  ', 'ACO-1020        ', '20261105', '0800000000', 'REQ  ', 'R000000001', 'ALM01     ', 'LT1            ', ' ', -100, -100, -100, 2),
  ('01', 'MATRIZ  ', 'ACO-1020        ', '20261105', '0800000000', 'REQ  ', 'R000000002', 'ALM01     ', 'LT1            ', '-', -1, -1, -1, 3),
  ('01', 'MATRIZ  ', 'EIXO            ', '20261106', '1400000000', 'TRF  ', 'T000000001', 'EXP01     ', 'LT9            ', '+', 5, 12.34, 2.47, 0);
INSERT INTO CSTADBOP (ADBOP_EMPRESA, ADBOP_UNIDADE, ADBOP_NUMERO, ADBOP_DATA_CAD, ADBOP_HORA_CAD, ADBOP_ORGAO, ADBOP_MATRICULA, ADBOP_COMP_CUSTO) VALUES
  ('01', 'MATRIZ  ', 'D000000001', '20261107', '0900000000', 'ORG1    ', 'MAT-001        ', '003'),
  ('01', 'MATRIZ  ', 'D000000002', '20261107', '0900000000', 'ORG2    ', 'MAT-002        ', '005');
INSERT INTO CSTAVDOP (AVDOP_EMPRESA, AVDOP_UNIDADE, AVDOP_NUM_OP, AVDOP_NUM_DOC, AVDOP_VAL_MAP1, AVDOP_VAL_MAP2, AVDOP_VAL_DBD3) VALUES
  ('01', 'MATRIZ  ', '0000000101', 'D000000001', 100, 20, -1.5),
  ('01', 'MATRIZ  ', '0000000101', 'D000000002', 7, 0, 0);
INSERT INTO CSTABENE (ABENE_EMPRESA, ABENE_UNIDADE, ABENE_NUM_OP, ABENE_NUM_NRM, ABENE_LINHA_NRM, ABENE_DATA_CAD, ABENE_HORA_CAD, ABENE_VALOR_MAP1, ABENE_VALOR_MAP2) VALUES
  ('01', 'MATRIZ  ', '0000000101', 'N000000001', '001', '20261108', '1000000000', -7.5, 30),
  ('01', 'MATRIZ  ', '0000000101', 'N000000002', '001', '20261108', '1000000000', 1, 1),
  ('01', 'MATRIZ  ', '0000000101', 'N000000003', '001', '20261108', '1000000000', 1, 1);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM) VALUES
  ('01', 'MATRIZ  ', 'N000000001', '001'), ('01', 'MATRIZ  ', 'N000000002', '001'), ('01', 'MATRIZ  ', 'N000000003', '001');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_NUM_NF) VALUES
  ('01', 'MATRIZ  ', 'N000000001', 'F', '00001', '0000012345'), ('01', 'MATRIZ  ', 'N000000002', 'F', '00009', '0000012346');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV) VALUES ('F', '00001', 'USINAGEM SUL        ');
INSERT INTO GRLAATIV (AATIV_EMPRESA, AATIV_UNIDADE, AATIV_CODIGO, AATIV_CONTAB) VALUES
  ('01', 'MATRIZ  ', 'PRD', 'S'), ('01', 'MATRIZ  ', 'SET', 'N'), ('01', 'FILIAL  ', 'OUT', 'S');
INSERT INTO CPRAAPON (AAPON_MAQUINA, AAPON_DATA_INICIO, AAPON_HORA_INICIO, AAPON_NUM_OP, AAPON_NUM_OPERACAO, AAPON_SUBCENTRO, AAPON_ATIVIDADE) VALUES
  ('MAQ01     ', '20261108', '0700000000', '0000000101', '00010', 'SUB-TORNO      ', 'PRD'),
  ('MAQ02     ', '20261109', '0700000000', '0000000101', '00010', 'SUB-TORNO      ', 'PRD'),
  ('MAQ03     ', '20261109', '0700000000', '0000000101', '00040', 'SUB-TORNO      ', 'PRD'),
  ('MAQ04     ', '20261109', '0700000000', '0000000101', '00040', 'SUB-TORNO      ', 'SET'),
  ('MAQ05     ', '20261109', '0700000000', '0000000101', '00040', 'SUB-TORNO      ', 'OUT');
INSERT INTO CPRAAPOD (AAPOD_MAQUINA, AAPOD_DATA_INICIO, AAPOD_HORA_INICIO, AAPOD_DATA_APON, AAPOD_DATA_PROJ, AAPOD_HORA_PROJ, AAPOD_DATA_REAL, AAPOD_HORA_REAL, AAPOD_QTD_HORAS) VALUES
  ('MAQ01     ', '20261108', '0700000000', '20261108', '20261110', '1100000000', '20261115', '1200000000', 1234567.5),
  ('MAQ02     ', '20261109', '0700000000', '20261109', '20261201', '0900000000', '00000000', '0000000000', 3),
  ('MAQ03     ', '20261109', '0700000000', '20261109', '00000000', '0000000000', '00000000', '0000000000', 4.25),
  ('MAQ04     ', '20261109', '0700000000', '20261109', '00000000', '0000000000', '00000000', '0000000000', 1),
  ('MAQ05     ', '20261109', '0700000000', '20261109', '00000000', '0000000000', '00000000', '0000000000', 1);
INSERT INTO CSTADOPH (ADOPH_EMPRESA, ADOPH_UNIDADE, ADOPH_NUM_OP, ADOPH_DATA, ADOPH_HORA, ADOPH_DOCUMENTO, ADOPH_VALOR_MAP_01, ADOPH_VALOR_DBD_03) VALUES
  ('01', 'MATRIZ  ', '0000000101', '20261110', '1100000000', 'PROJ ', -3.25, 1),
  ('01', 'MATRIZ  ', '0000000101', '20261115', '1200000000', 'REAL ', 4, 2);
INSERT INTO CPRAPAAP (APAAP_EMPRESA, APAAP_UNIDADE, APAAP_NUM_OP, APAAP_DATA, APAAP_DATA_CONT, APAAP_HORA_CONT, APAAP_HORA, APAAP_OPERACAO, APAAP_SUBCENTRO, APAAP_QTD_HORAS) VALUES
  ('01', 'MATRIZ  ', '0000000101', '20261112', '20261115', '1200000000', '1300000000', '00020', 'SUB-FRESA      ', -8.5),
  ('01', 'MATRIZ  ', '0000000101', '20261113', '20261120', '0000000001', '0800000000', '00030', 'SUB-SERRA      ', 2);
INSERT INTO CSTASAOP (ASAOP_EMPRESA, ASAOP_UNIDADE, ASAOP_NUM_OP, ASAOP_DATA, ASAOP_HORA, ASAOP_VALOR_MAP_1, ASAOP_VALOR_MAP_2, ASAOP_VALOR_MOD_1) VALUES
  ('01', 'MATRIZ  ', '0000000101', '20261120', '1500000000', 100, 30, -5),
  ('01', 'MATRIZ  ', '0000000101', '20261121', '1500000000', 50.25, NULL, -15),
  ('01', 'MATRIZ  ', '0000000104', '20261121', '1500000000', 10, 0, 0);
)SQL";
}

// Registers without their keys, so that a debit document has two value
// rows and two documents differ only in their component.
constexpr const char* kDebitComponentsSql =
    "DROP TABLE CSTAVDOP; DROP TABLE CSTADBOP;"
    "CREATE TABLE CSTADBOP (ADBOP_EMPRESA CHAR(2), ADBOP_UNIDADE CHAR(8), ADBOP_NUMERO CHAR(10), "
    "ADBOP_DATA_CAD CHAR(8), ADBOP_HORA_CAD CHAR(10), ADBOP_ORGAO CHAR(8), ADBOP_MATRICULA "
    "CHAR(15), ADBOP_COMP_CUSTO CHAR(3));"
    "CREATE TABLE CSTAVDOP (AVDOP_EMPRESA CHAR(2), AVDOP_UNIDADE CHAR(8), AVDOP_NUM_OP CHAR(10), "
    "AVDOP_NUM_DOC CHAR(10), AVDOP_VAL_MAP1 DECIMAL(12,2), AVDOP_VAL_MAP2 DECIMAL(12,2), "
    "AVDOP_VAL_MAP3 DECIMAL(12,2), AVDOP_VAL_MOD1 DECIMAL(12,2), AVDOP_VAL_MOD2 DECIMAL(12,2), "
    "AVDOP_VAL_MOD3 DECIMAL(12,2), AVDOP_VAL_CIF1 DECIMAL(12,2), AVDOP_VAL_CIF2 DECIMAL(12,2), "
    "AVDOP_VAL_CIF3 DECIMAL(12,2), AVDOP_VAL_BEN1 DECIMAL(12,2), AVDOP_VAL_BEN2 DECIMAL(12,2), "
    "AVDOP_VAL_BEN3 DECIMAL(12,2), AVDOP_VAL_CEP1 DECIMAL(12,2), AVDOP_VAL_CEP2 DECIMAL(12,2), "
    "AVDOP_VAL_CEP3 DECIMAL(12,2), AVDOP_VAL_CEI1 DECIMAL(12,2), AVDOP_VAL_CEI2 DECIMAL(12,2), "
    "AVDOP_VAL_CEI3 DECIMAL(12,2), AVDOP_VAL_CGQ1 DECIMAL(12,2), AVDOP_VAL_CGQ2 DECIMAL(12,2), "
    "AVDOP_VAL_CGQ3 DECIMAL(12,2), AVDOP_VAL_DBD1 DECIMAL(12,2), AVDOP_VAL_DBD2 DECIMAL(12,2), "
    "AVDOP_VAL_DBD3 DECIMAL(12,2));"
    "INSERT INTO CSTADBOP VALUES ('01', 'MATRIZ  ', 'D000000001', '20261107', '0900000000', "
    "'ORG1    ', 'MAT-001        ', '001'), ('01', 'MATRIZ  ', 'D000000001', '20261107', "
    "'0900000000', 'ORG1    ', 'MAT-001        ', '002');"
    "INSERT INTO CSTAVDOP (AVDOP_EMPRESA, AVDOP_UNIDADE, AVDOP_NUM_OP, AVDOP_NUM_DOC, "
    "AVDOP_VAL_MAP1) VALUES ('01', 'MATRIZ  ', '0000000101', 'D000000001', 1.25), "
    "('01', 'MATRIZ  ', '0000000101', 'D000000001', 2.5);";

// An amount of the cost table from its signed value in cents.
std::string money(long long cents) {
    const std::string digits = std::to_string(cents < 0 ? -cents : cents);
    std::string nibbles = std::string(13 - digits.size(), '0') + digits + (cents < 0 ? "D" : "C");
    std::string out;
    for (std::size_t i = 0; i < nibbles.size(); i += 2) {
        const auto n = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
        out += static_cast<char>(n(nibbles[i]) * 16 + n(nibbles[i + 1]));
    }
    return out;
}

class CostDetailRun : public CostReportRun {
protected:
    std::string fixture_sql() const override { return detail_fixture(); }

    // The records of one order and section, in key order.
    std::vector<std::string> of(std::string_view order, char section) const {
        std::vector<std::string> out;
        for (const std::string& r : work_records)
            if (r.substr(0, 10) == order && r[10] == section) out.push_back(r);
        return out;
    }
    static std::string cost(const std::string& r, std::size_t position) { return r.substr(330 + 7 * position, 7); }
    static bool zero_costs(const std::string& r) {
        for (std::size_t i = 0; i < kCostPositions; ++i)
            if (cost(r, i) != money(0)) return false;
        return true;
    }
};

// The demo: its parameter file selects the demo orders 9701 to 9704; 9704's
// item is not registered.
class CostReportDemo : public CostReportRun {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_sql(); }
};

// An amount of the cost table: 13 digits with two decimals, sign C.
std::string amount(std::string_view cents) {
    return packed(std::string(13 - cents.size(), '0') + std::string(cents) + "C");
}

}  // namespace
}  // namespace erp::csg
