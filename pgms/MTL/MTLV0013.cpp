// MTLV0013 stock positions of the transfer screen MTLP0013: (1) event name
// text 18 ("CARREGA-TELA"); (2) location text 10; (3) resume item text 16
// (out, left blank: the list is never continued); (4) item code text 16;
// (5) option text 1; (6) pattern flag text 1 ("S": the location is a
// pattern of "%" and "_"); (7) row count digits 3 (out); (8) the positions,
// 100 rows of 173 (out: location, its two texts, item, description, unit,
// item flag, proposed destination, item type, lot, date DDMMYYYY,
// quantity digits 8.3, row flag); (9) USER-ID; (10) program id; (11)
// RESULT-CODE; then company, unit, database type and the two handles.
//
// The rows are the stock positions (ADMAESTQ) of the company and unit with
// the location (equal, or LIKE the pattern) and the item, each when given,
// in location, item, lot and project order, with the location's texts
// (GRLALOCA) and the item's description, unit and type (ENGAITCD). At most
// 100 rows: a 101st answers 00597 "Limite Máximo de ocorrências excedido"
// with the first 100 in place. A database failure answers 01599 with the
// rows read before it.
#include <cstring>

#include "pgms/MTL/stock_rows.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/MTL/MTLV0013.hpp"
#include "runtime/db/handles.hpp"

namespace erp::outside {

using routine_kit::blank;
using routine_kit::context;
using routine_kit::put;
using routine_kit::set_result;
using routine_kit::trimmed;
namespace mtlv0013_local {
namespace {

constexpr std::size_t kRows = 100;
constexpr std::size_t kRowWidth = 173;

// The pattern flag "S": the location is a pattern of "%" and "_".
bool location_pattern(char flag) { return flag == 'S'; }
static_assert(sizeof(mtl::PositionRow) == kRowWidth);

class MTLV0013 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 10, 16, 16, 1, 1, 3, kRows * kRowWidth, 15, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        put(a[2], "");
        const auto ctx = context(a[13], a[14], a[15]);
        db::SqlBuilder sql;
        sql << "SELECT AESTQ_LOCALIZACAO,ALOCA_DESCRICAO,ALOCA_DESCRICAO2,AESTQ_COD_ITEM,AITCD_DESCRICAO,"
               "AITCD_UNID_MEDIDA,AITCD_STS_DOCUM,AESTQ_LOTE,AESTQ_DATA,AESTQ_QTD_ESTOQUE FROM ADMAESTQ "
               "LEFT OUTER JOIN GRLALOCA ON ALOCA_EMPRESA = AESTQ_EMPRESA AND ALOCA_UNIDADE = AESTQ_UNIDADE AND "
               "ALOCA_CODIGO = AESTQ_LOCALIZACAO LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = AESTQ_COD_ITEM "
               "WHERE AESTQ_EMPRESA = ";
        sql.text(a[11].bytes()) << " AND AESTQ_UNIDADE = ";
        sql.text(a[12].bytes());
        if (!blank(a[1])) {
            if (location_pattern(a[5].data[0])) {
                sql << " AND AESTQ_LOCALIZACAO LIKE ";
                sql.text(trimmed(a[1]));
            } else {
                sql << " AND AESTQ_LOCALIZACAO = ";
                sql.text(a[1].bytes());
            }
        }
        if (!blank(a[3])) {
            sql << " AND AESTQ_COD_ITEM = ";
            sql.text(a[3].bytes());
        }
        sql << " ORDER BY AESTQ_LOCALIZACAO,AESTQ_COD_ITEM,AESTQ_LOTE,AESTQ_PROJETO";
        char location[10], text1[20], text2[20], item[16], description[55], unit[4], type[2], lot[15], date[8];
        NumberText quantity;
        const int code = fill_list(
            ctx, sql,
            {db::text(location), db::text(text1), db::text(text2), db::text(item), db::text(description),
             db::text(unit), db::text(type), db::text(lot), db::text(date), db::text(quantity.text)},
            a[7], kRows, kRowWidth, a[6], [&](char* row) {
                mtl::PositionRow& r = field_at<mtl::PositionRow>({row, kRowWidth});
                r.location.set({location, sizeof location});
                r.location_text_1.set({text1, sizeof text1});
                r.location_text_2.set({text2, sizeof text2});
                r.item.set({item, sizeof item});
                r.item_description.set({description, sizeof description});
                r.unit.set({unit, sizeof unit});
                r.attr_2.set({type, sizeof type});
                r.lot.set({lot, sizeof lot});
                store_dmy(date, arg(r.date));  // zero without a date
                if (!store_number(quantity, arg(r.quantity), 8, 3)) r.quantity.clear();
            });
        set_result(a[10], code);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(MTLV0013, routines::MTLV0013);

}  // namespace
}  // namespace mtlv0013_local
}  // namespace erp::outside
