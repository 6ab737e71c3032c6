// The writer frame as every writer sees it: values that must stay data, a
// digits field that does not hold digits, a statement the database refuses,
// a further writer that fails, and modes that a writer does not know.
#include "routines/DEL/DA025R01.hpp"
#include "routines/DEL/DA030R01.hpp"
#include "routines/DEL/DA034R01.hpp"
#include "routines/DEL/DA036R01.hpp"
#include "routines/DEL/DA075R01.hpp"
#include "routines/INS/DA025N01.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/UPD/DA027C02.hpp"
#include "routines/UPD/DA027C08.hpp"
#include "runtime/db/handles.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::frame_test {
namespace {

using FrameTest = WriterTest;

std::vector<std::string> addition(std::string number, std::string drawback) {
    return {"S", number, "02", field("G1", 15), "007", "00001", "F", "00042", field(drawback, 20), "000000000000"};
}

TEST_P(FrameTest, AQuoteInATextStaysData) {
    auto a = addition("0000012345", "D'AVILA' OR '1'='1");
    EXPECT_EQ(call(routines::DA025N01, a), 0);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_NE(statements[0].find(", 'D''AVILA'' OR ''1''=''1  ', "), std::string::npos) << statements[0];
    EXPECT_EQ(one("SELECT ANFAI_DRAWBACK FROM VNDANFAI"), "D'AVILA' OR '1'='1");
}

TEST_P(FrameTest, ADigitsFieldWithoutDigitsIsRefusedBeforeAnySql) {
    for (std::string number : {"00000123X5", "0000012'45", "          "}) {
        SCOPED_TRACE(number);
        statements.clear();
        auto a = addition(number, "DRAW");
        EXPECT_EQ(call(routines::DA025N01, a), kRefused);
        EXPECT_TRUE(statements.empty());
        EXPECT_TRUE(db::has_failed(db->conn()));  // the caller's save rolls back
        db::clear_failed(db->conn());
    }
    EXPECT_EQ(count("VNDANFAI"), 0);
}

TEST_P(FrameTest, AFailedStatementIsReportedTheRestRunsAndTheCallerSeesIt) {
    // The declarations table is gone: DA030R01's delete fails, the addition
    // delete still runs and succeeds, and the writer returns the failure
    // instead of the addition delete's 0.
    exec("DROP TABLE VNDANFDI;\n"
         "INSERT INTO VNDANFAI (ANFAI_EMPRESA,ANFAI_UNIDADE,ANFAI_TIPO_NOTA,ANFAI_NUM_NOTA,ANFAI_LINHA_NOTA,"
         "ANFAI_NUM_GUIA,ANFAI_NRO_ADICAO,ANFAI_SEQ_ADICAO) VALUES ('01','AB      ','S','0000012345','01',"
         "'G1','001','00001');\n");
    const std::size_t statements_before = db::live_handles(db::HandleKind::Stmt);
    std::vector<std::string> f{"1", "S", "0000012345", "01", field("", 15)};
    EXPECT_EQ(call(routines::DA030R01, f), kReported);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(statements.size(), 2u);  // the declarations, then the additions
    EXPECT_EQ(count("VNDANFAI"), 0);
    EXPECT_EQ(db::live_handles(db::HandleKind::Stmt), statements_before);  // every handle released
}

// An error routine that answers 0 does not make the failed statement look
// like a success.
TEST_P(FrameTest, AFailureStaysAFailureWhenTheReporterAnswersZero) {
    ScopedFake quiet(routines::STDR0015, [](Args) { return 0; });
    exec("DROP TABLE VNDANFAI;");
    auto a = addition("0000012345", "DRAW");
    EXPECT_EQ(call(routines::DA025N01, a), kRefused);
    EXPECT_TRUE(db::has_failed(db->conn()));
}

// A save that calls a writer which refuses its values rolls back what the
// writers before it wrote.
TEST_P(FrameTest, ASaveWithAFailingWriterCommitsNothing) {
    const bool committed = db::run_save(ctx(), [&] {
        std::vector<std::string> good = addition("0000012345", "FIRST");
        std::vector<std::string> bad = addition("0000012345", "SECOND");
        bad[5] = "0000X";
        const int first = call(routines::DA025N01, good);
        const int second = call(routines::DA025N01, bad);
        return first != 0 ? first : second;
    });
    EXPECT_FALSE(committed);
    EXPECT_EQ(count("VNDANFAI"), 0);
}

TEST_P(FrameTest, AFailingFurtherWriterIsTheWritersResult) {
    record({routines::DA025R01}, [](Args) { return 5; });
    std::vector<std::string> f{"2", "S", "0000012345", "01", field("", 15)};
    EXPECT_EQ(call(routines::DA030R01, f), 5);
    EXPECT_EQ(called(), std::vector<std::string>{"DA025R01"});
}

// A mode the writer does not know: no statement, no call, nothing changed.
// (DA030R01's call of the real DA025R01 would show as a statement.)
TEST_P(FrameTest, AnUnknownModeDoesNothing) {
    record({routines::DA027C02, routines::DA027C08, routines::DA075R01});
    struct Case {
        const char* path;
        std::vector<std::string> fields;
    };
    const std::string guide = field("G1", 15);
    const Case cases[] = {
        {routines::DA025R01, {"5", "S", "0000012345", "01", guide, "001", "00001"}},
        {routines::DA025R01, {" ", "S", "0000012345", "01", guide, "001", "00001"}},
        {routines::DA030R01, {"4", "S", "0000012345", "01", guide}},
        {routines::DA030R01, {" ", "S", "0000012345", "01", guide}},
        {routines::DA036R01, {"4", "S", "0000012345", "05", "07", "02"}},
        {routines::DA034R01,
         {"2", "S", "0000012345", "01", "0000000077", "01", "001", "C", "00123", "S", "S", "0000000000",
          "00000001000", field("", 15)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " mode '" + c.fields[0] + "'");
        std::vector<std::string> f = c.fields;
        EXPECT_EQ(call(c.path, f), 0);
        EXPECT_EQ(f, c.fields);
    }
    EXPECT_TRUE(statements.empty());
    EXPECT_EQ(called(), std::vector<std::string>{});
}

ERP_DB_TEST_ON_BOTH_BACKENDS(FrameTest);

}  // namespace
}  // namespace erp::pgms::testing
