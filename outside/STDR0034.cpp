// STDR0034 options dialog: (1) request code text 1; (2) answer text 1, in and
// out; (3) help number digits 4, the question shown; (4) USER-ID text 15;
// (5) database type text 15. Without a front end nobody can answer, and the
// answer stays as the caller set it.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0034.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::outside {

class STDR0034 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 1, 4, 15, 15>::list(); }
    int run(Args args) override {
        if (screen::has_front_end())
            args[1].data[0] = screen::front_end().options_question(args[0].data[0], help_line(args[2].str()));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0034, routines::STDR0034);

}  // namespace erp::outside
