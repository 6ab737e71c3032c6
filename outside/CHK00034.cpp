// CHK00034 credit check of a customer: (1) function code "3" or "4";
// (2) customer type text 1; (3) customer code digits 5; (4), (5) text 3
// each; (6) invoice type text 1; (7) invoice number digits 10; (8) credit
// limit, (9), (10) two amounts and (11) the invoice's receivable total,
// digits 10.2 each; (12) text 10 and (13) digits 10 (out); (14)
// RESULT-CODE; then company, unit, database type and the two handles.
// This installation keeps no receivables to weigh against the limit: every
// invoice is accepted with "00000" and the outputs are left as they came.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00034.hpp"

namespace erp::outside {

class CHK00034 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 3, 3, 1, 10, 12, 12, 12, 12, 10, 10, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[13], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00034, routines::CHK00034);

}  // namespace erp::outside
