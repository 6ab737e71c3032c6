// STDR0043 wait indicator: (1) operation text 1, "S" show, "N" remove;
// (2) help number digits 4, whose help text the indicator shows. Without a
// screen front end (command line, batch) there is nothing to show.
#include "outside/routine.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::outside {

class STDR0043 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 4>::list(); }
    int run(Args args) override {
        const char op = args[0].data[0];
        if ((op != 'S' && op != 'N') || !screen::has_front_end()) return 0;
        screen::front_end().wait_indicator(op == 'S', op == 'S' ? help_line(args[1].str()) : std::string());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0043, "PGMS\\STDR0043.DLL");

}  // namespace erp::outside
