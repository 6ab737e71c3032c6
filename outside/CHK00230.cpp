// CHK00230 state reader: (1) function code text 1 (" "); (2) state text 2;
// out: (3) name text 80; (4) text 20; (5) IBGE code digits 2; (6) second
// code digits 2; (7) text 15; (8) RESULT-CODE; (9) database type; (10),
// (11) the handles.
// Reads the state (GRLAUFED): "00000" with its IBGE code in (5); this
// installation keeps no state names nor the other codes, so (3), (4), (6)
// and (7) are left as they came. Message 3 "Registro não cadastrado" when
// the state is not registered (also when the database refused the read),
// the outputs untouched.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00230.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00230 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 2, 2, 15, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        char ibge[2];
        db::SqlBuilder sql;
        sql << "SELECT COD_UF_IBGE FROM GRLAUFED WHERE UNIDADE_FEDERACAO = ";
        sql.text(args[1].str());
        const Read r = read_row(context(args[8], args[9], args[10]), sql.str(), {db::digits(ibge)});
        if (r != Read::Row) {
            set_result(args[7], messages::kRecordNotFound);
            return 0;
        }
        put(args[4], {ibge, 2});
        set_result(args[7], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00230, routines::CHK00230);

}  // namespace erp::outside
