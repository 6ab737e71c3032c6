// CHK00134 available stock of an item: (1) item code text 16; (2) the
// available quantity digits 8.3 (out); (3) RESULT-CODE; then company, unit,
// database type and the two handles. The quantity is the sum of the item's
// stock positions (ADMAESTQ) in the company and unit, zero when it has
// none; "00000". A database failure, or a sum too large for the field,
// answers 01599 with the quantity as it came.
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00134.hpp"

namespace erp::outside {
namespace chk00134_local {
namespace {

class CHK00134 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<16, 11, 5, 2, 8, 15, 4, 4>::list(); }
    int run(Args a) override {
        NumberText total;
        db::SqlBuilder sql;
        sql << "SELECT SUM(AESTQ_QTD_ESTOQUE) FROM ADMAESTQ WHERE AESTQ_EMPRESA = ";
        sql.text(a[3].bytes()) << " AND AESTQ_UNIDADE = ";
        sql.text(a[4].bytes()) << " AND AESTQ_COD_ITEM = ";
        sql.text(a[0].bytes());
        std::fill_n(total.text, sizeof total.text, ' ');
        if (read_row(context(a[5], a[6], a[7]), sql, {db::text(total.text)}) == Read::Failed) {
            set_result(a[2], messages::kReadFailed);
            return 0;
        }
        const bool none = trimmed(total.view()).empty();
        char digits[11];
        if (none) {
            std::fill_n(digits, 11, '0');
        } else if (!store_number(total, ArgView{digits, 11}, 8, 3)) {
            set_result(a[2], messages::kReadFailed);
            return 0;
        }
        std::copy_n(digits, 11, a[1].data);
        set_result(a[2], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00134, routines::CHK00134);

}  // namespace
}  // namespace chk00134_local
}  // namespace erp::outside
