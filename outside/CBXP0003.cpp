// CBXP0003 list filler of a component's revisions: (1) component text 16;
// (2) revision text 2; (3) code text 1 ("T" the whole list); out: (4) count
// digits 2, (5) the list, 99 entries of 3 (revision and a blank); (6)
// database type; (7), (8) the handles. It lists what the item revisions
// window LKPW0002 lists: the engineering suite that keeps item revisions is
// not part of this installation, so the list is empty and the count "00".
#include "outside/routine.hpp"
#include "routines/CBX/CBXP0003.hpp"

namespace erp::outside {
namespace {

class CBXP0003 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<16, 2, 1, 2, 297, 15, 4, 4>::list(); }
    int run(Args a) override {
        put(a[3], "00");
        put(a[4], "");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CBXP0003, routines::CBXP0003);

}  // namespace
}  // namespace erp::outside
