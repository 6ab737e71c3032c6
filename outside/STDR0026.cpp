// STDR0026 capitals: (1) text 80, converted to capital letters in place.
// Latin-1: "a" to "z" and the accented small letters (à to þ, but not the
// division sign) become their capitals; every other byte stays.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0026.hpp"

namespace erp::outside {

class STDR0026 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<80>::list(); }
    int run(Args args) override {
        for (char& c : args[0].bytes()) {
            const auto u = static_cast<unsigned char>(c);
            if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
                c = static_cast<char>(u - 0x20);
        }
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0026, routines::STDR0026);

}  // namespace erp::outside
