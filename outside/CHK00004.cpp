// CHK00004 session check: (1) operation text 1; (2) session field text 15;
// (3) USER-ID text 15; (4) RESULT-CODE digits 5; (5) company text 2;
// (6) unit text 8; (7) database type; (8), (9) the handles.
//
// A session is open while its connection row (GRLACOMA, written at the end
// of the login) exists:
//   "1"  at login, before the session is recorded: the user must have no
//        open session on another connection, else "00349". The connection
//        is then noted as one that admits a single session of the user, so
//        that the login's connection-row insert claims it (DA008N01: a
//        second login checking at the same moment loses there, and checking
//        again after the login tells it "00349"). A claim of another session
//        refuses as its row does.
//   "2"  before a program starts: this connection must still hold the
//        user's row, else "01406" (the connection administrator dropped it).
// A row or claim left by a session that has provably ended (its process on
// this host no longer runs) does not count: "1" removes every such session
// of this host, with its locks. "2" on a connection whose server went away
// opens it again first (db::restore). A failed read refuses too. Another operation does
// nothing; "00000" is left as the caller passed it.
#include "messages/0300.hpp"
#include "messages/1400.hpp"
#include "outside/routine.hpp"
#include "outside/session_store.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class CHK00004 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '1' && op != '2') return 0;
        const auto ctx = context(args[6], args[7], args[8]);
        const std::string session = session_tag(ctx.conn);
        const std::string_view user = args[2].str();
        if (op == '2') {
            Text<15> found;
            db::SqlBuilder q;
            q << "SELECT ACOMA_MATRICULA FROM GRLACOMA WHERE ACOMA_MATRICULA = ";
            q.text(user) << " AND ACOMA_SESSAO = ";
            q.text(session);
            Read read = read_row(ctx, q.str(), {db::text(found)});
            // The server went away since the last statement (the loss was
            // reported): the connection is opened again and the session
            // takes its row and locks again before it is checked.
            if (read == Read::Failed && db::connection_lost(ctx.conn) &&
                db::restore(ctx.conn) == db::Restored::reconnected)
                read = read_row(ctx, q.str(), {db::text(found)});
            if (read != Read::Row) set_result(args[3], messages::kUserConnectionFailed);
            return 0;
        }
        // Every session of this host that has ended goes first (one whose
        // process ended while its server was away left its rows behind),
        // then the user's rows and claim of other sessions are checked.
        db::SqlBuilder others;
        others << "SELECT ACOMA_SESSAO FROM GRLACOMA WHERE ACOMA_SESSAO <> ";
        others.text(session);
        others << " UNION SELECT ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_SESSAO <> ";
        others.text(session);
        forget_ended_sessions(ctx, others.str());
        db::SqlBuilder q;
        q << "SELECT ACOMA_SESSAO FROM GRLACOMA WHERE ACOMA_MATRICULA = ";
        q.text(user) << " AND ACOMA_SESSAO <> ";
        q.text(session);
        q << " UNION SELECT ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLACOMA' AND ABLOQ_CHAVE = ";
        q.text(user) << " AND ABLOQ_SESSAO <> ";
        q.text(session);
        char held[40];
        if (read_row(ctx, q.str(), {db::text(held)}) != Read::None) {
            set_result(args[3], messages::kUserAlreadyConnected);
            return 0;
        }
        admit_single_session(ctx.conn);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00004, routines::CHK00004);

}  // namespace erp::outside
