// CHK00227 session data: (1) operation text 1; (2) server-login flag text 1;
// (3) connection code text 15; (4) connection details text 100; (5) second
// connection field text 15; (6) the session's user text 15; (7) password
// text 8; (8) database type text 15; (9) binary 4; (10), (11) the handles.
//
// "T" and "C" return the running session's data (2)-(6), (8) and (9) from
// the session store. The password (7) comes back blank: the session keeps
// no password in clear, only a one-way hash. "M" stores the new password
// (7) of the session as that hash; a blank password is refused (return 1)
// and the hash kept so far stays. The handles are the caller's and are left
// as they are. Returns 0, or 1 when no session is recorded (fields untouched).
#include <algorithm>

#include "outside/routine.hpp"
#include "outside/session_store.hpp"
#include "routines/CHK/CHK00227.hpp"

namespace erp::outside {

class CHK00227 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 15, 100, 15, 15, 8, 15, 4, 4, 4>::list();
    }
    int run(Args args) override {
        const auto s = session();
        if (!s) return 1;
        switch (args[0].data[0]) {
        case 'T':
        case 'C':
            args[1].data[0] = s->server_login;
            put(args[2], s->connection_code);
            put(args[3], s->connection_details);
            put(args[4], s->second_connection);
            put(args[5], s->user);
            put(args[6], "");
            put(args[7], s->database_type);
            std::copy(s->extra.begin(), s->extra.end(), args[8].data);
            return 0;
        case 'M':
            if (blank(args[6])) return 1;  // a blank is no password
            set_session_password(args[6].str());
            return 0;
        default:
            return 0;
        }
    }
};
ERP_REGISTER_PROGRAM(CHK00227, routines::CHK00227);

}  // namespace erp::outside
