// STDR0030 message box: (1) text 62. Shows the text and returns when the user
// has closed the box.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0030.hpp"

namespace erp::outside {

class STDR0030 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<62>::list(); }
    int run(Args args) override {
        report(args[0].str());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0030, routines::STDR0030);

}  // namespace erp::outside
