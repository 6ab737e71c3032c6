// CHK00147 end of login: (1) operation text 1, "I"; (2) the caller's
// SESSION-RECORD text 386; (3) USER-SELECTOR text 4; (4) RESULT-CODE
// digits 5; (5), (6) the caller's environment and connection handles.
// "I" records the running session for the routines that ask for it later
// (CHK00227: the launcher, the password change, the connection
// administrator) when the login handed a session over: a user id in the
// record and an open connection. The connection code and second connection
// field come from the record's reply area. Otherwise, and for any other
// operation, nothing is recorded. The result stays "00000".
#include "outside/routine.hpp"
#include "outside/session_store.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00147.hpp"

namespace erp::outside {

class CHK00147 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 386, 4, 5, 4, 4>::list(); }
    int run(Args args) override {
        if (args[0].data[0] != 'I') return 0;
        const SessionRecord& rec = field_at<SessionRecord>(args[1].bytes());
        const db::Id env = db::load_id(args[4].bytes());
        const db::Id conn = db::load_id(args[5].bytes());
        const std::string_view user = trimmed(rec.user_id.view());
        if (user.empty() || conn == 0) return 0;
        SessionData s;
        s.connection_code = trimmed(rec.login_reply().connection_code.view());
        s.second_connection = trimmed(rec.login_reply().second_connection.view());
        s.user = user;
        s.database_type = trimmed(rec.database_type.view());
        s.env = env;
        s.conn = conn;
        set_session(std::move(s));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00147, routines::CHK00147);

}  // namespace erp::outside
