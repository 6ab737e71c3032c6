// TREL and GENP0008: the main program, started by the operating system.
// Both executables are built from this file and behave alike: the program
// logs the user in, runs the menu and ends the session.
#include "apps/screen_main.hpp"
#include "pgms/GEN/TREL.hpp"

int main() { return erp::apps::run_screen_program(erp::gen::kMainPath); }
