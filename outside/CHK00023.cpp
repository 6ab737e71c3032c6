// CHK00023 taxed share of a reduced ICMS base: (1) function code text 1;
// (2) base-reduction code text 1; (3) ICMS rate digits 5.4; (4) share in
// percent digits 5.10, out; (5) note code text 1, out; (6) note code text
// 3, out; (7) RESULT-CODE; (8) database type; (9), (10) the handles.
// This installation keeps no base-reduction codes: every call answers
// message 3 "Registro não cadastrado" and leaves the outputs as they were,
// so the caller takes its own share.
#include "outside/routine.hpp"

namespace erp::outside {

class CHK00023 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 9, 15, 1, 3, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[6], kMsgRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00023, "PGMS\\CHK\\CHK00023.DLL");

}  // namespace erp::outside
