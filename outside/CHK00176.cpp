// CHK00176 shipping posting of an invoice line: (1) function code text 1
// ("C"); (2) delivery order digits 10; (3) its line digits 2; (4) unit
// weight digits 8.3; (5) invoice type text 1; (6) invoice number digits 10;
// (7) RESULT-CODE; (8) company; (9) unit; (10) database type; (11), (12)
// the handles.
// This installation keeps no shipping references: the stand-in takes its
// arguments and answers "00000".
#include "outside/routine.hpp"
#include "routines/CHK/CHK00176.hpp"

namespace erp::outside {

class CHK00176 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 11, 1, 10, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00176, routines::CHK00176);

}  // namespace erp::outside
