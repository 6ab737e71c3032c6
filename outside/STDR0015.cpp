// STDR0015 database-error reporter: (1) statement handle, (2) environment
// handle, (3) connection handle, binary 4 each (the statement is zero after
// a failed release or connection option). Reads the driver's diagnostic
// records of the most specific live handle, keeps them in the process-wide
// list of last errors, shows them to the user and returns -1, so that the
// caller's fetch loop or writer sees a failure. A lost connection to the
// server (the run time has marked it lost) is shown as such, in its own
// words ("Conexão com o banco de dados perdida"), whatever the driver says;
// the driver's records are still kept in the list. On a screen the loss
// is not shown in a box that waits for Enter: the screen frame tries to
// reconnect at once, when the action ends, and speaks for it. A routine
// called without a connection (handles of no live connection) is said so,
// once until a report on a live connection: every statement it tries
// fails alike, and the driver has nothing to say about any of them.
#include <deque>
#include <fmt/format.h>

#include "outside/db_errors.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0015.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::outside {

namespace {
std::deque<db::Diag>& errors() {
    static std::deque<db::Diag> list;
    return list;
}
}  // namespace

std::vector<db::Diag> last_db_errors() { return {errors().begin(), errors().end()}; }
void clear_db_errors() { errors().clear(); }

class STDR0015 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<4, 4, 4>::list(); }
    int run(Args args) override {
        const db::Id conn = db::load_id(args[2].bytes());
        if (!db::is_live(conn, db::HandleKind::Conn)) {
            if (!without_connection_said_)
                report("Erro no banco de dados: rotina chamada sem conex\xe3o com o banco de dados");
            without_connection_said_ = true;
            errors().push_back({"08003", 0, "rotina chamada sem conex\xe3o com o banco de dados"});
            if (errors().size() > kMaxDbErrors) errors().pop_front();
            return -1;
        }
        without_connection_said_ = false;
        auto diags = db::diagnostics(db::load_id(args[0].bytes()), db::load_id(args[1].bytes()),
                                     db::load_id(args[2].bytes()));
        if (diags.empty()) diags.push_back({"HY000", 0, "sem diagn\xf3stico do driver"});
        const bool lost = db::connection_lost(db::load_id(args[2].bytes()));
        std::string text = lost ? std::string(db::kConnectionLostText) : "Erro no banco de dados:";
        for (auto& d : diags) {
            if (!lost) text += fmt::format(" [{}] ({}) {}", d.sqlstate, d.native, d.message);
            errors().push_back(std::move(d));
            if (errors().size() > kMaxDbErrors) errors().pop_front();
        }
        if (!(lost && screen::has_front_end())) report(text);
        return -1;
    }

private:
    bool without_connection_said_ = false;
};
ERP_REGISTER_PROGRAM(STDR0015, routines::STDR0015);

}  // namespace erp::outside
