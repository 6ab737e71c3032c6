// STDR0014 date literal: (1) database type text 15; (2) text 30, out;
// (3) date digits 8, day, month, year. The text is the date as a quoted
// ISO literal that every back end of this system compares with a date
// column ('2026-12-31'), blank-padded to 30. A date that is not eight
// digits of a real day gives a blank text and return code 1, so no
// statement is built on it.
#include <string>

#include "outside/routine.hpp"
#include "pgms/common/date_text.hpp"
#include "routines/STDR/STDR0014.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {
namespace {

class STDR0014 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 30, 8>::list(); }
    int run(Args a) override {
        const std::string_view d = a[2].str();
        if (!valid_date_dmy(d)) {
            put(a[1], "");
            return 1;
        }
        put(a[1], "'" + pgms::dashed_dmy(d) + "'");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0014, routines::STDR0014);

}  // namespace
}  // namespace erp::outside
