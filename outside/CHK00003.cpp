// CHK00003 the item's flags. It serves two argument lists, told apart by
// their number:
// - the receiving-note screen's (10 arguments): (1) function code; (2) item
//   code text 16; (3), (4) two flags text 1; (5) RESULT-CODE; then company,
//   unit, database type and the two handles. It answers "00000" and leaves
//   the flags as the screen cleared them;
// - the 16-argument list of the receiving-interface manager (function
//   "2"), the receiving screen (function "2") and the item accounts screen
//   (function "1"): (1) function code; (2) item code text 16; (3) text 1,
//   (4) text 15, (5) text 2, (6) text 1, (7) text 3, (8) text 2, (9) text 2
//   (out, left as they came); (10) a user's code text 2; (11) RESULT-CODE;
//   then company, unit, database type and the two handles. Functions "1"
//   and "2" answer "00000" when the item is in the item register ENGAITCD,
//   else message 5 "Código de Item não cadastrado"; function "1" also
//   fills (3) with the item's provenance (AITDT_PROCEDENCIA) when the
//   company and unit hold one, else with the item's class (AITCD_CLASSE)
//   when it has one, and (5) with the item's current revision, its highest
//   in ENGAIREV ("00" for an item without revisions). Another function code
//   changes nothing.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00003_local {
namespace {

using ScreenList = Params<1, 16, 1, 1, 5, 2, 8, 15, 4, 4>;
using ManagerList = Params<1, 16, 1, 15, 2, 1, 3, 2, 2, 2, 5, 2, 8, 15, 4, 4>;

class CHK00003 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        if (whole.size() < ManagerList::list().size()) {
            const auto a = fit("CHK00003", whole, ScreenList::list());
            set_result(a[4], 0);
            return 0;
        }
        const auto a = fit("CHK00003", whole, ManagerList::list());
        if (a[0].data[0] != '1' && a[0].data[0] != '2') return 0;
        char found[16];
        db::SqlBuilder sql;
        sql << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        sql.text(a[1].str());
        const auto ctx = context(a[13], a[14], a[15]);
        const bool known = read_row(ctx, sql.str(), {db::text(found)}) == Read::Row;
        set_result(a[10], known ? 0 : messages::kItemNotFound);
        // Function "1" hands back the item's provenance in the company and
        // unit (ENGAITDT), which the sales screens take as the item's origin
        // when they look up the fiscal operation of a sale type.
        if (known && a[0].data[0] == '1') {
            // The class gives the allocation screen SCHP0001 the list of
            // an allocation; a provenance of the company and unit, read
            // after it, stays what the sales screens get.
            char item_class[1] = {' '};
            db::SqlBuilder c;
            c << "SELECT AITCD_CLASSE FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
            c.text(a[1].str());
            if (read_row(ctx, c.str(), {db::text(item_class)}) == Read::Row && item_class[0] != ' ')
                put(a[2], {item_class, 1});
            put(a[4], "00");
            char provenance[1];
            db::SqlBuilder p;
            p << "SELECT AITDT_PROCEDENCIA FROM ENGAITDT WHERE AITDT_EMPRESA = ";
            p.text(a[11].str()) << " AND AITDT_UNIDADE = ";
            p.text(a[12].str()) << " AND AITDT_COD_ITEM = ";
            p.text(a[1].str());
            if (read_row(ctx, p.str(), {db::text(provenance)}) == Read::Row) put(a[2], {provenance, 1});
            char revision[2] = {' ', ' '};
            db::SqlBuilder r;
            r << "SELECT MAX(AIREV_REVISAO) FROM ENGAIREV WHERE AIREV_COD_ITEM = ";
            r.text(a[1].str());
            if (read_row(ctx, r.str(), {db::text(revision)}) == Read::Row && !trimmed(std::string_view(revision, 2)).empty())
                put(a[4], {revision, 2});
        }
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00003, routines::CHK00003);

}  // namespace
}  // namespace chk00003_local
}  // namespace erp::outside
