// The real terminal: ncurses behind the terminal front end
// (terminal_front_end.hpp), which runs the screensets' forms
// (terminal_form.hpp). The terminal gets UTF-8; the forms draw Latin-1.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/screen/terminal_front_end.hpp"

namespace erp::screen {

// The real terminal: starts ncurses in a UTF-8 locale and installs a
// TerminalFrontEnd for its lifetime; the destructor gives the terminal back.
// While it lives, SIGINT, SIGTERM and SIGHUP do not end the process: the
// next key read throws TerminalClosed, so the programs end in order.
class TerminalSession {
public:
    explicit TerminalSession(std::filesystem::path screens_dir = default_screens_dir());
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

private:
    struct Impl;
    struct Signals;
    std::unique_ptr<Signals> signals_;
    std::unique_ptr<Impl> impl_;
};

// Runs body with the terminal front end installed and returns its result.
// An exception ends the terminal first, is printed on stderr and gives 1;
// TerminalClosed gives 128 plus its signal, and prints nothing.
int run_with_terminal(const std::function<int()>& body);

// The signal (SIGINT, SIGTERM, SIGHUP) that asked a terminal session of this
// process to stop, 0 when none did. The executable ends by it once its
// programs have ended.
int stop_signal();

}  // namespace erp::screen
