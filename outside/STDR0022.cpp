// STDR0022 day number: (1) date digits 8, year, month, day; (2) day number,
// binary 4, high byte first. Two day numbers subtract to the number of
// days between their dates (1601-01-01 is day 1).
// With a date and any day number: the day number of the date comes back in
// (2); a date that is not a calendar date gives 0 and return code 1.
// With the date "00000000" and a day number: the date of that day comes back
// in (1); a day number of 0 or one past 9999-12-31 leaves "00000000" and
// gives return code 1.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {

class STDR0022 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<8, 4>::list(); }
    int run(Args args) override {
        const std::string_view ymd = args[0].str();
        if (ymd == "00000000") return date_of(args);
        const bool ok = valid_date_ymd(ymd);
        const auto day = static_cast<std::uint32_t>(ok ? day_number(ymd) : 0);
        for (int i = 0; i < 4; ++i) args[1].data[i] = static_cast<char>((day >> (24 - 8 * i)) & 0xFF);
        return ok ? 0 : 1;
    }

private:
    static int date_of(Args args) {
        std::uint32_t day = 0;
        for (int i = 0; i < 4; ++i) day = (day << 8) | static_cast<unsigned char>(args[1].data[i]);
        if (day == 0 || day > static_cast<std::uint32_t>(day_number("99991231"))) return 1;
        const std::string ymd = date_of_day(static_cast<std::int32_t>(day));
        std::copy_n(ymd.data(), 8, args[0].data);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0022, routines::STDR0022);

}  // namespace erp::outside
