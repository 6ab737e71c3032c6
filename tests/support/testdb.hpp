// Fresh databases for tests, on SQLite and on PostgreSQL.
//
// Every test gets a new database holding schema/ plus its own fixture SQL
// (statements ending with ';' at line end). The schema scripts run once per
// schema, into a template that every test process shares: SQLite, a file
// in the temporary folder named by a fingerprint of the scripts, copied
// into a new temporary folder per test; PostgreSQL (when ERP_TEST_PG holds
// a base ODBC connection string, as scripts/pg-test-server.sh sets it), a
// template database on the test server, from which each test's database is
// created (CREATE DATABASE ... TEMPLATE) under a unique name and dropped
// after the test.
//
// One test body, both back ends:
//
//   class InvoiceTest : public erp::testing::DbTest {
//       std::string fixture_sql() const override { return "CREATE TABLE ...;"; }
//   };
//   TEST_P(InvoiceTest, Inserts) { ... ctx() ... env_handle ... }
//   ERP_DB_TEST_ON_BOTH_BACKENDS(InvoiceTest);
//
// The PostgreSQL instance is skipped, with a message, when ERP_TEST_PG is
// not set. The database type is "SYBASEANY" on both (LEFT OUTER JOIN, ||).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "runtime/db/connection.hpp"
#include "runtime/db/statement.hpp"

namespace erp::testing {

enum class Backend { SQLite, PostgreSQL };

std::string backend_name(Backend backend);
// Test names and messages show the back end by name.
inline void PrintTo(Backend backend, std::ostream* os) { *os << backend_name(backend); }

class TestDatabase {
public:
    // Creates the database and connects. When it cannot, ok() is false and
    // error() says why; skipped() tells a PostgreSQL run without ERP_TEST_PG.
    explicit TestDatabase(Backend backend, std::string_view fixture_sql = {});
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool ok() const { return main_.ok(); }
    bool skipped() const { return skipped_; }
    const std::string& error() const { return error_; }
    Backend backend() const { return backend_; }

    db::Id env() const { return main_.env; }
    db::Id conn() const { return main_.conn; }
    db::DbContext ctx() const { return {std::string_view(database_type, 15), main_.env, main_.conn}; }

    // A second session on the same database (opened on first use, closed
    // with the database): what another user would see.
    db::DbContext second();

    // How the sessions connect (tests open their own with other settings).
    const db::ConnectionConfig& config() const { return config_; }
    // SQLite: the database file; empty on PostgreSQL.
    std::string sqlite_file() const { return sqlite_dir_.empty() ? std::string() : sqlite_dir_ + "/erp.db"; }

    // Runs statements (UTF-8 script) on the main session; empty on success.
    std::string exec(std::string_view script) const;

    // The routine-tail fields, ready to pass to programs by reference.
    char env_handle[4] = {};
    char conn_handle[4] = {};
    char database_type[16] = "SYBASEANY      ";  // 15 characters and a NUL

private:
    db::ConnectionConfig config_;
    db::Connection main_;
    db::Connection second_;
    Backend backend_;
    bool skipped_ = false;
    std::string error_;
    std::string sqlite_dir_;  // SQLite: the temporary folder
    std::string pg_name_;     // PostgreSQL: the database name
};

// Why tests on `backend` are skipped in this run (PostgreSQL without
// ERP_TEST_PG), empty when they run. A fixture that opens its database
// later than SetUp skips in SetUp with it, so that no test body runs
// without its database.
std::string skip_reason(Backend backend);

// Value-parameterized fixture: a fresh database per test on each back end.
class DbTest : public ::testing::TestWithParam<Backend> {
protected:
    // The test's own tables and rows, run after schema/.
    virtual std::string fixture_sql() const { return {}; }
    void SetUp() override;
    void TearDown() override { db.reset(); }

    db::DbContext ctx() const { return db->ctx(); }
    std::unique_ptr<TestDatabase> db;
};

}  // namespace erp::testing

#define ERP_DB_TEST_ON_BOTH_BACKENDS(Fixture)                                                     \
    INSTANTIATE_TEST_SUITE_P(                                                                     \
        Backends, Fixture,                                                                        \
        ::testing::Values(::erp::testing::Backend::SQLite, ::erp::testing::Backend::PostgreSQL), \
        [](const auto& info) { return ::erp::testing::backend_name(info.param); })
