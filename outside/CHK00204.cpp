// CHK00204 accounts of an item under a fiscal operation code, function
// "1": (1) function code; (2) item text 16; (3) fiscal code text 4; out:
// (4) date of the last change digits 8, (5)-(14) the ten accounts text 11
// (VNDAITCE, in the order of its columns); (15) RESULT-CODE; then company,
// unit, database type and the two handles. "00000" when the item has
// accounts under that code for the company and unit; message 3 "Registro
// não cadastrado" (also when the database refused the read) with the
// outputs as they came. Another function code changes nothing.
#include <array>
#include <string>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00204.hpp"

namespace erp::outside {
namespace {

class CHK00204 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 4, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        std::array<std::string, 14> out;
        for (std::size_t i = 3; i < 14; ++i) out[i].assign(a[i].size, ' ');
        auto col = [&](std::size_t i) { return db::Column{{out[i].data(), out[i].size()}, db::Kind::Text}; };
        db::SqlBuilder sql;
        sql << "SELECT AITCE_ULT_ATUALIZA,AITCE_CNT_CONTABIL,AITCE_CNT_RECEITA,AITCE_CNT_DEVOLVE,AITCE_CNT_DESP_IPI,"
               "AITCE_CNT_DESP_ICM,AITCE_CNT_DESP_DIF,AITCE_CNT_DESP_ISS,AITCE_CNT_DESP_PIS,AITCE_CNT_DESP_COF,"
               "AITCE_CNT_DESP_SUB FROM VNDAITCE WHERE AITCE_EMPRESA = ";
        sql.text(a[15].str()) << " AND AITCE_UNIDADE = ";
        sql.text(a[16].str()) << " AND AITCE_COD_ITEM = ";
        sql.text(a[1].str()) << " AND AITCE_COD_FISCAL = ";
        sql.text(a[2].str());
        const Read r = read_row(context(a[17], a[18], a[19]), sql,
                                {{{out[3].data(), 8}, db::Kind::Digits}, col(4), col(5), col(6), col(7), col(8),
                                 col(9), col(10), col(11), col(12), col(13)});
        if (r != Read::Row) {
            set_result(a[14], messages::kRecordNotFound);
            return 0;
        }
        for (std::size_t i = 3; i < 14; ++i) put(a[i], out[i]);
        set_result(a[14], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00204, routines::CHK00204);

}  // namespace
}  // namespace erp::outside
