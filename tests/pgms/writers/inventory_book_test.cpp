// Inventory-book deletes: the item-row delete DA069R01 and its filters, the
// date delete DA068R01 with its calls and the header kept while rows of the
// date remain.
#include "routines/DEL/DA067R01.hpp"
#include "routines/DEL/DA068R01.hpp"
#include "routines/DEL/DA069R01.hpp"
#include "tests/pgms/writers/writer_test.hpp"

namespace erp::pgms::testing::inventory_book_test {
namespace {

// The filters: a selector and a from-to pair each.
struct Filters {
    std::string item_on = "0", item_from, item_to;
    std::string commodity_on = "0", commodity_from, commodity_to;
    std::string origin_on = "0", origin_from = " ", origin_to = " ";
    std::string status_on = "0", status_from, status_to;
    std::string type_on = "0", type_from = "00", type_to = "00";
};

// The 17 items before the tail, for inventory date 31.12.2023.
std::vector<std::string> items(const Filters& f, std::string mode = "1", std::string date = "31122023") {
    return {mode,        f.item_on,      field(f.item_from, 16), field(f.item_to, 16), f.commodity_on,
            field(f.commodity_from, 10), field(f.commodity_to, 10), f.origin_on, f.origin_from, f.origin_to,
            f.status_on, field(f.status_from, 2), field(f.status_to, 2), f.type_on, f.type_from, f.type_to, date};
}

const std::string kBase = "DELETE FROM LVFARITE WHERE ARITE_EMPRESA = '01' AND ARITE_UNIDADE = 'AB      ' AND "
                          "ARITE_DATA_INV = '20231231'";
const std::string kItemTests = " AND EXISTS (SELECT * FROM ENGAITDT,ENGAITCD WHERE AITDT_EMPRESA = ARITE_EMPRESA AND "
                               "AITDT_UNIDADE = ARITE_UNIDADE AND AITDT_COD_ITEM = ARITE_COD_ITEM AND ";
const std::string kItemType = " AND EXISTS (SELECT * FROM CSTADCIT WHERE ADCIT_EMPRESA = ARITE_EMPRESA AND "
                              "ADCIT_UNIDADE = ARITE_UNIDADE AND ADCIT_COD_ITEM = ARITE_COD_ITEM";

class InventoryBookTest : public WriterTest {
protected:
    // Items A (origin N, commodity 8471, status AT, type 01), B (origin I,
    // 8471, AT, no CSTADCIT row) and C (N, 7318, IN, type 02). Date
    // 31.12.2023: item rows A, B, C and book rows A, B; date 31.12.2022:
    // item row A.
    std::string fixture_sql() const override {
        return "INSERT INTO ENGAITCD (AITCD_COD_ITEM,AITCD_STS_DOCUM,AITCD_COMMC_CODE) VALUES "
               "('ITEM-A          ','AT','8471      ');\n"
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM,AITCD_STS_DOCUM,AITCD_COMMC_CODE) VALUES "
               "('ITEM-B          ','AT','8471      ');\n"
               "INSERT INTO ENGAITCD (AITCD_COD_ITEM,AITCD_STS_DOCUM,AITCD_COMMC_CODE) VALUES "
               "('ITEM-C          ','IN','7318      ');\n"
               "INSERT INTO ENGAITDT VALUES ('01','AB      ','ITEM-A          ','N');\n"
               "INSERT INTO ENGAITDT VALUES ('01','AB      ','ITEM-B          ','I');\n"
               "INSERT INTO ENGAITDT VALUES ('01','AB      ','ITEM-C          ','N');\n"
               "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM) VALUES ('01','AB      ','ITEM-A          ','01');\n"
               "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM) VALUES ('01','AB      ','ITEM-C          ','02');\n"
               "INSERT INTO LVFARIHD (ARIHD_EMPRESA,ARIHD_UNIDADE,ARIHD_DATA_INV) VALUES ('01','AB      ','20231231');\n"
               "INSERT INTO LVFARIHD (ARIHD_EMPRESA,ARIHD_UNIDADE,ARIHD_DATA_INV) VALUES ('01','AB      ','20221231');\n"
               "INSERT INTO LVFARITE (ARITE_EMPRESA,ARITE_UNIDADE,ARITE_DATA_INV,ARITE_COD_ITEM) VALUES ('01','AB      ','20231231','ITEM-A          ');\n"
               "INSERT INTO LVFARITE (ARITE_EMPRESA,ARITE_UNIDADE,ARITE_DATA_INV,ARITE_COD_ITEM) VALUES ('01','AB      ','20231231','ITEM-B          ');\n"
               "INSERT INTO LVFARITE (ARITE_EMPRESA,ARITE_UNIDADE,ARITE_DATA_INV,ARITE_COD_ITEM) VALUES ('01','AB      ','20231231','ITEM-C          ');\n"
               "INSERT INTO LVFARITE (ARITE_EMPRESA,ARITE_UNIDADE,ARITE_DATA_INV,ARITE_COD_ITEM) VALUES ('01','AB      ','20221231','ITEM-A          ');\n"
               "INSERT INTO LVFARICD (ARICD_EMPRESA,ARICD_UNIDADE,ARICD_DATA_INV,ARICD_COD_ITEM) VALUES ('01','AB      ','20231231','ITEM-A          ');\n"
               "INSERT INTO LVFARICD (ARICD_EMPRESA,ARICD_UNIDADE,ARICD_DATA_INV,ARICD_COD_ITEM) VALUES ('01','AB      ','20231231','ITEM-B          ');\n";
    }
    int items_delete(const Filters& f, std::string mode = "1") {
        auto a = items(f, mode);
        return call(routines::DA069R01, a);
    }
    int date_delete(const Filters& f, std::string mode = "1") {
        auto a = items(f, mode);
        return call(routines::DA068R01, a);
    }
    // The item codes left in a table for the date 31.12.2023.
    std::string left(const std::string& table, const std::string& prefix) {
        std::string codes;
        for (const char* item : {"ITEM-A", "ITEM-B", "ITEM-C"})
            if (count(table, prefix + "_DATA_INV = '20231231' AND " + prefix + "_COD_ITEM = '" + field(item, 16) + "'"))
                codes += item[5];
        return codes;
    }
};

TEST_P(InventoryBookTest, ItemDeleteStatementByFilters) {
    const auto on = [](Filters f, auto set) {
        set(f);
        return f;
    };
    struct Case {
        const char* name;
        Filters filters;
        std::string tail;
    };
    const Case cases[] = {
        {"no filter", {}, ""},
        {"selectors 0, 2 and blank are off", on({}, [](Filters& f) {
             f.item_on = "2";
             f.commodity_on = " ";
             f.origin_on = "0";
             f.status_on = "2";
             f.type_on = " ";
         }),
         ""},
        {"item, equal", on({}, [](Filters& f) {
             f.item_on = "1";
             f.item_from = f.item_to = "ITEM-A";
         }),
         " AND ARITE_COD_ITEM = 'ITEM-A          '"},
        {"item, range", on({}, [](Filters& f) {
             f.item_on = "1";
             f.item_from = "ITEM-A";
             f.item_to = "ITEM-C";
         }),
         " AND ARITE_COD_ITEM >= 'ITEM-A          ' AND ARITE_COD_ITEM <= 'ITEM-C          '"},
        {"commodity alone", on({}, [](Filters& f) {
             f.commodity_on = "1";
             f.commodity_from = f.commodity_to = "8471";
         }),
         kItemTests + "AITCD_COD_ITEM = AITDT_COD_ITEM AND AITCD_COMMC_CODE = '8471      ')" + kItemType + ")"},
        {"item type alone", on({}, [](Filters& f) {
             f.type_on = "1";
             f.type_from = f.type_to = "01";
         }),
         kItemTests + "AITCD_COD_ITEM = AITDT_COD_ITEM)" + kItemType + " AND ADCIT_TIPO_ITEM = '01')"},
        {"every filter", on({}, [](Filters& f) {
             f = {"1", "A", "Z", "1", "7000", "8999", "1", "I", "N", "1", "AT", "AT", "1", "01", "05"};
         }),
         " AND ARITE_COD_ITEM >= 'A               ' AND ARITE_COD_ITEM <= 'Z               '" + kItemTests +
             "AITDT_PROCEDENCIA >= 'I' AND AITDT_PROCEDENCIA <= 'N' AND AITCD_COD_ITEM = AITDT_COD_ITEM AND "
             "AITCD_COMMC_CODE >= '7000      ' AND AITCD_COMMC_CODE <= '8999      ' AND AITCD_STS_DOCUM = 'AT')" +
             kItemType + " AND ADCIT_TIPO_ITEM >= '01' AND ADCIT_TIPO_ITEM <= '05')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statements.clear();
        EXPECT_EQ(items_delete(c.filters), 0);
        EXPECT_EQ(statements, std::vector<std::string>{kBase + c.tail});
    }
    EXPECT_EQ(reports, 0);  // every text ran on the database
    statements.clear();
    EXPECT_EQ(items_delete({}, "2"), 0);
    EXPECT_EQ(items_delete({}, " "), 0);
    EXPECT_TRUE(statements.empty());
}

TEST_P(InventoryBookTest, ItemDeleteRemovesTheSelectedRowsOfTheDate) {
    Filters commodity;
    commodity.commodity_on = "1";
    commodity.commodity_from = commodity.commodity_to = "8471";
    EXPECT_EQ(items_delete(commodity), 0);
    EXPECT_EQ(left("LVFARITE", "ARITE"), "BC");  // B has no CSTADCIT row
    Filters origin;
    origin.origin_on = "1";
    origin.origin_from = origin.origin_to = "N";
    EXPECT_EQ(items_delete(origin), 0);
    EXPECT_EQ(left("LVFARITE", "ARITE"), "B");
    EXPECT_EQ(items_delete({}), 0);
    EXPECT_EQ(left("LVFARITE", "ARITE"), "");
    EXPECT_EQ(count("LVFARITE", "ARITE_DATA_INV = '20221231'"), 1);
    EXPECT_EQ(count("LVFARIHD"), 2);  // the item delete leaves the headers
}

TEST_P(InventoryBookTest, ARangeValueHoldingAQuoteStaysData) {
    Filters f;
    f.item_on = "1";
    f.item_from = "A' OR '1'='1";
    f.item_to = "ITEM-B";
    EXPECT_EQ(items_delete(f), 0);
    EXPECT_EQ(statements[0], kBase + " AND ARITE_COD_ITEM >= 'A'' OR ''1''=''1    ' AND ARITE_COD_ITEM <= "
                                     "'ITEM-B          '");
    EXPECT_EQ(left("LVFARITE", "ARITE"), "C");  // the range from "A' OR ..." to ITEM-B
    EXPECT_EQ(count("LVFARITE", "ARITE_DATA_INV = '20221231'"), 1);
}

TEST_P(InventoryBookTest, DateDeleteCallsBothDeletesThenTheHeaderDelete) {
    statement_observer() = [this](std::string_view s) {
        statements.emplace_back(s);
        calls.push_back({"SQL", {std::string(s)}});
    };
    record({routines::DA067R01, routines::DA069R01});
    Filters f;
    f.type_on = "1";
    f.type_from = "01";
    f.type_to = "02";
    EXPECT_EQ(date_delete(f), 0);
    EXPECT_EQ(called(), (std::vector<std::string>{"DA067R01", "DA069R01", "SQL"}));
    const std::vector<std::string> expected = items(f);
    for (std::size_t i : {0u, 1u}) {
        ASSERT_EQ(calls[i].args.size(), 22u);
        EXPECT_EQ(std::vector<std::string>(calls[i].args.begin(), calls[i].args.begin() + 17), expected);
    }
    EXPECT_EQ(calls[2].args[0],
              "DELETE FROM LVFARIHD WHERE ARIHD_EMPRESA = '01' AND ARIHD_UNIDADE = 'AB      ' AND ARIHD_DATA_INV = "
              "'20231231' AND NOT EXISTS(SELECT * FROM LVFARICD WHERE ARICD_EMPRESA = ARIHD_EMPRESA AND "
              "ARICD_UNIDADE = ARIHD_UNIDADE AND ARICD_DATA_INV = ARIHD_DATA_INV) AND NOT EXISTS(SELECT * FROM "
              "LVFARITE WHERE ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND ARITE_DATA_INV = "
              "ARIHD_DATA_INV)");
    calls.clear();
    for (const char* mode : {"2", " "}) EXPECT_EQ(date_delete(f, mode), 0);
    EXPECT_TRUE(calls.empty());
}

// With the real deletes: the header stays while rows of the date remain in
// either table, and goes with the last of them.
TEST_P(InventoryBookTest, DateDeleteKeepsTheHeaderWhileRowsRemain) {
    Filters commodity;
    commodity.commodity_on = "1";
    commodity.commodity_from = commodity.commodity_to = "8471";
    EXPECT_EQ(date_delete(commodity), 0);
    EXPECT_EQ(left("LVFARITE", "ARITE"), "BC");
    EXPECT_EQ(left("LVFARICD", "ARICD"), "B");
    EXPECT_EQ(count("LVFARIHD"), 2);
    EXPECT_EQ(date_delete({}), 0);
    EXPECT_EQ(left("LVFARITE", "ARITE"), "");
    EXPECT_EQ(left("LVFARICD", "ARICD"), "");
    EXPECT_EQ(count("LVFARIHD", "ARIHD_DATA_INV = '20231231'"), 0);
    EXPECT_EQ(count("LVFARIHD", "ARIHD_DATA_INV = '20221231'"), 1);
    EXPECT_EQ(count("LVFARITE", "ARITE_DATA_INV = '20221231'"), 1);
    EXPECT_EQ(reports, 0);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InventoryBookTest);

}  // namespace
}  // namespace erp::pgms::testing
