// The six selection conditions of the cost reports, their two areas byte
// for byte, and the order-header statement in both dialects.
#include <gtest/gtest.h>

#include <string>

#include "messages/0000.hpp"
#include "messages/0200.hpp"
#include "pgms/CSG/cost_report.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::csg::cost_conditions_test {
namespace {

using namespace std::string_literals;

// An area: the text, then a NUL when shorter than the width, then blanks.
std::string area(std::string text, std::size_t width) {
    if (text.size() < width) text += '\0';
    text.resize(width, ' ');
    return text;
}

CostReportParameters both_status() {
    CostReportParameters p;
    p.open_orders.set("1");
    p.closed_orders.set("1");
    return p;
}

TEST(CostConditions, RangesFillTheirAreasExactlyAndEqualValuesGiveAnEquality) {
    CostReportParameters p = both_status();
    p.order_range.set("1");
    p.first_order.set("0000000100");
    p.last_order.set("0000000200");
    p.application_range.set("1");
    p.first_application.set("A");
    p.last_application.set("Z");
    p.item_range.set("1");
    p.first_item.set("EIXO");
    p.last_item.set("EIXO");
    p.emission_range.set("1");
    p.first_emission.set("01112026");
    p.last_emission.set("30112026");
    p.end_range.set("1");
    p.first_end.set("05122026");
    p.last_end.set("05122026");
    SelectionConditions w;
    ASSERT_EQ(w.build(p), 0);
    using S = SelectionConditions;
    struct Case {
        int which;
        std::string first, second;
        std::size_t width;
    } cases[] = {
        {S::op, " AOPSF_NUM_OP >= '0000000100' AND AOPSF_NUM_OP <= '0000000200' AND ",
         " AND AOPSF_NUM_OP >= '0000000100' AND AOPSF_NUM_OP <= '0000000200' ", 67},
        {S::application, " AOPSF_APLICACAO >= 'A              ' AND AOPSF_APLICACAO <= 'Z              ' AND ",
         " AND AOPSF_APLICACAO >= 'A              ' AND AOPSF_APLICACAO <= 'Z              ' ", 83},
        {S::item, area(" AOPSF_COD_ITEM = 'EIXO            ' AND ", 83),
         area(" AND AOPSF_COD_ITEM = 'EIXO            ' ", 83), 83},
        {S::emission_date, " AOPSF_DATA_EMISSAO >= '20261101' AND AOPSF_DATA_EMISSAO <= '20261130' AND ",
         " AND AOPSF_DATA_EMISSAO >= '20261101' AND AOPSF_DATA_EMISSAO <= '20261130' ", 75},
        {S::end_date, area(" AOPSF_DATA_TER = '20261205' AND ", 67), area(" AND AOPSF_DATA_TER = '20261205' ", 67),
         67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        EXPECT_EQ(c.first.size(), c.width);
        EXPECT_EQ(w.c[c.which].area(Form::first), c.first);
        EXPECT_EQ(w.c[c.which].area(Form::second), c.second);
    }
    // A range fills its area: no NUL anywhere.
    EXPECT_EQ(w.c[S::op].area(Form::first).find('\0'), std::string::npos);
}

TEST(CostConditions, FlagsOffGiveNulAndBlanksAndTheStatusFollowsItsTwoFlags) {
    const std::string open_first = " AOPSF_DATA_EFET <> '00000000' AND AOPSF_DATA_TER = '00000000' AND ";
    const std::string open_second = " AND AOPSF_DATA_EFET <> '00000000' AND AOPSF_DATA_TER = '00000000' ";
    struct Case {
        const char* open;
        const char* closed;
        std::string first, second;
    } cases[] = {
        {"1", "1", area("", 67), area("", 67)},
        {"1", "0", open_first, open_second},
        {"0", "1", area(" AOPSF_DATA_TER <> '00000000' AND ", 67), area(" AND AOPSF_DATA_TER <> '00000000' ", 67)},
        {"0", "0", std::string(67, ' '), std::string(67, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + c.closed);
        CostReportParameters p;
        p.open_orders.set(c.open);
        p.closed_orders.set(c.closed);
        SelectionConditions w;
        ASSERT_EQ(w.build(p), 0);
        EXPECT_EQ(w.c[SelectionConditions::status].area(Form::first), c.first);
        EXPECT_EQ(w.c[SelectionConditions::status].area(Form::second), c.second);
        EXPECT_EQ(w.c[SelectionConditions::op].area(Form::first), area("", 67));
        EXPECT_EQ(w.c[SelectionConditions::item].area(Form::second), area("", 83));
    }
    EXPECT_EQ(open_first.size(), 67u);
    EXPECT_EQ(open_second.size(), 67u);
}

TEST(CostConditions, RangesThatCannotBeUsedSelectNothing) {
    CostReportParameters p = both_status();
    p.order_range.set("1");
    p.first_order.set("00000001'1");
    p.last_order.set("0000000200");
    SelectionConditions w;
    EXPECT_EQ(w.build(p), messages::kInvalidOption);
    p.first_order.set("          ");
    EXPECT_EQ(w.build(p), messages::kInvalidOption);
    p.order_range.set(" ");
    p.end_range.set("1");
    p.first_end.set("31022026");
    p.last_end.set("01032026");
    EXPECT_EQ(w.build(p), messages::kInvalidDate);
}

TEST(CostConditions, AQuoteInAnItemCodeStaysData) {
    CostReportParameters p = both_status();
    p.item_range.set("1");
    p.first_item.set("A' OR '1'='1");
    p.last_item.set("A' OR '1'='1");
    SelectionConditions w;
    ASSERT_EQ(w.build(p), 0);
    const db::SqlBuilder sql = order_header_statement(w, "01", "MATRIZ  ", Text<15>("SYBASEANY"));
    EXPECT_NE(sql.str().find(" AOPSF_COD_ITEM = 'A'' OR ''1''=''1    ' AND "), std::string::npos) << sql.str();
    EXPECT_NE(sql.parameterized().find(" AOPSF_COD_ITEM = ? AND "), std::string::npos);
}

constexpr std::string_view kColumns =
    "SELECT '0',AOPSF_NUM_OP,AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_APLICACAO,AOPSF_QTD_FABRICAR,AOPSF_QTD_FABRICAD,"
    "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AOPSF_LOTE,ACOPS_TOT_MAP_01,ACOPS_TOT_MAP_02,ACOPS_TOT_MAP_03,"
    "ACOPS_TOT_MOD_01,ACOPS_TOT_MOD_02,ACOPS_TOT_MOD_03,ACOPS_TOT_CIF_01,ACOPS_TOT_CIF_02,ACOPS_TOT_CIF_03,"
    "ACOPS_TOT_BEN_01,ACOPS_TOT_BEN_02,ACOPS_TOT_BEN_03,ACOPS_TOT_CEP_01,ACOPS_TOT_CEP_02,ACOPS_TOT_CEP_03,"
    "ACOPS_TOT_CEI_01,ACOPS_TOT_CEI_02,ACOPS_TOT_CEI_03,ACOPS_TOT_CGQ_01,ACOPS_TOT_CGQ_02,ACOPS_TOT_CGQ_03,"
    "ACOPS_TOT_DBD_01,ACOPS_TOT_DBD_02,ACOPS_TOT_DBD_03 ";

TEST(CostConditions, TheOrderHeaderStatementInBothDialects) {
    CostReportParameters p;
    p.order_range.set("1");
    p.first_order.set("0000000100");
    p.last_order.set("0000000100");
    p.open_orders.set("1");
    SelectionConditions w;
    ASSERT_EQ(w.build(p), 0);
    const std::string where =
        "WHERE AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  ' AND  AOPSF_NUM_OP = '0000000100' AND "
        " AOPSF_DATA_EFET <> '00000000' AND AOPSF_DATA_TER = '00000000' AND ";
    for (const char* type : {"SQLSERVER", "SYBASESRV", "SYBASEANY"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(order_header_statement(w, "01", "MATRIZ  ", Text<15>(type)).str(),
                  std::string(kColumns) +
                      "FROM CPRAOPSF LEFT OUTER JOIN CSTACOPS ON ACOPS_EMPRESA = AOPSF_EMPRESA AND ACOPS_UNIDADE = "
                      "AOPSF_UNIDADE AND ACOPS_NUM_OP = AOPSF_NUM_OP,ENGAITCD " +
                      where + "AITCD_COD_ITEM = AOPSF_COD_ITEM ORDER BY 2,1");
    }
    EXPECT_EQ(order_header_statement(w, "01", "MATRIZ  ", Text<15>("ORACLE")).str(),
              std::string(kColumns) + "FROM CPRAOPSF,ENGAITCD,CSTACOPS " + where +
                  "AITCD_COD_ITEM = AOPSF_COD_ITEM AND ACOPS_EMPRESA (+) = AOPSF_EMPRESA AND ACOPS_UNIDADE (+) = "
                  "AOPSF_UNIDADE AND ACOPS_NUM_OP (+) = AOPSF_NUM_OP ORDER BY 2,1");
    // Neither status flag: the status area contributes its 67 blanks.
    p.open_orders.set("0");
    ASSERT_EQ(w.build(p), 0);
    EXPECT_NE(order_header_statement(w, "01", "MATRIZ  ", Text<15>("SYBASEANY"))
                  .str()
                  .find("'0000000100' AND " + std::string(67, ' ') + "AITCD_COD_ITEM"),
              std::string::npos);
}

}  // namespace
}  // namespace erp::csg

namespace erp::csg::cost_conditions_test {
namespace {

// PRINT-PAGE-HEADING: nine heading lines, the count 11 after them, a new
// page only once more than 55 lines are used; lines 8 and 9 as the body
// sets them for the order being printed.
TEST(CostReportPages, TheHeadingCountsElevenAndANewPageBeginsAbove55) {
    erp::testing::TempFolder dir;
    const std::string path = (dir.path() / "CSTRHOP1").string();
    pgms::ReportPages report(path, {"CSGI0003", "01.02", "TITULO"});
    CostReportHeading heading;
    heading.set(report, CostReportParameters{}, true);
    heading.set_order_lines(report, "0000009701  CSG-EIXO-TRAS", "EIXO TRASEIRO");
    ASSERT_TRUE(report.page_check().ok());
    EXPECT_EQ(report.line_count(), 11);
    for (int i = 0; i < 44; ++i) ASSERT_TRUE(report.write("LINHA").ok());
    EXPECT_EQ(report.line_count(), 55);
    ASSERT_TRUE(report.page_check().ok());
    EXPECT_EQ(report.page_number(), 1);
    ASSERT_TRUE(report.write("LINHA").ok());
    ASSERT_TRUE(report.page_check().ok());
    EXPECT_EQ(report.page_number(), 2);
    EXPECT_EQ(report.line_count(), 11);
    ASSERT_TRUE(report.end().ok());
    const std::string text = erp::testing::file_bytes(path);
    const std::size_t second = text.find('\f');
    ASSERT_NE(second, std::string::npos);
    // Lines 8 and 9 of the second page: after line 7, a blank line, then
    // the order line and its description.
    EXPECT_NE(text.find("LOTE\n\n0000009701  CSG-EIXO-TRAS\nEIXO TRASEIRO\n", second), std::string::npos);
}

}  // namespace
}  // namespace erp::csg
