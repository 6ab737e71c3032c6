// CHK00062 commission of a representative, function "1": (1) function code;
// (2) partner kind text 1 ("R", representative); (3) representative code
// digits 5; (4) code text 2; (5) commission percent digits 2.2 (out); (6)
// flag text 1; (7) text 10; (8) date digits 8; (9) RESULT-CODE; (10)
// database type; (11), (12) the handles.
// Function "1" reads the representative's commission in VNDAREPR: "00000"
// with the percent, message 3 "Registro não cadastrado" when the
// representative has no row, 1599 "Falha na Leitura do Registro
// selecionado" when the database refused the read or the percent is not a
// number; the percent is untouched but on "00000". Another function code
// changes nothing.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00062.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00062_local {
namespace {

class CHK00062 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 2, 4, 1, 10, 8, 5, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        NumberText percent;
        db::SqlBuilder sql;
        sql << "SELECT AREPR_PERC_COMI FROM VNDAREPR WHERE AREPR_TIPO = ";
        sql.text(a[1].str()) << " AND AREPR_CODIGO = ";
        sql.text(a[2].str());
        const Read r = read_row(context(a[9], a[10], a[11]), sql.str(), {db::text(percent.text)});
        if (r != Read::Row) {
            set_result(a[8], r == Read::Failed ? messages::kReadFailed : messages::kRecordNotFound);
            return 0;
        }
        char digits[4];
        if (!store_number(percent, ArgView{digits, sizeof digits}, 2, 2)) {
            set_result(a[8], messages::kReadFailed);
            return 0;
        }
        put(a[4], {digits, sizeof digits});
        set_result(a[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00062, routines::CHK00062);

}  // namespace
}  // namespace chk00062_local
}  // namespace erp::outside
