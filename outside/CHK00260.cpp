// CHK00260 unit conversion of a customer's item: (1) function code text 1;
// (2) customer type text 1; (3) customer code digits 5; (4) item code text
// 16; (5) text 50; (6) unit of measure text 4, out; (7) factor digits 8.7,
// out; (8), (9) digits 8.3, out; (10) text 16, out; (11) digits 4, out;
// (12) RESULT-CODE; (13) database type; (14), (15) the handles.
// This installation keeps no conversions: every call answers message 3
// "Registro não cadastrado" and leaves the outputs as they were, so the
// caller keeps its own unit and a factor of 1.
#include "outside/routine.hpp"

namespace erp::outside {

class CHK00260 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 16, 50, 4, 15, 11, 11, 16, 4, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[11], kMsgRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00260, "PGMS\\CHK\\CHK00260.DLL");

}  // namespace erp::outside
