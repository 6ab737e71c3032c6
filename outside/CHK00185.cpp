// CHK00185 receivables of a new invoice: (1) invoice type text 1; (2) invoice
// number digits 10; (3) payment condition text 2; (4) receivable total and
// (5) substitution value total, digits 10.2 each; (6) text 1; (7) date
// digits 8, day, month, year; (8) currency text 5; (9) RESULT-CODE; then
// company, unit, database type and the two handles.
// This installation keeps no table of receivables: the routine takes its
// arguments, writes nothing and answers "00000".
#include "outside/routine.hpp"
#include "routines/CHK/CHK00185.hpp"

namespace erp::outside {

class CHK00185 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 12, 12, 1, 8, 5, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00185, routines::CHK00185);

}  // namespace erp::outside
