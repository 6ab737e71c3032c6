// CHK00209 location reader: (1) function code text 1; (2) location text
// 10; out (3), (4) two texts 20; (5) text 1; (6) consumption block text 1
// ("S" blocked); (7) use text 1 ("E" shipping, "P" production); (8), (9)
// text 1; (10) digits 5; (11) text 1; (12) digits 5; (13)-(15) three
// capacity limits digits 8.3; (16) status text 1 ("D" deactivated); (17)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "1" reads the location of the company and unit in GRLALOCA:
// "00000" with its texts, flags and limits (controls blank and zero), or
// 00337 "Localização inválida" with the outputs as they came; a database
// failure or a limit that is not a number answers 01599. Another function
// code changes nothing.
#include "messages/0300.hpp"
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00209.hpp"

namespace erp::outside {
namespace chk00209_local {
namespace {

class CHK00209 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 20, 20, 1, 1, 1, 1, 1, 5, 1, 5, 11, 11, 11, 1, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        char text1[20], text2[20], block[1], use[1], status[1];
        NumberText limits[3];
        db::SqlBuilder sql;
        sql << "SELECT ALOCA_DESCRICAO,ALOCA_DESCRICAO2,ALOCA_BLOQ_CONSUMO,ALOCA_USO,ALOCA_STATUS,ALOCA_LIMITE_1,"
               "ALOCA_LIMITE_2,ALOCA_LIMITE_3 FROM GRLALOCA WHERE ALOCA_EMPRESA = ";
        sql.text(a[17].bytes()) << " AND ALOCA_UNIDADE = ";
        sql.text(a[18].bytes()) << " AND ALOCA_CODIGO = ";
        sql.text(a[1].bytes());
        const Read r = read_row(context(a[19], a[20], a[21]), sql,
                                {db::text(text1), db::text(text2), db::text(block), db::text(use), db::text(status),
                                 db::text(limits[0].text), db::text(limits[1].text), db::text(limits[2].text)});
        if (r != Read::Row) {
            set_result(a[16], r == Read::Failed ? messages::kReadFailed : messages::kInvalidLocation);
            return 0;
        }
        char digits[3][11];
        for (int i = 0; i < 3; ++i)
            if (!store_number(limits[i], ArgView{digits[i], 11}, 8, 3)) {
                set_result(a[16], messages::kReadFailed);
                return 0;
            }
        put(a[2], {text1, sizeof text1});
        put(a[3], {text2, sizeof text2});
        put(a[4], "");
        put(a[5], {block, 1});
        put(a[6], {use, 1});
        for (std::size_t i : {7, 8, 10}) put(a[i], "");
        for (std::size_t i : {9, 11}) std::fill_n(a[i].data, a[i].size, '0');
        for (int i = 0; i < 3; ++i) std::copy_n(digits[i], 11, a[12 + i].data);
        put(a[15], {status, 1});
        set_result(a[16], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00209, routines::CHK00209);

}  // namespace
}  // namespace chk00209_local
}  // namespace erp::outside
