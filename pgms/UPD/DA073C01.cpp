// DA073C01: stores the last number of a document series (GRLANUMS) at the
// end of a run that drew numbers itself. A number is never lowered: the rule
// is that of DA073C02 (a chosen number registered), to which the call is
// handed whole.
#include "routines/UPD/DA073C01.hpp"
#include "routines/UPD/DA073C02.hpp"
#include "runtime/call/program.hpp"

namespace erp::pgms {
namespace {

// series text 3, number digits 10, company, unit, database type, two handles.
class DA073C01 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<3, 10, 2, 8, 15, 4, 4>::list(); }
    int run(Args a) override { return Registry::instance().call(routines::DA073C02, a); }
};
ERP_REGISTER_PROGRAM(DA073C01, routines::DA073C01);

}  // namespace
}  // namespace erp::pgms
