// The item readers of this installation: LKPR0027 lists the items of a
// commodity code kept by the company and unit, in code order, paged 22 at a
// time; LKPR0002 lists the item's revisions the register keeps, or its
// current revision "00" when it keeps none.
#include "routines/LKP/LKPR0002.hpp"
#include "routines/LKP/LKPR0027.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::item_readers_test {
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

// The revisions the register keeps for the item, as the invoice line's
// revision field accepts them: ITEM-01 holds 01, 02 and 03 (03 the current,
// dated before the others); ITEM-02 holds none, its current revision is
// "00"; an item the register does not hold lists nothing.
TEST_P(ItemReaders, RevisionsOfTheItemByFilterAndOrder) {
    ASSERT_EQ(db->exec("INSERT INTO ENGAIREV (AIREV_COD_ITEM, AIREV_REVISAO, AIREV_DATA) VALUES "
                       "('ITEM-01         ', '01', '20250310'), ('ITEM-01         ', '02', '20260805'), "
                       "('ITEM-01         ', '03', '20240101');"),
              "");
    const std::string empty = std::string(4, ' ') + std::string(8, '0') + std::string(10, ' ') + std::string(8, '0') +
                              std::string(125, ' ');
    const auto row = [](const char* revision, const char* date, const char* situation) {
        return std::string(revision) + "  " + date + pad(situation, 10) + date;
    };
    const std::string r01 = row("01", "10032025", "ANTERIOR"), r02 = row("02", "05082026", "ANTERIOR"),
                      r03 = row("03", "01012024", "ATUAL");
    struct Case {
        const char* item;
        const char* filter;
        const char* order;
        std::vector<std::string> rows;  // the first 30 characters of each
    } cases[] = {
        {"ITEM-01", "T", "1", {r01, r02, r03}},
        {"ITEM-01", "E", "1", {r03}},
        {"ITEM-01", "N", "2", {r01, r02}},
        {"ITEM-01", "T", "3", {r02, r01, r03}},
        {"ITEM-01", "T", "4", {r03, r01, r02}},
        {"ITEM-02", "T", "1", {row("00", "00000000", "ATUAL")}},
        {"ITEM-02", "E", "1", {row("00", "00000000", "ATUAL")}},
        {"ITEM-02", "N", "1", {}},
        {"QUALQUER", "T", "1", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.item) + " " + k.filter + k.order);
        ReaderCall c{18, 16, 55, 1, 2, 4, 1, 1, 3410, 9, 9, 9};
        c.op("INICIALIZA").set(2, k.item);
        c.run(routines::LKPR0002, database());
        EXPECT_EQ(c.result(), "00000");
        c.op("CARREGA-GRUPO").set(7, k.filter).set(8, k.order).set(10, "000000000");
        c.run(routines::LKPR0002, database());
        EXPECT_EQ(c.result(), "00000");
        const std::string n = "00000000" + std::to_string(k.rows.size());
        EXPECT_EQ(c.p(11), n);
        for (std::size_t i = 0; i < k.rows.size(); ++i) EXPECT_EQ(c.p(9).substr(i * 155, 30), k.rows[i]) << i;
        if (k.item == std::string("ITEM-02") && !k.rows.empty()) {
            EXPECT_EQ(c.p(9).substr(100, 55), pad("Item sem revis\xF5" "es cadastradas: revis\xE3o atual", 55));
        }
        EXPECT_EQ(c.p(9).substr(21 * 155), empty);
        Registry::instance().cancel(routines::LKPR0002);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ItemReaders);

}  // namespace
}  // namespace erp::lkp::testing
