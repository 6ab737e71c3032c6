// CHK00235 text lines of a sales order, function "2": (1) function code;
// (2) sales order number digits 10; (3) order line text 2; (4) line count
// digits 2 (out); (5) lines, 99 of 55 characters (out); then company, unit,
// database type and the two handles. It takes no RESULT-CODE.
// This installation keeps no texts of sales orders: the count is zero and
// the lines blank.
#include "outside/routine.hpp"

namespace erp::outside {

class CHK00235 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 2, 99 * 55, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        put(args[3], "00");
        put(args[4], "");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00235, "PGMS\\CHK\\CHK00235.DLL");

}  // namespace erp::outside
