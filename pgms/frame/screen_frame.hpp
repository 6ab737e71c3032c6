// The frame every screen program is built on.
//
// A screen program prepares its screen, runs the screen manager's event loop,
// turns each returned action letter and event name into one of its steps,
// shows a non-zero result code as its message text, and tidies up at the end.
// ScreenProgram does all of that once; a program derives from it, gives its
// FrameSpec (ids, versions, where its fields sit in its data block) and its
// event tables, and overrides the steps it has.
//
//   class GENP0001 : public frame::ScreenProgram {
//       GENP0001() : ScreenProgram(kSpec, data_.bytes()) {}
//       int run(Args args) override { ...; return run_frame(first_call_flag); }
//       void start() override { ... }                     // R "PRINCIPAL"
//       const EventTable& callbacks() const override;      // C, "SOBRE" first
//       void on_callback(int index) override;
//   };
//
// Steps leave their message number in RESULT-CODE (set_result); the frame
// shows its text in the message line after every action, until a step sets
// the code again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "pgms/shared/session_areas.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::frame {

// SCREEN-CONTROL-BLOCK, 400 bytes: the first argument of every screen
// manager call. The bytes between the named fields belong to the screen
// manager; the program keeps them blank.
struct ScreenControlBlock : RecordBytes<ScreenControlBlock> {
    Bin4 data_version;               //   0 data-block version of the screenset
    unsigned char interface_version; //   4 binary 1, 2
    Text<91> reserved1;              //   5
    Text<1> control_letter;          //  96 "S" load and show, "C" continue
    Text<35> reserved2;              //  97
    unsigned char first_call;        // 132 binary 1, 3 on the first call
    Text<11> reserved3;              // 133
    Text<20> screenset;              // 144 "PGMS\GEN\GENP0001", blank-padded
    Text<236> reserved4;             // 164

    ScreenControlBlock() { clear(); }
    // Numbers to binary zero, texts to blanks.
    void clear();
};
static_assert(sizeof(ScreenControlBlock) == 400);
static_assert(offsetof(ScreenControlBlock, interface_version) == 4);
static_assert(offsetof(ScreenControlBlock, control_letter) == 96);
static_assert(offsetof(ScreenControlBlock, first_call) == 132);
static_assert(offsetof(ScreenControlBlock, screenset) == 144);

// The head of every data block: the message line and the status line.
struct ScreenHead {
    Text<2> code;         //  0 "00"
    Text<62> message;     //  2 message line
    Num<4> help_number;   // 64
    Text<62> help_text;   // 68 status line
};
static_assert(sizeof(ScreenHead) == 130);
static_assert(offsetof(ScreenHead, message) == 2);
static_assert(offsetof(ScreenHead, help_number) == 64);
static_assert(offsetof(ScreenHead, help_text) == 68);

// The mode byte, the action letter and the event name, in this order.
struct ScreenAction {
    Text<1> mode;     // " " running, "F" end
    Text<1> letter;   // action letter
    Text<18> event;   // event name
};
static_assert(sizeof(ScreenAction) == 20);

using EventName = Text<18>;

// A table of event names: 18-character names in 20-character slots (the
// name and two blanks), searched from the first entry to the last.
class EventTable {
public:
    static constexpr std::size_t kSlot = 20;
    static constexpr std::size_t kMaxEntries = 32;

    // A name longer than 18 characters or more than kMaxEntries names is a
    // programming error: std::length_error.
    EventTable(std::initializer_list<std::string_view> names);

    // Index of the first entry equal to the name over all 18 characters, or
    // -1 when none is.
    int find(std::string_view event) const;
    std::size_t size() const { return count_; }
    // The entry's 18 characters.
    std::string_view name(std::size_t i) const { return {slots_.at(i).data(), 18}; }

private:
    std::array<std::array<char, kSlot>, kMaxEntries> slots_{};
    std::size_t count_ = 0;
};

// What sets one screen program apart from another in the frame.
struct FrameSpec {
    std::string_view program_id;    // "GENP0001"
    std::string_view version;       // "01.02"
    std::string_view version_date;  // "14/10/21"
    std::string_view screenset;     // "PGMS\\GEN\\GENP0001"
    std::int32_t data_version = 0;  // fixed when the screenset was generated
    std::size_t block_size = 0;     // length of the data block
    std::size_t head_offset = 0;    // where the ScreenHead starts
    std::size_t mode_offset = 0;    // where the ScreenAction starts
    std::size_t result_offset = 0;  // RESULT-CODE, digits 5
    std::string_view letters;       // action letters the program handles
    bool wait_at_start = true;      // wait indicator around the start step
    bool launcher_started = true;   // ends with the launcher's "E"
    bool releases_locks = true;     // ends by releasing its record locks
    bool ends_on_file_error = true; // a file error ends the program
};

// The session a program's outside calls run under: USER-ID (text 15),
// database type (text 15) and the two handle fields (binary 4).
struct SessionView {
    ArgView user, database_type, env, conn;
};

// Thrown by file_failed() to end the program at once after a file error.
struct FileAbort {};

// A program started through the launcher: its (possibly replaced) id and
// the path to call it by.
struct Launch {
    Text<8> target;
    Text<40> path;
    std::string_view path_text() const { return path.trimmed(); }
};

// Call paths of the routines the frame uses.
inline constexpr std::string_view kLauncher = "PGMS\\STDR0038.DLL";
inline constexpr std::string_view kMessageText = "PGMS\\STDR0029.DLL";
inline constexpr std::string_view kHelpText = "PGMS\\STDR0023.DLL";
inline constexpr std::string_view kMessageBox = "PGMS\\STDR0030.DLL";
inline constexpr std::string_view kWaitIndicator = "PGMS\\STDR0043.DLL";
inline constexpr std::string_view kHelpViewer = "PGMS\\STDR0001.DLL";
inline constexpr std::string_view kOptions = "PGMS\\STDR0034.DLL";
inline constexpr std::string_view kAbout = "PGMS\\STDR0035.DLL";
inline constexpr std::string_view kFileError = "PGMS\\STDR0028.DLL";
inline constexpr std::string_view kLockRelease = "PGMS\\DEL\\DA019R01.DLL";

inline constexpr int kWaitHelp = 2286;  // "Aguarde ! Programa em Processamento"

class ScreenProgram : public Program {
public:
    // data: the program's own data block, spec.block_size bytes, living as
    // long as the program. Registers the screenset's layout.
    ScreenProgram(const FrameSpec& spec, std::span<char> data);

protected:
    // Runs the whole frame: start, event loop, end step. first_call is the
    // caller's FIRST-CALL-FLAG byte. Returns 0. When the screen fails
    // (screen::ScreenError: the terminal closed, the run interrupted) the end
    // step runs and the error is passed on.
    int run_frame(char& first_call);

    // ---- steps the program gives
    // Start step 1: clear the working fields and the data block.
    virtual void reset() = 0;
    // The start checks and reads (R "PRINCIPAL"); a failure leaves its
    // message number in RESULT-CODE.
    virtual void start() = 0;
    // R with another event name.
    virtual void on_read() {}
    // C: the callback table, "SOBRE" first (the frame shows the about box).
    virtual const EventTable& callbacks() const;
    virtual void on_callback(int index) {}
    // P: the save table and its steps.
    virtual const EventTable& saves() const;
    virtual void on_save(int index) {}
    // O: the options dialog with the frame's option fields.
    virtual void on_options();
    // A letter of spec.letters that the frame does not know (I, L).
    virtual void on_other(char letter) {}
    // A is offered only while this holds (the login: a connection is open).
    virtual bool help_viewer_allowed() const { return true; }
    // The key of the record whose lock B releases (blank by default).
    virtual std::string_view lock_key() const { return {}; }
    // The session for the outside calls, and for the launcher's "E".
    virtual SessionView session() = 0;
    virtual SessionView launcher_session() { return session(); }
    // The end step: settings, launcher "E", record locks. Executables
    // replace it with their session end.
    virtual void end_step();
    virtual void save_settings() {}

    // ---- services of the frame
    ScreenHead& head();
    ScreenAction& action();
    Num<5>& result();
    bool ok() { return result().view() == "00000"; }
    void set_result(int message);
    // The event name compared with a name over its 18 characters.
    bool event_is(std::string_view name) { return action().event == name; }
    void end_screen() { action().mode.set("F"); }

    // The screenset again with control letter "C": after any call of a
    // program that shows windows of its own.
    void continue_screen();
    // The wait indicator with help text 2286 on, or off (and unloaded).
    void wait_indicator(bool on);
    // The message text of a number in a message box.
    void message_box(int message);
    void message_box(Num<5>& number);
    // The message text of RESULT-CODE into the message line.
    void show_result();

    // Asks the launcher (operation "I") to start target. Empty when it
    // refuses (it has shown why); the program's RESULT-CODE is untouched.
    std::optional<Launch> launch(std::string_view target);

    // After a file-handler call: a status beginning with "3" or "9", other
    // than "9D", is reported through the file-error routine. The program
    // then ends at once (FileAbort, caught by run_frame) unless its spec
    // keeps it running; then the result is true. False for a good status.
    bool file_failed(std::string_view logical_name, std::string_view status);

    // The launcher's "E" and the release of this program's record locks:
    // the pieces of end_step(), for programs that arrange their own.
    void launcher_end();
    void release_locks();

    const FrameSpec& spec() const { return spec_; }
    ScreenControlBlock& control() { return control_; }
    std::span<char> data() { return data_; }

    // Fields of the options dialog (action O).
    Text<1> options_request_;
    Text<1> options_answer_;
    Num<4> options_help_;

private:
    void start_step();
    void act();
    void about();

    const FrameSpec& spec_;
    std::span<char> data_;
    ScreenControlBlock control_;
    char third_[54];
    bool loaded_ = false;  // the screenset was shown once by this instance
};

}  // namespace erp::frame
