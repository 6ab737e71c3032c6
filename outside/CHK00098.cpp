// CHK00098 material destination of an item code, function "1", called in
// two forms that share the code and the destination (text 2):
//  - the receiving-note screen's: (3) the service flag text 1 (out);
//    (4) RESULT-CODE; then company, unit, database type and the two handles;
//  - the receiving screen's: (3) description text 80, (4) short text 20,
//    (5) text 1 (out, left as they came); (6) the classification flag text 1
//    (out); (7) RESULT-CODE; then the routine tail.
// The forms are told apart by their number of arguments (argument_shapes.hpp).
// This installation keeps no destinations: every destination is a
// material one, neither a service nor classified on its own, so the flag
// is "N" and the answer "00000"; nothing is read.
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00098.hpp"

namespace erp::outside {
namespace {

using NoteScreenList = Params<1, 2, 1, 5, 2, 8, 15, 4, 4>;
using ReceivingScreenList = Params<1, 2, 80, 20, 1, 1, 5, 2, 8, 15, 4, 4>;

class CHK00098 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        const bool note_screen = whole.size() < ReceivingScreenList::list().size();
        const auto a = fit("CHK00098", whole, note_screen ? NoteScreenList::list() : ReceivingScreenList::list());
        if (a[0].data[0] != '1') return 0;
        put(a[note_screen ? 2 : 5], "N");
        set_result(a[note_screen ? 3 : 6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00098, routines::CHK00098);

}  // namespace
}  // namespace erp::outside
