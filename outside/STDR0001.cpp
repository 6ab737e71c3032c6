// STDR0001 help viewer: (1) operation text 1 ("A" help for the screen, "I"
// once after the login); (2) help key text 18, the current event name;
// (3) program id text 8; (4) USER-ID text 15; (5) database type text 15;
// (6), (7) the two handles. No result.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0001.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::outside {

class STDR0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 18, 8, 15, 15, 4, 4>::list(); }
    int run(Args args) override {
        if (screen::has_front_end())
            screen::front_end().help_viewer(args[0].data[0], args[1].str(), args[2].str());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0001, routines::STDR0001);

}  // namespace erp::outside
