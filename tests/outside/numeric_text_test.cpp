#include <gtest/gtest.h>

#include <string>

#include "routines/STDR/STDR0017.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"

namespace numeric_text_test {

namespace {

using erp::testing::Field;

struct Case {
    const char* text;
    const char* value;
    int rc;
};

TEST(NumericText, Stdr0018TextToSignedDigits) {
    const Case cases[] = {
        {"-150.5", "00000001505000000p", 0},   // negative: last digit 0 -> 'p'
        {"1234", "000000123400000000", 0},
        {".50", "000000000050000000", 0},
        {"", "000000000000000000", 0},          // blank is zero
        {"  42.07  ", "000000004207000000", 0}, // blanks around
        {"-0.000000019", "00000000000000000q", 0},  // ninth decimal dropped, -1 -> 'q'
        {"98765432109.123456", "876543210912345600", 0},  // highest digit dropped
        {"1.1234567891", "000000000112345678", 0},        // ninth and tenth decimals dropped
        {"+3", "000000000300000000", 0},
        {"-0.5", "00000000005000000p", 0},
        {".5", "000000000050000000", 0},
        {"-.5", "00000000005000000p", 0},
        {"12345678901", "234567890100000000", 0},          // overflow: high digit dropped
        {"1234567890.12345678", "123456789012345670", 0},  // 19 characters: the 18 that fit
        {"1.5E+02", "000000015000000000", 0},   // exponent form, as SQLite writes floats
        {"1.0e-05", "000000000000001000", 0},
        {"-2.5e-3", "00000000000025000p", 0},
        {"1e-99", "000000000000000000", 0},     // far below the last decimal
        {"1.5e", "000000000000000000", 1},
        {"1e+999", "000000000000000000", 1},
        {"1,5", "000000000000000000", 1},
        {"12a", "000000000000000000", 1},
        {"-", "000000000000000000", 1},
        {".", "000000000000000000", 1},
        {"1 2", "000000000000000000", 1},       // a blank inside
        {"5.", "000000000500000000", 0},        // a point with no decimals
        {"-0.000000001", "000000000000000000", 0},  // every kept digit zero: no sign
        {"-12345678901.5", "23456789015000000p", 0},  // high digit dropped, sign kept
    };
    for (const Case& c : cases) {
        Field<18> in(c.text);
        Field<18> out("garbage");
        EXPECT_EQ(erp::call(erp::routines::STDR0018, in, out), c.rc) << c.text;
        EXPECT_EQ(out.view(), c.value) << c.text;
    }
}

TEST(NumericText, Stdr0018StopsAtTheDriversNul) {
    const struct {
        std::string raw;
        const char* value;
    } cases[] = {
        {std::string("7.25\0 99", 8), "000000000725000000"},
        {std::string("         \0 99", 13), "000000000000000000"},  // blanks, then the end
        {std::string("\0 12", 4), "000000000000000000"},             // nothing before the end
        {std::string("  -3\0", 5), "00000000030000000p"},
    };
    for (const auto& c : cases) {
        Field<18> in;
        std::copy(c.raw.begin(), c.raw.end(), in.b);
        Field<18> out("garbage");
        EXPECT_EQ(erp::call(erp::routines::STDR0018, in, out), 0) << c.value;
        EXPECT_EQ(out.view(), c.value);
    }
}

TEST(NumericText, Stdr0017KeepsTenDecimals) {
    const Case cases[] = {
        {"-1.2345678901", "00000001234567890q", 0},
        {"123456789.00000000019", "234567890000000001", 0},  // eleventh decimal dropped
        {"0.1234567890123", "000000001234567890", 0},
        {"x", "000000000000000000", 1},
    };
    for (const Case& c : cases) {
        Field<20> in(c.text);
        Field<18> out;
        EXPECT_EQ(erp::call(erp::routines::STDR0017, in, out), c.rc) << c.text;
        EXPECT_EQ(out.view(), c.value) << c.text;
    }
}

}  // namespace

}  // namespace numeric_text_test
