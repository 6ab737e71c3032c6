#include "runtime/fields/charset.hpp"

#include <gtest/gtest.h>

#include <string>

namespace erp::charset_test {
namespace {

TEST(Charset, Latin1RoundTripsThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(utf8_to_latin1(latin1_to_utf8(all)), all);
    EXPECT_EQ(latin1_to_utf8("Opera\xe7\xe3o"), "Operação");
}

TEST(Charset, InvalidUtf8BecomesQuestionMarks) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string latin1;
    };
    const Case cases[] = {
        // Well formed: kept or, beyond Latin-1, one '?' per character.
        {"euro sign", "a\xe2\x82\xac" "b", "a?b"},
        {"emoji", "\xf0\x9f\x98\x80", "?"},
        {"highest code point", "\xf4\x8f\xbf\xbf", "?"},
        {"last before surrogates", "\xed\x9f\xbf", "?"},
        // Malformed: every byte that starts no valid sequence is one '?'.
        {"stray continuation", "\x80" "A", "?A"},
        {"cut short", "\xc3", "?"},
        {"overlong quote", "x\xc0\xa7" "x", "x??x"},
        {"overlong NUL", "\xc0\x80", "??"},
        {"overlong NUL, 3 bytes", "\xe0\x80\x80", "???"},
        {"overlong Latin-1 letter", "\xc1\xa9", "??"},
        {"overlong 4 bytes", "\xf0\x80\x80\xa7", "????"},
        {"surrogate", "\xed\xa0\x80", "???"},
        {"low surrogate", "\xed\xbf\xbf", "???"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "????"},
        {"lead byte F5", "\xf5\x80\x80\x80", "????"},
        {"lead byte FF", "\xff", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8_to_latin1(c.utf8), c.latin1) << c.what;
}

}  // namespace
}  // namespace erp
