// What the executables a person starts have in common: the terminal front
// end around one call of the program by its path, as the operating system
// would start it.
//
// Before the program starts, the installation is checked: a missing
// connection file, a line it cannot hold, a server that does not answer or
// a database it names that lacks the system's tables is said in one message
// on standard error and the run ends with 1. The run
// also ends with 1 when the launcher's session check has ended the session
// (its box has said why). SIGINT, SIGTERM and SIGHUP end the program as
// closing its window would (its session ends in order, the terminal is given
// back); the process then ends by that signal.
#pragma once

#include <string_view>

namespace erp::apps {

int run_screen_program(std::string_view path);

}  // namespace erp::apps
