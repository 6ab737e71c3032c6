// DA011N01 e-mail event writer: (1) event text 1; (2) order type text 1;
// (3) order number digits 10; (4) receiving-note number digits 10; (5) item
// text 16; (6) user's name text 40; (7) user's e-mail text 50; (8) buyer
// text 2; (9) company; (10) unit; (11) database type; (12), (13) the handles.
// Adds one row to the e-mail queue SUPAOCEM inside the caller's transaction.
// Returns 0 when the row was written, else the code of the failed statement
// (-1 for a number that is not digits: no statement is built).
#include "pgms/common/routine_kit.hpp"
#include "routines/INS/DA011N01.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {

class DA011N01 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 10, 16, 40, 50, 2, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        try {
            return write(args);
        } catch (const db::SqlValueError&) {
            return -1;  // an order or note number that is not digits: nothing written
        }
    }

private:
    static int write(Args args) {
        const auto ctx = routine_kit::context(args[10], args[11], args[12]);
        db::SqlBuilder sql;
        sql << "INSERT INTO SUPAOCEM (AOCEM_EMPRESA, AOCEM_UNIDADE, AOCEM_EVENTO, AOCEM_TIPO_OC, AOCEM_OC, "
               "AOCEM_NUM_NRM, AOCEM_ITEM, AOCEM_USUARIO, AOCEM_EMAIL, AOCEM_COMPRADOR) VALUES (";
        sql.text(args[8].str()) << ", ";
        sql.text(args[9].str()) << ", ";
        sql.text(args[0].str()) << ", ";
        sql.text(args[1].str()) << ", ";
        sql.digits(args[2].str()) << ", ";
        sql.digits(args[3].str()) << ", ";
        sql.text(args[4].str()) << ", ";
        sql.text(args[5].str()) << ", ";
        sql.text(args[6].str()) << ", ";
        sql.text(args[7].str()) << ")";
        db::StatementRunner runner(ctx);
        runner.run(sql.str());
        return runner.failed() ? (runner.result() ? runner.result() : 1) : 0;
    }
};
ERP_REGISTER_PROGRAM(DA011N01, routines::DA011N01);

}  // namespace erp::pgms
