// CHK00194 user-settings store of the lookup windows: (1) operation text 1;
// (2) USER-ID text 15; (3) program id text 8; (4) USER-SETTINGS-RECORD text
// 80; (5) RESULT-CODE; (6) database type; (7), (8) the handles.
// One record per user and window, kept in CHK00056's store (GRLACONF) with a
// blank company and unit: " " reads ("00000" means found), "A" updates, "I"
// inserts, with CHK00056's answers.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00194.hpp"

namespace erp::outside {

class CHK00194 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 15, 8, 80, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        Text<2> company;
        Text<8> unit;
        ArgView a[] = {args[0], args[1], args[2], args[3], args[4], arg(company), arg(unit), args[5], args[6], args[7]};
        return Registry::instance().call(routines::CHK00056, Args(a, 10));
    }
};
ERP_REGISTER_PROGRAM(CHK00194, routines::CHK00194);

}  // namespace erp::outside
