// The form model of the terminal: one screenset's description played over
// the program's data block, without a terminal.
//
// A Form draws on a Canvas and takes the keys it is given; the front end
// (terminal_front_end.hpp) feeds it keys from a KeySource and hands its
// events to the program, and the curses code (terminal.hpp) puts a real
// terminal behind both. Data-block text is Latin-1.
//
// Keys: Tab, Shift-Tab, Up and Down move between fields (Up and Down move
// the chosen row inside a table, PgUp and PgDn by a page, Home and End to
// the ends; in a paged table past the rows shown they move the group); Enter
// moves to the next field, and on the last field or a table it is the
// window's Enter key. In a pick list (a window whose Enter key chooses from
// a paged list with picks) Enter in a filter field chooses at once: the
// filter typed narrows the list, then the row shown chosen (the first of a
// list narrowed now) is picked and the window's Enter key runs. The first
// character typed after the cursor entered a field replaces its value;
// Left, Right, Home, End, Backspace and Delete edit it in place. A field's
// own keys (F2 for its lookup) work while it has the cursor; a menu key
// opens a list of actions. Keys the description does not name do nothing.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/description.hpp"
#include "runtime/screen/screen.hpp"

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

    // The fields a person can type, when the description raises a P event
    // anywhere (a screen that saves): every window's entry fields but the
    // clocks, each area once. Empty for a screen that saves nothing.
    std::vector<FieldDef> entry_fields() const;
    // The fields the person changed since the last call, typed or picked
    // (not those the description's own steps wrote), each once; taken
    // they are forgotten.
    std::vector<FieldDef> take_typed();
    // The cursor to the entry field of the window shown that holds the
    // area at `offset` (the field a refused save named): that field's own
    // area first, else one that holds the offset. A field the window shown
    // does not hold but a window one of its keys opens without asking the
    // program does (a line the header's save checked, in the lines
    // window): that window is opened over the shown one, showing what the
    // block holds (the refused row), and the cursor goes there. False, the
    // cursor unmoved, when no such entry field is shown or opened.
    bool point_at(std::size_t offset, std::size_t width, std::span<char> data);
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
    // A field's own key ends with a mark: once its steps have run, a value
    // they put into the field counts as typed there (its leave steps run).
    // `from` is the field whose steps these are (left changed, or its own
    // key), so that the event they raise names it.
    struct Pending {
        Pending(Step s, bool u = false, const Field* f = nullptr, bool k = false)
            : step(std::move(s)), until(u), from(f), of_key(k) {}
        Step step;
        bool until = false;
        const Field* from = nullptr;
        bool of_key = false;     // a step of the field's own key
        bool leaving = false;    // a step of an action that ends by closing the screen
        bool back = false;       // leaving: the action goes back to the window below instead
        std::size_t left = 0;    // back: the window it leaves
        bool key_ended = false;  // the mark after the field's own key
        const Table* pick_from = nullptr;  // the mark that picks the chosen row of this list
        bool first_row = false;            // pick_from: the list was narrowed, its first row
        std::string before;      // key_ended: the field's value when the key was pressed
        std::size_t window = 0, dialogs = 0;  // key_ended: the window and open dialogs then
    };
    // The window under a dialog, as it was left.
    struct Below {
        // Opened by a field's own key (a list to choose from): the data
        // block then, so that Esc puts back what the list's rows wrote.
        std::optional<std::string> opened_by_key;
        std::size_t window = 0;
        std::optional<Item> focus;
        std::size_t cursor = 0;
        std::vector<std::size_t> top, chosen;
    };
    struct OpenMenu {
        const KeyBinding* binding = nullptr;
        std::size_t chosen = 0;
    };

    std::vector<Item> items(std::span<const char> data) const { return items(window(), data); }
    // The entry fields `w` shows for what the block holds, and its tables,
    // in their order on the screen.
    std::vector<Item> items(const Window& w, std::span<const char> data) const;
    bool holds(const std::vector<Test>& tests, std::span<const char> data) const;
    Area area(const std::string& name) const;
    std::size_t visible_rows(const Table& t, std::span<const char> data) const;
    std::size_t chosen_row(const Table& t, std::span<const char> data) const;
    void choose_row(const Table& t, std::span<char> data, std::size_t row, bool with_picks = true);
    void move_row(const Step& s, std::span<char> data);
    bool page_key(const Table& t, const Key& k, std::span<char> data);
    // open_steps: the window's opening steps run (not when the program has
    // already put in the block what the window is to show).
    void show_window(std::size_t index, std::span<char> data, bool open_steps = true);
    // The entry field of `w` that holds the area at `offset`, as point_at.
    std::optional<Item> entry_at(const Window& w, std::size_t offset, std::size_t width,
                                 std::span<const char> data) const;
    void focus(std::optional<Item> item, std::span<char> data);
    void move(int delta, std::span<char> data);
    void leave();
    void edit(const Field& f, const Key& k, std::span<char> data);
    void edit_number(const Field& f, const Key& k, std::span<char> data);
    void queue(const std::vector<Step>& steps, const Field* from = nullptr, bool of_key = false);
    // After a field's own key: when its steps put another value into the
    // field (a pick), the field's leave steps run next, as if it had been
    // typed and left; a list closed without a pick runs nothing.
    void key_ended(const Pending& mark, std::span<char> data);
    // Esc in a list a field's key opened: the fields its rows' picks wrote
    // are put back as they were when it opened.
    void unpick(std::span<char> data);
    void keep_cursor_in(std::span<const char> data, Area written);
    void note_typed(const Field& f);
    // The steps of a person's action (a key, a menu action, a field left
    // changed); when they ask the program for something, the message line is
    // cleared first, so that a message left by an earlier action does not
    // stay after this one succeeds.
    // esc: the steps of the window's Esc key, which leave the window for
    // the one below when they go back without saving.
    void queue_action(const std::vector<Step>& steps, const Field* from = nullptr, bool of_key = false,
                      bool esc = false);
    // The entry fields of a window (its clocks aside), each area once.
    std::vector<FieldDef> window_entries(std::size_t window) const;
    // The first key typed after the cursor entered a field: the value goes,
    // when the key is one the field takes.
    void replace_value(const Field& f, const Key& k, std::span<char> data);
    void run_binding(const KeyBinding& b, std::span<char> data, bool of_field);
    // The paged list with picks of a window whose Enter key chooses from
    // it; none for other windows.
    const Table* pick_list(const Window& w) const;
    // Enter in a filter field of a pick list: the field left (its steps
    // narrow the list), the row shown chosen picked once the rows are
    // there, then the window's Enter key.
    void choose_from_filter(const Table& list, const KeyBinding& enter, std::span<char> data);
    void pick_chosen(const Pending& mark, std::span<char> data);
    void refresh_clocks(std::span<char> data) const;
    const Field* focused_field() const;
    std::vector<const KeyBinding*> live_keys() const;
    // The pieces of draw().
    int draw_fields(Canvas& c, std::span<const char> data) const;
    void draw_table(Canvas& c, std::size_t index, std::span<const char> data) const;
    void draw_bars(Canvas& c, std::span<const char> data) const;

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
    std::vector<FieldDef> typed_;  // the fields the person changed, not yet taken
};

// Draws a centred box with a title and lines (Latin-1) over what is shown;
// the line `chosen` (an action of a menu) is highlighted.
void draw_box(Canvas& canvas, std::string_view title, const std::vector<std::string>& lines, int chosen = -1);

}  // namespace erp::screen
