#include "tests/support/testdb.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/db/schema.hpp"

namespace erp::testing {
namespace {

// The server-wide session that creates and drops the test databases.
struct PgAdmin {
    db::Connection conn;
    std::string error;
    explicit PgAdmin(const std::string& base) {
        conn = db::connect(db::ConnectionConfig{base + "Database=postgres;", "SYBASEANY", ""});
        if (!conn.ok()) error = "PostgreSQL de teste inacessível: " + conn.error;
    }
    ~PgAdmin() { db::disconnect(conn.env, conn.conn); }
};

// Opened on first use with the base connection string; the same session
// serves every later test of the process.
PgAdmin& pg_admin(const std::string& base) {
    static PgAdmin admin(base);
    return admin;
}

db::Id pg_admin_conn() { return pg_admin({}).conn.conn; }

std::string unique_suffix() {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    return std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(salt % 100000);
}

}  // namespace

std::string backend_name(Backend backend) {
    return backend == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

TestDatabase::TestDatabase(Backend backend, std::string_view fixture_sql) : backend_(backend) {
    if (backend == Backend::SQLite) {
        std::string pattern = (std::filesystem::temp_directory_path() / "erp-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error_ = "pasta temporária não criada";
            return;
        }
        sqlite_dir_ = pattern;
        // Through a connection file, as a session connects.
        const std::string file = sqlite_dir_ + "/conexao.cfg";
        std::ofstream(file) << "driver=SQLite3\ndatabase=" << sqlite_dir_ << "/erp.db\n";
        if (!db::read_connection_file(file, config_, error_)) return;
    } else {
        const char* env = std::getenv("ERP_TEST_PG");
        if (!env || !*env) {
            skipped_ = true;
            error_ = "ERP_TEST_PG não definida: testes em PostgreSQL pulados (scripts/test.sh inicia um servidor)";
            return;
        }
        std::string base = env;
        if (base.back() != ';') base += ';';
        PgAdmin& admin = pg_admin(base);
        if (!admin.error.empty()) {
            error_ = admin.error;
            return;
        }
        pg_name_ = "erp_t_" + unique_suffix();
        // The name is made here of letters, digits and '_': no outside data.
        if (std::string e = db::run_script(admin.conn.conn, "CREATE DATABASE " + pg_name_ + ";"); !e.empty()) {
            error_ = e;
            pg_name_.clear();
            return;
        }
        config_ = db::ConnectionConfig{base + "Database=" + pg_name_ + ";", "SYBASEANY", ""};
    }
    main_ = db::connect(config_);
    if (!main_.ok()) {
        error_ = main_.error;
        return;
    }
    db::store_id(env_handle, main_.env);
    db::store_id(conn_handle, main_.conn);
    std::string e = db::create_schema(main_.conn);
    if (e.empty()) e = exec(fixture_sql);
    if (!e.empty()) {
        error_ = e;
        db::disconnect(main_.env, main_.conn);
        main_ = {};
    }
}

TestDatabase::~TestDatabase() {
    db::disconnect(second_.env, second_.conn);
    db::disconnect(main_.env, main_.conn);
    if (!pg_name_.empty()) db::run_script(pg_admin_conn(), "DROP DATABASE " + pg_name_ + " WITH (FORCE);");
    if (!sqlite_dir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(sqlite_dir_, ec);
    }
}

db::DbContext TestDatabase::second() {
    if (!second_.ok()) second_ = db::connect(config_);
    return {std::string_view(database_type, 15), second_.env, second_.conn};
}

std::string TestDatabase::exec(std::string_view script) const { return db::run_script(main_.conn, script); }

void DbTest::SetUp() {
    db = std::make_unique<TestDatabase>(GetParam(), fixture_sql());
    if (db->skipped()) GTEST_SKIP() << db->error();
    ASSERT_TRUE(db->ok()) << db->error();
}

}  // namespace erp::testing
