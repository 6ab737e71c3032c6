// CHK00031 user-id check: (1) function code text 1 ("1"); (2) USER-ID text 15;
// out, left as they came: (3) text 80, (4) text 20, (5) text 8, (6) text 2,
// (7) text 50, (8)-(11) four codes text 2; (12) RESULT-CODE; (13) database
// type; (14), (15) the handles. "00000" when the user id is registered, else
// message 3 "Registro não cadastrado". The code is looked up in the stand-ins'
// shared register (STDACODE) under the routine's name. Codes "3" to "6" are
// the user register's role checks: "3" the expediter (8) in the expediters'
// register SUPADILI (else message 98) and "6" the buyer (11) in the buyers'
// register SUPACMPR (else message 82), the registers their lists show; "4"
// and "5" (the
// planner and the coordinator, whose registers this installation does not
// keep) answer "00000".
#include "messages/0000.hpp"
#include "outside/code_register.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "routines/CHK/CHK00031.hpp"

namespace erp::outside {

class CHK00031 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 8, 2, 50, 2, 2, 2, 2, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char function = args[0].data[0];
        if (function == '3' || function == '6') {
            const bool expediter = function == '3';
            db::SqlBuilder sql;
            if (expediter) sql << "SELECT ADILI_CODIGO FROM SUPADILI WHERE ADILI_CODIGO = ";
            else sql << "SELECT ACMPR_CODIGO FROM SUPACMPR WHERE ACMPR_CODIGO = ";
            sql.text(args[expediter ? 7 : 10].str());
            Text<2> found;
            const bool held = db::read_one(context(args[12], args[13], args[14]), sql, {db::text(found)});
            set_result(args[11], held ? 0 : expediter ? messages::kExpediterNotFound : messages::kBuyerNotFound);
            return 0;
        }
        if (function == '4' || function == '5') {
            set_result(args[11], 0);
            return 0;
        }
        check_registered(context(args[12], args[13], args[14]), "CHK00031", args[1].str(), args[11], 3);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00031, routines::CHK00031);

}  // namespace erp::outside
