// The shared register of the stand-in check routines (STDACODE): whether a
// routine accepts a code. The code is compared as the caller's field holds
// it, trailing blanks cut.
#pragma once

#include <string_view>

#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

// "00000" into `result` when the routine's code is registered, else the
// message (also when the register could not be read).
inline void check_registered(const db::DbContext& ctx, std::string_view routine, std::string_view code,
                             const ArgView& result, int message) {
    db::SqlBuilder sql;
    sql << "SELECT ACODE_ROTINA FROM STDACODE WHERE ACODE_ROTINA = ";
    sql.text(routine) << " AND ACODE_CODIGO = ";
    sql.text(trimmed(code));
    Text<8> found;
    set_result(result, db::read_one(ctx, sql, {db::text(found)}) ? 0 : message);
}

}  // namespace erp::outside
