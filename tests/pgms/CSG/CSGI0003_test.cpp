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

TEST_P(CostReportRun, AnEmptyParameterFileRunsAsAFirstCallAndPrintsTheEmptyRunPage) {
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
    erp::testing::expect_golden(printed(), golden("empty_run.txt"));
    // No range and no status flag: every order of the company and unit
    // whose item is registered.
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
    const std::string text = printed();
    EXPECT_NE(text.find(kEmptyRunLine), std::string::npos);
    EXPECT_NE(text.find(pgms::kIncompleteReportLine), std::string::npos);
    EXPECT_TRUE(temp_empty());
}

TEST_P(CostReportRun, OnlyThePrinterPathEndsWithABlankLineAfterAPage) {
    const std::string empty;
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
    EXPECT_TRUE(temp_empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostReportDemo);

}  // namespace
}  // namespace erp::csg
