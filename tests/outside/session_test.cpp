#include <gtest/gtest.h>

#include "outside/session_store.hpp"
#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"

namespace {

using erp::testing::Field;

struct Chk00227Args {
    Field<1> op, flag;
    Field<15> code;
    Field<100> details;
    Field<15> second, user;
    Field<8> password;
    Field<15> type;
    Field<4> extra, env, conn;
    int call(char o) {
        op.b[0] = o;
        return erp::call("PGMS\\CHK\\CHK00227.DLL", op, flag, code, details, second, user, password, type,
                         extra, env, conn);
    }
};

class SessionData : public ::testing::Test {
protected:
    void TearDown() override { erp::outside::clear_session(); }
};

TEST_F(SessionData, ReadReturnsTheLoginsSessionButNoPassword) {
    Chk00227Args a;
    EXPECT_EQ(a.call('C'), 1) << "no session recorded yet";
    EXPECT_EQ(a.user.view(), Field<15>().view());

    erp::outside::SessionData s;
    s.server_login = 'S';
    s.connection_code = "PRODUCAO";
    s.second_connection = "SRV";
    s.user = "JOAO";
    s.database_type = "SYBASEANY";
    erp::outside::set_session(s);
    erp::outside::set_session_password("SEGREDO1");

    a.password = Field<8>("XXXXXXXX");
    for (char op : {'T', 'C'}) {
        EXPECT_EQ(a.call(op), 0);
        EXPECT_EQ(a.flag.view(), "S");
        EXPECT_EQ(a.code.view(), Field<15>("PRODUCAO").view());
        EXPECT_EQ(a.second.view(), Field<15>("SRV").view());
        EXPECT_EQ(a.user.view(), Field<15>("JOAO").view());
        EXPECT_EQ(a.type.view(), Field<15>("SYBASEANY").view());
        EXPECT_EQ(a.password.view(), "        ") << "the password never leaves in clear";
    }
}

TEST_F(SessionData, NewPasswordIsKeptOnlyAsAHash) {
    erp::outside::SessionData s;
    s.user = "JOAO";
    erp::outside::set_session(s);
    Chk00227Args a;
    a.password = Field<8>("NOVA123");
    EXPECT_EQ(a.call('M'), 0);
    EXPECT_TRUE(erp::outside::session_password_matches("NOVA123 "));
    EXPECT_FALSE(erp::outside::session_password_matches("NOVA124"));
}

}  // namespace
