// DA024R01: deletes a user from the user register GRLAMATR: (1) operation
// text 1; (2) USER-ID text 15; (3) RESULT-CODE; (4) database type; (5), (6)
// the handles. Operation "1" removes the user: "00000" when it was
// deleted, 3 "Registro não cadastrado" when there is no such user, 1599
// when the statement failed (reported through STDR0015). The user's rights
// and amounts rows stay. Any other operation changes nothing. Runs inside
// the caller's transaction.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/DEL/DA024R01.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace da024r01_local {

using routine_kit::context;
using routine_kit::Read;
using routine_kit::read_row;
using routine_kit::set_result;

namespace {

class DA024R01 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 15, 5, 15, 4, 4>::list(); }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const auto ctx = context(args[3], args[4], args[5]);
        char user[15];
        db::SqlBuilder find;
        find << "SELECT AMATR_MATRICULA FROM GRLAMATR WHERE AMATR_MATRICULA = ";
        find.text(args[1].str());
        const Read found = read_row(ctx, find, {db::text(user)});
        if (found != Read::Row) {
            set_result(args[2], found == Read::None ? messages::kRecordNotFound : messages::kReadFailed);
            return 0;
        }
        db::SqlBuilder sql;
        sql << "DELETE FROM GRLAMATR WHERE AMATR_MATRICULA = ";
        sql.text(args[1].str());
        db::StatementRunner runner(ctx);
        runner.run(sql.str());
        set_result(args[2], runner.result() == 0 ? 0 : messages::kReadFailed);
        return runner.result();
    }
};
ERP_REGISTER_PROGRAM(DA024R01, routines::DA024R01);

}  // namespace
}  // namespace da024r01_local
}  // namespace erp::pgms
