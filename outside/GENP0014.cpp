// GENP0014 stand-in: the topic program of the wider suite, from which the
// observations editor MTLP0008 takes ready-made texts. (1) caller id text 8;
// (2) USER-ID text 15; (3) first-call flag text 1; (4) editor mode text 1;
// (5) reply flag text 1; (6) the topic text, 99 lines of 55; (7) company;
// (8) unit; (9) database type; (10), (11) the handles. This installation
// keeps no topics: the reply is always "N" (none chosen) and the topic text
// is left as it came.
#include "outside/routine.hpp"
#include "routines/GEN/GENP0014.hpp"

namespace erp::outside {
namespace {

class GENP0014 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<8, 15, 1, 1, 1, 5445, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        put(args[4], "N");
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(GENP0014, routines::GENP0014);
}  // namespace erp::outside
