// STDR0014 date literal: (1) database type text 15; (2) text 30, out;
// (3) date digits 8, day, month, year. The text is the date as a quoted
// ISO literal that every back end of this system compares with a date
// column ('2026-12-31'), blank-padded to 30. A date that is not eight
// digits of a real day gives a blank text and return code 1, so no
// statement is built on it.
#include <string>

#include "outside/routine.hpp"

namespace erp::outside {
namespace {

bool real_day(std::string_view d) {
    if (d.size() != 8 || d.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const int day = std::stoi(std::string(d.substr(0, 2)));
    const int month = std::stoi(std::string(d.substr(2, 2)));
    const int year = std::stoi(std::string(d.substr(4, 4)));
    if (month < 1 || month > 12 || day < 1 || year < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

class STDR0014 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 30, 8>::list(); }
    int run(Args a) override {
        const std::string_view d = a[2].str();
        if (!real_day(d)) {
            put(a[1], "");
            return 1;
        }
        put(a[1], "'" + std::string(d.substr(4, 4)) + "-" + std::string(d.substr(2, 2)) + "-" +
                      std::string(d.substr(0, 2)) + "'");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0014, "PGMS\\STDR0014.DLL");

}  // namespace
}  // namespace erp::outside
