// DA008R01 connection-row remover: (1) operation text 1; (2) user text 15;
// (3) database type; (4), (5) the handles. Removes rows of GRLACOMA, and the
// same sessions' claims of the user's single session (their lock on table
// name GRLACOMA with the USER-ID as key, see DA008N01):
//   "1"  the given user's row of this session (connection);
//   "2"  the given user's rows of every other session (sessions left behind);
//   "3"  every row of the given user (the administrator drops a user).
// Another operation does nothing. Returns the code of the first failed
// statement, else of the last one.
#include "outside/routine.hpp"
#include "outside/session_claims.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class DA008R01 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 15, 15, 4, 4>::list(); }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '1' && op != '2' && op != '3') return 0;
        const auto ctx = context(args[2], args[3], args[4]);
        const std::string session = session_tag(ctx.conn);
        db::StatementRunner runner(ctx);
        db::SqlBuilder sql;
        sql << "DELETE FROM GRLACOMA WHERE ACOMA_MATRICULA = ";
        sql.text(args[1].str());
        if (op == '1') sql << " AND ACOMA_SESSAO = ";
        if (op == '2') sql << " AND ACOMA_SESSAO <> ";
        if (op != '3') sql.text(session);
        runner.run(sql.str());
        sql.clear();
        sql << "DELETE FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLACOMA' AND ABLOQ_CHAVE = ";
        sql.text(args[1].str());
        if (op == '1') sql << " AND ABLOQ_SESSAO = ";
        if (op == '2') sql << " AND ABLOQ_SESSAO <> ";
        if (op != '3') sql.text(session);
        runner.run(sql.str());
        // This session's own row goes with operations "1" and "3".
        if (op != '2') forget_session_row(ctx.conn, args[1].str());
        return runner.result();
    }
};
ERP_REGISTER_PROGRAM(DA008R01, routines::DA008R01);

}  // namespace erp::outside
