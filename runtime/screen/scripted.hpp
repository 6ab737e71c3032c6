// A front end that plays a script instead of a user: every screen program is
// tested through it.
//
// Each screen call consumes one step: first the step's field settings are
// written into the data block, then its event is raised with its action
// letter. Before that, the call records what the screen showed: the control
// letter, the screenset, a copy of the data block and the message and status
// lines. Dialogs are recorded too; the options dialog answers from a queue
// ("N" when the queue is empty); progress reports are recorded as dialogs.
// A screen call beyond the last step throws ScriptExhausted, so a program
// that loops on does not hang the test.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/screen.hpp"

namespace erp::screen {

class ScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes to put into the data block at an offset (Latin-1, as the block
// holds them).
struct FieldSetting {
    std::size_t offset = 0;
    std::string bytes;
};

// A text for a field of the given width: UTF-8 in, Latin-1 out, blank-padded.
// Throws when it is longer than the field.
FieldSetting text_field(std::size_t offset, std::size_t width, std::string_view utf8);

struct ScriptStep {
    char letter = ' ';
    std::string event;
    std::vector<FieldSetting> fields;
};

// Plays the keys of the screens' descriptions the way the terminal does:
// a key's steps run on the data block up to each event they raise (sets,
// copies, repeats and their tests included). Made by the terminal library
// (described_keys() in terminal_front_end.hpp), so this library needs no description
// of its own.
class DescribedKeys {
public:
    virtual ~DescribedKeys() = default;
    // Presses the key ("F5", "Enter", "S-F2") on the screen of the call.
    virtual void press(ScreenCall& call, std::string_view key) = 0;
    // The next event the pressed key's steps raise on the call's block, or
    // false when they have all run.
    virtual bool next(ScreenCall& call, char& letter, std::string& event) = 0;
    // The entry fields of the screenset's form, once a key was pressed on it
    // (FrontEnd::entry_fields).
    virtual std::vector<FieldDef> entry_fields(std::string_view /*screenset*/) { return {}; }
    // What the person changed on the form's keys (FrontEnd::take_typed).
    virtual std::vector<FieldDef> take_typed(std::string_view /*screenset*/) { return {}; }
    // A save refused naming a field (take_refused_field): the cursor of the
    // call's form goes to it, as at the terminal, once a key was pressed on
    // that form.
    virtual void point_at(ScreenCall& /*call*/, const RefusedField& /*field*/) {}
    // The name of the field with the cursor on the screenset's form; empty
    // before a key was pressed on it.
    virtual std::string focus_name(std::string_view /*screenset*/) { return {}; }
};

// What one screen call showed, before the step was applied.
struct ShownScreen {
    char control_letter = ' ';
    std::string screenset;
    std::string data;       // the whole data block, Latin-1
    std::string message;    // message line, UTF-8, trailing blanks cut
    std::string help_text;  // status line, UTF-8, trailing blanks cut
    // The field the program's last action named in a refused save
    // (take_refused_field), handed over with this call.
    std::optional<RefusedField> refused_field;
    // The field with the cursor on the described form once this call's
    // refused field was taken (empty without descriptions, or before a key
    // was pressed on the form).
    std::string focus;
};

enum class DialogKind { MessageBox, WaitOn, WaitOff, Options, About, Help, Progress };

// One dialog call; texts in UTF-8 with trailing blanks cut, in the order of
// the call's arguments (MessageBox: text, caption; Options: request, help
// text, the answer given; Progress: the count in decimal, the help text).
struct ShownDialog {
    DialogKind kind;
    std::vector<std::string> texts;
};

class ScriptedFrontEnd final : public FrontEnd {
public:
    ScriptedFrontEnd() = default;
    explicit ScriptedFrontEnd(std::vector<ScriptStep> steps);

    // Appends a step; returns *this so steps can be chained.
    ScriptedFrontEnd& step(char letter, std::string_view event, std::vector<FieldSetting> fields = {});
    // Appends a field left changed: `typed` written into the block (with
    // the other settings), then the field's check raised as the terminal
    // raises it, naming the field (label, Latin-1) and the value typed.
    ScriptedFrontEnd& leave_field(std::string_view label, FieldSetting typed, std::string_view check,
                                  std::vector<FieldSetting> others = {});
    // Appends a key press: the key's steps of the screen's description run
    // as the terminal runs them, one screen call per event they raise; the
    // script goes on with its next step once they have all run. Needs the
    // described keys (use_descriptions).
    ScriptedFrontEnd& key(std::string_view name);
    ScriptedFrontEnd& use_descriptions(std::unique_ptr<DescribedKeys> keys);
    // Queues an answer for the next options question.
    ScriptedFrontEnd& answer(char letter);

    std::size_t steps_left() const { return steps_.size() - next_; }
    const std::vector<ShownScreen>& screens() const { return screens_; }
    // The screen shown by call i (0 first); throws std::out_of_range.
    const ShownScreen& screen_at(std::size_t i) const { return screens_.at(i); }
    const std::vector<ShownDialog>& dialogs() const { return dialogs_; }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> message_boxes() const;
    // The captions of the message boxes shown, in order (empty for none).
    std::vector<std::string> message_box_captions() const;
    // The counts of the progress reports, in order.
    std::vector<long long> progress_counts() const;

    void screen(ScreenCall& call) override;
    void message_box(std::string_view text, std::string_view caption = {}) override;
    void wait_indicator(bool on, std::string_view help_text) override;
    char options_question(char request, std::string_view help_text) override;
    void about_box(std::string_view version, std::string_view date, std::string_view program_id) override;
    void help_viewer(char operation, std::string_view key, std::string_view program_id) override;
    void progress(const ScreenProgress& progress) override;
    // Those of the described keys' form; none without descriptions.
    std::vector<FieldDef> entry_fields(std::string_view screenset) override;
    // The areas the last step's field settings wrote, and what the described
    // keys' form took as typed.
    std::vector<FieldDef> take_typed(std::string_view screenset) override;

private:
    void record(DialogKind kind, std::vector<std::string_view> texts);

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::unique_ptr<DescribedKeys> described_;
    std::map<std::size_t, std::string> keys_;  // the steps that press a key, by position
    std::map<std::size_t, std::string> left_;  // the steps that leave a field: its label, by position
    bool pressing_ = false;  // a key's steps are still running
    std::deque<char> answers_;
    std::vector<FieldDef> typed_;  // the areas the steps' field settings wrote, not yet taken
    std::vector<ShownScreen> screens_;
    std::vector<ShownDialog> dialogs_;
};

}  // namespace erp::screen
