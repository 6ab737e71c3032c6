// DA019R01 record-lock release: (1) operation text 1; (2) USER-ID text 15;
// (3) program id text 8; (4) table name text 8; (5) key text 80;
// (6) database type; (7), (8) the handles. Releases the user's locks in
// GRLABLOQ that this session (connection) took; another session's locks,
// even of the same user and program, stay:
//   "6"       every lock of the user (session end);
//   "1"       every lock of the user taken under that program id;
//   "2", "3"  the user's lock on one table name + key taken under that
//             program id; with a blank key, every such lock of the user on
//             that table name (the sub-screens release "that table's lock"
//             passing a blank key). A sub-screen never releases the lock its
//             calling screen holds on the same record.
// Another operation does nothing. Returns the code of the statement, as a
// table writer does.
#include "outside/routine.hpp"
#include "outside/session_claims.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class DA019R01 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 15, 8, 8, 80, 15, 4, 4>::list(); }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op != '6' && op != '1' && op != '2' && op != '3') return 0;
        db::SqlBuilder sql;
        const auto ctx = context(args[5], args[6], args[7]);
        sql << "DELETE FROM GRLABLOQ WHERE ABLOQ_MATRICULA = ";
        sql.text(args[1].str()) << " AND ABLOQ_SESSAO = ";
        sql.text(session_tag(ctx.conn));
        if (op != '6') {
            sql << " AND ABLOQ_PROGRAMA = ";
            sql.text(args[2].str());
        }
        if (op == '2' || op == '3') {
            sql << " AND ABLOQ_TABELA = ";
            sql.text(args[3].str());
            if (!blank(args[4])) {
                sql << " AND ABLOQ_CHAVE = ";
                sql.text(args[4].str());
            }
        }
        db::StatementRunner runner(ctx);
        runner.run(sql.str());
        const std::string_view program = args[2].str(), table = args[3].str(), key = args[4].str();
        const bool one_table = op == '2' || op == '3';
        forget_locks(ctx.conn, args[1].str(), op != '6' ? &program : nullptr, one_table ? &table : nullptr,
                     one_table && !blank(args[4]) ? &key : nullptr);
        return runner.result();
    }
};
ERP_REGISTER_PROGRAM(DA019R01, routines::DA019R01);

}  // namespace erp::outside
