// STDR0035 about box: (1) version text 5; (2) version date text 8
// ("dd/mm/yy"); (3) program id text 8. No result.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0035.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::outside {

class STDR0035 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<5, 8, 8>::list(); }
    int run(Args args) override {
        if (screen::has_front_end())
            screen::front_end().about_box(args[0].str(), args[1].str(), args[2].str());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0035, routines::STDR0035);

}  // namespace erp::outside
