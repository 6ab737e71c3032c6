// CHK00179: invoice generation. The line builder CHK00180 is a stand-in
// here that prices a line as quantity times unit price, taxes it at 18 %
// ICMS, counts it by kind, registers its order's texts with CHK00231 and, at
// "G", stores its lines in VNDANFLN on the generator's connection (failing
// on a chosen line).
#include <cstring>

#include "pgms/common/invoice_line_table.hpp"
#include "routines/CHK/CHK00034.hpp"
#include "routines/CHK/CHK00178.hpp"
#include "routines/CHK/CHK00179.hpp"
#include "routines/CHK/CHK00180.hpp"
#include "routines/CHK/CHK00185.hpp"
#include "routines/CHK/CHK00231.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00179_test {
namespace {

using pgms::LineTableRow;

constexpr std::string_view CHK00179 = routines::CHK00179;

// The fixture: the last "NFF" number is 122; fiscal operation code 5102
// has a standard text; sales order 900 has a text line.
const char* const kFixture = R"SQL(
INSERT INTO GRLANUMS VALUES ('01', 'UNID01  ', 'NFF', '0000000122');
INSERT INTO GRLATXPD VALUES ('5', '102', '01', 'VENDA DE PRODUCAO DO ESTABELECIMENTO');
)SQL";

std::vector<std::size_t> widths() {
    std::vector<std::size_t> w = {1, 5, 8, 3, 3, 3, 15, 1, 3, 1, 3, 1, 5, 1, 3, 1, 1, 1, 10, 5,
                                  5, 2, 2, 5, 2, 1, 1, 2, 2, 1, 5, 4, 1, 4, 1, 1, 1, 2, 2, 1,
                                  15, 15, 1, 15, 1, 9, 1, 4, 4, 2, 2, 1, 1, 1, 1, 1, 1, 12, 12,
                                  10, 10, 1, 99 * 523, 3, 12, 12, 2};
    w.insert(w.end(), 27, 12);  // 68-94
    w.insert(w.end(), {1, 1, 1, 1, 1, 1, 5, 1, 1, 5, 1, 1, 8, 8, 10, 1, 1, 10, 1, 3, 8, 15});
    return w;
}

// One line of the table.
LineTableRow line(std::string_view item, char kind, std::string_view quantity, std::string_view price) {
    LineTableRow row;
    row.item_code.set(item);
    row.kind.set(std::string_view(&kind, 1));
    row.line_quantity.set(Decimal::parse(quantity));
    row.order_value.set(Decimal::parse(price));
    text_store(row.sales_order.bytes(), "0000000900");
    row.simples_situation.set(Decimal(101));
    return row;
}

std::string table_of(const std::vector<LineTableRow>& rows) {
    pgms::InvoiceLineTable table;
    for (std::size_t i = 0; i < rows.size() && i < 99; ++i) table.rows[i] = rows[i];
    return {reinterpret_cast<const char*>(&table), sizeof table};
}

std::string count_of(std::size_t n) {
    char text[4];
    std::snprintf(text, sizeof text, "%03zu", n);
    return text;
}

Decimal value(const ArgView& a, int decimals) { return display_value(a.bytes(), decimals, false); }
void store(const ArgView& a, int decimals, const Decimal& v) { display_store(a.bytes(), decimals, false, v); }

// The line builder's stand-in (see the head of the file).
class LineBuilder {
public:
    LineBuilder() : fake_(routines::CHK00180, [this](Args a) { return call(a); }) {}
    std::size_t fail_on_line = 0;
    const std::vector<RecordedCall>& calls() const { return fake_.calls(); }
    std::size_t calls_of(char code) const {
        std::size_t n = 0;
        for (const auto& c : calls()) n += c.args[0][0] == code;
        return n;
    }

private:
    int call(Args a) {
        const auto out = [&](std::size_t k) { return a[k - 1]; };
        switch (a[0].data[0]) {
            case 'N': lines_.clear(); return 0;
            case 'C': {
                const Decimal number = value(a[8], 0) + 1;
                store(a[8], 0, number);
                for (std::size_t k = 106; k <= 133; ++k) store(out(k), 2, Decimal());
                const Decimal line = (value(a[39], 3) * value(a[41], 2)).rounded(2);
                store(out(119), 2, line);
                store(out(132), 2, line);
                store(out(133), 2, line);
                store(out(107), 2, line);
                store(out(121), 2, divide(line * Decimal(18), Decimal(100), 2, Rounding::half_away_from_zero));
                if (a[24].str() == "101")
                    store(out(131), 2, divide(line * value(a[146], 2), Decimal(100), 2, Rounding::half_away_from_zero));
                const std::string item(a[18].str());
                const std::size_t counter = a[34].data[0] == 'S' ? 91 : a[34].data[0] == 'O' ? 90 : 89;
                const int step = item.starts_with("MANY") ? 60 : 1;
                store(a[counter], 0, value(a[counter], 0) + step);
                if (item.starts_with("NOTE")) store(a[92], 0, value(a[92], 0) + 1);  // an observation line
                lines_.push_back(static_cast<int>(number.to_int64()));
                if (a[147].str() == "N" && a[148].str() == "S") {
                    char function[1] = {'P'}, group[1] = {' '}, code[3] = {' ', ' ', ' '};
                    return erp::call(routines::CHK00231, function, a[4], a[5], a[6], a[7], group,
                                     code, a[11], a[151], a[146], a[130], a[170], a[171], a[172], a[173],
                                     a[174], a[175]);
                }
                return 0;
            }
            case 'G': {
                db::StatementRunner runner(db::DbContext::from_fields(a[173].str(), a[174], a[175]));
                for (int number : lines_) {
                    if (static_cast<std::size_t>(number) == fail_on_line) {
                        runner.run("INSERT INTO NO_SUCH_TABLE VALUES (1)");
                        continue;
                    }
                    char digits[3];
                    std::snprintf(digits, sizeof digits, "%02d", number);
                    db::SqlBuilder sql;
                    sql << "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, "
                           "ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA) VALUES (";
                    sql.text(a[171].str()) << ", ";
                    sql.text(a[172].str()) << ", ";
                    sql.text(a[4].str()) << ", ";
                    sql.digits(a[5].str()) << ", ";
                    sql.digits(std::string_view(digits, 2)) << ")";
                    runner.run(sql);
                }
                return runner.result();
            }
        }
        return 0;
    }

    std::vector<int> lines_;
    RecordingFake fake_;
};

// Sales order 900's text line.
struct OrderTexts {
    RecordingFake fake{routines::CHK00235, [](Args a) {
                           std::memcpy(a[3].data, "01", 2);
                           std::string l(99 * 55, ' ');
                           l.replace(0, 16, "PEDIDO 900 TEXTO");
                           std::memcpy(a[4].data, l.data(), l.size());
                           return 0;
                       }};
};

class Generation : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }
    void TearDown() override {
        cancel(routines::CHK00231);
        cancel(routines::CHK00178);
        ReaderDbTest::TearDown();
    }

    // A generation of an outgoing sales invoice for customer C/00001.
    static ReaderCall call(const std::vector<LineTableRow>& rows, char mode = 'N',
                           std::size_t count = std::string::npos) {
        ReaderCall c(widths(), true);
        const std::pair<std::size_t, std::string_view> values[] = {
            {1, "C"},      {2, "00001"}, {3, "5102"},  {4, "510"},   {5, "NF "},   {6, "001"},
            {7, ""},       {8, " "},     {9, ""},      {10, "5"},    {11, "102"},  {12, "3"},
            {13, "00000"}, {14, " "},    {15, ""},     {17, "P"},    {18, "S"},    {19, "0000000000"},
            {20, "00004"}, {21, "00000"}, {22, "00"},  {23, "00"},   {24, "00003"}, {25, "30"},
            {26, "S"},     {27, "S"},    {28, "E1"},   {29, "R1"},   {30, "N"},    {31, "00000"},
            {32, "0000"},  {33, "N"},    {34, "0000"}, {35, "N"},    {36, "N"},    {37, "S"},
            {38, "SP"},    {39, "SP"},   {40, " "},    {41, ""},     {42, ""},     {43, " "},
            {44, ""},      {45, "N"},    {46, "000000000"}, {47, "N"}, {48, "0000"}, {49, "0000"},
            {50, "99"},    {51, "99"},   {52, "S"},    {53, " "},    {54, " "},    {55, " "},
            {56, "N"},     {57, "N"},    {58, "000000000000"}, {59, "000000000000"},
            {60, "0000000000"}, {61, ""}, {62, "N"},   {95, "N"},    {96, "S"},    {97, "N"},
            {98, "N"},     {99, "S"},    {100, "N"},   {101, ""},    {102, " "},   {103, " "},
            {104, ""},     {105, " "},   {106, " "},   {107, "00000000"}, {108, "00000000"},
            {109, "0000000000"}, {110, " "}, {111, "N"}, {112, "0000000000"}, {113, " "},
            {114, ""},     {115, ""},    {116, "USUARIO"}};
        for (const auto& [n, v] : values) c.set(n, v);
        c.set(16, std::string(1, mode));
        c.p(63) = table_of(rows);
        c.set(64, count_of(count == std::string::npos ? rows.size() : count));
        c.result() = "99999";
        return c;
    }

    // Rows of a table on the other session (what is committed).
    std::size_t committed(std::string_view table) {
        const db::DbContext other = db->second();
        char count[20];
        const std::string sql = "SELECT COUNT(*) FROM " + std::string(table);
        EXPECT_TRUE(db::read_one(other, sql, {db::text(count)}));
        return std::stoul(std::string(count, strnlen(count, sizeof count)));
    }
    std::string last_number() {
        char number[10];
        EXPECT_TRUE(db::read_one(db->second(), "SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'",
                                 {db::text(number)}));
        return {number, sizeof number};
    }
    std::vector<std::string> observations() {
        std::vector<std::string> rows;
        char block[2], line[2], text[55];
        db::for_each_row(db->second(),
                         "SELECT ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS,ANFOB_DESCRICAO FROM VNDANFOB "
                         "WHERE ANFOB_NUM_NOTA = '0000000123' ORDER BY ANFOB_LINHA_NOTA,ANFOB_LINHA_OBS",
                         {db::text(block), db::text(line), db::text(text)}, [&] {
                             rows.push_back(std::string(block, 2) + "/" + std::string(line, 2) + " " +
                                            std::string(text, 55));
                             return true;
                         });
        return rows;
    }
};

TEST_P(Generation, GenerateWritesHeaderLinesAndObservationsInOneCommit) {
    LineBuilder builder;
    OrderTexts texts;
    auto c = call({line("ITEM-A", 'P', "2", "50.00"), line("SERV-1", 'S', "1", "30.00"),
                   line("FRETE", 'O', "1", "12.50")});
    c.run(CHK00179, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(18), "S");
    EXPECT_EQ(c.p(19), "0000000123");
    EXPECT_EQ(c.p(65), "000000014250");  // 100.00 + 30.00 + 12.50
    EXPECT_EQ(c.p(67), "02");
    EXPECT_EQ(c.p(68), "000000010000");
    EXPECT_EQ(c.p(69), "000000003000");
    EXPECT_EQ(c.p(93), "000000001250");
    EXPECT_EQ(builder.calls_of('G'), 1u);
    ASSERT_FALSE(builder.calls().empty());
    EXPECT_EQ(builder.calls().back().args[5], "0000000123");

    EXPECT_EQ(db::tx_state(ctx().conn), db::TxState::Idle);  // committed, autocommit on again
    EXPECT_EQ(committed("VNDANFCD"), 1u);
    EXPECT_EQ(committed("VNDANFLN"), 3u);
    EXPECT_EQ(last_number(), "0000000123");
    EXPECT_EQ(observations(), (std::vector<std::string>{
                                  "00/01 " + pad("PEDIDO 900 TEXTO", 55),
                                  "ZZ/01 " + pad("VENDA DE PRODUCAO DO ESTABELECIMENTO", 55)}));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Generation, ComputeModeWritesNothing) {
    LineBuilder builder;
    auto c = call({line("ITEM-A", 'P', "2", "50.00")}, 'S');
    c.run(CHK00179, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(19), "0000000000");
    EXPECT_EQ(c.p(65), "000000010000");
    EXPECT_EQ(c.p(71), "000000001800");
    EXPECT_EQ(builder.calls_of('G'), 0u);
    EXPECT_EQ(db::tx_state(ctx().conn), db::TxState::Idle);
    EXPECT_EQ(committed("VNDANFCD"), 0u);
    EXPECT_EQ(committed("VNDANFLN"), 0u);
    EXPECT_EQ(committed("VNDANFOB"), 0u);
    EXPECT_EQ(last_number(), "0000000122");
}

TEST_P(Generation, AFailingStepLeavesNothing) {
    struct Case {
        std::string_view name;
        std::size_t fail_on_line;
        std::string_view receivables;  // CHK00185's answer
        std::string_view result;
    };
    for (const Case& k : {Case{"line writer on line 2", 2, "00000", "01405"},
                          Case{"receivables refused", 0, "00777", "00777"}}) {
        LineBuilder builder;
        builder.fail_on_line = k.fail_on_line;
        OrderTexts texts;
        RecordingFake receivables{routines::CHK00185, [&k](Args a) {
                                      std::memcpy(a[8].data, k.receivables.data(), 5);
                                      return 0;
                                  }};
        auto c = call({line("ITEM-A", 'P', "2", "50.00"), line("ITEM-B", 'P', "1", "10.00")});
        c.run(CHK00179, database());
        EXPECT_EQ(c.result(), k.result) << k.name;
        EXPECT_EQ(c.p(19), "0000000000") << k.name;
        EXPECT_EQ(db::tx_state(ctx().conn), db::TxState::Idle) << k.name;
        EXPECT_EQ(committed("VNDANFCD"), 0u) << k.name;
        EXPECT_EQ(committed("VNDANFLN"), 0u) << k.name;
        EXPECT_EQ(committed("VNDANFOB"), 0u) << k.name;
        EXPECT_EQ(last_number(), "0000000122") << k.name;  // the drawn number went back
    }
    EXPECT_GT(reported(), 0u);  // the refused statement
}

TEST_P(Generation, NoNumberForTheHeaderLeavesNothing) {
    LineBuilder builder;
    ASSERT_EQ(db->exec("UPDATE GRLANUMS SET ANUMS_ULT_NUM = '9999999999';"), "");
    auto c = call({line("ITEM-A", 'P', "2", "50.00")});
    c.run(CHK00179, database());
    EXPECT_EQ(c.result(), "01405");
    EXPECT_EQ(c.p(19), "0000000000");
    EXPECT_EQ(builder.calls_of('G'), 0u);
    EXPECT_EQ(committed("VNDANFCD"), 0u);
}

TEST_P(Generation, LimitsAndTotals) {
    struct Case {
        std::string_view name;
        std::vector<LineTableRow> rows;
        char mode;
        std::size_t count;
        std::vector<std::pair<std::size_t, std::string_view>> set;
        std::string_view result;
        std::vector<std::pair<std::size_t, std::string_view>> expected;
    };
    const std::string untouched(12, '#');
    const std::vector<LineTableRow> ninety_nine(99, line("ITEM-A", 'P', "1", "1.00"));
    const Case cases[] = {
        {"99 rows", ninety_nine, 'N', 99, {}, "00000", {{19, "0000000123"}, {67, "99"}, {65, "000000009900"}}},
        {"100 rows generated", ninety_nine, 'N', 100, {}, "00987", {{19, "0000000000"}, {65, untouched}}},
        {"100 rows computed", ninety_nine, 'S', 100, {}, "00000", {{65, "000000009900"}}},
        {"observation lines count", {line("NOTE-1", 'P', "1", "1"), line("NOTE-2", 'P', "1", "1")}, 'N', 2,
         {{99, "N"}, {50, "03"}}, "00987", {}},
        {"within the line limit", {line("NOTE-1", 'P', "1", "1"), line("NOTE-2", 'P', "1", "1")}, 'S', 2,
         {{99, "N"}, {50, "03"}}, "00000", {}},
        {"below the minimum", {line("ITEM-A", 'P', "1", "100.00")}, 'N', 1, {{58, "000000100000"}}, "00536",
         {{19, "0000000000"}}},
        {"minimum not checked in compute mode", {line("ITEM-A", 'P', "1", "100.00")}, 'S', 1,
         {{58, "000000100000"}}, "00000", {{65, "000000010000"}}},
        {"SUFRAMA rate cut to two decimals", {line("ITEM-A", 'P', "1", "5000000.00")}, 'S', 1,
         {{44, "SUF123"}, {45, "S"}, {46, "070000001"}}, "00000",
         {{78, "000500000000"}, {79, "000035000000"}, {65, "000465000000"}, {66, "000465000000"}}},
        {"charges by item code",
         {line("FRETE-X", 'O', "1", "1.00"), line("SEGURO", 'O', "1", "2.00"), line("SEGUR", 'O', "1", "4.00"),
          line("OUTRAS", 'O', "1", "8.00"), line("FRETE", 'P', "1", "16.00")},
         'S', 5, {}, "00000",
         {{93, "000000000100"}, {94, "000000000200"}, {68, "000000001600"}, {65, "000000003100"}, {67, "01"}}},
        {"product and service rows kept to two digits",
         {line("MANY", 'P', "1", "1.00"), line("MANY", 'S', "1", "1.00")}, 'S', 2, {}, "00000", {{67, "20"}}},
    };
    for (const Case& k : cases) {
        LineBuilder builder;
        auto c = call(k.rows, k.mode, k.count);
        for (const auto& [n, v] : k.set) c.set(n, v);
        c.run(CHK00179, database());
        EXPECT_EQ(c.result(), k.result) << k.name;
        for (const auto& [n, v] : k.expected) EXPECT_EQ(c.p(n), v) << k.name << " parameter " << n;
        if (k.result == "00987") {
            EXPECT_EQ(builder.calls_of('G'), 0u) << k.name;
        }
        ASSERT_EQ(db->exec("DELETE FROM VNDANFLN;\nDELETE FROM VNDANFCD;\nDELETE FROM VNDANFOB;\n"
                           "UPDATE GRLANUMS SET ANUMS_ULT_NUM = '0000000122';\n"),
                  "");
    }
}

TEST_P(Generation, SimplesCreditSentenceAndCreditCheck) {
    LineBuilder builder;
    RecordingFake credit{routines::CHK00034, [](Args a) {
                             std::memcpy(a[13].data, "00310", 5);
                             return 0;
                         }};
    auto c = call({line("ITEM-A", 'P', "1", "1000.00")});
    c.set(12, "1").set(13, "00256").set(59, "000000500000");
    c.run(CHK00179, database());
    EXPECT_EQ(c.result(), "00310");  // refused by the credit check: nothing written
    ASSERT_EQ(credit.calls().size(), 1u);
    EXPECT_EQ(credit.calls()[0].args[0], "4");
    EXPECT_EQ(credit.calls()[0].args[10], "000000100000");
    EXPECT_EQ(committed("VNDANFCD"), 0u);

    // Invoice kind "T" never runs the credit check; the sentence is written.
    auto t = call({line("ITEM-A", 'P', "1", "1000.00")});
    t.set(12, "1").set(13, "00256").set(59, "000000500000").set(17, "T");
    t.run(CHK00179, database());
    ASSERT_EQ(t.result(), "00000");
    EXPECT_EQ(credit.calls().size(), 1u);
    const auto rows = observations();
    ASSERT_EQ(rows.size(), 4u);  // the code's text and the three lines of the sentence
    EXPECT_EQ(rows[2], "ZZ/03 " + std::string(" R$ 25,60; CORRESPONDENTE \xC0 AL\xCDQUOTA DE 2,56%, NOS TERM"));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Generation);

}  // namespace
}  // namespace erp::lkp::testing
