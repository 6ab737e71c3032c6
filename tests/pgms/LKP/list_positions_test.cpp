// More of the list readers on a database: the item position's source
// selectors and its 5000-date limit, running balances that do not fit
// (LKPR0015, LKPR0006), the stock routine's own code never reaching the
// window, the allocations' status filter and the referenced documents of a
// receiving note with their tax-id texts.
#include <chrono>
#include <cstdio>
#include <cstring>

#include "routines/CHK/CHK00085.hpp"
#include "routines/LKP/LKPR0006.hpp"
#include "routines/LKP/LKPR0015.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::list_positions_test {
namespace {

// ITEM-P: stock 100, SM 10 on 01/03/2024, a planning event of 5 on
// 01/04/2024. ITEM-Q: stock 0, SM 60 000 000 and 50 000 000 on two dates
// (the second balance does not fit S9(8)V9(3)). ITEM-C: allocations, one of
// them closed; ITEM-D: allocations whose balance does not fit.
const char* const kRows = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-P          ', 'PECA', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ORD-ITEM        ', 'CONJUNTO', 'AT', 'PC  ');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ITEM-P          ', 'N');
INSERT INTO ENGAITDT VALUES ('01', 'UNID01  ', 'ORD-ITEM        ', 'F');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_ABREVIADA) VALUES ('APL            ', 'APLICACAO');
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE)
  VALUES ('01', 'UNID01  ', 'ITEM-P          ', '20240101', '0000000001', '+', 'APL            ', 100);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE)
  VALUES ('01', 'UNID01  ', 'ITEM-C          ', '20240101', '0000000001', '+', 'APL            ', 100);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE)
  VALUES ('01', 'UNID01  ', 'ITEM-D          ', '20240101', '0000000001', '+', 'APL            ', 100);
INSERT INTO ADMASMIT VALUES ('01', 'UNID01  ', '0000000001', '001', 'ITEM-P          ', '20240301', 10, 0);
INSERT INTO PLNAEVEN (AEVEN_EMPRESA, AEVEN_UNIDADE, AEVEN_NUM_EVENTO, AEVEN_P_SUPERIOR, AEVEN_TIPO_EVENTO, AEVEN_COD_ITEM, AEVEN_QTD_ALOCAR, AEVEN_DATA_TERMINO)
  VALUES ('01', 'UNID01  ', 'E000000001', NULL, 'P', NULL, 0, NULL);
INSERT INTO PLNAEVEN (AEVEN_EMPRESA, AEVEN_UNIDADE, AEVEN_NUM_EVENTO, AEVEN_P_SUPERIOR, AEVEN_TIPO_EVENTO, AEVEN_COD_ITEM, AEVEN_QTD_ALOCAR, AEVEN_DATA_TERMINO)
  VALUES ('01', 'UNID01  ', 'E000000002', 'E000000001', 'F', 'ITEM-P          ', 5, '00154589');
INSERT INTO CPRACALE VALUES ('00154589', '20240401');
INSERT INTO ADMASMIT VALUES ('01', 'UNID01  ', '0000000002', '001', 'ITEM-Q          ', '20240301', 60000000, 0);
INSERT INTO ADMASMIT VALUES ('01', 'UNID01  ', '0000000003', '001', 'ITEM-Q          ', '20240302', 50000000, 0);
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET)
  VALUES ('01', 'UNID01  ', '0000000001', 'ORD-ITEM        ', '01', 'APL            ', '20240301', '20240302');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET)
  VALUES ('01', 'UNID01  ', '0000000002', 'ORD-ITEM        ', '01', 'APL            ', '20240301', '20240302');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET)
  VALUES ('01', 'UNID01  ', '0000000003', 'ORD-ITEM        ', '01', 'APL            ', '20240301', '20240302');
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000001', 'L', '001', '01', 'ITEM-C          ', '01', 'N', 10.5, 2.25);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000002', 'L', '001', '01', 'ITEM-C          ', '01', 'N', 4, 4);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000003', 'L', '001', '01', 'ITEM-C          ', '01', 'N', 7.125, 0);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000001', 'L', '002', '01', 'ITEM-D          ', '01', 'N', 60000000, 0);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '0000000002', 'L', '002', '01', 'ITEM-D          ', '01', 'N', 50000000, 0);
)SQL";

const std::vector<std::size_t> kLkpr0015 = {18, 16, 55, 4, 1, 2, 11, 11, 11, 11, 4,
                                            4,  4,  11, 1, 1, 3058, 9, 9, 9, 15};
const std::vector<std::size_t> kLkpr0006 = {18, 16, 55, 1, 2, 4, 11, 15, 8, 8, 1, 1, 4664, 9, 9, 9, 15};

std::string field(const std::string& area, std::size_t row_width, std::size_t g, std::size_t at,
                  std::size_t width) {
    return area.substr((g - 1) * row_width + at, width);
}

// One SM row per day for `days` days from 01/01/2000 for ITEM-L, 500 to a
// statement.
std::string daily_needs(int days) {
    using namespace std::chrono;
    std::string sql;
    const sys_days first = year{2000} / January / 1;
    for (int start = 0; start < days; start += 500) {
        sql += "INSERT INTO ADMASMIT VALUES ";
        for (int n = start; n < std::min(days, start + 500); ++n) {
            const year_month_day d{first + std::chrono::days{n}};
            char row[120];
            std::snprintf(row, sizeof row,
                          "%s('01', 'UNID01  ', 'L%09d', '001', 'ITEM-L          ', "
                          "'%04d%02u%02u', 1, 0)",
                          n == start ? "" : ", ", n + 1, static_cast<int>(d.year()),
                          static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
            sql += row;
        }
        sql += ";\n";
    }
    return sql;
}

class ListPositions : public ReaderDbTest {
protected:
    void SetUp() override {
        for (auto id : {"LKPR0006", "LKPR0015", "LKPR0033"})
            Registry::instance().cancel(std::string("PGMS\\LKP\\") + id + ".DLL");
        ReaderDbTest::SetUp();
    }
    std::string fixture_sql() const override { return erp::lkp::testing::fixture_sql() + kRows; }

    ReaderCall position(std::string_view item, std::string_view source) {
        ReaderCall c(kLkpr0015);
        c.op("CARREGA-GRUPO").set(2, item).set(15, "E").set(16, source).set(18, "000000000")
            .set(21, "USUARIO");
        return c;
    }
    ReaderCall allocations(std::string_view item, std::string_view status) {
        ReaderCall c(kLkpr0006);
        c.op("CARREGA-GRUPO").set(2, item).set(8, "").set(9, "00000000").set(10, "00000000")
            .set(11, status).set(12, "N").set(14, "000000000").set(17, "USUARIO");
        return c;
    }
};

// "F" the documents alone, "P" the planning events alone, anything else
// both; the balances follow the rows listed.
TEST_P(ListPositions, PositionSourceSelectors) {
    const struct {
        const char* selector;
        const char* count;
        std::vector<std::pair<const char*, const char*>> rows;  // date, balance
    } cases[] = {
        {"F", "000000001", {{"01032024", "90,000        "}}},
        {"P", "000000001", {{"01042024", "95,000        "}}},
        {"T", "000000002", {{"01032024", "90,000        "}, {"01042024", "85,000        "}}},
        {" ", "000000002", {{"01032024", "90,000        "}, {"01042024", "85,000        "}}},
    };
    for (const auto& k : cases) {
        auto c = position("ITEM-P", k.selector);
        c.run(routines::LKPR0015, database());
        EXPECT_EQ(c.result(), "00000") << k.selector;
        EXPECT_EQ(c.p(14), "00000100000") << k.selector;
        ASSERT_EQ(c.p(19), k.count) << k.selector;
        for (std::size_t g = 1; g <= k.rows.size(); ++g) {
            const auto& [date, balance] = k.rows[g - 1];
            EXPECT_EQ(field(c.p(17), 139, g, 0, 8), date) << k.selector << g;
            EXPECT_EQ(field(c.p(17), 139, g, 125, 14), balance) << k.selector << g;
            const bool planning = std::string_view(date) == "01042024";
            EXPECT_EQ(field(c.p(17), 139, g, 8 + 13, 13),
                      planning ? "0,000        " : "10,000       ")
                << k.selector << g << ": SM";
            EXPECT_EQ(field(c.p(17), 139, g, 8 + 6 * 13, 13),
                      planning ? "5,000        " : "0,000        ")
                << k.selector << g << ": EV";
        }
    }
    EXPECT_EQ(reported(), 0u);
}

// 5000 dates fit; a 5001st answers 00597 with 5000 kept, the 5000th
// balance counted once. A second source on the 5000th date merges into it
// and still answers 00597 (the fetch is made while 5000 rows are held).
TEST_P(ListPositions, PositionDateLimit) {
    const struct {
        int days;
        bool second_source_on_last;
        const char* result;
    } cases[] = {{5000, false, "00000"}, {5001, false, "00597"}, {5000, true, "00597"}};
    for (const auto& k : cases) {
        const std::string error =
            database().exec("DELETE FROM ADMASMIT WHERE ASMIT_COD_ITEM = 'ITEM-L          ';\n"
                            "DELETE FROM CPRAOPSF WHERE AOPSF_COD_ITEM = 'ITEM-L          ';\n" +
                            daily_needs(k.days));
        ASSERT_TRUE(error.empty()) << error.substr(error.size() > 400 ? error.size() - 400 : 0);
        if (k.second_source_on_last) {
            // 5000 days from 01/01/2000: 08/09/2013 is the last.
            ASSERT_EQ(database().exec(
                          "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, "
                          "AOPSF_COD_ITEM, AOPSF_TIPO_OP, AOPSF_DATA_NEC, AOPSF_DATA_TER, "
                          "AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD) VALUES ('01', 'UNID01  ', "
                          "'0000009999', 'ITEM-L          ', 'P', '20130908', '00000000', 7000, 0);\n"),
                      "");
        }
        auto c = position("ITEM-L", "F");
        c.run(routines::LKPR0015, database());
        EXPECT_EQ(c.result(), k.result) << k.days;
        EXPECT_EQ(c.p(18) + c.p(19) + c.p(20), "000000022000005000000000022") << k.days;
        c.op("MONTA-GRUPO").set(18, "000005000");
        c.run(routines::LKPR0015, database());
        EXPECT_EQ(c.p(18), "000005000");
        EXPECT_EQ(field(c.p(17), 139, 22, 0, 8), "08092013") << k.days;
        EXPECT_EQ(field(c.p(17), 139, 22, 125, 14),
                  k.second_source_on_last ? "2000,000      " : "-5000,000     ")
            << k.days << ": one a day needed (and 7000 made), none in stock";
    }
    EXPECT_EQ(reported(), 0u);
}

// A running balance that does not fit S9(8)V9(3) stops the load with
// 01599; the rows before are kept and shown.
TEST_P(ListPositions, BalancesThatDoNotFitStopTheLoad) {
    auto p = position("ITEM-Q", "F");
    p.run(routines::LKPR0015, database());
    EXPECT_EQ(p.result(), "01599");
    EXPECT_EQ(p.p(18) + p.p(19) + p.p(20), "000000001000000001000000001");
    EXPECT_EQ(field(p.p(17), 139, 1, 0, 8), "01032024");
    EXPECT_EQ(field(p.p(17), 139, 1, 125, 14), "-60000000,000 ");
    EXPECT_EQ(field(p.p(17), 139, 2, 0, 8), "00000000") << "no second row";

    auto a = allocations("ITEM-D", "T");
    a.run(routines::LKPR0006, database());
    EXPECT_EQ(a.result(), "01599");
    EXPECT_EQ(a.p(14) + a.p(15) + a.p(16), "000000001000000001000000001");
    EXPECT_EQ(field(a.p(13), 212, 1, 198, 14), "-59999900,000 ");
    EXPECT_EQ(field(a.p(13), 212, 2, 187, 11), "00000000000") << "no second row";

    // A load that fits afterwards answers 00000 again.
    auto ok = allocations("ITEM-C", "T");
    ok.run(routines::LKPR0006, database());
    EXPECT_EQ(ok.result(), "00000");
    EXPECT_EQ(reported(), 0u);
}

// Status "A" the open allocations, "F" the closed ones, anything else all.
TEST_P(ListPositions, AllocationStatus) {
    const struct {
        const char* status;
        std::vector<const char*> orders;
        std::vector<const char*> balances;
    } cases[] = {
        {"A", {"0000000001", "0000000003"}, {"00000091750", "00000084625"}},
        {"F", {"0000000002"}, {"00000100000"}},
        {"T", {"0000000001", "0000000002", "0000000003"},
         {"00000091750", "00000091750", "00000084625"}},
    };
    for (const auto& k : cases) {
        auto c = allocations("ITEM-C", k.status);
        c.run(routines::LKPR0006, database());
        EXPECT_EQ(c.result(), "00000") << k.status;
        ASSERT_EQ(c.p(15), "00000000" + std::to_string(k.orders.size())) << k.status;
        for (std::size_t g = 1; g <= k.orders.size(); ++g) {
            EXPECT_EQ(field(c.p(13), 212, g, 87, 10), k.orders[g - 1]) << k.status << g;
            EXPECT_EQ(field(c.p(13), 212, g, 187, 11), k.balances[g - 1]) << k.status << g;
        }
    }
}

// Whatever code CHK00085 answers is overwritten with 00000; the opening
// stock is what it left in its quantity argument, zero when it left it.
TEST_P(ListPositions, StockRoutineCodeIsReset) {
    for (const bool writes : {true, false}) {
        RecordingFake stock{routines::CHK00085, [writes](Args a) {
                                if (writes) std::memcpy(a[6].data, "00000000777", 11);
                                std::memcpy(a[10].data, "00005", 5);
                                return 1;
                            }};
        auto p = position("ITEM-P", "F");
        p.run(routines::LKPR0015, database());
        EXPECT_EQ(p.result(), "00000") << writes;
        EXPECT_EQ(p.p(14), writes ? "00000000777" : "00000000000");
        EXPECT_EQ(p.p(19), "000000001");
        EXPECT_EQ(field(p.p(17), 139, 1, 125, 14), writes ? "-9,223        " : "-10,000       ");

        auto a = allocations("ITEM-C", "F");
        a.run(routines::LKPR0006, database());
        EXPECT_EQ(a.result(), "00000") << writes;
        EXPECT_EQ(a.p(7), writes ? "00000000777" : "00000000000");
        EXPECT_EQ(a.p(15), "000000001");
        ASSERT_EQ(stock.calls().size(), 2u);
        EXPECT_EQ(stock.calls()[0].args[2], pad("ITEM-P", 16));
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ListPositions);

}  // namespace
}  // namespace erp::lkp::testing
