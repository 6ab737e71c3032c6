// DA008N01 connection-row insert: (1) USER-ID text 15; (2) company text 2;
// (3) unit text 8; (4) database type text 15; (5), (6) the handles.
// Records the user's open session in GRLACOMA, one row per connection, with
// the server's date and time of the login; a row already recorded for the
// same connection is replaced.
//
// A login whose session check admitted a single session of the user
// (CHK00004 "1" on this connection) first claims the user's one session: the
// record lock on table name GRLACOMA with the USER-ID as key, under the
// login's id GENP0004. The lock's key lets only one session hold it, so of
// two logins checking at the same moment one loses here: when another
// session that has not ended holds the claim, no row is written and the
// result is 349 ("Matrícula já conectada ao sistema"). A claim left by an
// ended session is removed first. Otherwise returns the code of the first
// failed statement, else of the last one.
#include "messages/0300.hpp"
#include "outside/routine.hpp"
#include "outside/session_claims.hpp"
#include "outside/session_store.hpp"
#include "routines/INS/DA008N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class DA008N01 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        const auto ctx = context(args[3], args[4], args[5]);
        const std::string session = session_tag(ctx.conn);
        char stamp[21];
        call(routines::STDR0033, stamp, args[1], args[2], args[3], args[4], args[5]);

        db::StatementRunner runner(ctx);
        db::SqlBuilder sql;
        sql << "DELETE FROM GRLACOMA WHERE ACOMA_SESSAO = ";
        sql.text(session);
        runner.run(sql.str());
        if (single_session_admitted(ctx.conn) && !claim(ctx, args[0].str(), session))
            return messages::kUserAlreadyConnected;
        sql.clear();
        sql << "INSERT INTO GRLACOMA (ACOMA_SESSAO, ACOMA_MATRICULA, ACOMA_EMPRESA, ACOMA_UNIDADE, "
               "ACOMA_TIPO_BANCO, ACOMA_DATA_HORA) VALUES (";
        sql.text(session) << ", ";
        sql.text(args[0].str()) << ", ";
        sql.text(args[1].str()) << ", ";
        sql.text(args[2].str()) << ", ";
        sql.text(args[3].str()) << ", ";
        sql.digits(std::string_view(stamp, 14)) << ")";
        runner.run(sql.str());
        // Noted, so that the session can take its row again after the
        // server went away (session_claims.hpp).
        if (!runner.failed())
            note_session_row(ctx, {std::string(args[0].str()), std::string(args[1].str()), std::string(args[2].str()),
                                   std::string(args[3].str()), std::string(stamp, 14)});
        return runner.result();
    }

private:
    // True when this session holds the user's one session: claimed now, or
    // already. A holder that has ended is forgotten and the claim tried again.
    static bool claim(const db::DbContext& ctx, std::string_view user, const std::string& session) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            db::SqlBuilder sql;
            sql << "INSERT INTO GRLABLOQ (ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA, "
                   "ABLOQ_SESSAO) VALUES ('GRLACOMA', ";
            sql.text(user) << ", ";
            sql.text(user) << ", 'GENP0004', ";
            sql.text(session) << ") ON CONFLICT DO NOTHING";
            db::StatementRunner insert(ctx);
            insert.run(sql.str());
            if (insert.failed()) return false;
            char holder[40];
            sql.clear();
            sql << "SELECT ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLACOMA' AND ABLOQ_CHAVE = ";
            sql.text(user);
            if (read_row(ctx, sql.str(), {db::text(holder)}) != Read::Row) return false;
            const std::string_view held = trimmed(std::string_view(holder, sizeof holder));
            if (held == session) {
                note_lock(ctx, {"GRLACOMA", std::string(user), std::string(user), "GENP0004"});
                return true;
            }
            if (!session_ended(held)) return false;
            forget_session(ctx, held);
        }
        return false;
    }
};
ERP_REGISTER_PROGRAM(DA008N01, routines::DA008N01);

}  // namespace erp::outside
