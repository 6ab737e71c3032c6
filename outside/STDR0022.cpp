// STDR0022 day number: (1) date digits 8, year, month, day; (2) day number,
// binary 4 out, high byte first. Two day numbers subtract to the number of
// days between their dates. A date that is not a calendar date gives 0 and
// return code 1.
#include "outside/routine.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {

class STDR0022 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<8, 4>::list(); }
    int run(Args args) override {
        const std::string_view ymd = args[0].str();
        const bool ok = valid_date_ymd(ymd);
        const auto day = static_cast<std::uint32_t>(ok ? day_number(ymd) : 0);
        for (int i = 0; i < 4; ++i) args[1].data[i] = static_cast<char>((day >> (24 - 8 * i)) & 0xFF);
        return ok ? 0 : 1;
    }
};
ERP_REGISTER_PROGRAM(STDR0022, "PGMS\\STDR0022.DLL");

}  // namespace erp::outside
