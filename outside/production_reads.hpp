// What the production read routines (CHK00259, CHK00262, CHK00251,
// CHK00205, CHK00033, CHK00041, CHK00109) share: a record of the company
// and unit read by key into the caller's fields, "00000" when found, the
// routine's message when not, 1599 when the database refused the read.
#pragma once

#include <string_view>

#include "outside/routine.hpp"
#include "routines/CHK.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

inline constexpr int kMsgProductionReadFailed = 1599;  // "Falha na Leitura do Registro selecionado"

// `sql` read into `cols`; the result code set from what came back.
inline bool read_into(const db::DbContext& ctx, const db::SqlBuilder& sql, std::initializer_list<db::Column> cols,
                      const ArgView& result, int not_found) {
    const Read r = read_row(ctx, sql, cols);
    set_result(result, r == Read::Row ? 0 : r == Read::None ? not_found : kMsgProductionReadFailed);
    return r == Read::Row;
}

// Whether every character of the field is a digit: a key that is not is
// never written into a statement.
using erp::all_digits;
inline bool all_digits(const ArgView& a) { return all_digits(a.str()); }

// The record lock (CHK00250 "1" "M") on the table with the key, for the
// user and the caller's program: true when held; a refusal stays in the
// result. `tail` is company, unit, database type and the two handles.
inline bool hold_lock(std::string_view table, std::string_view key, const ArgView& user, const ArgView& caller,
                      const ArgView& result, Args tail) {
    Text<1> one("1"), m("M");
    Text<8> name(table);
    Text<80> k(key);
    call(routines::CHK00250, one, m, user, caller, name, k, result, tail[0], tail[1], tail[2], tail[3],
         tail[4]);
    return result.str() == "00000";
}

// A stored YYYYMMDD date as DDMMYYYY; zeros when none is stored.
inline void put_dmy(const ArgView& out, std::string_view ymd) {
    const std::string_view t = trimmed(ymd);
    if (t.size() != 8) {
        put(out, "00000000");
        return;
    }
    char dmy[8] = {t[6], t[7], t[4], t[5], t[0], t[1], t[2], t[3]};
    put(out, {dmy, 8});
}

}  // namespace erp::outside
