// DA007C01 price-collection line writer: (1) mode text 1 ("1": issued);
// (2) collection number digits 10; (3) partner type text 1; (4) partner
// code digits 5; (5) requisition number digits 10; (6) date digits 8
// (day, month, year; zeros: the server's date); (7) number digits 3 (not
// used); (8) send type text 1; (9) user text 15; then company, unit,
// database type and the two handles.
// The server's date is read (STDR0033) once per transaction: every line one
// save marks carries the same date, the date of its first mark, and a save
// of ten lines asks the server once instead of ten times. Outside a
// transaction each call reads it.
// Mode "1" marks the line issued (status "E", the user and the date): it
// leaves the price-collection letters' selection. It runs inside the
// caller's transaction and never commits. Returns 0 when done (a line not
// found or already issued changes nothing), the code of the failed
// statement otherwise, -1 for a number not of digits; another mode does
// nothing and returns 0.
#include <cstdint>

#include "pgms/common/date_text.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/INS/DA007C01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

using routine_kit::context;
namespace {

// The server's date read in the connection's open transaction, and which
// transaction that was: the connection, its incarnation and the count of
// transactions begun on it.
struct TransactionDate {
    db::Id conn = 0;
    std::uint32_t incarnation = 0;
    std::uint64_t transaction = 0;
    std::string date;
};

// The server's date (YYYYMMDD) for a mark on the connection: within one
// transaction the date read at its first mark; zeros when the clock could
// not be read, and then it is read again at the next mark.
std::string server_date(const db::DbContext& ctx, const ArgView& company, const ArgView& unit,
                        const ArgView& type, const ArgView& env, const ArgView& conn) {
    static TransactionDate kept;
    const bool in_transaction = db::tx_state(ctx.conn) != db::TxState::Idle;
    const TransactionDate now{ctx.conn, db::connection_incarnation(ctx.conn), db::transaction_starts(ctx.conn), {}};
    if (in_transaction && !kept.date.empty() && kept.conn == now.conn && kept.incarnation == now.incarnation &&
        kept.transaction == now.transaction)
        return kept.date;
    ServerStamp stamp;
    const int rc = call(routines::STDR0033, stamp, company, unit, type, env, conn);
    std::string date = stamp.date.str();
    kept = now;
    if (in_transaction && rc == 0) kept.date = date;
    return date;
}

class DA007C01 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 1, 5, 10, 8, 3, 1, 15, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        try {
            const auto ctx = context(a[11], a[12], a[13]);
            std::string date(a[5].str());
            if (date == "00000000") {
                date = server_date(ctx, a[9], a[10], a[11], a[12], a[13]);
            } else {
                date = pgms::dmy_as_ymd(date);
            }
            db::SqlBuilder sql;
            sql << "UPDATE SUPACOLE SET ACOLE_STATUS = 'E', ACOLE_USUARIO = ";
            sql.text(a[8].str()) << ", ACOLE_DATA_EMISSAO = ";
            sql.text(date) << " WHERE ACOLE_EMPRESA = ";
            sql.text(a[9].str()) << " AND ACOLE_UNIDADE = ";
            sql.text(a[10].str()) << " AND ACOLE_NUM_COLETA = ";
            sql.digits(a[1].str()) << " AND ACOLE_TIPO_EMPR = ";
            sql.text(a[2].str()) << " AND ACOLE_COD_EMPR = ";
            sql.digits(a[3].str()) << " AND ACOLE_RC = ";
            sql.digits(a[4].str()) << " AND ACOLE_STATUS IN (' ', 'R')";
            db::StatementRunner runner(ctx);
            runner.run(sql);
            return runner.failed() ? (runner.result() ? runner.result() : 1) : 0;
        } catch (const db::SqlValueError&) {
            return -1;
        }
    }
};
ERP_REGISTER_PROGRAM(DA007C01, routines::DA007C01);

}  // namespace
}  // namespace erp::outside
