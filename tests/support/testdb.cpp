#include "tests/support/testdb.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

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

// A fingerprint of the schema scripts (names and contents): a template
// built from other scripts is never used.
std::string schema_fingerprint() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(db::schema_dir(), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sql") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    auto add = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;  // a separator no text holds
    };
    add("1");  // the layout of the template itself
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        add(f.filename().string());
        add(text.str());
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// A fixture this large (the whole demo is some 400 KB of SQL) is run once
// into a template of its own, built on the schema's, and copied per test
// like the schema: loading the demo again for each test cost seconds.
constexpr std::size_t kTemplateFixtureBytes = 64 * 1024;

// The template's name part for a large fixture: a fingerprint of its text
// and of the day, so that a fixture whose rows take the date is never read
// from a template of another day. Empty for a fixture run per test.
std::string fixture_fingerprint(std::string_view fixture_sql) {
    if (fixture_sql.size() < kTemplateFixtureBytes) return {};
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : fixture_sql) h = (h ^ c) * 1099511628211ull;
    const std::time_t now = std::time(nullptr);
    char day[16] = {};
    std::strftime(day, sizeof day, "%Y%m%d", std::gmtime(&now));
    for (const char* c = day; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

// SQLite: a database file holding schema/, built once per schema and
// shared by every test process (written under another name and renamed
// into place, so a process never copies half a file). With a large
// fixture, a file holding schema/ and the fixture, built from the schema's.
// Empty on failure, with the reason in error.
std::string sqlite_template(std::string_view fixture_sql, std::string& error) {
    namespace fs = std::filesystem;
    const std::string fixture = fixture_fingerprint(fixture_sql);
    const std::string schema = schema_fingerprint();
    const fs::path path = fs::temp_directory_path() /
                          ("erp-test-template-" + schema + (fixture.empty() ? "" : "-" + fixture) + ".db");
    if (fs::exists(path)) return path.string();
    const std::string building = path.string() + "." + unique_suffix();
    std::error_code ec;
    if (!fixture.empty()) {
        const std::string base = sqlite_template({}, error);
        if (base.empty()) return {};
        if (!fs::copy_file(base, building, ec)) {
            error = "cópia do modelo SQLite: " + ec.message();
            return {};
        }
    }
    db::Connection c = db::connect(db::ConnectionConfig{"Driver={SQLite3};Database=" + building + ";", "SYBASEANY", ""});
    if (!c.ok()) {
        error = c.error;
        fs::remove(building, ec);
        return {};
    }
    error = fixture.empty() ? db::create_schema(c.conn) : db::run_script(c.conn, fixture_sql);
    db::disconnect(c.env, c.conn);  // the last close folds the log into the file
    if (error.empty()) fs::rename(building, path, ec);
    if (ec) error = "modelo SQLite não gravado: " + ec.message();
    fs::remove(building, ec);
    fs::remove(building + "-wal", ec);
    fs::remove(building + "-shm", ec);
    return error.empty() ? path.string() : std::string();
}

// Runs a statement on the server-wide session, retrying while a session
// that has just closed is still leaving the database it names.
std::string admin_exec(db::Id conn, const std::string& sql) {
    std::string e;
    for (int attempt = 0; attempt < 50; ++attempt) {
        e = db::run_script(conn, sql);
        if (e.empty() || e.find("55006") == std::string::npos) return e;  // 55006: in use
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return e;
}

// Creates database NAME as a copy of database FROM. The copy is made file by
// file (one checkpoint before and after) rather than page by page through
// the write-ahead log, PostgreSQL 15's default: the templates are small and
// the test server does not flush its writes, so a file copy costs the
// server about a third of the processor time per test. A server older than
// 15, which knows no strategy, copies its own way.
std::string create_database(db::Id admin, const std::string& name, const std::string& from) {
    const std::string sql = "CREATE DATABASE " + name + " TEMPLATE " + from;
    std::string e = admin_exec(admin, sql + " STRATEGY FILE_COPY;");
    if (!e.empty() && e.find("42601") != std::string::npos) e = admin_exec(admin, sql + ";");  // 42601: syntax
    return e;
}

// PostgreSQL: a template database holding schema/, built once per schema
// and server under a temporary name and renamed into place; with a large
// fixture, one holding schema/ and the fixture, made from the schema's.
// Empty on failure, with the reason in error. Names are letters, digits
// and '_'.
std::string pg_template(PgAdmin& admin, const std::string& base, std::string_view fixture_sql, std::string& error) {
    const std::string fixture = fixture_fingerprint(fixture_sql);
    const std::string name = "erp_tpl_" + schema_fingerprint() + (fixture.empty() ? "" : "_" + fixture);
    const auto exists = [&admin](const std::string& db_name) {
        char found[1] = {' '};
        db::read_one(db::DbContext{"SYBASEANY      ", admin.conn.env, admin.conn.conn},
                     "SELECT 'S' FROM pg_database WHERE datname = '" + db_name + "'", {db::text(found)});
        return found[0] == 'S';
    };
    if (exists(name)) return name;
    std::string from;
    if (!fixture.empty()) {
        from = pg_template(admin, base, {}, error);
        if (from.empty()) return {};
    }
    const std::string building = "erp_tpb_" + unique_suffix();
    if (error = from.empty() ? admin_exec(admin.conn.conn, "CREATE DATABASE " + building + ";")
                             : create_database(admin.conn.conn, building, from);
        !error.empty())
        return {};
    db::Connection c = db::connect(db::ConnectionConfig{base + "Database=" + building + ";", "SYBASEANY", ""});
    error = !c.ok() ? c.error : fixture.empty() ? db::create_schema(c.conn) : db::run_script(c.conn, fixture_sql);
    db::disconnect(c.env, c.conn);
    if (error.empty() && admin_exec(admin.conn.conn, "ALTER DATABASE " + building + " RENAME TO " + name + ";").empty())
        return name;
    // Another process may have put its own in place first.
    admin_exec(admin.conn.conn, "DROP DATABASE " + building + " WITH (FORCE);");
    if (exists(name)) {
        error.clear();
        return name;
    }
    if (error.empty()) error = "modelo PostgreSQL não criado";
    return {};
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
        const std::string model = sqlite_template(fixture_sql, error_);
        if (model.empty()) return;
        std::error_code ec;
        if (!std::filesystem::copy_file(model, sqlite_dir_ + "/erp.db", ec)) {
            error_ = "cópia do modelo SQLite: " + ec.message();
            return;
        }
        // Through a connection file, as a session connects.
        const std::string file = sqlite_dir_ + "/conexao.cfg";
        std::ofstream(file) << "driver=SQLite3\ndatabase=" << sqlite_dir_ << "/erp.db\n";
        if (!db::read_connection_file(file, config_, error_)) return;
    } else {
        const char* env = std::getenv("ERP_TEST_PG");
        if (!env || !*env) {
            skipped_ = true;
            error_ = skip_reason(backend);
            return;
        }
        std::string base = env;
        if (base.back() != ';') base += ';';
        PgAdmin& admin = pg_admin(base);
        if (!admin.error.empty()) {
            error_ = admin.error;
            return;
        }
        const std::string model = pg_template(admin, base, fixture_sql, error_);
        if (model.empty()) return;
        pg_name_ = "erp_t_" + unique_suffix();
        // The name is made here of letters, digits and '_': no outside data.
        if (std::string e = create_database(admin.conn.conn, pg_name_, model); !e.empty()) {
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
    // A large fixture is in the template already.
    std::string e = fixture_fingerprint(fixture_sql).empty() ? exec(fixture_sql) : std::string();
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

std::string skip_reason(Backend backend) {
    if (backend != Backend::PostgreSQL) return {};
    const char* env = std::getenv("ERP_TEST_PG");
    if (env && *env) return {};
    return "ERP_TEST_PG não definida: testes em PostgreSQL pulados (scripts/test.sh inicia um servidor)";
}

void DbTest::SetUp() {
    db = std::make_unique<TestDatabase>(GetParam(), fixture_sql());
    if (db->skipped()) GTEST_SKIP() << db->error();
    ASSERT_TRUE(db->ok()) << db->error();
}

}  // namespace erp::testing
