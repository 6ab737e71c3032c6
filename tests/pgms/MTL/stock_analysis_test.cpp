// The analyses of other parties' stock MTLI0002 and MTLI0003: their
// statements in both dialects, the runs over the demo's goods on both back
// ends (print files golden), the run's file handling, the spreading of a
// receiving line over its lots and the lot breakdown CHK00208.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "pgms/MTL/stock_analysis.hpp"
#include "routines/CHK/CHK00208.hpp"
#include "routines/MTL/MTLI0003.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/line_file.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::stock_analysis_test {
namespace {

namespace fs = std::filesystem;
using namespace analysis;
using erp::testing::file_bytes;

const fs::path kGolden = fs::path(ERP_MTL_GOLDEN_DIR) / "stock_analysis";

// The 140-character parameter record.
struct Ranges {
    std::string heading = "EMPRESA DE TESTE";
    std::string commodity = " ";
    std::string commodity_from, commodity_to;
    std::string item = " ";
    std::string item_from, item_to;
    std::string planner = " ";
    std::string planner_from, planner_to;
    std::string option = "0";
};

std::string record_of(const Ranges& r) {
    return fmt::format("{:<80.80}{:1.1}{:<10.10}{:<10.10}{:1.1}{:<16.16}{:<16.16}{:1.1}{:<2.2}{:<2.2}{:1.1}", r.heading,
                       r.commodity, r.commodity_from, r.commodity_to, r.item, r.item_from, r.item_to, r.planner,
                       r.planner_from, r.planner_to, r.option);
}

Parameters parameters_of(const Ranges& r) {
    Parameters p;
    const std::string rec = record_of(r);
    std::memcpy(&p, rec.data(), sizeof p);
    p.adjust();
    return p;
}

constexpr std::string_view kAnsi = "SYBASEANY      ";
constexpr std::string_view kOther = "ORACLE         ";

Ranges all_ranges() {
    Ranges r;
    r.commodity = "1", r.commodity_from = "7208", r.commodity_to = "7318";
    r.item = "1", r.item_from = "TER-A", r.item_to = "TER-Z";
    r.planner = "1", r.planner_from = "P1", r.planner_to = "P9";
    return r;
}

// ---------------------------------------------------------------- statements

TEST(StockAnalysisStatements, HaveTheLengthsOfTheLayoutInBothDialects) {
    struct Case {
        const char* name;
        Ranges ranges;
        std::string_view type;
        std::size_t receipts, stock, synthetic;
    };
    const Case cases[] = {
        {"ansi", Ranges{}, kAnsi, 1986, 2973, 4528},
        {"other", Ranges{}, kOther, 1980, 2967, 4516},
        {"ansi-ranges", all_ranges(), kAnsi, 2764, 3745, 6078},
        {"other-ranges", all_ranges(), kOther, 2758, 3739, 6066},
    };
    for (const Case& c : cases) {
        const Parameters p = parameters_of(c.ranges);
        const StatementBuilder b(p, c.type, "01", "MATRIZ  ");
        const auto receipts = analytic_receipts(b), stock = analytic_stock(b), synthetic = synthetic_statement(b);
        EXPECT_EQ(receipts.size(), c.receipts) << c.name;
        EXPECT_EQ(stock.size(), c.stock) << c.name;
        EXPECT_EQ(synthetic.size(), c.synthetic) << c.name;
        erp::testing::expect_golden(receipts.str() + "\n" + stock.str() + "\n" + synthetic.str() + "\n",
                                    kGolden / (std::string(c.name) + ".sql"));
    }
}

TEST(StockAnalysisStatements, EqualBoundsGiveEqualsAndAQuoteStaysData) {
    Ranges r = all_ranges();
    r.item_from = r.item_to = "O'BRIEN";
    r.commodity_to = r.commodity_from;
    r.planner_to = r.planner_from;
    const Parameters p = parameters_of(r);
    const std::string s = synthetic_statement(StatementBuilder(p, kAnsi, "01", "MATRIZ  ")).str();
    EXPECT_NE(s.find(" ANFMS_CODIGO_ITEM = 'O''BRIEN         ' AND "), std::string::npos);
    EXPECT_NE(s.find(" AESTQ_COD_ITEM = 'O''BRIEN         ' AND "), std::string::npos);
    EXPECT_NE(s.find(" AOPLO_COD_ITEM = 'O''BRIEN         ' AND "), std::string::npos);
    EXPECT_NE(s.find(" ANRMI_COD_ITEM = 'O''BRIEN         ' AND "), std::string::npos);
    EXPECT_NE(s.find(" AITCD_COMMC_CODE = '7208      ' AND "), std::string::npos);
    EXPECT_NE(s.find("ENGAITDT.AITDT_COD_ITEM AND APEST_PLANEJADOR = 'P1') GROUP BY"), std::string::npos);
    EXPECT_EQ(s.find(">="), std::string::npos);
    erp::testing::expect_golden(s + "\n", kGolden / "equal-bounds.sql");
}

TEST(StockAnalysisParameters, UnselectedRangesEndInZAndLetComponentsThrough) {
    Ranges r;
    r.item_from = "M";  // left over in an unselected range
    const Parameters off = parameters_of(r);
    EXPECT_EQ(off.item_to.view(), std::string(16, 'Z'));
    EXPECT_EQ(off.commodity_to.view(), std::string(10, 'Z'));
    EXPECT_EQ(off.planner_to.view(), "ZZ");
    EXPECT_TRUE(off.component_passes("abc             ", "          ", "  "));
    EXPECT_TRUE(off.component_passes("A               ", "          ", "  "));
    const Parameters on = parameters_of(all_ranges());
    EXPECT_TRUE(on.component_passes("TER-CHAPA       ", "7208      ", "P1"));
    EXPECT_FALSE(on.component_passes("SA-PAINEL       ", "7208      ", "P1"));
    EXPECT_FALSE(on.component_passes("TER-CHAPA       ", "9403      ", "P1"));
    EXPECT_FALSE(on.component_passes("TER-CHAPA       ", "7208      ", "  "));
}

TEST(StockAnalysisNumbers, PrintInTheirColumns) {
    EXPECT_EQ(quantity_text(Decimal::parse("12345678.123")), "12345.678,123");
    EXPECT_EQ(quantity_text(Decimal()), "        0,000");
    EXPECT_EQ(difference_text(Decimal::parse("-5")), "        -5,000");
    EXPECT_EQ(difference_text(Decimal::parse("-12345678.123")), "-12345.678,123");
    EXPECT_EQ(quantity_of("  10.5  ")->str(), "10.5");
    EXPECT_EQ(quantity_of("-3")->str(), "3");
    EXPECT_EQ(quantity_of("0.30000000000000004")->str(), "0.300");
    EXPECT_FALSE(quantity_of("abc"));
    Packed<8, 3> packed(Decimal::parse("98765432.109"));
    EXPECT_EQ(packed.value().str(), "98765432.109");
}

// ---------------------------------------------------------------- runs

std::string demo_fixture() {
    return "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('PC  ', 'PECA', 'PC');\n"
           "INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('KG  ', 'QUILO', 'KG');\n" +
           file_bytes(erp::testing::source_path("schema/demo/stock-other-parties.sql"));
}

class StockAnalysisRun : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return demo_fixture(); }

    struct Result {
        erp::testing::BatchRunItems items;
        std::string print;
    };

    Result run(std::string_view program, const std::string* record, std::string_view code = "00000") {
        const std::string print = (folder / "print.txt").string();
        Result r{erp::testing::run_batch_program(fmt::format("PGMS\\MTL\\{}.DLL", program), {"01", "MATRIZ  "}, *db,
                                                 folder / "ADMLEMTE", record, print, code),
                 file_bytes(print)};
        return r;
    }

    erp::testing::TempFolder folder;
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202701051530000000");
                          return 0;
                      }};
};

TEST_P(StockAnalysisRun, TheDemoGoodsPrintInBothReports) {
    for (const char* option : {"0", "1"}) {
        Ranges r;
        r.heading = "EMPRESA DEMONSTRACAO LTDA - MATRIZ";
        r.option = option;
        const std::string record = record_of(r);
        for (const char* program : {"MTLI0002", "MTLI0003"}) {
            const auto res = run(program, &record);
            EXPECT_EQ(res.items.result.view(), "00000") << program;
            erp::testing::expect_golden(res.print, kGolden / fmt::format("{}-option{}.txt", program, option));
            // The run leaves neither its parameter file nor its work file.
            EXPECT_FALSE(fs::exists(folder / "ADMLEMTE")) << program;
        }
    }
}

TEST_P(StockAnalysisRun, RangesRestrictEveryBranchAndTheComponents) {
    // Sheet and paint only (planners P1-P2): the screws go, and so do the
    // screws of the finished lot.
    Ranges r;
    r.planner = "1", r.planner_from = "P1", r.planner_to = "P2";
    const std::string record = record_of(r);
    const auto res = run("MTLI0003", &record);
    EXPECT_EQ(res.print.find("TER-PARAFUSO"), std::string::npos);
    EXPECT_NE(res.print.find("TER-CHAPA"), std::string::npos);
    EXPECT_NE(res.print.find("TER-TINTA"), std::string::npos);
    EXPECT_NE(res.print.find("PLANEJADOR INI: P1"), std::string::npos);
    // A component outside the item range is dropped although its finished
    // lot is read without any range.
    Ranges items;
    items.item = "1", items.item_from = items.item_to = "TER-TINTA";
    const std::string only_paint = record_of(items);
    const auto paint = run("MTLI0003", &only_paint);
    EXPECT_EQ(paint.print.find("TER-CHAPA"), std::string::npos);
    EXPECT_NE(paint.print.find("3,500"), std::string::npos);
}

TEST_P(StockAnalysisRun, EmptyRunsShowTheHeadingAndTheEmptyRunLine) {
    const std::string none;  // an empty parameter file: nothing to select by
    for (const char* program : {"MTLI0002", "MTLI0003"}) {
        const auto empty = run(program, &none);
        EXPECT_EQ(empty.items.result.view(), "01442");
        EXPECT_EQ(empty.print.find("TER-"), std::string::npos);
        // Not asked for (RESULT-CODE not "00000"): no query, both files gone.
        Ranges r;
        const std::string record = record_of(r);
        const auto refused = run(program, &record, "00005");
        EXPECT_NE(refused.print.find(std::string(kEmptyRun)), std::string::npos) << program;
        EXPECT_EQ(refused.print.find("TER-"), std::string::npos);
        EXPECT_FALSE(fs::exists(folder / "ADMLEMTE"));
    }
}

TEST_P(StockAnalysisRun, AFileErrorEndsTheRunLeavingTheParameterFile) {
    RecordingFake reported(routines::STDR0028);
    Ranges r;
    const std::string record = record_of(r);
    files::write_parameter_file((folder / "ADMLEMTE").string(), record);
    const auto items = erp::testing::run_batch_program(routines::MTLI0003, {"01", "MATRIZ  "}, *db,
                                                       folder / "ADMLEMTE", nullptr,
                                                       (folder / "no-such-folder" / "print.txt").string());
    ASSERT_EQ(reported.calls().size(), 1u);
    EXPECT_EQ(reported.calls()[0].args[0], "ADMREMTE");
    EXPECT_EQ(items.print.view(), std::string(256, ' '));
    EXPECT_TRUE(fs::exists(folder / "ADMLEMTE"));
    EXPECT_NE(items.result.view(), "00000");
}

TEST_P(StockAnalysisRun, AFailedStatementIsNoEmptyRun) {
    ASSERT_EQ(db->exec("DROP VIEW CGQVSELO;"), "");
    Ranges r;
    const std::string record = record_of(r);
    const auto res = run("MTLI0003", &record);
    EXPECT_NE(res.items.result.view(), "00000");
    EXPECT_NE(res.print.find(std::string(erp::pgms::kIncompleteReportLine)), std::string::npos);
    EXPECT_EQ(res.print.find(std::string(kEmptyRun)), std::string::npos);
}

TEST_P(StockAnalysisRun, ASumBeyondEightDigitsIsAnErrorLineNotACutNumber) {
    ASSERT_EQ(db->exec("INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, "
                       "ANFMS_COD_EMPRESA, ANFMS_NF_ABERTURA, ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_QTD_NF, "
                       "ANFMS_QTD_DEV, ANFMS_DATA_ENC, ANFMS_NUMERO_NRM, ANFMS_LINHA_NRM) VALUES ('01', 'MATRIZ  ', "
                       "'E', 'C', '00101', '0000009999', '001', 'TER-TINTA       ', 99999999.999, 0, '00000000', "
                       "'0000000000', '000');"),
              "");
    Ranges r;
    const std::string record = record_of(r);
    for (const char* program : {"MTLI0002", "MTLI0003"}) {
        const auto res = run(program, &record);
        EXPECT_NE(res.items.result.view(), "00000") << program;
        EXPECT_NE(res.print.find(std::string(kOverflow)), std::string::npos) << program;
        EXPECT_NE(res.print.find("TER-CHAPA"), std::string::npos) << program;
    }
}

TEST_P(StockAnalysisRun, AReceivingLineSpreadsOverItsLots) {
    // Note 99601 line 001: three lots of 10 each; pending 25, then 35.
    std::string sql =
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('TER-ARRUELA     ', "
        "'Arruela', 'PC  ');\n"
        "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM) VALUES ('01', 'MATRIZ  ', "
        "'TER-ARRUELA     ');\n"
        "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
        "ANRMC_NUM_NF) VALUES ('01', 'MATRIZ  ', '0000099601', 'F', '00200', '0000007001');\n"
        "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, "
        "ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_DATA_CONF, ANRMI_COD_FISCAL) VALUES ('01', 'MATRIZ  ', "
        "'0000099601', '001', 'TER-ARRUELA     ', 25, 0, '00000000', '1901');\n";
    for (const char* lot : {"A1", "A2", "A3", "A4"}) {
        sql += fmt::format(
            "INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, "
            "ANRTR_DOCUMENTO, ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES ('01', 'MATRIZ  ', "
            "'0000099601', '001', 'TER-ARRUELA     ', 'TRE  ', '0000099601', 'ALM01     ', '{:<15}');\n",
            lot);
        // A4 holds nothing: skipped without ending the spread.
        sql += fmt::format(
            "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
            "AESTQ_PROJETO, AESTQ_QTD_ESTOQUE) VALUES ('01', 'MATRIZ  ', 'TER-ARRUELA     ', 'ALM01     ', "
            "'{:<15}', ' ', {});\n",
            lot, std::string(lot) == "A4" ? 0 : 10);
    }
    ASSERT_EQ(db->exec(sql), "");
    Ranges r;
    r.item = "1", r.item_from = r.item_to = "TER-ARRUELA";
    const std::string record = record_of(r);
    // The receiving column of the item's detail line of `lot` (blank: the
    // remainder's line), empty when there is none.
    const auto pending = [&](std::string_view lot) {
        const auto res = run("MTLI0002", &record);
        const std::string wanted = fmt::format("{:<15}", lot);
        std::size_t at = res.print.find("\nTER-ARRUELA") + 1;
        while (at != std::string::npos) {
            at = res.print.find('\n', at);
            if (at == std::string::npos) break;
            const std::string line = res.print.substr(at + 1, 132);
            if (line.substr(31, 5) == "TOTAL") break;
            if (line.size() >= 60 && line.substr(31, 15) == wanted) return line.substr(47, 13);
            ++at;
        }
        return std::string();
    };
    EXPECT_EQ(pending("A1"), "       10,000");
    EXPECT_EQ(pending("A2"), "       10,000");
    EXPECT_EQ(pending("A3"), "        5,000");
    EXPECT_EQ(pending(""), "");
    ASSERT_EQ(db->exec("UPDATE ADMANRMI SET ANRMI_QTD_RECEBIDA = 35 WHERE ANRMI_NUM_NRM = '0000099601';"), "");
    EXPECT_EQ(pending("A3"), "       10,000");
    EXPECT_EQ(pending(""), "        5,000");
}

TEST_P(StockAnalysisRun, OnlyFiftyLotsAndOnlyLotsOfANoteCount) {
    // A line of 60 pending over 51 lots of 1: the 51st lot is not read, so
    // 10 go to the blank lot. A lot whose note has no header (CHK00210
    // finds no note) is not reported.
    std::string sql =
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('TER-PINO        ', "
        "'Pino', 'PC  ');\n"
        "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM) VALUES ('01', 'MATRIZ  ', "
        "'TER-PINO        ');\n"
        "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
        "ANRMC_NUM_NF) VALUES ('01', 'MATRIZ  ', '0000099701', 'F', '00200', '0000007101');\n"
        "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, "
        "ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_DATA_CONF, ANRMI_COD_FISCAL) VALUES ('01', 'MATRIZ  ', "
        "'0000099701', '001', 'TER-PINO        ', 60, 0, '00000000', '1901'), ('01', 'MATRIZ  ', '0000099702', "
        "'001', 'TER-PINO        ', 0, 0, '20261231', '1901');\n"
        "INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, "
        "ANRTR_DOCUMENTO, ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES ('01', 'MATRIZ  ', '0000099702', "
        "'001', 'TER-PINO        ', 'TRE  ', '0000099702', 'ALM01     ', 'SEM-NOTA       ');\n"
        "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
        "AESTQ_PROJETO, AESTQ_QTD_ESTOQUE) VALUES ('01', 'MATRIZ  ', 'TER-PINO        ', 'ALM01     ', "
        "'SEM-NOTA       ', ' ', 7);\n";
    for (int i = 1; i <= 51; ++i)
        sql += fmt::format(
            "INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, "
            "ANRTR_DOCUMENTO, ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES ('01', 'MATRIZ  ', "
            "'0000099701', '001', 'TER-PINO        ', 'TRE  ', '0000099701', 'QUA01     ', 'P{0:02}            ');\n"
            "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
            "AESTQ_PROJETO, AESTQ_QTD_ESTOQUE) VALUES ('01', 'MATRIZ  ', 'TER-PINO        ', 'QUA01     ', "
            "'P{0:02}            ', ' ', 1);\n",
            i);
    ASSERT_EQ(db->exec(sql), "");
    Ranges r;
    r.item = "1", r.item_from = r.item_to = "TER-PINO";
    const std::string record = record_of(r);
    const auto res = run("MTLI0002", &record);
    // The lots' stock (1 each, 51) and the receiving column of the lines.
    EXPECT_NE(res.print.find("TOTAL DO ITEM :        60,000        51,000"), std::string::npos) << res.print;
    const auto line = [](std::string_view lot, std::string_view receiving, std::string_view stock) {
        return fmt::format("F00200 {:<16}{:>13} {:>13}", lot, receiving, stock);
    };
    EXPECT_NE(res.print.find(line("P50", "1,000", "1,000")), std::string::npos) << res.print;
    EXPECT_NE(res.print.find(line("P51", "0,000", "1,000")), std::string::npos);
    EXPECT_NE(res.print.find(line("", "10,000", "0,000")), std::string::npos);
    EXPECT_EQ(res.print.find("SEM-NOTA"), std::string::npos);
}

TEST_P(StockAnalysisRun, PagesBreakBeforeAnItemOrADetailLine) {
    // 24 items known only from open invoices (zero total, negative
    // difference): 23 a page, the 24th after a page eject. One item in 50
    // lots of stock: its detail lines go on over the page, the item line
    // not repeated.
    std::string sql =
        "DELETE FROM ADMANFMS;\nDELETE FROM ADMAESTQ;\nDELETE FROM CGQAOPLO;\n"
        "UPDATE ADMANRMI SET ANRMI_DATA_CONF = '20261231';\n"
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('TER-LOTES       ', "
        "'Item em muitos lotes', 'PC  ');\n"
        "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM) VALUES ('01', 'MATRIZ  ', "
        "'TER-LOTES       ');\n";
    for (int i = 1; i <= 24; ++i)
        sql += fmt::format(
            "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('NF-{0:02}           ', "
            "'Item {0}', 'UN  ');\n"
            "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM) VALUES ('01', 'MATRIZ  ', "
            "'NF-{0:02}           ');\n"
            "INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, "
            "ANFMS_NF_ABERTURA, ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_QTD_NF, ANFMS_QTD_DEV, ANFMS_DATA_ENC, "
            "ANFMS_NUMERO_NRM, ANFMS_LINHA_NRM) VALUES ('01', 'MATRIZ  ', 'E', 'F', '00300', '00000080{0:02}', '001', "
            "'NF-{0:02}           ', {0}, 0, '00000000', '0000000000', '000');\n",
            i);
    for (int i = 1; i <= 50; ++i)
        sql += fmt::format(
            "INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, "
            "ANRTR_DOCUMENTO, ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES ('01', 'MATRIZ  ', '0000099501', "
            "'001', 'TER-LOTES       ', 'TRE  ', '0000099501', 'ALM01     ', 'M{0:02}            ');\n"
            "INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, "
            "AESTQ_PROJETO, AESTQ_QTD_ESTOQUE) VALUES ('01', 'MATRIZ  ', 'TER-LOTES       ', 'ALM01     ', "
            "'M{0:02}            ', ' ', {0});\n",
            i);
    ASSERT_EQ(db->exec(sql), "");
    Ranges r;
    const std::string record = record_of(r);
    for (const char* program : {"MTLI0002", "MTLI0003"}) {
        const auto res = run(program, &record);
        EXPECT_EQ(res.items.result.view(), "00000") << program;
        erp::testing::expect_golden(res.print, kGolden / fmt::format("{}-pages.txt", program));
    }
}

// ---------------------------------------------------------------- CHK00208

class LotComponents : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return demo_fixture(); }

    struct Entries {
        int count = 0;
        std::string table;
        std::string entry(int i) const { return table.substr(static_cast<std::size_t>(i) * 58, 58); }
    };

    Entries components(std::string_view function, std::string_view item, std::string_view lot,
                       std::string_view quantity) {
        Text<1> f(function);
        Text<16> i(item);
        Text<15> l(lot);
        Num<8, 3> q(Decimal::parse(quantity));
        Num<3> count(Decimal(999));
        std::string table(29000, 'x');
        Text<2> company("01");
        Text<8> unit("MATRIZ  ");
        call(routines::CHK00208, f, i, l, q, count, table, company, unit, db->database_type, db->env_handle,
             db->conn_handle);
        return {static_cast<int>(count.value().to_int64()), table};
    }
};

TEST_P(LotComponents, AFinishedLotBreaksIntoItsComponentLots) {
    const auto e = components("1", "PA-GABINETE", "F001", "10");
    ASSERT_EQ(e.count, 3);
    // Depth first: the panel lot (type "I", not entered) gives 25 kg of
    // sheet and 3.5 kg of paint; then 45 whole screws, capped at the 40
    // served. Dates stay zero.
    const std::string dates(16, '0');
    EXPECT_EQ(e.entry(0), "TER-CHAPA       LC01           00000025000" + dates);
    EXPECT_EQ(e.entry(1), "TER-TINTA       LT01           00000003500" + dates);
    EXPECT_EQ(e.entry(2), "TER-PARAFUSO    LP01           00000040000" + dates);
    EXPECT_EQ(e.entry(3), std::string(31, ' ') + std::string(27, '0'));
}

TEST_P(LotComponents, TableOfCases) {
    std::string sql;
    // Z0 over Z1 ... over Z31, every lot of type "C", one per unit.
    for (int i = 0; i < 32; ++i)
        sql += fmt::format(
            "INSERT INTO CGQAFLOC (AFLOC_EMPRESA, AFLOC_UNIDADE, AFLOC_COD_ITEM, AFLOC_NS_MP, AFLOC_COD_COMP, "
            "AFLOC_NS_MP_COMP, AFLOC_QTD_UTL_PRO, AFLOC_QTD_ATENDIDA) VALUES ('01', 'MATRIZ  ', 'DEEP            ', "
            "'Z{:<14}', 'DEEP            ', 'Z{:<14}', 1, 1000);\n"
            "INSERT INTO CGQALOTE (ALOTE_EMPRESA, ALOTE_UNIDADE, ALOTE_COD_ITEM, ALOTE_LOTE, ALOTE_TIPO) VALUES "
            "('01', 'MATRIZ  ', 'DEEP            ', 'Z{:<14}', 'C');\n",
            i, i + 1, i + 1);  // Z0 .. Z32
    // One lot over 501 component lots, two of them the same item and lot
    // through an intermediate lot.
    for (int i = 0; i < 501; ++i)
        sql += fmt::format(
            "INSERT INTO CGQAFLOC (AFLOC_EMPRESA, AFLOC_UNIDADE, AFLOC_COD_ITEM, AFLOC_NS_MP, AFLOC_COD_COMP, "
            "AFLOC_NS_MP_COMP, AFLOC_QTD_UTL_PRO, AFLOC_QTD_ATENDIDA) VALUES ('01', 'MATRIZ  ', 'WIDE            ', "
            "'W              ', 'WIDE            ', 'C{:<14}', 1, 1000);\n"
            "INSERT INTO CGQALOTE (ALOTE_EMPRESA, ALOTE_UNIDADE, ALOTE_COD_ITEM, ALOTE_LOTE, ALOTE_TIPO) VALUES "
            "('01', 'MATRIZ  ', 'WIDE            ', 'C{:<14}', 'C');\n",
            fmt::format("{:03}", i), fmt::format("{:03}", i));
    // Lot M over lot X1 directly and through intermediate lot MI: one entry
    // of 1 + 2; lot CUTP over 2.7 screws a unit: 2 whole screws.
    sql += "INSERT INTO CGQAFLOC (AFLOC_EMPRESA, AFLOC_UNIDADE, AFLOC_COD_ITEM, AFLOC_NS_MP, AFLOC_COD_COMP, "
           "AFLOC_NS_MP_COMP, AFLOC_QTD_UTL_PRO, AFLOC_QTD_ATENDIDA) VALUES "
           "('01', 'MATRIZ  ', 'MERGE           ', 'M              ', 'MERGE           ', 'X1             ', 1, 100), "
           "('01', 'MATRIZ  ', 'MERGE           ', 'M              ', 'MERGE           ', 'MI             ', 1, 100), "
           "('01', 'MATRIZ  ', 'MERGE           ', 'MI             ', 'MERGE           ', 'X1             ', 2, 100), "
           "('01', 'MATRIZ  ', 'PA-GABINETE     ', 'CUTP           ', 'TER-PARAFUSO    ', 'CUT            ', 2.7, "
           "100);\n"
           "INSERT INTO CGQALOTE (ALOTE_EMPRESA, ALOTE_UNIDADE, ALOTE_COD_ITEM, ALOTE_LOTE, ALOTE_TIPO) VALUES "
           "('01', 'MATRIZ  ', 'MERGE           ', 'X1             ', 'C'), "
           "('01', 'MATRIZ  ', 'MERGE           ', 'MI             ', 'I'), "
           "('01', 'MATRIZ  ', 'TER-PARAFUSO    ', 'CUT            ', 'C');\n";
    ASSERT_EQ(db->exec(sql), "");
    const auto merged = components("1", "MERGE", "M", "1");
    ASSERT_EQ(merged.count, 1);
    EXPECT_EQ(merged.entry(0).substr(16, 26), "X1             00000003000");
    const auto cut = components("1", "PA-GABINETE", "CUTP", "1");
    ASSERT_EQ(cut.count, 1);
    EXPECT_EQ(cut.entry(0).substr(31, 11), "00000002000");
    struct Case {
        const char* why;
        const char* function;
        const char* item;
        const char* lot;
        int count;
    };
    const Case cases[] = {
        {"unknown lot", "1", "PA-GABINETE", "NOPE", 0},
        {"function 2", "2", "PA-GABINETE", "F001", 3},
        {"another function", "3", "PA-GABINETE", "F001", 0},
        {"no 31st level", "1", "DEEP", "Z0", 30},
        {"500 entries", "1", "WIDE", "W", 500},
    };
    for (const Case& c : cases) EXPECT_EQ(components(c.function, c.item, c.lot, "1").count, c.count) << c.why;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(StockAnalysisRun);
ERP_DB_TEST_ON_BOTH_BACKENDS(LotComponents);

}  // namespace
}  // namespace erp::mtl
