// CHK00170: rate-difference, FCP, ICMS and ST adjustment rows of a document.
#include <algorithm>
#include <cstdio>

#include "routines/CHK/CHK00170.hpp"
#include "tests/pgms/CHK/detail_test.hpp"

namespace erp::lkp::testing::chk00170_test {
namespace {

constexpr std::string_view CHK00170 = routines::CHK00170;

const std::vector<std::size_t> kWidths = {1, 1, 5, 3, 3, 10, 4, 10, 2, 5, 66600};
const std::string kClearedRow = std::string(34, ' ') + std::string(40, '0');

// Output register rows (function "2"): ARSCD columns company, unit, type,
// series, number, fiscal code, ICMS rate, ST rate, difference rate, FCP
// rate, ICMS base, ST base, difference base, ICMS value, ST value,
// difference value.
std::string output(const char* number, const char* code, const char* figures) {
    return std::string(
               "INSERT INTO LVFARSCD (ARSCD_EMPRESA, ARSCD_UNIDADE, ARSCD_TIPO_NF, ARSCD_SERIE_NF, ARSCD_NUM_NF, "
               "ARSCD_COD_FISCAL, ARSCD_PERC_ICMS, ARSCD_PERC_ICMS_SU, ARSCD_PERC_DIF, ARSCD_PERC_FCP, "
               "ARSCD_BASE_ICMS, ARSCD_BASE_ICM_SUB, ARSCD_BASE_DIF, ARSCD_VALOR_ICM_01, ARSCD_ICMS_SUB_01, "
               "ARSCD_VALOR_DIF) VALUES ('01', 'UNID01  ', 'NFE', '001', '") +
           number + "', '" +
           code + "', " + figures + ");\n";
}

// Receiving-note line (function "3"): line, item, fiscal code, ICMS, ST,
// difference and FCP rates, ICMS, ST and difference bases, ICMS, ST and
// difference values.
std::string note_line(const char* note, int line, const std::string& item, const char* code,
                      const char* figures) {
    char text[800];
    std::snprintf(text, sizeof text,
                  "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, "
                  "ANRMI_COD_ITEM, ANRMI_COD_FISCAL, ANRMI_PERC_ICM, ANRMI_PERC_SUBT, ANRMI_PERC_DIF, "
                  "ANRMI_PERC_FCP, ANRMI_BASE_ICM, ANRMI_BASE_SUBT, ANRMI_BASE_DIF, ANRMI_CRED_ICM, "
                  "ANRMI_VALOR_SUBT, ANRMI_VALOR_DIFER) "
                  "VALUES ('01', 'UNID01  ', '%s', '%03d', '%-16s', '%s', %s);\n",
                  note, line, item.c_str(), code, figures);
    return text;
}

std::string fixture() {
    std::string sql = R"SQL(
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF) VALUES ('01', 'UNID01  ', '5101', 'SP10090001');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF) VALUES ('01', 'UNID01  ', '5102', 'SP10090001');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF) VALUES ('01', 'UNID01  ', '5103', '          ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF) VALUES ('01', 'UNID01  ', '5104', 'SP20000001');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF) VALUES ('01', 'UNID01  ', '5105', 'SP30000001');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_COD_AJ_DIF) VALUES ('01', 'UNID01  ', '5106', 'SP40000001');
INSERT INTO LVFARECD VALUES ('01', 'UNID01  ', 'F', '00002', 'CTE', '001', '0000000077', '0000000050', '5101', 0, 150.00, 0, 0, 0, 80.00, 0, 0, 12.00, 0);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000050', 'F', '00002', 'NFE', '001', 'A123      ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000900', 'F', '00002', 'NFE', '001', 'B900      ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF) VALUES ('01', 'UNID01  ', '0000000899', 'F', '00002', 'NFE', '001', 'B899      ');
)SQL";
    // 1: difference 4.00 with FCP 2.00 on 1000.00 (value 40.00).
    sql += output("0000000001", "5101", "18.00, 0, 4.00, 2.00, 0, 0, 1000.00, 0, 0, 40.00");
    // 2: difference equal to FCP, on 333.33.
    sql += output("0000000002", "5101", "18.00, 0, 2.00, 2.00, 0, 0, 333.33, 0, 0, 6.66");
    // 3: one code and rate on two fiscal codes, another code; a code without
    // an adjustment code.
    sql += output("0000000003", "5101", "18.00, 0, 3.00, 0, 0, 0, 100.00, 0, 0, 3.00");
    sql += output("0000000003", "5102", "12.00, 0, 3.00, 0, 0, 0, 200.00, 0, 0, 6.00");
    sql += output("0000000003", "5104", "18.00, 0, 4.00, 0, 0, 0, 50.00, 0, 0, 2.00");
    sql += output("0000000003", "5103", "18.00, 0, 4.00, 0, 0, 0, 50.00, 0, 0, 2.00");
    // 4: one code, two rates.
    sql += output("0000000004", "5101", "18.00, 0, 3.00, 0, 0, 0, 100.00, 0, 0, 3.00");
    sql += output("0000000004", "5102", "12.00, 0, 4.00, 0, 0, 0, 200.00, 0, 0, 8.00");
    // 5: ICMS only; ST only (rate in ARSCD_PERC_ICMS_SU, base 150.00);
    // every rate zero.
    sql += output("0000000005", "5101", "12.00, 0, 0, 0, 500.00, 0, 0, 60.00, 0, 0");
    sql += output("0000000005", "5104", "0, 7.00, 0, 0, 0, 150.00, 0, 0, 10.50, 0");
    sql += output("0000000005", "5105", "0, 0, 0, 0, 10.00, 10.00, 10.00, 1.00, 1.00, 1.00");
    // 6: FCP above the difference.
    sql += output("0000000006", "5101", "18.00, 0, 2.00, 3.00, 0, 0, 100.00, 0, 0, 1.00");
    // 7: two sums that do not fit ten integer digits.
    sql += output("0000000007", "5101", "18.00, 0, 3.00, 0, 0, 0, 9999999999.00, 0, 0, 1.00");
    sql += output("0000000007", "5102", "12.00, 0, 3.00, 0, 0, 0, 9999999999.00, 0, 0, 1.00");
    // Note 50: difference rows of two items, ICMS-only rows of two items.
    sql += note_line("0000000050", 1, "ITEM-A", "5101", "0, 0, 4.00, 0, 0, 0, 100.00, 0, 0, 4.00");
    sql += note_line("0000000050", 2, "ITEM-B", "5101", "0, 0, 4.00, 0, 0, 0, 200.00, 0, 0, 8.00");
    sql += note_line("0000000050", 3, "ITEM-A", "5102", "12.00, 0, 0, 0, 50.00, 0, 0, 6.00, 0, 0");
    sql += note_line("0000000050", 4, "ITEM-B", "5102", "12.00, 0, 0, 0, 70.00, 0, 0, 8.40, 0, 0");
    // Notes 900 and 899: 449 lines of code SP10090001 each adding two rows
    // (898 in use), then note 900 one line of SP20000001 adding two (900),
    // note 899 one of SP20000001 adding one (899); after it each has a line
    // of SP30000001 that must not be read.
    for (const char* note : {"0000000900", "0000000899"}) {
        for (int i = 1; i <= 449; ++i)
            sql += note_line(note, i, "ITEM-" + std::to_string(i), "5101",
                             "0, 0, 4.00, 2.00, 0, 0, 10.00, 0, 0, 0.40");
        sql += note_line(note, 450, "LAST", "5104",
                         note[9] == '0' ? "0, 0, 4.00, 2.00, 0, 0, 10.00, 0, 0, 0.40"
                                        : "12.00, 0, 0, 0, 10.00, 0, 0, 1.20, 0, 0");
        sql += note_line(note, 451, "AFTER", "5105", "12.00, 0, 0, 0, 10.00, 0, 0, 1.20, 0, 0");
    }
    return sql;
}

// A row as "code|item|base|rate|value|other".
std::string shown(const std::string& row) {
    return row.substr(0, 10) + "|" + row.substr(18, 16) + "|" + row.substr(34, 12) + "|" + row.substr(46, 4) + "|" +
           row.substr(50, 12) + "|" + row.substr(62, 12);
}
std::string expect(const char* code, const char* item, const char* base, const char* rate, const char* value) {
    return pad(code, 10) + "|" + pad(item, 16) + "|" + base + "|" + rate + "|" + value + "|000000000000";
}

class RateDifferences : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }

    ReaderCall call(char code, std::string_view number, std::string_view note = "0000000050",
                    std::string_view type = "NFE") {
        ReaderCall c(kWidths, true);
        c.set(1, std::string(1, code)).set(2, "F").set(3, "00002").set(4, type).set(5, "001");
        c.set(6, number).set(8, note);
        c.run(CHK00170, database());
        return c;
    }
    // Rows 1 to the count, shown, in table order; the rest must be cleared.
    static std::vector<std::string> rows(ReaderCall& c) {
        const std::size_t count = std::stoul(c.p(10));
        std::vector<std::string> out;
        for (std::size_t n = 1; n <= count; ++n) out.push_back(shown(row_of(c.p(11), n, 74)));
        for (std::size_t n = count + 1; n <= 900; ++n)
            if (row_of(c.p(11), n, 74) != kClearedRow) {
                ADD_FAILURE() << "row " << n << " not cleared";
                break;
            }
        return out;
    }
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_P(RateDifferences, OutputRegister) {
    using V = std::vector<std::string>;
    auto split = call('2', "0000000001");
    EXPECT_EQ(split.result(), "00000");
    EXPECT_EQ(rows(split), (V{expect("SP10090001", "", "000000100000", "0200", "000000002000"),
                              expect("SP10090006", "", "000000100000", "0200", "000000002000")}));
    auto fcp_only = call('2', "0000000002");
    EXPECT_EQ(rows(fcp_only), (V{expect("SP10090006", "", "000000033333", "0200", "000000000666")}));
    auto summed = call('2', "0000000003");
    EXPECT_EQ(rows(summed), (V{expect("SP10090001", "", "000000030000", "0300", "000000000900"),
                               expect("SP20000001", "", "000000005000", "0400", "000000000200")}));
    auto two_rates = call('2', "0000000004");
    EXPECT_EQ(sorted(rows(two_rates)), (V{expect("SP10090001", "", "000000010000", "0300", "000000000300"),
                                          expect("SP10090001", "", "000000020000", "0400", "000000000800")}));
    // ICMS only, and ST only with its rate from ARSCD_PERC_ICMS_SU (a base
    // of 150.00 would have read as a rate of 50.00); all rates zero: none.
    auto icms_st = call('2', "0000000005");
    EXPECT_EQ(icms_st.p(10), "00002");
    EXPECT_EQ(rows(icms_st), (V{expect("SP10090001", "", "000000050000", "1200", "000000006000"),
                                expect("SP20000001", "", "000000015000", "0700", "000000001050")}));
    // FCP above the difference: the difference counts as zero.
    auto negative = call('2', "0000000006");
    EXPECT_EQ(rows(negative), (V{expect("SP10090006", "", "000000010000", "0300", "000000000300")}));
    auto none = call('2', "0000000099");
    EXPECT_EQ(none.p(10), "00000");
    EXPECT_EQ(none.p(11), repeated(kClearedRow, 900));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(RateDifferences, EntriesRegisterRateKeepsTwoIntegerDigits) {
    auto c = call('1', "0000000077", "0000000050", "CTE");
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(rows(c), (std::vector<std::string>{
                           expect("SP10090001", "", "000000008000", "5000", "000000001200")}));
}

TEST_P(RateDifferences, NoteItems) {
    auto c = call('3', "A123");
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(sorted(rows(c)), (std::vector<std::string>{
                                   expect("SP10090001", "", "000000012000", "1200", "000000001440"),
                                   expect("SP10090001", "ITEM-A", "000000010000", "0400", "000000000400"),
                                   expect("SP10090001", "ITEM-B", "000000020000", "0400", "000000000800")}));
    // Letters in the note number find no row.
    auto letters = call('3', "A123", "00000000X0");
    EXPECT_EQ(letters.result(), "00000");
    EXPECT_EQ(letters.p(10), "00000");
    EXPECT_EQ(letters.p(11), repeated(kClearedRow, 900));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(RateDifferences, ReadingStopsAt899Or900Rows) {
    struct Case {
        const char* note;
        const char* number;
        const char* count;
        const char* last_code;
    } cases[] = {{"0000000900", "B900", "00900", "SP20000006"}, {"0000000899", "B899", "00899", "SP20000001"}};
    for (const Case& k : cases) {
        auto c = call('3', k.number, k.note);
        EXPECT_EQ(c.p(10), k.count) << k.note;
        const std::size_t count = std::stoul(k.count);
        EXPECT_EQ(row_of(c.p(11), count, 74).substr(0, 10), k.last_code) << k.note;
        if (count < 900) {
            EXPECT_EQ(row_of(c.p(11), 900, 74), kClearedRow) << k.note;  // SP30000001 not read
        }
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(RateDifferences, SumTooLargeIsRefusedNotWrapped) {
    auto c = call('2', "0000000007");
    EXPECT_EQ(c.result(), "01599");
    EXPECT_EQ(c.p(10), "00001");
    EXPECT_EQ(row_of(c.p(11), 1, 74).substr(34, 12), "999999999900");
}

TEST_P(RateDifferences, UnknownCodeLeavesCountAndTable) {
    ReaderCall c(kWidths, true);
    c.set(1, "4").set(6, "0000000001");
    const auto before = c.snapshot();
    c.run(CHK00170, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(10), before[9]);
    EXPECT_EQ(c.p(11), before[10]);
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RateDifferences);

}  // namespace
}  // namespace erp::lkp::testing
