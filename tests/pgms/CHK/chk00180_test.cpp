// CHK00180: invoice line builder (start, build a line, store the lines).
#include <string>
#include <vector>

#include "routines/CHK/CHK00023.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "routines/CHK/CHK00139.hpp"
#include "routines/CHK/CHK00178.hpp"
#include "routines/CHK/CHK00180.hpp"
#include "routines/CHK/CHK00181.hpp"
#include "routines/CHK/CHK00231.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "routines/INS/DA034N02.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00180_test {
namespace {

constexpr std::string_view kPath = routines::CHK00180;
constexpr std::string_view kCollector = routines::CHK00231;
constexpr std::string_view kListPrice = routines::CHK00072;
constexpr std::string_view kPackages = routines::CHK00178;
constexpr std::string_view kOrderLines = routines::CHK00235;
constexpr std::string_view kIcmsRate = routines::CHK00181;
constexpr std::string_view kBaseShare = routines::CHK00023;
constexpr std::string_view kConversion = routines::CHK00260;
constexpr std::string_view kLineWriter = routines::DA034N02;
constexpr std::string_view kStock = routines::CHK00139;

// Rates between states; the FCP rate of BA.
const char* const kFixture = R"SQL(
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'SP', 'INTERNA        ', 18.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'RJ', 'INTER          ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('RJ', 'RJ', 'INTERNA        ', 12.0000001);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'MG', 'INTER          ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('MG', 'MG', 'INTERNA        ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'BA', 'INTER          ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('BA', 'BA', 'INTERNA        ', 20.0000000);
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP) VALUES ('BA', 2.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'RS', 'INTER          ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('RS', 'RS', 'INTERNA        ', 20.0000000);
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP, AFCUF_MVA_ORIGINAL, AFCUF_BASE_DIF) VALUES ('RS', 2.0000000, 'S', '1');
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'SC', 'INTER          ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SC', 'SC', 'INTERNA        ', 20.0000000);
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP, AFCUF_MVA_ORIGINAL, AFCUF_BASE_DIF) VALUES ('SC', 2.0000000, 'N', '1');
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('SP', 'MS', 'INTER          ', 12.0000000);
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA) VALUES ('MS', 'MS', 'INTERNA        ', 20.0000000);
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP, AFCUF_MVA_ORIGINAL, AFCUF_BASE_DIF) VALUES ('MS', 0, 'N', '2');
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA) VALUES ('US$  ', '20000101', 5.0000);
)SQL";

// The 176 parameters of one call, counted from 1. Every parameter starts
// blank (a number field left blank reads as zero); the tail holds
// RESULT-CODE "00000", the company, the unit and the session.
class LineCall {
public:
    explicit LineCall(const erp::testing::TestDatabase& db) {
        for (std::size_t w : Registry::instance().declared_parameters(kPath)) values_.emplace_back(w, ' ');
        p(171) = "00000";
        p(172) = std::string(kCompany);
        p(173) = std::string(kUnit);
        p(174) = "SYBASEANY      ";
        p(175).assign(db.env_handle, 4);
        p(176).assign(db.conn_handle, 4);
    }
    std::string& p(std::size_t n) { return values_.at(n - 1); }
    LineCall& set(std::size_t n, std::string_view v) {
        std::string& f = p(n);
        const std::size_t w = f.size();
        f.assign(v.substr(0, w));
        f.resize(w, ' ');
        return *this;
    }
    // A number in display digits with `decimals` decimals.
    LineCall& num(std::size_t n, std::string_view v, int decimals = 0) {
        display_store(std::span<char>(p(n).data(), p(n).size()), decimals, false, Decimal::parse(v));
        return *this;
    }
    Decimal value(std::size_t n, int decimals = 2) {
        return display_value(std::span<const char>(p(n).data(), p(n).size()), decimals, false);
    }
    std::string& result() { return p(171); }

    int run(char function) {
        p(1) = std::string(1, function);
        std::vector<ArgView> views;
        for (std::string& v : values_) views.push_back(ArgView{v.data(), v.size()});
        return Registry::instance().call(kPath, Args(views.data(), views.size()));
    }

private:
    std::vector<std::string> values_;
};

// Argument n (from 1) of a recorded call.
std::string_view arg(const RecordedCall& c, std::size_t n) { return c.args.at(n - 1); }
Decimal arg_value(const RecordedCall& c, std::size_t n, int decimals) {
    const std::string& a = c.args.at(n - 1);
    return display_value(std::span<const char>(a.data(), a.size()), decimals, false);
}

class LineBuilder : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }
    void SetUp() override {
        ReaderDbTest::SetUp();
        erp::cancel(kPath);
    }
    void TearDown() override {
        erp::cancel(kPath);
        ReaderDbTest::TearDown();
    }

    // An outgoing service-priced line of 10 x 100.00 (V = 1000.00) under the
    // normal regime, within SP, taxes off.
    LineCall line() {
        LineCall c(database());
        c.set(4, "S").set(5, "S").num(6, "555").set(7, "C").num(8, "42").num(9, "0");
        c.num(12, "7001").set(13, "01").set(14, "001").set(19, "ITEM-A").set(21, "UN").set(22, "5101");
        c.set(23, "0").set(35, "P").num(40, "10", 3).num(41, "100", 9);
        c.set(48, "00000").set(64, "SP").set(65, "SP").num(71, "100", 7);
        c.num(90, "0").num(91, "0").num(92, "0").num(93, "0");
        c.set(146, "3").set(148, "S").num(152, "99");
        return c;
    }
    // The tax example: charge 2.00 %, IPI 10.00 % on the whole base, ICMS.
    LineCall taxed() {
        LineCall c = line();
        c.set(34, "S").num(49, "2", 2);
        c.set(52, "S").set(53, "S").num(54, "10", 2).num(57, "100", 7);
        c.set(60, "S").set(61, "S").set(69, "N");
        return c;
    }

    // The line's row as DA034N02 receives it: "N", the line, "G".
    RecordedCall stored(LineCall& c) {
        RecordingFake writer{std::string(kLineWriter)};
        EXPECT_EQ(LineCall(database()).run('N'), 0);
        c.run('C');
        EXPECT_EQ(c.result(), "00000");
        c.run('G');
        EXPECT_EQ(writer.calls().size(), 1u);
        return writer.calls().empty() ? RecordedCall{} : writer.calls()[0];
    }

    RecordingFake collector_{std::string(kCollector)};
    RecordingFake list_price_{std::string(kListPrice)};
    RecordingFake packages_{std::string(kPackages)};
    RecordingFake order_lines_{std::string(kOrderLines)};
};

// Parameters of the outputs.
enum : std::size_t {
    kIpiBase = 106, kIcmsBase = 107, kDifBase = 108, kChargeBase = 110, kStBase = 111,
    kPisBase = 112, kGross = 114, kDiscounted = 115, kNet = 116, kDiscountTotal = 117,
    kDiscountValue = 118, kLineValue = 119, kIpi = 120, kIcms = 121, kDif = 122, kSt = 123,
    kChargeValue = 128, kPis = 129, kCofins = 130, kCredit = 131, kTotal = 132, kReceivable = 133
};

TEST_P(LineBuilder, TaxesOfTheWorkedExamples) {
    struct Expect {
        std::size_t param;
        std::string_view value;
    };
    struct Case {
        std::string_view name;
        void (*adjust)(LineCall&);
        std::vector<Expect> expected;
    };
    const Case cases[] = {
        {"charge, IPI and ICMS", [](LineCall&) {},
         {{kChargeBase, "1000.00"}, {kChargeValue, "20.00"}, {kIpiBase, "1020.00"}, {kIpi, "102.00"},
          {kIcmsBase, "1020.00"}, {kIcms, "183.60"}, {kTotal, "1122.00"}, {kReceivable, "0"}}},
        {"substitution",
         [](LineCall& c) { c.set(72, "S").set(73, "N").num(74, "100", 7).num(75, "18", 7).num(76, "40", 7); },
         {{kStBase, "1428.00"}, {kSt, "73.44"}, {kTotal, "1195.44"}}},
        {"PIS cut from 13.8006",
         [](LineCall& c) { c.set(86, "S").num(55, "1.65", 2).num(88, "100", 7).set(82, "N"); },
         {{kPisBase, "836.40"}, {kPis, "13.80"}, {kTotal, "1122.00"}}},
        {"Simples Nacional credit, own ICMS still lowers the substitution",
         [](LineCall& c) {
             c.set(146, "1").set(25, "101").num(147, "2.56", 2).set(86, "S").num(55, "1.65", 2);
             c.num(88, "100", 7).set(72, "S").num(74, "100", 7).num(75, "18", 7).num(76, "40", 7);
         },
         {{kCredit, "25.60"}, {kIpi, "0"}, {kIcmsBase, "0"}, {kIcms, "0"}, {kPis, "0"},
          {kStBase, "1428.00"}, {kSt, "73.44"}, {kTotal, "1093.44"}}},
        {"receivable line", [](LineCall& c) { c.set(134, "S"); }, {{kReceivable, "1122.00"}}},
        {"same internal rate: no differential",
         [](LineCall& c) { c.set(64, "MG").set(62, "S"); },
         {{kIcms, "122.40"}, {kDifBase, "0"}, {kDif, "0"}}},
        {"internal rate 12.0000001: a differential of 0.00",
         [](LineCall& c) { c.set(64, "RJ").set(62, "S"); },
         {{kDifBase, "1020.00"}, {kDif, "0"}}},
        {"differential of 8.00", [](LineCall& c) { c.set(64, "BA").set(62, "S"); },
         {{kDifBase, "1020.00"}, {kDif, "81.60"}}},
        // ST retained earlier in the chain is shown on the line, not charged
        // again in its value.
        {"substitution retained earlier (CST 60)",
         [](LineCall& c) { c.set(24, "60").set(72, "S").set(73, "N").num(74, "100", 7).num(75, "18", 7).num(76, "40", 7); },
         {{kStBase, "1428.00"}, {kSt, "73.44"}, {kTotal, "1122.00"}}},
        {"substitution retained earlier (CSOSN 500)",
         [](LineCall& c) {
             c.set(146, "1").set(25, "500").set(72, "S").num(74, "100", 7).num(75, "18", 7).num(76, "40", 7);
         },
         {{kSt, "73.44"}, {kTotal, "1020.00"}}},
        {"own ICMS above the substitution amount: zero",
         [](LineCall& c) { c.set(72, "S").num(74, "10", 7).num(75, "18", 7); },
         {{kStBase, "102.00"}, {kSt, "0"}, {kTotal, "1122.00"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LineCall c = taxed();
        k.adjust(c);
        c.run('C');
        EXPECT_EQ(c.result(), "00000");
        for (const Expect& e : k.expected)
            EXPECT_EQ(c.value(e.param), Decimal::parse(e.value)) << "parameter " << e.param;
    }
}

// Each case's figures are worked out here from the law's formulas in exact
// decimals: a tax is its base times its rate, rounded to the cent (PIS and
// COFINS cut to it).
Decimal pct(const Decimal& base, const Decimal& rate) { return divide(base * rate, Decimal(100), 8); }
Decimal cents(const Decimal& v) { return v.rounded(2); }
Decimal cut(const Decimal& v) { return v.truncated(2); }

TEST_P(LineBuilder, TaxesAsTheLawWorksThemOut) {
    struct Expect {
        std::size_t param;
        Decimal value;
    };
    struct Case {
        std::string_view name;
        void (*adjust)(LineCall&);
        std::vector<Expect> expected;
    };
    const Decimal hundred(100);
    // Goods of 1,000.00 with IPI 10 % in the ST base and a margin of 40 %.
    const Decimal v(1000), ipi_rate(10), margin(40);

    // An unconditional discount of 5 %: IPI, ICMS and ST on 950.00.
    const Decimal d = pct(v, Decimal(5));
    const Decimal ipi_base = v - d, ipi = cents(pct(ipi_base, ipi_rate));
    const Decimal icms_within = cents(pct(v - d, Decimal(18)));
    const Decimal st_base_within = cut(pct(ipi_base + ipi, hundred + margin));
    const Decimal st_within = cents(pct(st_base_within, Decimal(18)) - icms_within);

    // To RS (interstate 12 %, internal 20 %, FCP 2 %, original margins):
    // adjusted margin (1 + MVA) x (1 - 12 %) / (1 - 20 %) - 1.
    const Decimal full_ipi = cents(pct(v, ipi_rate)), own = cents(pct(v, Decimal(12)));
    const Decimal adjusted =
        divide((hundred + margin) * (hundred - Decimal(12)), hundred - Decimal(20), 2, Rounding::half_away_from_zero) -
        hundred;
    const Decimal st_base_rs = cut(pct(v + full_ipi, hundred + adjusted));
    const Decimal st_rs = cents(pct(st_base_rs, Decimal(20)) - own), fcp_st_rs = cents(pct(st_base_rs, Decimal(2)));
    // To SC (same rates, margins already adjusted by the state): 40 % kept.
    const Decimal st_base_sc = cut(pct(v + full_ipi, hundred + margin));
    const Decimal st_sc = cents(pct(st_base_sc, Decimal(20)) - own), fcp_st_sc = cents(pct(st_base_sc, Decimal(2)));

    // Rate difference on 250.00 from 12 % to an internal 20 %: one base
    // (RS) and two bases (MS, "por dentro" on the value without the
    // origin's ICMS).
    const Decimal small(250), own_small = cents(pct(small, Decimal(12)));
    const Decimal one_base = cents(pct(small, Decimal(20) - Decimal(12)));
    const Decimal two_base = divide((small - own_small) * hundred, hundred - Decimal(20), 2, Rounding::half_away_from_zero);
    const Decimal two_value = cents(pct(two_base, Decimal(20)) - own_small);

    // PIS 1.65 % and COFINS 7.60 % on 1,000.31: 16.505115 and 76.02356.
    const Decimal odd = Decimal::parse("1000.31");

    const Case cases[] = {
        {"unconditional discount of 5 %: IPI base 950.00",
         [](LineCall& c) {
             c.set(4, "P").num(42, "100", 2).num(44, "5", 2).set(58, "N");
             c.set(52, "S").set(53, "S").num(54, "10", 2).num(57, "100", 7);
             c.set(60, "S").set(61, "S").set(72, "S").set(73, "S").num(74, "100", 7).num(75, "18", 7);
             c.num(76, "40", 7);
         },
         {{kDiscountValue, d}, {kIpiBase, ipi_base}, {kIpi, ipi}, {kIcmsBase, v - d}, {kIcms, icms_within},
          {kStBase, st_base_within}, {kSt, st_within}, {kTotal, v - d + ipi + st_within}}},
        {"interstate ST with the adjusted margin and FCP-ST",
         [](LineCall& c) {
             c.set(64, "RS").set(52, "S").set(53, "S").num(54, "10", 2).num(57, "100", 7);
             c.set(60, "S").set(61, "S").set(72, "S").set(73, "S").num(74, "100", 7).num(75, "12", 7);
             c.num(76, "40", 7);
         },
         {{kIcms, own}, {kStBase, st_base_rs}, {kSt, st_rs + fcp_st_rs}, {kTotal, v + full_ipi + st_rs + fcp_st_rs}}},
        {"interstate ST where the margin is already adjusted",
         [](LineCall& c) {
             c.set(64, "SC").set(52, "S").set(53, "S").num(54, "10", 2).num(57, "100", 7);
             c.set(60, "S").set(61, "S").set(72, "S").set(73, "S").num(74, "100", 7).num(75, "12", 7);
             c.num(76, "40", 7);
         },
         {{kStBase, st_base_sc}, {kSt, st_sc + fcp_st_sc}}},
        {"rate difference on one base",
         [](LineCall& c) { c.num(41, "25", 9).set(64, "RS").set(60, "S").set(61, "S").set(62, "S"); },
         {{kIcms, own_small}, {kDifBase, small}, {kDif, one_base}}},
        {"rate difference on two bases",
         [](LineCall& c) { c.num(41, "25", 9).set(64, "MS").set(60, "S").set(61, "S").set(62, "S"); },
         {{kIcms, own_small}, {kDifBase, two_base}, {kDif, two_value}}},
        // Goods of foreign origin between states bear 4 % (Senate
        // Resolution 13/2012): imported (1, 2) and made here with more than
        // 40 % imported content (3, 8); 1,000.00 x 4 % = 40.00. Content of
        // 40 % or less (5) keeps the pair's 12 %: 120.00; inside the state
        // the internal 18 %: 180.00.
        {"imported goods to another state at 4 %",
         [](LineCall& c) { c.set(23, "1").set(64, "MG").set(60, "S").set(61, "S"); },
         {{kIcmsBase, v}, {kIcms, cents(pct(v, Decimal(4)))}}},
        {"goods of more than 70 % imported content at 4 %",
         [](LineCall& c) { c.set(23, "8").set(64, "MG").set(60, "S").set(61, "S"); },
         {{kIcms, cents(pct(v, Decimal(4)))}}},
        {"goods of more than 40 % imported content at 4 %",
         [](LineCall& c) { c.set(23, "3").set(64, "RJ").set(60, "S").set(61, "S"); },
         {{kIcms, cents(pct(v, Decimal(4)))}}},
        {"goods of up to 40 % imported content at the pair's rate",
         [](LineCall& c) { c.set(23, "5").set(64, "MG").set(60, "S").set(61, "S"); },
         {{kIcms, cents(pct(v, Decimal(12)))}}},
        {"imported goods inside the state at the internal rate",
         [](LineCall& c) { c.set(23, "2").set(60, "S").set(61, "S"); },
         {{kIcms, cents(pct(v, Decimal(18)))}}},
        {"PIS and COFINS on 1,000.31",
         [](LineCall& c) {
             c.num(40, "1", 3).num(41, "1000.31", 9).set(86, "S").set(87, "S").num(55, "1.65", 2);
             c.num(56, "7.6", 2).num(88, "100", 7).num(89, "100", 7);
         },
         {{kPisBase, odd}, {kPis, cut(pct(odd, Decimal::parse("1.65")))},
          {kCofins, cut(pct(odd, Decimal::parse("7.60")))}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LineCall c = line();
        k.adjust(c);
        c.run('C');
        EXPECT_EQ(c.result(), "00000");
        for (const Expect& e : k.expected) EXPECT_EQ(c.value(e.param), e.value) << "parameter " << e.param;
    }
    // The figures the invoice shows for the sale to RS.
    EXPECT_EQ(adjusted, Decimal(54));
    EXPECT_EQ(st_rs, Decimal::parse("218.80"));
    EXPECT_EQ(fcp_st_rs, Decimal::parse("33.88"));
    EXPECT_EQ(one_base, Decimal(20));
    EXPECT_EQ(two_value, Decimal(25));

    // The stored row: the ST rate carries the FCP-ST, the margin is the
    // adjusted one.
    LineCall rs = line();
    rs.set(64, "RS").set(60, "S").set(61, "S").set(72, "S").num(74, "100", 7).num(75, "12", 7).num(76, "40", 7);
    const RecordedCall row = stored(rs);
    EXPECT_EQ(arg_value(row, 45, 2), Decimal(22));  // ANFLN_PERC_SUBST
    EXPECT_EQ(arg_value(row, 44, 2), Decimal(54));  // ANFLN_PERC_MVAST
}

// Row fields that only the writer sees: reductions, FCP, the IPI on the
// financial charge.
TEST_P(LineBuilder, TaxFieldsOfTheStoredRow) {
    LineCall reduced = taxed();
    reduced.num(71, "41.17647", 7);
    RecordedCall row = stored(reduced);
    EXPECT_EQ(arg_value(row, 51, 2), "58.82"_dec);   // ANFLN_RED_BCICMS
    EXPECT_EQ(arg_value(row, 60, 2), "419.99"_dec);  // 1020.00 x 41.17647 %, cut
    EXPECT_EQ(arg_value(row, 77, 2), "2.00"_dec);    // IPI on the financial charge
    EXPECT_EQ(arg(row, 22), "N");
    EXPECT_EQ(arg(row, 30), "1");
    EXPECT_EQ(arg(row, 53), "P");

    LineCall bahia = taxed();
    bahia.set(64, "BA").set(62, "S");
    row = stored(bahia);
    EXPECT_EQ(arg_value(row, 40, 2), "2.00"_dec);  // ANFLN_PERC_FCP
    EXPECT_EQ(arg_value(row, 41, 2), "8.00"_dec);  // ANFLN_PERC_DIF

    // 0.01 x 50 % x 99.99 % is 0.0049995: one division, then the rounding.
    LineCall tiny = line();
    tiny.num(41, "0.1", 9).set(34, "S").num(49, "1", 2);
    tiny.set(52, "S").set(53, "S").num(54, "99.99", 2).num(57, "50", 7);
    row = stored(tiny);
    EXPECT_EQ(arg_value(row, 76, 2), "0.01"_dec);  // the charge
    EXPECT_EQ(arg_value(row, 77, 2), Decimal(0));
}

// A failed ICMS rate stays the line's outcome even though the differential
// step runs after it; that step's own failure is absorbed.
TEST_P(LineBuilder, OnlyTheDifferentialRoutinesFailureIsReset) {
    {
        ScopedFake rate(std::string(kIcmsRate), [](Args a) {
            text_store(a[8].bytes(), "1200");
            text_store(a[9].bytes(), "00123");
            return 0;
        });
        LineCall c = taxed();
        c.set(62, "S").set(64, "BA");
        c.run('C');
        EXPECT_EQ(c.result(), "00123");
        EXPECT_EQ(c.value(kDif), "81.60"_dec);  // still computed
    }
    LineCall c = taxed();
    c.set(62, "S").set(64, "PR").set(65, "PR");  // no internal rate for PR
    ScopedFake rate(std::string(kIcmsRate), [](Args a) {
        text_store(a[8].bytes(), "1200");
        text_store(a[9].bytes(), "00000");
        return 0;
    });
    c.run('C');
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.value(kDifBase), Decimal(0));
}

// The base-share routine answers the share and the code registered with
// the collector after the line is taxed; its failure leaves parameter 71.
TEST_P(LineBuilder, BaseShareRoutine) {
    ScopedFake share(std::string(kBaseShare), [](Args a) {
        text_store(a[3].bytes(), "000500000000000");  // 50 %
        text_store(a[4].bytes(), "A");
        text_store(a[5].bytes(), "R01");
        text_store(a[6].bytes(), "00000");
        return 0;
    });
    LineCall c = taxed();
    c.set(63, "N").set(70, "1").set(148, "N");
    c.run('C');
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.value(kIcmsBase), "510.00"_dec);
    ASSERT_EQ(collector_.calls().size(), 1u);
    EXPECT_EQ(arg(collector_.calls()[0], 1), "T");
    EXPECT_EQ(arg(collector_.calls()[0], 6), "A");
    EXPECT_EQ(arg(collector_.calls()[0], 7), "R01");
}

// Pricing by invoice kind; the unit price as the writer receives it.
TEST_P(LineBuilder, PricingOfTheWorkedExamples) {
    struct Case {
        std::string_view name;
        void (*adjust)(LineCall&);
        std::string_view unit_price, line_value, discount_value;
    };
    const Case cases[] = {
        {"partial delivery completing the order",
         [](LineCall& c) {
             c.set(4, "T").num(40, "3", 3).num(142, "10", 3).num(143, "7", 3).num(144, "100", 2).num(145, "66.67", 2);
         },
         "11.11", "33.33", "0"},
        {"partial delivery of 2",
         [](LineCall& c) {
             c.set(4, "T").num(40, "2", 3).num(142, "10", 3).num(143, "7", 3).num(144, "100", 2).num(145, "66.67", 2);
         },
         "10", "20.00", "0"},
        {"discounts into the price",
         [](LineCall& c) {
             c.set(4, "P").num(40, "3", 3).num(42, "10", 2).num(43, "1", 2).set(58, "S").num(59, "10", 2);
         },
         "8.1", "24.30", "0"},
        {"discounts to the discount value",
         [](LineCall& c) {
             c.set(4, "P").num(40, "2", 3).num(42, "10", 2).num(44, "10", 2).set(58, "N").num(59, "5", 2);
         },
         "10", "20.00", "2.90"},
        {"zero quantity: zero quotient",
         [](LineCall& c) { c.set(4, "P").num(40, "0", 3).num(42, "10", 2).set(58, "S"); }, "0", "0", "0"},
        {"zero order quantity", [](LineCall& c) { c.set(4, "T").num(40, "2", 3).num(144, "100", 2); }, "0",
         "0", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LineCall c = line();
        k.adjust(c);
        const RecordedCall row = stored(c);
        EXPECT_EQ(arg_value(row, 56, 9), Decimal::parse(k.unit_price));
        EXPECT_EQ(arg_value(row, 57, 2), Decimal::parse(k.line_value));
        EXPECT_EQ(arg_value(row, 73, 2), Decimal::parse(k.discount_value));
    }

    LineCall c = line();
    c.set(4, "P").num(40, "3", 3).num(42, "10", 2).num(43, "1", 2).set(58, "S").num(59, "10", 2);
    c.run('C');
    EXPECT_EQ(c.value(kGross), "30.00"_dec);
    EXPECT_EQ(c.value(kDiscounted), "27.00"_dec);
    EXPECT_EQ(c.value(kNet), "24.30"_dec);
    EXPECT_EQ(c.value(kDiscountTotal), "5.70"_dec);

    // A unit discount above the price: the discounted value is zero, not
    // its magnitude.
    LineCall over = line();
    over.set(4, "P").num(40, "2", 3).num(42, "10", 2).num(43, "12", 2).set(58, "N");
    over.run('C');
    EXPECT_EQ(over.value(kDiscounted), Decimal(0));
    EXPECT_EQ(over.value(kDiscountTotal), "20.00"_dec);
}

// The list price in a foreign currency at 5.0000, the order currency
// without a rate (taken as 1): 10.00, and the discount from the rate.
TEST_P(LineBuilder, ListPriceInForeignCurrency) {
    ScopedFake list(std::string(kListPrice), [](Args a) {
        text_store(a[5].bytes(), "US$  ");
        text_store(a[6].bytes(), "000000000200");
        text_store(a[7].bytes(), "00000");
        return 0;
    });
    LineCall c = line();
    c.set(4, "P").set(45, "S").set(47, "EUR  ").num(40, "1", 3).num(42, "3", 2).num(44, "10", 2);
    c.set(58, "N");
    c.run('C');
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.value(42), "10.00"_dec);
    EXPECT_EQ(c.value(43), "1.00"_dec);
    EXPECT_EQ(c.value(kLineValue), "10.00"_dec);
}

// Packages and weights, order-line observations and the limit of 99.
TEST_P(LineBuilder, PostingsOfALine) {
    LineCall c = line();
    c.set(4, "P").num(42, "1", 2).set(148, "N").set(99, "S").num(40, "10", 3).num(105, "4");
    c.num(104, "0.5", 3).num(102, "1", 3).num(101, "0.8", 3).set(103, "CX");
    c.run('C');
    ASSERT_EQ(packages_.calls().size(), 1u);
    const RecordedCall& p = packages_.calls()[0];
    EXPECT_EQ(arg(p, 1), "C");
    EXPECT_EQ(arg(p, 7), "00003");
    EXPECT_EQ(arg_value(p, 8, 3), "8.000"_dec);   // net: 0.800 x 10
    EXPECT_EQ(arg_value(p, 9, 3), "11.500"_dec);  // gross: 1.000 x 10 + 3 x 0.500

    struct Case {
        std::string_view quantity, per_package, packages;
    };
    for (const Case k : {Case{"8", "4", "00002"}, Case{"8", "0", "00001"}}) {
        packages_.clear();
        c.num(9, "0").num(40, k.quantity, 3).num(105, k.per_package);
        c.run('C');
        ASSERT_EQ(packages_.calls().size(), 1u);
        EXPECT_EQ(arg(packages_.calls()[0], 7), k.packages);
    }

    // Observation lines of the order line: 97 + 2 fits, 97 + 3 does not.
    for (const auto& [lines, result, after] : {std::tuple{"02", "00000", "99"}, std::tuple{"03", "00987", "97"}}) {
        const std::string count = lines;
        ScopedFake observations(std::string(kOrderLines), [count](Args a) {
            text_store(a[3].bytes(), count);
            return 0;
        });
        RecordingFake writer{std::string(kLineWriter)};
        LineCall o = line();
        o.set(4, "P").num(42, "1", 2).set(148, "N").set(150, "S").num(93, "97");
        LineCall(database()).run('N');
        o.run('C');
        EXPECT_EQ(o.result(), result);
        EXPECT_EQ(o.p(93), after);
        o.run('G');
        ASSERT_EQ(writer.calls().size(), 1u);
        EXPECT_EQ(arg(writer.calls()[0], 85), result == std::string_view("00000") ? lines : "00");
    }

    // A partial delivery adds three lines without a call; compute mode
    // posts nothing and leaves the counter.
    packages_.clear();
    LineCall t = line();
    t.set(4, "T").set(148, "N").num(93, "10");
    t.run('C');
    EXPECT_EQ(t.p(93), "13");
    LineCall compute = line();
    compute.set(4, "P").set(99, "S").set(150, "S").num(93, "10");
    compute.run('C');
    EXPECT_EQ(compute.p(93), "10");
    EXPECT_TRUE(packages_.calls().empty());
    EXPECT_TRUE(order_lines_.calls().empty());
    EXPECT_TRUE(collector_.calls().empty());
}

// The collector's first call failing: the counter advanced, the row stays
// empty and "G" skips it; the line-kind counters stay.
TEST_P(LineBuilder, RefusedByTheCollector) {
    ScopedFake refuse(std::string(kCollector), [](Args a) {
        text_store(a[11].bytes(), "00777");
        return 0;
    });
    RecordingFake writer{std::string(kLineWriter)};
    LineCall c = line();
    c.set(148, "N").set(154, "101");
    LineCall(database()).run('N');
    c.run('C');
    EXPECT_EQ(c.result(), "00777");
    EXPECT_EQ(c.p(9), "01");
    EXPECT_EQ(c.p(90), "00");
    c.result() = "00000";
    c.run('G');
    EXPECT_TRUE(writer.calls().empty());
    EXPECT_EQ(c.result(), "00000");
}

// A discount above the line's value (1,500.00 off 1,000.00 by a unit
// discount above the price) is refused: no line kept, the counter as it was.
TEST_P(LineBuilder, ADiscountAboveTheLineIsRefused) {
    struct Case {
        std::string_view name;
        void (*adjust)(LineCall&);
        std::string_view result;
    };
    const Case cases[] = {
        {"unit discount of 150.00 on 100.00", [](LineCall& c) { c.set(4, "I").num(43, "150", 2).set(58, "N"); },
         "01562"},
        {"a cent above", [](LineCall& c) { c.set(4, "I").num(43, "100.01", 2).set(58, "N"); }, "01562"},
        {"the whole line", [](LineCall& c) { c.set(4, "I").num(43, "100", 2).set(58, "N"); }, "00000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingFake writer{std::string(kLineWriter)};
        LineCall c = line();
        k.adjust(c);
        LineCall(database()).run('N');
        c.run('C');
        EXPECT_EQ(c.result(), k.result);
        const bool kept = k.result == "00000";
        EXPECT_EQ(c.p(9), kept ? "01" : "00");
        c.result() = "00000";
        c.run('G');
        EXPECT_EQ(writer.calls().size(), kept ? 1u : 0u);
    }
}

// "G" returns the first failure of its writers and still visits every row.
TEST_P(LineBuilder, StoreReturnsTheFirstWriterFailure) {
    RecordingFake writer(std::string(kLineWriter), [](Args a) {
        if (a[3].str() == "02") return -1;
        if (a[3].str() == "03") return -2;
        return 0;
    });
    LineCall c = line();
    c.run('N');
    for (int n = 0; n < 3; ++n) c.run('C');
    EXPECT_EQ(c.run('G'), -1);
    EXPECT_EQ(writer.calls().size(), 3u);
}

// Stock postings of "G": "3" for an outgoing product line, "4" for a
// partial delivery, none for an incoming invoice. A failed posting's code
// stays in RESULT-CODE when a later posting succeeds.
TEST_P(LineBuilder, StockPostings) {
    RecordingFake writer{std::string(kLineWriter)};
    RecordingFake stock{std::string(kStock), [](Args a) {
                            text_store(a[28].bytes(), a[5].str() == "01" ? "00555" : "00000");
                            return 0;
                        }};
    LineCall c = line();
    c.set(4, "P").num(42, "1", 2).set(94, "S").set(157, "S").set(16, "REF-1");
    c.run('N');
    c.run('C');
    c.run('C');
    c.set(35, "O");
    c.run('C');  // a charge line: stored, not posted
    c.num(6, "123");
    c.run('G');
    EXPECT_EQ(writer.calls().size(), 3u);
    ASSERT_EQ(stock.calls().size(), 2u);
    EXPECT_EQ(c.result(), "00555");
    const RecordedCall& first = stock.calls()[0];
    EXPECT_EQ(arg(first, 1), "3");
    EXPECT_EQ(arg(first, 5), "0000000123");
    EXPECT_EQ(arg(first, 14), "REF-1     ");
    EXPECT_EQ(arg(first, 19), "TR");
    EXPECT_EQ(arg_value(first, 21, 3), "10.000"_dec);

    stock.clear();
    LineCall t = line();
    t.set(4, "T").set(94, "S").num(142, "10", 3).num(144, "100", 2);
    t.run('N');
    t.run('C');
    t.run('G');
    ASSERT_EQ(stock.calls().size(), 1u);
    EXPECT_EQ(arg(stock.calls()[0], 1), "4");

    stock.clear();
    LineCall in = line();
    in.set(4, "P").set(5, "E").num(42, "1", 2).set(94, "S").set(157, "S");
    in.run('N');
    in.run('C');
    in.run('G');
    EXPECT_TRUE(stock.calls().empty());
}

// "N", three "C" and "G" under 123 insert lines 1 to 3 of invoice 123, on
// both back ends; a "C" with the counter at 99 answers 00987 and adds
// nothing.
TEST_P(LineBuilder, StoresThreeLinesUnderTheInvoiceNumber) {
    LineCall c = line();
    c.set(148, "N");
    c.run('N');
    for (const char* kind : {"P", "O", "S"}) {
        c.set(35, kind);
        c.run('C');
        EXPECT_EQ(c.result(), "00000");
    }
    EXPECT_EQ(c.p(9), "03");
    EXPECT_EQ(c.p(90) + c.p(91) + c.p(92), "010101");

    LineCall full = line();
    full.num(9, "99").set(148, "N");
    full.p(119) = "############";
    full.run('C');
    EXPECT_EQ(full.result(), "00987");
    EXPECT_EQ(full.p(9), "99");
    EXPECT_EQ(full.p(119), "############");

    c.num(6, "123");
    EXPECT_EQ(c.run('G'), 0);
    EXPECT_EQ(reported(), 0u);
    char lines[4];
    ASSERT_TRUE(db::read_one(ctx(), "SELECT COUNT(*) FROM VNDANFLN", {db::text(lines)}));
    EXPECT_EQ(Decimal::parse(std::string_view(lines, sizeof lines)), Decimal(3));
    for (const char* line : {"01", "02", "03"}) {
        char total[20];
        const std::string sql = std::string("SELECT ANFLN_VALOR_LINHA FROM VNDANFLN WHERE ANFLN_EMPRESA = '01' "
                                            "AND ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000000123' "
                                            "AND ANFLN_LINHA_NOTA = '") + line + "'";
        ASSERT_TRUE(db::read_one(ctx(), sql, {db::text(total)})) << line;
        EXPECT_EQ(Decimal::parse(std::string_view(total, sizeof total)), Decimal(1000)) << line;
    }
}

// Unit conversion: a factor other than 1 changes the stored quantity and
// the unit price, not the line value; an incoming invoice never asks.
TEST_P(LineBuilder, UnitConversion) {
    RecordingFake conversion(std::string(kConversion), [](Args a) {
        text_store(a[5].bytes(), "KG");
        text_store(a[6].bytes(), "000000025000000");  // 2.5
        text_store(a[11].bytes(), "00000");
        return 0;
    });
    LineCall c = line();
    c.set(4, "I").num(40, "4", 3).num(41, "10", 9);
    RecordedCall row = stored(c);
    EXPECT_EQ(arg(row, 15), "KG  ");
    EXPECT_EQ(arg_value(row, 54, 3), "10.000"_dec);
    EXPECT_EQ(arg_value(row, 56, 9), "4"_dec);
    EXPECT_EQ(arg_value(row, 57, 2), "40.00"_dec);

    conversion.clear();
    LineCall in = line();
    in.set(4, "I").set(5, "E").num(40, "4", 3).num(41, "10", 9);
    row = stored(in);
    EXPECT_TRUE(conversion.calls().empty());
    EXPECT_EQ(arg(row, 15), "UN  ");
    EXPECT_EQ(arg_value(row, 54, 3), "4.000"_dec);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(LineBuilder);

}  // namespace
}  // namespace erp::lkp::testing
