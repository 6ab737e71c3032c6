// The routine tail of a test session as the receiving-side routines take
// it: RESULT-CODE, company "01", unit "UNIDADE1", the database type and the
// two handles, each passed by reference after a routine's own arguments.
#pragma once

#include <cstring>
#include <string_view>

#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::testing {

struct RoutineTail {
    Num<5> rc;
    Text<2> company{"01"};
    Text<8> unit{"UNIDADE1"};
    Text<15> type;
    Bin4 env, conn;
};

inline RoutineTail routine_tail(const TestDatabase& db) {
    RoutineTail t;
    t.type.set(std::string_view(db.database_type, 15));
    std::memcpy(t.env.data(), db.env_handle, 4);
    std::memcpy(t.conn.data(), db.conn_handle, 4);
    return t;
}

}  // namespace erp::testing
