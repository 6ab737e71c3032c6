// CHK00072 price of an item in a price list, function "1": (1) function
// code; (2) item code text 16; (3) price list text 5; (4), (5) dates digits
// 8 each, day, month, year; (6) currency text 5 (out); (7) price digits
// 10.2 (out); (8) RESULT-CODE; then company, unit, database type and the two
// handles.
// This installation keeps no price lists: every item answers message 3
// "Registro não cadastrado" and the outputs are left as they came.
#include "outside/routine.hpp"

namespace erp::outside {

class CHK00072 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 5, 8, 8, 5, 12, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[7], kMsgRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00072, "PGMS\\CHK\\CHK00072.DLL");

}  // namespace erp::outside
