// What the stand-in login of the main-program and administrator tests does
// once it has filled the session record: as the real login, it checks that
// the user has no other session (not for the connection administrator,
// login mode "1"; a refusal ends it without a user), records the connection
// row and the session, hands over the test database's handles, and ends with
// the launcher's "E" for itself. `between` runs after the check and before
// the row is recorded: another login at the same moment.
#pragma once

#include <cstring>
#include <functional>

#include "pgms/STDR/STDR0038.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00147.hpp"
#include "routines/INS/DA008N01.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/testdb.hpp"

namespace erp::gen {

inline void finish_stand_in_login(SessionRecord& rec, Args a, testing::TestDatabase& db,
                                  const std::function<void()>& between = {}) {
    std::memcpy(a[1].data, db.env_handle, 4);
    std::memcpy(a[2].data, db.conn_handle, 4);
    Num<5> rc;
    if (!(rec.login_reply().login_mode == "1")) {
        Text<1> check("1");
        Text<15> session_field;
        call(routines::CHK00004, check, session_field, rec.user_id, rc, rec.company, rec.unit,
             rec.database_type, a[1], a[2]);
    }
    if (rc.view() == "00000") {
        if (between) between();
        call(routines::DA008N01, rec.user_id, rec.company, rec.unit, rec.database_type, a[1], a[2]);
        Text<1> op("I");
        call(routines::CHK00147, op, rec, rec.login_reply().user_selector, rc, a[1], a[2]);
    } else {
        rec.user_id.clear();
    }
    Text<1> end("E");
    Text<8> id("GENP0004"), target;
    Text<40> path;
    call(launcher_path, end, id, target, path, rec.user_id, rc, a[1], a[2]);
}

}  // namespace erp::gen
