// The screen manager, called by the name "DSGRUN".
//
// A screen program calls it with three blocks: the control block (400 bytes:
// control letter "S" to load and show the screenset, "C" to continue; the
// screenset name), its own data block (the screen fields, with a fixed head
// holding the message line and the status line) and a 54-byte third block.
// The manager lets the user work and returns with the action letter and the
// event name written into the data block, at the offsets of that program.
//
// What the user sees and does is up to the current front end: the scripted
// one in tests, the terminal one in the executables. Each screen program
// registers the layout of its data block under its screenset name, so that
// the manager knows where to write the letter and the event.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace erp::screen {

// A screen call that cannot be served: no front end, an unknown screenset,
// a block too short, a front end that raised no event.
class ScreenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Control block.
inline constexpr std::size_t kControlSize = 400;
inline constexpr std::size_t kDataVersionAt = 0;        // binary 4
inline constexpr std::size_t kInterfaceVersionAt = 4;   // binary 1
inline constexpr std::size_t kControlLetterAt = 96;     // "S" first call, "C" continue
inline constexpr std::size_t kFirstCallFlagAt = 132;    // binary 1, 3 on the first call
inline constexpr std::size_t kScreensetAt = 144;
inline constexpr std::size_t kScreensetWidth = 20;
// Third block.
inline constexpr std::size_t kThirdSize = 54;
// Head of the data block, relative to the program's head offset.
inline constexpr std::size_t kHeadCodeAt = 0;        // "00"
inline constexpr std::size_t kMessageAt = 2;         // text 62, the message line
inline constexpr std::size_t kHelpNumberAt = 64;     // digits 4
inline constexpr std::size_t kHelpTextAt = 68;       // text 62, the status line
inline constexpr std::size_t kLineWidth = 62;
inline constexpr std::size_t kHeadSize = 130;
inline constexpr std::size_t kEventWidth = 18;

// The message line of the head holds 62 bytes. A program whose message runs
// longer (a field's name and value before a message's text) writes its first
// 62 bytes there as always and hands the whole text (Latin-1) here. The
// front ends show the whole text while the block's message line is its
// beginning, so a later, different message never shows with an earlier tail.
void set_whole_message(std::string_view latin1);
// The text to show for a message line as the block holds it: the whole
// text handed over when the line is its beginning, else the line itself;
// trailing blanks cut.
std::string whole_message(std::string_view line);

// The field whose steps raised the last event (a field left changed, a key
// of its own): its label and its value as the block held them then
// (Latin-1). Both empty when the event came from elsewhere (a window's key,
// a menu, a window opening). The front ends set it with every event they
// raise, so a program may name the field in a refusal its check left
// without words of its own.
struct EventField {
    std::string label;
    std::string value;
    std::size_t offset = 0, width = 0;  // where the field stands in the block; width 0: not said
};
void set_event_field(EventField field);
EventField event_field();

// The field a refused save is about, as its program names it in the
// refusal: the front end puts the cursor on it when the screen comes back
// (where the window shown holds it as an entry field), not where the key
// was pressed nor on the first field. The screen frame sets it after a
// save that refused; the front end takes it at the next screen call, for
// that screenset only (a program that ended meanwhile leaves nothing).
struct RefusedField {
    std::string screenset;
    std::size_t offset = 0;
    std::size_t width = 0;
};
void set_refused_field(RefusedField field);
// The field set for this screenset, if any; whatever was set is forgotten.
std::optional<RefusedField> take_refused_field(std::string_view screenset);

// Where a program keeps the manager's fields in its data block: the head,
// the mode byte, the action letter and the event name (18 characters, right
// after the letter). The letter follows the mode byte, directly in most
// programs; some sub-screens keep a byte or two of their own in between
// (letter_gap); a few keep the letter before the mode byte (letter_at).
struct ScreenLayout {
    std::string screenset;        // "PGMS\\GEN\\GENP0001", as in the control block
    std::size_t block_size = 0;   // length of the program's data block
    std::size_t head_offset = 0;  // where the "00" head starts
    std::size_t mode_offset = 0;  // mode byte: " " running, "F" end
    std::size_t letter_gap = 0;   // the program's own bytes between mode byte and letter
    std::size_t letter_at = 0;    // the letter's offset when it stands before the mode byte; 0: after it

    std::size_t letter_offset() const { return letter_at ? letter_at : mode_offset + 1 + letter_gap; }
    std::size_t event_offset() const { return letter_offset() + 1; }
    bool operator==(const ScreenLayout&) const = default;
};

// Registers a program's layout. Registering the same layout again is
// harmless (a program may do it on every start); a different layout under a
// name already taken throws, and so does one whose head, mode byte, letter
// and event name do not fit its block or overlap.
void register_layout(const ScreenLayout& layout);
// The layout registered under a screenset name (trailing blanks ignored),
// or nullptr.
const ScreenLayout* find_layout(std::string_view screenset);

// A named field of a program's data block: what a screen description may
// name instead of an offset.
struct FieldDef {
    std::string name;
    std::size_t offset = 0;
    std::size_t width = 0;
    bool operator==(const FieldDef&) const = default;
};

// An event a program answers: the action letter and the event name that a
// description may raise. An empty name stands for every name: the program
// handles the letter whatever the event says (for the help letters the name
// is a help key, for the lock release a table name).
struct EventDef {
    char letter = ' ';
    std::string name;
    bool operator==(const EventDef&) const = default;
};

// The fields and events of a screenset, registered by its program beside its
// layout. Registering the same list again is harmless; a different list
// under a name already taken throws.
void register_fields(std::string_view screenset, std::vector<FieldDef> fields);
void register_events(std::string_view screenset, std::vector<EventDef> events);
// What was registered under a screenset name (trailing blanks ignored), or
// nullptr.
const std::vector<FieldDef>* find_fields(std::string_view screenset);
const std::vector<EventDef>* find_events(std::string_view screenset);

// A list window handed a choice back to its caller (Enter on a row), even
// one equal to what the field held: the form that opened the list reads the
// field as typed. The window notes it; the form takes it (and clears it)
// when the key that opened the list has run.
void note_pick();
bool take_pick();
// Whether a pick is noted and not yet taken (the program that ran the list
// reads it; the form still takes it).
bool pick_noted();

// The event comes from the steps of a key that leaves the screen (they end
// by closing it: Esc, most often after releasing the screen's locks), or
// that leaves a window of the form without saving, for the one below it or
// for another shown in its place (Esc on a line window: `back` or `show`,
// no P among its steps): the front ends set
// it with every event they raise, and say which of the two it is. A
// program that must ask before it is left asks at the first of them; told
// to stay, it stops the rest of them (stop_leaving), and the front end
// drops them when the screen comes back, so nothing of the leaving has run.
// Going back, the front end names the entry fields of the window left
// (`window`): what leaving gives up is what was typed there.
void set_leaving(bool leaving, bool back = false, std::vector<FieldDef> window = {});
bool leaving();
// The leaving goes back to another window of the form, the screen stays
// open.
bool leaving_back();
// The entry fields of the window a leaving back leaves (empty otherwise).
std::vector<FieldDef> leaving_window();
void stop_leaving();
bool take_stop_leaving();

// The labels a screenset's description gives its fields (Latin-1, by the
// field's name without a part "(1:40)"), registered by the front end that
// loaded the description, so that a program may name a field in a message
// by what the person sees beside it. A later registration replaces them.
void register_labels(std::string_view screenset, std::vector<std::pair<std::string, std::string>> labels);
// A field's label; empty when no description gave it one.
std::string field_label(std::string_view screenset, std::string_view field);

// Registers a layout at start-up: a static object beside the program.
struct LayoutRegistrar {
    explicit LayoutRegistrar(const ScreenLayout& layout) { register_layout(layout); }
};

// One call of the manager as a front end sees it. The blocks are the
// caller's own bytes; the layout says where the program's fields are.
class ScreenCall {
public:
    ScreenCall(std::span<char> control, std::span<char> data, std::span<char> third,
               const ScreenLayout& layout)
        : control_(control), data_(data), third_(third), layout_(layout) {}

    char control_letter() const { return control_[kControlLetterAt]; }
    std::string screenset() const;  // without trailing blanks
    const ScreenLayout& layout() const { return layout_; }
    // The data block, cut to the layout's length.
    std::span<char> data() const { return data_; }
    std::span<char> third() const { return third_; }

    // Head fields as the program left them (Latin-1, trailing blanks cut);
    // the message whole when its program handed a longer text over.
    std::string message() const;
    std::string help_text() const;
    std::string_view help_number() const;

    // Writes bytes into the data block; throws when they do not fit.
    void set(std::size_t offset, std::string_view bytes);
    // Ends the call with this action letter and event name (at most 18
    // characters, blank-padded). A front end must call it before returning.
    void raise(char letter, std::string_view event);
    bool raised() const { return raised_; }

private:
    std::span<char> control_, data_, third_;
    const ScreenLayout& layout_;
    bool raised_ = false;
};

// A long run of steps reports how far it got: a chain of events that a
// description raises without waiting for a key, or one step working through
// many records.
struct ScreenProgress {
    std::string_view screenset;    // the program's screenset, as registered
    std::span<const char> data;    // its data block as it stands now
    long long count = 0;           // the count the program reports
    std::string_view help_text;    // the wait indicator's text (Latin-1)
};

// What the user sees: the screens and the standard dialogs. Texts come as
// the programs hold them (Latin-1, fixed width, blank-padded).
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Shows (control letter "S") or continues ("C") the screenset and lets
    // the user work until an event: must end with call.raise().
    virtual void screen(ScreenCall& call) = 0;
    // Modal box with the message text (a line of the box per "\n") and an
    // OK button, under the caption when one is given.
    virtual void message_box(std::string_view text, std::string_view caption = {}) = 0;
    // Shows (on) or removes the wait indicator with its help text. Keys
    // typed while it was shown were meant for no field: a front end drops
    // them when it goes.
    virtual void wait_indicator(bool on, std::string_view help_text) = 0;
    // The same box while one statement waits on the database longer than
    // its threshold: "on" comes from the database's watchdog thread. Keys
    // typed meanwhile are kept: whether a statement took longer than the
    // threshold must not decide whether what the person typed counts.
    virtual void database_wait(bool on, std::string_view help_text) { wait_indicator(on, help_text); }
    // Asks the user; returns the answer letter ("S" yes, "N" no).
    virtual char options_question(char request, std::string_view help_text) = 0;
    virtual void about_box(std::string_view version, std::string_view date,
                           std::string_view program_id) = 0;
    // Help for a screen: operation "A" (from a screen) or "I" (after login).
    virtual void help_viewer(char operation, std::string_view key, std::string_view program_id) = 0;
    // While a long run of steps goes on: shows the wait indicator with its
    // help text and the count, and may redraw the window from the data
    // block as it stands. The screen frame calls it at a bounded rate (at
    // most every 100 ms); the next screen call ends the run. The default
    // shows nothing.
    virtual void progress(const ScreenProgress& progress) {}
    // The fields a person can type on a screenset that saves (its
    // description raises a P event): the entry fields of every window, but
    // for the clocks. Empty when the front end has no description of it
    // (then the screen never asks before it is left).
    virtual std::vector<FieldDef> entry_fields(std::string_view /*screenset*/) { return {}; }
    // The areas of the data block the person changed on the screenset
    // since the last time they were taken: fields typed, or picked from a
    // list (not what the description's own steps wrote). None by default.
    virtual std::vector<FieldDef> take_typed(std::string_view /*screenset*/) { return {}; }
};

// The process-wide front end: the installed one, or throws ScreenError.
FrontEnd& front_end();
bool has_front_end();

// Installs a front end for the lifetime of this object; the previous one
// comes back afterwards.
class ScopedFrontEnd {
public:
    explicit ScopedFrontEnd(FrontEnd& fe);
    ~ScopedFrontEnd();
    ScopedFrontEnd(const ScopedFrontEnd&) = delete;
    ScopedFrontEnd& operator=(const ScopedFrontEnd&) = delete;

private:
    FrontEnd* previous_;
};

// The message box with a caption, called by this name as programs call the
// platform's box: (1) the text, (2) the caption, both Latin-1 of any width.
// Shows the box through the installed front end and returns 0; returns 1,
// showing nothing, when no front end is installed. Callers need no link to
// the screen manager for it.
inline constexpr std::string_view kMessageBoxCall = "MessageBox";

// The manager call. Checks the blocks against the screenset's layout,
// hands the call to the front end and makes sure an event came back.
// Also registered in the call registry as "DSGRUN". Returns 0.
int dsgrun(std::span<char> control, std::span<char> data, std::span<char> third);

}  // namespace erp::screen
