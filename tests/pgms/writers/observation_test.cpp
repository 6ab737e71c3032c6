// Invoice observations (VNDANFOB): insert order and the line-feed rule, the
// header counter of line observations, deletes by mode, and the copy of one
// invoice's observations to another.
#include "routines/DEL/DA036R01.hpp"
#include "routines/INS/DA036N02.hpp"
#include "routines/INS/DA036N03.hpp"
#include "routines/UPD/DA027C02.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::observation_test {
namespace {

// An observation table of 99 lines of 55 characters with the given lines.
std::string table(std::initializer_list<std::pair<int, std::string>> lines) {
    std::string t(99 * 55, ' ');
    for (const auto& [n, text] : lines) t.replace((n - 1) * 55, text.size(), text);
    return t;
}

class ObservationTest : public WriterTest {
protected:
    // An invoice header whose counter the real DA027C02 keeps.
    std::string fixture_sql() const override {
        return "INSERT INTO VNDANFCD (ANFCD_EMPRESA,ANFCD_UNIDADE,ANFCD_TIPO_NOTA,ANFCD_NUM_NOTA,"
               "ANFCD_NRO_OBSERV) VALUES ('01','AB      ','S','0000012345','07');\n";
    }
    int insert(std::string line_key, std::string lines, std::string counter = "07", std::string added = "02") {
        fields = {"S", "0000012345", line_key, lines, counter, added};
        return call(routines::DA036N02, fields);
    }
    std::string header_counter() {
        return one("SELECT ANFCD_NRO_OBSERV FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000012345'");
    }
    std::vector<std::string> fields;
};

TEST_P(ObservationTest, InsertsUpToTheLastNonBlankLineLastFirstWithLineFeedsAsBlanks) {
    EXPECT_EQ(insert("05", table({{1, "PRIMEIRA"}, {2, "SEGUNDA\nLINHA"}, {3, "TERCEIRA"}, {5, "QUINTA"}}), "07",
                     "05"),
              0);
    ASSERT_EQ(statements.size(), 6u);  // five lines, then the header's counter
    EXPECT_EQ(statements[0],
              "INSERT INTO VNDANFOB (ANFOB_EMPRESA,ANFOB_UNIDADE,ANFOB_TIPO_NOTA,ANFOB_NUM_NOTA,"
              "ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS,ANFOB_DESCRICAO) VALUES ('01', 'AB      ', 'S', '0000012345', "
              "'05', '05', 'QUINTA                                                 ')");
    const char* order[] = {"'05', '05'", "'05', '04'", "'05', '03'", "'05', '02'", "'05', '01'"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NE(statements[i].find(order[i]), std::string::npos) << i;
    // The blank line between filled ones is stored blank; the line feed is a
    // blank in the database and in the caller's table.
    EXPECT_EQ(count("VNDANFOB"), 5);
    EXPECT_EQ(one("SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_LINHA_OBS = '02'"), "SEGUNDA LINHA");
    EXPECT_EQ(fields[3].substr(55, 13), "SEGUNDA LINHA");
    // Line observations: counter 07 + 05 lines, written back and stored.
    EXPECT_EQ(fields[4], "12");
    EXPECT_EQ(statements[5],
              "UPDATE VNDANFCD SET ANFCD_NRO_OBSERV = '12' WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = "
              "'AB      ' AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000012345'");
    EXPECT_EQ(header_counter(), "12");
}

TEST_P(ObservationTest, HeaderCounterByLineKey) {
    record({routines::DA027C02});
    struct Case {
        const char* line_key;
        const char* lines;
        const char* counter;
        const char* added;
        int rc;
        const char* counter_after;
        bool header_called;
    };
    const Case cases[] = {
        {"00", "TEXTO", "07", "02", 0, "07", false},  // invoice groups keep no counter
        {"ZZ", "TEXTO", "07", "02", 0, "07", false},
        {"05", "", "07", "02", 0, "09", true},  // no row, counter still recomputed
        {"05", "", "95", "04", 0, "99", true},
        {"05", "", "96", "04", kRefused, "96", false},  // beyond two digits: refused
        {"05", "", "9A", "04", kRefused, "9A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line_key) + " " + c.counter + "+" + c.added);
        calls.clear();
        const std::string lines = *c.lines ? table({{1, c.lines}}) : table({});
        EXPECT_EQ(insert(c.line_key, lines, c.counter, c.added), c.rc);
        EXPECT_EQ(fields[4], c.counter_after);
        if (c.header_called) {
            ASSERT_EQ(called(), std::vector<std::string>{"DA027C02"});
            EXPECT_EQ(calls[0].args[0], "S");
            EXPECT_EQ(calls[0].args[1], "0000012345");
            EXPECT_EQ(calls[0].args[2], c.counter_after);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        exec("DELETE FROM VNDANFOB;");
    }
}

TEST_P(ObservationTest, DeleteByMode) {
    const std::string key = "DELETE FROM VNDANFOB WHERE ANFOB_EMPRESA = '01' AND ANFOB_UNIDADE = 'AB      ' AND "
                            "ANFOB_TIPO_NOTA = 'S' AND ANFOB_NUM_NOTA = '0000012345'";
    struct Case {
        const char* mode;
        const char* line_key;
        const char* counter;
        const char* where_tail;
        int rows_left;  // of 00: 1, ZZ: 2, 05: 2 (and 1 of another invoice)
        const char* counter_after;
        int rc;
    };
    const Case cases[] = {
        {"1", "05", "07", "", 0, "07", 0},
        {"2", "05", "07", " AND ANFOB_LINHA_NOTA = '05'", 3, "05", 0},
        {"2", "ZZ", "07", " AND ANFOB_LINHA_NOTA = 'ZZ'", 3, "07", 0},
        {"3", "ZZ", "07", " AND ANFOB_LINHA_NOTA = 'ZZ'", 3, "07", 0},
        {"3", "05", "07", " AND ANFOB_LINHA_NOTA = '05'", 3, "07", 0},
        {"2", "05", "01", " AND ANFOB_LINHA_NOTA = '05'", 3, "01", kRefused},  // below zero: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + c.mode + " " + c.line_key);
        exec("DELETE FROM VNDANFOB;\nUPDATE VNDANFCD SET ANFCD_NRO_OBSERV = '07';");
        for (const char* k : {"00", "ZZ", "05"}) {
            const int lines = std::string(k) == "00" ? 1 : 2;
            ASSERT_EQ(insert(k, lines == 1 ? table({{1, "A"}}) : table({{1, "A"}, {2, "B"}}), "05", "02"), 0);
        }
        exec("INSERT INTO VNDANFOB VALUES ('01','AB      ','S','0000054321','ZZ','01','OUTRA');\n"
             "UPDATE VNDANFCD SET ANFCD_NRO_OBSERV = '07';");
        statements.clear();
        fields = {c.mode, "S", "0000012345", c.line_key, c.counter, "02"};
        EXPECT_EQ(call(routines::DA036R01, fields), c.rc);
        ASSERT_FALSE(statements.empty());  // the delete, then maybe the header's counter
        EXPECT_EQ(statements[0], key + c.where_tail);
        EXPECT_EQ(count("VNDANFOB", "ANFOB_NUM_NOTA = '0000012345'"), c.rows_left);
        EXPECT_EQ(count("VNDANFOB", "ANFOB_NUM_NOTA = '0000054321'"), 1);
        EXPECT_EQ(fields[4], c.counter_after);
        EXPECT_EQ(header_counter(), c.rc == 0 ? c.counter_after : "07");
    }
}

TEST_P(ObservationTest, CopiesProductLineAndInvoiceObservationsToAnotherInvoice) {
    exec("INSERT INTO VNDANFLN (ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_NUM_NOTA,ANFLN_LINHA_NOTA,"
         "ANFLN_TIPO_LINHA) VALUES ('01','AB      ','S','0000012345','01','P');\n"
         "INSERT INTO VNDANFLN (ANFLN_EMPRESA,ANFLN_UNIDADE,ANFLN_TIPO_NOTA,ANFLN_NUM_NOTA,ANFLN_LINHA_NOTA,"
         "ANFLN_TIPO_LINHA) VALUES ('01','AB      ','S','0000012345','02','S');\n");
    for (const char* k : {"00", "ZZ", "01", "02"}) ASSERT_EQ(insert(k, table({{1, k}, {2, "X"}})), 0);
    statements.clear();
    fields = {"S", "0000012345", "E", "0000000777"};
    EXPECT_EQ(call(routines::DA036N03, fields), 0);
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0],
              "INSERT INTO VNDANFOB SELECT ANFOB_EMPRESA,ANFOB_UNIDADE,'E','0000000777',ANFOB_LINHA_NOTA,"
              "ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFLN,VNDANFOB WHERE ANFLN_EMPRESA = '01' AND "
              "ANFLN_UNIDADE = 'AB      ' AND ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000012345' AND "
              "ANFLN_TIPO_LINHA = 'P' AND ANFOB_EMPRESA = ANFLN_EMPRESA AND ANFOB_UNIDADE = ANFLN_UNIDADE AND "
              "ANFOB_TIPO_NOTA = ANFLN_TIPO_NOTA AND ANFOB_NUM_NOTA = ANFLN_NUM_NOTA AND ANFOB_LINHA_NOTA = "
              "ANFLN_LINHA_NOTA");
    EXPECT_EQ(statements[1],
              "INSERT INTO VNDANFOB SELECT ANFOB_EMPRESA,ANFOB_UNIDADE,'E','0000000777',ANFOB_LINHA_NOTA,"
              "ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_EMPRESA = '01' AND ANFOB_UNIDADE = "
              "'AB      ' AND ANFOB_TIPO_NOTA = 'S' AND ANFOB_NUM_NOTA = '0000012345' AND (ANFOB_LINHA_NOTA = "
              "'00' OR ANFOB_LINHA_NOTA = 'ZZ')");
    const std::string target = "ANFOB_TIPO_NOTA = 'E' AND ANFOB_NUM_NOTA = '0000000777'";
    EXPECT_EQ(count("VNDANFOB", target), 6);
    EXPECT_EQ(count("VNDANFOB", target + " AND ANFOB_LINHA_NOTA = '02'"), 0);
    EXPECT_EQ(one("SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE " + target +
                  " AND ANFOB_LINHA_NOTA = 'ZZ' AND ANFOB_LINHA_OBS = '01'"),
              "ZZ");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ObservationTest);

}  // namespace
}  // namespace erp::pgms::testing
