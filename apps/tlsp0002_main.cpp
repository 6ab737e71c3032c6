// TLSP0002: the receiving-interface manager, started by the operating system.
#include "apps/screen_main.hpp"
#include "pgms/TLS/TLSP0002.hpp"

int main() { return erp::apps::run_screen_program(erp::tls::kManagerPath); }
