// A screen whose PostgreSQL server is restarted while an edit is typed, on a
// server of this test's own (pg_private_server_start of
// scripts/pg-test-server.sh), through the screen frame as every program has it:
// - the save that meets the lost connection shows no box waiting for
//   Enter, never another user's lock; the frame opens the connection again
//   at once, the session takes its row and lock again (written again when
//   they are gone) and the same save runs again: one F5 saves the edit;
// - with the server left down, after its bounded tries under the wait
//   indicator the person is asked whether to try again; the screen stays
//   with what was typed, and once the server is back the next action
//   reconnects (and runs) and the edit is saved;
// - when another session took the record meanwhile, the session ends with
//   "Conexão com o banco de dados perdida" and none of its rows or locks
//   stays.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/INS/DA008N01.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/scripted.hpp"
#include "tests/support/caller_area.hpp"

namespace erp::frame::testing::reconnect_test {
namespace {

struct Block : RecordBytes<Block> {
    ScreenHead head;      //   0
    ScreenAction action;  // 130 mode, 131 letter, 132 event
    Num<5> result;        // 150
    Text<20> value;       // 155 the field the user edits
};
static_assert(sizeof(Block) == 175);

inline constexpr FrameSpec kSpec{
    .program_id = "TSTP0151",
    .version = "01.00",
    .version_date = "15/12/26",
    .screenset = "PGMS\\TST\\TSTP0151",
    .block_size = sizeof(Block),
    .head_offset = 0,
    .mode_offset = offsetof(Block, action.mode),
    .letter_offset = offsetof(Block, action.letter),
    .result_offset = offsetof(Block, result),
    .letters = "RCP",
    .settings_store = SettingsStore::none,
    .wait_at_start = false,
    .launcher_started = false,
};

// What the test does to the server or checks at a C event of the screen.
std::function<void(std::string_view)> on_event;

// Holds record "1" of TSTAREG from its start; C events go to the test; P
// "GRAVA" saves the typed value.
class TSTP0151 : public AreaScreen<TSTP0151> {
public:
    TSTP0151() : AreaScreen(kSpec, b_.bytes()) {}

private:
    void reset() override { b_ = Block{}; }
    void start() override { take_lock("TSTAREG", "1"); }
    void test_event() { on_event(event().trimmed()); }
    void save() {
        const bool saved = post([&] {
            db::SqlBuilder sql;
            sql << "UPDATE TSTAREG SET AREG_VALOR = ";
            sql.text(b_.value.view()) << " WHERE AREG_CHAVE = '1'";
            db::StatementRunner w(context());
            w.run(sql.str());
            return w.result();
        });
        set_result(saved ? 0 : messages::kReadFailed);
    }
    Block b_;

public:
    static constexpr auto events = frame::events<TSTP0151>({
        {'C', "DERRUBA", &TSTP0151::test_event},
        {'C', "CONFERE", &TSTP0151::test_event},
        {'C', "VOLTA", &TSTP0151::test_event},
        {'P', "GRAVA", &TSTP0151::save},
    });
};
ERP_REGISTER_SCREEN(TSTP0151, kSpec, "PGMS\\TST\\TSTP0151.DLL");

std::string server_dir;  // the private server's folder; empty: no PostgreSQL
std::string server_conn;
std::string skip_reason;  // why there is no server

// The script that runs the private server, in the source tree (which ctest
// names); empty when the tree is not known.
std::string server_script() {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    return src == nullptr ? std::string() : std::string(src) + "/scripts/pg-test-server.sh";
}

// Runs pg_private_server_<cmd> (scripts/pg-test-server.sh) on the folder.
bool server(std::string_view cmd) {
    const std::string script = server_script();
    const std::string line = "bash -c 'source \"$0\" && pg_private_server_" + std::string(cmd) + " \"$1\"' '" +
                             script + "' '" + server_dir + "'";
    return std::system(line.c_str()) == 0;
}

db::ConnectionConfig config() {
    db::ConnectionConfig c;
    c.driver_or_dsn_string = server_conn + "Database=postgres;";
    return c;
}

// Runs statements on a connection of its own (the administrator's psql).
std::string admin(std::string_view script) {
    db::Connection c = db::connect(config());
    if (!c.ok()) return c.error;
    std::string error = db::run_script(c.conn, script);
    db::disconnect(c.env, c.conn);
    return error;
}

// One number the administrator reads.
long admin_count(const std::string& sql) {
    db::Connection c = db::connect(config());
    if (!c.ok()) return -1;
    char n[9];
    const bool read = db::read_one({"SYBASEANY", c.env, c.conn}, sql, {db::digits(n)});
    db::disconnect(c.env, c.conn);
    return read ? std::stol(std::string(n, sizeof n)) : -1;
}

class ReconnectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        skip_reason = "sem ERP_TEST_PG: o servidor próprio do teste é PostgreSQL";
        if (!std::getenv("ERP_TEST_PG")) return;  // PostgreSQL runs only
        skip_reason = "ERP_SOURCE_DIR (a árvore dos fontes, com o script do servidor) não definido";
        if (server_script().empty()) return;
        // A folder of its own (mkdtemp), so that another checkout's run at
        // the same time never meets it.
        std::string pattern = (std::filesystem::temp_directory_path() / "erp-reconnect-XXXXXX").string();
        skip_reason = "a pasta do servidor não pôde ser criada";
        if (::mkdtemp(pattern.data()) == nullptr) return;
        server_dir = pattern;
        if (!server("start")) {
            std::filesystem::remove_all(server_dir);
            server_dir.clear();
            skip_reason = "o servidor próprio do teste não partiu";
            return;
        }
        std::ifstream in(server_dir + "/conn");
        std::getline(in, server_conn);
        std::ifstream schema(db::schema_dir() + "/10-session.sql");
        const std::string session_sql((std::istreambuf_iterator<char>(schema)), std::istreambuf_iterator<char>());
        ASSERT_EQ(admin(session_sql), "");
        ASSERT_EQ(admin("CREATE TABLE TSTAREG (AREG_CHAVE CHAR(10) NOT NULL PRIMARY KEY, AREG_VALOR CHAR(20));\n"), "");
    }
    static void TearDownTestSuite() {
        if (server_dir.empty()) return;
        server("remove");
        std::filesystem::remove_all(server_dir);
        server_dir.clear();
    }

    void SetUp() override {
        if (server_dir.empty()) GTEST_SKIP() << skip_reason;
        db::set_restore_policy({3, std::chrono::milliseconds(400)});
        ASSERT_EQ(admin("DELETE FROM GRLABLOQ;\nDELETE FROM GRLACOMA;\nDELETE FROM TSTAREG;\n"
                        "INSERT INTO TSTAREG VALUES ('1', 'antigo');\n"),
                  "");
        main_ = db::connect(config());
        ASSERT_TRUE(main_.ok()) << main_.error;
        db::store_id(env_, main_.env);
        db::store_id(conn_, main_.conn);
        tag_ = outside::session_tag(main_.conn);
        // The login's connection row.
        Text<15> user("ANA"), type("SYBASEANY");
        Text<2> company("01");
        Text<8> unit("UNID01");
        call(routines::DA008N01, user, company, unit, type, env_, conn_);
        ASSERT_EQ(rows_of_session(), 1);
    }
    void TearDown() override {
        on_event = nullptr;
        db::set_restore_policy({});
        cancel("PGMS\\TST\\TSTP0151.DLL");
        if (db::find_handle(main_.conn, db::HandleKind::Conn)) call(routines::STDR0021, env_, conn_);
    }

    void run() {
        fe.step(' ', "", {{offsetof(Block, action.mode), "F"}});
        CommonArea area = erp::testing::test_caller_area("PGMS\\TST\\TSTP0151.DLL");
        call("PGMS\\TST\\TSTP0151.DLL", area, env_, conn_);
    }
    // The connection row and locks of the session under test.
    long rows_of_session() {
        return admin_count("SELECT (SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_SESSAO = '" + tag_ +
                           "') + (SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_SESSAO = '" + tag_ + "')");
    }
    std::string stored_value() {
        db::Connection c = db::connect(config());
        char v[20];
        const bool read = db::read_one({"SYBASEANY", c.env, c.conn}, "SELECT AREG_VALOR FROM TSTAREG", {db::text(v)});
        db::disconnect(c.env, c.conn);
        return read ? std::string(outside::trimmed(std::string_view(v, sizeof v))) : "?";
    }
    std::vector<std::string> waits_shown() {
        std::vector<std::string> out;
        for (const auto& d : fe.dialogs())
            if (d.kind == screen::DialogKind::WaitOn) out.push_back(d.texts.empty() ? "" : d.texts[0]);
        return out;
    }

    db::Connection main_;
    char env_[4] = {}, conn_[4] = {};
    std::string tag_;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
};

const std::string kLost = "Conexão com o banco de dados perdida";

TEST_F(ReconnectTest, RestartMidEditReconnectsTakesTheLockAgainAndSavesTheEdit) {
    long checked = -1;
    std::string stored_then;
    on_event = [&](std::string_view event) {
        if (event == "DERRUBA") {
            ASSERT_TRUE(server("stop"));
            ASSERT_TRUE(server("again"));
            // What the session held is gone after the restart (as a lock
            // taken inside a transaction the restart rolled back is).
            ASSERT_EQ(admin("DELETE FROM GRLABLOQ;\nDELETE FROM GRLACOMA;\n"), "");
        } else {
            checked = rows_of_session();
            stored_then = stored_value();
        }
    };
    fe.step('C', "DERRUBA");
    fe.step('P', "GRAVA", {{offsetof(Block, value), "novo"}});
    fe.step('C', "CONFERE");
    run();

    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{}) << "no box waits for Enter before the tries";
    // The save that met the lost connection: the connection back, the
    // typed value saved by the same action.
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(Block, result), 5), "00000");
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(Block, value), 4), "novo");
    EXPECT_EQ(checked, 2) << "the session's row and its lock, taken again";
    EXPECT_EQ(stored_then, "novo") << "saved by the one F5";
    EXPECT_EQ(outside::session_tag(db::load_id(conn_)), tag_) << "the same connection id, the same session";
    // The end step released the lock; the connection row stays for the log-off.
    EXPECT_EQ(rows_of_session(), 1);
}

TEST_F(ReconnectTest, ServerLeftDownKeepsTheScreenAsksAndTheNextActionReconnects) {
    bool down = false;
    on_event = [&](std::string_view event) {
        // The action that meets the lost connection runs again once it is
        // back: the server is started once.
        if ((event == "DERRUBA") != down) {
            ASSERT_TRUE(server(event == "DERRUBA" ? "stop" : "again"));
        }
        down = event == "DERRUBA";
    };
    fe.answer('S').answer('N');  // try again once, then go on without the server
    fe.step('C', "DERRUBA");
    fe.step('P', "GRAVA", {{offsetof(Block, value), "novo"}});
    fe.step('C', "VOLTA", {{offsetof(Block, result), "00000"}});  // cleared before each key, as the screens do
    fe.step('P', "GRAVA");
    run();

    std::size_t questions = 0;
    for (const auto& d : fe.dialogs())
        if (d.kind == screen::DialogKind::Options) ++questions;
    EXPECT_EQ(questions, 2u) << "asked after each round of tries";
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{});
    EXPECT_GE(waits_shown().size(), 2u) << "both rounds of tries that found no server ran under the wait indicator";
    // The screen stayed, with what was typed, and said the next action tries again.
    EXPECT_EQ(fe.screen_at(2).message, "Sem conexão com o banco de dados: a próxima ação tenta de novo");
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(Block, value), 4), "novo");
    EXPECT_EQ(fe.screen_at(3).message, "Conexão com o banco de dados restabelecida");
    EXPECT_EQ(fe.screen_at(4).data.substr(offsetof(Block, result), 5), "00000");
    EXPECT_EQ(stored_value(), "novo");
    EXPECT_EQ(outside::session_tag(db::load_id(conn_)), tag_) << "the same connection id, the same session";
}

TEST_F(ReconnectTest, RecordTakenByAnotherSessionMeanwhileEndsTheSessionLeavingNothing) {
    on_event = [&](std::string_view) {
        ASSERT_TRUE(server("stop"));
        ASSERT_TRUE(server("again"));
        ASSERT_EQ(admin("DELETE FROM GRLABLOQ;\n"
                        "INSERT INTO GRLABLOQ VALUES ('TSTAREG', '1', 'BIA', 'TSTP0151', 'outra-estacao:1:1');\n"),
                  "");
    };
    fe.step('C', "DERRUBA");
    fe.step('P', "GRAVA", {{offsetof(Block, value), "novo"}});
    EXPECT_THROW(run(), ConnectionGone);

    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{kLost});
    EXPECT_EQ(rows_of_session(), 0);
    EXPECT_EQ(admin_count("SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_MATRICULA = 'BIA'"), 1);
    EXPECT_EQ(stored_value(), "antigo");
}

}  // namespace
}  // namespace erp::frame::testing
