// STDR0033 date and time of the database server: (1) text 21 out;
// (2) company; (3) unit; (4) database type; (5), (6) the handles.
// Characters 1-14 become year, month, day, hours, minutes, seconds and
// characters 15-18 the fraction of the second in ten-thousandths (SQLite
// knows milliseconds: its last digit is 0), so that characters 9-18 change
// between two calls more than a millisecond apart; the rest is blank. The
// time is read when the call runs, also inside a transaction. The statement
// depends on the server product, which the driver names. When the time
// cannot be read the result is eighteen zeros and the return value 1 (the
// login reads again when the date is zeros).
#include <algorithm>
#include <string>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/odbc.hpp"

namespace erp::outside {

namespace {
std::string dbms_name(db::Id conn) {
    SQLHDBC dbc = db::find_handle(conn, db::HandleKind::Conn);
    if (!dbc) return {};
    SQLCHAR name[64] = {};
    SQLSMALLINT len = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_DBMS_NAME, name, sizeof name, &len))) return {};
    return reinterpret_cast<const char*>(name);
}
}  // namespace

class STDR0033 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<21, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        const auto ctx = context(args[3], args[4], args[5]);
        const std::string product = dbms_name(ctx.conn);
        std::string_view sql;
        if (product.starts_with("SQLite"))
            sql = "SELECT replace(strftime('%Y%m%d%H%M%f','now','localtime'),'.','') || '0'";
        else if (product.starts_with("PostgreSQL"))
            sql = "SELECT substr(to_char(clock_timestamp(),'YYYYMMDDHH24MISSUS'),1,18)";
        char stamp[18];
        const bool ok = !sql.empty() && read_row(ctx, sql, {db::text(stamp)}) == Read::Row &&
                        std::all_of(std::begin(stamp), std::end(stamp), [](char c) { return c >= '0' && c <= '9'; });
        put(args[0], ok ? std::string_view(stamp, sizeof stamp) : std::string_view("000000000000000000"));
        return ok ? 0 : 1;
    }
};
ERP_REGISTER_PROGRAM(STDR0033, routines::STDR0033);

}  // namespace erp::outside
