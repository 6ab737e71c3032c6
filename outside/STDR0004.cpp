// STDR0004 person tax id (CPF) check: (1) the 11 digits; (2) result code:
// "00000" when the two check digits are right (modulus 11 with weights 10
// to 2, then 11 to 2), else message 104 "CPF Inválido" (eleven equal digits
// included).
#include "outside/routine.hpp"
#include "routines/STDR/STDR0004.hpp"

namespace erp::outside {
namespace {

char cpf_digit(std::string_view digits) {
    int sum = 0;
    int weight = static_cast<int>(digits.size()) + 1;
    for (char c : digits) sum += (c - '0') * weight--;
    const int r = sum % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
}

class STDR0004 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<11, 5>::list(); }
    int run(Args args) override {
        const std::string_view d = args[0].str();
        const bool digits = d.find_first_not_of("0123456789") == std::string_view::npos;
        const bool ok = digits && d.find_first_not_of(d[0]) != std::string_view::npos &&
                        cpf_digit(d.substr(0, 9)) == d[9] && cpf_digit(d.substr(0, 10)) == d[10];
        set_result(args[1], ok ? 0 : 104);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0004, routines::STDR0004);

}  // namespace
}  // namespace erp::outside
