// Starting an outside program without a shell: the words go to the
// operating system as they are, so nothing in them can start a second
// command. Used by the printer path of print files and by the menu's
// outside-command runner.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace erp::files {

// Starts words[0] (found along PATH unless it holds a "/") with the words as
// its arguments, optionally with a file on its standard input, and waits for
// it. Returns its exit status (128 plus the signal when a signal ended it),
// or nothing when it could not be started.
std::optional<int> run_program(std::vector<std::string> words, const char* stdin_path = nullptr);

}  // namespace erp::files
