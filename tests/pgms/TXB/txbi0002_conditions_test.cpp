// The inventory book's selection conditions and its four statements, as
// texts: the pieces' three forms and widths, and the statements against
// their golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pgms/TXB/TXBI0002.hpp"
#include "tests/support/golden.hpp"

namespace erp::txb::txbi0002_conditions_test {
namespace {

namespace fs = std::filesystem;

InventoryParameters all_off() {
    InventoryParameters p;
    for (Text<1>* f : {&p.item_filter, &p.commodity_filter, &p.origin_filter, &p.status_filter, &p.type_filter})
        f->set("0");
    p.inventory_date.set("31122026");
    return p;
}

TEST(InventoryConditions, EachPieceTakesItsFormAndRangesFillTheirFieldsExactly) {
    InventoryParameters p = all_off();
    p.item_filter.set("1");
    p.item_from.set("A");
    p.item_to.set("Z");
    p.commodity_filter.set("1");
    p.commodity_from.set("8400");
    p.commodity_to.set("8499");
    p.origin_filter.set("1");
    p.origin_from.set("0");
    p.origin_to.set("2");
    p.status_filter.set("1");
    p.status_from.set("AT");
    p.status_to.set("IN");
    p.type_filter.set("1");
    p.type_from.set("01");
    p.type_to.set("04");
    const Conditions c = build_conditions(p);
    struct Case {
        const Condition* piece;
        std::size_t width;
    };
    for (const Case& k : {Case{&c.item_opsf, 83}, Case{&c.item_nrmi, 83}, Case{&c.item_trns, 83},
                          Case{&c.item_nfms, 89}, Case{&c.commodity, 75}, Case{&c.origin, 59}, Case{&c.status, 57},
                          Case{&c.item_type, 57}}) {
        const std::string image = piece_image(*k.piece);
        EXPECT_EQ(image.size(), k.width) << image;
        EXPECT_EQ(image.find('\0'), std::string::npos) << image;
    }
    EXPECT_EQ(piece_image(c.item_trns),
              " ATRNS_COD_ITEM >= 'A               ' AND ATRNS_COD_ITEM <= 'Z               ' AND ");
    EXPECT_EQ(piece_image(c.item_type), " AND ADCIT_TIPO_ITEM >= '01' AND ADCIT_TIPO_ITEM <= '04' ");
}

TEST(InventoryConditions, EqualBoundsGiveOneEqualityEndedByItsNulAndOffFlagsNothing) {
    struct Case {
        std::string flag;
        std::string expected;  // the image up to its first blank after the NUL
    };
    for (const Case& k : {Case{"1", std::string(" AND ADCIT_TIPO_ITEM = '05' ") + '\0'},
                          Case{"0", std::string(1, '\0')}, Case{" ", std::string(1, '\0')},
                          Case{"S", std::string(1, '\0')}}) {
        InventoryParameters p = all_off();
        p.type_filter.set(k.flag);
        p.type_from.set("05");
        p.type_to.set("05");
        const std::string image = piece_image(build_conditions(p).item_type);
        ASSERT_EQ(image.size(), 57u) << k.flag;
        EXPECT_EQ(image.substr(0, k.expected.size()), k.expected) << "flag [" << k.flag << "]";
        EXPECT_EQ(image.find_first_not_of(' ', k.expected.size()), std::string::npos);
    }
    InventoryParameters p = all_off();
    p.item_filter.set("1");
    p.item_from.set("ABC");
    p.item_to.set("ABC");
    const std::string item = piece_image(build_conditions(p).item_opsf);
    EXPECT_EQ(item.substr(0, item.find('\0') + 1),
              std::string(" AOPSF_COD_ITEM = 'ABC             ' AND ") + '\0');
}

TEST(InventoryConditions, AQuoteInABoundStaysDataAndADigitsBoundMustBeDigits) {
    InventoryParameters p = all_off();
    p.item_filter.set("1");
    p.item_from.set("O'BRIEN");
    p.item_to.set("O'BRIEN");
    db::SqlBuilder sql;
    append(sql, build_conditions(p).item_nfms);
    EXPECT_EQ(sql.str(), " ANFMS_CODIGO_ITEM = 'O''BRIEN         ' AND ");

    p.type_filter.set("1");
    p.type_from.set("0'");
    db::SqlBuilder refused;
    EXPECT_THROW(append(refused, build_conditions(p).item_type), db::SqlValueError);
}

// ---------------------------------------------------------------- statements

// The statements' golden files, one statement a file ending with a line
// end (ERP_UPDATE_GOLDEN=1 writes them instead).
void expect_golden(const std::string& text, const std::string& name) {
    erp::testing::expect_golden(text + '\n', erp::testing::source_path("tests/pgms/TXB/golden/txbi0002") / name);
}

TEST(InventoryStatements, TheFourStatementsWithEveryFilterOnAreTheirGoldenTexts) {
    InventoryParameters p = all_off();
    p.item_filter.set("1");
    p.item_from.set("EIXO");
    p.item_to.set("ROL-9999");
    p.commodity_filter.set("1");
    p.commodity_from.set("8482");
    p.commodity_to.set("8482");
    p.origin_filter.set("1");
    p.origin_from.set("0");
    p.origin_to.set("2");
    p.status_filter.set("1");
    p.status_from.set("AT");
    p.status_to.set("AT");
    p.type_filter.set("1");
    p.type_from.set("01");
    p.type_to.set("04");
    const Conditions c = build_conditions(p);
    const QueryKey k{"01", "MATRIZ  ", "31122026"};
    expect_golden(movement_query(k, c).str(), "movements.sql");
    expect_golden(receipt_query(k, c).str(), "receipts.sql");
    expect_golden(work_in_process_query(k, c).str(), "work_in_process.sql");
    expect_golden(party_query(k, c).str(), "parties.sql");
}

TEST(InventoryStatements, WorkInProcessBranchesComeInKindOrderAndWithoutSelectionsJoinDirectly) {
    const InventoryParameters p = all_off();
    const std::string sql = work_in_process_query({"01", "U1", "31122026"}, build_conditions(p)).str();
    std::size_t at = 0;
    for (const char* kind : {"SELECT '0'", "UNION SELECT '1'", "UNION SELECT '5'", "UNION SELECT '2'",
                             "UNION SELECT '6'", "UNION SELECT '3'", "UNION SELECT '4'"}) {
        const std::size_t next = sql.find(kind, at);
        ASSERT_NE(next, std::string::npos) << kind;
        at = next + 1;
    }
    EXPECT_TRUE(sql.ends_with("GROUP BY AITCD_COD_ITEM,AITDT_PROCEDENCIA ORDER BY 2,1"));
    EXPECT_NE(sql.find("AOPSF_UNIDADE = 'U1' AND AOPSF_TIPO_OP = 'P' AND AOPSF_DATA_EMISSAO <= '20261231'"),
              std::string::npos);
    EXPECT_NE(sql.find("AOPSF_UNIDADE = 'U1' AND AOPSF_DATA_EMISSAO <= '20261231'"), std::string::npos);
    EXPECT_NE(sql.find("AITCD_COD_ITEM = AOPSF_COD_ITEM AND AITDT_EMPRESA = AOPSF_EMPRESA AND "), std::string::npos);
    EXPECT_NE(sql.find("ADCIT_COD_ITEM = AITDT_COD_ITEM GROUP BY"), std::string::npos);
    EXPECT_EQ(sql.find("ADCIT_TIPO_ITEM"), std::string::npos);
    // One kind "0" branch only asks for orders of type "P".
    EXPECT_EQ(sql.find("AOPSF_TIPO_OP"), sql.rfind("AOPSF_TIPO_OP"));
}

}  // namespace
}  // namespace erp::txb
