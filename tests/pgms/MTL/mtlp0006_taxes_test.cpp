// MTLP0006's tax side, driven directly over a data block and the line's
// program fields: the five taxes of a line and how the fiscal code's flags
// form their bases, the rounding of every result, the field checks, the
// fiscal-code and region checks with their routines as fakes, the code-table
// routines, and the totals check against the supplier's document. The item
// billing check reads the item register on both back ends.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0006_taxes.hpp"
#include "pgms/common/item_billing_call.hpp"
#include "routines/CBX/CBXP0030.hpp"
#include "routines/CHK/CHK00073.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/decimal.hpp"
#include "tests/pgms/MTL/screen_rig.hpp"
#include "tests/support/testdb.hpp"

namespace erp::mtl::mtlp0006_taxes_test {
namespace {

using namespace erp::literals;
using erp::mtl::testing::put_code;

// A block and the line's program fields with LineTaxes over them; the
// routine tail names company "01" and unit "UNID01".
class LineTaxesTest : public ::testing::Test {
public:
    LineTaxesTest() {
        // Every flag "N" but 31 and 32 ("S": the ICMS value stays in the
        // PIS and COFINS bases), every base percentage 100.
        w.settings.flags.set(std::string(48, 'N'));
        flag(31, 'S');
        flag(32, 'S');
        for (auto& pct : w.settings.shares) pct.set("100"_dec);
        w.settings.group.set("1102");
        w.header.group_same_state.set("1102");
        w.header.group_other_state.set("2102");
        w.header.group_abroad.set("3102");
        b.fields.fiscal_code.set("1102");
        b.fields.line.line_mode.set("A");
    }
    void flag(std::size_t position, char value) { w.settings.flags.data()[position - 1] = value; }
    std::string result() const { return b.head.result.str(); }
    bool run(std::string_view event) { return taxes.run(event); }
    // The line's rates: IPI 10 %, ICMS 18 %, PIS 1.65 %, COFINS 7.60 %, on an
    // item value of 1000.00.
    void usual_line() {
        b.fields.line.item_value.set("1000"_dec);
        b.note.line_rate_ipi.set("10"_dec);
        b.note.line_rate_icm.set("18"_dec);
        b.note.line_rate_pis.set("1.65"_dec);
        b.note.line_rate_cofins.set("7.60"_dec);
    }
    // Substitution levied: the note and the item carry it, flag 17 "S", a
    // reference rate of 18 %, an added value of 40 % and a rate of 18 %.
    void substitution() {
        w.header.note_st_flag.set("S");
        w.item_st_flag.set("S");
        flag(17, 'S');
        w.st_reference_rate.set("18"_dec);
        w.st_added_value_rate.set("40"_dec);
        b.note.line_rate_subt.set("18"_dec);
    }

    std::unique_ptr<Mtlp0006Block> block = std::make_unique<Mtlp0006Block>();
    Mtlp0006Block& b = *block;
    LineWork w;
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> database_type{"SYBASEANY"};
    char env[4] = {}, conn[4] = {};
    std::vector<std::string> reads;
    std::function<void()> on_read;
    LineTaxes taxes{b, w,
                    [this] {
                        return RoutineTail{arg(company), arg(unit), arg(database_type), ArgView{env, 4},
                                           ArgView{conn, 4}};
                    },
                    [this](std::string_view op) {
                        reads.emplace_back(op);
                        b.head.result.set(Decimal());
                        if (on_read) on_read();
                    }};
};

// ---------------------------------------------------------------- taxes

struct TaxCase {
    const char* name;
    std::vector<std::pair<std::size_t, char>> flags;
    bool substitution;
    // Expected bases and values: IPI, ICMS, ST, PIS, COFINS.
    const char* ipi[2];
    const char* icms[2];
    const char* st[2];
    const char* pis[2];
    const char* cofins[2];
};

TEST_F(LineTaxesTest, TheFlagsFormEachBaseFromTheItemValue) {
    const TaxCase cases[] = {
        {"plain", {}, false, {"1000", "100"}, {"1000", "180"}, {"0", "0"}, {"1000", "16.50"}, {"1000", "76"}},
        {"21 IPI in ICMS", {{21, 'S'}}, false, {"1000", "100"}, {"1100", "198"}, {"0", "0"}, {"1000", "16.50"},
         {"1000", "76"}},
        {"31 N takes ICMS off PIS only", {{31, 'N'}}, false, {"1000", "100"}, {"1000", "180"}, {"0", "0"},
         {"820", "13.53"}, {"1000", "76"}},
        {"32 N takes ICMS off COFINS only", {{32, 'N'}}, false, {"1000", "100"}, {"1000", "180"}, {"0", "0"},
         {"1000", "16.50"}, {"820", "62.32"}},
        {"22 IPI in PIS", {{22, 'S'}}, false, {"1000", "100"}, {"1000", "180"}, {"0", "0"}, {"1100", "18.15"},
         {"1000", "76"}},
        {"23 IPI in COFINS", {{23, 'S'}}, false, {"1000", "100"}, {"1000", "180"}, {"0", "0"}, {"1000", "16.50"},
         {"1100", "83.60"}},
        // Substitution: (1000 + IPI 100) + 40 % = 1540; 18 % of it less the
        // ICMS value 180 = 97.20.
        {"24 IPI in ST", {{24, 'S'}}, true, {"1000", "100"}, {"1000", "180"}, {"1540", "97.20"},
         {"1000", "16.50"}, {"1000", "76"}},
        {"24 blank is not N", {{24, ' '}}, true, {"1000", "100"}, {"1000", "180"}, {"1540", "97.20"},
         {"1000", "16.50"}, {"1000", "76"}},
        {"24 N keeps IPI out", {{24, 'N'}}, true, {"1000", "100"}, {"1000", "180"}, {"1400", "72"},
         {"1000", "16.50"}, {"1000", "76"}},
        {"4 S keeps IPI out whatever 24", {{4, 'S'}, {24, 'S'}}, true, {"1000", "100"}, {"1000", "180"},
         {"1400", "72"}, {"1000", "16.50"}, {"1000", "76"}},
        {"18 ST in PIS", {{24, 'S'}, {18, 'S'}}, true, {"1000", "100"}, {"1000", "180"}, {"1540", "97.20"},
         {"1097.20", "18.10"}, {"1000", "76"}},
        {"19 ST in COFINS", {{24, 'S'}, {19, 'S'}}, true, {"1000", "100"}, {"1000", "180"}, {"1540", "97.20"},
         {"1000", "16.50"}, {"1097.20", "83.39"}},
        {"all in, ICMS out", {{21, 'S'}, {22, 'S'}, {23, 'S'}, {24, 'S'}, {18, 'S'}, {19, 'S'}, {31, 'N'}, {32, 'N'}},
         true, {"1000", "100"}, {"1100", "198"}, {"1540", "79.20"}, {"981.20", "16.19"}, {"981.20", "74.57"}},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        b.note = NrmReaderRecord{};
        w.settings.flags.set(std::string(48, 'N'));
        flag(31, 'S');
        flag(32, 'S');
        for (auto [position, value] : c.flags) flag(position, value);
        usual_line();
        w.header.note_st_flag.clear();
        if (c.substitution) substitution();
        EXPECT_TRUE(run("INTEGRA-ITEM"));
        const NrmReaderRecord& n = b.note;
        EXPECT_EQ(n.line_base_ipi.value(), Decimal::parse(c.ipi[0]));
        EXPECT_EQ(n.line_value_ipi.value(), Decimal::parse(c.ipi[1]));
        EXPECT_EQ(n.line_base_icm.value(), Decimal::parse(c.icms[0]));
        EXPECT_EQ(n.line_value_icm.value(), Decimal::parse(c.icms[1]));
        EXPECT_EQ(n.line_base_subt.value(), Decimal::parse(c.st[0]));
        EXPECT_EQ(n.line_value_subt.value(), Decimal::parse(c.st[1]));
        EXPECT_EQ(n.line_base_pis.value(), Decimal::parse(c.pis[0]));
        EXPECT_EQ(n.line_value_pis.value(), Decimal::parse(c.pis[1]));
        EXPECT_EQ(n.line_base_cofins.value(), Decimal::parse(c.cofins[0]));
        EXPECT_EQ(n.line_value_cofins.value(), Decimal::parse(c.cofins[1]));
        EXPECT_EQ(result(), "00000");
    }
}

TEST_F(LineTaxesTest, TheBasePercentagesShareEachAmount) {
    usual_line();
    substitution();
    flag(24, 'S');
    w.settings.shares[static_cast<std::size_t>(BasePct::Ipi)].set("50"_dec);
    w.settings.shares[static_cast<std::size_t>(BasePct::Icms)].set("80"_dec);
    w.settings.shares[static_cast<std::size_t>(BasePct::St)].set("50"_dec);
    w.settings.shares[static_cast<std::size_t>(BasePct::Pis)].set("33.3333333"_dec);
    run("INTEGRA-ITEM");
    EXPECT_EQ(b.note.line_base_ipi.value(), "500"_dec);
    EXPECT_EQ(b.note.line_value_ipi.value(), "50"_dec);
    EXPECT_EQ(b.note.line_base_icm.value(), "800"_dec);
    EXPECT_EQ(b.note.line_value_icm.value(), "144"_dec);
    // (1000 + 50) + 40 % = 1470, half of it 735; 18 % = 132.30 less 144: the
    // ICMS value is the larger, so nothing is due.
    EXPECT_EQ(b.note.line_base_subt.value(), "735"_dec);
    EXPECT_EQ(b.note.line_value_subt.value(), "0"_dec);
    // 1000 x 33.3333333 % = 333.333333 -> 333.33.
    EXPECT_EQ(b.note.line_base_pis.value(), "333.33"_dec);
}

TEST_F(LineTaxesTest, ResultsAreRoundedHalfAwayFromZeroNotCut) {
    // 3.000 x 12.3456 = 37.0368 -> 37.04 (cut: 37.03); IPI 5 % of 37.04 =
    // 1.852 -> 1.85; ICMS 7.5 % = 2.778 -> 2.78 (cut 2.77).
    b.fields.line.received_qty.set("3"_dec);
    b.fields.line.unit_price.set("12.3456"_dec);
    b.note.line_rate_ipi.set("5"_dec);
    b.note.line_rate_icm.set("7.5"_dec);
    EXPECT_TRUE(run("CALCULA-ITEM"));
    EXPECT_EQ(b.fields.line.item_value.value(), "37.04"_dec);
    EXPECT_EQ(b.fields.line.saved_item_value.value(), "37.04"_dec);
    EXPECT_EQ(b.note.line_value_ipi.value(), "1.85"_dec);
    EXPECT_EQ(b.note.line_value_icm.value(), "2.78"_dec);
    // A half cent goes up: 10.10 x 5 % = 0.505 -> 0.51.
    b.note.line_base_ipi.set("10.10"_dec);
    run("CALC-VLR-IPI");
    EXPECT_EQ(b.note.line_value_ipi.value(), "0.51"_dec);
    // The substitution base is reused as stored: 714.29 + 40 % = 1000.006,
    // stored 1000.01; half of that is 500.005 -> 500.01 (from the unrounded
    // amount it would be 500.003 -> 500.00).
    substitution();
    b.fields.line.item_value.set("714.29"_dec);
    w.settings.shares[static_cast<std::size_t>(BasePct::St)].set("50"_dec);
    b.note.line_rate_ipi.set(Decimal());
    b.note.line_rate_icm.set(Decimal());
    b.note.line_rate_subt.set("10"_dec);
    run("INTEGRA-ITEM");
    EXPECT_EQ(b.note.line_base_subt.value(), "500.01"_dec);
    EXPECT_EQ(b.note.line_value_subt.value(), "50.00"_dec);  // 50.001
}

TEST_F(LineTaxesTest, TheSubstitutionValueIsZeroWithoutBaseOrWhenTheIcmsIsLarger) {
    b.note.line_rate_subt.set("18"_dec);
    b.note.line_value_icm.set("50"_dec);
    b.note.line_value_subt.set("9"_dec);
    run("CALC-VLR-SUBT");
    EXPECT_EQ(b.note.line_value_subt.value(), "0"_dec) << "zero base";
    // 18 % of 200 = 36, less an ICMS value of 50: zero, not 14.
    b.note.line_base_subt.set("200"_dec);
    run("CALC-VLR-SUBT");
    EXPECT_EQ(b.note.line_value_subt.value(), "0"_dec) << "ICMS larger";
    b.note.line_base_subt.set("500"_dec);
    run("CALC-VLR-SUBT");
    EXPECT_EQ(b.note.line_value_subt.value(), "40"_dec);
}

TEST_F(LineTaxesTest, WithoutAnyOfTheFourConditionsTheSubstitutionFieldsStay) {
    const std::function<void()> unmet[] = {
        [this] { w.st_reference_rate.set(Decimal()); },
        [this] { w.header.note_st_flag.set("N"); },
        [this] { w.item_st_flag.set("N"); },
        [this] { flag(17, 'N'); },
    };
    for (const auto& unset : unmet) {
        usual_line();
        substitution();
        unset();
        b.note.line_base_subt.set("5"_dec);
        b.note.line_value_subt.set("1"_dec);
        EXPECT_FALSE(taxes.substitution_applies());
        run("INTEGRA-ITEM");
        EXPECT_EQ(b.note.line_base_subt.value(), "5"_dec);
        EXPECT_EQ(b.note.line_value_subt.value(), "1"_dec);
    }
}

TEST_F(LineTaxesTest, AFlagNeitherSNorNLeavesTheBaseAndStillComputesTheValue) {
    usual_line();
    flag(31, ' ');
    flag(23, 'X');
    b.note.line_base_pis.set("123.45"_dec);
    b.note.line_base_cofins.set("200"_dec);
    run("INTEGRA-ITEM");
    EXPECT_EQ(b.note.line_base_pis.value(), "123.45"_dec);
    EXPECT_EQ(b.note.line_value_pis.value(), "2.04"_dec);  // 2.036925
    EXPECT_EQ(b.note.line_base_cofins.value(), "200"_dec);
    EXPECT_EQ(b.note.line_value_cofins.value(), "15.20"_dec);
}

TEST_F(LineTaxesTest, EachIntegrateEventRedoesOnlyTheTaxesAfterItsOwn) {
    flag(21, 'S');
    flag(31, 'N');
    flag(18, 'S');
    flag(24, 'S');
    substitution();
    usual_line();
    // The user typed IPI 30 on a base of 300.
    b.note.line_base_ipi.set("300"_dec);
    b.note.line_value_ipi.set("30"_dec);
    run("INTEGRA-IPI");
    EXPECT_EQ(b.note.line_base_ipi.value(), "300"_dec);
    EXPECT_EQ(b.note.line_value_ipi.value(), "30"_dec);
    EXPECT_EQ(b.note.line_base_icm.value(), "1030"_dec);  // the typed IPI value flows in
    EXPECT_EQ(b.note.line_value_icm.value(), "185.40"_dec);
    EXPECT_EQ(b.note.line_base_subt.value(), "1442"_dec);  // 1030 + 40 %
    // Typed ICMS: substitution, PIS and COFINS follow it.
    b.note.line_base_icm.set("100"_dec);
    b.note.line_value_icm.set("10"_dec);
    run("INTEGRA-ICMS");
    EXPECT_EQ(b.note.line_base_icm.value(), "100"_dec);
    EXPECT_EQ(b.note.line_value_icm.value(), "10"_dec);
    EXPECT_EQ(b.note.line_value_subt.value(), "249.56"_dec);  // 1442 x 18 % - 10
    EXPECT_EQ(b.note.line_base_pis.value(), "1239.56"_dec);   // 1000 - 10 + 249.56
    // Typed substitution: only PIS and COFINS follow.
    b.note.line_base_subt.set("7"_dec);
    b.note.line_value_subt.set("100"_dec);
    run("INTEGRA-SUBT");
    EXPECT_EQ(b.note.line_base_subt.value(), "7"_dec);
    EXPECT_EQ(b.note.line_value_subt.value(), "100"_dec);
    EXPECT_EQ(b.note.line_base_icm.value(), "100"_dec);
    EXPECT_EQ(b.note.line_base_pis.value(), "1090"_dec);  // 1000 - 10 + 100
    EXPECT_EQ(b.note.line_base_cofins.value(), "1000"_dec);
}

TEST_F(LineTaxesTest, EventsRunOnlyWhileTheResultIsClear) {
    usual_line();
    b.head.result.set(Decimal(313));
    EXPECT_TRUE(run("INTEGRA-ITEM"));
    EXPECT_TRUE(b.note.line_base_ipi.value().is_zero());
    EXPECT_EQ(result(), "00313");
    b.head.result.set(Decimal());
    EXPECT_TRUE(run("INTEGRA-ITEM      "));  // as the event field holds it
    EXPECT_EQ(b.note.line_base_ipi.value(), "1000"_dec);
    EXPECT_FALSE(run("MONTA-NRM"));
    EXPECT_FALSE(run("NUMERO-NRM"));
}

// ---------------------------------------------------------------- field checks

struct CheckCase {
    const char* event;
    std::function<void(LineTaxesTest&)> setup;
    const char* expected;
};

TEST_F(LineTaxesTest, FieldChecks) {
    auto base = [](auto member, const char* v) {
        return [=](LineTaxesTest& t) { (t.b.note.*member).set(Decimal::parse(v)); };
    };
    using N = NrmReaderRecord;
    const CheckCase cases[] = {
        {"VLR-ITEM-NRM", [](LineTaxesTest& t) { t.flag(11, 'S'); }, "00284"},
        {"VLR-ITEM-NRM", [](LineTaxesTest&) {}, "00000"},
        {"VLR-ITEM-NRM1", [](LineTaxesTest& t) { t.b.fields.line.item_value.set("1"_dec); }, "00313"},
        {"VLR-ITEM-NRM1", [](LineTaxesTest&) {}, "00000"},
        {"BASE-IPI-NRM", [](LineTaxesTest& t) { t.flag(20, 'S'); }, "00214"},
        {"BASE-IPI-NRM", [](LineTaxesTest&) {}, "00000"},
        {"PERC-IPI-NRM", base(&N::line_base_ipi, "1"), "00316"},
        {"VALOR-IPI-NRM", base(&N::line_base_ipi, "1"), "00317"},
        {"VALOR-IPI-NRM", base(&N::line_rate_ipi, "1"), "00317"},
        {"VALOR-IPI-NRM", [](LineTaxesTest&) {}, "00000"},
        {"BASE-ICMS-NRM", [](LineTaxesTest& t) { t.flag(30, 'S'); }, "00213"},
        {"PERC-ICMS-NRM", base(&N::line_base_icm, "1"), "00318"},
        {"PERC-ICMS-NRM", [](LineTaxesTest&) {}, "00000"},
        {"VALOR-ICMS-NRM", base(&N::line_rate_icm, "1"), "00319"},
        {"BASE-SUBT-NRM", [](LineTaxesTest& t) { t.substitution(); }, "01038"},
        {"BASE-SUBT-NRM", [](LineTaxesTest&) {}, "00000"},
        {"PERC-SUBT-NRM", base(&N::line_base_subt, "1"), "01036"},
        {"VALOR-SUBT-NRM", base(&N::line_base_subt, "1"), "01037"},
        {"VALOR-SUBT-NRM", [](LineTaxesTest&) {}, "00000"},
        {"BASE-PIS-NRM", [](LineTaxesTest& t) { t.flag(38, 'S'); }, "00849"},
        {"PERC-PIS-NRM", base(&N::line_base_pis, "1"), "00850"},
        {"VALOR-PIS-NRM", base(&N::line_rate_pis, "1"), "00851"},
        {"BASE-COF-NRM", [](LineTaxesTest& t) { t.flag(43, 'S'); }, "00963"},
        {"PERC-COF-NRM", base(&N::line_base_cofins, "1"), "00964"},
        {"VLR-COF-NRM", base(&N::line_base_cofins, "1"), "00965"},
        {"VLR-COF-NRM", [](LineTaxesTest&) {}, "00000"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.event);
        b.note = NrmReaderRecord{};
        b.fields.line = CurrentLine{};
        b.head.result.set(Decimal());
        w.settings.flags.set(std::string(48, 'N'));
        w.header.note_st_flag.clear();
        c.setup(*this);
        EXPECT_TRUE(run(c.event));
        EXPECT_EQ(result(), c.expected);
    }
}

TEST_F(LineTaxesTest, TheSavedValueCheckRunsWhateverTheResult) {
    b.fields.line.item_value.set("2"_dec);
    b.head.result.set(Decimal(1340));
    run("VLR-ITEM-NRM1");
    EXPECT_EQ(result(), "00313");
    b.head.result.set(Decimal(1340));
    run("VLR-ITEM-NRM");  // any other check waits for a clear result
    EXPECT_EQ(result(), "01340");
}

// ---------------------------------------------------------------- fiscal code

// CHK00165 answering the settings the test holds, CHK00073 and CHK00171
// answering their codes.
class FiscalCodeTest : public LineTaxesTest {
public:
    FiscalCodeTest() {
        flags = std::string(48, 'N');
        flags[1] = 'S';   // 2: the code may be used
        flags[9] = 'S';   // 10: no region check
        w.loaded_flag5.set("N");
        w.loaded_flag13.set("N");
    }
    RecordingFake settings{routines::CHK00165, [this](Args a) {
                               text_store(a[4].bytes(), group);
                               for (std::size_t i = 0; i < 48; ++i) a[8 + i].data[0] = flags[i];
                               for (std::size_t i = 0; i < 5; ++i) text_store(a[56 + i].bytes(), "1000000000");
                               put_code(a[62], settings_answer);
                               return 0;
                           }};
    RecordingFake billing{routines::CHK00073, [this](Args a) {
                              put_code(a[29], billing_answer);
                              return 0;
                          }};
    RecordingFake proposal{routines::CHK00171, [this](Args a) {
                               if (proposal_answer == 0) {
                                   text_store(a[5].bytes(), "70");
                                   text_store(a[8].bytes(), "60");
                                   text_store(a[13].bytes(), "180000000");
                                   text_store(a[14].bytes(), "0400000000");
                               }
                               put_code(a[17], proposal_answer);
                               return 0;
                           }};
    std::string flags;
    std::string group = "1102";
    int settings_answer = 0, billing_answer = 0, proposal_answer = 0;
};

struct FiscalCase {
    const char* name;
    std::function<void(FiscalCodeTest&)> setup;
    const char* expected;
};

TEST_F(FiscalCodeTest, ChecksOfTheFiscalCode) {
    auto f = [](std::size_t position, char v) { return [=](FiscalCodeTest& t) { t.flags[position - 1] = v; }; };
    auto line = [](auto&& change) { return [=](FiscalCodeTest& t) { change(t.b.fields.line); }; };
    const FiscalCase cases[] = {
        {"accepted", [](FiscalCodeTest&) {}, "00000"},
        {"not registered", [](FiscalCodeTest& t) { t.settings_answer = 3; }, "00003"},
        {"inactive", f(2, 'N'), "00840"},
        {"needs an order, independent line",
         [](FiscalCodeTest& t) {
             t.flags[2] = 'S';
             t.b.fields.line.line_kind.set("I");
         },
         "00312"},
        {"needs an order, order line",
         [](FiscalCodeTest& t) {
             t.flags[2] = 'S';
             t.b.fields.line.line_kind.set("C");
         },
         "00000"},
        {"needs an order, new independent line",
         [](FiscalCodeTest& t) {
             t.flags[2] = 'S';
             t.b.fields.line.line_mode.set("I");
             t.b.fields.line.line_kind.set("C");
             t.b.fields.line.new_line_choice.set("FI");
         },
         "00312"},
        {"not a return, generated invoice", [](FiscalCodeTest& t) { t.b.fields.generated_number.set("7"_dec); },
         "01820"},
        {"not a return, returned quantity", line([](CurrentLine& l) { l.returned_qty.set("1"_dec); }), "01821"},
        {"a return with an inspection report",
         [](FiscalCodeTest& t) {
             t.flags[4] = 'S';
             t.w.loaded_flag5.set("S");
             t.b.fields.line.inspection_number.set("9"_dec);
         },
         "01827"},
        {"return flag changed on a confirmed line",
         [](FiscalCodeTest& t) {
             t.flags[4] = 'S';
             t.b.fields.line.confirmed_qty.set("1"_dec);
         },
         "01649"},
        {"stock flag changed on a confirmed line",
         [](FiscalCodeTest& t) {
             t.flags[12] = 'S';
             t.b.fields.line.confirmation_date.set("1012024"_dec);
         },
         "00283"},
        {"stock flag changed on an unconfirmed line", f(13, 'S'), "00000"},
        {"service line with an inspection report",
         line([](CurrentLine& l) {
             l.item_service_flag.set("S");
             l.inspection_number.set("9"_dec);
         }),
         "02091"},
        {"return without billing data",
         [](FiscalCodeTest& t) {
             t.flags[4] = 'S';
             t.w.loaded_flag5.set("S");
             t.billing_answer = 5;
         },
         "01149"},
        {"return with billing data",
         [](FiscalCodeTest& t) {
             t.flags[4] = 'S';
             t.w.loaded_flag5.set("S");
         },
         "00000"},
        {"group not for entries", [](FiscalCodeTest& t) { t.group = "5102"; }, "01177"},
        {"group of another state", [](FiscalCodeTest& t) { t.group = "2102"; }, "00000"},
        // A new line skips every check of an existing line.
        {"new line skips the existing-line checks",
         [](FiscalCodeTest& t) {
             t.flags[4] = 'S';
             t.flags[12] = 'S';
             t.b.fields.line.line_mode.set("I");
             t.b.fields.generated_number.set("7"_dec);
             t.b.fields.line.inspection_number.set("9"_dec);
             t.b.fields.line.confirmed_qty.set("1"_dec);
             t.b.fields.line.item_service_flag.set("S");
         },
         "00000"},
    };
    for (const FiscalCase& c : cases) {
        SCOPED_TRACE(c.name);
        flags = std::string(48, 'N');
        flags[1] = 'S';
        flags[9] = 'S';
        group = "1102";
        settings_answer = billing_answer = proposal_answer = 0;
        b.fields = Mtlp0006Fields{};
        b.fields.fiscal_code.set("1102");
        b.fields.line.line_mode.set("A");
        w.loaded_flag5.set("N");
        w.loaded_flag13.set("N");
        b.head.result.set(Decimal());
        c.setup(*this);
        EXPECT_TRUE(run("COD-FISCAL6"));
        EXPECT_EQ(result(), c.expected);
    }
}

TEST_F(FiscalCodeTest, TheSettingsComeBackWholeAndTheRoutinesGetTheLine) {
    flags[4] = 'S';
    w.loaded_flag5.set("S");
    b.fields.line.item_code.set("PARAFUSO-10");
    run("COD-FISCAL6");
    ASSERT_EQ(settings.calls().size(), 1u);
    const auto& s = settings.calls()[0].args;
    ASSERT_EQ(s.size(), 68u);
    EXPECT_EQ(s[0], "1");
    EXPECT_EQ(s[1], "1102");
    EXPECT_EQ(s[63], "01");
    EXPECT_EQ(s[64], "UNID01  ");
    EXPECT_EQ(w.settings.flags.str(), flags);
    EXPECT_EQ(w.settings.group.str(), "1102");
    EXPECT_EQ(w.settings.shares[4].value(), "100"_dec);
    ASSERT_EQ(billing.calls().size(), 1u);
    const auto& c = billing.calls()[0].args;
    ASSERT_EQ(c.size(), 35u);
    EXPECT_EQ(c[0], "3");
    EXPECT_EQ(c[1], "PARAFUSO-10     ");
    EXPECT_TRUE(proposal.calls().empty()) << "an existing line keeps its taxation";
}

TEST_F(FiscalCodeTest, ANewLineTakesTheProposedTaxationAndAFailedProposalIsCleared) {
    b.fields.line.line_mode.set("I");
    b.fields.line.icms_taxation.set("00");
    b.fields.line.fiscal_class.set("7318.15.00");
    b.fields.line.pis_situation.set("50");
    run("COD-FISCAL6");
    EXPECT_EQ(result(), "00000");
    EXPECT_EQ(b.fields.line.icms_taxation.str(), "60");
    EXPECT_EQ(w.st_reference_rate.value(), "18"_dec);
    EXPECT_EQ(w.st_added_value_rate.value(), "40"_dec);
    ASSERT_EQ(proposal.calls().size(), 1u);
    EXPECT_EQ(proposal.calls()[0].args[1], "7318.15.00     ");
    EXPECT_EQ(proposal.calls()[0].args[2], "1102");
    EXPECT_EQ(proposal.calls()[0].args[5], "50");
    EXPECT_EQ(b.fields.line.pis_situation.str(), "50") << "only the taxation and the two rates are taken";

    b.fields.line.icms_taxation.set("00");
    proposal_answer = 3;
    run("COD-FISCAL6");
    EXPECT_EQ(result(), "00000");
    EXPECT_EQ(b.fields.line.icms_taxation.str(), "00");
}

TEST_F(LineTaxesTest, RegionOfTheFiscalCode) {
    struct Case {
        const char* supplier_state;
        const char* supplier_country;
        const char* group;
        const char* expected;
    };
    const Case cases[] = {
        {"SP", "BR ", "1102", "00000"}, {"SP", "BR ", "2102", "01315"}, {"RJ", "BR ", "2102", "00000"},
        {"RJ", "BR ", "1102", "01316"}, {"EX", "US ", "3102", "00000"}, {"EX", "US ", "2102", "01317"},
    };
    b.fields.company_state.set("SP");
    w.header.company_country.set("BR");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.supplier_state) + " " + c.group);
        b.head.result.set(Decimal());
        b.note.supplier_state.set(c.supplier_state);
        w.header.supplier_country.set(c.supplier_country);
        w.settings.group.set(c.group);
        flag(10, 'N');
        run("COD-FISCAL61");
        EXPECT_EQ(result(), c.expected);
        b.head.result.set(Decimal());
        flag(10, 'S');
        run("COD-FISCAL61");
        EXPECT_EQ(result(), "00000") << "a code free of region";
    }
}

// ---------------------------------------------------------------- code checks

TEST_F(LineTaxesTest, CodeChecksKeepTheDescriptionsOrGiveTheirMessage) {
    b.fields.line.icms_origin.set("1");
    run("COD-ORIGEM");
    EXPECT_EQ(result(), "00000");
    EXPECT_EQ(latin1_to_utf8(w.origin_description.trimmed()),
              "Estrangeira - Importação direta, exceto a indicada no código 6");
    b.fields.line.ipi_situation.set("49");
    run("SIT-TRIB-IPI");
    EXPECT_EQ(w.ipi_situation_description.trimmed(), "Outras Entradas");
    b.fields.line.pis_situation.set("50");
    run("SIT-TRIB-PIS");
    EXPECT_EQ(latin1_to_utf8(w.pis_situation_description.trimmed()),
              "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno");
    b.fields.line.cofins_situation.set("98");
    run("SIT-TRIB-COF");
    EXPECT_EQ(latin1_to_utf8(w.cofins_situation_description.trimmed()), "Outras Operações de Entrada");

    b.fields.line.icms_origin.set("9");
    run("COD-ORIGEM");
    EXPECT_EQ(result(), "01325");
    const char* unknown[][2] = {{"SIT-TRIB-IPI", "06"}, {"SIT-TRIB-PIS", "10"}, {"SIT-TRIB-COF", "  "}};
    for (const auto& [event, code] : unknown) {
        SCOPED_TRACE(event);
        b.head.result.set(Decimal());
        b.fields.line.ipi_situation.set(code);
        b.fields.line.pis_situation.set(code);
        b.fields.line.cofins_situation.set(code);
        run(event);
        EXPECT_EQ(result(), "01438");
    }
}

TEST_F(LineTaxesTest, TheTaxationCheckHandsTheScreensOptionLetterAndList) {
    RecordingFake list{routines::CBXP0030, [](Args a) {
                           text_store(a[2].bytes(), "Tributada e com cobranca do ICMS por ST");
                           put_code(a[6], 0);
                           return 0;
                       }};
    b.head.option1.set("V");
    b.fields.line.icms_taxation.set("10");
    run("COD-TRIBUTACAO");
    ASSERT_EQ(list.calls().size(), 1u);
    EXPECT_EQ(list.calls()[0].args[0], "V");
    EXPECT_EQ(list.calls()[0].args[1], "10");
    EXPECT_EQ(list.calls()[0].args.size(), 10u);
    EXPECT_EQ(w.taxation_description.trimmed(), "Tributada e com cobranca do ICMS por ST");
}

// ---------------------------------------------------------------- totals

TEST_F(LineTaxesTest, TotalsCheck) {
    auto document = [this](std::size_t i, const char* v) { b.fields.loaded_totals[i].set(Decimal::parse(v)); };
    // Nothing unless the option asks for it.
    b.fields.difference_option.set("0");
    b.head.result.set(Decimal(1340));
    document(0, "5");
    EXPECT_TRUE(run("DIFERENCAS"));
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(result(), "01340");

    // No saved lines: the sums stay zero and the document is compared with
    // zeros, whatever RESULT-CODE held.
    b.fields.difference_option.set("1");
    run("DIFERENCAS");
    EXPECT_EQ(reads, std::vector<std::string>{"DIFERENCAS"});
    EXPECT_EQ(result(), "00286");
    document(0, "0");
    run("DIFERENCAS");
    EXPECT_EQ(result(), "00000");

    // The reader's sums against the document, field by field; ISS alone
    // differing gives nothing.
    on_read = [this] {
        b.note.total_base_pis.set("100"_dec);
        b.note.total_base_iss.set("50"_dec);
        b.note.total_value_iss.set("5"_dec);
        b.note.nrm_value_invoice.set("1234"_dec);
        b.note.total_value_material.set("1000"_dec);
    };
    document(0, "100");
    document(12, "1234");
    document(13, "1000");
    run("DIFERENCAS");
    EXPECT_EQ(result(), "00000") << "ISS not compared";
    const std::size_t compared[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13};
    for (std::size_t i : compared) {
        SCOPED_TRACE(i);
        const Decimal kept = b.fields.loaded_totals[i].value();
        b.fields.loaded_totals[i].set(kept + "0.01"_dec);
        run("DIFERENCAS");
        EXPECT_EQ(result(), "00286");
        b.fields.loaded_totals[i].set(kept);
    }
}

// ---------------------------------------------------------------- CHK00073

class ItemBilling : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO) VALUES ('PARAFUSO-10     ', 'PARAFUSO');";
    }
};

TEST_P(ItemBilling, ARegisteredItemHasBillingData) {
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> type{"SYBASEANY"};
    char env[4], conn[4];
    std::memcpy(env, db->env_handle, 4);
    std::memcpy(conn, db->conn_handle, 4);
    for (const auto& [item, expected] : {std::pair{"PARAFUSO-10", "00000"}, std::pair{"PREGO", "00005"}}) {
        SCOPED_TRACE(item);
        Text<1> three("3");
        Text<16> code(item);
        Num<5> result;
        pgms::ItemBillingAnswers answers;
        pgms::call_item_billing(
            answers.call(three, code, result, {arg(company), arg(unit), arg(type), arg(env), arg(conn)}));
        EXPECT_EQ(result.str(), expected);
    }
}
ERP_DB_TEST_ON_BOTH_BACKENDS(ItemBilling);

}  // namespace
}  // namespace erp::mtl
