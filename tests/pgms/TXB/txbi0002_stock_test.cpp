// How the inventory book reads a fetched number: rounded to its field's
// decimals, the exponent form of floating sums understood, and a value too
// large for its field or no number at all refused, never cut.
#include <gtest/gtest.h>

#include <string>

#include "pgms/TXB/TXBI0002_stock.hpp"

namespace erp::txb::txbi0002_stock_test {
namespace {

TEST(InventoryFetchedNumbers, AreRoundedToTheirFieldAndRefusedWhenTheyDoNotFit) {
    struct Case {
        std::string text;
        int integers, decimals;
        std::string expected;  // empty: refused
    };
    for (const Case& k : {
             Case{"-5.5", 8, 3, "-5.500"},
             Case{"12.345", 10, 2, "12.35"},
             Case{"12.344", 10, 2, "12.34"},
             Case{"0.30000000000000004", 10, 2, "0.30"},
             Case{"1.0e-05", 10, 2, "0.00"},
             Case{"1.5e3", 8, 3, "1500.000"},
             Case{"  42  ", 8, 3, "42.000"},
             Case{"", 10, 2, "0.00"},
             Case{"99999999.999", 8, 3, "99999999.999"},
             Case{"99999999.9995", 8, 3, ""},
             Case{"100000000", 8, 3, ""},
             Case{"12345678901", 10, 2, ""},
             Case{"1e12", 10, 2, ""},
             Case{"1,5", 8, 3, ""},
             Case{"abc", 8, 3, ""},
         }) {
        const auto v = fetched_number(k.text, k.integers, k.decimals);
        EXPECT_EQ(v ? v->str() : std::string(), k.expected) << k.text;
    }
}

// The number as the load holds it: a field of 40 characters, blank filled
// after the value, where a NUL ends the value and blanks inside it make it
// no number.
TEST(InventoryFetchedNumbers, AreReadFromTheWholeField) {
    const auto field = [](std::string value) {
        value.resize(40, ' ');
        return value;
    };
    struct Case {
        std::string text;
        std::string expected;  // empty: refused
    };
    for (const Case& k : {
             Case{field("12.5"), "12.500"},
             Case{field("  -3"), "-3.000"},
             Case{field(std::string("7\0" "99", 4)), "7.000"},
             Case{field(std::string("  \0" "5", 4)), "0.000"},
             Case{field("1 2"), ""},
             Case{std::string(38, '0') + "15", "15.000"},
             Case{std::string(39, ' ') + "8", "8.000"},
             Case{field(""), "0.000"},
         }) {
        const auto v = fetched_number(k.text, 8, 3);
        EXPECT_EQ(v ? v->str() : std::string(), k.expected) << k.text;
    }
}

}  // namespace
}  // namespace erp::txb
