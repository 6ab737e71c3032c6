// The connection administrator GENP0003 through the scripted front end: the
// lists of sessions and locks, the drops, the user flag, the administrator
// lock and the end step. The login is a stand-in handing over an
// administrator's session on the test database.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "outside/session_store.hpp"
#include "pgms/GEN/GENP0003.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "routines/GEN/GENP0001.hpp"
#include "routines/GEN/GENP0004.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/pgms/trel/stand_in_login.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::gen::genp0003_test {
namespace {

using screen::FieldSetting;

using erp::testing::pad;

std::string users_sql() {
    std::string sql;
    for (const char* u : {"ADMIN", "USER2"})
        sql += "INSERT INTO GRLAMATR VALUES ('" + pad(u, 15) +
               "', 'Nome', 'N', 'x', '20240101', '0', '0001', '', '', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', "
               "'', '', '', '', '', '', '', '', '', '', 'S');\n";
    for (const char* s : {"outra-1", "outra-2"})
        sql += "INSERT INTO GRLACOMA VALUES ('" + std::string(s) + "', '" + pad("USER2", 15) +
               "', '01', 'UNIDADE1', 'SYBASEANY', '20240101080000');\n";
    sql += "INSERT INTO GRLACOMA VALUES ('antiga', '" + pad("ADMIN", 15) +
           "', '01', 'UNIDADE1', 'SYBASEANY', '20240101070000');\n";
    sql += "INSERT INTO GRLABLOQ VALUES ('VNDANFCD', '" + pad("0001", 80) + "', '" + pad("USER2", 15) +
           "', 'SLSP0001', 'outra-1');\n";
    return sql;
}

std::size_t count(const db::DbContext& ctx, std::string_view table_sql) {
    return static_cast<std::size_t>(erp::testing::count_of(ctx, table_sql));
}

class AdminTest : public testing::DbTest {
protected:
    std::string fixture_sql() const override { return users_sql() + extra_sql; }

    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cancel(launcher_path);
        cancel(kAdminPath);
    }
    void TearDown() override {
        cancel(kAdminPath);
        cancel(launcher_path);
        outside::clear_session();
        DbTest::TearDown();
    }

    void run(screen::ScriptedFrontEnd& fe) {
        fe.step('E', "", {{offsetof(AdminScreen, action), "F"}});
        screen::ScopedFrontEnd installed(fe);
        call(kAdminPath);
    }
    static AdminScreen shown(const screen::ScriptedFrontEnd& fe, std::size_t i) {
        auto s = std::make_unique<AdminScreen>();
        std::memcpy(s->data(), fe.screen_at(i).data.data(), sizeof(AdminScreen));
        return *s;
    }
    std::size_t rows(std::string_view sql) { return count(ctx(), sql); }

    std::string extra_sql;
    std::string login_mode;
    ScopedFake login_{routines::GENP0004, [this](Args a) {
                          auto& rec = field_at<SessionRecord>(a[0].bytes());
                          login_mode = std::string(rec.login_reply().login_mode.view());
                          rec.company.set("01");
                          rec.unit.set("UNIDADE1");
                          rec.database_type.set("SYBASEANY");
                          rec.user_id.set("ADMIN");
                          rec.user_priority.set(Decimal(0));
                          rec.login_reply().connection_code.set("PROD");
                          rec.login_reply().version_text.set("01.10");
                          finish_stand_in_login(rec, a, *db);
                          return 0;
                      }};
    RecordingFake disconnect_{routines::STDR0021};
};

TEST_P(AdminTest, ListsDropsFlagsAndEndsCleanly) {
    screen::ScriptedFrontEnd fe;
    fe.step('C', "MATRICULA");
    fe.step('P', "WIN-GENP0003", {{offsetof(AdminScreen, chosen_connection_user), pad("USER2", 15)}});
    fe.step('P', "WIN1-GENP0003");
    fe.step('P', "WIN2-GENP0003", {{offsetof(AdminScreen, chosen_user), pad("USER2", 15)},
                                   {offsetof(AdminScreen, chosen_flag), "N"}});
    run(fe);
    EXPECT_EQ(login_mode, "1");
    const AdminScreen first = shown(fe, 0);
    EXPECT_EQ(first.title.trimmed(), "TEREL - Gerenciamento de Conex\xF5" "es no Sistema - Vers\xE3o 01.10");
    EXPECT_EQ(first.admin_user.trimmed(), "ADMIN");
    EXPECT_EQ(first.connection_code.trimmed(), "PROD");

    const AdminScreen lists = shown(fe, 1);
    EXPECT_EQ(lists.result.view(), "00000");
    EXPECT_EQ(lists.session_count.view(), "0004");  // two of ADMIN, two of USER2
    EXPECT_EQ(lists.session_list.view().substr(0, 15), pad("ADMIN", 15));
    EXPECT_EQ(lists.session_list.view().substr(220, 15), pad("USER2", 15));
    EXPECT_EQ(lists.second_count.view(), "02");  // the administrator lock and USER2's
    EXPECT_EQ(lists.second_list.view().substr(15, 16), "GENP0003GRLACOMA");

    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = 'USER2          '"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLAMATR WHERE AMATR_STS_ATIVA = 'N'"), 1u);
    // The end: own row, the older one and the administrator lock are gone.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_PROGRAMA = 'GENP0003'"), 0u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ"), 1u);
    EXPECT_EQ(disconnect_.calls().size(), 1u);
}

TEST_P(AdminTest, PasswordChangeForTheChosenUser) {
    RecordingFake change(routines::GENP0001);
    screen::ScriptedFrontEnd fe;
    fe.step('C', "WIN-GENP0001", {{offsetof(AdminScreen, chosen_user), pad("USER2", 15)},
                                  {offsetof(AdminScreen, chosen_name), pad("Nome Dois", 80)},
                                  {offsetof(AdminScreen, chosen_selector), "0002"},
                                  {offsetof(AdminScreen, result), "01599"}});  // an earlier failure
    run(fe);
    ASSERT_EQ(change.calls().size(), 1u);
    const std::string& rec = change.calls()[0].args[0];
    ASSERT_EQ(rec.size(), 386u);
    EXPECT_EQ(rec.substr(0, 8), "GENP0003");
    EXPECT_EQ(rec.substr(33, 5), "ADMIN");
    EXPECT_EQ(rec.substr(49, 2), "NS");
    EXPECT_EQ(rec.substr(131), std::string(55, ' ') + "1" + pad("USER2", 15) + pad("Nome Dois", 80) + "0002N" +
                                   std::string(99, ' '));
    EXPECT_EQ(shown(fe, 1).result.view(), "00000");  // the launcher's answer replaced it
}

class AdminLockedTest : public AdminTest {
protected:
    AdminLockedTest() {
        extra_sql = "INSERT INTO GRLABLOQ VALUES ('GRLACOMA', '" + pad("", 80) + "', '" + pad("OUTRO", 15) +
                    "', 'GENP0003', 'outro-processo');\n";
    }
};

TEST_P(AdminLockedTest, LockHeldElsewhereEndsWithoutAWindow) {
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    call(kAdminPath);
    EXPECT_TRUE(fe.screens().empty());
    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Registro Sendo Utilizado por outro usu\u00e1rio");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = 'ADMIN          '"), 1u);  // the older
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLACOMA'"), 1u);            // not ours
    EXPECT_EQ(disconnect_.calls().size(), 1u);
}

// A screen that cannot go on ends the administrator's session in order:
// its lock and its own row go, the older row of another session stays.
TEST_P(AdminTest, ScreenFailureEndsTheSession) {
    ScopedFake closed("DSGRUN", [](Args) -> int { throw screen::ScreenError("terminal fechado"); });
    EXPECT_THROW(call(kAdminPath), screen::ScreenError);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_MATRICULA = 'ADMIN          '"), 1u);  // the older
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_PROGRAMA = 'GENP0003'"), 0u);
    EXPECT_EQ(disconnect_.calls().size(), 1u);
}

// The same administrator's first window holds the lock: this second window
// is refused and, as it ends, leaves the first window's lock alone.
class AdminSecondWindowTest : public AdminTest {
protected:
    AdminSecondWindowTest() {
        extra_sql = "INSERT INTO GRLABLOQ VALUES ('GRLACOMA', '" + pad("", 80) + "', '" + pad("ADMIN", 15) +
                    "', 'GENP0003', 'primeira-janela');\n";
    }
};

TEST_P(AdminSecondWindowTest, RefusedWindowKeepsTheFirstWindowsLock) {
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd installed(fe);
    call(kAdminPath);
    EXPECT_TRUE(fe.screens().empty());
    ASSERT_EQ(fe.message_boxes().size(), 1u);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLACOMA' AND "
                   "ABLOQ_SESSAO = 'primeira-janela'"),
              1u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(AdminTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(AdminLockedTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(AdminSecondWindowTest);

}  // namespace
}  // namespace erp::gen
