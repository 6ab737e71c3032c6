// CHK00088 cost of an item, function "2": (1) function; (2) item (text 16);
// (3) text 3; (4) cost table, 8 rows of three amounts of 12 digits with 2
// decimals (out); (5) the quantity the costs refer to, 11 digits with 3
// decimals (out); (6)-(8) the totals T1 to T3, 12 digits with 2 decimals
// (out); (9) RESULT-CODE; then company, unit, database type and the two
// handles. This installation keeps no item costs: every output is zero and
// the result "00000", which its callers read as "no usable cost".
#include <algorithm>

#include "outside/routine.hpp"
#include "routines/CHK/CHK00088.hpp"

namespace erp::outside {

class CHK00088 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 3, 288, 11, 12, 12, 12, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        for (std::size_t n = 3; n <= 7; ++n) std::fill_n(args[n].data, args[n].size, '0');
        set_result(args[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00088, routines::CHK00088);

}  // namespace erp::outside
