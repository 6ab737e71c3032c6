// STDR0005 date and time check: (1) function code text 1; (2) date digits
// 8, day, month, year; (3) time digits 10, HHMMSS and four more digits; (4)
// result code; then company, unit, database type and the two handles.
// Function "1" answers "00000" for a calendar date and a time of day (the
// time zero included), else message 18 "Data Inválida"; another function
// changes nothing.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {
namespace {

class STDR0005 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 10, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        Num<8> date;
        std::memcpy(date.data(), args[1].data, 8);
        Num<5> rc;
        Registry::instance().call(routines::STDR0013, std::array<ArgView, 2>{arg(date), arg(rc)});
        const std::string_view t = args[2].str();
        const bool digits = t.find_first_not_of("0123456789") == std::string_view::npos;
        const bool time_ok = digits && pgms::time_of_day(t);
        set_result(args[3], succeeded(rc) && time_ok ? 0 : messages::kInvalidDate);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0005, routines::STDR0005);

}  // namespace
}  // namespace erp::outside
