// CHK00131 lot check: (1) function code text 1 ("4" or "2"); (2) number digits
// 10 (not read); (3) item code text 16; (4) lot number text 15; (5) quantity
// digits 11 (not read); (6) RESULT-CODE; (7) company; (8) unit; (9) database
// type; (10), (11) the handles. "00000" when the item is registered as taking
// lots, else message 3 "Registro não cadastrado". The code is looked up in the
// stand-ins' shared register (STDACODE) under the routine's name.
#include "outside/code_register.hpp"
#include "routines/CHK/CHK00131.hpp"

namespace erp::outside {

class CHK00131 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 15, 11, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        check_registered(context(args[8], args[9], args[10]), "CHK00131", args[2].str(), args[5], 3);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00131, routines::CHK00131);

}  // namespace erp::outside
