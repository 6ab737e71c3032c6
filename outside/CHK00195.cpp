// CHK00195 history text of an accounting entry: (1) origin text 2, (2),
// (3) document text 10, (4) text 3, (5) document number text 10, (6) the
// history text 55 (in and out), (7) RESULT-CODE; then company, unit,
// database type and the two handles. The history stays as the caller
// formed it (the account's description); the answer is "00000".
#include "outside/routine.hpp"
#include "routines/CHK/CHK00195.hpp"

namespace erp::outside {
namespace {

class CHK00195 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<2, 10, 10, 3, 10, 55, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        set_result(a[6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00195, routines::CHK00195);

}  // namespace
}  // namespace erp::outside
