// STDR0041 hours text: (1) text 14 out, (2) seconds, digits 10.4 unsigned,
// in. The whole hours go into characters 1-6 (the hours above 999,999 are
// dropped from the left), the minutes into 7-8 and the seconds into 9-10;
// characters 11-14 hold the hundredths of a second and the next digit (what
// is left after the whole seconds, which an hours value of two decimals
// never leaves). The seconds field is one digit wider than 9(9)V9(4), so that
// the largest hours value of six whole digits (999,999.99 h, 3,599,999,964 s)
// arrives whole. Seconds that are not digits give fourteen zeros.
#include <cstdint>
#include <cstring>

#include "outside/routine.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/STDR/STDR0041.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class STDR0041 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<14, 14>::list(); }
    int run(Args args) override {
        // Seconds that are not digits give a zero time rather than a fault.
        const auto& field = field_at<Num<10, 4>>(args[1].bytes());
        if (!field.is_numeric()) {
            std::memset(args[0].data, '0', 14);
            return 0;
        }
        const Decimal seconds = field.value();
        const std::int64_t whole = seconds.to_int64();
        const Decimal rest = seconds - Decimal(whole);
        HoursText& out = field_at<HoursText>(args[0].bytes());
        out.hours.set(Decimal(whole / 3600));
        out.minutes.set(Decimal(whole % 3600 / 60));
        out.seconds.set(Decimal(whole % 60));
        out.fraction.set(rest);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0041, routines::STDR0041);

}  // namespace erp::outside
