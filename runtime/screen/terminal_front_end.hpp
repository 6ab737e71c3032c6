// The terminal front end of the screen manager: a person at a terminal.
//
// Each screen call draws the current window of the screenset's description
// (screens/<DIR>/<PROGRAM>.scr) from the program's data block, lets the
// person type into the entry fields and returns with the action letter and
// event name that the description gives for the key pressed. A key or a left
// field may run several steps; each "raise" step is one return to the
// program, and the steps after it run on the program's next call.
//
// The front end runs a Form (terminal_form.hpp) on a Canvas and a KeySource,
// so it runs in tests without a terminal; TerminalSession (terminal.hpp)
// puts ncurses behind both.
//
// While a long run of steps reports progress, or a statement waits on the
// database, the window shows a wait box; keys typed meanwhile are dropped
// when it ends, so that none lands in a field the person did not see
// focused. The wait box for a database wait is drawn from the database's
// watchdog thread: all drawing and key reading goes through one lock.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "runtime/screen/screen.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_form.hpp"

namespace erp::screen {

// Where the descriptions are: $ERP_SCREENS_DIR, else the source tree's
// screens/ folder this build came from.
std::filesystem::path default_screens_dir();

// The keys of the descriptions in `dir`, played for the scripted front end
// by the same forms the terminal shows.
std::unique_ptr<DescribedKeys> described_keys(std::filesystem::path dir = default_screens_dir());

class TerminalFrontEnd final : public FrontEnd {
public:
    TerminalFrontEnd(Canvas& canvas, KeySource& keys, std::filesystem::path screens_dir = default_screens_dir());

    void screen(ScreenCall& call) override;
    void message_box(std::string_view text, std::string_view caption = {}) override;
    void wait_indicator(bool on, std::string_view help_text) override;
    void database_wait(bool on, std::string_view help_text) override;
    char options_question(char request, std::string_view help_text) override;
    void about_box(std::string_view version, std::string_view date, std::string_view program_id) override;
    void help_viewer(char operation, std::string_view key, std::string_view program_id) override;
    // Redraws the screenset's window from the data block as it stands, with
    // the wait box and the count; the next screen call drops the keys typed
    // meanwhile.
    void progress(const ScreenProgress& progress) override;
    // The entry fields of the screenset's form, once it was shown.
    std::vector<FieldDef> entry_fields(std::string_view screenset) override;
    std::vector<FieldDef> take_typed(std::string_view screenset) override;

private:
    Form& form_for(const ScreenCall& call);
    void wait_close();
    // Draws the form from the block and keeps both, so that the window can
    // be drawn again when a wait box goes away. Under the drawing lock.
    void draw_form(const Form& form, std::span<const char> data);

    Canvas& canvas_;
    KeySource& keys_;
    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<Form>> forms_;
    const Form* shown_ = nullptr;  // the form drawn last, and the block it was drawn from
    std::string shown_data_;
    bool progressing_ = false;     // progress was shown since the last screen call
    std::chrono::steady_clock::time_point last_drawn_{};  // the window drawn during a chain of events
};

// The lock around every drawing on the terminal and every key read from it:
// the database's watchdog thread draws the wait box while the program's
// thread may be about to draw or read.
std::mutex& terminal_lock();

// The person can no longer answer: the terminal was closed, or the run was
// asked to stop (SIGINT, SIGTERM, SIGHUP). Thrown by the terminal's key
// source; the screen programs end their sessions on it (a ScreenError) and
// the executable then ends. Boxes and questions do not throw it: they count
// as answered ("OK", "N"), so that an ending program is never held up.
class TerminalClosed : public ScreenError {
public:
    explicit TerminalClosed(int signal)
        : ScreenError("terminal fechado ou execução interrompida"), signal_(signal) {}
    // The signal that stopped the run (SIGHUP when the terminal went away).
    int signal() const { return signal_; }

private:
    int signal_;
};

}  // namespace erp::screen
