// GENP0003: the connection administrator, started by the operating system.
#include "apps/screen_main.hpp"
#include "pgms/GEN/GENP0003.hpp"

int main() { return erp::apps::run_screen_program(erp::gen::kAdminPath); }
