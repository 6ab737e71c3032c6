// STDR0038 program launcher: (1) operation text 1; (2) caller id text 8;
// (3) target id text 8, in and out; (4) PROGRAM-PATH text 40, out;
// (5) USER-ID text 15; (6) RESULT-CODE digits 5; (7), (8) the handles.
//
// Every program asks the launcher before it starts another one ("I"; "S"
// skips the program-start check) and tells it when it ends ("E"). The
// launcher runs the session, program and rights checks, refuses a second
// copy of a running program, keeps the running programs in its table (it
// stays loaded for the whole client run) and returns the path to call.
//
// A path is built only from an id of eight capital letters or digits whose
// first three characters name a program folder of the system; any other id
// is refused with "00254" and no path.
//
// The calling program is running whether or not the table holds it (the
// main programs of the executables never pass through the launcher): a
// program asking to start its own id is refused as a second copy ("00356").
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "messages/0200.hpp"
#include "messages/0300.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "pgms/shared/program_ids.hpp"
#include "routines/CHK/CHK00004.hpp"
#include "routines/CHK/CHK00020.hpp"
#include "routines/CHK/CHK00140.hpp"
#include "routines/CHK/CHK00227.hpp"
#include "routines/DEL/DA008R01.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/screen.hpp"

namespace erp {
namespace {

// A program's folder: the first three letters of its id.
std::string_view program_folder(const Text<8>& id) { return program_module(id.view()); }

inline constexpr std::size_t kSlots = 99;
inline constexpr std::string_view kBoxCaption = "Erro na Execu\xE7\xE3o do Aplicativo";

// Folders that hold programs a user can start (screens and windows).
constexpr std::string_view kStartableModules[] = {"ACT", "BRU", "CSG", "DOV", "GEN", "JUV", "KRA",
                                                  "LKP", "MTL", "PRD", "PUR", "QAS", "QOX", "SCH",
                                                  "SLS", "TEC", "TLS", "TXB", "VYR", "ZEL"};

bool startable_id(std::string_view id) {
    if (id.size() != 8) return false;
    for (char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return std::find(std::begin(kStartableModules), std::end(kStartableModules), program_module(id)) !=
           std::end(kStartableModules);
}

// The fields of the calls to the outside checks: session data from
// CHK00227 "T", then the checks' common tail.
struct SessionData {
    Text<1> server_login;
    Text<15> connection_code;
    Text<100> connection_details;
    Text<15> second_connection;
    Text<15> user;
    Text<8> password;
    Text<15> database_type;
    Bin4 extra;
};

class STDR0038 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 8, 40, 15, 5, 4, 4>::list();
    }

    int run(Args args) override {
        const ArgView &op = args[0], &caller = args[1], &target = args[2], &path = args[3],
                      &user = args[4], &result = args[5], &env = args[6], &conn = args[7];
        result_.set(Decimal(0));
        switch (op.data[0]) {
        case 'E':
            if (Text<8>* slot = find_slot(caller.str())) slot->clear();
            break;
        case 'I':
        case 'S':
            start(op.data[0] == 'I', caller, target, path, user, env, conn);
            break;
        default:
            break;
        }
        std::memcpy(result.data, result_.data(), result_.size());
        return 0;
    }

private:
    void start(bool with_rights, const ArgView& caller, const ArgView& target, const ArgView& path,
               const ArgView& user, const ArgView& env, const ArgView& conn) {
        target_.set(target.str());
        session_ = SessionData{};
        Text<1> op_t("T");
        call(routines::CHK00227, op_t, session_.server_login, session_.connection_code,
             session_.connection_details, session_.second_connection, session_.user, session_.password,
             session_.database_type, session_.extra, env, conn);
        session_.password.clear();  // nothing of it is used here

        if (!(target_ == "GENP0004") && !(target_ == "GENP0001")) session_check(user, env, conn);
        if (!(target_ == "GENP0004")) {
            Text<1> op1("1");
            call(routines::CHK00140, op1, target_, result_, company_, unit_, session_.database_type,
                 env, conn);
            std::memcpy(target.data, target_.data(), target_.size());
        }
        if (ok() && !startable_id(target_.view())) result_.set(Decimal(messages::kInvalidOption));
        if (ok() && (find_slot(target_.view()) || target_.view() == caller.str().substr(0, 8)))
            result_.set(Decimal(messages::kProgramAlreadyRunning));
        if (ok() && with_rights) {
            Text<1> op2("2");
            Text<15> user_id(user.str());
            call(routines::CHK00020, op2, target_, user_id, result_, company_, unit_,
                 session_.database_type, env, conn);
        }
        if (!ok()) {
            failure_box();
            return;
        }
        if (Text<8>* slot = find_slot("        ")) *slot = target_;
        Text<40> built;
        built.set(program_path(program_folder(target_), target_.view()));
        std::memcpy(path.data, built.data(), built.size());
    }

    // A failed session check ends the run: box, connection row removed,
    // connection closed, and the caller never regains control.
    void session_check(const ArgView& user, const ArgView& env, const ArgView& conn) {
        if (!ok()) return;
        Text<1> op2("2");
        call(routines::CHK00004, op2, session_.second_connection, session_.user, result_, company_,
             unit_, session_.database_type, env, conn);
        if (ok()) return;
        failure_box();
        Text<1> op1("1");
        Text<15> user_id(user.str());
        call(routines::DA008R01, op1, user_id, session_.database_type, env, conn);
        call(routines::STDR0021, env, conn);
        throw RunEnded("sessão encerrada pela verificação de sessão");
    }

    // The message of RESULT-CODE in a box captioned "Erro na Execução do
    // Aplicativo"; where no screen can show it, through the plain message
    // routine.
    void failure_box() {
        Text<62> text;
        call(routines::STDR0029, result_, text);
        Text<kBoxCaption.size()> caption(kBoxCaption);
        if (!Registry::instance().known(screen::kMessageBoxCall) || call(screen::kMessageBoxCall, text, caption) != 0)
            call(routines::STDR0030, text);
    }

    bool ok() const { return result_.is_numeric() && result_.value() == Decimal(0); }

    // The first slot, from slot 1 upwards, that holds the id.
    Text<8>* find_slot(std::string_view id) {
        const auto it = std::find_if(table_.begin(), table_.end(),
                                     [&](const Text<8>& s) { return s.view() == id.substr(0, 8); });
        return it == table_.end() ? nullptr : &*it;
    }

    std::array<Text<8>, kSlots> table_;  // RUNNING-PROGRAM-TABLE, blank slots are free
    Num<5> result_;
    Text<8> target_;
    SessionData session_;
    Text<2> company_;  // blank for the checks
    Text<8> unit_;
};
}  // namespace

ERP_REGISTER_PROGRAM(STDR0038, routines::STDR0038);

}  // namespace erp
