// CHK00023 taxed share of a reduced ICMS base: (1) function code text 1;
// (2) base-reduction code text 1; (3) ICMS rate digits 5.4; (4) share in
// percent digits 5.10, out; (5) note code text 1, out; (6) note code text
// 3, out; (7) RESULT-CODE; (8) database type; (9), (10) the handles.
// Function "1" reads the code in GRLARDBC: the row of the rate given, or
// else the code's row for every rate (rate zero). "00000" with the share
// and blank note codes; message 3 "Registro não cadastrado" when the code
// has no row, 1599 "Falha na Leitura do Registro selecionado" when the
// database refused the read or the share is not a number; on any answer but
// "00000" the outputs are left as they were, so the caller takes its own
// share. Another function code answers message 3 and changes nothing.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00023.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00023_local {
namespace {

class CHK00023 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 9, 15, 1, 3, 5, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') {
            set_result(a[6], messages::kRecordNotFound);
            return 0;
        }
        NumberText share;
        db::SqlBuilder sql;
        try {
            sql << "SELECT ARDBC_PERC_BASE FROM GRLARDBC WHERE ARDBC_CODIGO = ";
            sql.text(a[1].str()) << " AND (ARDBC_ALIQUOTA = ";
            sql.decimal(a[2].str(), 4) << " OR ARDBC_ALIQUOTA = 0) ORDER BY ARDBC_ALIQUOTA DESC";
        } catch (const db::SqlValueError&) {
            set_result(a[6], messages::kReadFailed);
            return 0;
        }
        const Read r = read_row(context(a[7], a[8], a[9]), sql.str(), {db::text(share.text)});
        if (r != Read::Row) {
            set_result(a[6], r == Read::Failed ? messages::kReadFailed : messages::kRecordNotFound);
            return 0;
        }
        char digits[15];
        if (!store_number(share, ArgView{digits, sizeof digits}, 5, 10)) {
            set_result(a[6], messages::kReadFailed);
            return 0;
        }
        put(a[3], {digits, sizeof digits});
        put(a[4], "");
        put(a[5], "");
        set_result(a[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00023, routines::CHK00023);

}  // namespace
}  // namespace chk00023_local
}  // namespace erp::outside
