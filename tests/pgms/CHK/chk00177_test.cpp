// CHK00177: the invoice generation parameter check, against the outside
// routines' tables. Each destination leads to a nature of operation and a
// fiscal operation code chosen to break one rule.
#include <cstring>

#include "pgms/common/invoice_line_table.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00177.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00177_test {
namespace {

using pgms::LineTableRow;

constexpr std::string_view CHK00177 = routines::CHK00177;

// Natures: 510 exit, reduces the order; 511 exit, does not; 512 exit with
// flags 7 and 11; 120 entry. Codes: 5102 active, no stock; 5103 inactive;
// 5104 moves stock. Destination 01: 510/5102, 02: 510/5103, 03: 511/5102,
// 05: 511/5104, 06: 120/5102, 07: 512/5102.
const char* const kFixture = R"SQL(
INSERT INTO GRLANATO VALUES ('01', 'UNID01  ', '510', 'VENDA', 'SNSNNNNNNSN', 'V01', 'T1', 'S');
INSERT INTO GRLANATO VALUES ('01', 'UNID01  ', '511', 'REMESSA', 'NNNNNNNNNNN', 'V02', 'T2', 'S');
INSERT INTO GRLANATO VALUES ('01', 'UNID01  ', '512', 'VENDA ST', 'SNSNNNSNNSS', 'V03', 'T3', 'S');
INSERT INTO GRLANATO VALUES ('01', 'UNID01  ', '120', 'COMPRA', 'NNNNNNNNNSN', 'C01', 'T4', 'E');
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '01', 'SP', ' ', '510', 'VENDA   ', '5102', '5403');
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '02', 'SP', ' ', '510', 'VENDA   ', '5103', '5403');
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '03', 'SP', ' ', '511', 'REMESSA ', '5102', '5102');
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '05', 'SP', ' ', '511', 'REMESSA ', '5104', '5104');
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '06', 'SP', ' ', '120', 'COMPRA  ', '5102', '5102');
INSERT INTO GRLANTDS VALUES ('01', 'UNID01  ', '07', 'SP', ' ', '512', 'VENDA ST', '5102', '5405');
INSERT INTO GRLATPFI VALUES ('01', 'CONSUMO', 'CONSUMO', 'S');
INSERT INTO GRLATPFI VALUES ('02', 'OUTROS', 'OUTROS', 'N');
INSERT INTO GRLATPFI VALUES ('03', 'OUTROS', 'OUTROS', 'N');
INSERT INTO GRLATPFI VALUES ('05', 'OUTROS', 'OUTROS', 'N');
INSERT INTO GRLATPFI VALUES ('06', 'OUTROS', 'OUTROS', 'N');
INSERT INTO GRLATPFI VALUES ('07', 'OUTROS', 'OUTROS', 'N');
INSERT INTO ENGAITFI VALUES ('ITEM-A          ', 'CLASSE-A       ', 'PARAFUSO', 10.00, 1.65, 7.60, '1', 'N', '7318.15.00     ', 'A');
INSERT INTO ENGAITFI VALUES ('ITEM-B          ', 'CLASSE-A       ', 'PORCA', 5.00, 1.65, 7.60, '0', 'S', '7318.16.00     ', 'B');
INSERT INTO ENGAITFI VALUES ('FRETE           ', 'CLASSE-A       ', 'FRETE', 0, 0, 0, '0', 'N', '               ', 'N');
INSERT INTO GRLACFRG VALUES ('01', 'UNID01  ', '5102', 'VENDA', 'G1  ', 'SSNNNNNNNNNNNNNNSABCDEFGHIJKLMNOPSSSSSSSSSSSSSSS', 100, 90, 80, 70, 60);
INSERT INTO GRLACFRG VALUES ('01', 'UNID01  ', '5103', 'INATIVA', 'G1  ', 'SNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFRG VALUES ('01', 'UNID01  ', '5104', 'ESTOQUE', 'G1  ', 'SSNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFRG VALUES ('01', 'UNID01  ', '5405', 'VENDA ST', 'G1  ', 'SSNNNNNNNNNNNNNNSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLATRIB VALUES ('01', 'UNID01  ', 'CLASSE-A       ', '5102', '01', '02', '50', '00', '101', 0, 0, '5', '102');
INSERT INTO GRLATRIB VALUES ('01', 'UNID01  ', 'CLASSE-A       ', '5104', '01', '01', '50', '00', '000', 0, 0, ' ', '   ');
INSERT INTO GRLATRIB VALUES ('01', 'UNID01  ', 'CLASSE-A       ', '5405', '01', '01', '50', '10', '000', 18.5, 40, ' ', '   ');
INSERT INTO CSTAITCU VALUES ('01', 'UNID01  ', 'ITEM-A          ', 2.000, 10.00, 5.00, 0, 0, 0, 0, 0, 0);
)SQL";

LineTableRow row_of(std::string_view item, std::string_view destination, char provenance = 'N') {
    LineTableRow row;
    row.item_code.set(item);
    row.delivery_destination.set(destination);
    row.item_origin.set(std::string_view(&provenance, 1));
    text_store(row.sales_order.bytes(), "0000000900");
    row.price_table.set("TAB01");
    return row;
}

class ParameterCheck : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    static ReaderCall call(char function, std::string_view source, const std::vector<LineTableRow>& rows) {
        ReaderCall c({1, 1, 2, 2, 15, 15, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 8, 5, 99 * 523, 3, 3}, true);
        c.set(1, std::string(1, function)).set(2, source).set(3, "SP").set(7, "N").set(20, "S");
        pgms::InvoiceLineTable table;
        for (std::size_t i = 0; i < rows.size(); ++i) table.rows[i] = rows[i];
        c.p(23).assign(reinterpret_cast<const char*>(&table), sizeof table);
        char count[4];
        std::snprintf(count, sizeof count, "%03zu", rows.size());
        c.set(24, count).set(25, "000");
        return c;
    }
    static std::string field(ReaderCall& c, std::size_t row, std::size_t offset, std::size_t width) {
        return c.p(23).substr((row - 1) * 523 + offset, width);
    }
};

TEST_P(ParameterCheck, EachRuleStopsAtItsRow) {
    struct Case {
        std::string_view name;
        std::string_view source;
        std::string_view type_in;
        std::vector<LineTableRow> rows;
        std::string_view result;
    };
    const Case cases[] = {
        {"item without fiscal data", "P", "S", {row_of("ITEM-A", "01"), row_of("ITEM-X", "01")}, "00084"},
        {"inactive code", "P", "S", {row_of("ITEM-A", "01"), row_of("ITEM-A", "02")}, "00840"},
        {"nature does not reduce the order", "O", "S", {row_of("FRETE", "01"), row_of("ITEM-A", "03")}, "01140"},
        {"product row without stock posting", "O", "S", {row_of("FRETE", "01"), row_of("ITEM-A", "01")}, "01141"},
        {"stock posting on a nature that keeps the order", "P", "S",
         {row_of("ITEM-A", "03"), row_of("ITEM-A", "05")}, "01151"},
        {"entry expected", "I", "E", {row_of("ITEM-A", "06"), row_of("ITEM-A", "01")}, "01154"},
        {"exit expected, sales order", "P", "S", {row_of("ITEM-A", "01"), row_of("ITEM-A", "06")}, "01156"},
        {"exit expected, type given", "I", "S", {row_of("ITEM-A", "01"), row_of("ITEM-A", "06")}, "01156"},
        {"stock posting on a material request", "S", "S", {row_of("ITEM-A", "01"), row_of("ITEM-A", "05")}, "01465"},
        {"the routine's own message", "P", "S", {row_of("ITEM-A", "01"), row_of("ITEM-A", "99")}, "00003"},
    };
    for (const Case& k : cases) {
        auto c = call('1', k.source, k.rows);
        c.set(20, k.type_in);
        c.run(CHK00177, database());
        EXPECT_EQ(c.result(), k.result) << k.name;
        EXPECT_EQ(c.p(25), "002") << k.name;
        EXPECT_NE(field(c, 1, 253, 4), "    ") << k.name;  // row 1 was completed
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ParameterCheck, CompletesTheRows) {
    RecordingFake master{routines::CHK00043, [](Args a) {
                             std::memcpy(a[7].data, "E", 1);
                             std::memcpy(a[13].data, "00000", 5);
                             return 0;
                         }};
    auto c = call('1', "P", {row_of("ITEM-A", "01"), LineTableRow{}, row_of("ITEM-B", "07", 'I')});
    c.set(7, "S");
    c.run(CHK00177, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(25), "000");
    EXPECT_EQ(c.p(8), "510");
    EXPECT_EQ(c.p(21), "VENDA   ");
    // Row 1's flags 1, 2, 3, 4, 5, 9, 10, 6, 7 and 11; row 3 turns flag 7
    // (parameter 17) to "S" but not flag 11 (parameter 18).
    const std::string flags = c.p(9) + c.p(10) + c.p(11) + c.p(12) + c.p(13) + c.p(14) + c.p(15) + c.p(16) +
                              c.p(17) + c.p(18);
    EXPECT_EQ(flags, "SNSNNNSNSN");
    EXPECT_EQ(c.p(19), "V01");
    EXPECT_EQ(c.p(20), "S");

    struct Field {
        std::size_t offset, width;
        std::string_view value;
    };
    const Field row1[] = {{251, 1, "S"},    {252, 1, "P"},     {253, 4, "5102"},
                          // The code's flags by meaning: 17, 18, 19, 13, 9, 21 to 24,
                          // 31, 32, 38, 43, 20, 30, 33 and 1.
                          {257, 17, "SABNNDEFGNOSSCMPS"},   {274, 10, "1000000000"},
                          {284, 10, "0900000000"},          {314, 10, "0600000000"},
                          {325, 15, "CLASSE-A       "},     {342, 1, "S"},
                          {343, 2, "50"},   {345, 2, "01"},  {347, 2, "02"},
                          {349, 15, "7318.15.00     "},     {364, 1, "E"},
                          {365, 1, "A"},    {366, 1, "1"},   {367, 2, "00"},
                          {369, 3, "101"},  {372, 1, "5"},   {373, 3, "102"},
                          {380, 4, "1000"}, {384, 4, "0165"}, {388, 4, "0760"},
                          {392, 9, "000000000"}, {411, 1, "N"}};
    for (const Field& f : row1) EXPECT_EQ(field(c, 1, f.offset, f.width), f.value) << f.offset;
    EXPECT_EQ(field(c, 2, 252, 1), " ");  // no item: not touched
    // Row 3: no code of its own provenance, so the alternative code is taken
    // (item with substitution, parameter 7 "S"), and substitution applies.
    EXPECT_EQ(field(c, 3, 253, 4), "5405");
    EXPECT_EQ(field(c, 3, 392, 9), "185000000");
    EXPECT_EQ(field(c, 3, 411, 1), "S");
}

TEST_P(ParameterCheck, ChargeRowsAndSources) {
    auto sales = call('1', "P", {row_of("FRETE-1", "01"), row_of("SEGURO", "01"), row_of("OUTRASX", "01"),
                                 row_of("SEGUR", "01")});
    sales.run(CHK00177, database());
    EXPECT_EQ(sales.result(), "00084");  // FRETE-1 has no fiscal data: the kind was written first
    EXPECT_EQ(field(sales, 1, 252, 1), "O");

    RecordingFake any_item{routines::CHK00025, [](Args a) {
                               std::memcpy(a[2].data, "CLASSE-A       ", 15);
                               std::memcpy(a[18].data, "00000", 5);
                               return 0;
                           }};
    auto again = call('1', "P", {row_of("FRETE-1", "01"), row_of("SEGURO", "01"), row_of("OUTRASX", "01"),
                                 row_of("SEGUR", "01")});
    again.run(CHK00177, database());
    ASSERT_EQ(again.result(), "00000");
    EXPECT_EQ(field(again, 1, 252, 1) + field(again, 2, 252, 1) + field(again, 3, 252, 1) + field(again, 4, 252, 1),
              "OOOP");
    auto shipping = call('1', "S", {row_of("FRETE-1", "01")});
    shipping.run(CHK00177, database());
    EXPECT_EQ(field(shipping, 1, 252, 1), "P");  // a shipping source has no charge rows

    auto none = call('1', "P", {LineTableRow{}});
    none.run(CHK00177, database());
    EXPECT_EQ(none.result(), "00000");
    EXPECT_EQ(none.p(8), "###");  // untouched
}

TEST_P(ParameterCheck, PricesAndUnitValues) {
    RecordingFake prices{routines::CHK00072, [](Args a) {
                             if (a[1].str().starts_with("ITEM-A")) std::memcpy(a[6].data, "000000001000", 12);
                             std::memcpy(a[7].data, "00000", 5);
                             return 0;
                         }};
    std::vector<LineTableRow> rows{row_of("ITEM-A", "01"), row_of("ITEM-B", "01")};
    rows[0].kind.set("P");
    rows[1].kind.set("P");
    auto priced = call('2', "P", rows);
    priced.run(CHK00177, database());
    EXPECT_EQ(priced.result(), "00404");
    EXPECT_EQ(priced.p(25), "002");
    EXPECT_EQ(prices.calls().at(0).args[2], "TAB01");

    text_store(rows[1].sales_order.bytes(), "0000000000");  // not from an order: not checked
    auto not_ordered = call('2', "P", rows);
    not_ordered.run(CHK00177, database());
    EXPECT_EQ(not_ordered.result(), "00000");

    auto costed = call('3', "S", rows);
    costed.run(CHK00177, database());
    EXPECT_EQ(costed.result(), "01466");  // ITEM-B has no costs
    EXPECT_EQ(costed.p(25), "002");
    EXPECT_EQ(field(costed, 1, 450, 17), "00000007500000000");  // (10.00 + 5.00) / 2
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ParameterCheck);

}  // namespace
}  // namespace erp::lkp::testing
