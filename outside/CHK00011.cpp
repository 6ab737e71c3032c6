// CHK00011 item revision check: (1) function code text 1; (2) item code
// text 16; (3) item revision text 2; out, left as they came: (4) digits 8,
// (5) text 15, (6) digits 8, (7) text 15, (8) text 80; (9) RESULT-CODE;
// then company, unit, database type and the two handles.
// Functions "5" and "6" look the revision up among the item's revisions
// (ENGAIREV): "00000" when the item holds it, and for an item without any
// revision when it is "00" or blank (the current revision CHK00003 gives
// such an item); else message 53 "Código ou Tabela de Códigos de Revisão
// não cadastrada". Another function code answers "00000".
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00011.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class CHK00011 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 2, 8, 15, 8, 15, 80, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char function = args[0].data[0];
        if (function != '5' && function != '6') {
            set_result(args[8], 0);
            return 0;
        }
        const db::DbContext ctx = context(args[11], args[12], args[13]);
        const std::string revision(trimmed(args[2].str()));
        db::SqlBuilder held;
        held << "SELECT AIREV_REVISAO FROM ENGAIREV WHERE AIREV_COD_ITEM = ";
        held.text(args[1].str()) << " AND AIREV_REVISAO = ";
        held.text(args[2].str());
        Text<2> found;
        if (db::read_one(ctx, held, {db::text(found)})) {
            set_result(args[8], 0);
            return 0;
        }
        bool any = true;
        if (revision.empty() || revision == "00") {
            db::SqlBuilder some;
            some << "SELECT AIREV_REVISAO FROM ENGAIREV WHERE AIREV_COD_ITEM = ";
            some.text(args[1].str());
            any = db::read_one(ctx, some, {db::text(found)});
        }
        set_result(args[8], any ? messages::kRevisionNotFound : 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00011, routines::CHK00011);

}  // namespace erp::outside
