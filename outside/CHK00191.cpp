// CHK00191 IPI framing code: (1) function code text 1; (2) the code digits
// 3; (3) text 250 and (4) text 10 (out: the code's group, then blank);
// (5) RESULT-CODE; then company, unit, database type and the two handles.
// Function "1": a code of the framing-code table GRLACENQ answers "00000"
// with its group; any other, message 3 "Registro não cadastrado", the
// texts untouched. Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00191.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00191 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 3, 250, 10, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char group[20];
        db::SqlBuilder sql;
        sql << "SELECT ACENQ_GRUPO FROM GRLACENQ WHERE ACENQ_CODIGO = ";
        sql.text(args[1].str());
        const Read found = read_row(context(args[7], args[8], args[9]), sql, {db::text(group)});
        if (found != Read::Row) {
            set_result(args[4], messages::kRecordNotFound);
            return 0;
        }
        put(args[2], {group, sizeof group});
        put(args[3], "");
        set_result(args[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00191, routines::CHK00191);

}  // namespace
}  // namespace erp::outside
