// STDR0011 tax-id formatter: (1) kind text 1 (AEMPR_CGC_CPF), (2) CNPJ
// digits 15, (3) CPF digits 11, (4) text 18 out. Kind "F" (a person) gives
// the CPF as "999.999.999-99", kind "J" (a company) the last 14 digits of
// the CNPJ as "99.999.999/9999-99"; any other kind, or a number that is not
// all digits, gives blanks and 1.
#include "outside/routine.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "routines/STDR/STDR0011.hpp"

namespace erp::outside {

namespace {
bool digits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

// Digits placed into a mask where it has '9'.
std::string masked(std::string_view number, std::string_view mask) {
    std::string out(mask);
    std::size_t at = 0;
    for (char& c : out)
        if (c == '9') c = number[at++];
    return out;
}
}  // namespace

class STDR0011 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 15, 11, 18>::list(); }
    int run(Args args) override {
        const char kind = args[0].data[0];
        const std::string_view cnpj = pgms::cnpj_digits(args[1].str());
        const std::string_view cpf = args[2].str().substr(0, 11);
        if (kind == 'J' && digits(cnpj)) {
            put(args[3], masked(cnpj, "99.999.999/9999-99"));
            return 0;
        }
        if (kind == 'F' && digits(cpf)) {
            put(args[3], masked(cpf, "999.999.999-99"));
            return 0;
        }
        put(args[3], "");
        return 1;
    }
};
ERP_REGISTER_PROGRAM(STDR0011, routines::STDR0011);

}  // namespace erp::outside
