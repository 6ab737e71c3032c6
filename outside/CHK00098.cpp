// CHK00098 material destination of an item code, function "1", called in
// two forms that share the code and the destination (text 2):
//  - the receiving-note screen's: (3) the service flag text 1 (out);
//    (4) RESULT-CODE; then company, unit, database type and the two handles;
//  - the receiving screen's: (3) description text 80, (4) short text 20,
//    (5) text 1 (out, left as they came); (6) the classification flag text 1
//    (out); (7) RESULT-CODE; then the routine tail.
// The forms are told apart by the width of the third argument, so the
// routine takes its arguments whole and declares only the least width of
// each position in both forms (nine positions, the count of the shorter
// form). This installation keeps no destinations: every destination is a
// material one, neither a service nor classified on its own, so the flag
// is "N" and the answer "00000"; nothing is read.
#include "outside/routine.hpp"

namespace erp::outside {
namespace {

class CHK00098 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 2, 1, 5, 1, 1, 5, 2, 4>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const bool screen_form = args[2].size == 1;
        put(args[screen_form ? 2 : 5], "N");
        set_result(args[screen_form ? 3 : 6], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00098, "PGMS\\CHK\\CHK00098.DLL");

}  // namespace
}  // namespace erp::outside
