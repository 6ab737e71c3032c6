// STDR0028 file-error handler: (1) logical file name text 8; (2) file status
// text 2; (3), (4) the two handles. Reports the failure and returns; the
// caller ends afterwards.
#include <fmt/format.h>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0028.hpp"

namespace erp::outside {

class STDR0028 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<8, 2, 4, 4>::list(); }
    int run(Args args) override {
        report(fmt::format("Erro no arquivo {} - status {}", trimmed(args[0]), args[1].str()));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0028, routines::STDR0028);

}  // namespace erp::outside
