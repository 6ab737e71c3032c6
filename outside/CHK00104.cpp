// CHK00104 quantities of an item committed elsewhere (function "D", "B" or
// "C": demands, blocked and committed stock): (1) function code; (2) item
// code text 16; (3), (4) dates digits 8; (5), (6) texts 15; (7)-(9) three
// quantities digits 8.3 (out); then company, unit, database type and the
// two handles. It takes no RESULT-CODE.
// This installation keeps no demands, blocks or commitments of stock: the
// three quantities are zero for every function code, so the whole stock
// counts as available.
#include <algorithm>

#include "outside/routine.hpp"
#include "routines/CHK/CHK00104.hpp"

namespace erp::outside {
namespace {

class CHK00104 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 8, 8, 15, 15, 11, 11, 11, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        for (std::size_t i : {6, 7, 8}) std::fill_n(a[i].data, a[i].size, '0');
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00104, routines::CHK00104);

}  // namespace
}  // namespace erp::outside
