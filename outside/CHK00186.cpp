// CHK00186 document-type check: (1) function code text 1 ("1"); (2) document
// type text 5; out, left as they came: (3) text 80, (4) text 20; (5) RESULT-
// CODE; (6) company; (7) unit; (8) database type; (9), (10) the handles.
// "00000" when the document type is registered, else message 3 "Registro não
// cadastrado". The code is looked up in the stand-ins' shared register
// (STDACODE) under the routine's name.
#include "outside/code_register.hpp"
#include "routines/CHK/CHK00186.hpp"

namespace erp::outside {

class CHK00186 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 80, 20, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        check_registered(context(args[7], args[8], args[9]), "CHK00186", args[1].str(), args[4], 3);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00186, routines::CHK00186);

}  // namespace erp::outside
