// What the stand-in login of the main-program and administrator tests does
// once it has filled the session record: it records the connection row and
// the session as the real login does, hands over the test database's
// handles, and ends with the launcher's "E" for itself.
#pragma once

#include <cstring>

#include "pgms/STDR/STDR0038.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::gen {

inline void finish_stand_in_login(SessionRecord& rec, Args a, testing::TestDatabase& db) {
    std::memcpy(a[1].data, db.env_handle, 4);
    std::memcpy(a[2].data, db.conn_handle, 4);
    call("PGMS\\INS\\DA008N01.DLL", rec.user_id, rec.company, rec.unit, rec.database_type, a[1], a[2]);
    Text<1> op("I"), end("E");
    Num<5> rc;
    call("PGMS\\CHK\\CHK00147.DLL", op, rec, rec.login_reply().user_selector, rc, a[1], a[2]);
    Text<8> id("GENP0004"), target;
    Text<40> path;
    call(launcher_path, end, id, target, path, rec.user_id, rc, a[1], a[2]);
}

}  // namespace erp::gen
