// CHK00004 session check: (1) operation text 1; (2) session field text 15;
// (3) USER-ID text 15; (4) RESULT-CODE digits 5; (5) company text 2;
// (6) unit text 8; (7) database type; (8), (9) the handles.
//
// A session is open while its connection row (GRLACOMA, written at the end
// of the login) exists:
//   "1"  at login, before the session is recorded: the user must have no
//        open session on another connection, else "00349";
//   "2"  before a program starts: this connection must still hold the
//        user's row, else "01406" (the connection administrator dropped it).
// A failed read refuses too. Another operation does nothing; "00000" is left
// as the caller passed it.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

inline constexpr int kMsgAlreadyConnected = 349;  // "Matrícula já conectada ao sistema"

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
        // Operation "1" looks for the user's rows of other connections,
        // "2" for the user's row of this one.
        Text<15> user;
        db::SqlBuilder q;
        q << "SELECT ACOMA_MATRICULA FROM GRLACOMA WHERE ACOMA_MATRICULA = ";
        q.text(args[2].str());
        q << (op == '1' ? db::Literal(" AND ACOMA_SESSAO <> ") : db::Literal(" AND ACOMA_SESSAO = "));
        q.text(session);
        const Read r = read_row(ctx, q.str(), {db::text(user)});
        if (op == '1' && r != Read::None) set_result(args[3], kMsgAlreadyConnected);
        if (op == '2' && r != Read::Row) set_result(args[3], kMsgConnectionFailed);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00004, "PGMS\\CHK\\CHK00004.DLL");

}  // namespace erp::outside
