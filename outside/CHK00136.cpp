// CHK00136 import expense names: (1) the sixteen names of the expenses of an
// import guide, 160 characters out, ten each, in the order of the guide's
// expense values 01 to 16; (2) RESULT-CODE; (3) database type; (4), (5) the
// handles. This installation keeps no names of its own for them: they are
// "DESPESA 01" to "DESPESA 16". Always "00000".
#include <cstdio>

#include "outside/routine.hpp"

namespace erp::outside {
namespace {
struct CHK00136 : Program {
    std::span<const std::size_t> parameters() const override { return Params<160, 5, 15, 4, 4>::list(); }
    int run(Args args) override {
        for (int i = 0; i < 16; ++i) {
            char name[11];
            std::snprintf(name, sizeof name, "DESPESA %02d", i + 1);
            text_store(args[0].bytes().subspan(static_cast<std::size_t>(i) * 10, 10), name);
        }
        set_result(args[1], 0);
        return 0;
    }
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00136, "PGMS\\CHK\\CHK00136.DLL");
}  // namespace erp::outside
