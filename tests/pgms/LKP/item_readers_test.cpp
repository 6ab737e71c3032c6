// The item readers of this installation: LKPR0027 lists the items of a
// commodity code kept by the company and unit, in code order, paged 22 at a
// time; LKPR0002 accepts every item and lists nothing, with the paging
// counters at zero and the rows in their empty form.
#include "routines/LKP/LKPR0002.hpp"
#include "routines/LKP/LKPR0027.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing {
namespace {

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string items_sql() {
    std::string sql;
    auto item = [&](const std::string& code, const std::string& commodity, std::string_view unit) {
        sql += "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, "
               "AITCD_COMMC_CODE) VALUES ('" + pad(code, 16) + "', '" + pad("DESCRICAO " + code, 55) + "', 'AT', 'PC  ', '" +
               pad(commodity, 10) + "');\n";
        sql += "INSERT INTO ENGAITDT VALUES ('01', '" + std::string(unit) + "', '" + pad(code, 16) + "', 'F');\n";
    };
    for (int i = 25; i >= 1; --i) item("ITEM-" + two(i), "COMM-9", "UNID01  ");
    item("ITEM-00", "COMM-9", "UNID02  ");  // another unit's
    item("ITEM-99", "COMM-8", "UNID01  ");  // another commodity
    return sql;
}

class ItemReaders : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return items_sql(); }
    void TearDown() override {
        Registry::instance().cancel(routines::LKPR0027);
        Registry::instance().cancel(routines::LKPR0002);
        ReaderDbTest::TearDown();
    }
};

std::string row_block(int n) {
    const std::string code = "ITEM-" + two(n);
    return pad(code, 16) + pad("DESCRICAO " + code, 55) + "PC  F";
}

TEST_P(ItemReaders, CommodityItemsOfTheUnitInCodeOrderPaged) {
    ReaderCall c{18, 10, 80, 15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3212, 9, 9, 9, 15};
    c.op("INICIALIZA").set(2, "COMM-9");
    c.run(routines::LKPR0027, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(15), std::string(3212, '#')) << "no rows at start";

    c.op("CARREGA-GRUPO").set(16, "000000000");
    c.run(routines::LKPR0027, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(16) + c.p(17) + c.p(18), "000000022000000025000000022");
    EXPECT_EQ(c.p(15).substr(0, 146), row_block(1) + std::string(70, ' '));
    EXPECT_EQ(c.p(15).substr(21 * 146, 76), row_block(22));

    c.op("MONTA-GRUPO").set(16, "000000025");
    c.run(routines::LKPR0027, database());
    EXPECT_EQ(c.p(15).substr(0, 76), row_block(4));
    EXPECT_EQ(c.p(15).substr(21 * 146, 76), row_block(25));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ItemReaders, ACommodityWithoutItemsListsNothing) {
    ReaderCall c{18, 10, 80, 15, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3212, 9, 9, 9, 15};
    c.op("CARREGA-GRUPO").set(2, "COMM-7").set(16, "000000000");
    c.run(routines::LKPR0027, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(16) + c.p(17) + c.p(18), std::string(27, '0'));
    EXPECT_EQ(c.p(15), std::string(3212, ' '));
}

TEST_P(ItemReaders, RevisionsAcceptEveryItemAndListNothing) {
    ReaderCall c{18, 16, 55, 1, 2, 4, 1, 1, 3410, 9, 9, 9};
    c.op("INICIALIZA").set(2, "QUALQUER");
    c.run(routines::LKPR0002, database());
    EXPECT_EQ(c.result(), "00000");
    c.op("CARREGA-GRUPO").set(7, "T").set(8, "1").set(10, "000000000");
    c.run(routines::LKPR0002, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(10) + c.p(11) + c.p(12), std::string(27, '0'));
    const std::string empty = std::string(4, ' ') + std::string(8, '0') + std::string(10, ' ') + std::string(8, '0') +
                              std::string(125, ' ');
    EXPECT_EQ(c.p(9).substr(0, 155), empty);
    EXPECT_EQ(c.p(9).substr(21 * 155), empty);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ItemReaders);

}  // namespace
}  // namespace erp::lkp::testing
