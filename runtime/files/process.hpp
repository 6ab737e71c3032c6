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

// A write past the process's file-size limit (ulimit -f) fails like any
// other write, its cause noted ("arquivo maior que o limite de tamanho do
// sistema"), instead of ending the process by SIGXFSZ without a word: the
// executables call this at their start. Programs started by run_program
// get the signal's default back.
void fail_writes_past_size_limit();

}  // namespace erp::files
