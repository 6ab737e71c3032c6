// DA024C03 database-server login password: (1) USER-ID text 15; (2) new
// password text 8; (3) old password text 8; (4) the session's USER-ID text
// 15; (5) database type text 15; (6), (7) the handles.
//
// Where users log in to the database server with logins of their own, this
// routine changes that login's password. This installation reaches its
// database with the one account of the connection file, never with a login
// per user, so there is no server password to change: the routine keeps
// nothing, shows nothing, leaves every argument as it was passed (its
// callers go on to store the same new password in the user register) and
// returns 0.
#include "pgms/common/routine_kit.hpp"
#include "routines/UPD/DA024C03.hpp"

namespace erp::pgms {

class DA024C03 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<15, 8, 8, 15, 15, 4, 4>::list(); }
    int run(Args) override { return 0; }
};
ERP_REGISTER_PROGRAM(DA024C03, routines::DA024C03);

}  // namespace erp::pgms
