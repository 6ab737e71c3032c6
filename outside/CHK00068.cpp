// CHK00068 delivery condition: (1) function code text 1; (2) the condition
// text 2; (3) description text 80 (out); (4) short text 20 (out); (5) the
// freight mode digits 1; (6) text 2 (left as it came); (7) RESULT-CODE;
// then company, unit, database type and the two handles. The conditions are
// the freight terms of their register (GRLACFRE), each with its freight
// class, the electronic invoice's freight mode.
// Function "1" reads the condition: "00000" with its text in (3) and (4) and
// its freight class in (5). Function "2" accepts the freight mode the
// caller put in (5) when some condition has it as its class, and leaves the
// outputs as they came. Either answers message 260 "Código ou Tabela de
// Condição de Entrega não cadastrada" otherwise (also when the register
// could not be read). Another function code leaves everything as it was.
#include "messages/0200.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00068.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00068 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 1, 2, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const char function = args[0].data[0];
        if (function != '1' && function != '2') return 0;
        const auto ctx = context(args[9], args[10], args[11]);
        db::SqlBuilder sql;
        char text[20], freight_class[1];
        if (function == '1') {
            sql << "SELECT ACFRE_DESCRICAO,ACFRE_CLASSE FROM GRLACFRE WHERE ACFRE_CODIGO = ";
            sql.text(args[1].str());
            if (read_row(ctx, sql.str(), {db::text(text), db::text(freight_class)}) != Read::Row) {
                set_result(args[6], messages::kDeliveryTermsNotFound);
                return 0;
            }
            put(args[2], {text, sizeof text});
            put(args[3], {text, sizeof text});
            put(args[4], {freight_class, 1});
        } else {
            sql << "SELECT ACFRE_CLASSE FROM GRLACFRE WHERE ACFRE_CLASSE = ";
            sql.text(args[4].str());
            if (read_row(ctx, sql.str(), {db::text(freight_class)}) != Read::Row) {
                set_result(args[6], messages::kDeliveryTermsNotFound);
                return 0;
            }
        }
        set_result(args[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00068, routines::CHK00068);

}  // namespace
}  // namespace erp::outside
