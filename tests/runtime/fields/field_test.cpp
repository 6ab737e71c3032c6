#include "runtime/fields/field.hpp"

#include "runtime/call/program.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace erp::field_test {
namespace {

// A row as programs declare them: every field at a fixed offset.
struct CustomerRow {
    Text<2> company;
    Num<10> number;
    SNum<10, 2> balance;
    Packed<5, 2> limit;
    Bin4 handle;
    Text<30> name;
};
static_assert(sizeof(CustomerRow) == 62);
static_assert(alignof(CustomerRow) == 1);
static_assert(offsetof(CustomerRow, number) == 2);
static_assert(offsetof(CustomerRow, balance) == 12);
static_assert(offsetof(CustomerRow, limit) == 24);
static_assert(offsetof(CustomerRow, handle) == 28);
static_assert(offsetof(CustomerRow, name) == 32);
static_assert(sizeof(Packed<6, 0>) == 4 && sizeof(SPacked<9, 2>) == 6);

TEST(Record, StartsBlankAndZeroAndPassesFieldsByReference) {
    CustomerRow row;
    EXPECT_EQ(row.company.view(), "  ");
    EXPECT_EQ(row.number.view(), "0000000000");
    EXPECT_EQ(row.balance.value(), Decimal(0));
    EXPECT_EQ(row.limit.value(), Decimal(0));
    EXPECT_EQ(row.handle.get(), 0);
    EXPECT_EQ(row.name.trimmed(), "");

    ArgView a = arg(row.balance);
    EXPECT_EQ(a.size, 12u);
    EXPECT_EQ(a.data, reinterpret_cast<char*>(&row) + 12);
}

struct DisplayCase {
    int digits, decimals;
    bool is_signed;
    const char* value;
    const char* stored;
};

TEST(Display, StoresAsAMove) {
    const DisplayCase cases[] = {
        {5, 2, false, "12.345", "01234"},   // extra decimal dropped, no rounding
        {5, 2, false, "-12.34", "01234"},   // unsigned field drops the sign
        {5, 2, false, "12345.6", "34560"},  // high integer digits dropped
        {5, 2, true, "-12.34", "0123t"},    // sign in the last digit: '4' + 0x40
        {5, 2, true, "-12.30", "0123p"},
        {2, 0, true, "-19", "1y"},
        {3, 0, true, "-1000", "000"},       // all kept digits zero: plain zero
        {5, 2, true, "-0.001", "00000"},
        {5, 2, true, "7", "00700"},
        {38, 0, false, "12345678901234567890123456789012345678", "12345678901234567890123456789012345678"},
    };
    for (const auto& c : cases) {
        std::string field(static_cast<std::size_t>(c.digits), '?');
        display_store(field, c.decimals, c.is_signed, Decimal::parse(c.value));
        EXPECT_EQ(field, c.stored) << c.value;
    }
}

TEST(Display, ReadsDigitsBlanksAndSign) {
    const DisplayCase cases[] = {
        {5, 2, true, "-12.34", "0123t"}, {5, 2, true, "-0.00", "0000p"}, {5, 2, false, "0.00", "     "},
        {5, 2, true, "12.03", " 12 3"},  {3, 0, true, "-9", "00y"},      {4, 4, false, "0.1234", "1234"},
        // The widest field read in 64 bits, and the first one beyond.
        {19, 2, true, "-99999999999999999.99", "999999999999999999y"},
        {20, 0, false, "99999999999999999999", "99999999999999999999"},
        // Eight digits at a time, and a blank or a sign-like byte inside a
        // group of eight taking the slow way.
        {18, 8, true, "1234567890.12345678", "123456789012345678"},
        {17, 0, false, "12345678", "00000000 12345678"},
        {16, 0, true, "-1234567812345678", "123456781234567x"},
        {9, 0, false, "10000000", " 10000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(display_value(std::string_view(c.stored), c.decimals, c.is_signed), Decimal::parse(c.value))
            << c.stored;

    for (const char* bad : {"12A34", "0123t", "-1234", "0p123", "12.34", "1234567/9", "123456:89", "12345p789"})
        EXPECT_THROW(display_value(std::string_view(bad), 2, false), std::invalid_argument) << bad;
    EXPECT_THROW(display_value(std::string_view("0p123"), 2, true), std::invalid_argument);
    EXPECT_THROW(display_value(std::string_view("0123z"), 2, true), std::invalid_argument);
}

// Every width from 1 to 20 digits, read whichever way its width takes: the
// same value as its text says, a blank anywhere read as zero, a sign only
// in the last byte of a signed field, and any other byte refused.
TEST(Display, ReadsEveryWidthAlike) {
    const std::string pattern = "9876543210123456789012";
    for (std::size_t width = 1; width <= 20; ++width) {
        std::string digits = pattern.substr(pattern.size() - width);
        const Decimal plain = Decimal::parse(digits);
        EXPECT_EQ(display_value(std::string_view(digits), 0, false), plain) << digits;
        EXPECT_EQ(display_value(std::string_view(digits), 0, true), plain) << digits;

        // The last digit made negative: 'p' for 0 up to 'y' for 9.
        std::string negative = digits;
        negative.back() = static_cast<char>(negative.back() + 0x40);
        EXPECT_EQ(display_value(std::string_view(negative), 0, true), -plain) << negative;
        EXPECT_THROW(display_value(std::string_view(negative), 0, false), std::invalid_argument) << negative;

        for (std::size_t at = 0; at < width; ++at) {
            std::string blank = digits, expected = digits;
            blank[at] = ' ';
            expected[at] = '0';
            EXPECT_EQ(display_value(std::string_view(blank), 0, false), Decimal::parse(expected)) << blank;
            for (char wrong : {'/', ':', 'A', 'p', '-', '\0'}) {
                if (wrong == 'p' && at + 1 == width) continue;  // a signed last digit
                std::string bad = digits;
                bad[at] = wrong;
                EXPECT_THROW(display_value(std::string_view(bad), 0, true), std::invalid_argument)
                    << width << " at " << at << " " << static_cast<int>(wrong);
            }
        }
    }
    // Zero, also with a negative last digit, and the decimals where the
    // field says.
    EXPECT_EQ(display_value(std::string_view("0000p"), 2, true), Decimal(0));
    EXPECT_EQ(display_value(std::string_view("00000000012345u"), 2, true), "-1234.55"_dec);
    EXPECT_EQ(display_value(std::string_view("0001500"), 3, false), "1.500"_dec);
}

TEST(Display, NumericTestRefusesBlanks) {
    EXPECT_TRUE(Num<5>(Decimal(42)).is_numeric());
    EXPECT_FALSE(display_is_numeric(std::string_view("     "), false));
    EXPECT_FALSE(display_is_numeric(std::string_view("00 12"), false));
    EXPECT_TRUE(display_is_numeric(std::string_view("0012p"), true));
    EXPECT_FALSE(display_is_numeric(std::string_view("0012p"), false));
    EXPECT_FALSE(display_is_numeric(std::string_view("0p012"), true));
}

// Whole words and the bytes past the last one are both looked at.
TEST(Display, AllBytesLooksAtEveryByte) {
    const struct {
        std::string_view text;
        char c;
        bool all;
    } cases[] = {{"", ' ', true},
                 {"0000000", '0', true},
                 {"0000000000000000000", '0', true},
                 {"00000000 0000000000", '0', false},
                 {"000000000000000000 ", '0', false},
                 {"                  1", ' ', false},
                 {"1      ", ' ', false},
                 {"                   ", ' ', true}};
    for (const auto& k : cases) EXPECT_EQ(all_bytes(k.text, k.c), k.all) << '"' << k.text << '"';
}

TEST(Display, WorksAtAnOffsetInsideABlock) {
    std::string block(20, ' ');
    display_store(std::span<char>(block).subspan(4, 6), 2, true, "-1.5"_dec);
    EXPECT_EQ(block, "    00015p          ");
    EXPECT_EQ(display_value(std::span<const char>(block).subspan(4, 6), 2, true), "-1.5"_dec);

    auto& n = field_at<SNum<4, 2>>(block, 4);
    EXPECT_EQ(n.value(), "-1.5"_dec);
    n.set(3);
    EXPECT_EQ(block, "    000300          ");
    EXPECT_THROW(field_at<Num<6>>(block, 15), std::out_of_range);
    EXPECT_THROW(field_at<Num<6>>(block, 21), std::out_of_range);
}

// A slice is the run asked for, or an exception: never a shorter run as
// substr gives at the end of a field.
TEST(Slice, GivesTheRunInsideTheBlockAndRefusesAnyRunOutside) {
    Text<10> field("ABCDEFGHIJ");
    EXPECT_EQ(slice(field, 0, 10), "ABCDEFGHIJ");
    EXPECT_EQ(slice(field, 3, 4), "DEFG");
    EXPECT_EQ(slice(field, 10, 0), "");
    struct Case {
        std::size_t offset, length;
    };
    for (const Case& c : {Case{8, 3}, Case{10, 1}, Case{11, 0}, Case{0, 11}, Case{1, std::size_t(-1)}}) {
        EXPECT_THROW(slice(field, c.offset, c.length), std::out_of_range) << c.offset << "," << c.length;
        EXPECT_THROW(slice(field.bytes(), c.offset, c.length), std::out_of_range) << c.offset << "," << c.length;
    }

    std::span<char> run = slice(field.bytes(), 2, 3);
    run[0] = 'x';
    EXPECT_EQ(field.view(), "ABxDEFGHIJ");
    store_at(field.bytes(), 7, "123");
    EXPECT_EQ(field.view(), "ABxDEFG123");
    EXPECT_THROW(store_at(field.bytes(), 8, "123"), std::out_of_range);
    EXPECT_EQ(field.view(), "ABxDEFG123");  // nothing written by a refused store
}

// A record read over a field of its width writes through to the field.
TEST(AsRecord, SeesTheFieldsBytesAsTheRecordsFields) {
    Text<10> field("ABCDEFGHIJ");
    struct Halves {
        Text<4> first;
        Text<6> second;
    };
    as_record<Halves>(field).second.set("xyz");
    EXPECT_EQ(field.view(), "ABCDxyz   ");
    EXPECT_EQ(as_record<Halves>(std::as_const(field)).first.view(), "ABCD");
}

TEST(Packed, EncodesAndDecodes) {
    struct Case {
        int digits, decimals;
        bool is_signed;
        const char* value;
        std::vector<unsigned char> bytes;
        const char* read_back;
    };
    const Case cases[] = {
        {5, 0, false, "12345", {0x12, 0x34, 0x5F}, "12345"},
        {5, 0, true, "12345", {0x12, 0x34, 0x5C}, "12345"},
        {5, 0, true, "-12345", {0x12, 0x34, 0x5D}, "-12345"},
        {6, 2, true, "-1234.5", {0x01, 0x23, 0x45, 0x0D}, "-1234.5"},  // even count: first half-byte zero
        {6, 2, false, "-1234.567", {0x01, 0x23, 0x45, 0x6F}, "1234.56"},
        {3, 0, false, "98765", {0x76, 0x5F}, "765"},                         // high digits dropped
        {3, 0, true, "-0.4", {0x00, 0x0C}, "0"},
    };
    for (const auto& c : cases) {
        std::string field(c.bytes.size(), '\0');
        packed_store(field, c.digits, c.decimals, c.is_signed, Decimal::parse(c.value));
        EXPECT_EQ(std::vector<unsigned char>(field.begin(), field.end()), c.bytes) << c.value;
        EXPECT_TRUE(packed_is_numeric(field));
        EXPECT_EQ(packed_value(field, c.decimals, c.is_signed), Decimal::parse(c.read_back)) << c.value;
    }
    SPacked<4, 2> p;
    p.set("-12.345"_dec);
    EXPECT_EQ(p.value(), "-12.34"_dec);
    EXPECT_EQ(sizeof p, 4u);

    const std::vector<std::string> bad = {"\x1A\x5F", "\x12\x35", "  ", std::string("\x12\x3F\x40", 3)};
    for (const auto& b : bad) {
        EXPECT_FALSE(packed_is_numeric(b));
        EXPECT_THROW(packed_value(b, 0, true), std::invalid_argument);
    }
    EXPECT_EQ(packed_value(std::string("\x12\x3B"), 1, true), "-12.3"_dec);  // B also means minus
}

TEST(Packed, UnsignedFieldIgnoresANegativeSignHalfByte) {
    const std::string minus("\x12\x34\x5D", 3);
    EXPECT_EQ(packed_value(minus, 0, false), "12345"_dec);
    EXPECT_EQ(packed_value(minus, 0, true), "-12345"_dec);

    Packed<5> unsigned_field;
    SPacked<5> signed_field;
    std::memcpy(unsigned_field.data(), minus.data(), 3);
    std::memcpy(signed_field.data(), minus.data(), 3);
    EXPECT_EQ(unsigned_field.value(), "12345"_dec);
    EXPECT_EQ(signed_field.value(), "-12345"_dec);
    Num<5> target;
    move(target, unsigned_field);
    EXPECT_EQ(target.view(), "12345");
}

TEST(Bin4, HoldsASigned32BitValue) {
    Bin4 h;
    h.set(std::int32_t{-2});
    EXPECT_EQ(h.get(), -2);
    EXPECT_EQ(h.value(), Decimal(-2));
    h.set("1234.99"_dec);
    EXPECT_EQ(h.get(), 1234);
    std::int32_t raw;
    std::memcpy(&raw, h.data(), 4);
    EXPECT_EQ(raw, 1234);
    EXPECT_THROW(h.set("2147483648"_dec), std::overflow_error);
    EXPECT_EQ(h.get(), 1234);
}

// The in-place copies, fills and tests do what the library's do, at every length
// across their ways (a few bytes, one or two words, the library's), and a
// copy onto itself shifted either way is a memmove.
TEST(Bytes, CopiesAndFillsAsTheLibraryDoes) {
    std::string source(80, ' ');
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('A' + i % 26);
    for (std::size_t n = 0; n <= 70; ++n) {
        std::string ours(80, '.'), theirs(80, '.');
        copy_bytes(ours.data() + 3, source.data(), n);
        std::memcpy(theirs.data() + 3, source.data(), n);
        EXPECT_EQ(ours, theirs) << "copy of " << n;
        fill_bytes(ours.data() + 5, '0', n);
        std::memset(theirs.data() + 5, '0', n);
        EXPECT_EQ(ours, theirs) << "fill of " << n;
        // A run of one byte is found so at any length, and a single other
        // byte anywhere in it is seen.
        const std::string zeros(n, '0');
        EXPECT_TRUE(all_bytes(zeros.data(), n, '0')) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string one = zeros;
            one[at] = '1';
            EXPECT_FALSE(all_bytes(one.data(), n, '0')) << n << " at " << at;
        }
        for (int shift : {-3, 3}) {
            std::string a = source, b = source;
            copy_bytes(a.data() + 5 + shift, a.data() + 5, n);
            std::memmove(b.data() + 5 + shift, b.data() + 5, n);
            EXPECT_EQ(a, b) << "overlapping copy of " << n << " by " << shift;
        }
    }
}

TEST(Text, MovesTruncateOrPadAndComparePadded) {
    Text<5> t;
    t.set("ABC");
    EXPECT_EQ(t.view(), "ABC  ");
    t.set("ABCDEFG");
    EXPECT_EQ(t.view(), "ABCDE");
    t.set("a\xe7\xe3o");  // Latin-1 bytes kept as they are
    EXPECT_EQ(t.view(), "a\xe7\xe3o ");
    EXPECT_EQ(t.trimmed(), "a\xe7\xe3o");

    Text<3> flag("S");
    EXPECT_TRUE(flag == "S");
    EXPECT_TRUE(flag == "S    ");
    EXPECT_FALSE(flag == "SN");
    EXPECT_FALSE(flag == "");
    EXPECT_TRUE(Text<3>() == "");
}

TEST(Move, BetweenAnyTwoFields) {
    Text<6> text;
    Num<5, 2> num;
    SNum<3, 2> snum(Decimal::parse("-1.5"));
    SPacked<7, 1> packed;
    Bin4 bin;

    move(text, snum);  // digits without sign or point
    EXPECT_EQ(text.view(), "00150 ");
    move(num, snum);   // unsigned target drops the sign
    EXPECT_EQ(num.view(), "0000150");
    move(packed, snum);
    EXPECT_EQ(packed.value(), "-1.5"_dec);
    move(bin, packed);
    EXPECT_EQ(bin.get(), -1);

    Text<6> digits("  123 ");
    move(num, digits);  // text holding digits is a whole number
    EXPECT_EQ(num.view(), "0012300");
    move(snum, Text<4>("  "));
    EXPECT_EQ(snum.view(), "00000");
    EXPECT_THROW(move(num, Text<4>("12A")), std::invalid_argument);
    EXPECT_THROW(move(num, Text<4>("-12")), std::invalid_argument);

    Text<3> short_text;
    move(short_text, digits);
    EXPECT_EQ(short_text.view(), "  1");
    move(text, Num<8>(Decimal(12345678)));  // text narrower than the digits: cut on the right
    EXPECT_EQ(text.view(), "123456");
}

// Digits moved between unsigned display fields are the digits storing the
// source's value gives, for every split of both fields: integer digits cut
// on the left, decimals cut or filled, zeros, and blanks (read as zeros).
TEST(Move, UnsignedDisplayDigitsAsTheirValueWouldStore) {
    for (std::string_view source : {"000000", "123456", "900001", "      ", " 12 30"}) {
        for (int from_decimals = 0; from_decimals <= 6; ++from_decimals) {
            for (std::size_t width = 1; width <= 12; ++width) {
                for (int to_decimals = 0; to_decimals <= static_cast<int>(width); ++to_decimals) {
                    char moved[12], stored[12];
                    display_move(source, from_decimals, std::span<char>(moved, width), to_decimals);
                    display_store(std::span<char>(stored, width), to_decimals, false,
                                  display_value(source, from_decimals, false));
                    EXPECT_EQ(std::string_view(moved, width), std::string_view(stored, width))
                        << '"' << source << "\" " << from_decimals << " into " << width << "." << to_decimals;
                }
            }
        }
    }
    Num<3, 1> narrow;
    move(narrow, Num<5, 2>(Decimal::parse("12345.67")));
    EXPECT_EQ(narrow.view(), "3456");
}

TEST(Move, DigitTextOfAnyLengthKeepsItsLowOrderDigits) {
    // An NF-e access key: 44 digits.
    const Text<44> key("35240612345678000190550010000012341000012345");
    Num<10> number;
    move(number, key);
    EXPECT_EQ(number.view(), "1000012345");

    Num<38> widest;
    move(widest, key);
    EXPECT_EQ(widest.view(), key.view().substr(6));

    SNum<3, 2> with_decimals;
    move(with_decimals, Text<100>(" " + std::string(90, '9') + "7 "));
    EXPECT_EQ(with_decimals.value(), "997"_dec);

    EXPECT_THROW(move(number, Text<44>(std::string(43, '1') + "A")), std::invalid_argument);
}

}  // namespace
}  // namespace erp
