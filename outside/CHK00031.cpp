// CHK00031 user-id check: (1) function code text 1 ("1"); (2) USER-ID text 15;
// out, left as they came: (3) text 80, (4) text 20, (5) text 8, (6) text 2,
// (7) text 50, (8)-(11) four codes text 2; (12) RESULT-CODE; (13) database
// type; (14), (15) the handles. "00000" when the user id is registered, else
// message 3 "Registro não cadastrado". The code is looked up in the stand-ins'
// shared register (STDACODE) under the routine's name. Codes "3" to "6"
// (the user register's role checks) answer "00000".
#include "outside/code_register.hpp"
#include "routines/CHK/CHK00031.hpp"

namespace erp::outside {

class CHK00031 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 8, 2, 50, 2, 2, 2, 2, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        // "3" to "6", the role codes of the user register (expediter,
        // planner, coordinator, buyer): their registers are not kept by this
        // installation, so every code is accepted.
        if (args[0].data[0] >= '3' && args[0].data[0] <= '6') {
            set_result(args[11], 0);
            return 0;
        }
        check_registered(context(args[12], args[13], args[14]), "CHK00031", args[1].str(), args[11], 3);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00031, routines::CHK00031);

}  // namespace erp::outside
