// CHK00237 series reader: (1) series text 3; out: (2) description text 80;
// (3) short description text 20; (4) Sintegra code text 3; (5) electronic-
// invoice code text 3; (6) flag text 1 (left as it came); (7) RESULT-CODE;
// (8) database type; (9), (10) the handles.
// Reads the series (GRLASERI, by the series alone): "00000" with the short
// description in (2) and (3) and the two codes; message 3 "Registro não
// cadastrado" when the series is not registered (also when the database
// refused the read), the outputs untouched.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00237.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00237 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<3, 80, 20, 3, 3, 1, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        char name[20], sintegra[3], nfe[3];
        db::SqlBuilder sql;
        sql << "SELECT ABREVIADA_SERIE, COD_SERIE_SINTEGRA, COD_SERIE_NFE FROM GRLASERI WHERE SERIE_NOTA_FISCAL = ";
        sql.text(args[0].str());
        const Read r = read_row(context(args[7], args[8], args[9]), sql.str(),
                                {db::text(name), db::text(sintegra), db::text(nfe)});
        if (r != Read::Row) {
            set_result(args[6], messages::kRecordNotFound);
            return 0;
        }
        put(args[1], {name, 20});
        put(args[2], {name, 20});
        put(args[3], {sintegra, 3});
        put(args[4], {nfe, 3});
        set_result(args[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00237, routines::CHK00237);

}  // namespace erp::outside
