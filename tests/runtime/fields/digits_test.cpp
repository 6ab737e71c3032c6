#include "runtime/fields/digits.hpp"

#include <gtest/gtest.h>

#include <string>

#include "runtime/fields/field.hpp"

namespace erp::digits_test {
namespace {

TEST(Digits, PutDigitsRefusesOrWritesAsGiven) {
    struct Case {
        const char* text;
        DigitsCheck check;
        bool written;
        const char* field;  // the three-digit field after the call, "abc" before it
    };
    const Case cases[] = {
        {"123", DigitsCheck::refuse, true, "123"},     {"7", DigitsCheck::refuse, true, "007"},
        {"", DigitsCheck::refuse, true, "000"},        {"1234", DigitsCheck::refuse, false, "abc"},
        {"1A", DigitsCheck::refuse, false, "abc"},     {"1 2", DigitsCheck::refuse, false, "abc"},
        {"-12", DigitsCheck::refuse, false, "abc"},    {"1234", DigitsCheck::as_given, true, "123"},
        {"1A", DigitsCheck::as_given, true, "01A"},    {"   ", DigitsCheck::as_given, true, "   "},
        {"45", DigitsCheck::as_given, true, "045"},
    };
    for (const auto& c : cases) {
        std::string field = "abc";
        EXPECT_EQ(put_digits(std::span<char>(field), c.text, c.check), c.written) << '"' << c.text << '"';
        EXPECT_EQ(field, c.field) << '"' << c.text << '"';
    }
    Num<5> number;
    ASSERT_TRUE(put_digits(number, "42"));
    EXPECT_EQ(number.view(), "00042");
    EXPECT_EQ(number.value(), Decimal(42));
}

TEST(Digits, ZeroAndAllDigits) {
    struct Case {
        const char* text;
        bool zero, zero_blank_not, digits;
    };
    const Case cases[] = {
        {"000", true, true, true},    {"   ", true, false, false}, {"0 0", true, false, false},
        {"", true, true, false},      {"010", false, false, true}, {"00A", false, false, false},
        {"-0", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_zero(c.text), c.zero) << '"' << c.text << '"';
        EXPECT_EQ(is_zero(c.text, Blank::not_zero), c.zero_blank_not) << '"' << c.text << '"';
        EXPECT_EQ(all_digits(c.text), c.digits) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace erp
