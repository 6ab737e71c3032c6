#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "outside/routine.hpp"
#include "outside/session_store.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00227.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/INS/DA008N01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace session_test {

namespace {

using erp::testing::Field;
using erp::testing::Tail;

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
        return erp::call(erp::routines::CHK00227, op, flag, code, details, second, user, password, type,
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

TEST_F(SessionData, BlankPasswordIsNeverHashedNorMatched) {
    erp::outside::SessionData s;
    s.user = "JOAO";
    erp::outside::set_session(s);
    EXPECT_FALSE(erp::outside::session_password_matches("        ")) << "nothing stored yet";
    erp::outside::set_session_password("NOVA123");
    erp::outside::set_session_password("        ");
    EXPECT_TRUE(erp::outside::session_password_matches("NOVA123")) << "a blank keeps the hash it had";
    EXPECT_FALSE(erp::outside::session_password_matches(""));
    EXPECT_FALSE(erp::outside::session_password_matches("        "));
}

// ---------------------------------------------------------------- open sessions

// The process id of a process that has ended.
long ended_pid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::string host() {
    char h[256] = {};
    gethostname(h, sizeof h - 1);
    return h;
}

std::size_t count(const erp::db::DbContext& ctx, const std::string& sql) {
    return static_cast<std::size_t>(erp::testing::count_of(ctx, sql));
}

// One login's calls, on one connection: the session check, the
// connection-row insert and the removal.
struct Login {
    Tail tail;
    Field<15> user;
    std::string check(char op = '1') {
        Field<1> o(std::string(1, op));
        Field<15> session;
        Field<5> result("00000");
        erp::call(erp::routines::CHK00004, o, session, user, result, tail.company, tail.unit, tail.type, tail.env,
                  tail.conn);
        return std::string(result.view());
    }
    int record() { return erp::call(erp::routines::DA008N01, user, tail.company, tail.unit, tail.type, tail.env, tail.conn); }
    void end() {
        Field<1> o("1");
        erp::call(erp::routines::DA008R01, o, user, tail.type, tail.env, tail.conn);
    }
};

class OpenSessions : public erp::testing::DbTest {
protected:
    void TearDown() override {
        erp::outside::clear_session();
        DbTest::TearDown();
    }
    std::size_t rows(std::string_view user) {
        return count(ctx(), "SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = '" + std::string(user) +
                                std::string(15 - user.size(), ' ') + "'");
    }
    std::size_t locks() { return count(ctx(), "SELECT COUNT(*) FROM GRLABLOQ"); }
};

// A session left by a process that no longer runs on this host is removed,
// with its locks, when a login of its user meets it; a session of a running
// process, of another host or of an unknown form is never touched.
TEST_P(OpenSessions, LoginRemovesOnlySessionsProvablyEnded) {
    struct Case {
        std::string tag;
        bool ended;
    } cases[] = {
        {host() + ":" + std::to_string(ended_pid()) + ":7", true},
        {host() + ":" + std::to_string(getpid()) + ":4000000", true},  // this process, connection closed
        {host() + ":" + std::to_string(getppid()) + ":7", false},     // a running process
        {host() + ":" + std::to_string(getpid()) + ":" + std::to_string(db->conn()), false},  // open here
        {"outro-servidor:" + std::to_string(ended_pid()) + ":7", false},
        {host().substr(0, host().size() - 1) + ":" + std::to_string(ended_pid()) + ":7", false},
        {"antiga", false},
    };
    Login ana{Tail(db->second()), Field<15>("ANA")};
    for (const Case& c : cases) {
        ASSERT_EQ(db->exec("DELETE FROM GRLACOMA;\nDELETE FROM GRLABLOQ;\n"
                           "INSERT INTO GRLACOMA VALUES ('" + c.tag + "', 'ANA            ', '01', 'UN1     ', "
                           "'SYBASEANY      ', '20240101080000');\n"
                           "INSERT INTO GRLABLOQ VALUES ('ADMANRMC', '1', 'ANA            ', 'MTLP0006', '" + c.tag +
                           "');\n"),
                  "");
        EXPECT_EQ(ana.check(), c.ended ? "00000" : "00349") << c.tag;
        EXPECT_EQ(rows("ANA"), c.ended ? 0u : 1u) << c.tag;
        EXPECT_EQ(locks(), c.ended ? 0u : 1u) << c.tag;
    }
}

// Two logins of the same user at the same moment: both pass the check, only
// the first to record its session gets a row; the other is then told 349.
TEST_P(OpenSessions, TwoLoginsAtOnceOnlyOneHoldsTheSession) {
    Login first{Tail(ctx()), Field<15>("ANA")}, second{Tail(db->second()), Field<15>("ANA")};
    ASSERT_EQ(first.check(), "00000");
    ASSERT_EQ(second.check(), "00000");
    EXPECT_EQ(first.record(), 0);
    EXPECT_EQ(second.record(), 349);
    EXPECT_EQ(rows("ANA"), 1u);
    EXPECT_EQ(first.check(), "00000");
    EXPECT_EQ(second.check(), "00349");
    EXPECT_EQ(first.check('2'), "00000");
    EXPECT_EQ(second.check('2'), "01406");

    // Once the first ends, the user may log in again.
    first.end();
    EXPECT_EQ(rows("ANA"), 0u);
    EXPECT_EQ(locks(), 0u) << "the claim goes with the row";
    EXPECT_EQ(second.check(), "00000");
    EXPECT_EQ(second.record(), 0);
    EXPECT_EQ(rows("ANA"), 1u);
}

// A login that admits other sessions (the connection administrator skips the
// check) records its row beside the user's other sessions.
TEST_P(OpenSessions, LoginWithoutTheCheckKeepsItsRow) {
    Login main{Tail(ctx()), Field<15>("ADMIN")}, admin{Tail(db->second()), Field<15>("ADMIN")};
    ASSERT_EQ(main.check(), "00000");
    EXPECT_EQ(main.record(), 0);
    EXPECT_EQ(admin.record(), 0);
    EXPECT_EQ(rows("ADMIN"), 2u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(OpenSessions);

}  // namespace

}  // namespace session_test
