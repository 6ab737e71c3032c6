// GENV0005 machine reader of the machine register: (1) machine text 15;
// (2) description text 80; (3) abbreviation text 20; (4) status text 1;
// (5) caller id text 8; (6) USER-ID text 15; (7) screen mode text 1;
// (8) RESULT-CODE; (9) company; (10) unit; (11) database type; (12), (13)
// the handles.
// It takes the record lock "GRLAMAQN" + machine (blank-padded to 80)
// through CHK00250 for the user and caller, then reads the machine of the
// company and unit: found, its description, abbreviation and status come
// back with the mode "A"; not found, description and abbreviation are
// blanked and the mode becomes "I" (a new machine keeps the status shown).
// A blank machine answers 3 "Registro não cadastrado", a lock held by
// another user 1, a refused read 1599; the fields then stay as they were.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/GEN/GENV0005.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace genv0005_local {
namespace {

class GENV0005 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<15, 80, 20, 1, 8, 15, 1, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        set_result(args[7], 0);
        if (blank(args[0])) {
            set_result(args[7], messages::kRecordNotFound);
            return 0;
        }
        Text<1> one("1"), m("M");
        Text<8> table("GRLAMAQN");
        Text<80> key(args[0].str());
        call(routines::CHK00250, one, m, args[5], args[4], table, key, args[7], args[8], args[9], args[10],
             args[11], args[12]);
        if (!succeeded(args[7].str())) return 0;
        Text<80> description;
        Text<20> abbreviation;
        Text<1> status;
        db::SqlBuilder sql;
        sql << "SELECT DESC_RECURSO, ABREV_RECURSO, STATUS_RECURSO FROM GRLAMAQN WHERE EMPRESA = ";
        sql.text(args[8].bytes()) << " AND UNIDADE = ";
        sql.text(args[9].bytes()) << " AND RECURSO = ";
        sql.text(args[0].bytes());
        const Read found = read_row(context(args[10], args[11], args[12]), sql,
                                    {db::text(description), db::text(abbreviation), db::text(status)});
        if (found == Read::Failed) {
            set_result(args[7], messages::kReadFailed);
            return 0;
        }
        if (found == Read::Row) {
            put(args[1], description.view());
            put(args[2], abbreviation.view());
            put(args[3], status.view());
            put(args[6], "A");
        } else {
            put(args[1], "");
            put(args[2], "");
            put(args[6], "I");
        }
        return 0;
    }
};
ERP_REGISTER_PROGRAM(GENV0005, routines::GENV0005);

}  // namespace
}  // namespace genv0005_local
}  // namespace erp::outside
