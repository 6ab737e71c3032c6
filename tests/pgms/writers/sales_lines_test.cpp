// The writers of the invoice lines screen: the line insert DA034N04, the line
// update DA034C02 and the header totals DA027C09.
#include "routines/INS/DA034N04.hpp"
#include "routines/UPD/DA027C09.hpp"
#include "routines/UPD/DA034C02.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::sales_lines_test {
namespace {

// The insert's 95 parameters before the tail: widths, and whether each is a
// number (zeros) or a text (blanks) when a test leaves it alone.
constexpr std::size_t kInsertWidths[] = {
    1, 10, 2, 10, 2, 3, 16, 2, 4, 4, 1,                          // 1-11
    2, 2, 2, 2, 1, 3, 1, 3, 15, 15, 1, 1, 1, 1, 1,               // 12-26
    2, 4, 15, 15, 8, 5, 5, 1, 11, 11, 17, 12, 1,                 // 27-39
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5,                             // 40-50
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12,                      // 51-60
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  // 61-78
    2, 1, 1, 1, 1, 11, 12, 12, 1, 2, 2, 1, 1, 1, 3, 5, 15};      // 79-95
constexpr std::size_t kTextParams[] = {1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23,
                                       27, 29, 30, 39, 80, 81, 82, 83, 87, 88, 89, 90, 91, 92, 93, 94, 95};

std::vector<std::string> insert_fields() {
    std::vector<std::string> f;
    for (std::size_t w : kInsertWidths) f.emplace_back(w, '0');
    for (std::size_t n : kTextParams) f[n - 1].assign(kInsertWidths[n - 1], ' ');
    const auto set = [&](std::size_t n, std::string_view v) { f[n - 1] = field(v, kInsertWidths[n - 1]); };
    set(1, "S");
    set(2, "0000000090");
    set(3, "04");
    set(7, "PARAFUSO-SX-10");
    set(10, "5102");
    set(11, "0");
    set(24, "1");
    set(25, "3");
    set(26, "4");
    set(27, "RV");
    set(31, "13122024");
    set(34, "1");                      // packing list
    set(35, "00000010000");            // 10.000
    set(36, "00000010000");
    set(37, "00000025000000000");      // 25.000000000
    set(38, "000000025000");           // 250.00
    set(39, "P");
    set(40, "1000");                   // IPI 10 %
    set(41, "1800");                   // ICMS 18 %
    set(51, "000000025000");
    set(52, "000000027500");           // ICMS base 275.00
    set(61, "000000002500");           // IPI 25.00
    set(62, "000000004950");           // ICMS 49.50
    set(78, "000000027500");           // line total 275.00
    set(95, "ADMIN");
    return f;
}

// The update's list: the insert's with the old origin code after parameter
// 11, and the requisition, order and operation fields of its own after the
// line total.
std::vector<std::string> update_fields(const std::vector<std::string>& in) {
    std::vector<std::string> f(in.begin(), in.begin() + 11);
    f.emplace_back("0");                                        // 12 the old origin code
    f.insert(f.end(), in.begin() + 11, in.begin() + 78);         // 13-79
    for (std::string w : {"0000000000", "000", "00000000000", "00000010000"}) f.push_back(w);  // 80-83
    for (std::string w : {" ", " ", " ", "00000000000", "000000000000", "000000000000", "N", "SP", "SP", " ",
                          " ", "S", " ", "   "})
        f.push_back(w);                                         // 84-97
    f.push_back(field("ADMIN", 15));                            // 98
    return f;
}

class SalesLineWriters : public WriterTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO VNDAPEOB (APEOB_EMPRESA, APEOB_UNIDADE, APEOB_PEDIDO, APEOB_LINHA, APEOB_LINHA_OBS, "
               "APEOB_DESCRICAO) VALUES ('01', 'AB      ', '0000000500', '01', '01', 'Primeira linha'), "
               "('01', 'AB      ', '0000000500', '01', '02', 'Segunda linha'), "
               "('01', 'AB      ', '0000000500', '02', '01', 'Outra linha do pedido');\n"
               "INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, "
               "ANFCD_NRO_LINHAS, ANFCD_TOT_NOTA) VALUES ('01', 'AB      ', 'S', '0000000090', '00', 0);\n";
    }
    int insert(std::vector<std::string>& f) { return call(routines::DA034N04, f); }
    int update(std::vector<std::string>& f) { return call(routines::DA034C02, f); }
    std::string column(const std::string& name) {
        return one("SELECT " + name + " FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000090' AND ANFLN_LINHA_NOTA = '04'");
    }
};

TEST_P(SalesLineWriters, InsertStoresTheScreensLine) {
    auto f = insert_fields();
    EXPECT_EQ(insert(f), 0);
    EXPECT_EQ(column("ANFLN_PRODUTO"), "PARAFUSO-SX-10");
    EXPECT_EQ(column("ANFLN_DATA_COTA"), "20241213");
    EXPECT_EQ(column("ANFLN_USA_ROMANEI"), "R");  // "1" is stored as the readers read it
    EXPECT_EQ(column("CAST(ANFLN_VALOR_UNIT * 100 AS INTEGER)"), "2500");
    EXPECT_EQ(column("CAST(ANFLN_VALOR_LINHA * 100 AS INTEGER)"), "27500");
    EXPECT_EQ(column("CAST(ANFLN_VALOR_ICMS * 100 AS INTEGER)"), "4950");
    EXPECT_EQ(column("CAST(ANFLN_PERC_FCP * 100 AS INTEGER)"), "0");
    EXPECT_EQ(count("VNDANFOB"), 0);  // no order: no observations
    EXPECT_EQ(reports, 0);
}

TEST_P(SalesLineWriters, PackingListFlagRoundTrip) {
    // "1" and "0" on the screen, "R" and "P" in the table, both ways through
    // the insert and the update.
    auto f = insert_fields();
    f[33] = "0";
    ASSERT_EQ(insert(f), 0);
    EXPECT_EQ(column("ANFLN_USA_ROMANEI"), "P");
    auto u = update_fields(insert_fields());
    ASSERT_EQ(u[34], "1");
    EXPECT_EQ(update(u), 0);
    EXPECT_EQ(column("ANFLN_USA_ROMANEI"), "R");
    u[34] = "0";
    EXPECT_EQ(update(u), 0);
    EXPECT_EQ(column("ANFLN_USA_ROMANEI"), "P");
}

TEST_P(SalesLineWriters, InsertTakesTheOrderLinesTextsItWasToldToTake) {
    struct Case {
        const char* count;
        const char* copy;
        const char* line_type;
        int stored;
    };
    const Case cases[] = {{"01", "S", "P", 1}, {"02", "S", "P", 2}, {"02", "N", "P", 0}, {"02", "S", "O", 0},
                          {"00", "S", "P", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + c.copy + c.line_type);
        exec("DELETE FROM VNDANFLN;\nDELETE FROM VNDANFOB;");
        auto f = insert_fields();
        f[3] = "0000000500";
        f[4] = "01";
        f[38] = c.line_type;
        f[78] = c.count;
        f[79] = c.copy;
        ASSERT_EQ(insert(f), 0);
        EXPECT_EQ(count("VNDANFOB", "ANFOB_NUM_NOTA = '0000000090' AND ANFOB_LINHA_NOTA = '04'"), c.stored);
    }
    EXPECT_EQ(one("SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_LINHA_OBS = '01'"), "");
    exec("DELETE FROM VNDANFLN;");
    auto f = insert_fields();
    f[3] = "0000000500";
    f[4] = "01";
    f[78] = "02";
    f[79] = "S";
    ASSERT_EQ(insert(f), 0);
    EXPECT_EQ(one("SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_LINHA_OBS = '02'"), "Segunda linha");
}

TEST_P(SalesLineWriters, UpdateRewritesTheLineAndKeepsWhatTheScreenDoesNotHold) {
    auto f = insert_fields();
    ASSERT_EQ(insert(f), 0);
    exec("UPDATE VNDANFLN SET ANFLN_PERC_FCP = 2;");
    auto u = update_fields(f);
    u[35] = "00000004000";        // 4.000
    u[78] = "000000011000";       // line total 110.00
    u[10] = "1";                  // a new origin code
    EXPECT_EQ(update(u), 0);
    EXPECT_EQ(column("CAST(ANFLN_QTD_IMP * 1000 AS INTEGER)"), "4000");
    EXPECT_EQ(column("CAST(ANFLN_VALOR_LINHA * 100 AS INTEGER)"), "11000");
    EXPECT_EQ(column("ANFLN_COD_ORIG"), "1");
    EXPECT_EQ(column("CAST(ANFLN_PERC_FCP * 100 AS INTEGER)"), "200");
    EXPECT_EQ(count("VNDANFLN"), 1);
}

TEST_P(SalesLineWriters, HeaderTotals) {
    std::vector<std::string> f = {"S",     "0000000090", "03",   "01",   "02",   "0700",
                                  "0000",  "000000100000", "000000000000", "000000007000", "000000000000",
                                  "000000000000", "000000000000", "000000000000", "000000153000"};
    EXPECT_EQ(call(routines::DA027C09, f), 0);
    EXPECT_EQ(one("SELECT ANFCD_NRO_LINHAS || ANFCD_NRO_SERVIC || ANFCD_NRO_OBSERV FROM VNDANFCD"), "030102");
    EXPECT_EQ(one("SELECT CAST(ANFCD_TOT_NOTA * 100 AS INTEGER) FROM VNDANFCD"), "153000");
    EXPECT_EQ(one("SELECT CAST(ANFCD_VALOR_SUF * 100 AS INTEGER) FROM VNDANFCD"), "7000");
    EXPECT_EQ(one("SELECT CAST(ANFCD_PERC_SUF * 100 AS INTEGER) FROM VNDANFCD"), "700");
    // A count that is not a number is refused before any SQL: the writer
    // answers a failure, so the screen's save rolls back.
    f[2] = "0A";
    EXPECT_NE(call(routines::DA027C09, f), 0);
    EXPECT_EQ(one("SELECT ANFCD_NRO_LINHAS FROM VNDANFCD"), "03");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(SalesLineWriters);

}  // namespace
}  // namespace erp::pgms::testing
