#include "runtime/fields/edit.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace erp::edit_test {
namespace {

struct EditCase {
    const char* value;
    const char* picture;
    const char* expected;
};

TEST(Edit, PicturesOfThePrograms) {
    const EditCase cases[] = {
        // Zero suppression with thousands points and the decimal comma.
        {"1234.5", "ZZZZ.ZZZ.ZZ9,99", "       1.234,50"},
        {"0", "ZZZZ.ZZZ.ZZ9,99", "           0,00"},
        {"-1234.5", "ZZZZ.ZZZ.ZZ9,99", "       1.234,50"},  // no sign position: magnitude
        {"12345678901.239", "ZZZZ.ZZZ.ZZ9,99", "2345.678.901,23"},  // high digit dropped, no rounding
        {"1234567.89", "ZZZZZZZ.ZZ9,99", "   1234.567,89"},
        {"123456789012.34", "ZZZZZZZZ9,99", "456789012,34"},
        {"1.999", "Z9,99", " 1,99"},
        {"0.999", "Z9,99", " 0,99"},
        {"5", "ZZ.ZZ9", "     5"},
        {"1000", "ZZ.ZZ9", " 1.000"},
        {"12345", "ZZ.ZZ9", "12.345"},
        {"10", "Z9.999", " 0.010"},
        {"1", "ZZZ9", "   1"},
        {"12.5", "ZZ.ZZZ.ZZ9,999", "        12,500"},
        // Z after the comma: blank only when the whole value is zero.
        {"0.05", "ZZZ,ZZ", "   ,05"},
        {"0", "ZZZ,ZZ", "      "},
        {"0.001", "ZZ.ZZZ", "      "},
        // Cheque protection.
        {"12.5", "***.**9,99", "*****12,50"},
        {"0", "***,**", "***,**"},
        {"1234", "*.***", "1.234"},
        // Floating minus, with and without insertion inside the run.
        {"-12.5", "---9,99", " -12,50"},
        {"12.5", "---9,99", "  12,50"},
        {"-0.5", "---9,99", "  -0,50"},
        {"-999.99", "---9,99", "-999,99"},
        {"-1234", "---9,99", "-234,00"},
        {"-0.001", "---9,99", "   0,00"},  // prints as zero, so no sign
        {"-1234567.89", "-.---.---.--9,99", "   -1.234.567,89"},
        {"-123.4", "-.---.---.--9,99", "         -123,40"},
        {"-1234", "-.---.---.--9,99", "       -1.234,00"},
        {"1234", "-.---.---.--9,99", "        1.234,00"},
        {"-5", "----", "  -5"},
        {"-1234.5", "-----.--9,999", "   -1.234,500"},
        {"12.5", "-----.--9,999", "       12,500"},
        {"-1234567.5", "--.---.--9,999", "-1.234.567,500"},
        {"-5", "---------9,99", "        -5,00"},
        {"1234567890.12", "Z.ZZZ.ZZZ.ZZ9,99", "1.234.567.890,12"},
        {"0.5", "ZZ.ZZZ.ZZZ.ZZ9,99", "             0,50"},
        {"0", "----", "    "},
        {"5", "+++9", "  +5"},
        // Fixed sign positions.
        {"-5", "-ZZ9", "-  5"},
        {"5", "-ZZ9", "   5"},
        {"5", "+ZZ9", "+  5"},
        {"-5", "+ZZ9", "-  5"},
        {"-5", "ZZ9-", "  5-"},
        {"5", "ZZ9-", "  5 "},
        {"-12.5", "ZZ9,99CR", " 12,50CR"},
        {"12.5", "ZZ9,99CR", " 12,50  "},
        {"-1", "Z9DB", " 1DB"},
        // Insertion of blanks, zeros and slashes; all-nine pictures.
        {"123456", "999B999", "123 456"},
        {"12", "9900", "1200"},
        {"31122024", "99/99/9999", "31/12/2024"},
        {"7", "0999", "0007"},
        {"5", "ZZB9", "   5"},
        {"1234", "ZB999", "1 234"},
        // Repetition counts.
        {"1234.5", "Z(8)9,99", "     1234,50"},
        {"-7", "-(4)9", "   -7"},
        {"3", "9(3)", "003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit(Decimal::parse(c.value), c.picture), c.expected)
            << c.value << " in " << c.picture;
}

TEST(Edit, BlankWhenZeroBlanksTheWholeResult) {
    const EditOptions blank{.blank_when_zero = true};
    const EditCase cases[] = {
        {"0", "9999999999", "          "},  // the sales order number of the invoice proof
        {"10000000000", "9999999999", "          "},  // prints as zero once the high digit is dropped
        {"0.001", "ZZ9,99", "      "},
        {"-0", "ZZ9,99CR", "        "},
        {"0", "+9", "  "},
        {"0", "99/99/9999", "          "},
        {"123", "9999999999", "0000000123"},
        {"-0.01", "ZZ9,99CR", "  0,01CR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit(Decimal::parse(c.value), c.picture, blank), c.expected) << c.value << " in " << c.picture;
    EXPECT_EQ(edit(Decimal(0), "9999999999"), "0000000000");  // without the option zero prints
    EXPECT_THROW(edit(Decimal(0), "Z9X", blank), std::invalid_argument);
}

TEST(Edit, RefusesMalformedPictures) {
    for (const char* bad : {"ZZ,9,9", "Z-Z9", "XZ9", "+-9", "*Z9", "", ",", "Z(0)", "Z(3", "(3)Z", "--Z9",
                            "-ZZ9CR", "Z9cr"})
        EXPECT_THROW(edit(Decimal(1), bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace erp
