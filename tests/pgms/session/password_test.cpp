// The password hash routine: hash and check round trip, the stored width,
// blanks, and no way back from a hash.
#include <gtest/gtest.h>

#include "pgms/shared/password.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp {
namespace {

struct Cipher {
    Text<1> op;
    Text<password::hash_width> plain, encoded;
    Text<10> key1{password::key_code}, key2{password::key_code};
    Text<2> variant{password::variant};
    Num<5> result;
    Text<15> type{"SYBASEANY"};
    Bin4 env, conn;

    Cipher& run(char o, std::string_view typed) {
        op.set(std::string_view(&o, 1));
        plain.set(typed);
        call(password::cipher_path, op, plain, encoded, key1, key2, variant, result, type, env, conn);
        return *this;
    }
};

TEST(PasswordHash, HashesOneWayAndChecksTheTypedPassword) {
    Cipher c;
    c.run('C', "SECRET1");
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_EQ(c.encoded.view().substr(0, 10), "$argon2id$");
    EXPECT_LE(c.encoded.trimmed().size(), password::hash_width);
    EXPECT_EQ(c.encoded.view().find("SECRET1"), std::string_view::npos);
    EXPECT_TRUE(c.plain.trimmed().empty()) << "the typed password is blanked after use";

    Cipher other;
    other.run('C', "SECRET1");
    EXPECT_NE(other.encoded.view(), c.encoded.view()) << "every hash has its own salt";

    EXPECT_EQ(c.run('V', "SECRET1").result.view(), "00000");
    EXPECT_EQ(c.run('V', "SECRET2").result.view(), "00250");
    c.result.set(Decimal(0));
    EXPECT_EQ(c.run('V', "SECRET1 ").result.view(), "00000") << "trailing blanks do not count";
    EXPECT_EQ(c.run('V', "").result.view(), "00250");
}

TEST(PasswordHash, BlankPasswordIsNoPassword) {
    Cipher c;
    c.encoded.set("leftover");
    c.run('C', "        ");
    EXPECT_EQ(c.result.view(), "00000");
    EXPECT_TRUE(c.encoded.trimmed().empty());
    EXPECT_EQ(c.run('V', "").result.view(), "00000");
    EXPECT_EQ(c.run('V', "A").result.view(), "00250");
}

TEST(PasswordHash, NothingDecodesAndGarbageNeverMatches) {
    Cipher c;
    c.run('C', "SECRET1");
    c.run('D', "");
    EXPECT_EQ(c.result.view(), "00255");
    EXPECT_TRUE(c.plain.trimmed().empty());

    Cipher legacy;
    legacy.encoded.set("SECRET1");  // a password kept in clear is not a hash
    EXPECT_EQ(legacy.run('V', "SECRET1").result.view(), "00250");

    Cipher other;
    other.encoded.set("unchanged");
    other.run('X', "SECRET1");
    EXPECT_EQ(other.result.view(), "00000");
    EXPECT_EQ(other.encoded.trimmed(), "unchanged");
}

}  // namespace
}  // namespace erp
