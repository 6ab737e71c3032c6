// STDR0006 date-range check: (1) initial date digits 8, (2) final date
// digits 8, both day, month, year; (3) result code digits 5. "00000" for two
// calendar dates with the final one not before the initial one; message 18
// "Data Inválida" when either is not a calendar date; message 79 "Data Final
// menor que a Inicial" when the final date is before the initial one.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {

class STDR0006 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<8, 8, 5>::list(); }
    int run(Args args) override {
        const std::string_view from = args[0].str(), to = args[1].str();
        if (!valid_date_dmy(from) || !valid_date_dmy(to))
            set_result(args[2], messages::kInvalidDate);
        else
            set_result(args[2], dmy_to_ymd(to) < dmy_to_ymd(from) ? messages::kFinalDateBeforeInitial : 0);
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(STDR0006, routines::STDR0006);

}  // namespace erp::outside
