// erp-batch: runs a batch program by hand (see batch_main.hpp).
#include <sys/stat.h>

#include <iostream>

#include "apps/batch_main.hpp"
#include "runtime/files/process.hpp"

int main(int argc, char** argv) {
    // The run-parameter file and the report are for the owner's eyes only.
    umask(077);
    // A file past the size limit fails the run with its reason.
    erp::files::fail_writes_past_size_limit();
    return erp::apps::batch_main(argc, argv, std::cout, std::cerr);
}
