// The frame every lookup window is built on, a layer over the screen frame.
//
// A lookup window is started by another program through the launcher and
// called with the caller's COMMON-AREA and the two handles. It keeps its own
// copy of that area (CALL-AREA) for handing a choice back and for opening
// further programs, copies the caller's START-MODE into its call-mode field
// for the screen, reads its settings record through CHK00194, answers the
// letters H, A, C and E (the screen frame's) and T, D and I (wait indicator
// on and off, print options), and at the end writes its settings, unloads its
// reader, leaves the launcher's table and releases its locks.
//
// A window's own file declares, as constants:
//   - its data block (a record struct whose first member `head` is a
//     WindowHead or ListWindowHead), with its size asserted;
//   - its WindowSpec (ids, versions, screenset, letters, reader, settings,
//     print), built with window_spec<Block>(...);
//   - `start_keys`: START-KEY-AREA positions copied into block fields at
//     start-up (KeyField), optional;
//   - `openings`: the programs it opens for an event (Opening: event,
//     callee, start mode, key pieces taken from the current row or from the
//     block, and positions taken back after the call), optional; each such
//     event names the step open_window in the event table;
//   - `events`: its event table (frame::events), "SOBRE" first;
//   - and the steps of its own events.
// See pgms/LKP/README.md for a worked example; list windows add the list
// kind (list_window.hpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/frame/print_submit.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::lkp {

// The head of a window's data block: the screen frame's head (message and
// help lines), the mode byte, the action letter, the event name, a counter
// the windows do not use, RESULT-CODE and two option flags.
struct WindowHead {
    frame::ScreenHead head;  //   0
    Text<1> mode;            // 130 "F" ends the loop
    Text<1> letter;          // 131
    Text<18> event;          // 132
    Num<5> counter;          // 150 not used by the windows
    Num<5> result;           // 155 RESULT-CODE
    Text<1> option1;         // 160 not used by the windows
    Text<1> option2;         // 161
};
static_assert(sizeof(WindowHead) == 162);

// The head of most list windows: one screen character between the mode
// byte and the action letter.
struct ListWindowHead {
    frame::ScreenHead head;  //   0
    Text<1> mode;            // 130
    Text<1> screen_char;     // 131 the screen's own
    Text<1> letter;          // 132
    Text<18> event;          // 133
    Num<5> counter;          // 151
    Num<5> result;           // 156
    Text<1> option1;         // 161
    Text<1> option2;         // 162
};
static_assert(sizeof(ListWindowHead) == 163);
static_assert(offsetof(ListWindowHead, letter) == 132);
static_assert(offsetof(ListWindowHead, result) == 156);

// The head of the list windows whose screen keeps ten further characters
// between the help line and the mode byte, besides the one between the mode
// byte and the action letter.
struct WideListWindowHead {
    frame::ScreenHead head;  //   0
    Text<10> screen_fields;  // 130 the screen's own
    Text<1> mode;            // 140
    Text<1> screen_char;     // 141 the screen's own
    Text<1> letter;          // 142
    Text<18> event;          // 143
    Num<5> counter;          // 161
    Num<5> result;           // 166
    Text<1> option1;         // 171
    Text<1> option2;         // 172
};
static_assert(sizeof(WideListWindowHead) == 173);
static_assert(offsetof(WideListWindowHead, letter) == 142);
static_assert(offsetof(WideListWindowHead, result) == 166);

// The user's settings record of a print window (CHK00056): the print
// options first, the window's own settings after them.
struct PrintWindowSettings {
    Text<2> print_options;  // 1-2
    Text<78> kept_3;
};
static_assert(sizeof(PrintWindowSettings) == 80);

// START-KEY-AREA and what a window hands back with it.
inline constexpr std::size_t kKeyAreaWidth = 196;
inline constexpr std::size_t kReplyWidth = 200;  // START-MODE, START-KEY-AREA, the three reply characters
inline constexpr std::size_t kReplyOffset = offsetof(CommonArea, start_mode);

// A field of the data block: where it starts and how wide it is.
struct BlockField {
    std::size_t offset = 0;
    std::size_t width = 0;
};

// Positions of START-KEY-AREA (from 1) matched with a field of the data
// block: taken at start-up, handed back by "DEVOLVE", or taken back from a
// callee's key area after an opening.
struct KeyField {
    std::size_t position = 0;  // 1 to 196
    std::size_t width = 0;
    std::size_t offset = 0;    // in the data block
};

// One piece of the key a window hands to a program it opens: bytes of the
// current row (offset within the row), of the data block, of the
// START-KEY-AREA the window was opened with (offset from 0, handed on as
// received), or a fixed text, put at a position of the callee's
// START-KEY-AREA.
struct KeyPiece {
    enum class From : char { None, Row, Block, Start, Text };
    From from = From::None;
    std::size_t offset = 0;
    std::size_t width = 0;
    std::size_t position = 0;  // 1 to 196
    std::string_view text{};   // From::Text
};
constexpr KeyPiece from_row(std::size_t offset, std::size_t width, std::size_t position) {
    return {KeyPiece::From::Row, offset, width, position};
}
constexpr KeyPiece from_block(std::size_t offset, std::size_t width, std::size_t position) {
    return {KeyPiece::From::Block, offset, width, position};
}
constexpr KeyPiece from_start(std::size_t offset, std::size_t width, std::size_t position) {
    return {KeyPiece::From::Start, offset, width, position};
}
constexpr KeyPiece fixed_text(std::string_view text, std::size_t position) {
    return {KeyPiece::From::Text, 0, text.size(), position, text};
}

// The START-MODE of an opening that hands on the window's own START-MODE.
inline constexpr char kOwnStartMode = '\x01';

inline constexpr std::size_t kMaxKeyPieces = 8;
inline constexpr std::size_t kMaxTakenBack = 4;

// A program a window opens for one of its events ("WIN-LKPW0111"): the
// callee's id, its START-MODE, the pieces of its START-KEY-AREA and what the
// window takes back from that area when the callee returns.
struct Opening {
    std::string_view event;
    std::string_view callee;
    char start_mode = ' ';
    std::array<KeyPiece, kMaxKeyPieces> keys{};
    std::array<KeyField, kMaxTakenBack> back{};
};

// Checks, when the window compiles, that every position lies within
// START-KEY-AREA and every field within the block.
constexpr bool keys_fit(std::span<const KeyField> keys, std::size_t block_size) {
    for (const KeyField& k : keys)
        if (k.width == 0 || k.position < 1 || k.position + k.width - 1 > kKeyAreaWidth ||
            k.offset + k.width > block_size)
            return false;
    return true;
}
constexpr bool openings_fit(std::span<const Opening> openings, std::size_t block_size, std::size_t row_width) {
    for (const Opening& o : openings) {
        if (o.event.empty() || o.event.size() > 18 || o.callee.size() != 8) return false;
        for (const KeyPiece& k : o.keys) {
            if (k.from == KeyPiece::From::None) continue;
            if (k.width == 0 || k.position < 1 || k.position + k.width - 1 > kKeyAreaWidth) return false;
            if (k.from == KeyPiece::From::Text) continue;
            const std::size_t within = k.from == KeyPiece::From::Row     ? row_width
                                       : k.from == KeyPiece::From::Start ? kKeyAreaWidth
                                                                         : block_size;
            if (k.offset + k.width > within) return false;
        }
        for (const KeyField& b : o.back)
            if (b.width != 0 && !keys_fit(std::span<const KeyField>(&b, 1), block_size)) return false;
    }
    return true;
}

// A print window's report: the title handed to the print options, the
// parameter file's name (for file-error reports) and the batch program.
struct PrintSpec {
    std::string_view title;           // Latin-1, "Relat\xF3rio de ..."
    std::string_view parameter_file;  // "GRLLCLFI"
    std::string_view batch_program;   // "GENI0002"
    bool prints() const { return !batch_program.empty(); }
};

// What sets one window apart in the frame.
struct WindowSpec {
    frame::FrameSpec frame;
    std::size_t call_mode = 0;     // offset of the copy of the caller's START-MODE
    std::string_view reader;       // "LKPR0017"; empty for a window without one
    bool keeps_reader = false;     // the reader stays loaded after the window ends
    bool keeps_callees = false;    // programs it opens stay loaded after they return
    bool keeps_settings = false;   // a settings record through CHK00194
    bool wait_operation_alone = false;  // the wait indicator's form without the help number
    PrintSpec print{};
};

// The WindowSpec of a window whose block is Block (its `head` a WindowHead
// or ListWindowHead): the frame's offsets come from the struct. Letters are
// those the window answers ("HACE", "HAICE", "HATDCE" ...).
template <class Block>
constexpr WindowSpec window_spec(std::string_view id, std::string_view version, std::string_view version_date,
                                 std::string_view screenset, std::string_view letters, std::size_t call_mode,
                                 std::string_view reader, std::int32_t data_version = 1) {
    WindowSpec w;
    w.frame.program_id = id;
    w.frame.version = version;
    w.frame.version_date = version_date;
    w.frame.screenset = screenset;
    w.frame.data_version = data_version;
    w.frame.block_size = sizeof(Block);
    w.frame.head_offset = offsetof(Block, head);
    w.frame.mode_offset = offsetof(Block, head.mode);
    w.frame.letter_offset = offsetof(Block, head.letter);
    w.frame.result_offset = offsetof(Block, head.result);
    w.frame.letters = letters;
    w.frame.wait_at_start = true;
    w.frame.launcher_started = true;
    w.frame.releases_locks = true;
    w.frame.ends_on_file_error = false;  // a file error is reported and the window goes on
    w.call_mode = call_mode;
    w.reader = reader;
    return w;
}

using frame::kSettingsStore;
inline constexpr std::string_view kPrintOptions = frame::kPrintOptionsWindow;

// The parts of the frame that do not depend on the window's types.
class WindowBase {
protected:
    explicit WindowBase(const WindowSpec& spec);

    // The caller's area and the handles, set by the entry.
    CommonArea* caller_ = nullptr;
    ArgView env_, conn_;
    CommonArea call_area_;         // CALL-AREA
    Text<8> program_id_;           // PROGRAM-ID, for the reader and the batch submission
    Text<2> print_options_;        // the print options, default "12"
    std::string reader_path_;      // "PGMS\LKP\LKPR0017.DLL"

    // START-KEY-AREA of CALL-AREA at a position from 1.
    char* call_key(std::size_t position) { return call_area_.start_key.data() + position - 1; }
};

template <class Self, class Block>
class LookupWindow : public frame::Screen<Self>, protected WindowBase {
    using Frame = frame::Screen<Self>;

public:
    std::span<const std::size_t> parameters() const override { return Params<415, 4, 4>::list(); }

    int run(Args args) override {
        caller_ = &field_at<CommonArea>(args[0].bytes());
        env_ = args[1];
        conn_ = args[2];
        return this->run_frame(caller_->first_call.data()[0]);
    }

protected:
    explicit LookupWindow(const WindowSpec& spec) : Frame(spec.frame, b_.bytes()), WindowBase(spec), wspec_(spec) {
        static_assert(sizeof(Block) > sizeof(WindowHead));
        if constexpr (requires { Self::start_keys; })
            static_assert(keys_fit(Self::start_keys, sizeof(Block)), "posição de chave fora da área");
    }

    Self& self() { return static_cast<Self&>(*this); }
    Block& block() { return b_; }
    const WindowSpec& window_spec() const { return wspec_; }

    // ---- hooks a window may give (CRTP: found on Self)
    // After the block was cleared: initial values other than blanks and zeros.
    void initial_values() {}
    // The settings record was found (positions 3-80; 1-2 are the print
    // options of a print window).
    void settings_found(const Text<80>&) {}
    // No settings record: the window's defaults.
    void settings_defaults() {}
    // After either: checks of what the settings gave.
    void settings_checked() {}
    // At the end: the window's fields into the record.
    void settings_to_record(Text<80>&) {}
    // The kind's load at start-up (list windows: "INICIALIZA").
    void kind_load() {}
    // After the event loop, before the end step (also after a failed
    // start, whose loop has no turn): the cursor lists close their reader's
    // statement.
    void leaving() {}

    // ---- steps a window's event table may name
    // "WIN-..." events: opens the program the `openings` table gives for
    // the event raised.
    void open_window() {
        if constexpr (requires { Self::openings; }) {
            for (const Opening& o : Self::openings)
                if (this->event_is(o.event)) {
                    open(o);
                    return;
                }
        }
    }

    // ---- services
    // The row of the rows area that the current row names, or nothing when
    // the number lies outside 1 to the number of rows (the list kind gives
    // it; other kinds have no rows).
    std::optional<std::span<char>> current_row() { return self().row_of_current(); }
    std::optional<std::span<char>> row_of_current() { return std::nullopt; }

    // Opens a program: the launcher's start, CALL-AREA, the call, the unload
    // and what comes back. A row piece with no current row opens nothing.
    void open(const Opening& o) { open_keyed(o.callee, o.start_mode, o.keys, o.back); }

    // The same for a callee known only when the window runs (a consult
    // chosen from a list): its START-MODE (kOwnStartMode: the window's own),
    // the pieces of its key and the positions taken back.
    void open_keyed(std::string_view callee, char start_mode, std::span<const KeyPiece> keys,
                    std::span<const KeyField> taken_back = {}) {
        std::span<char> row;
        for (const KeyPiece& k : keys)
            if (k.from == KeyPiece::From::Row) {
                auto r = current_row();
                if (!r) return;
                row = *r;
                break;
            }
        auto fill = [&] {
            call_area_.start_mode.data()[0] = start_mode == kOwnStartMode ? caller_->start_mode.data()[0] : start_mode;
            for (const KeyPiece& k : keys) {
                const char* from = nullptr;
                switch (k.from) {
                    case KeyPiece::From::None: continue;
                    case KeyPiece::From::Row: from = row.data() + k.offset; break;
                    case KeyPiece::From::Block: from = b_.data() + k.offset; break;
                    case KeyPiece::From::Start: from = caller_->start_key.data() + k.offset; break;
                    case KeyPiece::From::Text: from = k.text.data(); break;
                }
                std::memcpy(call_key(k.position), from, k.width);
            }
        };
        auto back = [&] {
            for (const KeyField& b : taken_back)
                if (b.width != 0) std::memcpy(b_.data() + b.offset, call_key(b.position), b.width);
        };
        open_program(callee, fill, back);
    }

    // The launcher's "I" for target; then CALL-AREA from the caller's area,
    // fill() for the callee's fields, the call, the unload, taken() for
    // what comes back. RESULT-CODE ends "00000" whether the launcher
    // refused (it has shown why) or not.
    template <class Fill, class Taken>
    void open_program(std::string_view target, Fill fill, Taken taken) {
        this->::erp::frame::ScreenProgram::open_program(target, *caller_, call_area_, !wspec_.keeps_callees, fill, taken);
    }

    // The reader's call of a window: its path, loaded until the end step.
    const std::string& reader_path() const { return reader_path_; }

    // Calls the reader with the arguments a kind gathered (operation,
    // fields, rows ...) followed by the reader tail every window hands on:
    // PROGRAM-ID, company, unit, database type and the two handles.
    void call_reader(std::vector<ArgView>& args) {
        args.push_back(arg(program_id_));
        args.push_back(arg(caller_->company));
        args.push_back(arg(caller_->unit));
        args.push_back(arg(caller_->database_type));
        args.push_back(env_);
        args.push_back(conn_);
        Registry::instance().call(reader_path_, Args(args.data(), args.size()));
    }

    // Wait indicator with the help number 2286 in the block's help field,
    // or, for a window whose spec says so, the form with the operation
    // alone (the help field untouched, the routine left loaded).
    void wait(bool on) {
        if (wspec_.wait_operation_alone) return this->wait_indicator(on, false);
        if (on) this->head().help_number.set(Decimal(frame::kWaitHelp));
        this->wait_indicator(on);
    }

    Block b_;

private:
    frame::SessionView session() override {
        return {arg(caller_->user_id), arg(caller_->database_type), env_, conn_};
    }

    void reset() override {
        b_ = Block{};
        this->settings_.clear();
        this->settings_code_.clear();
        print_options_.clear();
        self().initial_values();
        // CALL-AREA is the caller's area; the screen sees its START-MODE.
        call_area_ = *caller_;
        b_.data()[wspec_.call_mode] = caller_->start_mode.data()[0];
    }

    void start() override {
        if constexpr (requires { Self::start_keys; })
            for (const KeyField& k : Self::start_keys)
                std::memcpy(b_.data() + k.offset, caller_->start_key.data() + k.position - 1, k.width);
        if (wspec_.keeps_settings) read_settings();
        self().kind_load();
    }

    void read_settings() {
        if (!this->ok()) return;
        if (this->::erp::frame::ScreenProgram::read_settings()) {
            if (wspec_.print.prints()) print_options_ = as_record<PrintWindowSettings>(this->settings_).print_options;
            self().settings_found(this->settings_);
        } else {
            if (wspec_.print.prints()) print_options_.set("12");
            self().settings_defaults();
        }
        self().settings_checked();
    }

    void save_settings() override {
        if (!wspec_.keeps_settings) return;
        if (wspec_.print.prints()) as_record<PrintWindowSettings>(this->settings_).print_options = print_options_;
        self().settings_to_record(this->settings_);
        this->write_settings();
    }

    void end_step() override {
        self().leaving();
        save_settings();
        if (!reader_path_.empty() && !wspec_.keeps_reader) cancel(reader_path_);
        this->launcher_end();
        this->release_locks();
    }

    void on_other(char letter) override {
        switch (letter) {
        case 'T': wait(true); break;
        case 'D': wait(false); break;
        case 'I':
            if (wspec_.print.prints()) print_options();
            break;
        default: break;
        }
    }

    // Letter "I": the print-options program with the options, the window's
    // id and the report title; the two characters come back the same way.
    void print_options() {
        open_program(
            kPrintOptions,
            [&] { frame::print_choice_given(call_area_, print_options_, program_id_.view(), wspec_.print.title); },
            [&] { frame::print_choice_taken(call_area_, print_options_); });
    }

    const WindowSpec& wspec_;
};

}  // namespace erp::lkp
