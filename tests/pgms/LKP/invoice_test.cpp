// Invoice-line detail (LKPR0014) and invoice totals (LKPR0013).
#include "pgms/LKP/commission.hpp"
#include "routines/CHK/CHK00117.hpp"
#include "routines/LKP/LKPR0013.hpp"
#include "routines/LKP/LKPR0014.hpp"
#include "tests/pgms/LKP/fixture.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::invoice_test {
namespace {

constexpr std::string_view LKPR0014 = routines::LKPR0014;
constexpr std::string_view LKPR0013 = routines::LKPR0013;

const char* const kLines = R"SQL(
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO SEXTAVADO', 'AT', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('FRETE           ', 'FRETE', 'AT', 'UN  ');
INSERT INTO GRLATPVE VALUES ('01', 'CONSUMO');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_PRODUTO,
  ANFLN_DESTINO, ANFLN_TIPO_LINHA, ANFLN_COMISSAO, ANFLN_CST_ISS, ANFLN_DATA_COTA, ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_RED_BCICMS,
  ANFLN_USA_ROMANEI, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR,
  ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, ANFLN_VALOR_SUBST, ANFLN_VALOR_PIS,
  ANFLN_VALOR_COFINS, ANFLN_VALOR_LINHA, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_DSC, ANFLN_PERC_ISS) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '01', '0000004711', 'ITEM-A          ', '01', 'P', 5.00, 'R', '20240110', 10.00, 18.00, 33.33,
  'S', 3.000, 12.123456789, 1100.00, 1000.00, 1000.00, 100.00, 180.00, 50.00, 30.00, 16.50, 76.00, 1000.00, 10.00, 5.00, 20.00, 0);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_DESTINO,
  ANFLN_TIPO_LINHA, ANFLN_COMISSAO, ANFLN_VALOR_LINHA, ANFLN_VALOR_ENTR, ANFLN_BASE_ISS, ANFLN_VALOR_ISS, ANFLN_PERC_ISS, ANFLN_CST_ISS) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '02', 'ITEM-A          ', 'XX', 'S', 5.00, 200.00, 200.00, 200.00, 10.00, 5.00, 'X');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_DESTINO,
  ANFLN_TIPO_LINHA, ANFLN_COMISSAO, ANFLN_VALOR_LINHA, ANFLN_VALOR_ENTR) VALUES
  ('01', 'UNID01  ', 'S', '0000000123', '03', 'FRETE           ', '01', 'O', 0, 30.00, 30.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA,
  ANFLN_COMISSAO, ANFLN_VALOR_LINHA, ANFLN_VALOR_ENTR) VALUES ('01', 'UNID01  ', 'S', '0000000123', '04', 'SEGUROX         ', 'O', 0, 4.00, 4.00);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO, ANFLN_TIPO_LINHA,
  ANFLN_COMISSAO, ANFLN_VALOR_LINHA, ANFLN_VALOR_ENTR) VALUES ('01', 'UNID01  ', 'S', '0000000123', '05', 'FRETX           ', 'O', 0, 6.00, 6.00);
)SQL";

TEST(Commission, RateTableKeepsTenRatesAndBaseStopsAtZero) {
    std::string table(280, '0');
    std::span<char> t(table.data(), table.size());
    for (int rate = 1; rate <= 11; ++rate) add_to_rate_table(t, Decimal(rate), Decimal(100), Decimal(rate));
    add_to_rate_table(t, Decimal(3), Decimal(50), "1.50"_dec);  // a known rate adds to its entry
    EXPECT_EQ(table.substr(0, 28), "0100000000010000000000000100");
    EXPECT_EQ(table.substr(2 * 28, 28), "0300000000015000000000000450");
    EXPECT_EQ(table.substr(9 * 28, 4), "1000");  // the eleventh rate is left out

    std::string flags = "SSNNNNN";
    const ArgView views[] = {{&flags[0], 1}, {&flags[1], 1}, {&flags[2], 1}, {&flags[3], 1},
                             {&flags[4], 1}, {&flags[5], 1}, {&flags[6], 1}};
    const CommissionTaxes taxes{Decimal(80), Decimal(30), {}, {}, {}, {}};
    EXPECT_TRUE(commission_base(Decimal(100), taxes, {views, {}}).is_zero());
}

class Invoice : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return testing::fixture_sql() + kLines; }
};

ReaderCall line_detail(std::string_view line, std::string_view flags = "NNNNNNN", std::string_view pct = "0000") {
    std::vector<std::size_t> w = {18, 1, 10, 2, 1, 10, 8, 1, 5, 20, 10, 2, 3, 16, 2, 4, 4, 1, 2, 2, 2, 2, 1, 10, 3,
                                  15, 1, 1, 1, 1, 1, 2, 12, 4, 12, 15, 15, 8};
    w.insert(w.end(), 13, 4);
    w.insert(w.end(), 3, 5);
    w.insert(w.end(), {1, 11, 11, 17, 12, 1, 7});
    w.insert(w.end(), 34, 12);
    w.insert(w.end(), {1, 1, 55, 4, 20, 1, 1, 1, 1, 1, 1, 1, 4});
    ReaderCall c(w);
    c.op("CARREGA-DADOS").set(2, "S").set(3, "0000000123").set(4, line).set(108, pct);
    for (std::size_t i = 0; i < 7; ++i) c.set(101 + i, flags.substr(i, 1));
    return c;
}

TEST_P(Invoice, LineDetail) {
    auto c = line_detail("01");
    c.run(LKPR0014, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(5), "C");
    EXPECT_EQ(c.p(6), "CANCELADA ");
    EXPECT_EQ(c.p(7), "31012024");
    EXPECT_EQ(c.p(9), "00001");
    EXPECT_EQ(c.p(10), pad("CLIENTE UM", 20));
    EXPECT_EQ(c.p(11), "0000004711");
    EXPECT_EQ(c.p(14), pad("ITEM-A", 16));
    EXPECT_EQ(c.p(23), "R");
    EXPECT_EQ(c.p(24), "RETIDA    ");
    EXPECT_EQ(c.p(34), "0500");
    EXPECT_EQ(c.p(38), "10012024");
    EXPECT_EQ(c.p(39), "1000");
    EXPECT_EQ(c.p(40), "1800");
    EXPECT_EQ(c.p(53), "03333");
    EXPECT_EQ(c.p(55), "1");
    EXPECT_EQ(c.p(57), "00000003000");
    EXPECT_EQ(c.p(58), "00000012123456789");  // nine decimals through the finer converter
    EXPECT_EQ(c.p(59), "000000110000");
    EXPECT_EQ(c.p(60), "P");
    EXPECT_EQ(c.p(61), "PRODUTO");
    EXPECT_EQ(c.p(62), "000000100000");
    EXPECT_EQ(c.p(74), "000000010000");
    EXPECT_EQ(c.p(95), "000000100000");
    EXPECT_EQ(c.p(96), "0");  // ANFCD_ABT_QTD_PED "N"
    EXPECT_EQ(c.p(97), "1");  // ANFCD_ABT_VLR_PED "S"
    EXPECT_EQ(c.p(98), pad("PARAFUSO SEXTAVADO", 55));
    EXPECT_EQ(c.p(99), "PC  ");
    EXPECT_EQ(c.p(100), pad("CONSUMO", 20));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Invoice, LineCommissionDeductions) {
    // Line value 1000.00, IPI 100.00, ICMS 180.00, substitution 30.00,
    // ISS 50.00, PIS 16.50, COFINS 76.00; commission 5.00%.
    struct Case {
        std::string_view flags, percentage, base, value;
    };
    const Case cases[] = {
        {"NNNNNNN", "0000", "000000100000", "000000005000"},
        {"SNNNNNN", "0000", "000000090000", "000000004500"},
        {"NSNNNNN", "0000", "000000082000", "000000004100"},
        {"NNSNNNN", "0000", "000000097000", "000000004850"},
        {"NNNSNNN", "0000", "000000095000", "000000004750"},
        {"NNNNSNN", "0000", "000000098350", "000000004918"},  // 49.175 rounded
        {"NNNNNSN", "0000", "000000092400", "000000004620"},
        {"SSSSSSN", "0000", "000000054750", "000000002738"},  // 27.375 rounded
        {"NNNNNNS", "1000", "000000090000", "000000004500"},
        {"NNNNNNS", "0000", "000000100000", "000000005000"},  // no percentage: nothing deducted
        {"nnnnnnN", "0000", "000000100000", "000000005000"},
    };
    for (const Case& k : cases) {
        auto c = line_detail("01", k.flags, k.percentage);
        c.run(LKPR0014, database());
        EXPECT_EQ(c.p(33), k.base) << k.flags << " " << k.percentage;
        EXPECT_EQ(c.p(35), k.value) << k.flags << " " << k.percentage;
    }
}

TEST_P(Invoice, LineDetailOtherLineAndMissingJoins) {
    auto other = line_detail("03");
    other.run(LKPR0014, database());
    ASSERT_EQ(other.result(), "00000");
    EXPECT_EQ(other.p(96), "1");
    EXPECT_EQ(other.p(97), "1");
    EXPECT_EQ(other.p(61), "OUTROS ");
    EXPECT_EQ(other.p(24), std::string(10, '#'));  // blank ISS situation: text untouched
    EXPECT_EQ(other.p(33), std::string(12, '#'));  // no commission: base and value untouched
    EXPECT_EQ(other.p(35), std::string(12, '#'));

    // Missing destination (02), missing item (04), no line (09).
    for (std::string_view line : {"02", "04", "09"}) {
        auto c = line_detail(line);
        auto expected = c.snapshot();
        c.run(LKPR0014, database());
        expected[108] = "00549";
        EXPECT_EQ(c.snapshot(), expected) << line;
    }
}

ReaderCall totals(std::string_view number) {
    std::vector<std::size_t> w = {18, 1, 10, 5, 8, 1, 4, 4, 12, 1, 10};
    w.insert(w.end(), 33, 12);
    w.insert(w.end(), {20, 1, 5, 20, 1, 1, 1, 1, 1, 1, 1, 4});
    w.insert(w.end(), 9, 280);
    ReaderCall c(w);
    c.op("CARREGA-DADOS").set(2, "S").set(3, number);
    for (std::size_t n = 12; n <= 44; ++n) c.p(n).assign(12, '0');  // the window clears its totals
    c.p(65).assign(280, '0');
    for (std::size_t n = 49; n <= 55; ++n) c.set(n, "N");
    c.set(56, "0000");
    return c;
}

TEST_P(Invoice, Totals) {
    auto c = totals("0000000123");
    c.run(LKPR0013, database());
    ASSERT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(4), "00001");
    EXPECT_EQ(c.p(5), "31012024");
    EXPECT_EQ(c.p(7), "0700");
    EXPECT_EQ(c.p(9), "000000123456");
    EXPECT_EQ(c.p(11), "CANCELADA ");
    EXPECT_EQ(c.p(28), "000000007000");
    EXPECT_EQ(c.p(45), pad("CLIENTE UM", 20));
    EXPECT_EQ(c.p(47), "00003");
    EXPECT_EQ(c.p(48), pad("REPRE TRES", 20));
    EXPECT_EQ(c.p(13), "000000100000");  // IPI base
    EXPECT_EQ(c.p(26), "000000006000");  // ISS value of both lines
    EXPECT_EQ(c.p(32), "000000004000");  // freight 10.00 + the FRETE line 30.00
    EXPECT_EQ(c.p(33), "000000000900");  // insurance 5.00 + the SEGURO line 4.00
    EXPECT_EQ(c.p(38), "000000000600");  // FRETX: other expenses
    EXPECT_EQ(c.p(40), "000000020000");  // service lines
    EXPECT_EQ(c.p(41), "000000110000");  // product lines
    EXPECT_EQ(c.p(44), "000000006000");  // 50.00 + 10.00
    // Two groups of rate 5.00 (P and S) share one entry.
    EXPECT_EQ(c.p(65).substr(0, 28), "0500000000120000000000006000");
    EXPECT_EQ(c.p(65).substr(28), std::string(252, '0'));
    EXPECT_EQ(c.p(59).substr(0, 28), "1800000000100000000000018000");  // ICMS by rate
    EXPECT_EQ(c.p(63), std::string(280, '0'));
    EXPECT_EQ(c.p(21), "000000000000");
    EXPECT_EQ(c.p(42), "000000009000");  // SUF discount 70.00 + discounts 20.00
    EXPECT_EQ(c.p(43), "000000008500");  // 0 + 6.00 + 40.00 + 9.00 + 30.00
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Invoice, TotalsNotFoundAndUnknownRepresentative) {
    auto missing = totals("0000000124");
    auto expected = missing.snapshot();
    missing.run(LKPR0013, database());
    expected[65] = "00374";
    EXPECT_EQ(missing.snapshot(), expected);

    // No representative on the invoice: the partner reader refuses, the
    // header stays written and no totals are read.
    auto no_rep = totals("0000000125");
    no_rep.run(LKPR0013, database());
    EXPECT_EQ(no_rep.result(), "00199");
    EXPECT_EQ(no_rep.p(4), "00001");
    EXPECT_EQ(no_rep.p(57), std::string(280, '#'));
    EXPECT_EQ(no_rep.p(13), std::string(12, '0'));
}

TEST_P(Invoice, TaxTotalsFailureIsNotLostToTheNextCode) {
    // The tax-totals routine refuses code "2" (a total too large for its
    // table); the later codes set RESULT-CODE to "00000" again.
    RecordingFake tax_totals{routines::CHK00117, [](Args a) {
                                 std::memset(a[3].data, '0', 280);
                                 std::memcpy(a[4].data, a[0].data[0] == '2' ? "01599" : "00000", 5);
                                 return 0;
                             }};
    auto c = totals("0000000123");
    c.run(LKPR0013, database());
    EXPECT_EQ(c.result(), "01599");
    std::string codes;
    for (const auto& call : tax_totals.calls()) codes += call.args[0];
    EXPECT_EQ(codes, "1234567");  // the differential ("0") is not asked for
    EXPECT_EQ(c.p(64), std::string(280, '#'));
    EXPECT_EQ(c.p(42), std::string(12, '0'));  // not worked out
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Invoice);

}  // namespace
}  // namespace erp::lkp::testing
