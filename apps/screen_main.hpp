// What the executables a person starts have in common: the terminal front
// end around one call of the program by its path, as the operating system
// would start it. The run ends early, without anything further to show,
// when the launcher's session check has ended the session (its box has
// said why).
#pragma once

#include <string_view>

#include "pgms/STDR/STDR0038.hpp"
#include "runtime/call/program.hpp"
#include "runtime/screen/terminal.hpp"

namespace erp::apps {

inline int run_screen_program(std::string_view path) {
    return erp::screen::run_with_terminal([path] {
        try {
            return erp::call(path) == 0 ? 0 : 1;
        } catch (const erp::RunEnded&) {
            return 1;
        }
    });
}

}  // namespace erp::apps
