// TREL and GENP0008: the main program, started by the operating system.
// Both executables are built from this file and behave alike: the program
// logs the user in, runs the menu and ends the session.
//
// The run ends early, without anything further to show, when the launcher's
// session check has ended the session (its box has said why).
#include "pgms/GEN/TREL.hpp"
#include "pgms/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/terminal.hpp"

int main() {
    return erp::screen::run_with_terminal([] {
        try {
            return erp::call(erp::gen::kMainPath) == 0 ? 0 : 1;
        } catch (const erp::RunEnded&) {
            return 1;
        }
    });
}
