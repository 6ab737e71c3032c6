// CHK00109 quantity booked on an operation: (1) code text 1 ("1" or "3");
// (2) order digits 10; (3) operation digits 5; out: (4) the quantity the
// bookings of the company and unit (CPRAAPON) hold for the order and
// operation, digits 8.3; (5) RESULT-CODE; (6) company; (7) unit; (8)
// database type; (9), (10) the handles. 1599 when order or operation is not
// digits or the database refused the read. Another code does nothing.
#include "messages/read_failed.hpp"
#include "outside/numeric_text.hpp"
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00109.hpp"

namespace erp::outside {
namespace {

class CHK00109 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 10, 5, 11, 5, 2, 8, 15, 4, 4>::list(); }
    int run(Args a) override {
        if (a[0].data[0] != '1' && a[0].data[0] != '3') return 0;
        if (!all_digits(a[1]) || !all_digits(a[2])) return set_result(a[4], messages::kReadFailed), 0;
        Text<24> sum;
        db::SqlBuilder sql;
        sql << "SELECT SUM(AAPON_QTD_PROD) FROM CPRAAPON WHERE AAPON_EMPRESA = ";
        sql.text(a[5].str()) << " AND AAPON_UNIDADE = ";
        sql.text(a[6].str()) << " AND AAPON_NUM_OP = ";
        sql.digits(a[1].str()) << " AND AAPON_NUM_OPERACAO = ";
        sql.digits(a[2].str());
        if (read_row(context(a[7], a[8], a[9]), sql, {db::text(sum)}) == Read::Failed) {
            set_result(a[4], messages::kReadFailed);
            return 0;
        }
        if (!numeric_text_to_display(sum.view(), a[3].bytes(), 8, 3)) {
            set_result(a[4], messages::kReadFailed);
            return 0;
        }
        set_result(a[4], 0);
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00109, routines::CHK00109);
}  // namespace erp::outside
