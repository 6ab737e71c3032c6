// STDR0043 wait indicator: (1) operation text 1, "S" show, "N" remove;
// then, in the form most callers use, (2) the help number digits 4 whose
// help text the indicator shows. Some windows call it with the operation
// alone. Every caller of the second form passes help number 2286 ("Aguarde !
// Programa em Processamento"), the text both forms show; the routine
// declares the operation only, so that either form reaches it. Without a
// screen front end (command line, batch) there is nothing to show.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0043.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::outside {

class STDR0043 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    int run(Args args) override {
        const char op = args[0].data[0];
        if ((op != 'S' && op != 'N') || !screen::has_front_end()) return 0;
        screen::front_end().wait_indicator(op == 'S', op == 'S' ? help_line("2286") : std::string());
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0043, routines::STDR0043);

}  // namespace erp::outside
