// The disbursement forecast on a database: the valuation of each parcel,
// its installments and where they land in the work records (read back when
// the end of the run deletes the work file), and the printed grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "pgms/CSG/CSGI0002.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00240.hpp"
#include "routines/CHK/CHK00247.hpp"
#include "routines/CSG/CSGI0002.hpp"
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

namespace erp::csg::csgi0002_test {
namespace {

using erp::testing::file_bytes;
using erp::testing::TempFolder;

// Two orders of the company and unit: A (term "AV", no installments, ten
// days) in the report currency, supplier in SP, two parcels of one line due
// in June and July 2026; B (term "3X", 30/60/90 days) with a line in US
// dollars, a line accepted beyond its order and a line whose commodity has
// no event, all planned for 15/11/2026. A closed order and an order of
// another unit are never read.
std::string fixture() {
    return R"SQL(
INSERT INTO CSTAEVDE (AEVDE_SEQUENCIA, AEVDE_CODIGO, AEVDE_NOME) VALUES
  ('001', '01', 'MATERIA PRIMA'), ('002', '02', 'SERVICOS'), ('003', '09', 'OUTROS DESEMBOLSOS');
INSERT INTO GRLACOMC (ACOMC_COD_COMC, ACOMC_DESCR_COMC, ACOMC_DESEMB_COMC) VALUES
  ('C1        ', 'ACOS', '01'), ('C2        ', 'USINAGEM', '02'), ('C3        ', 'DIVERSOS', 'ZZ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_COMMC_CODE) VALUES
  ('ACO             ', 'BARRA', 'C1        '), ('SERV            ', 'USINAGEM', 'C2        '),
  ('DIV             ', 'DIVERSOS', 'C3        ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_COD_ORIG) VALUES
  ('01', 'MATRIZ  ', 'ACO             ', '0'), ('01', 'MATRIZ  ', 'SERV            ', '1'),
  ('01', 'MATRIZ  ', 'DIV             ', '0');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES
  ('F', '00001', 'ACOS SUL', 'SP'), ('F', '00002', 'USINAGEM MG', 'MG');
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES ('AV', 'A VISTA', '1'), ('3X', '30/60/90', '1');
INSERT INTO GRLAPZPX (APZPX_PRAZO_PAG, APZPX_DESCRICAO, APZPX_QTD_PARC, APZPX_DIAS_01, APZPX_DIAS_02, APZPX_DIAS_03, APZPX_DIAS_04, APZPX_DIAS_05, APZPX_DIAS_06) VALUES
  ('AV', 'A VISTA', '00', '010', '000', '000', '000', '000', '000'),
  ('3X', '30/60/90 DIAS', '03', '030', '060', '090', '000', '000', '000');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG) VALUES
  ('01', 'MATRIZ  ', 'N', '0000000001', 'F', '00001', '00000000', 'AV'),
  ('01', 'MATRIZ  ', 'N', '0000000002', 'F', '00002', '00000000', '3X'),
  ('01', 'MATRIZ  ', 'N', '0000000003', 'F', '00001', '20260101', 'AV'),
  ('01', 'FILIAL  ', 'N', '0000000001', 'F', '00001', '00000000', 'AV');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM, AOCIT_APLICACAO, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1, AOCIT_VALOR_2, AOCIT_IPI) VALUES
  ('01', 'MATRIZ  ', 'N', '0000000001', '01', 'ACO             ', 'APL-A          ', 1, 'REAL ', 10, 0.5, -0.5, 10),
  ('01', 'MATRIZ  ', 'N', '0000000002', '01', 'SERV            ', 'APL-B          ', 1, 'USD  ', 100, 0, 0, 0),
  ('01', 'MATRIZ  ', 'N', '0000000002', '02', 'ACO             ', 'APL-B          ', 1, 'REAL ', 7.77, 0, 0, 0),
  ('01', 'MATRIZ  ', 'N', '0000000002', '03', 'DIV             ', 'APL-B          ', 1, 'REAL ', 0.45, 0, 0, 0),
  ('01', 'MATRIZ  ', 'N', '0000000003', '01', 'ACO             ', 'APL-A          ', 1, 'REAL ', 1, 0, 0, 0),
  ('01', 'FILIAL  ', 'N', '0000000001', '01', 'ACO             ', 'APL-A          ', 1, 'REAL ', 1, 0, 0, 0);
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_QNT_ENC, AOCPC_QNT_ACEITA) VALUES
  ('01', 'MATRIZ  ', 'N', '0000000001', '01', '01', '20260601', '20260620', 10, 0),
  ('01', 'MATRIZ  ', 'N', '0000000001', '01', '02', '20260601', '20260625', 5, 2),
  ('01', 'MATRIZ  ', 'N', '0000000001', '01', '03', '20260601', '20260625', 5, 5),
  ('01', 'MATRIZ  ', 'N', '0000000002', '01', '01', '20261101', '20261115', 1, 0),
  ('01', 'MATRIZ  ', 'N', '0000000002', '02', '01', '20261101', '20261115', 2, 3),
  ('01', 'MATRIZ  ', 'N', '0000000002', '03', '01', '20261101', '20261115', 1, 0),
  ('01', 'MATRIZ  ', 'N', '0000000003', '01', '01', '20260101', '20260115', 1, 0),
  ('01', 'FILIAL  ', 'N', '0000000001', '01', '01', '20260101', '20260115', 1, 0);
)SQL";
}

DisbursementParameters all_parcels() {
    DisbursementParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A.");
    p.currency.set("REAL ");
    p.icms_state.set("SP");
    return p;
}

using erp::testing::record_of;

class DisbursementRun : public erp::testing::DbTest {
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

    erp::testing::BatchRunItems run(const DisbursementParameters& p, std::string print = {}) {
        years.clear();
        rate_calls.clear();
        const std::string record = record_of(p);
        ScopedFake clock(routines::STDR0033, [](Args a) {
            text_store(a[0].bytes(), "202612131530000000");
            return 0;
        });
        // Rates: the dollar at 5, the report currency unknown (zero).
        ScopedFake rates(routines::CHK00042, [this](Args a) {
            rate_calls.push_back(std::string(a[0].str()) + "@" + std::string(a[1].str()));
            text_store(a[2].bytes(), a[0].str() == "USD  " ? "000050000" : "000000000");
            return 0;
        });
        // ICMS: 18% from SP, no rate from any other state.
        ScopedFake icms(routines::CHK00084, [](Args a) {
            if (a[1].str() == "SP") {
                text_store(a[4].bytes(), "180000000");
                text_store(a[12].bytes(), "00000");
            } else {
                text_store(a[12].bytes(), "00003");
            }
            return 0;
        });
        ScopedFake deleter(routines::STDR0019, [this](Args a) {
            const std::string path = files::native_path(a[1].str());
            if (a[0].data[0] == 'D') {
                files::IndexedFile f(path, sizeof(DisbursementWorkRecord), {0, 4, false});
                EXPECT_TRUE(f.open(files::OpenMode::input).ok());
                DisbursementWorkRecord r;
                while (f.read_next({reinterpret_cast<char*>(&r), sizeof r}).ok()) years[r.year.str()] = r;
                f.close();
            }
            files::delete_file(path);
            return 0;
        });
        if (print.empty()) print = (out_.path() / "CSTRDES2").string();
        return erp::testing::run_batch_program(routines::CSGI0002, {"01", "MATRIZ  "}, *db,
                                               out_.path() / "CSTLDESE", &record, print);
    }

    std::string printed() const { return file_bytes(out_.path() / "CSTRDES2"); }

    std::map<std::string, DisbursementWorkRecord> years;
    std::vector<std::string> rate_calls;
    TempFolder out_, temp_;
};

std::filesystem::path golden(std::string_view name) {
    return erp::testing::source_path("tests/pgms/CSG/golden/" + std::string(name));
}

std::string cents(const Num<10, 2>& n) { return n.value().str(); }

TEST_P(DisbursementRun, ValuesEachParcelAndPlacesItsInstallmentsByYearMonthAndEvent) {
    const auto r = run(all_parcels());
    EXPECT_EQ(r.result.view(), "00000");
    // Only the dollar parcel asks for rates: its own and the report's, on
    // the contract date; the report currency's zero counts as 1.
    EXPECT_EQ(rate_calls, (std::vector<std::string>{"USD  @20261101", "REAL @20261101"}));
    ASSERT_EQ(years.size(), 2u);
    DisbursementWorkRecord& y26 = years["2026"];
    DisbursementWorkRecord& y27 = years["2027"];
    struct Cell {
        DisbursementWorkRecord* rec;
        std::size_t month, event;
        const char* amount;
    };
    const Cell cells[] = {
        // A: 10 x 10,00 + 10% IPI, undivided, at 20/06 + 10 days.
        {&y26, 6, 1, "110.000"},
        // A: the second parcel, 3 open, due 05/07.
        {&y26, 7, 1, "33.000"},
        // B: 100 USD x 5 / 1 = 500,00 in three of 166,66, due 15/12,
        // 14/01 and 13/02; the commodity without event in the last one.
        {&y26, 12, 2, "166.660"}, {&y27, 1, 2, "166.660"}, {&y27, 2, 2, "166.660"},
        {&y26, 12, 3, "0.150"},   {&y27, 1, 3, "0.150"},   {&y27, 2, 3, "0.150"},
        {&y26, 1, 1, "0.000"},    {&y27, 3, 2, "0.000"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.rec->amount(c.month, c.event).value().str(), c.amount) << c.month << "/" << c.event;
    EXPECT_EQ(cents(y26.month_total[5]), "110.00");
    EXPECT_EQ(cents(y26.month_total[6]), "33.00");
    EXPECT_EQ(cents(y26.month_total[11]), "166.81");
    // IPI inside the event amounts; the ICMS credit (18% from SP) only in
    // its line; the supplier from MG has no rate.
    EXPECT_EQ(cents(y26.month_ipi[5]), "10.00");
    EXPECT_EQ(cents(y26.month_icms[5]), "18.00");
    EXPECT_EQ(cents(y26.month_icms[6]), "5.40");
    EXPECT_EQ(cents(y26.month_icms[11]), "0.00");
    // July adds to the year, not to the half-year.
    EXPECT_EQ(cents(y26.year_event_total[0]), "143.00");
    EXPECT_EQ(cents(y26.half_event_total[0]), "110.00");
    EXPECT_EQ(cents(y27.year_event_total[1]), "333.32");
    EXPECT_EQ(cents(y27.half_event_total[1]), "333.32");
    erp::testing::expect_golden(printed(), golden("forecast_two_years.txt"));
}

TEST_P(DisbursementRun, TheDueDateAndApplicationRangesLimitWhatIsAdded) {
    DisbursementParameters p = all_parcels();
    p.due_range.set("1");
    p.first_due.set("01012027");
    p.last_due.set("31012027");
    run(p);
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(cents(years["2027"].month_total[0]), "166.81");
    EXPECT_EQ(cents(years["2027"].month_total[1]), "0.00");

    // Equal ends: only the lines of that application.
    p = all_parcels();
    p.application_range.set("1");
    p.first_application.set("APL-A");
    p.last_application.set("APL-A");
    run(p);
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(cents(years["2026"].month_total[5]), "110.00");
    EXPECT_EQ(cents(years["2026"].month_total[11]), "0.00");
    EXPECT_TRUE(rate_calls.empty());

    // A range that holds no installment: the empty-run page.
    p = all_parcels();
    p.due_range.set("1");
    p.first_due.set("01012030");
    p.last_due.set("31122030");
    const auto r = run(p);
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_TRUE(years.empty());
    erp::testing::expect_golden(printed(), golden("forecast_empty_run.txt"));
}

TEST_P(DisbursementRun, AnEventTableWithoutEventsEndsAsARefusal) {
    ScopedFake none(routines::CHK00247, [](Args a) {
        text_store(a[1].bytes(), "000");
        text_store(a[2].bytes(), "00000");
        return 0;
    });
    const auto r = run(all_parcels());
    EXPECT_EQ(r.result.view(), "00003");
    EXPECT_TRUE(years.empty());
    EXPECT_EQ(printed(), file_bytes(golden("forecast_empty_run.txt")));
}

TEST_P(DisbursementRun, AFailedTermCallGivesOneInstallmentAtTheParcelDate) {
    // The term of B is not registered: its call fails and leaves the counts
    // cleared, not the term of A.
    ScopedFake term(routines::CHK00240, [](Args a) {
        if (a[0].str() == "AV") {
            text_store(a[4].bytes(), "010000000000000000");
            text_store(a[5].bytes(), "00");
            text_store(a[6].bytes(), "00000");
        } else {
            text_store(a[6].bytes(), "00003");
        }
        return 0;
    });
    run(all_parcels());
    ASSERT_EQ(years.size(), 1u);
    EXPECT_EQ(years["2026"].amount(11, 2).value().str(), "500.000");
    EXPECT_EQ(years["2026"].amount(11, 3).value().str(), "0.450");
}

TEST_P(DisbursementRun, YearsPastThoseHeldInMemoryGoToTheWorkFile) {
    // Order A gets 20 more parcels, one due in each year from 2030 to 2049,
    // the last year twice: 22 years in all, the later ones summed in the
    // work file installment by installment.
    std::string sql;
    for (int i = 0; i < 21; ++i) {
        char row[512];
        std::snprintf(row, sizeof row,
                      "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
                      "AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_QNT_ENC, AOCPC_QNT_ACEITA) VALUES ('01', "
                      "'MATRIZ  ', 'N', '0000000001', '01', '%02d', '20260601', '%04d0301', 1, 0);\n",
                      10 + i, 2030 + std::min(i, 19));
        sql += row;
    }
    ASSERT_EQ(db->exec(sql), "");
    const auto r = run(all_parcels());
    EXPECT_EQ(r.result.view(), "00000");
    ASSERT_EQ(years.size(), 22u);
    // 1 x 10,00 + 10% IPI in March (due 11/03) of each year; 2049 twice.
    EXPECT_EQ(cents(years["2030"].month_total[2]), "11.00");
    EXPECT_EQ(cents(years["2048"].month_total[2]), "11.00");
    EXPECT_EQ(cents(years["2049"].month_total[2]), "22.00");
    EXPECT_EQ(cents(years["2049"].year_event_total[0]), "22.00");
    EXPECT_EQ(cents(years["2026"].month_total[5]), "110.00");
}

TEST_P(DisbursementRun, SumsPastTheFieldsDropTheirHighDigitsInMemoryAsInTheWorkFile) {
    // Line 01 of A at 6.000.000.000,00 (+10% IPI) and two parcels of one
    // unit due in March of each year from 2030 to 2049: 13.200.000.000,00 a
    // month, which the fields keep as 3.200.000.000,00, whether the year is
    // summed in memory (2030) or in the work file (2049, past the 16 years
    // held).
    std::string sql = "UPDATE SUPAOCIT SET AOCIT_VALOR_UNI = 6000000000, AOCIT_VALOR_1 = 0, AOCIT_VALOR_2 = 0 "
                      "WHERE AOCIT_OC = '0000000001';\n";
    for (int i = 0; i < 40; ++i) {
        char row[512];
        std::snprintf(row, sizeof row,
                      "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
                      "AOCPC_PARCELA, AOCPC_DATA_CONT, AOCPC_DATA_PREV, AOCPC_QNT_ENC, AOCPC_QNT_ACEITA) VALUES ('01', "
                      "'MATRIZ  ', 'N', '0000000001', '01', '%02d', '20260601', '%04d0301', 1, 0);\n",
                      50 + i, 2030 + i / 2);
        sql += row;
    }
    ASSERT_EQ(db->exec(sql), "");
    const auto r = run(all_parcels());
    EXPECT_EQ(r.result.view(), "00000");
    for (const char* year : {"2030", "2049"}) {
        SCOPED_TRACE(year);
        DisbursementWorkRecord& y = years[year];
        EXPECT_EQ(y.amount(3, 1).value().str(), "3200000000.000");
        EXPECT_EQ(cents(y.month_total[2]), "3200000000.00");
        EXPECT_EQ(cents(y.month_ipi[2]), "1200000000.00");
        EXPECT_EQ(cents(y.month_icms[2]), "2160000000.00");
        EXPECT_EQ(cents(y.year_event_total[0]), "3200000000.00");
        EXPECT_EQ(cents(y.half_event_total[0]), "3200000000.00");
    }
}

TEST_P(DisbursementRun, LongEventTablesContinueWithTheirBlockHeadingAndLpEjects) {
    std::string sql = "DELETE FROM CSTAEVDE;\n";
    for (int i = 1; i <= 46; ++i) {
        char row[128];
        std::snprintf(row, sizeof row,
                      "INSERT INTO CSTAEVDE (AEVDE_SEQUENCIA, AEVDE_CODIGO, AEVDE_NOME) VALUES ('%03d', '%02d', "
                      "'EVENTO %02d');\n",
                      i, i, i);
        sql += row;
    }
    sql += "UPDATE SUPAOCIT SET AOCIT_VALOR_UNI = 1234567890.12, AOCIT_IPI = 0 WHERE AOCIT_OC = '0000000001';\n"
           "UPDATE SUPAOCPC SET AOCPC_QNT_ENC = 1, AOCPC_QNT_ACEITA = 0 WHERE AOCPC_OC = '0000000001' AND "
           "AOCPC_PARCELA = '01';\n"
           "DELETE FROM SUPAOCPC WHERE AOCPC_OC <> '0000000001' OR AOCPC_PARCELA <> '01';\n";
    ASSERT_EQ(db->exec(sql), "");
    run(all_parcels());
    erp::testing::expect_golden(printed(), golden("forecast_long_events.txt"));
    const std::filesystem::path spooled = out_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    const auto r = run(all_parcels(), ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(file_bytes(spooled), printed() + "\f\n");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(DisbursementRun);

}  // namespace
}  // namespace erp::csg
