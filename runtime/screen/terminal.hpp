// The terminal front end of the screen manager: a person at a terminal.
//
// Each screen call draws the current window of the screenset's description
// (screens/<DIR>/<PROGRAM>.scr) from the program's data block, lets the
// person type into the entry fields and returns with the action letter and
// event name that the description gives for the key pressed. A key or a left
// field may run several steps; each "raise" step is one return to the
// program, and the steps after it run on the program's next call.
//
// The logic (Form, TerminalFrontEnd) draws on a Canvas and reads a
// KeySource, so it runs in tests without a terminal; TerminalSession puts
// ncurses behind both. Data-block text is Latin-1; the terminal gets UTF-8.
//
// Keys: Tab, Shift-Tab, Up and Down move between fields (Up and Down move
// the chosen row inside a table, PgUp and PgDn by a page, Home and End to
// the ends; in a paged table past the rows shown they move the group); Enter
// moves to the next field, and on the last field or a table it is the
// window's Enter key. The first character typed after the cursor entered a
// field replaces its value; Left, Right, Home, End, Backspace and Delete edit
// it in place. A field's own keys (F2 for its lookup) work while it
// has the cursor; a menu key opens a list of actions. Keys the description
// does not name do nothing.
//
// While a long run of steps reports progress, or a statement waits on the
// database, the window shows a wait box; keys typed meanwhile are dropped
// when it ends, so that none lands in a field the person did not see
// focused. The wait box for a database wait is drawn from the database's
// watchdog thread: all drawing and key reading goes through one lock.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/description.hpp"
#include "runtime/screen/screen.hpp"
#include "runtime/screen/scripted.hpp"

namespace erp::screen {

struct Key {
    // Tick: no key came within the wait asked for (a clock is shown).
    enum class Kind { Char, Enter, Esc, Tab, BackTab, Up, Down, Left, Right, Home, End, Backspace, Delete,
                      PageUp, PageDown, Function, Tick, Other };
    Kind kind = Kind::Other;
    char32_t ch = 0;  // Char: the code point typed
    int fn = 0;       // Function: 1 to 12, Shift-F1 to Shift-F12 as 13 to 24

    static Key of(Kind k) { return {k, 0, 0}; }
    static Key chr(char32_t c) { return {Kind::Char, c, 0}; }
    static Key f(int n) { return {Kind::Function, 0, n}; }
    static Key shift_f(int n) { return {Kind::Function, 0, n + 12}; }
};

// "Enter", "Esc", "F1".."F12", "S-F1".."S-F12", or empty for keys a
// description cannot bind.
std::string key_name(const Key& k);

// Where drawing goes. Texts are Latin-1, one column per byte; whatever falls
// outside the canvas is cut.
class Canvas {
public:
    enum class Style { Normal, Title, Label, Value, Entry, Focus, Selected, Message, Help, Keys, Box };
    virtual ~Canvas() = default;
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    virtual void clear() = 0;
    virtual void text(int row, int col, std::string_view latin1, Style style) = 0;
    // Where the cursor stands; a negative row hides it.
    virtual void cursor(int row, int col) = 0;
    virtual void flush() = 0;
};

class KeySource {
public:
    virtual ~KeySource() = default;
    virtual Key next() = 0;
    // The next key, or a Tick when none came within about `ms` milliseconds.
    // A source that cannot wait gives its next key.
    virtual Key next_within(int ms) {
        (void)ms;
        return next();
    }
    // Drops the keys typed so far and not yet read.
    virtual void drop_typed() {}
};

// An event to hand back to the program.
struct Raised {
    char letter = ' ';
    std::string event;
    bool operator==(const Raised&) const = default;
};

// One screenset on the terminal: the window shown, the item with the cursor,
// the first row shown of each table, the dialogs open over other windows,
// the menu open and the steps still to run.
class Form {
public:
    // fields: the program's field map; events: its events, when registered.
    // Checks the description against both (DescriptionError).
    Form(Description description, const ScreenLayout& layout, std::vector<FieldDef> fields,
         const std::vector<EventDef>* events = nullptr);

    const Description& description() const { return d_; }
    const ScreenLayout& layout() const { return layout_; }
    const Window& window() const { return d_.windows[window_]; }

    // A new showing (control letter "S"): first window, first field, nothing
    // pending.
    void start(std::span<char> data);
    // After the program had the block: the cursor goes to an item that
    // still exists, tables keep their chosen row in range.
    void sync(std::span<char> data);
    // Runs pending steps up to the next event to raise, then the window's
    // `before` steps once before each key; empty when the person is to act.
    std::optional<Raised> next_event(std::span<char> data);
    // What a key does: edit, move, open a menu, or queue the steps of a
    // binding. A Tick only moves the clocks.
    void key(const Key& k, std::span<char> data);
    void draw(Canvas& canvas, std::span<const char> data) const;

    // The name of the field or table with the cursor (empty when none).
    std::string focus_name() const;
    bool pending() const { return !queue_.empty(); }
    // The window shows a clock: the front end wakes every second to move it.
    bool ticking() const;

private:
    struct Item {
        bool table = false;
        std::size_t index = 0;
        bool operator==(const Item&) const = default;
    };
    // A step to run; `until` marks the test at the end of a repeat's round.
    // `from` is the field whose steps these are (left changed, or its own
    // key), so that the event they raise names it.
    struct Pending {
        Step step;
        bool until = false;
        const Field* from = nullptr;
    };
    // The window under a dialog, as it was left.
    struct Below {
        std::size_t window = 0;
        std::optional<Item> focus;
        std::size_t cursor = 0;
        std::vector<std::size_t> top, chosen;
    };
    struct OpenMenu {
        const KeyBinding* binding = nullptr;
        std::size_t chosen = 0;
    };

    std::vector<Item> items(std::span<const char> data) const;
    bool holds(const std::vector<Test>& tests, std::span<const char> data) const;
    Area area(const std::string& name) const;
    std::size_t visible_rows(const Table& t, std::span<const char> data) const;
    std::size_t chosen_row(const Table& t, std::span<const char> data) const;
    void choose_row(const Table& t, std::span<char> data, std::size_t row, bool with_picks = true);
    void move_row(const Step& s, std::span<char> data);
    bool page_key(const Table& t, const Key& k, std::span<char> data);
    void show_window(std::size_t index, std::span<char> data);
    void focus(std::optional<Item> item, std::span<char> data);
    void move(int delta, std::span<char> data);
    void leave();
    void edit(const Field& f, const Key& k, std::span<char> data);
    void edit_number(const Field& f, const Key& k, std::span<char> data);
    void queue(const std::vector<Step>& steps, const Field* from = nullptr);
    void keep_cursor_in(std::span<const char> data, Area written);
    // The steps of a person's action (a key, a menu action, a field left
    // changed); when they ask the program for something, the message line is
    // cleared first, so that a message left by an earlier action does not
    // stay after this one succeeds.
    void queue_action(const std::vector<Step>& steps, const Field* from = nullptr);
    // The first key typed after the cursor entered a field: the value goes,
    // when the key is one the field takes.
    void replace_value(const Field& f, const Key& k, std::span<char> data);
    void run_binding(const KeyBinding& b, std::span<char> data, bool of_field);
    void refresh_clocks(std::span<char> data) const;
    const Field* focused_field() const;
    std::vector<const KeyBinding*> live_keys() const;

    Description d_;
    ScreenLayout layout_;
    std::vector<FieldDef> fields_;
    std::size_t window_ = 0;
    std::optional<Item> focus_;
    std::size_t cursor_ = 0;       // within the focused field
    bool changed_ = false;         // the focused field was edited
    bool fresh_ = false;           // the cursor just entered the field: the first key typed replaces its value
    std::string number_;           // the focused number field as typed: "-1234,5"
    std::optional<Item> help_for_; // the field whose help number was sent last
    std::vector<std::size_t> top_; // first row shown, per table of the window
    std::vector<std::size_t> chosen_; // chosen row of the tables without a select area
    std::vector<Below> below_;     // windows under the open dialogs, innermost last
    std::optional<OpenMenu> menu_;
    std::deque<Pending> queue_;
    bool before_done_ = false;     // the `before` steps ran for the coming key
};

// Draws a centred box with a title and lines (Latin-1) over what is shown;
// the line `chosen` (an action of a menu) is highlighted.
void draw_box(Canvas& canvas, std::string_view title, const std::vector<std::string>& lines, int chosen = -1);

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
