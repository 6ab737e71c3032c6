#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/testdb.hpp"

namespace locks_test {

namespace {

using erp::testing::Field;
using erp::testing::Tail;

// One session's view of the lock routines: its user, program and handles.
struct Locker {
    Tail tail;
    Field<15> user;
    Field<8> program;

    std::string lock(char op, std::string_view table, std::string_view key) {
        Field<1> o(std::string(1, op)), mode("M");
        Field<8> t(table);
        Field<80> k(key);
        Field<5> result("99999");
        erp::call(erp::routines::CHK00250, o, mode, user, program, t, k, result, tail.company, tail.unit,
                  tail.type, tail.env, tail.conn);
        return std::string(result.view());
    }
    void release(char op, std::string_view table = {}, std::string_view key = {}) {
        Field<1> o(std::string(1, op));
        Field<8> t(table);
        Field<80> k(key);
        erp::call(erp::routines::DA019R01, o, user, program, t, k, tail.type, tail.env, tail.conn);
    }
};

class Locks : public erp::testing::DbTest {
protected:
    Locker session(const erp::db::DbContext& c, std::string_view user, std::string_view program) {
        return Locker{Tail(c), Field<15>(user), Field<8>(program)};
    }
};

TEST_P(Locks, TwoSessionsSeeEachOthersLocks) {
    Locker a = session(ctx(), "ANA", "MTLP0006");
    Locker b = session(db->second(), "BETO", "MTLP0006");
    Locker a_elsewhere = session(db->second(), "ANA", "MTLP0006");

    EXPECT_EQ(a.lock('1', "ADMANRMC", "0000000001"), "00000");
    EXPECT_EQ(a.lock('1', "ADMANRMC", "0000000001"), "00000") << "the holder is granted again";
    EXPECT_EQ(a_elsewhere.lock('1', "ADMANRMC", "0000000001"), "00000") << "same user and program";
    EXPECT_EQ(b.lock('1', "ADMANRMC", "0000000001"), "00001");
    EXPECT_EQ(b.lock('1', "ADMANRMC", "0000000002"), "00000") << "another key is free";
    EXPECT_EQ(b.lock('2', "ADMANRMC", "0000000001"), "00001") << "check only";
    EXPECT_EQ(a.lock('2', "ADMANRMC", "0000000001"), "00000");
    EXPECT_EQ(a.lock('5', "ADMANRMC", ""), "00001") << "BETO holds a key of the table";
    EXPECT_EQ(a.lock('5', "SUPAOCCD", ""), "00000");

    a.release('2', "ADMANRMC", "0000000001");
    EXPECT_EQ(b.lock('1', "ADMANRMC", "0000000001"), "00000") << "released by table and key";

    // A blank key releases the user's locks on that table name, no others.
    ASSERT_EQ(a.lock('1', "SUPAOCCD", "000123"), "00000");
    ASSERT_EQ(a.lock('1', "VNDANFCD", "000777"), "00000");
    a.release('2', "SUPAOCCD", "");
    EXPECT_EQ(b.lock('1', "SUPAOCCD", "000123"), "00000") << "released by table name";
    EXPECT_EQ(b.lock('1', "VNDANFCD", "000777"), "00001") << "another table stays locked";
}

TEST_P(Locks, ReleaseByProgramAndByUser) {
    Locker a = session(ctx(), "ANA", "MTLP0006");
    Locker a_other_program = session(ctx(), "ANA", "SLSP0001");
    Locker b = session(db->second(), "BETO", "MTLP0006");
    ASSERT_EQ(a.lock('1', "ADMANRMC", "1"), "00000");
    ASSERT_EQ(a_other_program.lock('1', "VNDAPECD", "2"), "00000");

    a.release('1');  // the program's locks only
    EXPECT_EQ(b.lock('1', "ADMANRMC", "1"), "00000");
    EXPECT_EQ(b.lock('1', "VNDAPECD", "2"), "00001");

    a.release('6');  // every lock of the user
    EXPECT_EQ(b.lock('1', "VNDAPECD", "2"), "00000");
    b.release('6');
    EXPECT_EQ(a.lock('1', "ADMANRMC", "1"), "00000");
}

TEST_P(Locks, ProgramLockAdmitsOneSession) {
    Locker admin = session(ctx(), "ADMIN", "GENP0003");
    Locker admin_again = session(db->second(), "ADMIN", "GENP0003");
    EXPECT_EQ(admin.lock('6', "GRLACOMA", ""), "00000");
    EXPECT_EQ(admin.lock('6', "GRLACOMA", ""), "00000");
    EXPECT_EQ(admin_again.lock('6', "GRLACOMA", ""), "00001") << "a second copy in another session";

    Locker manager = session(ctx(), "OPER", "TLSP0002");
    Locker manager_again = session(db->second(), "OPER", "TLSP0002");
    EXPECT_EQ(manager.lock('6', "", ""), "00000") << "blank table name: the program's own lock";
    EXPECT_EQ(manager_again.lock('6', "", ""), "00001");
    manager.release('6');
    EXPECT_EQ(manager_again.lock('6', "", ""), "00000");
}

// A second administrator window is refused the program lock; as it ends it
// releases its own locks only, so the first window keeps its lock and a
// third window is refused too.
TEST_P(Locks, ReleaseTouchesOnlyTheOwnSessionsLocks) {
    Locker first = session(ctx(), "ADMIN", "GENP0003");
    Locker second = session(db->second(), "ADMIN", "GENP0003");
    ASSERT_EQ(first.lock('6', "GRLACOMA", ""), "00000");
    ASSERT_EQ(second.lock('6', "GRLACOMA", ""), "00001");
    second.release('1');
    second.release('6');
    second.release('2', "GRLACOMA", "");
    EXPECT_EQ(second.lock('6', "GRLACOMA", ""), "00001") << "the first window still holds it";
    first.release('1');
    EXPECT_EQ(second.lock('6', "GRLACOMA", ""), "00000");
}

// A lock whose session has provably ended (its process on this host no
// longer runs) is granted to the next request, and goes with the rest of that
// session; a lock of a running process or of another host is not.
TEST_P(Locks, LockOfAnEndedSessionIsGrantedAgain) {
    char h[256] = {};
    gethostname(h, sizeof h - 1);
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    const std::string ended = std::string(h) + ":" + std::to_string(child) + ":3";
    const std::string running = std::string(h) + ":" + std::to_string(getppid()) + ":3";
    auto held = [&](const std::string& tag) {
        return "INSERT INTO GRLABLOQ VALUES ('GRLACOMA', '" + std::string(80, ' ') +
               "', 'ADMIN          ', 'GENP0003', '" + tag + "');\n";
    };
    Locker admin = session(ctx(), "ADMIN", "GENP0003");
    for (const auto& [tag, granted] : {std::pair{running, false}, {std::string("outro-servidor:1:3"), false},
                                       {ended, true}}) {
        ASSERT_EQ(db->exec("DELETE FROM GRLABLOQ;\n" + held(tag) +
                           "INSERT INTO GRLABLOQ VALUES ('ADMANRMC', '1" + std::string(79, ' ') +
                           "', 'ANA            ', 'MTLP0006', '" + tag +
                           "');\n"),
                  "");
        EXPECT_EQ(admin.lock('6', "GRLACOMA", ""), granted ? "00000" : "00001") << tag;
        Locker beto = session(ctx(), "BETO", "MTLP0006");
        EXPECT_EQ(beto.lock('2', "ADMANRMC", "1"), granted ? "00000" : "00001") << tag;
    }
}

// A sub-screen of the same user releasing "its" table's locks (operation
// "2", blank key) leaves the lock its calling screen holds on the note.
TEST_P(Locks, TableReleaseKeepsAnotherProgramsLock) {
    Locker screen = session(ctx(), "ANA", "MTLP0006");
    Locker sub_screen = session(ctx(), "ANA", "MTLP0008");
    Locker other = session(db->second(), "BETO", "MTLP0006");
    ASSERT_EQ(screen.lock('1', "ADMANRMC", "0000000001"), "00000");
    ASSERT_EQ(sub_screen.lock('1', "ADMANRMC", "0000000002"), "00000");
    sub_screen.release('2', "ADMANRMC", "");
    sub_screen.release('3', "ADMANRMC", "0000000001");
    EXPECT_EQ(other.lock('1', "ADMANRMC", "0000000001"), "00001") << "the screen still holds its note";
    EXPECT_EQ(other.lock('1', "ADMANRMC", "0000000002"), "00000") << "the sub-screen's own lock is gone";
}

// A sub-screen the screen opens in the same session works on the note the
// screen holds; the same user under that program in another session is
// refused, and the sub-screen ending leaves the screen's lock in place.
TEST_P(Locks, ASubScreenOfTheHoldingSessionIsGranted) {
    Locker screen = session(ctx(), "ANA", "MTLP0006");
    Locker sub_screen = session(ctx(), "ANA", "MTLP0008");
    Locker elsewhere = session(db->second(), "ANA", "MTLP0008");
    Locker other = session(db->second(), "BETO", "MTLP0006");
    ASSERT_EQ(screen.lock('1', "ADMANRMC", "0000000001"), "00000");
    EXPECT_EQ(sub_screen.lock('1', "ADMANRMC", "0000000001"), "00000");
    EXPECT_EQ(elsewhere.lock('1', "ADMANRMC", "0000000001"), "00001");
    sub_screen.release('1');
    EXPECT_EQ(other.lock('1', "ADMANRMC", "0000000001"), "00001") << "the screen still holds its note";
}

TEST_P(Locks, UnknownOperationLeavesTheResult) {
    Locker a = session(ctx(), "ANA", "MTLP0006");
    EXPECT_EQ(a.lock('9', "ADMANRMC", "1"), "99999");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Locks);

}  // namespace

}  // namespace locks_test
