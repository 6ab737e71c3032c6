// erp-setup: sets up a new installation's database (see setup_main.hpp).
#include <sys/stat.h>

#include <iostream>

#include "apps/setup_main.hpp"

int main(int argc, char** argv) {
    // Whatever the tool or the database driver creates (the database, its
    // journal, the connection file) is for the owner's eyes only.
    umask(077);
    return erp::apps::setup_main(argc, argv, std::cout, std::cerr);
}
