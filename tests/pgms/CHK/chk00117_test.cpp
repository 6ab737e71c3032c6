// CHK00117: tax totals by rate, charge totals and line-type totals.
#include <set>

#include "routines/CHK/CHK00117.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00117_test {
namespace {

constexpr std::string_view CHK00117 = routines::CHK00117;

// Lines: columns company, unit, type, number, line, product, line type, and
// the amounts each case needs.
const char* const kLines = R"SQL(
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA,
  ANFLN_PERC_ISS, ANFLN_BASE_ISS, ANFLN_VALOR_ISS, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS,
  ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_II, ANFLN_VALOR_DSC, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '01', 'ITEM-A          ', 'P', 5.00, 100.00, 5.00, 18.00, 100.00, 18.00, 1.00, 0.50, 0.25, 1.00, 100.00, 110.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA,
  ANFLN_PERC_ISS, ANFLN_BASE_ISS, ANFLN_VALOR_ISS, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS,
  ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_II, ANFLN_VALOR_DSC, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '02', 'SERVICO-B       ', 'S', 5.00, 50.00, 2.50, 0, 0, 0, 2.00, 0, 0, 2.00, 50.00, 55.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA,
  ANFLN_PERC_ISS, ANFLN_BASE_ISS, ANFLN_VALOR_ISS, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '03', 'FRETE RODOVIARIO', 'O', 0, 7.00, 0, 10.00, 10.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '04', 'FRETE           ', 'O', 5.50, 5.50);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '05', 'SEGURO          ', 'O', 3.00, 3.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '06', 'frete           ', 'O', 1.25, 1.25);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '07', 'SEGUR           ', 'O', -0.75, 0.75);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS) VALUES
  ('01', 'UNID02  ', 'S', '0000000123', '01', 'ITEM-A          ', 'P', 7.00, 1.00, 0.07);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS) VALUES
  ('01', 'UNID01  ', 'S', '0000000300', '01', 18.00, 9999999999.99, 1.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS) VALUES
  ('01', 'UNID01  ', 'S', '0000000300', '02', 18.00, 9999999999.99, 1.00);
)SQL";

std::string eleven_rates() {
    std::string sql;
    for (int i = 1; i <= 11; ++i) {
        char line[400];
        std::snprintf(line, sizeof line,
                      "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, "
                      "ANFLN_LINHA_NOTA, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS) VALUES "
                      "('01', 'UNID01  ', 'S', '0000000200', '%02d', %d.00, 10.00, %d.00);\n",
                      i, i, i);
        sql += line;
    }
    return sql;
}

class TaxTotals : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kLines + eleven_rates(); }

    // Calls the routine; returns the table, RESULT-CODE checked.
    std::string totals(char code, std::string_view number = "0000000123") {
        ReaderCall c({1, 1, 10, 280}, true);
        c.set(1, std::string(1, code)).set(2, "S").set(3, number);
        c.run(CHK00117, database());
        EXPECT_EQ(c.result(), "00000") << code;
        return c.p(4);
    }
};

// One table row as "rate base value" texts.
std::string row(const std::string& table, std::size_t n) {
    const std::string r = table.substr((n - 1) * 28, 28);
    return r.substr(0, 4) + " " + r.substr(4, 12) + " " + r.substr(16, 12);
}
const std::string kZeroRow = "0000 000000000000 000000000000";

TEST_P(TaxTotals, RatesGroupedWithTheirSums) {
    const std::string iss = totals('1');
    std::set<std::string> rows;
    for (std::size_t n = 1; n <= 2; ++n) rows.insert(row(iss, n));
    // Rate 5.00 summed over two lines; rate 0 with a base is kept; the
    // groups whose rate, base and value are all zero use no row.
    EXPECT_EQ(rows, (std::set<std::string>{"0500 000000015000 000000000750",
                                           "0000 000000000700 000000000000"}));
    for (std::size_t n = 3; n <= 10; ++n) EXPECT_EQ(row(iss, n), kZeroRow) << n;

    const std::string icms = totals('3');
    EXPECT_EQ(row(icms, 1), "1800 000000010000 000000001800");  // other unit's line not counted
    EXPECT_EQ(row(icms, 2), kZeroRow);

    EXPECT_EQ(totals('2'), std::string(280, '0'));  // no IPI on any line
    EXPECT_EQ(totals('1', "0000000999"), std::string(280, '0'));
    for (char unknown : {' ', 'A', 'X'}) EXPECT_EQ(totals(unknown), std::string(280, '0'));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(TaxTotals, AtMostTenRates) {
    const std::string icms = totals('3', "0000000200");
    std::set<std::string> rates;
    for (std::size_t n = 1; n <= 10; ++n) {
        EXPECT_NE(row(icms, n), kZeroRow) << n;
        rates.insert(row(icms, n).substr(0, 4));
    }
    EXPECT_EQ(rates.size(), 10u);
}

TEST_P(TaxTotals, ChargeAndLineTypeTotals) {
    const std::string charges = totals('8');
    EXPECT_EQ(row(charges, 1), "0000 000000000000 000000000300");
    EXPECT_EQ(row(charges, 2), "0000 000000000000 000000000050");
    EXPECT_EQ(row(charges, 3), "0000 000000000000 000000000025");
    EXPECT_EQ(charges.substr(3 * 28), std::string(7 * 28, '0'));
    EXPECT_EQ(totals('8', "0000000999"), std::string(280, '0'));  // NULL sums read as zero

    // FRETE... 10.00 + FRETE 5.50; SEGURO 3.00; "frete" and "SEGUR" (a
    // negative amount counts by its absolute value) to the rest.
    const std::string other = totals('9');
    EXPECT_EQ(row(other, 1), "0000 000000000000 000000001550");
    EXPECT_EQ(row(other, 2), "0000 000000000000 000000000300");
    EXPECT_EQ(row(other, 3), "0000 000000000000 000000000200");
    EXPECT_EQ(other.substr(3 * 28), std::string(7 * 28, '0'));

    const std::string types = totals('T');
    EXPECT_EQ(row(types, 1), "0000 000000000000 000000010000");  // P: amount
    EXPECT_EQ(row(types, 2), "0000 000000000000 000000011000");  // P: line value
    EXPECT_EQ(row(types, 3), "0000 000000000000 000000005000");  // S
    EXPECT_EQ(row(types, 4), "0000 000000000000 000000005500");
    EXPECT_EQ(row(types, 5), "0000 000000000000 000000001900");  // O: 10 + 5.5 + 3 + 1.25 - 0.75
    EXPECT_EQ(row(types, 6), "0000 000000000000 000000002050");
    EXPECT_EQ(row(types, 7), "0000 000000000000 000000000300");  // discounts of all lines
    EXPECT_EQ(types.substr(7 * 28), std::string(3 * 28, '0'));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(TaxTotals, SumTooLargeForItsFieldIsReportedNotWrapped) {
    // Two bases of 9999999999.99 at one rate: the sum needs eleven integer
    // digits and the table field holds ten.
    ReaderCall c({1, 1, 10, 280}, true);
    c.set(1, "3").set(2, "S").set(3, "0000000300");
    c.run(CHK00117, database());
    EXPECT_EQ(c.result(), "01599");
    EXPECT_EQ(c.p(4), std::string(280, '0'));
}

TEST_P(TaxTotals, ConverterRefusalEndsTheReading) {
    // The converter refuses the first amount: no further line is read.
    RecordingFake converter{routines::STDR0018, [](Args a) {
                                std::memset(a[1].data, '0', 18);
                                return 1;
                            }};
    EXPECT_EQ(totals('9'), std::string(280, '0'));
    EXPECT_EQ(converter.calls().size(), 1u);  // five other-charge lines on the invoice
}

TEST_P(TaxTotals, TableClearedOnEveryCall) {
    ReaderCall c({1, 1, 10, 280}, true);
    c.set(1, "3").set(2, "S").set(3, "0000000123");
    c.run(CHK00117, database());
    c.set(1, "2");
    c.run(CHK00117, database());
    EXPECT_EQ(c.p(4), std::string(280, '0'));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(TaxTotals);

}  // namespace
}  // namespace erp::lkp::testing
