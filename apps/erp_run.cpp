// erp-run: calls any registered program by name (see run_args.hpp).
#include <iostream>

#include "apps/run_args.hpp"

int main(int argc, char** argv) { return erp::apps::run_main(argc, argv, std::cout, std::cerr); }
