// STDR0003 company tax id (CNPJ) check: (1) the 14 digits; (2) result code:
// "00000" when the two check digits (modulus 11, weights 2 to 9 from the
// right) are right, else message 95 "CNPJ Inválido" (fourteen zeros included).
#include "outside/routine.hpp"
#include "routines/STDR/STDR0003.hpp"

namespace erp::outside {
namespace {

// The check digit of the digits by weights 2..9 repeated from the right.
char mod11(std::string_view digits) {
    int sum = 0, weight = 2;
    for (std::size_t i = digits.size(); i-- > 0;) {
        sum += (digits[i] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
}

class STDR0003 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<14, 5>::list(); }
    int run(Args args) override {
        const std::string_view d = args[0].str();
        const bool digits = d.find_first_not_of("0123456789") == std::string_view::npos;
        const bool ok = digits && d != std::string(14, '0') && mod11(d.substr(0, 12)) == d[12] &&
                        mod11(d.substr(0, 13)) == d[13];
        set_result(args[1], ok ? 0 : 95);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0003, routines::STDR0003);

}  // namespace
}  // namespace erp::outside
