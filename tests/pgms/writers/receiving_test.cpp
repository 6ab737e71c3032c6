// Receiving notes: the delete cascade DA048R01, the observation writers
// (ADMANRMO) and the reference writers (ADMANRRF).
#include <cstring>

#include "routines/DEL/DA035R01.hpp"
#include "routines/DEL/DA039R01.hpp"
#include "routines/DEL/DA044R01.hpp"
#include "routines/DEL/DA045R01.hpp"
#include "routines/DEL/DA047R01.hpp"
#include "routines/DEL/DA048R01.hpp"
#include "routines/DEL/DA050R01.hpp"
#include "routines/DEL/DA051R01.hpp"
#include "routines/DEL/DA052R01.hpp"
#include "routines/DEL/DA065R01.hpp"
#include "routines/DEL/DA074R01.hpp"
#include "routines/INS/DA050N01.hpp"
#include "routines/INS/DA050N02.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA027C06.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::receiving_test {
namespace {

// A text area of 99 lines of 55 characters with the given lines.
std::string area(std::initializer_list<std::pair<int, std::string>> lines) {
    std::string t(99 * 55, ' ');
    for (const auto& [n, text] : lines) t.replace((n - 1) * 55, text.size(), text);
    return t;
}

const std::initializer_list<std::string_view> kCascade = {
    routines::DA027C06, routines::DA047R01, routines::DA044R01, routines::DA050R01,
    routines::DA039R01, routines::DA045R01, routines::DA052R01, routines::DA074R01,
    routines::DA035R01, routines::DA065R01};

using ReceivingTest = WriterTest;

TEST_P(ReceivingTest, NoteDeleteCallsTheElevenWritersInOrder) {
    record(kCascade);
    std::vector<std::string> f{"1", "0000000042", "F", "98765", field("NF-XYZ", 10)};
    EXPECT_EQ(call(routines::DA048R01, f), 0);
    ASSERT_EQ(statements.size(), 1u);
    EXPECT_EQ(statements[0], "DELETE FROM ADMANRMC WHERE ANRMC_EMPRESA = '01' AND ANRMC_UNIDADE = 'AB      ' AND "
                             "ANRMC_NUM_NRM = '0000000042'");
    EXPECT_EQ(called(), (std::vector<std::string>{"DA027C06", "DA047R01", "DA044R01", "DA050R01", "DA039R01",
                                                  "DA045R01", "DA052R01", "DA052R01", "DA074R01", "DA035R01",
                                                  "DA065R01"}));
    ASSERT_EQ(calls.size(), 11u);
    const std::string note = "0000000042";
    const std::vector<std::vector<std::string>> expected = {
        {note},
        {"1", note, field("", 100)},
        {"1", note, "00000000"},
        {"1", note, "000", "00"},
        {"2", " ", "0000000000", "N", note},
        {"1", note, field("", 11), " "},
        {"1", note, "N", note},
        {"3", note, "N", note},
        {"3", field("", 16), "  ", "000000", "NRM", note, "000", "00"},
        {"1", "E", "F", "98765", field("NF-XYZ", 10), "00", note, "000"},
        {"2", "0000000000", note, "000"},
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].path);
        const std::vector<std::string>& args = calls[i].args;
        // DA074R01 alone ends with database type and handles, no company and unit.
        const std::size_t tail = i == 8 ? 3 : 5;
        ASSERT_EQ(args.size(), expected[i].size() + tail);
        EXPECT_EQ(std::vector<std::string>(args.begin(), args.end() - tail), expected[i]);
        EXPECT_EQ(args[args.size() - 3], "SYBASEANY      ");
        if (tail == 5) {
            EXPECT_EQ(args[args.size() - 5], kCompany);
        }
        if (i == 9) continue;  // the supplier fields reach DA035R01 alone
        for (const std::string& a : args) {
            EXPECT_EQ(a.find("98765"), std::string::npos);
            EXPECT_EQ(a.find("NF-XYZ"), std::string::npos);
        }
    }
}

TEST_P(ReceivingTest, NoteDeleteWithAnotherModeDoesNothing) {
    record(kCascade);
    for (const char* mode : {"2", " ", "3"}) {
        std::vector<std::string> f{mode, "0000000042", "F", "98765", field("NF-XYZ", 10)};
        EXPECT_EQ(call(routines::DA048R01, f), 0);
    }
    EXPECT_TRUE(statements.empty());
    EXPECT_TRUE(calls.empty());
}

// With the real writers of this system and the stand-ins: note 42 goes with
// its observations, the references it holds, the references other notes
// hold to it and the invoices' link to it; note 43 and the rest stay.
TEST_P(ReceivingTest, NoteDeleteRemovesWhatHangsOnTheNote) {
    exec("INSERT INTO ADMANRMC (ANRMC_EMPRESA,ANRMC_UNIDADE,ANRMC_NUM_NRM) VALUES ('01','AB      ','0000000042');\n"
         "INSERT INTO ADMANRMC (ANRMC_EMPRESA,ANRMC_UNIDADE,ANRMC_NUM_NRM) VALUES ('01','AB      ','0000000043');\n"
         "INSERT INTO ADMANRMO VALUES ('01','AB      ','0000000042','000','01','NOTA');\n"
         "INSERT INTO ADMANRMO VALUES ('01','AB      ','0000000042','ZZZ','01','INFO');\n"
         "INSERT INTO ADMANRMO VALUES ('01','AB      ','0000000043','000','01','OUTRA');\n"
         "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000042','E','0000000777','20240101');\n"
         "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000043','N','0000000042','20240101');\n"
         "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000043','N','0000000044','20240101');\n"
         "INSERT INTO VNDANFCD (ANFCD_EMPRESA,ANFCD_UNIDADE,ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_NUM_NRM) "
         "VALUES ('01','AB      ','E','0000000777','0000000042');\n"
         "INSERT INTO VNDANFCD (ANFCD_EMPRESA,ANFCD_UNIDADE,ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,ANFCD_NUM_NRM) "
         "VALUES ('02','AB      ','E','0000000777','0000000042');\n");
    std::vector<std::string> f{"1", "0000000042", "F", "98765", field("NF-XYZ", 10)};
    EXPECT_EQ(call(routines::DA048R01, f), 0);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(count("ADMANRMC"), 1);
    EXPECT_EQ(count("ADMANRMO"), 1);
    EXPECT_EQ(count("ADMANRMO", "ANRMO_NUM_NRM = '0000000043'"), 1);
    EXPECT_EQ(count("ADMANRRF"), 1);
    EXPECT_EQ(count("ADMANRRF", "ANRRF_NUM_NREF = '0000000044'"), 1);
    EXPECT_EQ(one("SELECT ANFCD_NUM_NRM FROM VNDANFCD WHERE ANFCD_EMPRESA = '01'"), "0000000000");
    EXPECT_EQ(one("SELECT ANFCD_NUM_NRM FROM VNDANFCD WHERE ANFCD_EMPRESA = '02'"), "0000000042");
}

class NoteObservationTest : public WriterTest {
protected:
    int insert(const std::string& text, std::string line_key = "000") {
        fields = {"0000000042", line_key, text};
        return call(routines::DA050N01, fields);
    }
    std::vector<std::string> fields;
};

TEST_P(NoteObservationTest, InsertStoresEveryLineUpToTheLastLastFirst) {
    const std::string blank55(55, ' ');
    struct Case {
        std::string area;
        std::vector<std::string> numbers;  // in insert order
    };
    std::vector<std::string> all;
    for (int n = 99; n >= 1; --n) all.push_back((n < 10 ? "0" : "") + std::to_string(n));
    const Case cases[] = {
        {area({{1, "UM"}}), {"01"}},
        {area({{1, "UM"}, {3, "TRES"}}), {"03", "02", "01"}},
        {area({{99, "FIM"}}), all},
        {area({}), {}},
        {area({{2, "\n\n"}}), {"02", "01"}},  // line feeds and blanks count as text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers.size());
        exec("DELETE FROM ADMANRMO;");
        statements.clear();
        EXPECT_EQ(insert(c.area), 0);
        ASSERT_EQ(statements.size(), c.numbers.size());
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_NE(statements[i].find("'000', '" + c.numbers[i] + "', '"), std::string::npos) << statements[i];
        EXPECT_EQ(count("ADMANRMO"), static_cast<int>(c.numbers.size()));
        EXPECT_EQ(fields[2], c.area);  // the caller's area is not changed
    }
    exec("DELETE FROM ADMANRMO;");
    statements.clear();
    ASSERT_EQ(insert(area({{1, "UM\nDOIS"}, {3, "TRES"}}), "ZZZ"), 0);
    EXPECT_EQ(statements[0], "INSERT INTO ADMANRMO (ANRMO_EMPRESA,ANRMO_UNIDADE,ANRMO_NUM_NRM,ANRMO_LINHA_NRM,"
                             "ANRMO_LINHA,ANRMO_OBSERVACAO) VALUES ('01', 'AB      ', '0000000042', 'ZZZ', '03', "
                             "'TRES" + std::string(51, ' ') + "')");
    EXPECT_EQ(statements[1].substr(statements[1].size() - 64), "'02', '" + blank55 + "')");
    EXPECT_EQ(one("SELECT ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_LINHA = '01'"), "UM DOIS");
    EXPECT_EQ(fields[2].substr(0, 7), "UM\nDOIS");
}

TEST_P(NoteObservationTest, DeleteByMode) {
    const std::string head = "DELETE FROM ADMANRMO WHERE ANRMO_EMPRESA = '01' AND ANRMO_UNIDADE = 'AB      ' AND "
                             "ANRMO_NUM_NRM = '0000000042'";
    struct Case {
        const char* mode;
        const char* tail;
        int left;  // of note 42's "000", "ZZZ" and "001" (one line each)
    };
    const Case cases[] = {{"1", "", 0}, {"2", " AND ANRMO_LINHA_NRM = 'ZZZ'", 2}, {"3", nullptr, 3}, {" ", nullptr, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        exec("DELETE FROM ADMANRMO;\nINSERT INTO ADMANRMO VALUES ('01','AB      ','0000000043','ZZZ','01','X');");
        for (const char* k : {"000", "ZZZ", "001"}) ASSERT_EQ(insert(area({{1, "A"}}), k), 0);
        statements.clear();
        std::vector<std::string> f{c.mode, "0000000042", "ZZZ", "07"};
        EXPECT_EQ(call(routines::DA050R01, f), 0);
        if (c.tail) {
            ASSERT_EQ(statements.size(), 1u);
            EXPECT_EQ(statements[0], head + c.tail);
        } else {
            EXPECT_TRUE(statements.empty());
        }
        EXPECT_EQ(count("ADMANRMO", "ANRMO_NUM_NRM = '0000000042'"), c.left);
        EXPECT_EQ(count("ADMANRMO", "ANRMO_NUM_NRM = '0000000043'"), 1);
    }
}

TEST_P(NoteObservationTest, CopiesAnInvoicesObservations) {
    exec("INSERT INTO VNDANFOB VALUES ('01','AB      ','E','0000000777','00','01','GERAL');\n"
         "INSERT INTO VNDANFOB VALUES ('01','AB      ','E','0000000777','01','01','LINHA 1');\n"
         "INSERT INTO VNDANFOB VALUES ('01','AB      ','E','0000000777','01','02','LINHA 1 B');\n"
         "INSERT INTO VNDANFOB VALUES ('01','AB      ','E','0000000777','ZZ','01','ADICIONAL');\n"
         "INSERT INTO VNDANFOB VALUES ('01','AB      ','E','0000000777','A1','01','OUTRA CHAVE');\n"
         "INSERT INTO VNDANFOB VALUES ('01','AB      ','S','0000000777','00','01','SAIDA');\n");
    std::vector<std::string> f{"E", "0000000777", "0000000042"};
    EXPECT_EQ(call(routines::DA050N02, f), 0);
    const std::string copy = "INSERT INTO ADMANRMO SELECT ANFOB_EMPRESA,ANFOB_UNIDADE,'0000000042',";
    const std::string from = "ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_EMPRESA = "
                             "'01' AND ANFOB_UNIDADE = 'AB      ' AND ANFOB_TIPO_NOTA = 'E' AND ANFOB_NUM_NOTA = "
                             "'0000000777' AND ";
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], copy + "'0' || " + from + "ANFOB_LINHA_NOTA <= '99'");
    EXPECT_EQ(statements[1], copy + "'Z' || " + from + "ANFOB_LINHA_NOTA = 'ZZ'");
    EXPECT_EQ(count("ADMANRMO"), 4);
    EXPECT_EQ(one("SELECT ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_LINHA_NRM = '000'"), "GERAL");
    EXPECT_EQ(count("ADMANRMO", "ANRMO_LINHA_NRM = '001'"), 2);
    EXPECT_EQ(one("SELECT ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_LINHA_NRM = 'ZZZ'"), "ADICIONAL");

    // SQLSERVER and SYBASESRV join strings with a blank, a plus and two blanks.
    ScopedFake quiet(routines::STDR0015, [](Args) { return -1; });
    std::strcpy(db->database_type, "SYBASESRV      ");
    statements.clear();
    call(routines::DA050N02, f);
    db::clear_failed(db->conn());
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], copy + "'0' +  " + from + "ANFOB_LINHA_NOTA <= '99'");
    EXPECT_EQ(statements[1], copy + "'Z' +  " + from + "ANFOB_LINHA_NOTA = 'ZZ'");
}

class ReferenceTest : public WriterTest {
protected:
    void SetUp() override {
        WriterTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fill();
    }
    void fill() {
        exec("DELETE FROM ADMANRRF;\n"
             "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000042','E','0000000777','20240101');\n"
             "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000042','N','0000000040','20240101');\n"
             "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000043','N','0000000042','20240101');\n"
             "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000044','N','0000000042','20240101');\n"
             "INSERT INTO ADMANRRF VALUES ('01','AB      ','0000000043','E','0000000777','20240101');\n"
             "INSERT INTO ADMANRRF VALUES ('02','AB      ','0000000043','N','0000000042','20240101');\n");
    }
};

TEST_P(ReferenceTest, DeleteByMode) {
    record({routines::DA051R01});
    const std::string head = "DELETE FROM ADMANRRF WHERE ANRRF_EMPRESA = '01' AND ANRRF_UNIDADE = 'AB      ' AND ";
    struct Case {
        const char* mode;
        const char* type;
        const char* number;
        const char* where;
        int left;
        const char* gone;  // a row that must be gone
        bool further;
    };
    const Case cases[] = {
        {"1", "E", "0000000777", "ANRRF_NUM_NRM = '0000000042'", 4, "ANRRF_NUM_NRM = '0000000042'", true},
        {"2", "E", "0000000777",
         "ANRRF_NUM_NRM = '0000000042' AND ANRRF_TIPO_NREF = 'E' AND ANRRF_NUM_NREF = '0000000777'", 5,
         "ANRRF_NUM_NRM = '0000000042' AND ANRRF_TIPO_NREF = 'E'", false},
        // Other notes' references to note 42 go; note 42's own stay.
        {"3", "N", "0000000042", "ANRRF_TIPO_NREF = 'N' AND ANRRF_NUM_NREF = '0000000042'", 4,
         "ANRRF_EMPRESA = '01' AND ANRRF_NUM_NREF = '0000000042'", false},
        {"4", "N", "0000000042", nullptr, 6, "1 = 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        fill();
        statements.clear();
        calls.clear();
        std::vector<std::string> f{c.mode, "0000000042", c.type, c.number};
        EXPECT_EQ(call(routines::DA052R01, f), 0);
        if (c.where) {
            ASSERT_EQ(statements.size(), 1u);
            EXPECT_EQ(statements[0], head + c.where);
        } else {
            EXPECT_TRUE(statements.empty());
        }
        EXPECT_EQ(count("ADMANRRF"), c.left);
        EXPECT_EQ(count("ADMANRRF", c.gone), 0);
        if (!c.further) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(called(), std::vector<std::string>{"DA051R01"});
        EXPECT_EQ(std::vector<std::string>(calls[0].args.begin(), calls[0].args.end() - 5),
                  (std::vector<std::string>{"1", "0000000042", "000", "E", "0000000777", "00", field("", 15)}));
    }
}

TEST_P(ReferenceTest, InsertSeparatesByCommasAndStampsTheServerDate) {
    {
        ScopedFake now(routines::STDR0033, [](Args a) {
            std::memcpy(a[0].data, "20240305101500       ", 21);
            return 0;
        });
        std::vector<std::string> f{"0000000045", "N", "0000000042"};
        EXPECT_EQ(call(routines::DA052N01, f), 0);
        EXPECT_EQ(call(routines::DA052N01, f), 0);  // run as given, no look for the row
    }
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], "INSERT INTO ADMANRRF (ANRRF_EMPRESA,ANRRF_UNIDADE,ANRRF_NUM_NRM,ANRRF_TIPO_NREF,"
                             "ANRRF_NUM_NREF,ANRRF_DATA_ULT_ALT) VALUES ('01','AB      ','0000000045','N',"
                             "'0000000042','20240305')");
    EXPECT_EQ(count("ADMANRRF", "ANRRF_NUM_NRM = '0000000045'"), 2);

    // With the real routine: the server's date, not one of the caller.
    char now[21];
    std::memset(now, ' ', sizeof now);
    std::string company(kCompany), unit(kUnit);
    ASSERT_EQ(erp::call(routines::STDR0033, now, company, unit, db->database_type, db->env_handle,
                        db->conn_handle),
              0);
    std::vector<std::string> f{"0000000046", "E", "0000000778"};
    EXPECT_EQ(call(routines::DA052N01, f), 0);
    EXPECT_EQ(one("SELECT ANRRF_DATA_ULT_ALT FROM ADMANRRF WHERE ANRRF_NUM_NRM = '0000000046'"),
              std::string(now, 8));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(NoteObservationTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(ReferenceTest);

}  // namespace
}  // namespace erp::pgms::testing
