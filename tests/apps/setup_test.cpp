// erp-setup: a new installation on SQLite (a new file) and on PostgreSQL (an
// empty database named by a connection file) has every table and the first
// administrator, whose first login leads to the password change; the demo
// adds its company and menu; a failure leaves nothing behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "apps/setup_main.hpp"
#include "pgms/GEN/GENP0001.hpp"
#include "pgms/GEN/GENP0004.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/schema.hpp"
#include "tests/pgms/GEN/session_fixture.hpp"
#include "tests/support/testdb.hpp"

namespace erp::apps {
namespace {

namespace fs = std::filesystem;
using erp::testing::Backend;
using gen::testing::field;
using gen::testing::pad;
using screen::FieldSetting;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome setup(std::vector<std::string> args) {
    std::vector<const char*> argv{"erp-setup"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = setup_main(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

int mode_of(const fs::path& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The key=value pairs of an ODBC connection string (braces taken off).
std::map<std::string, std::string> odbc_pairs(std::string_view s) {
    std::map<std::string, std::string> out;
    while (!s.empty()) {
        const auto eq = s.find('=');
        if (eq == std::string_view::npos) break;
        const std::string key(s.substr(0, eq));
        s.remove_prefix(eq + 1);
        std::string value;
        if (!s.empty() && s.front() == '{') {
            const auto close = s.find('}');
            value = std::string(s.substr(1, close - 1));
            s.remove_prefix(close + 1);
        } else {
            value = std::string(s.substr(0, s.find(';')));
            s.remove_prefix(value.size());
        }
        if (!s.empty() && s.front() == ';') s.remove_prefix(1);
        out[key] = value;
    }
    return out;
}

constexpr const char* kPasswordVariable = "ERP_SETUP_TEST_PG_PASSWORD";

// A temporary folder; on PostgreSQL also an empty database on the test
// server and a connection file naming it, its password in the environment.
class SetupTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        old_umask_ = umask(022);  // what a person's shell usually has
        std::string pattern = (fs::temp_directory_path() / "erp-setup-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        conn_file_ = dir_ / "erp.conn";
        if (GetParam() == Backend::SQLite) return;
        const char* base = std::getenv("ERP_TEST_PG");
        if (!base || !*base) GTEST_SKIP() << "ERP_TEST_PG não definida: testes em PostgreSQL pulados";
        auto pairs = odbc_pairs(base);
        admin_ = db::connect(db::ConnectionConfig{std::string(base) + (std::string(base).ends_with(';') ? "" : ";") +
                                                      "Database=postgres;",
                                                  "SYBASEANY", ""});
        ASSERT_TRUE(admin_.ok()) << admin_.error;
        pg_name_ = "erp_setup_" + std::to_string(getpid()) + "_" + std::to_string(counter_++);
        ASSERT_EQ(db::run_script(admin_.conn, "CREATE DATABASE " + pg_name_ + ";"), "");
        setenv(kPasswordVariable, pairs["Pwd"].c_str(), 1);
        std::ofstream(conn_file_) << "driver=" << pairs["Driver"] << "\nserver=" << pairs["Server"]
                                  << "\nport=" << pairs["Port"] << "\ndatabase=" << pg_name_
                                  << "\nuser=" << pairs["Uid"] << "\npassword_env=" << kPasswordVariable
                                  << "\ndatabase_type=SYBASEANY\n";
    }
    void TearDown() override {
        db::disconnect(session_.env, session_.conn);
        if (!pg_name_.empty()) db::run_script(admin_.conn, "DROP DATABASE " + pg_name_ + " WITH (FORCE);");
        db::disconnect(admin_.env, admin_.conn);
        unsetenv(kPasswordVariable);
        unsetenv("ERP_SCHEMA_DIR");
        std::error_code ec;
        fs::remove_all(dir_, ec);
        umask(old_umask_);
    }

    bool sqlite() const { return GetParam() == Backend::SQLite; }
    fs::path database() const { return dir_ / "erp.db"; }

    // erp-setup as a person runs it on this back end.
    Outcome run_setup(bool demo = false) {
        std::vector<std::string> args;
        if (sqlite()) args = {"--sqlite", database().string()};
        args.insert(args.end(), {"--conn", conn_file_.string()});
        if (demo) args.push_back("--demo");
        return setup(args);
    }

    // A session on the set up database, through its connection file.
    db::DbContext ctx() {
        if (!session_.ok()) {
            db::ConnectionConfig config;
            std::string error;
            EXPECT_TRUE(db::read_connection_file(conn_file_.string(), config, error)) << error;
            session_ = db::connect(config);
            EXPECT_TRUE(session_.ok()) << session_.error;
        }
        return {"SYBASEANY      ", session_.env, session_.conn};
    }
    std::string count(const std::string& table) {
        char n[10];
        if (!db::read_one(ctx(), "SELECT COUNT(*) FROM " + table, {db::text(n)})) return "?";
        const std::string s(n, sizeof n);
        return s.substr(0, s.find(' '));
    }

    fs::path dir_, conn_file_;
    db::Connection admin_, session_;
    std::string pg_name_;
    mode_t old_umask_ = 022;
    static inline int counter_ = 0;
};

TEST_P(SetupTest, NewInstallationHasTheFirstAdministratorAndNoDemo) {
    const Outcome r = run_setup();
    ASSERT_EQ(r.status, 0) << r.err;
    if (sqlite()) {
        EXPECT_EQ(mode_of(database()), 0600);
        EXPECT_EQ(mode_of(conn_file_), 0600);
    }
    char password[110], renewal[8], priority[1], selector[4], active[1];
    ASSERT_TRUE(db::read_one(ctx(),
                             "SELECT AMATR_SENHA, AMATR_RENOVA, AMATR_PRIORIDADE, AMATR_SELETOR, AMATR_STS_ATIVA "
                             "FROM GRLAMATR WHERE AMATR_MATRICULA = 'ADMIN          '",
                             {db::text(password), db::text(renewal), db::text(priority), db::text(selector),
                              db::text(active)}));
    EXPECT_EQ(std::string(password, 110), std::string(110, ' '));
    EXPECT_EQ(std::string(renewal, 8), "00000000");
    EXPECT_EQ(std::string(priority, 1), "0");
    EXPECT_EQ(std::string(selector, 4), "0001");
    EXPECT_EQ(std::string(active, 1), "S");
    EXPECT_EQ(count("GRLAMATR"), "1");
    EXPECT_EQ(count("GRLADIRE WHERE ADIRE_PROGRAMA IN ('GENP0008', 'GENP0003')"), "2");
    EXPECT_EQ(count("GRLAINST"), "0");  // the demo company and menu only with --demo
    EXPECT_EQ(count("GRLAMENU"), "0");
}

TEST_P(SetupTest, AnInstalledDatabaseIsNeverChanged) {
    ASSERT_EQ(run_setup().status, 0);
    ASSERT_EQ(db::run_script(ctx().conn, "UPDATE GRLAMATR SET AMATR_NOME = 'Mudado';"), "");
    const Outcome again = run_setup(true);
    if (sqlite()) {
        // The embedded database of run.sh: found as it is, a success.
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("já existe e não foi alterado"), std::string::npos) << again.out;
    } else {
        EXPECT_EQ(again.status, 1);
        EXPECT_NE(again.err.find("já contém a instalação"), std::string::npos) << again.err;
    }
    EXPECT_EQ(count("GRLAMATR WHERE AMATR_NOME = 'Mudado'"), "1");
    EXPECT_EQ(count("GRLAMENU"), "0");
}

TEST_P(SetupTest, DemoAddsItsCompanyAndMenu) {
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count("GRLAMATR"), "2") << "the administrator and the demo salesperson";
    EXPECT_EQ(count("GRLAINST"), "1");
    EXPECT_EQ(count("GRLAMENU WHERE AMENU_SELETOR = '0001'"), "47");
}

// Every NF-e access key the demo stores (receiving notes, sales invoices,
// imported invoices, the output register) ends in the check digit its 43
// digits give by the published rule: modulus 11 with weights 2 to 9 from
// the right, 0 where the rest is 0 or 1.
TEST_P(SetupTest, EveryDemoAccessKeyHasItsCheckDigit) {
    const Outcome r = run_setup(true);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto check_digit = [](std::string_view digits) {
        int sum = 0, weight = 2;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            sum += (*it - '0') * weight;
            weight = weight == 9 ? 2 : weight + 1;
        }
        const int rest = sum % 11;
        return static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
    };
    std::size_t keys = 0;
    for (const char* column : {"ANRMC_CHAVE_NFE FROM ADMANRMC", "ANFCD_CHAVE_NFE FROM VNDANFCD",
                               "WRENF_CHAVE_NFE FROM UTLWRENF", "ARSHD_CHAVE_NFE FROM LVFARSHD"}) {
        char key[44];
        db::Query q(ctx());
        q.exec(std::string("SELECT ") + column);
        q.bind(db::text(key));
        while (q.fetch()) {
            const std::string_view k(key, sizeof key);
            if (k.find_first_not_of("0123456789") != std::string_view::npos) continue;  // none stored
            ++keys;
            EXPECT_EQ(k[43], check_digit(k.substr(0, 43))) << column << ": " << k;
        }
        EXPECT_FALSE(q.failed()) << column;
    }
    EXPECT_GT(keys, 5u);
}

// A demo script that fails half-way: nothing of the installation stays, and
// no connection file names a database that is not there.
TEST_P(SetupTest, AFailureLeavesNothingBehind) {
    const fs::path schema = dir_ / "schema";
    fs::copy(db::schema_dir(), schema, fs::copy_options::recursive);
    std::ofstream(schema / "demo" / "99-fails.sql") << "INSERT INTO NO_SUCH_TABLE VALUES (1);\n";
    setenv("ERP_SCHEMA_DIR", schema.c_str(), 1);
    const Outcome r = run_setup(true);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("99-fails.sql"), std::string::npos) << r.err;
    if (sqlite()) {
        EXPECT_FALSE(fs::exists(database()));
        EXPECT_FALSE(fs::exists(conn_file_));
    } else {
        EXPECT_FALSE(db::has_installation(ctx().conn));  // not even the tables
        db::disconnect(session_.env, session_.conn);
        session_ = {};
    }
    // Mended, the same command succeeds.
    fs::remove(schema / "demo" / "99-fails.sql");
    const Outcome mended = run_setup(true);
    EXPECT_EQ(mended.status, 0) << mended.err;
    EXPECT_EQ(count("GRLAMENU"), "47");
}

// The first login of the new administrator: the real login and connect
// routine, through the connection file erp-setup wrote or was given; the
// blank password has expired and leads to the password change.
TEST_P(SetupTest, FirstLoginForcesThePasswordChange) {
    ASSERT_EQ(run_setup().status, 0);
    setenv("ERP_CONNECTION_FILE", conn_file_.c_str(), 1);
    outside::clear_session();
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    const FieldSetting clear{offsetof(gen::LoginScreen, result), "00000"};
    const std::size_t pw_new = offsetof(gen::PasswordScreen, new_password),
                      pw_conf = offsetof(gen::PasswordScreen, confirmation);
    fe.step('C', "INI-MATR",
            {field(offsetof(gen::LoginScreen, user_id), 15, "ADMIN"), field(offsetof(gen::LoginScreen, password), 8, "")})
        .step('C', "CONEXAO")
        .step('C', "MATRICULA")
        .step('C', "SENHA-MATR")
        .step('C', "SENHA-EXP")
        .step('C', "WIN-GENP0001", {clear})
        .step('C', "FINALIZA-SENHA", {field(pw_new, 8, "x"), field(pw_conf, 8, "X")})
        .step('P', "WIN-GENP0001")
        .step(' ', "FECHAR", {{offsetof(gen::PasswordScreen, action), "F"}})
        .step('P', "WIN-GENP0004");
    SessionRecord rec;
    std::memset(rec.data(), ' ', rec.size());
    rec.starter_id.set("GENP0008");
    rec.flag.set("N");
    rec.first_call.set("S");
    rec.start_mode.set(" ");
    rec.login_reply().asking_program.set("GENP0008");
    Bin4 env, conn;
    env.set(std::int32_t{0});
    conn.set(std::int32_t{0});
    call(gen::kLoginPath, rec, env, conn);
    cancel(gen::kLoginPath);
    unsetenv("ERP_CONNECTION_FILE");

    ASSERT_EQ(fe.steps_left(), 0u);
    EXPECT_TRUE(fe.message_boxes().empty()) << fe.message_boxes().front();
    EXPECT_EQ(fe.screen_at(5).data.substr(offsetof(gen::LoginScreen, result), 5), "02145");
    EXPECT_EQ(fe.screen_at(6).screenset, "PGMS\\GEN\\GENP0001");
    EXPECT_EQ(fe.screen_at(8).data.substr(offsetof(gen::PasswordScreen, result), 5), "00000");
    EXPECT_EQ(rec.user_id.view(), pad("ADMIN", 15));
    EXPECT_EQ(rec.user_priority.view(), "0");
    EXPECT_NE(conn.get(), 0);
    db::disconnect(static_cast<db::Id>(env.get()), static_cast<db::Id>(conn.get()));
    outside::clear_session();
    EXPECT_EQ(count("GRLAMATR WHERE AMATR_RENOVA <> '00000000' AND AMATR_SENHA <> ' '"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, SetupTest, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

// The embedded database at any path a person may give: characters the
// driver's connection string cannot carry as they are, blanks; a folder is
// refused; a file that is not a database is left as it was.
TEST(SetupSqlite, AnyFilePathButNoFolder) {
    const fs::path root = fs::path(::testing::TempDir()) / ("erp-setup-paths-" + std::to_string(getpid()));
    for (const char* name : {"a;b/erp.db", "a=b/erp.db", "chaves {x}/erp;1.db", "espaço no fim /erp.db ",
                             "100%/erp?.db"}) {
        SCOPED_TRACE(name);
        const fs::path db_path = root / name, conn = root / "c.conn";
        const Outcome r = setup({"--sqlite", db_path.string(), "--conn", conn.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_regular_file(db_path));
        db::ConnectionConfig config;
        std::string error;
        ASSERT_TRUE(db::read_connection_file(conn.string(), config, error)) << error;
        db::Connection c = db::connect(config);
        ASSERT_TRUE(c.ok()) << c.error;
        EXPECT_TRUE(db::has_installation(c.conn));
        db::disconnect(c.env, c.conn);
        fs::remove_all(root);
    }
    fs::create_directories(root / "pasta");
    Outcome r = setup({"--sqlite", (root / "pasta").string(), "--conn", (root / "p.conn").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("é uma pasta"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(root / "p.conn"));

    std::ofstream(root / "texto.db") << "não é um banco\n";
    r = setup({"--sqlite", (root / "texto.db").string(), "--conn", (root / "t.conn").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(root / "t.conn"));
    std::ifstream in(root / "texto.db");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "não é um banco");

    EXPECT_EQ(setup({"--sqlite", (root / "x.db").string()}).status, 2);  // no connection file
    fs::remove_all(root);
}

}  // namespace
}  // namespace erp::apps
