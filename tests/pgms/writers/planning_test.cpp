// Allocations of production orders (ADMAALOC, DA001R01 and its call of
// DA059R01) and machine qualifications (CPRAMAQL).
#include "routines/DEL/DA001R01.hpp"
#include "routines/DEL/DA022R01.hpp"
#include "routines/DEL/DA059R01.hpp"
#include "routines/INS/DA022N01.hpp"
#include "routines/UPD/DA022C01.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::planning_test {
namespace {

class AllocationTest : public WriterTest {
protected:
    // Order 5, list A, line 010: complements 00, 01 (origin P), 02 (P, with
    // a CSTACALO row), 03 (origin M), 04 (P); line 011 complement 01 (P);
    // order 6 complement 01 (P).
    std::string fixture_sql() const override {
        std::string sql;
        const auto row = [&](const char* op, const char* line, const char* compl_, const char* origin) {
            sql += std::string("INSERT INTO ADMAALOC (AALOC_EMPRESA,AALOC_UNIDADE,AALOC_NUM_OP,AALOC_LISTA,AALOC_LINHA,AALOC_COMPL,AALOC_ORIGEM) VALUES ('01','AB      ','") + op + "','A','" + line + "','" +
                   compl_ + "','" + origin + "');\n";
        };
        row("0000000005", "010", "00", "P");
        row("0000000005", "010", "01", "P");
        row("0000000005", "010", "02", "P");
        row("0000000005", "010", "03", "M");
        row("0000000005", "010", "04", "P");
        row("0000000005", "011", "01", "P");
        row("0000000006", "010", "01", "P");
        sql += "INSERT INTO CSTACALO (ACALO_EMPRESA,ACALO_UNIDADE,ACALO_NUM_OP,ACALO_LISTA,ACALO_LINHA,ACALO_COMPLEMENTO) VALUES ('01','AB      ','0000000005','A','010','02');\n";
        return sql;
    }
};

// The process-data texts (ADMADPRC) of every allocation of order 5, line
// 010, and of order 6: DA001R01 takes them with their allocations through
// DA059R01, mode "3" only those whose allocation it deleted.
TEST_P(AllocationTest, TheTextsGoWithTheirAllocations) {
    std::string texts;
    for (const char* k : {"00", "01", "02", "03", "04"})
        texts += std::string("INSERT INTO ADMADPRC (ADPRC_EMPRESA,ADPRC_UNIDADE,ADPRC_NUM_OP,ADPRC_LISTA,ADPRC_LINHA,"
                             "ADPRC_COMPL,ADPRC_TEXTO) VALUES ('01','AB      ','0000000005','A','010','") + k +
                 "','texto');\n";
    texts += "INSERT INTO ADMADPRC (ADPRC_EMPRESA,ADPRC_UNIDADE,ADPRC_NUM_OP,ADPRC_LISTA,ADPRC_LINHA,ADPRC_COMPL,"
             "ADPRC_TEXTO) VALUES ('01','AB      ','0000000006','A','010','01','texto');\n";
    const struct {
        const char* mode;
        std::vector<std::string> left;
    } cases[] = {{"1", {"00", "02", "03", "04"}}, {"2", {}}, {"3", {"00", "02", "03"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        exec("DELETE FROM ADMAALOC;\nDELETE FROM ADMADPRC;\n" +
             fixture_sql().substr(0, fixture_sql().find("INSERT INTO CSTACALO")) + texts);
        std::vector<std::string> f{c.mode, "0000000005", "A", "010", "01", field("", 16), "00000001000"};
        EXPECT_EQ(call(routines::DA001R01, f), 0);
        std::vector<std::string> left;
        for (const char* k : {"00", "01", "02", "03", "04"})
            if (count("ADMADPRC", std::string("ADPRC_NUM_OP = '0000000005' AND ADPRC_COMPL = '") + k + "'") == 1)
                left.emplace_back(k);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(count("ADMADPRC", "ADPRC_NUM_OP = '0000000006'"), 1);
    }
}

TEST_P(AllocationTest, DeleteByModeThenDA059R01WithTheSameMode) {
    record({routines::DA059R01});
    const std::string head = "DELETE FROM ADMAALOC WHERE AALOC_EMPRESA = '01' AND AALOC_UNIDADE = 'AB      ' AND "
                             "AALOC_NUM_OP = '0000000005'";
    struct Case {
        const char* mode;
        const char* tail;
        std::vector<std::string> left;  // complements left on order 5, line 010
        int order_left;                 // rows of order 5
    };
    const Case cases[] = {
        {"1", " AND AALOC_LISTA = 'A' AND AALOC_LINHA = '010' AND AALOC_COMPL = '01'", {"00", "02", "03", "04"}, 5},
        {"2", "", {}, 0},
        {"3",
         " AND AALOC_LISTA = 'A' AND AALOC_LINHA = '010' AND AALOC_COMPL <> '00' AND AALOC_ORIGEM='P' AND NOT "
         "EXISTS (SELECT * FROM CSTACALO WHERE ACALO_EMPRESA = AALOC_EMPRESA AND ACALO_UNIDADE = AALOC_UNIDADE AND "
         "ACALO_NUM_OP = AALOC_NUM_OP AND ACALO_LISTA = AALOC_LISTA AND ACALO_LINHA = AALOC_LINHA AND "
         "ACALO_COMPLEMENTO = AALOC_COMPL)",
         {"00", "02", "03"},
         4},
        {"4", nullptr, {"00", "01", "02", "03", "04"}, 6},
        {" ", nullptr, {"00", "01", "02", "03", "04"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        statements.clear();
        calls.clear();
        std::vector<std::string> f{c.mode, "0000000005", "A", "010", "01", field("NAO LIDO", 16), "00000001000"};
        EXPECT_EQ(call(routines::DA001R01, f), 0);
        std::vector<std::string> left;
        for (const char* k : {"00", "01", "02", "03", "04"})
            if (count("ADMAALOC", std::string("AALOC_NUM_OP = '0000000005' AND AALOC_LINHA = '010' AND "
                                              "AALOC_COMPL = '") + k + "'") == 1)
                left.emplace_back(k);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(count("ADMAALOC", "AALOC_NUM_OP = '0000000005'"), c.order_left);
        EXPECT_EQ(count("ADMAALOC", "AALOC_NUM_OP = '0000000006'"), 1);
        if (!c.tail) {
            EXPECT_TRUE(statements.empty());
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(statements.size(), 1u);
        EXPECT_EQ(statements[0], head + c.tail);
        ASSERT_EQ(called(), std::vector<std::string>{"DA059R01"});
        EXPECT_EQ(std::vector<std::string>(calls[0].args.begin(), calls[0].args.end() - 5),
                  (std::vector<std::string>{c.mode, "0000000005", "A", "010", "01", "00"}));
        exec("DELETE FROM ADMAALOC;\n" + fixture_sql().substr(0, fixture_sql().find("INSERT INTO CSTACALO")));
    }
}

using QualificationTest = WriterTest;

TEST_P(QualificationTest, InsertUpdateAndDeleteByMode) {
    exec("INSERT INTO CPRAMAQL VALUES ('01','AB      ','PRENSA-2       ','Q1','20230101');\n"
         "INSERT INTO CPRAMAQL VALUES ('02','AB      ','PRENSA-1       ','Q1','20230101');\n");
    std::vector<std::string> f{field("PRENSA-1", 15), "Q1", "99999999"};
    EXPECT_EQ(call(routines::DA022N01, f), 0);
    f = {field("PRENSA-1", 15), "Q2", "05032024"};
    EXPECT_EQ(call(routines::DA022N01, f), 0);
    f = {field("PRENSA-1", 15), "Q1", "31012024"};
    EXPECT_EQ(call(routines::DA022C01, f), 0);
    f = {field("PRENSA-9", 15), "Q1", "31012024"};  // no such row: nothing, no failure
    EXPECT_EQ(call(routines::DA022C01, f), 0);
    EXPECT_EQ(reports, 0);
    ASSERT_EQ(statements.size(), 4u);
    EXPECT_EQ(statements[0], "INSERT INTO CPRAMAQL (AMAQL_EMPRESA,AMAQL_UNIDADE,AMAQL_RECURSO,AMAQL_QUALIFICACAO,"
                             "AMAQL_DATA_REV) VALUES ('01', 'AB      ', 'PRENSA-1       ', 'Q1', '99999999')");
    EXPECT_NE(statements[1].find("'Q2', '20240305')"), std::string::npos);
    EXPECT_EQ(statements[2], "UPDATE CPRAMAQL SET AMAQL_DATA_REV = '20240131' WHERE AMAQL_EMPRESA = '01' AND "
                             "AMAQL_UNIDADE = 'AB      ' AND AMAQL_RECURSO = 'PRENSA-1       ' AND "
                             "AMAQL_QUALIFICACAO = 'Q1'");
    EXPECT_EQ(one("SELECT AMAQL_DATA_REV FROM CPRAMAQL WHERE AMAQL_EMPRESA = '01' AND AMAQL_QUALIFICACAO = 'Q1' "
                  "AND AMAQL_RECURSO = 'PRENSA-1       '"),
              "20240131");
    EXPECT_EQ(count("CPRAMAQL", "AMAQL_DATA_REV = '20230101'"), 2);

    const std::string key = "DELETE FROM CPRAMAQL WHERE AMAQL_EMPRESA = '01' AND AMAQL_UNIDADE = 'AB      ' AND "
                            "AMAQL_RECURSO = 'PRENSA-1       '";
    struct Case {
        const char* mode;
        const char* qualification;
        std::string text;
        int left;
    };
    const Case cases[] = {
        {"5", "Q1", "", 4},
        {" ", "Q1", "", 4},
        {"3", "Q2", key + " AND AMAQL_QUALIFICACAO = 'Q2'", 3},
        // Mode "2": the qualification on every resource of every company and unit.
        {"2", "Q1", "DELETE FROM CPRAMAQL WHERE AMAQL_QUALIFICACAO = 'Q1'", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        statements.clear();
        f = {c.mode, field("PRENSA-1", 15), c.qualification};
        EXPECT_EQ(call(routines::DA022R01, f), 0);
        EXPECT_EQ(statements, c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text});
        EXPECT_EQ(count("CPRAMAQL"), c.left);
    }
    // Mode "1": every qualification of the resource here; other resources,
    // companies and units keep theirs.
    exec("INSERT INTO CPRAMAQL VALUES ('01','AB      ','PRENSA-1       ','Q3','20230101');\n"
         "INSERT INTO CPRAMAQL VALUES ('01','AB      ','PRENSA-1       ','Q4','20230101');\n"
         "INSERT INTO CPRAMAQL VALUES ('01','AB      ','PRENSA-2       ','Q3','20230101');\n"
         "INSERT INTO CPRAMAQL VALUES ('01','CD      ','PRENSA-1       ','Q3','20230101');\n");
    statements.clear();
    f = {"1", field("PRENSA-1", 15), "Q3"};
    EXPECT_EQ(call(routines::DA022R01, f), 0);
    EXPECT_EQ(statements, std::vector<std::string>{key});
    EXPECT_EQ(count("CPRAMAQL"), 2);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(AllocationTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(QualificationTest);

}  // namespace
}  // namespace erp::pgms::testing
