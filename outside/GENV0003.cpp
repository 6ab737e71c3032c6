// GENV0003 session reader of the connection administrator: (1) operation
// text 18 (the screen's event name); (2) session count digits 4; (3) session
// list 33000 characters; (4) chosen user text 15; (5) chosen connection's
// user text 15; (6) second list count digits 2; (7) second list 4800
// characters; (8) caller id text 8; (9) screen mode byte text 1;
// (10) RESULT-CODE; (11) company; (12) unit; (13) database type; (14), (15)
// the handles.
//
// "MATRICULA" and "BLOQUEIO" both read the lists afresh:
//   session list: the open sessions (GRLACOMA) ordered by user and login
//     time, at most 300 rows of 110 characters: user (15), company (2),
//     unit (8), database type (15), login date and time (14, year to
//     second), session (40), blanks (16);
//   second list: the record locks (GRLABLOQ) of the chosen connection's
//     user, or of every user when none is chosen, at most 48 rows of 100
//     characters: user (15), program (8), table name (8), the key's first
//     69 characters.
// The chosen user becomes the chosen connection's user when one is chosen.
// Rows beyond the count are blank. A failed read answers "01599" with the
// lists as far as they were read. Another operation does nothing.
#include <algorithm>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/GEN/GENV0003.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace genv0003_local {
namespace {

constexpr std::size_t kSessionRow = 110, kSessionRows = 33000 / kSessionRow;
constexpr std::size_t kLockRow = 100, kLockRows = 4800 / kLockRow;

struct SessionRow {
    Text<15> user;
    Text<2> company;
    Text<8> unit;
    Text<15> database_type;
    Text<14> stamp;
    Text<40> session;
    Text<16> filler;
};
static_assert(sizeof(SessionRow) == kSessionRow);

struct LockRow {
    Text<15> user;
    Text<8> program;
    Text<8> table;
    Text<69> key;
};
static_assert(sizeof(LockRow) == kLockRow);

// Reads rows of type R into the list, at most `max`; returns the count, or
// nothing when the read failed.
template <class R, std::size_t N>
bool fill(const db::DbContext& ctx, const db::SqlBuilder& sql, const ArgView& list, std::size_t max,
          std::size_t& count, std::span<char> const (&fields)[N], R& row) {
    std::fill(list.data, list.data + list.size, ' ');
    count = 0;
    db::Query q(ctx);
    q.exec(sql.str());
    for (std::span<char> f : fields) q.bind(f);
    while (count < max && q.fetch()) {
        field_at<R>(list.bytes(), count * sizeof(R)) = row;
        ++count;
    }
    return !q.failed();
}

}  // namespace

class GENV0003 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 4, 33000, 15, 15, 2, 4800, 8, 1, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const std::string_view op = trimmed(args[0]);
        if (op != "MATRICULA" && op != "BLOQUEIO") return 0;
        const db::DbContext ctx = context(args[12], args[13], args[14]);
        const ArgView &chosen_user = args[3], &chosen_conn_user = args[4];
        if (!blank(chosen_conn_user)) put(chosen_user, chosen_conn_user.str());

        SessionRow s;
        db::SqlBuilder sql;
        sql << "SELECT ACOMA_MATRICULA, ACOMA_EMPRESA, ACOMA_UNIDADE, ACOMA_TIPO_BANCO, ACOMA_DATA_HORA, "
               "ACOMA_SESSAO FROM GRLACOMA ORDER BY ACOMA_MATRICULA, ACOMA_DATA_HORA";
        std::size_t sessions = 0;
        const std::span<char> session_cols[] = {s.user.bytes(), s.company.bytes(), s.unit.bytes(),
                                                s.database_type.bytes(), s.stamp.bytes(), s.session.bytes()};
        bool ok = fill(ctx, sql, args[2], kSessionRows, sessions, session_cols, s);
        field_at<Num<4>>(args[1].bytes()).set(Decimal(static_cast<std::int64_t>(sessions)));

        LockRow l;
        sql.clear();
        sql << "SELECT ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_TABELA, ABLOQ_CHAVE FROM GRLABLOQ";
        if (!blank(chosen_conn_user)) {
            sql << " WHERE ABLOQ_MATRICULA = ";
            sql.text(chosen_conn_user.str());
        }
        sql << " ORDER BY ABLOQ_MATRICULA, ABLOQ_TABELA, ABLOQ_CHAVE";
        std::size_t locks = 0;
        const std::span<char> lock_cols[] = {l.user.bytes(), l.program.bytes(), l.table.bytes(), l.key.bytes()};
        ok = fill(ctx, sql, args[6], kLockRows, locks, lock_cols, l) && ok;
        field_at<Num<2>>(args[5].bytes()).set(Decimal(static_cast<std::int64_t>(locks)));
        if (!ok) set_result(args[9], messages::kReadFailed);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(GENV0003, routines::GENV0003);

}  // namespace genv0003_local
}  // namespace erp::outside
