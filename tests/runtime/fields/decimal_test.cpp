#include "runtime/fields/decimal.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace erp::decimal_test {
namespace {

TEST(Decimal, ParsesAndPrintsText) {
    struct Case {
        const char* text;
        const char* printed;
        int scale;
    };
    const Case cases[] = {
        {"-150.5", "-150.5", 1}, {"1234", "1234", 0}, {".50", "0.50", 2},  {"+3", "3", 0},
        {"-0.001", "-0.001", 3}, {"7.", "7", 0},      {" 42 ", "42", 0},   {"000120.0", "120.0", 1},
        {"-0", "0", 0},
        // Around 64-bit units: 19 significant digits read straight, 20 not.
        {"-9999999999999999999", "-9999999999999999999", 0}, {"18446744073709551615", "18446744073709551615", 0},
        {"00000000001234567890.123456789", "1234567890.123456789", 9},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001", 28},
        {"123456789012345678901234567890.5", "123456789012345678901234567890.5", 1},
    };
    for (const auto& c : cases) {
        Decimal d = Decimal::parse(c.text);
        EXPECT_EQ(d.str(), c.printed) << c.text;
        EXPECT_EQ(d.scale(), c.scale) << c.text;
    }
    for (const char* bad : {"", " ", "-", ".", "1.2.3", "12a", "1 2", "--1", "1e5"})
        EXPECT_THROW(Decimal::parse(bad), std::invalid_argument) << '"' << bad << '"';
}

TEST(Decimal, TruncatesAndRoundsHalfAwayFromZero) {
    struct Case {
        const char* value;
        int decimals;
        const char* truncated;
        const char* rounded;
    };
    const Case cases[] = {
        {"0.125", 2, "0.12", "0.13"},   {"-0.125", 2, "-0.12", "-0.13"}, {"0.124", 2, "0.12", "0.12"},
        {"1.5", 0, "1", "2"},           {"-1.5", 0, "-1", "-2"},         {"-1.49", 0, "-1", "-1"},
        {"0.995", 2, "0.99", "1.00"},   {"-0.995", 2, "-0.99", "-1.00"}, {"1.5", 3, "1.500", "1.500"},
        {"-0.004", 2, "0.00", "0.00"},  {"99.9999", 3, "99.999", "100.000"},
    };
    for (const auto& c : cases) {
        Decimal d = Decimal::parse(c.value);
        EXPECT_EQ(d.truncated(c.decimals).str(), c.truncated) << c.value;
        EXPECT_EQ(d.rounded(c.decimals).str(), c.rounded) << c.value;
        EXPECT_EQ(d.rounded(c.decimals).scale(), c.decimals) << c.value;
    }
}

TEST(Decimal, DividesToTheDecimalsAsked) {
    struct Case {
        const char* a;
        const char* b;
        int decimals;
        Rounding mode;
        const char* quotient;
    };
    const auto T = Rounding::truncate;
    const auto R = Rounding::half_away_from_zero;
    const Case cases[] = {
        {"100.00", "3", 2, T, "33.33"},  {"2.00", "3", 2, R, "0.67"},  {"2.00", "3", 2, T, "0.66"},
        {"-1.00", "8", 2, R, "-0.13"},   {"-1.00", "8", 2, T, "-0.12"}, {"-7", "2", 0, T, "-3"},
        {"-7", "2", 0, R, "-4"},         {"7", "-2", 0, R, "-4"},       {"10", "0.4", 0, T, "25"},
        {"1", "3", 10, T, "0.3333333333"}, {"0.001", "1000", 2, T, "0.00"}, {"123.456", "0.001", 1, T, "123456.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(divide(Decimal::parse(c.a), Decimal::parse(c.b), c.decimals, c.mode).str(), c.quotient)
            << c.a << " / " << c.b;
    EXPECT_THROW(divide(1, 0, 2), std::domain_error);
    EXPECT_THROW(divide(1, "0.00"_dec, 2, Rounding::half_away_from_zero), std::domain_error);
}

TEST(Decimal, ArithmeticIsExactBeyondFortySevenDigits) {
    Decimal a = "12345678901234567890.123456"_dec;
    Decimal b = "98765432109876543210.987654"_dec;
    Decimal p = a * b;
    EXPECT_EQ(p.str(), "1219326311370217952261850245447340371333.485751812224");
    EXPECT_EQ(divide(p, b, 6), a);
    EXPECT_EQ((p - p + a).str(), "12345678901234567890.123456000000");
    EXPECT_EQ(("0.1"_dec + "0.2"_dec).str(), "0.3");
    EXPECT_EQ((Decimal(5) - "5.25"_dec).str(), "-0.25");
    EXPECT_EQ((-"3.5"_dec * "-2"_dec).str(), "7.0");
}

TEST(Decimal, OverflowThrowsInsteadOfWrapping) {
    Decimal big = Decimal(pow10(70), 0);
    EXPECT_THROW(big * big, std::overflow_error);
    Decimal max = Decimal(pow10(76) * 11, 0);  // about 1.1e77, near the top of 256 bits
    EXPECT_THROW(max + max, std::overflow_error);
    EXPECT_THROW(max.truncated(1), std::overflow_error);
    EXPECT_THROW(divide(max, "0.1"_dec, 0), std::overflow_error);
    EXPECT_THROW(Decimal::parse(std::string(80, '9')), std::overflow_error);
    EXPECT_THROW(Decimal(1, Decimal::max_scale + 1), std::overflow_error);
    EXPECT_THROW("1.5"_dec.rounded(-1), std::overflow_error);
}

TEST(Decimal, ComparesByValueWhateverTheScale) {
    EXPECT_EQ("1.50"_dec, "1.5"_dec);
    EXPECT_EQ("0.000"_dec, Decimal(0));
    EXPECT_LT("-0.01"_dec, Decimal(0));
    EXPECT_LT("2.09"_dec, "2.1"_dec);
    EXPECT_GT("-2.09"_dec, "-2.1"_dec);
    EXPECT_TRUE("-3"_dec.is_negative());
    EXPECT_EQ("-3.25"_dec.abs(), "3.25"_dec);
}

// A sum or difference has the larger scale of the two, also when one of
// them is zero (which is passed over).
TEST(Decimal, ZeroAddedKeepsTheLargerScale) {
    const struct {
        const char *a, *b, *sum, *difference;
    } cases[] = {
        {"1.5", "0.00", "1.50", "1.50"},   {"1.50", "0", "1.50", "1.50"},    {"0", "1.5", "1.5", "-1.5"},
        {"0.000", "-1.5", "-1.500", "1.500"}, {"0.00", "0.000", "0.000", "0.000"}, {"-2", "0", "-2", "-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Decimal::parse(c.a) + Decimal::parse(c.b)).str(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ((Decimal::parse(c.a) - Decimal::parse(c.b)).str(), c.difference) << c.a << " - " << c.b;
    }
}

// Values whose units fit 64 bits take shortcuts; around 2^64 and at twenty
// digits of scale the same answers must come from the wide arithmetic.
TEST(Decimal, SixtyFourBitShortcutsAgreeAtTheirLimits) {
    struct Sum {
        const char *a, *b, *sum, *difference;
    };
    const Sum sums[] = {
        {"-1.5", "0.25", "-1.25", "-1.75"},
        {"1.5", "-1.50", "0.00", "3.00"},
        {"0.1", "0.25", "0.35", "-0.15"},
        {"18446744073709551615", "0.1", "18446744073709551615.1", "18446744073709551614.9"},
        {"1844674407370955161.5", "0.01", "1844674407370955161.51", "1844674407370955161.49"},
        {"1", "0.00000000000000000001", "1.00000000000000000001", "0.99999999999999999999"},
    };
    for (const auto& c : sums) {
        EXPECT_EQ((Decimal::parse(c.a) + Decimal::parse(c.b)).str(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ((Decimal::parse(c.a) - Decimal::parse(c.b)).str(), c.difference) << c.a << " - " << c.b;
    }

    EXPECT_EQ("-0.00"_dec, Decimal(0));
    EXPECT_LT("18446744073709551615"_dec, "18446744073709551615.5"_dec);
    EXPECT_GT("-18446744073709551615"_dec, "-18446744073709551615.5"_dec);
    EXPECT_LT("-2.5"_dec, "-2.49"_dec);
    EXPECT_GT("0.001"_dec, "-5"_dec);

    struct Cut {
        const char* value;
        int decimals;
        const char *truncated, *rounded;
    };
    const Cut cuts[] = {
        {"1.8446744073709551615", 0, "1", "2"},
        {"-0.9999999999999999999", 0, "0", "-1"},
        {"0.18446744073709551615", 0, "0", "0"},
        {"0.18446744073709551615", 1, "0.1", "0.2"},
        {"-0.05", 1, "0.0", "-0.1"},
        {"18446744073709551615", 2, "18446744073709551615.00", "18446744073709551615.00"},
    };
    for (const auto& c : cuts) {
        EXPECT_EQ(Decimal::parse(c.value).truncated(c.decimals).str(), c.truncated) << c.value;
        EXPECT_EQ(Decimal::parse(c.value).rounded(c.decimals).str(), c.rounded) << c.value;
    }

    EXPECT_EQ(divide("18446744073709551615"_dec, "0.5"_dec, 2).str(), "36893488147419103230.00");
    EXPECT_EQ(divide("-18446744073709551615"_dec, "7"_dec, 0, Rounding::half_away_from_zero).str(),
              "-2635249153387078802");
    EXPECT_EQ(divide("123456789.123456789"_dec, "0.000003"_dec, 3).str(), "41152263041152.263");
    EXPECT_EQ(divide("1.0000000000000000000000000"_dec, "3"_dec, 2).str(), "0.33");  // 23 digits shifted
    EXPECT_EQ(divide("1"_dec, "0.00000000000000000001"_dec, 0).str(), "100000000000000000000");
}

TEST(Decimal, ConvertsToWholeNumbersAndDigits) {
    EXPECT_EQ("-12.99"_dec.to_int64(), -12);
    EXPECT_EQ(Decimal(INT64_MIN).to_int64(), INT64_MIN);
    EXPECT_THROW((Decimal(INT64_MAX) + 1).to_int64(), std::overflow_error);

    // As a MOVE into five digits with two decimals: high digits and extra
    // decimals dropped, sign dropped.
    char out[5];
    "-12345.678"_dec.to_digits(out, 2);
    EXPECT_EQ(std::string_view(out, 5), "34567");
    // Wide values go through the multi-chunk path.
    char wide[40];
    "1219326311370217952261850245447340371333.485751812224"_dec.to_digits(wide, 3);
    EXPECT_EQ(std::string_view(wide, 40), "9326311370217952261850245447340371333485");

    // Around the limits of 64-bit units: the same digits whichever way the
    // value is carried.
    const struct {
        const char* value;
        std::size_t width;
        int decimals;
        const char* digits;
    } cases[] = {
        {"18446744073709551615", 22, 2, "1844674407370955161500"},  // scaled beyond 64 bits
        {"12345678901234567890", 19, 0, "2345678901234567890"},     // 19 digits kept of 20
        {"123456789012345678", 20, 0, "00123456789012345678"},      // wider than the value
        {"0.000000000000000000000001", 5, 2, "00000"},              // 22 decimals dropped
        {"7", 25, 21, "0007000000000000000000000"},                 // 21 decimals added
        {"0", 30, 25, "000000000000000000000000000000"},
        {"-9.999", 3, 2, "999"},
        {"99999999999999999999.5", 21, 0, "099999999999999999999"},  // wide to start with
    };
    for (const auto& c : cases) {
        char buffer[40];
        Decimal::parse(c.value).to_digits(std::span<char>(buffer, c.width), c.decimals);
        EXPECT_EQ(std::string_view(buffer, c.width), c.digits) << c.value << " in " << c.width;
    }
}

// Whole numbers of every length up to 19 digits, made of every digit, into
// fields of 1 to 20 places: the last places of the zero-filled number,
// whichever way the places are split into steps.
// Every length of units at every scale, into every width at fewer, as
// many and more decimals: the digits are the units' own, cut or followed by
// zeros, the leftmost dropped when the width is short.
TEST(Decimal, DigitsOfEveryLengthIntoEveryWidth) {
    for (std::size_t length = 1; length <= 19; ++length) {
        for (const char* pattern : {"1234567890", "9876543210", "9000000001", "0000000009"}) {
            std::string number;
            for (std::size_t i = 0; i < length; ++i) number += pattern[i % 10];
            for (int scale : {0, 2, 5}) {
                const Decimal value(Decimal::parse(number).units(), scale);
                for (int decimals : {0, 2, 3, 8, 10}) {
                    std::string expected = number;
                    if (decimals >= scale) expected += std::string(static_cast<std::size_t>(decimals - scale), '0');
                    else expected.resize(expected.size() - std::min<std::size_t>(expected.size(), scale - decimals));
                    const std::string padded = std::string(20, '0') + expected;
                    for (std::size_t width = 1; width <= 20; ++width) {
                        char buffer[20];
                        value.to_digits(std::span<char>(buffer, width), decimals);
                        EXPECT_EQ(std::string_view(buffer, width),
                                  std::string_view(padded).substr(padded.size() - width))
                            << number << " at scale " << scale << " to " << decimals << " decimals in " << width;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace erp
