// STDR0031 access-key check digit: (1) function code text 1 (not read); (2)
// access key text 44. Position 44 becomes the check digit of positions
// 1-43 by the published rule of the electronic-invoice access key: weights
// 2 to 9 repeated from the rightmost digit, modulus 11; a remainder of 0 or
// 1 gives 0, any other 11 minus the remainder. A non-digit counts as its
// distance from "0" would, so the digit is still one of 0 to 9.
#include "routines/STDR/STDR0031.hpp"
#include "runtime/call/program.hpp"

namespace erp::outside {
namespace {

class STDR0031 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 44>::list(); }
    int run(Args args) override {
        char* key = args[1].data;
        int sum = 0, weight = 2;
        for (int i = 42; i >= 0; --i) {
            int d = key[i] - '0';
            if (d < 0 || d > 9) d = (d % 10 + 10) % 10;
            sum += d * weight;
            weight = weight == 9 ? 2 : weight + 1;
        }
        const int remainder = sum % 11;
        key[43] = static_cast<char>('0' + (remainder < 2 ? 0 : 11 - remainder));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0031, routines::STDR0031);

}  // namespace
}  // namespace erp::outside
