// CHK00016 the item's purchase data. It serves two argument lists, told
// apart by their number:
// - the receiving-note screen's (9 arguments): (1) function code; (2) item
//   code text 16; (3) the allowed over-delivery digits 4, 2 decimals; (4)
//   RESULT-CODE; then company, unit, database type and the two handles. It
//   answers "00000" and leaves the percent as the screen cleared it (0 %);
// - the receiving-interface manager's, function "2" (31 arguments): (1)
//   function code; (2) item code text 16; (3)-(22) the purchase data of the
//   item's own shape (text 1, text 1, digits 4, digits 8, text 1, text 10,
//   digits 11, digits 4, text 1, digits 4 three times, text 1, six
//   quantities digits 11, digits 4; out, left as they came, but the
//   default-location flag (7) "N" and the default location (8) blank); (23) the
//   receipt tolerance digits 4, 2 decimals (out); (24) a user's code text 2;
//   (25) text 1 (out, left as it came); (26) RESULT-CODE; then company,
//   unit, database type and the two handles. Function "2" answers "00000"
//   with the item's tolerance of ENGAITCP (zero when it has none) when the
//   item is in the item register ENGAITCD, else message 5 "Código de Item
//   não cadastrado" with the tolerance untouched; another function code
//   changes nothing;
//   Function "3" (the analyses of other parties' stock, the same 31
//   arguments) answers "00000" with the item's planner of the company and
//   unit (ADMAPEST) in (24), blank when it has none, or message 5 when the
//   item is not in ENGAITCD;
// - the invoice lines screen's, function "4" (10 arguments): (1) function
//   code; (2) item code text 16; (3) the sales multiple digits 8.3 (out);
//   (4) the least quantity of a sale digits 8.3 (out, zero); (5)
//   RESULT-CODE; then company, unit, database type and the two handles.
//   Function "4" answers "00000" with the item's sales multiple of the
//   company and unit (VNDAITMU; zero when it keeps none) when the
//   item is in ENGAITCD, else message 5 with the outputs untouched; a
//   database failure, or a multiple that is not a number, answers 1599
//   "Falha na Leitura do Registro selecionado". Another function code
//   changes nothing.
#include "messages/0000.hpp"
#include "messages/read_failed.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00016.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00016_local {
namespace {

using ScreenList = Params<1, 16, 4, 5, 2, 8, 15, 4, 4>;
using SalesList = Params<1, 16, 11, 11, 5, 2, 8, 15, 4, 4>;
using ManagerList = Params<1, 16, 1, 1, 4, 8, 1, 10, 11, 4, 1, 4, 4, 4, 1, 11, 11, 11, 11, 11, 11, 4, 4, 2, 1, 5, 2,
                           8, 15, 4, 4>;

class CHK00016 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        if (whole.size() == SalesList::list().size()) return sales_data(fit("CHK00016", whole, SalesList::list()));
        if (whole.size() < ManagerList::list().size()) {
            const auto a = fit("CHK00016", whole, ScreenList::list());
            set_result(a[3], 0);
            return 0;
        }
        const auto a = fit("CHK00016", whole, ManagerList::list());
        if (a[0].data[0] == '3') return planner(a);
        if (a[0].data[0] != '2') return 0;
        const auto ctx = context(a[28], a[29], a[30]);
        char found[16];
        db::SqlBuilder item;
        item << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        item.text(a[1].str());
        if (read_row(ctx, item.str(), {db::text(found)}) != Read::Row) {
            set_result(a[25], messages::kItemNotFound);
            return 0;
        }
        char tolerance[18];
        db::SqlBuilder sql;
        sql << "SELECT AITCP_TOLER_REC FROM ENGAITCP WHERE AITCP_COD_ITEM = ";
        sql.text(a[1].str());
        if (read_row(ctx, sql.str(), {db::text(tolerance)}) == Read::Row)
            numeric_text_to_display({tolerance, sizeof tolerance}, a[22].bytes(), 2, 2);
        else
            std::fill_n(a[22].data, a[22].size, '0');
        // No default location is kept for an item here.
        put(a[6], "N");
        put(a[7], "");
        set_result(a[25], 0);
        return 0;
    }

private:
    // Function "3": the item's planner of the company and unit (ADMAPEST),
    // blank when the item has no planning row.
    static int planner(const std::vector<ArgView>& a) {
        const auto ctx = context(a[28], a[29], a[30]);
        char found[16];
        db::SqlBuilder item;
        item << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        item.text(a[1].str());
        if (read_row(ctx, item, {db::text(found)}) != Read::Row) {
            set_result(a[25], messages::kItemNotFound);
            return 0;
        }
        char planner[2] = {' ', ' '};
        db::SqlBuilder sql;
        sql << "SELECT APEST_PLANEJADOR FROM ADMAPEST WHERE APEST_EMPRESA = ";
        sql.text(a[26].str()) << " AND APEST_UNIDADE = ";
        sql.text(a[27].str()) << " AND APEST_COD_ITEM = ";
        sql.text(a[1].str());
        read_row(ctx, sql, {db::text(planner)});
        put(a[23], {planner, sizeof planner});
        set_result(a[25], 0);
        return 0;
    }

    static int sales_data(const std::vector<ArgView>& a) {
        if (a[0].data[0] != '4') return 0;
        char found[16];
        NumberText multiple;
        db::SqlBuilder sql;
        sql << "SELECT AITCD_COD_ITEM,AITMU_MULTIPLO FROM ENGAITCD LEFT OUTER JOIN VNDAITMU ON "
               "AITMU_EMPRESA = ";
        sql.text(a[5].str()) << " AND AITMU_UNIDADE = ";
        sql.text(a[6].str()) << " AND AITMU_COD_ITEM = AITCD_COD_ITEM WHERE AITCD_COD_ITEM = ";
        sql.text(a[1].str());
        const Read r = read_row(context(a[7], a[8], a[9]), sql.str(), {db::text(found), db::text(multiple.text)});
        if (r != Read::Row) {
            set_result(a[4], r == Read::Failed ? messages::kReadFailed : messages::kItemNotFound);
            return 0;
        }
        char digits[11];
        if (!store_number(multiple, ArgView{digits, sizeof digits}, 8, 3)) {
            set_result(a[4], messages::kReadFailed);
            return 0;
        }
        put(a[2], {digits, sizeof digits});
        std::fill_n(a[3].data, a[3].size, '0');
        set_result(a[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00016, routines::CHK00016);

}  // namespace
}  // namespace chk00016_local
}  // namespace erp::outside
