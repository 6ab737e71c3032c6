// GENP0003: the connection administrator, started by the operating system.
//
// The run ends early, without anything further to show, when the launcher's
// session check has ended the session (its box has said why).
#include "pgms/GEN/GENP0003.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/terminal.hpp"

int main() {
    return erp::screen::run_with_terminal([] {
        try {
            return erp::call(erp::gen::kAdminPath) == 0 ? 0 : 1;
        } catch (const erp::RunEnded&) {
            return 1;
        }
    });
}
