// CHK00132 lot check of an item: (1) function code text 1 ("1"); (2) number
// digits 10 (not read); (3) item code text 16; (4) lot number text 15; (5)
// RESULT-CODE; (6) company; (7) unit; (8) database type; (9), (10) the
// handles. "00000" when the item is registered as taking lots, else message 3
// "Registro não cadastrado". The code is looked up in the stand-ins' shared
// register (STDACODE) under the routine's name.
#include "outside/code_register.hpp"
#include "routines/CHK/CHK00132.hpp"

namespace erp::outside {

class CHK00132 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        check_registered(context(args[7], args[8], args[9]), "CHK00132", args[2].str(), args[4], 3);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00132, routines::CHK00132);

}  // namespace erp::outside
