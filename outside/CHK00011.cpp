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
        bool held = revision_of(ctx, args[1].str(), &args[2]);
        // The current revision of an item without any.
        if (!held && (revision.empty() || revision == "00")) held = !revision_of(ctx, args[1].str(), nullptr);
        set_result(args[8], held ? 0 : messages::kRevisionNotFound);
        return 0;
    }

private:
    // Whether the item's revisions hold this one (any one, without it).
    static bool revision_of(const db::DbContext& ctx, std::string_view item, const ArgView* revision) {
        db::SqlBuilder sql;
        sql << "SELECT AIREV_REVISAO FROM ENGAIREV WHERE AIREV_COD_ITEM = ";
        sql.text(item);
        if (revision) {
            sql << " AND AIREV_REVISAO = ";
            sql.text(revision->str());
        }
        Text<2> found;
        return db::read_one(ctx, sql, {db::text(found)});
    }
};
ERP_REGISTER_PROGRAM(CHK00011, routines::CHK00011);

}  // namespace erp::outside
