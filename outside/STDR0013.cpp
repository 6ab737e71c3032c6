// STDR0013 date check: (1) date digits 8, day, month, year; (2) result code
// digits 5: "00000" for a calendar date, else message 18 "Data Inválida"
// ("00000000" and the 31st of February included).
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {

class STDR0013 : public Program {

public:
    std::span<const std::size_t> parameters() const override { return Params<8, 5>::list(); }
    int run(Args args) override {
        set_result(args[1], valid_date_dmy(args[0].str()) ? 0 : messages::kInvalidDate);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0013, routines::STDR0013);

}  // namespace erp::outside
