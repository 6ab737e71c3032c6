// CHK00002 item read. It serves two argument lists, told apart by their
// number:
// - the receiving-note screen's, function "4", and the purchasing
//   registers', function "1" (17 arguments): (1) function
//   code; (2) item code text 16; (3) description text 55 (out); (4) unit
//   text 4 (out); (5) item type text 2 (out); (6) revision text 2 (out);
//   (7), (8) text 1; (9) digits 8; (10) text 15; (11) a quantity digits 11,
//   3 decimals (out); (12) RESULT-CODE; then company, unit, database type
//   and the two handles;
// - the receiving-interface manager's, function "1", and the analyses of
//   other parties' stock, function "3" (18 arguments): (1)
//   function code; (2) item code text 16; (3) description text 55 (out); (4)
//   unit text 4 (out); (5) item type text 2 (out); (6) text 16 (out,
//   blank); (7) the commodity code text 10 (out, AITCD_COMMC_CODE); (8) text
//   16, (9) text 40 (out, blank); (10)-(12) quantities digits 11, 3
//   decimals (out, zero); (13) RESULT-CODE; then company, unit, database
//   type and the two handles.
// Either reads the item in ENGAITCD: "00000" with its description, unit and
// type (AITCD_STS_DOCUM), revision "00" and quantities zero, or message 5
// "Código de Item não cadastrado" with the outputs untouched. Another
// function code changes nothing.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

using ScreenList = Params<1, 16, 55, 4, 2, 2, 1, 1, 8, 15, 11, 5, 2, 8, 15, 4, 4>;
using ManagerList = Params<1, 16, 55, 4, 2, 16, 10, 16, 40, 11, 11, 11, 5, 2, 8, 15, 4, 4>;

class CHK00002 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        const bool manager = whole.size() >= ManagerList::list().size();
        const auto a = fit("CHK00002", whole, manager ? ManagerList::list() : ScreenList::list());
        const char f = a[0].data[0];
        if (manager ? f != '1' && f != '3' : f != '4' && f != '1') return 0;
        const std::size_t rc = manager ? 12 : 11;
        char description[55], unit[4], type[2], commodity[10];
        std::fill_n(commodity, sizeof commodity, ' ');
        db::SqlBuilder sql;
        sql << "SELECT AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITCD_STS_DOCUM,AITCD_COMMC_CODE FROM ENGAITCD WHERE "
               "AITCD_COD_ITEM = ";
        sql.text(a[1].str());
        if (read_row(context(a[rc + 3], a[rc + 4], a[rc + 5]), sql.str(),
                     {db::text(description), db::text(unit), db::text(type), db::text(commodity)}) != Read::Row) {
            set_result(a[rc], messages::kItemNotFound);
            return 0;
        }
        put(a[2], {description, sizeof description});
        put(a[3], {unit, sizeof unit});
        put(a[4], {type, sizeof type});
        if (manager) {
            for (std::size_t i : {5, 7, 8}) put(a[i], "");
            put(a[6], {commodity, sizeof commodity});
            for (std::size_t i : {9, 10, 11}) std::fill_n(a[i].data, a[i].size, '0');
        } else {
            put(a[5], "00");
            std::fill_n(a[10].data, a[10].size, '0');
        }
        set_result(a[rc], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00002, routines::CHK00002);

}  // namespace
}  // namespace erp::outside
