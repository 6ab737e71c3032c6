// GENP0019 text editor of the wider suite (a line's observation lines):
// (1) calling program id text 8; (2) USER-ID; (3) title text 80; (4) text 1;
// (5) changed flag text 1 (out); (6) length of the text digits 5; (7) the
// text, 5445 characters (99 lines of 55); (8) help number digits 4; then
// company, unit, database type and the two handles.
// This installation has no such editor: it leaves the text as it came and
// answers "N", nothing changed.
#include "outside/routine.hpp"

namespace erp::outside {
namespace {

class GENP0019 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<8, 15, 80, 1, 1, 5, 5445, 4, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        put(args[4], "N");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(GENP0019, "PGMS\\GEN\\GENP0019.DLL");

}  // namespace
}  // namespace erp::outside
