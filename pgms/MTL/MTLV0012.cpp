// MTLV0012 stock positions of the transfer screen MTLP0012: (1) event name
// text 18 ("CODIGO-ITEM" or "CARREGA-TELA"); (2) item code text 16; (3) row
// count digits 3 (out); (4) the positions, 100 rows of 127 (out: location
// 10, its two texts 20 and 20, lot 15, project code 50, quantity digits
// 8.3, row flag 1); (5) USER-ID; (6) program id; (7) RESULT-CODE; then
// company, unit, database type and the two handles.
//
// The reader first takes the item's stock lock ("ADMAESTQ" + item) for the
// user and program; held by someone else it answers 00574 "Código de Item
// Sendo Utilizado por outro usuário" with no rows. The rows are the item's
// positions of ADMAESTQ in the company and unit, with the location's texts
// (GRLALOCA), by location, lot and project. At most 100 rows: a 101st
// answers 00597 "Limite Máximo de ocorrências excedido" with the first 100
// in place. A database failure answers 01599 with the rows read before it.
// Rows past the count are left as they came.
#include <cstring>

#include "messages/0500.hpp"
#include "pgms/MTL/stock_rows.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/MTL/MTLV0012.hpp"
#include "runtime/db/handles.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::set_result;
namespace mtlv0012_local {
namespace {

constexpr std::size_t kRows = 100;
constexpr std::size_t kRowWidth = 127;
static_assert(sizeof(mtl::ProjectPositionRow) == kRowWidth);

void put_count(const ArgView& out, std::size_t count) {
    out.data[0] = static_cast<char>('0' + count / 100);
    out.data[1] = static_cast<char>('0' + count / 10 % 10);
    out.data[2] = static_cast<char>('0' + count % 10);
}

class MTLV0012 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 16, 3, kRows * kRowWidth, 15, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        put_count(a[2], 0);
        Text<1> op("1"), mode("M");
        Text<8> table("ADMAESTQ");
        Text<80> key(a[1].str());
        call(routines::CHK00250, op, mode, a[4], a[5], table, key, a[6], a[7], a[8], a[9], a[10], a[11]);
        if (!succeeded(a[6].str())) return set_result(a[6], messages::kItemInUse), 0;

        const auto ctx = context(a[9], a[10], a[11]);
        db::SqlBuilder sql;
        sql << "SELECT AESTQ_LOCALIZACAO,ALOCA_DESCRICAO,ALOCA_DESCRICAO2,AESTQ_LOTE,AESTQ_PROJETO,AESTQ_QTD_ESTOQUE "
               "FROM ADMAESTQ LEFT OUTER JOIN GRLALOCA ON ALOCA_EMPRESA = AESTQ_EMPRESA AND ALOCA_UNIDADE = "
               "AESTQ_UNIDADE AND ALOCA_CODIGO = AESTQ_LOCALIZACAO WHERE AESTQ_EMPRESA = ";
        sql.text(a[7].bytes()) << " AND AESTQ_UNIDADE = ";
        sql.text(a[8].bytes()) << " AND AESTQ_COD_ITEM = ";
        sql.text(a[1].bytes());
        sql << " ORDER BY AESTQ_LOCALIZACAO,AESTQ_LOTE,AESTQ_PROJETO";
        char location[10], text1[20], text2[20], lot[15], project[50];
        NumberText quantity;
        const int code = fill_list(
            ctx, sql,
            {db::text(location), db::text(text1), db::text(text2), db::text(lot), db::text(project),
             db::text(quantity.text)},
            a[3], kRows, kRowWidth, a[2], [&](char* row) {
                mtl::ProjectPositionRow& r = field_at<mtl::ProjectPositionRow>({row, kRowWidth});
                r.location.set({location, sizeof location});
                r.location_text_1.set({text1, sizeof text1});
                r.location_text_2.set({text2, sizeof text2});
                r.lot.set({lot, sizeof lot});
                r.project.set({project, sizeof project});
                if (!store_number(quantity, arg(r.quantity), 8, 3)) r.quantity.clear();
            });
        set_result(a[6], code);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(MTLV0012, routines::MTLV0012);

}  // namespace
}  // namespace mtlv0012_local
}  // namespace erp::outside
