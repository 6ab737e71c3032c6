// CHK00043 item master, function "1": (1) function code; (2) item code text
// 16; (3) text 10; (4), (5) text 16 each; (6) text 55; (7), (8) text 1
// each; (9) text 13; (10), (11) digits 10.2 each; (12), (13) digits 8.3
// each; (14) RESULT-CODE; then company, unit, database type and the two
// handles. Every output is out.
// This installation keeps none of these item data: every item answers
// message 3 "Registro não cadastrado" and the outputs are left as they came.
#include "outside/routine.hpp"

namespace erp::outside {

class CHK00043 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 10, 16, 16, 55, 1, 1, 13, 12, 12, 11, 11, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[13], kMsgRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00043, "PGMS\\CHK\\CHK00043.DLL");

}  // namespace erp::outside
