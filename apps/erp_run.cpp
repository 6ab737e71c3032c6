// erp-run: calls any registered program by name (see run_args.hpp).
#include <iostream>

#include "apps/run_args.hpp"
#include "runtime/files/process.hpp"

int main(int argc, char** argv) {
    erp::files::fail_writes_past_size_limit();
    return erp::apps::run_main(argc, argv, std::cout, std::cerr);
}
