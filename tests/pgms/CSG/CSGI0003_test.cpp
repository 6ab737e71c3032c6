// The cost history report's run: the run frame (parameters, heading, the
// empty-run page, file errors, the component names), the order selection
// on the database and the '0' and '6' records of the work file, read back
// before the end of the run deletes the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pgms/CSG/cost_report.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/indexed_file.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::csg {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;
using erp::testing::TempFolder;

constexpr std::string_view kDll = "PGMS\\CSG\\CSGI0003.DLL";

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
    ScopedFake fake{"PGMS\\STDR0033.DLL", [](Args a) {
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

std::string record_of(const CostReportParameters& p) { return {reinterpret_cast<const char*>(&p), sizeof p}; }

std::string hex(std::string_view bytes) {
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
        ScopedFake deleter("PGMS\\STDR0019.DLL", [this](Args a) {
            const std::string path = files::native_path(a[1].str());
            if (a[0].data[0] == 'D') {
                files::IndexedFile f(path, sizeof(CostWorkRecord), {0, CostWorkRecord::kKeySize, false});
                EXPECT_TRUE(f.open(files::OpenMode::input).ok());
                std::string r(sizeof(CostWorkRecord), ' ');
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
        if (print.empty()) print = (out_.path() / "CSTRHOP1").string();
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  "}, *db, out_.path() / "CSTLHOPR", record,
                                               print, code);
    }

    std::string printed() const { return file_bytes(out_.path() / "CSTRHOP1"); }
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

TEST_P(CostReportRun, AnEmptyParameterFileRunsAsAFirstCallAndPrintsEveryOrder) {
    // A run with ranges first: the program stays loaded, and its record
    // must not carry over into the next run.
    CostReportParameters ranged = analytic_all();
    ranged.order_range.set("1");
    ranged.first_order.set("0000000101");
    ranged.last_order.set("0000000101");
    const std::string first = record_of(ranged);
    run(&first);
    const std::string empty;
    const auto r = run(&empty);
    EXPECT_EQ(r.result.view(), "00000");
    erp::testing::expect_golden(printed(), golden("empty_parameters.txt"));
    // No range and no status flag: every order of the company and unit
    // whose item is registered; no currency label, so no cost lines.
    EXPECT_EQ(headers.size(), 6u);
    EXPECT_EQ(work_deletes, 1);
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_TRUE(temp_empty()) << "no work file left behind";
}

TEST_P(CostReportRun, WritesTheHeaderAndTotalsRecordsOfEachSelectedOrder) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    // No range, both status flags and "A": the placeholders and no status word.
    erp::testing::expect_golden(printed(), golden("all_orders_heading.txt"));
    // 101 and 102 with totals, 103 without a CSTACOPS row; 104's item is
    // not in ENGAITCD; the other unit's 101 is not ours.
    ASSERT_EQ(headers.size(), 6u);
    const std::string& h = headers[0];
    EXPECT_EQ(h.substr(0, 39), "0000000101" "0" "00000000" "0000000000" "0000000001");
    EXPECT_EQ(h.substr(39, 33), "EIXO            " "02" "MONTADORA      ");
    EXPECT_EQ(hex(h.substr(72, 12)), "00000250000F" "00000120500F");
    EXPECT_EQ(h.substr(84, 16), std::string(16, ' '));
    EXPECT_EQ(h.substr(100, 59), std::string("EIXO USINADO") + std::string(43, ' ') + "PC  ");
    EXPECT_EQ(h.substr(159, 11), "00000000000");
    EXPECT_EQ(h.substr(186, 15), "L2611-01       ");
    for (std::size_t i = 0; i < kCostPositions; ++i) EXPECT_EQ(hex(h.substr(330 + 7 * i, 7)), "0000000000000C");
    const std::string& t = headers[1];
    EXPECT_EQ(t.substr(0, 39), "0000000101" "6" "00000000" "0000000000" "0000000001");
    EXPECT_EQ(t.substr(39, 330 - 39), h.substr(39, 330 - 39)) << "the same header fields";
    EXPECT_EQ(hex(t.substr(330, 7)), "0000000010025C");               // MAP slot 1: 100.25
    EXPECT_EQ(hex(t.substr(330 + 21 * 7 + 14, 7)), "0000000240025C");  // DBD slot 3: 2400.25
    // 102: a quantity of 8 integer digits and a total of -12.34 stored as 12.34.
    EXPECT_EQ(headers[2].substr(0, 11), "00000001020");
    EXPECT_EQ(hex(headers[2].substr(72, 6)), "12345678125F");
    EXPECT_EQ(hex(headers[3].substr(330 + 21, 7)), "0000000001234C");  // BEN slot 1
    // 103 without totals: zero amounts.
    EXPECT_EQ(headers[5].substr(0, 11), "00000001036");
    for (std::size_t i = 0; i < kCostPositions; ++i)
        EXPECT_EQ(hex(headers[5].substr(330 + 7 * i, 7)), "0000000000000C");
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, ASecondRowOfAnOrderAddsNothing) {
    // An item register without its key, holding EIXO twice: order 101
    // comes twice; the first row fetched fills both records.
    ASSERT_EQ(db->exec("DROP TABLE ENGAITCD;"
                       "CREATE TABLE ENGAITCD (AITCD_COD_ITEM CHAR(16), AITCD_DESCRICAO CHAR(55), "
                       "AITCD_STS_DOCUM CHAR(2), AITCD_UNID_MEDIDA CHAR(4), AITCD_COMMC_CODE CHAR(10));"
                       "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES "
                       "('EIXO            ', 'EIXO USINADO', 'PC  '), ('EIXO            ', 'OUTRO', 'UN  ');"),
              "");
    CostReportParameters p = analytic_all();
    p.order_range.set("1");
    p.first_order.set("0000000101");
    p.last_order.set("0000000101");
    const std::string record = record_of(p);
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].substr(39, 330 - 39), headers[1].substr(39, 330 - 39));
}

TEST_P(CostReportRun, StatusFlagsAndRangesSelectTheirOrders) {
    struct Case {
        const char *open, *closed;
        const char *first, *last;
        std::string status_word;
        std::size_t records;
    } cases[] = {
        {"0", "1", "          ", "          ", "ENCERRADAS ", 2},
        {"1", "0", "          ", "          ", "EM PROCESSO", 4},
        {"0", "0", "          ", "          ", "           ", 6},
        {"1", "1", "0000000103", "0000000101", "           ", 0},  // first above last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + c.closed + c.first);
        CostReportParameters p = analytic_all();
        p.open_orders.set(c.open);
        p.closed_orders.set(c.closed);
        if (c.first[0] != ' ') {
            p.order_range.set("1");
            p.first_order.set(c.first);
            p.last_order.set(c.last);
        }
        const std::string record = record_of(p);
        const auto r = run(&record);
        EXPECT_EQ(r.result.view(), "00000");
        EXPECT_EQ(headers.size(), c.records);
        const std::string text = printed();
        const std::string line2 = text.substr(text.find('\n') + 1, 132);
        EXPECT_EQ(line2.substr(44, 11), c.status_word);
    }
}

TEST_P(CostReportRun, RangesThatCannotBeUsedSelectNothingAndSayWhy) {
    CostReportParameters p = analytic_all();
    p.order_range.set("1");
    p.first_order.set("0000000101");
    p.last_order.set("0000000'01");
    std::string record = record_of(p);
    auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00254");
    EXPECT_TRUE(work_records.empty());
    EXPECT_NE(printed().find(kEmptyRunLine), std::string::npos);
    p.order_range.set(" ");
    p.emission_range.set("1");
    p.first_emission.set("32012026");
    p.last_emission.set("01022026");
    record = record_of(p);
    r = run(&record);
    EXPECT_EQ(r.result.view(), "00018");
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, AComponentNameFailureRunsNoQuery) {
    ScopedFake names("PGMS\\CHK\\CHK00087.DLL", [](Args a) {
        text_store(a[9].bytes(), "00123");
        return 0;
    });
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00123");
    EXPECT_TRUE(work_records.empty());
    EXPECT_EQ(parameter_deletes, 1);
    EXPECT_NE(printed().find(kEmptyRunLine), std::string::npos);
    // The builders did not run: line 4 shows the record's own last values.
    EXPECT_EQ(printed().find("9999999999"), std::string::npos);
}

TEST_P(CostReportRun, AMissingParameterFileEndsTheRunAndTheNextRunWorks) {
    RecordingFake errors("PGMS\\STDR0028.DLL");
    const auto r = run(nullptr);
    ASSERT_EQ(errors.calls().size(), 1u);
    EXPECT_EQ(errors.calls()[0].args[0], "CSTLHOPR");
    EXPECT_EQ(r.print.view(), std::string(256, ' '));
    EXPECT_NE(r.result.view(), "00000");
    EXPECT_EQ(parameter_deletes, 0);
    const std::string record = record_of(analytic_all());
    const auto again = run(&record);
    EXPECT_EQ(again.result.view(), "00000");
    EXPECT_EQ(headers.size(), 6u);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, AWorkFileThatCannotBeMadeEndsTheRunWithItsFilesClosed) {
    RecordingFake errors("PGMS\\STDR0028.DLL");
    const std::string record = record_of(analytic_all());
    {
        ScopedFake nowhere("PGMS\\STDR0039.DLL", [this](Args a) {
            text_store(a[3].bytes(), (temp_.path() / "missing" / "CSTWHOPR").string());
            return 0;
        });
        const auto r = run(&record);
        EXPECT_EQ(r.print.view(), std::string(256, ' '));
        EXPECT_NE(r.result.view(), "00000");
    }
    ASSERT_EQ(errors.calls().size(), 1u);
    EXPECT_EQ(errors.calls()[0].args[0], "CSTWHOPR");
    EXPECT_EQ(parameter_deletes, 0);
    EXPECT_TRUE(fs::exists(out_.path() / "CSTLHOPR")) << "the parameter file stays";
    // The print file was closed: the next run of the loaded program opens
    // it again and works.
    const auto again = run(&record);
    EXPECT_EQ(again.result.view(), "00000");
    EXPECT_EQ(headers.size(), 6u);
}

TEST_P(CostReportRun, AQueryThatFailsLeavesAnIncompleteReport) {
    ASSERT_EQ(db->exec("DROP TABLE CSTACOPS;"), "");
    const std::string record = record_of(analytic_all());
    ScopedFake quiet("PGMS\\STDR0015.DLL", [](Args) { return 0; });
    const auto r = run(&record);
    EXPECT_NE(r.result.view(), "00000");
    // No header records; the paid-out step still wrote its records.
    const std::string text = printed();
    EXPECT_NE(text.find("==> TOTAL PAGO  DA ORDEM DE PRODUCAO"), std::string::npos);
    EXPECT_EQ(text.find("==> TOTAL GERAL"), std::string::npos);
    EXPECT_NE(text.find(pgms::kIncompleteReportLine), std::string::npos);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, OnlyThePrinterPathEndsWithABlankLineAfterAPage) {
    // A first order above the last: nothing selected, the empty-run page.
    CostReportParameters none = analytic_all();
    none.order_range.set("1");
    none.first_order.set("0000000103");
    none.last_order.set("0000000101");
    const std::string empty = record_of(none);
    const fs::path spooled = out_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    auto r = run(&empty, "00000", ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = file_bytes(spooled);
    EXPECT_TRUE(text.ends_with(std::string(kEmptyRunLine) + "\n\f\n")) << text.substr(text.size() - 20);
    // ":LP:X" is a file of that name: no page eject after the last line.
    const fs::path before = fs::current_path();
    fs::current_path(out_.path());
    r = run(&empty, "00000", ":LP:X");
    fs::current_path(before);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string file = file_bytes(out_.path() / ":LP:X");
    EXPECT_TRUE(file.ends_with(std::string(kEmptyRunLine) + "\n")) << file.substr(file.size() - 20);
    EXPECT_EQ(file.find('\f'), std::string::npos);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostReportRun);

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

TEST_P(CostDetailRun, RequisitionsChangeSignAndTransfersKeepItEachSummedPerDocument) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    const auto req = of("0000000101", '1');
    ASSERT_EQ(req.size(), 2u);
    // Same date and time: running numbers 1 and 2 in fetch order.
    EXPECT_EQ(req[0].substr(11, 28), "20261105" "0800000000" "0000000001");
    EXPECT_EQ(req[1].substr(11, 28), "20261105" "0800000000" "0000000002");
    const std::string& first = req[0].substr(175, 10) == "R000000001" ? req[0] : req[1];
    const std::string& second = &first == &req[0] ? req[1] : req[0];
    ASSERT_EQ(second.substr(175, 10), "R000000002");
    // -5.000 and -12.34 (the blank-sign movement left out) written as 5.000 and 12.34.
    EXPECT_EQ(first.substr(84, 16), "ACO-1020        ");
    EXPECT_EQ(first.substr(100, 59), "BARRA DE ACO 1020" + std::string(38, ' ') + "KG  ");
    EXPECT_EQ(first.substr(159, 11), "00000005000");
    EXPECT_EQ(first.substr(170, 5), "REQ  ");
    EXPECT_EQ(first.substr(185, 16), "C" "LT1            ");
    EXPECT_EQ(first.substr(329, 1), "S");
    EXPECT_EQ(cost(first, 0), money(1234));
    EXPECT_EQ(cost(first, 1), money(250));
    // A NULL sum counts as zero.
    for (std::size_t i = 2; i < kCostPositions; ++i) EXPECT_EQ(cost(first, i), money(0)) << i;
    EXPECT_EQ(second.substr(185, 1), "M");
    EXPECT_EQ(second.substr(329, 1), "N");
    EXPECT_EQ(second.substr(159, 11), "00000001000");
    // Everything else of the record as cleared.
    EXPECT_EQ(first.substr(39, 45), std::string(33, ' ') + packed("00000000000F") + packed("00000000000F"));
    EXPECT_EQ(first.substr(201, 128), "00000" + std::string(15, ' ') + "00000000" + std::string(5, ' ') + "00000000" +
                                          std::string(18, ' ') + "0000000000" + "000" + std::string(56, ' '));
    const auto transfer = of("0000000101", '7');
    ASSERT_EQ(transfer.size(), 1u);
    EXPECT_EQ(transfer[0].substr(11, 28), "20261106" "1400000000" "0000000003");
    EXPECT_EQ(transfer[0].substr(84, 16), "EIXO            ");
    EXPECT_EQ(transfer[0].substr(159, 26), "00000005000" "TRF  " "T000000001");
    EXPECT_EQ(transfer[0].substr(185, 16), "P" "LT9            ");
    EXPECT_EQ(transfer[0].substr(329, 1), "S");
    EXPECT_EQ(cost(transfer[0], 0), money(1234));
    EXPECT_EQ(cost(transfer[0], 1), money(247));
    EXPECT_TRUE(of("0000000102", '1').empty());
}

TEST_P(CostDetailRun, DebitsAndOutsideProcessingKeepTheirSigns) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    const auto debits = of("0000000101", '4');
    ASSERT_EQ(debits.size(), 2u);
    const std::string& d = debits[0];
    EXPECT_EQ(d.substr(11, 28), "20261107" "0900000000" "0000000001");
    // Number, line "000", blank invoice and supplier, organ, registration, component.
    EXPECT_EQ(d.substr(260, 70), "D000000001" "000" + std::string(30, ' ') + "ORG1    " "MAT-001        " "003" " ");
    EXPECT_EQ(cost(d, 0), money(10000));
    EXPECT_EQ(cost(d, 1), money(2000));
    EXPECT_EQ(cost(d, 23), money(-150));
    EXPECT_EQ(debits[1].substr(260, 10), "D000000002");
    EXPECT_EQ(debits[1].substr(326, 3), "005");
    EXPECT_EQ(debits[1].substr(29, 10), "0000000002");
    // Outside processing: only the note whose header and supplier exist.
    const auto outside = of("0000000101", '5');
    ASSERT_EQ(outside.size(), 1u);
    const std::string& o = outside[0];
    EXPECT_EQ(o.substr(11, 28), "20261108" "1000000000" "0000000003");
    EXPECT_EQ(o.substr(260, 70),
              "N000000001" "001" "0000012345" "USINAGEM SUL        " + std::string(23, ' ') + "000" " ");
    EXPECT_EQ(cost(o, 0), money(-750));
    EXPECT_EQ(cost(o, 1), money(3000));
}

TEST_P(CostDetailRun, OneDebitDocumentSumsItsRowsAndAComponentKeepsItsOwnRecord) {
    // Registers without their keys, so that a debit document has two
    // value rows and two documents differ only in their component.
    ASSERT_EQ(db->exec("DROP TABLE CSTAVDOP; DROP TABLE CSTADBOP;"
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
                       "('01', 'MATRIZ  ', '0000000101', 'D000000001', 2.5);"),
              "");
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    const auto debits = of("0000000101", '4');
    ASSERT_EQ(debits.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(debits[i].substr(326, 3), i == 0 ? "001" : "002");
        EXPECT_EQ(cost(debits[i], 0), money(375));
    }
}

TEST_P(CostDetailRun, BookedTimesPerHistoryRowUncostedBookingsAndStandardTimes) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    const auto booked = of("0000000101", '2');
    ASSERT_EQ(booked.size(), 3u);
    // The accountable booking without cost: zero stamp, blank document,
    // zero amounts.
    const std::string& uncosted = booked[0];
    EXPECT_EQ(uncosted.substr(11, 28), "00000000" "0000000000" "0000000001");
    EXPECT_EQ(uncosted.substr(201, 59),
              "00040" "SUB-TORNO      " "00000425" "     " "20261109" "PRD" "MAQ03          ");
    EXPECT_TRUE(zero_costs(uncosted));
    // One booking matching its projected and its actual history row: two
    // records; hours of 1,234,567.50 keep 234,567.50; amounts as magnitudes.
    EXPECT_EQ(booked[1].substr(11, 28), "20261110" "1100000000" "0000000002");
    EXPECT_EQ(booked[1].substr(201, 59),
              "00010" "SUB-TORNO      " "23456750" "PROJ " "20261108" "PRD" "MAQ01          ");
    EXPECT_EQ(cost(booked[1], 0), money(325));
    EXPECT_EQ(cost(booked[1], 23), money(100));
    EXPECT_EQ(booked[2].substr(11, 28), "20261115" "1200000000" "0000000003");
    EXPECT_EQ(booked[2].substr(229, 5), "REAL ");
    EXPECT_EQ(cost(booked[2], 0), money(400));
    const auto standard = of("0000000101", '3');
    ASSERT_EQ(standard.size(), 2u);
    // Without a history row: zero stamp and a blank document.
    // The running numbers follow the fetch, where each database puts the
    // missing history stamp first (SQLite) or last (PostgreSQL).
    EXPECT_EQ(standard[0].substr(11, 18), "00000000" "0000000000");
    EXPECT_EQ(std::stoi(standard[0].substr(29, 10)) + std::stoi(standard[1].substr(29, 10)), 4 + 5);
    EXPECT_EQ(standard[0].substr(201, 59),
              "00030" "SUB-SERRA      " "00000200" "     " "20261113" + std::string(18, ' '));
    EXPECT_TRUE(zero_costs(standard[0]));
    EXPECT_EQ(standard[1].substr(11, 18), "20261115" "1200000000");
    EXPECT_EQ(standard[1].substr(201, 59),
              "00020" "SUB-FRESA      " "00000850" "REAL " "20261112" + std::string(18, ' '));
    EXPECT_EQ(cost(standard[1], 23), money(200));
    EXPECT_TRUE(of("0000000102", '2').empty());
    EXPECT_TRUE(of("0000000102", '3').empty());
}

TEST_P(CostDetailRun, PaidOutAndBalanceOfEveryOrder) {
    const std::string record = record_of(analytic_all());
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    // 101: totals of n hundred and 25 cents in slot n; paid out 150.25 and
    // 30.00 of MAP and a negative MOD sum taken as 20.00.
    const auto paid = of("0000000101", '8');
    const auto balance = of("0000000101", '9');
    ASSERT_EQ(paid.size(), 1u);
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(paid[0].substr(11, 28), "00000000" "0000000000" "0000000001");
    EXPECT_EQ(balance[0].substr(11, 28), "00000000" "0000000000" "0000000001");
    const CostWorkRecord cleared;
    EXPECT_EQ(paid[0].substr(39, 291), std::string(reinterpret_cast<const char*>(&cleared) + 39, 291))
        << "data part cleared";
    for (std::size_t i = 0; i < kCostPositions; ++i) {
        const long long total = static_cast<long long>(i + 1) * 10000 + 25;
        const long long out = i == 0 ? 15025 : i == 1 ? 3000 : i == 3 ? 2000 : 0;
        EXPECT_EQ(cost(paid[0], i), money(out)) << i;
        EXPECT_EQ(cost(balance[0], i), money(total - out)) << i;  // slot 1: -50.00
    }
    // 102 has no paid-out rows: zeros, and a balance equal to its totals
    // (its -12.34 taken as its magnitude).
    EXPECT_TRUE(zero_costs(of("0000000102", '8').at(0)));
    const std::string b102 = of("0000000102", '9').at(0);
    EXPECT_EQ(cost(b102, 3), money(1234));
    EXPECT_EQ(cost(b102, 0), money(0));
    // 104 has no '6' record (its item is not registered): minus what was paid out.
    EXPECT_TRUE(of("0000000104", '6').empty());
    EXPECT_EQ(cost(of("0000000104", '8').at(0), 0), money(1000));
    EXPECT_EQ(cost(of("0000000104", '9').at(0), 0), money(-1000));
    // The other unit's order is not ours.
    std::size_t eights = 0;
    for (const std::string& w : work_records) eights += w[10] == '8';
    EXPECT_EQ(eights, 4u);
}

TEST_P(CostDetailRun, AFailedStepWritesNothingAndTheLaterStepsWriteTheirs) {
    ASSERT_EQ(db->exec("DROP TABLE CSTAVDOP;"), "");
    const std::string record = record_of(analytic_all());
    RecordingFake errors("PGMS\\STDR0015.DLL", [](Args) { return 0; });
    const auto r = run(&record);
    EXPECT_FALSE(errors.calls().empty());
    EXPECT_NE(r.result.view(), "00000");
    EXPECT_TRUE(of("0000000101", '4').empty());
    EXPECT_TRUE(of("0000000101", '5').empty());
    EXPECT_EQ(of("0000000101", '1').size(), 2u);
    EXPECT_EQ(of("0000000101", '2').size(), 3u);
    EXPECT_EQ(of("0000000101", '3').size(), 2u);
    EXPECT_EQ(of("0000000101", '9').size(), 1u);
    EXPECT_NE(printed().find(pgms::kIncompleteReportLine), std::string::npos);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostDetailRun, ARangeSelectsTheDetailsOfItsOrdersOnly) {
    CostReportParameters p = analytic_all();
    p.order_range.set("1");
    p.first_order.set("0000000102");
    p.last_order.set("0000000104");
    const std::string record = record_of(p);
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    for (const std::string& w : work_records) EXPECT_NE(w.substr(0, 10), "0000000101");
    EXPECT_EQ(work_records.size(), 4u + 6u);  // 102 and 103: '0' and '6'; 102-104: '8' and '9'
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostDetailRun);

// The demo: its parameter file selects the demo orders 9701 to 9704; 9704's
// item is not registered.
class CostReportDemo : public CostReportRun {
protected:
    std::string fixture_sql() const override {
        std::vector<fs::path> scripts;
        for (const auto& f : fs::directory_iterator(erp::testing::source_path("schema/demo")))
            if (f.path().extension() == ".sql") scripts.push_back(f.path());
        std::sort(scripts.begin(), scripts.end());
        std::string sql;
        for (const fs::path& p : scripts) sql += file_bytes(p) + "\n";
        return sql;
    }
};

// An amount of the cost table: 13 digits with two decimals, sign C.
std::string amount(std::string_view cents) {
    return packed(std::string(13 - cents.size(), '0') + std::string(cents) + "C");
}

TEST_P(CostReportDemo, TheDemoParameterFileWritesTheDemoOrders) {
    const std::string record = file_bytes(erp::testing::source_path("schema/demo/csg/CSTLHOPR"));
    ASSERT_EQ(record.size(), sizeof(CostReportParameters) + 1);
    const auto r = run(&record);
    EXPECT_EQ(r.result.view(), "00000");
    ASSERT_EQ(headers.size(), 6u);

    // Order 9701, open, byte for byte: header fields, then every other
    // field cleared (text blank, display zeros), then the cost table.
    const std::string data = std::string("CSG-EIXO-TRAS   ") + "02" + "MONTADORA      " +
                             packed("00000250000F") + packed("00000120500F") + std::string(16, ' ') +
                             "EIXO TRASEIRO USINADO 40MM" + std::string(55 - 26, ' ') + "PC  " + "00000000000" +
                             std::string(5 + 10 + 1, ' ') + "L2611-01       " + "00000" + std::string(15, ' ') +
                             "00000000" + std::string(5, ' ') + "00000000" + std::string(3 + 15, ' ') +
                             "0000000000" + "000" + std::string(10 + 20 + 8 + 15 + 3 + 1, ' ');
    std::string zero_costs, totals;
    for (int i = 0; i < 24; ++i) zero_costs += amount("0");
    for (const char* cents : {"152040", "30408", "27644", "83015", "16603", "15094", "41277", "8255", "7505", "0",
                              "0", "0", "3520", "704", "640", "0", "0", "0", "1890", "378", "344", "12000", "2400",
                              "2182"})
        totals += amount(cents);
    const std::string key = "0000009701";
    const std::string zeros = "000000000000000000";
    EXPECT_EQ(headers[0], key + "0" + zeros + "0000000001" + data + zero_costs);
    EXPECT_EQ(headers[1], key + "6" + zeros + "0000000001" + data + totals);
    // 9702 closed: MOD slot 1 of -12.34 stored as 12.34.
    EXPECT_EQ(headers[3].substr(0, 11), "00000097026");
    EXPECT_EQ(headers[3].substr(330 + 3 * 7, 7), amount("1234"));
    // 9703 without a totals row: zero amounts.
    EXPECT_EQ(headers[5].substr(0, 11), "00000097036");
    EXPECT_EQ(headers[5].substr(330), zero_costs);
    // Every section of 9701 and 9702 has rows to show.
    for (const std::string order : {"0000009701", "0000009702"})
        for (const char section : std::string_view("0123456789")) {
            bool found = false;
            for (const std::string& w : work_records) found |= w.substr(0, 10) == order && w[10] == section;
            EXPECT_TRUE(found) << order << " " << section;
        }
    // The printed report of the demo orders, every section of 9701 and 9702.
    erp::testing::expect_golden(printed(), golden("demo_orders.txt"));
    // 9701 paid out in two currency slots: MAP 729.79 and 145.96.
    for (const std::string& w : work_records)
        if (w.substr(0, 11) == "00000097018") {
            EXPECT_EQ(w.substr(330, 7), amount("72979"));
            EXPECT_EQ(w.substr(337, 7), amount("14596"));
        }
    EXPECT_TRUE(temp_empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostReportDemo);

}  // namespace
}  // namespace erp::csg
