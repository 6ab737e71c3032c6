// The password hash routine: hash and check round trip, the stored width,
// blanks, and no way back from a hash. The session's password and the
// server-login password routine around a change.
#include <gtest/gtest.h>

#include "outside/session_store.hpp"
#include "pgms/common/password_hash.hpp"
#include "pgms/shared/password.hpp"
#include "routines/CHK/CHK00227.hpp"
#include "routines/UPD/DA024C03.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/test_settings.hpp"

namespace erp::password_test {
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

// The product hashes at the library's interactive cost (64 MiB, two
// passes); the tests' main lowers it for the other tests only.
TEST(PasswordHash, TheProductHashesAtTheInteractiveCost) {
    EXPECT_EQ(testing::product_defaults().hash_cost, password_hash::Cost::interactive);
    const password_hash::Cost before = password_hash::set_cost(password_hash::Cost::interactive);
    Cipher c;
    c.run('C', "SECRET1");
    password_hash::set_cost(before);
    EXPECT_EQ(c.encoded.view().substr(0, 30), "$argon2id$v=19$m=65536,t=2,p=1");
    EXPECT_EQ(c.run('V', "SECRET1").result.view(), "00000");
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

// A change hands the same new password to the server-login routine, the
// register and the session: the routine leaves its arguments as passed, and
// the session takes no blank password.
TEST(SessionPassword, ServerLoginRoutineKeepsItsArgumentsAndTheSessionTakesNoBlank) {
    Text<15> user("USER1"), session_user("USER1"), type("SQLSERVER");
    Text<8> fresh("NOVA12"), old("SEGREDO1");
    Bin4 env, conn;
    EXPECT_EQ(call(routines::DA024C03, user, fresh, old, session_user, type, env, conn), 0);
    EXPECT_EQ(fresh.view(), "NOVA12  ");
    EXPECT_EQ(old.view(), "SEGREDO1");

    outside::SessionData s;
    s.user = "USER1";
    outside::set_session(s);
    const auto session_data = [&](std::string_view password) {
        Text<1> op("M"), flag("N");
        Text<15> code, second;
        Text<100> details;
        Text<8> pw(password);
        Text<4> extra;
        return call(routines::CHK00227, op, flag, code, details, second, session_user, pw, type, extra,
                    env, conn);
    };
    EXPECT_EQ(session_data("NOVA12"), 0);
    EXPECT_EQ(session_data("        "), 1);
    EXPECT_TRUE(outside::session_password_matches("NOVA12")) << "the blank did not replace it";
    outside::clear_session();
}

}  // namespace
}  // namespace erp
