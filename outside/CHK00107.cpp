// CHK00107 production order reader, function "1": (1) function code; (2)
// order number digits 10; out: (3) application text 15, (4) date of issue
// digits 8, (5) item text 16, (6) text 55 (left blank), (7) revision text
// 2, (8) text 4 (left blank), (9) order type text 1, (10)-(12) the order's
// three accounts text 11 (CPRAOPSF; the third is the counterpart of the
// order's accounting entries); (13) RESULT-CODE; then company, unit,
// database type and the two handles. "00000" when the order is registered
// for the company and unit; message 3 "Registro não cadastrado" (also when
// the database refused the read) with the outputs as they came. Another
// function code changes nothing.
#include <array>
#include <string>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00107.hpp"

namespace erp::outside {
namespace {

class CHK00107 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 15, 8, 16, 55, 2, 4, 1, 11, 11, 11, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        std::array<std::string, 12> out;
        for (std::size_t i : {2, 3, 4, 6, 8, 9, 10, 11}) out[i].assign(a[i].size, ' ');
        auto col = [&](std::size_t i) { return db::Column{{out[i].data(), out[i].size()}, db::Kind::Text}; };
        db::SqlBuilder sql;
        sql << "SELECT AOPSF_APLICACAO,AOPSF_DATA_EMISSAO,AOPSF_COD_ITEM,AOPSF_REVISAO,AOPSF_TIPO_OP,AOPSF_CONTA_1,"
               "AOPSF_CONTA_2,AOPSF_CONTA_3 FROM CPRAOPSF WHERE AOPSF_EMPRESA = ";
        sql.text(a[13].str()) << " AND AOPSF_UNIDADE = ";
        sql.text(a[14].str()) << " AND AOPSF_NUM_OP = ";
        try {
            sql.digits(a[1].str());
        } catch (const db::SqlValueError&) {
            set_result(a[12], messages::kRecordNotFound);
            return 0;
        }
        const Read r = read_row(context(a[15], a[16], a[17]), sql,
                                {col(2), {{out[3].data(), 8}, db::Kind::Digits}, col(4), col(6), col(8), col(9),
                                 col(10), col(11)});
        if (r != Read::Row) {
            set_result(a[12], messages::kRecordNotFound);
            return 0;
        }
        for (std::size_t i : {2, 3, 4, 6, 8, 9, 10, 11}) put(a[i], out[i]);
        set_result(a[12], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00107, routines::CHK00107);

}  // namespace
}  // namespace erp::outside
