// CHK00053 customer data, function "5": (1) function code; (2) customer type
// text 1; (3) customer code digits 5; (4)-(30) work fields, text 1 each but
// (18), the customer's delivery-hours text, text 20 (out); (31)
// RESULT-CODE; then database type and the two handles.
// This installation keeps no delivery hours: every customer answers message
// 3 "Registro não cadastrado" and the outputs are left as they came.
#include "outside/routine.hpp"

namespace erp::outside {

class CHK00053 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                      1, 1, 1, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[30], kMsgRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00053, "PGMS\\CHK\\CHK00053.DLL");

}  // namespace erp::outside
