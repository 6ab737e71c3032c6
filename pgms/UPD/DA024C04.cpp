// DA024C04 user flag writer: (1) USER-ID text 15; (2) flag text 1;
// (3) database type; (4), (5) the handles.
//
// Sets the user's active flag in the user register (AMATR_STS_ATIVA): "S"
// lets the user log in, "N" makes the user inactive (message 752 at the
// next login). Runs inside the caller's transaction. Any other flag value is
// refused without a statement (return -1); otherwise returns the code of
// the update, which is not zero when no such user exists.
#include "pgms/common/routine_kit.hpp"
#include "routines/UPD/DA024C04.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {

class DA024C04 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 1, 15, 4, 4>::list(); }
    int run(Args args) override {
        const char flag = args[1].data[0];
        if (flag != 'S' && flag != 'N') return -1;
        db::SqlBuilder sql;
        sql << "UPDATE GRLAMATR SET AMATR_STS_ATIVA = ";
        sql.text(args[1].str()) << " WHERE AMATR_MATRICULA = ";
        sql.text(args[0].str());
        db::StatementRunner runner(routine_kit::context(args[2], args[3], args[4]));
        runner.run(sql.str());
        return runner.result();
    }
};
ERP_REGISTER_PROGRAM(DA024C04, routines::DA024C04);

}  // namespace erp::pgms
