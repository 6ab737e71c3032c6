// erp-run: calls a registered program by name from the command line.
//
//   erp-run [--conn FILE] PROGRAM [ARG...]
//
// Each ARG is a text (UTF-8 on the command line, Latin-1 in the field),
// blank-padded or cut to the width the program declares for it; arguments
// not given are blank. "@ENV" and "@CONN" stand for the handles of a
// session opened from the connection file (--conn, else
// $ERP_CONNECTION_FILE) through the connect routine. After the call every
// argument is printed, one per line (handles as their number).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/handles.hpp"

namespace erp::apps {

// The registered call path of a program: the path itself, or the one path
// ending in "\<ID>.DLL" for a program id (letter case ignored). Empty when
// there is none, or more than one.
std::string find_program(std::string_view name);

struct CallOutcome {
    int rc = 0;
    std::vector<std::string> shown;  // each argument after the call, UTF-8
};

// Builds the argument fields from the texts and calls the program.
// Throws CallError for more texts than parameters or a handle marker in a
// parameter narrower than 4 bytes.
CallOutcome call_with_texts(const std::string& path, const std::vector<std::string>& texts,
                            db::Id env, db::Id conn);

// The whole command: parses argv, prints to out and err, returns the exit
// status (0 when the program returned 0, 1 when it returned anything else,
// 2 for a usage error).
int run_main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace erp::apps
