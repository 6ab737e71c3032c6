// STDR0021 disconnect: (1) environment handle; (2) connection handle.
// Closes the session's connection and releases both handles. The caller's
// fields keep their values: the callers clear them themselves.
#include "outside/routine.hpp"
#include "outside/session_claims.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "runtime/db/connection.hpp"

namespace erp::outside {

class STDR0021 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<4, 4>::list(); }
    int run(Args args) override {
        forget_claims(db::load_id(args[1].bytes()));
        db::disconnect(db::load_id(args[0].bytes()), db::load_id(args[1].bytes()));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0021, routines::STDR0021);

}  // namespace erp::outside
