// MTLV0004 stock positions of the inventory adjustment screen MTLP0004: (1)
// operation text 18 ("CODIGO-ITEM"); (2) item code text 16; (3) row count
// digits 3 (out); (4) the positions, 100 rows of 131 (out: location 10,
// lot 15, project 50, limit date DDMMYYYY, quantity digits 8.3, the
// location's consumption block, use, three limits digits 8.3 and status,
// "X" for a filled row); (5) USER-ID; (6) program id text 8; (7)
// RESULT-CODE; then company, unit, database type and the two handles.
//
// It first takes the item's stock lock ("ADMAESTQ" and the item code) for
// the user and program, so that no one else adjusts the item while the
// screen shows its positions: held elsewhere, it answers 00574 "Código de
// Item Sendo Utilizado por outro usuário" with no row. The rows are the
// item's positions (ADMAESTQ) in the company and unit with the flags and
// limits of their location (GRLALOCA), in location, lot and project order.
// At most 100 rows: a 101st answers 00597 "Limite Máximo de ocorrências
// excedido" with the first 100 in place. A database failure answers 01599
// with the rows read before it.
#include <cstring>

#include "messages/0500.hpp"
#include "pgms/MTL/stock_rows.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/MTL/MTLV0004.hpp"
#include "runtime/db/handles.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::put;
using routine_kit::set_result;
using routine_kit::trimmed;
namespace mtlv0004_local {
namespace {

constexpr std::size_t kRows = 100;
constexpr std::size_t kRowWidth = 131;
static_assert(sizeof(mtl::AdjustmentRow) == kRowWidth);

class MTLV0004 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 16, 3, kRows * kRowWidth, 15, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        put(a[2], "000");
        Text<1> one("1"), m("M");
        Text<8> table("ADMAESTQ");
        Text<80> key(a[1].str());
        Text<5> locked;
        const ArgView lock[] = {arg(one), arg(m), a[4], a[5], arg(table), arg(key), arg(locked),
                                a[7],     a[8],   a[9], a[10], a[11]};
        Registry::instance().call(routines::CHK00250, Args(lock, std::size(lock)));
        if (!succeeded(locked)) return set_result(a[6], messages::kItemInUse), 0;

        const auto ctx = context(a[9], a[10], a[11]);
        db::SqlBuilder sql;
        sql << "SELECT AESTQ_LOCALIZACAO,AESTQ_LOTE,AESTQ_PROJETO,AESTQ_DATA,AESTQ_QTD_ESTOQUE,ALOCA_BLOQ_CONSUMO,"
               "ALOCA_USO,ALOCA_LIMITE_1,ALOCA_LIMITE_2,ALOCA_LIMITE_3,ALOCA_STATUS FROM ADMAESTQ "
               "LEFT OUTER JOIN GRLALOCA ON ALOCA_EMPRESA = AESTQ_EMPRESA AND ALOCA_UNIDADE = AESTQ_UNIDADE AND "
               "ALOCA_CODIGO = AESTQ_LOCALIZACAO WHERE AESTQ_EMPRESA = ";
        sql.text(a[7].bytes()) << " AND AESTQ_UNIDADE = ";
        sql.text(a[8].bytes()) << " AND AESTQ_COD_ITEM = ";
        sql.text(a[1].bytes());
        sql << " ORDER BY AESTQ_LOCALIZACAO,AESTQ_LOTE,AESTQ_PROJETO";
        char location[10], lot[15], project[50], date[8], block[1], use[1], status[1];
        NumberText quantity, limits[3];
        const int code = fill_list(
            ctx, sql,
            {db::text(location), db::text(lot), db::text(project), db::text(date), db::text(quantity.text),
             db::text(block), db::text(use), db::text(limits[0].text), db::text(limits[1].text),
             db::text(limits[2].text), db::text(status)},
            a[3], kRows, kRowWidth, a[2], [&](char* row) {
                mtl::AdjustmentRow& r = field_at<mtl::AdjustmentRow>({row, kRowWidth});
                r.location.set({location, sizeof location});
                r.lot.set({lot, sizeof lot});
                r.project.set({project, sizeof project});
                store_dmy(date, arg(r.limit_date));
                number(quantity, r.quantity.data());
                r.consumption_block.set({block, sizeof block});
                r.location_use.set({use, sizeof use});
                for (std::size_t i = 0; i < 3; ++i) number(limits[i], r.limits[i].data());
                r.location_status.set({status, sizeof status});
                r.in_use.set("X");
            });
        set_result(a[6], code);
        return 0;
    }

private:
    // A quantity (digits 8.3); zero when absent or not a number.
    static void number(const NumberText& n, char* out) {
        if (trimmed(n.view()).empty() || !store_number(n, ArgView{out, 11}, 8, 3)) std::memset(out, '0', 11);
    }
};
ERP_REGISTER_PROGRAM(MTLV0004, routines::MTLV0004);

}  // namespace
}  // namespace mtlv0004_local
}  // namespace erp::outside
