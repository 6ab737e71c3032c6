// The user register on SQLite and PostgreSQL: the reader, the two writers,
// and the checks the launcher and the login run against the database.
#include <gtest/gtest.h>

#include <string>

#include "pgms/common/user_register_calls.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00020.hpp"
#include "routines/CHK/CHK00081.hpp"
#include "routines/CHK/CHK00140.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/INS/DA008N01.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA024C01.hpp"
#include "routines/UPD/DA024C03.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::users_test {
namespace {

using erp::testing::pad;
std::string q(std::string_view s, std::size_t n) { return "'" + pad(s, n) + "'"; }

// A user row at full widths; password blank.
std::string user_row(std::string_view id, std::string_view active, std::string_view renewal = "20240101") {
    std::string v = q(id, 15) + "," + q("Usuário " + std::string(id), 80) + "," + q("Abrev", 20) + "," +
                    q("", 110) + "," + q(renewal, 8) + ",'1','0001'," + q("ORG", 8) + ",'G1'";
    for (int i = 0; i < 10; ++i) v += ",' '";
    for (const char* p : {"MTLP0006", "SLSP0001", "", "", "GENP0003"}) v += "," + q(p, 8);
    v += "," + q("", 50) + ",'  ','  ','  ','  '," + q(active, 1);
    return "INSERT INTO GRLAMATR VALUES (" + v + ");\n";
}

struct UserRead {
    Text<1> op;
    Text<15> user;
    Text<80> name{"keep"};
    Text<20> short_name;
    Text<8> password;
    Num<8> renewal;
    Text<4> selector;
    Num<1> priority{Decimal(9)};
    Text<8> programs[5];
    Num<5> result;
    Text<15> type;
    Bin4 env, conn;

    UserRead(const testing::TestDatabase& db, std::string_view o, std::string_view id) : op(o), user(id) {
        type.set(std::string_view(db.database_type, 15));
        env.set(static_cast<std::int32_t>(db.env()));
        conn.set(static_cast<std::int32_t>(db.conn()));
    }
    UserRead& run() {
        call(routines::CHK00081, op, user, name, short_name, password, renewal, selector, priority,
             programs[0], programs[1], programs[2], programs[3], programs[4], result, type, env, conn);
        return *this;
    }
};

class UserRegister : public testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return user_row("USER1", "S") + user_row("INACT", "N") + user_row("BLANKFLAG", " ");
    }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        db_errors.clear();
    }
    UserRead read(std::string_view op, std::string_view id) { return UserRead(*db, op, id); }

    // Stores a new password through the writer; returns its result.
    int change_password(std::string_view user, std::string_view new_password, std::string_view flag = "S",
                        std::string_view selector = "0001") {
        Text<1> f(flag);
        Text<15> u(user), session_user("USER1");
        Text<4> sel(selector);
        Text<8> now(new_password), old("OLD");
        Text<2> company("01");
        Text<8> unit("UN1");
        UserRead tail(*db, "1", user);
        return call(routines::DA024C01, f, u, sel, now, old, session_user, company, unit, tail.type,
                    tail.env, tail.conn);
    }

    RecordingFake db_errors{routines::STDR0015, [](Args) { return -1; }};
    RecordingFake server_date{routines::STDR0033, [](Args a) {
                                  text_store(a[0].bytes(), "20240305101112");
                                  return 0;
                              }};
    RecordingFake server_password{routines::DA024C03};
};

TEST_P(UserRegister, ReaderFindsActiveInactiveAndUnknownUsers) {
    UserRead r = read("1", "USER1");
    r.run();
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(latin1_to_utf8(r.name.trimmed()), "Usuário USER1");
    EXPECT_EQ(r.short_name.trimmed(), "Abrev");
    EXPECT_EQ(r.renewal.view(), "00000000") << "no password yet: a change is due";
    EXPECT_TRUE(r.password.trimmed().empty());
    EXPECT_EQ(r.selector.view(), "0001");
    EXPECT_EQ(r.priority.view(), "1");

    UserRead inactive = read("1", "INACT");
    inactive.run();
    EXPECT_EQ(inactive.result.view(), "00752");
    EXPECT_EQ(inactive.selector.view(), "0001") << "outputs filled all the same";
    EXPECT_EQ(read("1", "BLANKFLAG").run().result.view(), "00000");

    UserRead unknown = read("1", "NOBODY");
    unknown.run();
    EXPECT_EQ(unknown.result.view(), "00067");
    EXPECT_EQ(unknown.name.trimmed(), "keep");
    EXPECT_EQ(unknown.priority.view(), "9");

    UserRead programs = read("2", "INACT");
    programs.run();
    EXPECT_EQ(programs.result.view(), "00000");
    EXPECT_EQ(programs.programs[0].view(), "MTLP0006");
    EXPECT_EQ(programs.programs[4].view(), "GENP0003");
    EXPECT_EQ(read("2", "NOBODY").run().result.view(), "00067");

    UserRead other = read("3", "USER1");
    other.run();
    EXPECT_EQ(other.result.view(), "00000");
    EXPECT_EQ(other.name.trimmed(), "keep");
    EXPECT_TRUE(db_errors.calls().empty());
}

TEST_P(UserRegister, QuoteInAUserIdIsDataNotSql) {
    for (const char* id : {"X' OR '1'='1", "O'BRIEN", "'"}) {
        EXPECT_EQ(read("1", id).run().result.view(), "00067") << id;
        EXPECT_EQ(read("V", id).run().result.view(), "00067") << id;
    }
    EXPECT_TRUE(db_errors.calls().empty()) << "no database error";
}

TEST_P(UserRegister, PasswordChangeStoresAHashAndTheServerDate) {
    std::string statement;
    pgms::statement_observer() = [&](std::string_view s) { statement = s; };
    EXPECT_EQ(change_password("USER1", "NEWPASS1"), 0);
    pgms::statement_observer() = nullptr;
    EXPECT_EQ(statement.substr(0, 42), "UPDATE GRLAMATR SET AMATR_SENHA = '$argon2");
    EXPECT_NE(statement.find("', AMATR_RENOVA = '20240305' WHERE AMATR_MATRICULA = 'USER1          '"),
              std::string::npos)
        << statement;
    EXPECT_EQ(statement.find("NEWPASS1"), std::string::npos);

    UserRead r = read("1", "USER1");
    r.run();
    EXPECT_EQ(r.renewal.view(), "20240305");
    EXPECT_EQ(r.password.view(), "********") << "never the password nor its hash";

    UserRead good = read("V", "USER1");
    good.password.set("NEWPASS1");
    EXPECT_EQ(good.run().result.view(), "00000");
    UserRead bad = read("V", "USER1");
    bad.password.set("NEWPASS2");
    EXPECT_EQ(bad.run().result.view(), "00250");
    EXPECT_TRUE(server_password.calls().empty()) << "server-login flag S";
    EXPECT_TRUE(db_errors.calls().empty());
}

TEST_P(UserRegister, PasswordChangeCallsTheServerLoginRoutineOnlyWhenDue) {
    EXPECT_EQ(change_password("USER1", "NEWPASS1", "N", "0001"), 0);
    ASSERT_EQ(server_password.calls().size(), 1u);  // SYBASEANY, flag N, selector
    EXPECT_EQ(server_password.calls()[0].args[0].substr(0, 5), "USER1");
    EXPECT_EQ(server_password.calls()[0].args[1], "NEWPASS1");
    EXPECT_EQ(change_password("USER1", "NEWPASS2", "N", ""), 0);
    EXPECT_EQ(server_password.calls().size(), 1u);  // no selector
}

TEST_P(UserRegister, PasswordChangeStoresNothingWhenItCannot) {
    EXPECT_NE(change_password("USER1", ""), 0) << "blank password";
    {
        RecordingFake no_date{routines::STDR0033};  // leaves the date blank
        EXPECT_NE(change_password("USER1", "NEWPASS1"), 0);
    }
    UserRead r = read("1", "USER1");
    r.run();
    EXPECT_EQ(r.renewal.view(), "00000000");
    EXPECT_TRUE(r.password.trimmed().empty());
    EXPECT_NE(change_password("NOBODY", "NEWPASS1", "N"), 0) << "no such user: nothing stored";
    EXPECT_TRUE(server_password.calls().empty()) << "nor the server's login password changed";
}

TEST_P(UserRegister, InsertWritesEveryColumnWithNoPasswordYet) {
    Text<15> id("O'NEW");
    Text<80> name(utf8_to_latin1("Novo Usuário"));
    Text<20> abbrev("Novo");
    Num<1> priority(Decimal(2));
    Text<4> selector("0002");
    Text<8> dept("DEPT");
    Text<2> group("GR");
    Text<10> marks("ABCDEFGHIJ");
    Text<8> p1("MTLP0006"), p2, p3, p4, p5("SLSP0001");
    Text<50> mail("novo@example.com");
    Text<2> c1("D1"), c2("P2"), c3("C3"), c4("M4");
    Text<1> active("S");
    UserRead tail(*db, "1", "");
    std::string statement;
    pgms::statement_observer() = [&](std::string_view s) { statement = s; };
    const auto insert = [&] {
        return pgms::call_user_insert(
            {.head = {.user = id, .name = name, .short_name = abbrev, .priority = priority, .selector = selector,
                      .unit = dept, .group = group, .marks = marks},
             .links = {.programs = {p1, p2, p3, p4, p5}, .email = mail, .expediter = c1, .planner = c2,
                       .coordinator = c3, .buyer = c4},
             .active = active,
             .tail = {.database_type = arg(tail.type), .env = arg(tail.env), .conn = arg(tail.conn)}});
    };
    const int rc = insert();
    pgms::statement_observer() = nullptr;
    EXPECT_EQ(rc, 0);

    std::string expected =
        "INSERT INTO GRLAMATR (AMATR_MATRICULA,AMATR_NOME,AMATR_ABREVIADA,AMATR_SENHA,AMATR_RENOVA,"
        "AMATR_PRIORIDADE,AMATR_SELETOR,AMATR_ORGAO,AMATR_GRUPO,AMATR_TEXTO_01,AMATR_TEXTO_02,AMATR_TEXTO_03,"
        "AMATR_TEXTO_04,AMATR_TEXTO_05,AMATR_TEXTO_06,AMATR_TEXTO_07,AMATR_TEXTO_08,AMATR_TEXTO_09,"
        "AMATR_TEXTO_10,AMATR_PROGRAMA1,AMATR_PROGRAMA2,AMATR_PROGRAMA3,AMATR_PROGRAMA4,AMATR_PROGRAMA5,"
        "AMATR_EMAIL,AMATR_DILI,AMATR_PRGR,AMATR_COOR,AMATR_CMPR,AMATR_STS_ATIVA) VALUES ('O''NEW" +
        std::string(10, ' ') + "'," + q(utf8_to_latin1("Novo Usuário"), 80) + "," + q("Novo", 20) +
        ",'        ','00000000','2','0002'," + q("DEPT", 8) +
        ",'GR','A','B','C','D','E','F','G','H','I','J','MTLP0006','        ','        ','        ',"
        "'SLSP0001'," +
        q("novo@example.com", 50) + ",'D1','P2','C3','M4','S')";
    EXPECT_EQ(statement, expected);

    UserRead r = read("1", "O'NEW");
    r.run();
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(r.name.view(), name.view());
    EXPECT_EQ(r.renewal.view(), "00000000");
    EXPECT_EQ(r.priority.view(), "2");
    Text<1> third;
    EXPECT_TRUE(db::read_one(db->ctx(),
                             "SELECT AMATR_TEXTO_03 FROM GRLAMATR WHERE AMATR_MATRICULA = 'O''NEW          '",
                             {db::text(third)}));
    EXPECT_EQ(third.view(), "C");

    // A priority that is not a digit is refused before any SQL is built.
    id.set("BADPRIO");
    priority.b[0] = ' ';
    EXPECT_NE(insert(), 0);
    EXPECT_EQ(read("1", "BADPRIO").run().result.view(), "00067");
}

// The rights and session checks behind the launcher and the login.
struct Check {
    Text<1> op;
    Text<15> field2;
    Text<15> user;
    Text<8> program;
    Num<5> result;
    Text<2> company;
    Text<8> unit;
    UserRead tail;

    Check(const testing::TestDatabase& db, std::string_view o) : op(o), tail(db, "1", "") {}
    std::string rights(std::string_view prog, std::string_view u) {
        program.set(prog), user.set(u), result.set(Decimal(0));
        call(routines::CHK00020, op, program, user, result, company, unit, tail.type, tail.env, tail.conn);
        return result.str();
    }
    std::string session(std::string_view u) {
        user.set(u), result.set(Decimal(0));
        call(routines::CHK00004, op, field2, user, result, company, unit, tail.type, tail.env, tail.conn);
        return result.str();
    }
    std::string replace(std::string_view prog) {
        program.set(prog), result.set(Decimal(0));
        call(routines::CHK00140, op, program, result, company, unit, tail.type, tail.env, tail.conn);
        return program.str();
    }
};

class SessionChecks : public UserRegister {
    std::string fixture_sql() const override {
        return UserRegister::fixture_sql() +
               "INSERT INTO GRLADIRE VALUES ('USER1          ','MTLP0006');\n"
               "INSERT INTO GRLAPRSB VALUES ('MTLP0006','MTLP0106');\n"
               "INSERT INTO GRLAPRSB VALUES ('SLSP0001','        ');\n"
               "INSERT INTO GRLACOMA VALUES ('elsewhere:1:1','INACT          ','01','UN1     ',"
               "'SYBASEANY      ','20240101000000');\n";
    }
};

TEST_P(SessionChecks, RightsComeFromTheRightsTable) {
    for (const char* op : {"1", "2"}) {
        Check c(*db, op);
        EXPECT_EQ(c.rights("MTLP0006", "USER1"), "00000");
        EXPECT_EQ(c.rights("SLSP0001", "USER1"), "01386");
        EXPECT_EQ(c.rights("MTLP0006", "INACT"), "01385");
        EXPECT_EQ(c.rights("GENP0004", ""), "00000") << "the login is open to everyone";
        EXPECT_EQ(c.rights("GENP0001", "INACT"), "00000");
        EXPECT_EQ(c.rights("MTLP0006", "X' OR '1'='1"), "01385");
    }
    EXPECT_EQ(Check(*db, "3").rights("SLSP0001", "USER1"), "00000");
    EXPECT_TRUE(db_errors.calls().empty());
}

TEST_P(SessionChecks, SessionIsOpenWhileItsConnectionRowExists) {
    EXPECT_EQ(Check(*db, "1").session("INACT"), "00349") << "open on another connection";
    EXPECT_EQ(Check(*db, "1").session("USER1"), "00000");
    EXPECT_EQ(Check(*db, "2").session("USER1"), "01406") << "no row for this connection";

    Check c(*db, "1");
    c.user.set("USER1");
    call(routines::DA008N01, c.user, c.company, c.unit, c.tail.type, c.tail.env, c.tail.conn);
    EXPECT_EQ(Check(*db, "2").session("USER1"), "00000");
    EXPECT_EQ(Check(*db, "1").session("USER1"), "00000") << "this connection's own row does not count";

    Text<1> op("1");
    call(routines::DA008R01, op, c.user, c.tail.type, c.tail.env, c.tail.conn);
    EXPECT_EQ(Check(*db, "2").session("USER1"), "01406") << "dropped by the administrator";
}

TEST_P(SessionChecks, ProgramCheckReplacesOnlyProgramsWithASuccessor) {
    EXPECT_EQ(Check(*db, "1").replace("MTLP0006"), "MTLP0106");
    EXPECT_EQ(Check(*db, "1").replace("SLSP0001"), "SLSP0001");
    EXPECT_EQ(Check(*db, "1").replace("GENP0003"), "GENP0003");
    EXPECT_EQ(Check(*db, "2").replace("MTLP0006"), "MTLP0006");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(UserRegister);
ERP_DB_TEST_ON_BOTH_BACKENDS(SessionChecks);

}  // namespace
}  // namespace erp
