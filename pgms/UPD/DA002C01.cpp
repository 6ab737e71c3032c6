// DA002C01: update writer of a time booking: (1) code text 1, the booking
// kind ("R" by resource, "G" by work group); (2) work group text 10; (3)
// resource text 15; (4) start date digits 8 DDMMYYYY; (5) start time digits
// 10; (6) order digits 10; (7) operation digits 5; (8) end date; (9) end
// time; (10) sub-centre text 15; (11) operator text 15; (12) activity text
// 3; (13) quantity digits 8.3; (14)-(16) three amounts (not stored); (17)
// booking flag text 1; (18) shift digits 1; (19) writer flag text 1; the
// routine tail. It changes the booking of the resource ("R") or every
// booking of the group ("G") with that start, and their hours rows; the
// booking date stays as stored.
#include "pgms/common/booking_columns.hpp"
#include "routines/UPD/DA002C01.hpp"

namespace erp::pgms {
namespace {

class DA002C01
    : public Writer<Tail::company_unit, 1, 10, 15, 8, 10, 10, 5, 8, 10, 15, 15, 3, 11, 12, 12, 12, 1, 1, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const char kind = p(1).data[0];
        const ArgView none{};
        const BookingValues v{p(4), p(5), p(6), p(7), none, p(8), p(9), p(10), p(11), p(12), p(13), p(17), p(18)};
        const std::string hours = booked_hours(v);
        // The hours rows first: their selection reads the bookings' key.
        f.statement([&](db::SqlBuilder& sql) {
            sql << "UPDATE CPRAAPOD SET ";
            put_assignments(sql, hours_values(v, hours), ", ");
            sql << " WHERE ";
            hours_where(sql, f, kind, p(2), p(3), p(4), p(5));
        });
        f.statement([&](db::SqlBuilder& sql) {
            sql << "UPDATE CPRAAPON SET ";
            put_assignments(sql, booking_values(v, hours), ", ");
            sql << " WHERE ";
            booking_where(sql, f, kind, p(2), p(3), p(4), p(5));
        });
    }
};
ERP_REGISTER_PROGRAM(DA002C01, routines::DA002C01);

}  // namespace
}  // namespace erp::pgms
