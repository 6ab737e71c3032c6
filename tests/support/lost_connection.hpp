// A run's database session ended under it, as a server restart would end
// it: on PostgreSQL the session's backend is terminated from the test
// database's second session; SQLite, which never loses its file, has the
// connection marked lost as the driver's failure would mark it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/db/odbc.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/testdb.hpp"

namespace erp::testing {

inline void drop_connection(TestDatabase& db) {
    if (db.backend() == Backend::SQLite) {
        db::lose_connection(db.ctx().conn);
        return;
    }
    char pid[12];
    ASSERT_TRUE(db::read_one(db.ctx(), "SELECT CAST(pg_backend_pid() AS VARCHAR(11))", {db::text(pid)}));
    char done[1];
    ASSERT_TRUE(db::read_one(db.second(), "SELECT pg_terminate_backend(" + std::string(pid, strnlen(pid, 11)) + ")",
                             {db::text(done)}));
}

}  // namespace erp::testing
