// DA008N01 connection-row insert: (1) USER-ID text 15; (2) company text 2;
// (3) unit text 8; (4) database type text 15; (5), (6) the handles.
// Records the user's open session in GRLACOMA, one row per connection, with
// the server's date and time of the login; a row already recorded for the
// same connection is replaced. Returns the code of the last statement.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class DA008N01 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        const auto ctx = context(args[3], args[4], args[5]);
        const std::string session = session_tag(ctx.conn);
        char stamp[21];
        call("PGMS\\STDR0033.DLL", stamp, args[1], args[2], args[3], args[4], args[5]);

        db::StatementRunner runner(ctx);
        db::SqlBuilder sql;
        sql << "DELETE FROM GRLACOMA WHERE ACOMA_SESSAO = ";
        sql.text(session);
        runner.run(sql.str());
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
        return runner.result();
    }
};
ERP_REGISTER_PROGRAM(DA008N01, "PGMS\\INS\\DA008N01.DLL");

}  // namespace erp::outside
