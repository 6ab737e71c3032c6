// STDR0008 time check: (1) time digits 10, HHMMSS followed by four digits;
// (2) result code: "00000" for a time of day (00:00:00 to 23:59:59), else
// message 60 "Hora Inválida".
#include "outside/routine.hpp"
#include "pgms/common/date_text.hpp"
#include "routines/STDR/STDR0008.hpp"

namespace erp::outside {
namespace {

class STDR0008 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<10, 5>::list(); }
    int run(Args args) override {
        const std::string_view t = args[0].str();
        const bool digits = t.find_first_not_of("0123456789") == std::string_view::npos;
        const bool ok = digits && pgms::time_of_day(t);
        set_result(args[1], ok ? 0 : 60);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0008, routines::STDR0008);

}  // namespace
}  // namespace erp::outside
