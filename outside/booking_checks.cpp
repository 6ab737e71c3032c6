// Checks of the wider suite that the time bookings call and that this
// installation does not make (each answers "00000" and changes nothing
// else): CHK00055 the resource's sub-centre, CHK00051 the overlap of
// bookings of a resource or group, CHK00054 the shift's hours, CHK00047 the
// order's closing against the end of a booking; CHK00026, CHK00126,
// CHK00127 and CHK00207 of the user register.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00026.hpp"
#include "routines/CHK/CHK00047.hpp"
#include "routines/CHK/CHK00051.hpp"
#include "routines/CHK/CHK00054.hpp"
#include "routines/CHK/CHK00055.hpp"
#include "routines/CHK/CHK00126.hpp"
#include "routines/CHK/CHK00127.hpp"
#include "routines/CHK/CHK00175.hpp"
#include "routines/CHK/CHK00207.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

// The argument list's widths; RESULT-CODE stands at `Result` (from 0).
template <std::size_t Result, std::size_t... W>
class AcceptingCheck : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<W...>::list(); }
    int run(Args args) override {
        set_result(args[Result], 0);
        return 0;
    }
};

// (1) code; (2) work field 15; (3) sub-centre 15; (4) resource 15; (5) work
// field digits 3.2; the routine tail.
struct CHK00055 : AcceptingCheck<5, 1, 15, 15, 15, 5, 5, 2, 8, 15, 4, 4> {};
// (1) code "1" to "7"; (2) work group 10; (3) digits 10; (4) resource 15;
// (5) start date; (6) start time; (7) end date; (8) end time; (9)
// sub-centre 15; (10) closing date; the routine tail.
struct CHK00051 : AcceptingCheck<10, 1, 10, 10, 15, 8, 10, 8, 10, 15, 8, 5, 2, 8, 15, 4, 4> {};
// (1) code "2" or "3"; (2) shift digits 1; (3)-(6) start and end date and
// time; (7) work field digits 10; the routine tail.
struct CHK00054 : AcceptingCheck<7, 1, 1, 8, 10, 8, 10, 10, 5, 2, 8, 15, 4, 4> {};
// (1) code "2"; (2) order digits 10; (3) end date; (4) end time; the
// routine tail.
struct CHK00047 : AcceptingCheck<4, 1, 10, 8, 10, 5, 2, 8, 15, 4, 4> {};
// (1) code "1"; (2) resource 15; (3) text 3; (4) digits 2.2; (5) yield
// factor digits 3.2; the routine tail (the work-centre resources' check).
struct CHK00175 : AcceptingCheck<5, 1, 15, 3, 4, 5, 5, 2, 8, 15, 4, 4> {};
// The user register's checks: (1) USER-ID 15 (CHK00026, before a user is
// deleted), then RESULT-CODE, database type and the handles; and (1) code
// "4"; (2) role code 2; (3) text 80; (4) text 20; (5) text 1; (6) e-mail
// 50; the routine tail (CHK00126 buyer, CHK00127 coordinator and CHK00207
// expediter, before an active user is switched off).
struct CHK00026 : AcceptingCheck<1, 15, 5, 15, 4, 4> {};
struct CHK00126 : AcceptingCheck<6, 1, 2, 80, 20, 1, 50, 5, 2, 8, 15, 4, 4> {};
struct CHK00127 : AcceptingCheck<6, 1, 2, 80, 20, 1, 50, 5, 2, 8, 15, 4, 4> {};
// CHK00207 with code "1" (the orders-from-requisitions screen) reads the
// expediter (2) in SUPADILI: its name into (4) and its activity flag ("S",
// "N") into (5); one not registered leaves them blank. Every code answers
// "00000".
class CHK00207 : public AcceptingCheck<6, 1, 2, 80, 20, 1, 50, 5, 2, 8, 15, 4, 4> {
public:
    int run(Args args) override {
        if (args[0].data[0] == '1') {
            char name[20], active[1];
            db::SqlBuilder sql;
            sql << "SELECT ADILI_NOME,ADILI_ATIVO FROM SUPADILI WHERE ADILI_CODIGO = ";
            sql.text(args[1].str());
            put(args[3], "");
            put(args[4], "");
            if (read_row(context(args[9], args[10], args[11]), sql, {db::text(name), db::text(active)}) ==
                Read::Row) {
                put(args[3], {name, sizeof name});
                put(args[4], {active, 1});
            }
        }
        return AcceptingCheck::run(args);
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00055, routines::CHK00055);
ERP_REGISTER_PROGRAM(CHK00051, routines::CHK00051);
ERP_REGISTER_PROGRAM(CHK00054, routines::CHK00054);
ERP_REGISTER_PROGRAM(CHK00047, routines::CHK00047);
ERP_REGISTER_PROGRAM(CHK00175, routines::CHK00175);
ERP_REGISTER_PROGRAM(CHK00026, routines::CHK00026);
ERP_REGISTER_PROGRAM(CHK00126, routines::CHK00126);
ERP_REGISTER_PROGRAM(CHK00127, routines::CHK00127);
ERP_REGISTER_PROGRAM(CHK00207, routines::CHK00207);
}  // namespace erp::outside
