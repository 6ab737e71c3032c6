// DA002N01: insert writer of a time booking by resource (CPRAAPON and its
// hours row in CPRAAPOD): (1) resource text 15; (2) start date digits 8
// DDMMYYYY; (3) start time digits 10; (4) order digits 10; (5) operation
// digits 5; (6) booking date digits 8; (7) end date digits 8; (8) end time
// digits 10; (9) sub-centre text 15; (10) operator text 15; (11) activity
// text 3; (12) quantity digits 8.3; (13)-(15) three amounts digits 10.2 (not
// stored); (16) booking flag text 1; (17) shift digits 1; (18) writer flag
// text 1; the routine tail.
#include "pgms/common/booking_columns.hpp"
#include "routines/INS/DA002N01.hpp"

namespace erp::pgms {
namespace {

class DA002N01 : public Writer<Tail::company_unit, 15, 8, 10, 10, 5, 8, 8, 10, 15, 15, 3, 11, 12, 12, 12, 1, 1, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        const BookingValues v{p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9), p(10), p(11), p(12), p(16), p(17)};
        insert_booking(f, p(1).str(), "", v);
    }
};
ERP_REGISTER_PROGRAM(DA002N01, routines::DA002N01);

}  // namespace
}  // namespace erp::pgms
