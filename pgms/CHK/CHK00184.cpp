// CHK00184: deletion of a time booking: (1) code text 1, the booking kind
// ("R" by resource, "G" by work group); (2) work group text 10; (3)
// resource text 15; (4) start date digits 8 DDMMYYYY; (5) start time digits
// 10; the routine tail (no RESULT-CODE). The booking of the resource, or
// every booking of the group with that start, goes with its hours rows; the
// first failed statement is its result.
#include "pgms/common/booking_columns.hpp"
#include "routines/CHK/CHK00184.hpp"

namespace erp::pgms {
namespace {

class CHK00184 : public Writer<Tail::company_unit, 1, 10, 15, 8, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const char kind = p(1).data[0];
        f.statement([&](db::SqlBuilder& sql) {
            sql << "DELETE FROM CPRAAPOD WHERE ";
            hours_where(sql, f, kind, p(2), p(3), p(4), p(5));
        });
        f.statement([&](db::SqlBuilder& sql) {
            sql << "DELETE FROM CPRAAPON WHERE ";
            booking_where(sql, f, kind, p(2), p(3), p(4), p(5));
        });
    }
};
ERP_REGISTER_PROGRAM(CHK00184, routines::CHK00184);

}  // namespace
}  // namespace erp::pgms
