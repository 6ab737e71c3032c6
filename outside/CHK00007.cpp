// CHK00007 application, function "1". It serves two argument lists, told
// apart by their number:
// - the receiving-note screen's (10 arguments): (1) function code; (2)
//   application code text 15; (3) description text 55 (out); (4) status
//   text 1 (out); (5) RESULT-CODE; then company, unit, database type and
//   the two handles;
// - the receiving-interface manager's (39 arguments): (1) function code;
//   (2) application code text 15; (3) description text 55 (out); (4) text
//   2, (5)-(8) digits 8, (9) text 15 (out, left as they came); (10) status
//   text 1 (out); (11)-(13) text 1, (14) digits 5, (15), (16) text 2, (17)
//   text 20, (18) text 1, (19) text 3, (20) text 15, (21)-(33) text 1 (out,
//   left as they came); (34) RESULT-CODE; then company, unit, database type
//   and the two handles.
// Function "1" reads GRLAAPLC: "00000" with its short name and status (and
// in the long list its two stock flags, blank when not set), or
// message 16 "Aplicação Inexistente" with the outputs untouched. Another
// function code changes nothing.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00007.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00007_local {
namespace {

using ScreenList = Params<1, 15, 55, 1, 5, 2, 8, 15, 4, 4>;
using ManagerList = Params<1, 15, 55, 2, 8, 8, 8, 8, 15, 1, 1, 1, 1, 5, 2, 2, 20, 1, 3, 15, 1, 1, 1, 1, 1, 1, 1, 1,
                           1, 1, 1, 1, 1, 5, 2, 8, 15, 4, 4>;

class CHK00007 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        const bool manager = whole.size() >= ManagerList::list().size();
        const auto args = fit("CHK00007", whole, manager ? ManagerList::list() : ScreenList::list());
        if (args[0].data[0] != '1') return 0;
        const std::size_t rc = manager ? 33 : 4, status_at = manager ? 9 : 3;
        char name[20], status[1], consumption[1], movement[1];
        db::SqlBuilder sql;
        sql << "SELECT AAPLC_ABREVIADA,AAPLC_STATUS,AAPLC_CONSUMO,AAPLC_MOVIMENTA FROM GRLAAPLC WHERE AAPLC_CODIGO = ";
        sql.text(args[1].str());
        if (read_row(context(args[rc + 3], args[rc + 4], args[rc + 5]), sql.str(),
                     {db::text(name), db::text(status), db::text(consumption), db::text(movement)}) != Read::Row) {
            set_result(args[rc], messages::kApplicationNotFound);
            return 0;
        }
        put(args[2], {name, sizeof name});
        put(args[status_at], {status, 1});
        if (manager) {
            put(args[20], {consumption, 1});
            put(args[21], {movement, 1});
        }
        set_result(args[rc], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00007, routines::CHK00007);

}  // namespace
}  // namespace chk00007_local
}  // namespace erp::outside
