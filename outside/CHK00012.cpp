// CHK00012 cost table of an item, function "6": (1) function; (2) digits 10;
// (3) item (text 16); (4) text 5; (5), (6) text 10; (7) text 15; (8) date,
// digits 8; (9) digits 10; (10) the quantity the costs refer to, signed, 11
// digits with 3 decimals (out); (11) a quantity, 11 digits with 3 decimals;
// (12) cost table, 8 rows of three signed amounts of 12 digits with 2
// decimals (out); (13) text 1; (14) digits 1; (15) digits 4; (16)
// RESULT-CODE; then company, unit, database type and the two handles. This
// installation keeps no item costs: the quantity and the table are zero and
// the result "00000".
#include <algorithm>

#include "outside/routine.hpp"

namespace erp::outside {

class CHK00012 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 5, 10, 10, 15, 8, 10, 11, 11, 288, 1, 1, 4, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        std::fill_n(args[9].data, args[9].size, '0');
        std::fill_n(args[11].data, args[11].size, '0');
        set_result(args[15], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00012, "PGMS\\CHK\\CHK00012.DLL");

}  // namespace erp::outside
