// CHK00177: the invoice generation parameter check, against the outside
// routines' tables. Each destination leads to a nature of operation and a
// fiscal operation code chosen to break one rule.
#include <cstring>

#include "pgms/common/invoice_line_table.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "routines/CHK/CHK00043.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/LKP/reader_test.hpp"
#include "tests/support/line_check_fields.hpp"

namespace erp::lkp::testing::chk00177_test {
namespace {

using erp::testing::LineCheckFields;
using pgms::LineTableRow;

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

    LineCheckFields call(char function, std::string_view source, const std::vector<LineTableRow>& rows) const {
        LineCheckFields c(database(), kUnit, function, source);
        for (std::size_t i = 0; i < rows.size(); ++i) c.table.rows[i] = rows[i];
        c.line_count.set(Decimal(rows.size()));
        return c;
    }
};

// Row n (from 1) of the check's table.
const LineTableRow& row(const LineCheckFields& c, std::size_t n) { return c.table.rows[n - 1]; }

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
        c.direction.set(k.type_in);
        c.run();
        EXPECT_EQ(c.result.view(), k.result) << k.name;
        EXPECT_EQ(c.refused_row.view(), "002") << k.name;
        EXPECT_NE(row(c, 1).fiscal_code.view(), "    ") << k.name;  // row 1 was completed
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
    c.alternative_allowed.set("S");
    c.run();
    ASSERT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.refused_row.view(), "000");
    EXPECT_EQ(c.nature.view(), "510");
    EXPECT_EQ(c.nature_text.view(), "VENDA   ");
    // Row 1's flags 1, 2, 3, 4, 5, 9, 10, 6, 7 and 11; row 3 turns flag 7
    // (rule 9) to "S" but not flag 11 (rule 10).
    std::string flags;
    for (const Text<1>& rule : c.rules) flags += rule.view();
    EXPECT_EQ(flags, "SNSNNNSNSN");
    EXPECT_EQ(c.nature_code.view(), "V01");
    EXPECT_EQ(c.direction.view(), "S");

    const LineTableRow& r1 = row(c, 1);
    // The code's flags by meaning: 17, 18, 19, 13, 9, 21 to 24, 31, 32, 38,
    // 43, 20, 30, 33 and 1.
    const std::string code_flags =
        cat({r1.fiscal_flag_17.view(), r1.subst_in_pis_base.view(), r1.subst_in_cofins_base.view(),
             r1.stock_posting.view(), r1.writer_flag_c.view(), r1.ipi_in_icms_base.view(), r1.ipi_in_pis_base.view(),
             r1.ipi_in_cofins_base.view(), r1.ipi_in_subst_base.view(), r1.icms_in_pis_base.view(),
             r1.icms_in_cofins_base.view(), r1.pis_applies.view(), r1.cofins_applies.view(), r1.ipi_applies.view(),
             r1.icms_applies.view(), r1.differential_applies.view(), r1.ask_base_share.view()});
    struct Field {
        const char* name;
        std::string_view got, value;
    };
    const Field row1[] = {{"financial_charge", r1.financial_charge.view(), "S"},
                          {"kind", r1.kind.view(), "P"},
                          {"fiscal_code", r1.fiscal_code.view(), "5102"},
                          {"the code's flags", code_flags, "SABNNDEFGNOSSCMPS"},
                          {"ipi_base_share", r1.ipi_base_share.view(), "1000000000"},
                          {"icms_base_share", r1.icms_base_share.view(), "0900000000"},
                          {"subst_base_share", r1.subst_base_share.view(), "0600000000"},
                          {"writer_class", r1.writer_class.view(), "CLASSE-A       "},
                          {"receivables", r1.receivables.view(), "S"},
                          {"ipi_situation", r1.ipi_situation.view(), "50"},
                          {"pis_situation", r1.pis_situation.view(), "01"},
                          {"cofins_situation", r1.cofins_situation.view(), "02"},
                          {"fiscal_class", r1.fiscal_class.view(), "7318.15.00     "},
                          {"special_detail", r1.special_detail.view(), "E"},
                          {"assessment", r1.assessment.view(), "A"},
                          {"base_reduction", r1.base_reduction.view(), "1"},
                          {"icms_situation", r1.icms_situation.view(), "00"},
                          {"simples_situation", r1.simples_situation.view(), "101"},
                          {"note_group", r1.note_group.view(), "5"},
                          {"note_code", r1.note_code.view(), "102"},
                          {"ipi_rate", r1.ipi_rate.view(), "1000"},
                          {"pis_rate", r1.pis_rate.view(), "0165"},
                          {"cofins_rate", r1.cofins_rate.view(), "0760"},
                          {"subst_rate", r1.subst_rate.view(), "000000000"},
                          {"subst_applies", r1.subst_applies.view(), "N"}};
    for (const Field& f : row1) EXPECT_EQ(f.got, f.value) << f.name;
    EXPECT_EQ(row(c, 2).kind.view(), " ");  // no item: not touched
    // Row 3: no code of its own provenance, so the alternative code is taken
    // (item with substitution, alternatives allowed "S"), and substitution
    // applies.
    EXPECT_EQ(row(c, 3).fiscal_code.view(), "5405");
    EXPECT_EQ(row(c, 3).subst_rate.view(), "185000000");
    EXPECT_EQ(row(c, 3).subst_applies.view(), "S");
}

TEST_P(ParameterCheck, ChargeRowsAndSources) {
    auto sales = call('1', "P", {row_of("FRETE-1", "01"), row_of("SEGURO", "01"), row_of("OUTRASX", "01"),
                                 row_of("SEGUR", "01")});
    sales.run();
    EXPECT_EQ(sales.result.view(), "00084");  // FRETE-1 has no fiscal data: the kind was written first
    EXPECT_EQ(row(sales, 1).kind.view(), "O");

    RecordingFake any_item{routines::CHK00025, [](Args a) {
                               std::memcpy(a[2].data, "CLASSE-A       ", 15);
                               std::memcpy(a[18].data, "00000", 5);
                               return 0;
                           }};
    auto again = call('1', "P", {row_of("FRETE-1", "01"), row_of("SEGURO", "01"), row_of("OUTRASX", "01"),
                                 row_of("SEGUR", "01")});
    again.run();
    ASSERT_EQ(again.result.view(), "00000");
    EXPECT_EQ(cat({row(again, 1).kind.view(), row(again, 2).kind.view(), row(again, 3).kind.view(),
                   row(again, 4).kind.view()}),
              "OOOP");
    auto shipping = call('1', "S", {row_of("FRETE-1", "01")});
    shipping.run();
    EXPECT_EQ(row(shipping, 1).kind.view(), "P");  // a shipping source has no charge rows

    auto none = call('1', "P", {LineTableRow{}});
    none.run();
    EXPECT_EQ(none.result.view(), "00000");
    EXPECT_EQ(none.nature.view(), "###");  // untouched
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
    priced.run();
    EXPECT_EQ(priced.result.view(), "00404");
    EXPECT_EQ(priced.refused_row.view(), "002");
    EXPECT_EQ(prices.calls().at(0).args[2], "TAB01");

    text_store(rows[1].sales_order.bytes(), "0000000000");  // not from an order: not checked
    auto not_ordered = call('2', "P", rows);
    not_ordered.run();
    EXPECT_EQ(not_ordered.result.view(), "00000");

    auto costed = call('3', "S", rows);
    costed.run();
    EXPECT_EQ(costed.result.view(), "01466");  // ITEM-B has no costs
    EXPECT_EQ(costed.refused_row.view(), "002");
    EXPECT_EQ(row(costed, 1).fine_unit_price.view(), "00000007500000000");  // (10.00 + 5.00) / 2
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ParameterCheck);

}  // namespace
}  // namespace erp::lkp::testing
