// STDR0032 month name: (1) code text 1; (2) short name text 3, out;
// (3) name text 9, out; (4) month number digits 2.
// Code "2": the Portuguese month name in lower case ("março"), Latin-1,
// blank-padded, and its first three letters. A month outside 1-12 or
// another code leaves both names blank and gives return code 1.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0032.hpp"

namespace erp::outside {
namespace {

class STDR0032 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 3, 9, 2>::list(); }
    int run(Args a) override {
        static constexpr std::string_view kNames[12] = {"janeiro", "fevereiro", "mar\xe7o",   "abril",
                                                        "maio",    "junho",     "julho",      "agosto",
                                                        "setembro", "outubro",  "novembro",   "dezembro"};
        put(a[1], "");
        put(a[2], "");
        const std::string_view month = a[3].str();
        if (a[0].data[0] != '2' || month.size() != 2 || month[0] < '0' || month[0] > '1' || month[1] < '0' ||
            month[1] > '9')
            return 1;
        const int m = (month[0] - '0') * 10 + (month[1] - '0');
        if (m < 1 || m > 12) return 1;
        put(a[2], kNames[m - 1]);
        put(a[1], kNames[m - 1].substr(0, 3));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0032, routines::STDR0032);

}  // namespace
}  // namespace erp::outside
