// The frame every screen program is built on.
//
// A screen program prepares its screen, runs the screen manager's event loop,
// turns each returned action letter and event name into one of its steps,
// shows a non-zero result code as its message text, and tidies up at the end.
// The frame does all of that once; a program derives from Screen<Self>, gives
// its FrameSpec (ids, versions, where its fields sit in its data block) and
// one event table, and overrides the steps it has:
//
//   class GENP0001 : public frame::Screen<GENP0001> {
//   public:
//       GENP0001() : Screen(kSpec, s_.bytes()) {}
//       int run(Args args) override { ...; return run_frame(first_call_flag); }
//   private:
//       void reset() override { ... }                 // start step 1
//       void start() override { ... }                 // R "PRINCIPAL"
//       void user_read() { ... }
//       void store() { ... }
//   public:
//       static constexpr auto events = frame::events<GENP0001>({
//           {'C', "SOBRE", &GENP0001::about},
//           {'C', "MATRICULA", &GENP0001::user_read},
//           {'P', "WIN-GENP0001", &GENP0001::store},
//       });
//   };
//   ERP_REGISTER_SCREEN(GENP0001, kSpec, "PGMS\\GEN\\GENP0001.DLL");
//
// The table comes after the steps it names. Its names are checked when the
// program compiles: at most 18 characters, no blanks at either end, never
// twice for one letter; its letters are C (callbacks), P (saves and runs),
// R (reads other than "PRINCIPAL", which is the frame's start step) and B
// (lock releases: a program with B entries releases what its steps say,
// and a B name in none of them does nothing; without B entries the frame
// releases the lock of the table the event names). Up to kMaxEvents
// entries; an event is looked up from the first entry to the last. The
// other letters are the frame's (H, A, O, E) or go to on_other() (I, L).
//
// The frame also keeps a program's settings record (read_settings at the
// start, write_settings at the end: CHK00194 per user and program, or
// CHK00056 per user, program, company and unit) and opens further programs
// through the launcher with a copy of the common area (open_program),
// unloading them after the call when asked. A program started with a key
// takes START-MODE, START-KEY-AREA and the reply bytes of its caller's area
// into its own copy at the start (take_start_area), START-MODE also into its
// start-mode field.
//
// Letters T and D, where a program handles them, switch the wait indicator
// on and off in the program's form (FrameSpec::wait_form).
//
// Steps leave their message number in RESULT-CODE (set_result); the frame
// shows its text in the message line after every action, until a step sets
// the code again.
//
// A connection to the server lost during a step is opened again after it
// (restore_connection), for every program alike; a check or save that met
// the lost connection then runs once more on what the person had typed, so
// one F5 reconnects and saves (act_once_connected).
//
// A step that works for long (or one of a long chain of events) reports its
// count with progress(); the frame passes it on to the screen at most every
// 100 ms, with the wait indicator. While a statement waits on the database
// longer than 300 ms the wait indicator shows too (runtime/db/wait_hook).
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/frame/lookups.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/session_tail.hpp"
#include "pgms/frame/run_ended.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::files {
class FileStatus;
}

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

// The mode byte, the action letter and the event name, in this order, as
// most programs keep them. A program whose letter does not follow the mode
// byte directly keeps the three fields on their own.
struct ScreenAction {
    Text<1> mode;     // " " running, "F" end
    Text<1> letter;   // action letter
    Text<18> event;   // event name
};
static_assert(sizeof(ScreenAction) == 20);

inline constexpr std::size_t kEventWidth = 18;
// The most entries one event table may have.
inline constexpr std::size_t kMaxEvents = 160;
using EventName = Text<kEventWidth>;

// A field a save needs: the C event of its check, its name in messages
// (UTF-8, capitals), where its value stands in the data block and the
// description beside it (width 0: none), which a refusal of the check
// clears, so that no description stays beside a code it does not name.
struct RequiredField {
    std::string_view event;
    std::string_view label;
    std::size_t offset = 0;
    std::size_t width = 0;
    std::size_t described_offset = 0;
    std::size_t described_width = 0;
};

// A field of block B a save needs, by its check, its name and its member;
// the second form with the description member beside the code.
#define ERP_REQUIRED_FIELD(B, event, label, field) \
    ::erp::frame::RequiredField { event, label, offsetof(B, field), sizeof(B::field) }
#define ERP_REQUIRED_CODE(B, event, label, code, name)                                  \
    ::erp::frame::RequiredField {                                                      \
        event, label, offsetof(B, code), sizeof(B::code), offsetof(B, name), sizeof(B::name) \
    }

// The fields a register screen's save needs, by screenset, as each screen
// publishes them when it starts (the same list every time): the catalogue
// of screens walks them to prove, on every register screen, that a save
// with one of them cleared is refused and named. Spans of the screens'
// own constant tables.
void publish_required_fields(std::string_view screenset, std::span<const RequiredField> fields);
// Those of a screenset; empty when its screen published none.
std::span<const RequiredField> published_required_fields(std::string_view screenset);

// One entry of a program's event table: the action letter, the event name
// and the step it runs.
template <class Self>
struct Event {
    char letter;
    std::string_view name;
    void (Self::*step)();
};

// A program's event table, checked when it is built (see events()).
template <class Self, std::size_t N>
struct EventTable {
    std::array<Event<Self>, N> entries;
};

// Builds an event table at compile time. More than kMaxEvents entries, a
// name that is empty, longer than 18 characters or with a blank at either
// end, a letter other than C, P, R or B, an R entry for "PRINCIPAL" (the
// frame's start step) or a name given twice for one letter stops the
// compilation here.
template <class Self, std::size_t N>
consteval EventTable<Self, N> events(const Event<Self> (&list)[N]) {
    if (N > kMaxEvents) throw "tabela de eventos com entradas demais";
    EventTable<Self, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        const Event<Self>& e = list[i];
        if (e.name.empty() || e.name.size() > kEventWidth) throw "nome de evento vazio ou com mais de 18 caracteres";
        if (e.name.front() == ' ' || e.name.back() == ' ') throw "nome de evento com brancos nas pontas";
        if (e.letter != 'C' && e.letter != 'P' && e.letter != 'R' && e.letter != 'B')
            throw "letra de evento fora de C, P, R e B";
        if (e.letter == 'R' && e.name == "PRINCIPAL") throw "R PRINCIPAL é o passo de início do frame";
        for (std::size_t j = 0; j < i; ++j)
            if (list[j].letter == e.letter && list[j].name == e.name) throw "evento repetido na tabela";
        table.entries[i] = e;
    }
    return table;
}

// Where a program keeps its settings record.
enum class SettingsStore : std::uint8_t {
    user_program,  // CHK00194: one record per user and program
    company_unit,  // CHK00056: one record per user, program, company and unit
    none,          // no settings record: nothing read, nothing written
};

// The wait indicator's form: STDR0043 with the operation and help number
// 2286, unloaded after it is switched off; or with the operation alone,
// staying loaded.
enum class WaitForm : std::uint8_t { with_help, operation_alone };

// What sets one screen program apart from another in the frame.
struct FrameSpec {
    std::string_view program_id;    // "GENP0001"
    std::string_view version;       // "01.02"
    std::string_view version_date;  // "14/10/21"
    std::string_view screenset;     // "PGMS\\GEN\\GENP0001"
    std::int32_t data_version = 0;  // fixed when the screenset was generated
    std::size_t block_size = 0;     // length of the data block
    std::size_t head_offset = 0;    // where the ScreenHead starts
    std::size_t mode_offset = 0;    // the mode byte
    std::size_t letter_offset = 0;  // the action letter, after or before the mode byte; the event name follows it
    std::size_t result_offset = 0;  // RESULT-CODE, digits 5
    std::size_t start_mode_offset = 0;  // the start-mode field take_start_area fills; 0: none
    std::string_view letters;       // action letters the program handles
    SettingsStore settings_store = SettingsStore::user_program;
    WaitForm wait_form = WaitForm::with_help;  // at the start and for T and D
    bool wait_at_start = true;      // wait indicator around the start step
    bool launcher_started = true;   // ends with the launcher's "E"
    bool releases_locks = true;     // ends by releasing its record locks
    bool ends_on_file_error = true; // a file error ends the program
    bool any_read_restarts = false; // R with any event name runs the start step again
    // Every R runs between the wait indicator's on and off (the load step of
    // the purchasing screens), and the wait's help number 2286 stays in the
    // head's HELP-NUMBER until the screen sets another.
    bool load_step_waits = false;
    std::size_t flags_offset = 0;   // the screen's field flags, blanked at start and before saves
    std::size_t flags_count = 0;    // how many (one byte each); 0: none
};

// The session a program's outside calls run under: USER-ID (text 15),
// database type (text 15) and the two handle fields (binary 4); company
// (text 2) and unit (text 8) for the programs whose settings are kept per
// company and unit.
struct SessionView {
    ArgView user, database_type, env, conn;
    ArgView company{}, unit{};
};

// Thrown after the start step or an action when the session's connection
// was lost and could not be opened again: the session is over (its
// connection closed) and the run ends, as RunEnded ends it; what() is the
// lost connection's message (UTF-8).
class ConnectionGone : public RunEnded {
public:
    using RunEnded::RunEnded;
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

// Call paths of the routines the frame uses (screen_frame.cpp names them
// from the catalogue in routines/, so that this header, which every screen
// program reads, does not include the catalogue).
extern const std::string_view kLauncher;          // STDR0038
extern const std::string_view kMessageText;       // STDR0029
extern const std::string_view kHelpText;          // STDR0023
extern const std::string_view kMessageBox;        // STDR0030
extern const std::string_view kWaitIndicator;     // STDR0043
extern const std::string_view kHelpViewer;        // STDR0001
extern const std::string_view kOptions;           // STDR0034
extern const std::string_view kAbout;             // STDR0035
extern const std::string_view kFileError;         // STDR0028
extern const std::string_view kLockRelease;       // DA019R01
extern const std::string_view kSettingsStore;     // CHK00194
extern const std::string_view kUnitSettingsStore; // CHK00056
extern const std::string_view kRecordLock;        // CHK00250

// The message line once a lost connection was opened again (Latin-1).
inline constexpr std::string_view kConnectionRestoredText = "Conex\xE3o com o banco de dados restabelecida";
// The question when the server did not answer on any try, and the message
// line when the person chose to go on without it (Latin-1).
inline constexpr std::string_view kConnectionRetryText =
    "Conex\xE3o com o banco de dados perdida: o servidor n\xE3o responde. Tentar de novo?";
inline constexpr std::string_view kConnectionStillLostText =
    "Sem conex\xE3o com o banco de dados: a pr\xF3xima a\xE7\xE3o tenta de novo";

// The question when the person leaves a screen with changes not saved
// (Latin-1).
inline constexpr std::string_view kLeaveUnsavedText =
    "Existem altera\xE7\xF5""es n\xE3o gravadas. Sair sem gravar?";

// The event a window's Esc raises before it goes back to the window below
// (a sub-form to the form that opened it): every screen program answers it
// in the frame, which asks first when a value typed in the window differs
// from what the program showed there (kLeaveUnsavedText); the program's
// own steps never see it.
inline constexpr std::string_view kWindowBackEvent = "VOLTA-JANELA";

inline constexpr int kWaitHelp = 2286;       // "Aguarde ! Programa em Processamento"
inline constexpr int kHelpConfirmDelete = 1648;  // "Confirma a Exclusão ?"
// The least time between two progress reports to the screen.
inline constexpr std::chrono::milliseconds kProgressInterval{100};

// What a committed save in mode "I", "A" or "E" did to what it names
// (UTF-8): "OPERAÇÃO 00010 DA OP 0000000501 INCLUÍDA"; `ending` agrees the
// participle with the name ("O", "A", "OS", "AS").
inline std::string saved_words(std::string_view what, char mode, std::string_view ending = "O") {
    std::string out(what);
    out += mode == 'I' ? " INCLUÍD" : mode == 'A' ? " ALTERAD" : " EXCLUÍD";
    return out + std::string(ending);
}
// What a delete the user did not confirm left (UTF-8), the reason first so
// that the message line never cuts it.
inline std::string unconfirmed_words(std::string_view what, std::string_view ending = "O") {
    return "EXCLUSÃO NÃO CONFIRMADA: " + std::string(what) + " MANTID" + std::string(ending);
}

// The screen manager's layout of a program (its head, mode byte, letter and
// event name) and the events it answers: every (letter, name) of its table,
// R "PRINCIPAL" when it handles R, and an empty name for every other letter
// it handles (those take any event name). A letter of the table that the
// spec does not list is a programming error: std::logic_error. Registering
// the same again is harmless.
void register_screen(const FrameSpec& spec, std::vector<screen::EventDef> table);

class ScreenProgram : public Program {
protected:
    // data: the program's own data block, spec.block_size bytes, living as
    // long as the program.
    ScreenProgram(const FrameSpec& spec, std::span<char> data);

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
    // O: the options dialog with the frame's option fields.
    virtual void on_options();
    // A letter of spec.letters that neither the frame nor the event table
    // knows: T and D switch the wait indicator on and off in the FrameSpec's
    // form; others (I, L) do nothing unless the program says.
    virtual void on_other(char letter);
    // A is offered only while this holds (the login: a connection is open).
    virtual bool help_viewer_allowed() const { return true; }
    // The key of the record whose lock B releases (blank by default).
    virtual std::string_view lock_key() const { return {}; }
    // The session for the outside calls, and for the launcher's "E".
    virtual SessionView session() = 0;
    virtual SessionView launcher_session() { return session(); }
    // After every action, before its message is shown: the register
    // screens keep what their checks refused here.
    virtual void after_action(char /*letter*/) {}
    // What a "Registro não cadastrado" of an action other than a field's
    // check is about, when the action left no words of its own (UTF-8,
    // "APONTAMENTO R PRENSA-01 NÃO GRAVADO"); empty leaves the bare text.
    // A field's check is named after the field the event came from.
    virtual std::string refusal_subject(char /*letter*/) { return {}; }
    // The screen's field flags (FrameSpec::flags_offset, flags_count) to
    // blanks: the frame does it at the start, a save before it writes.
    void blank_field_flags();
    // The end step: settings, launcher "E", record locks. Executables
    // replace it with their session end.
    virtual void end_step();
    virtual void save_settings() {}

    // ---- steps of the frame a table may name
    // The about box with the version text, version date and program id
    // (C "SOBRE").
    void about();
    // The mode byte becomes "F": the loop ends after this action.
    void end_screen() { mode().set("F"); }
    // The mode byte says the loop ends after this action.
    bool screen_ended() { return mode() == "F"; }

    // ---- services of the frame
    ScreenHead& head();
    Text<1>& mode();
    Text<1>& letter();
    EventName& event();
    Num<5>& result();
    bool ok() { return succeeded(result()); }
    void set_result(int message);
    // A message number with words of the program's own (UTF-8) that name
    // what the message is about ("SÉRIE 003 NÃO CADASTRADA"): the message
    // line shows them in place of the number's text while RESULT-CODE still
    // holds that number after the action.
    void set_result(int message, std::string_view own_words);
    // The message line of RESULT-CODE says what it is about: a refusal
    // without words of its program's own gets the field's name (and its
    // value, when one is typed) before the message's text, "ATIVIDADE 999:
    // Registro não cadastrado" (UTF-8, cut to the message line).
    void name_in_message(std::string_view label, std::string_view value);
    // The field of the data block the action's refusal is about (a view of
    // the field's bytes in the block; any other view names none): when a
    // save (P) ends refused with the message it was named for, the screen
    // puts the cursor on that field. refused_check() says it for the
    // fields a save needs, and name_in_message() for a value that stands
    // in the data block; a step that refuses otherwise may say it here.
    void refusal_about(std::string_view field);
    // The refusal refusal_about() named in a check (C) is a save's: the
    // check is one the save runs before it writes (a line's checks, run
    // for every line by the header's save), so the cursor goes to the
    // field as after a refused save, in the window that shows it.
    void refusal_of_save();
    // The event name compared with a name over its 18 characters.
    bool event_is(std::string_view name) { return event() == name; }

    // A save refused because another user changed the record since the
    // screen loaded it: the block holds what the person typed; `loaded` is
    // the record as the reader filled the block at the load and `now` as
    // it fills it from the record as it stands. Every field of the screen
    // the other user changed takes the other user's value where the person
    // left it as loaded, and also where both changed it (shown to be looked
    // at); every other field keeps what was typed. The head and the action
    // fields stay. Gives the labels (UTF-8; the field's name where the
    // description gives none) of the fields both changed.
    std::vector<std::string> merge_other_change(std::span<const char> loaded, std::span<const char> now);

    // The screenset again with control letter "C": after any call of a
    // program that shows windows of its own.
    void continue_screen();
    // The wait indicator with help text 2286 on, or off (and unloaded).
    // Without the help number: the routine's form with the operation alone,
    // which stays loaded.
    void wait_indicator(bool on, bool with_help_number = true);
    // The message text of a number in a message box.
    void message_box(int message);
    void message_box(Num<5>& number);
    // Words of the program's own (UTF-8, up to the box's 62 characters) in
    // a message box: a warning that stops nothing.
    void message_box(std::string_view words);
    // The message text of RESULT-CODE into the message line.
    void show_result();
    // A delete asks once, "Confirma a Exclusão ?": true when answered yes.
    // Any other answer leaves RESULT-CODE 3 with the words given, what was
    // not deleted (UTF-8).
    bool confirm_delete(std::string_view declined_words);
    // What a committed save did, in the message line (UTF-8).
    void say(std::string_view words);
    // The data block as the start step left it, but for the head and the
    // action fields (mode, letter, event name, RESULT-CODE): after a
    // committed delete nothing of what was deleted stays on screen.
    void clear_to_start();
    // The screen holds a record as stored: loaded for the key typed, or
    // made ready as new. After the action, what its fields hold is what
    // leaving the screen compares with (a key typed to load a record is no
    // change to lose), until a save (P) that ends without a refusal takes
    // what they hold then. A check or read that puts "A" or "I" into the
    // mode byte and every other read (R) mark it by themselves;
    // clear_to_start(), a delete that passed (a save in mode "E") and the
    // start step leave the screen holding none. A screen that holds no
    // record (a list, a consult, a report's parameters) never asks before
    // it is left.
    void mark_unchanged() { unchanged_marked_ = true; }
    // What the person typed into the field is no change to lose: held as
    // stored from the end of this action, so leaving asks nothing about it.
    // A field that only chooses what the screen shows (which text, which
    // page), a value the program took into what the screen keeps for its
    // save (a row of a list saved whole later), a key that found what the
    // window holds.
    void not_a_change(std::span<const char> field) {
        shown_only_.emplace_back(static_cast<std::size_t>(field.data() - data_.data()), field.size());
    }
    // What the person typed into `typed` was taken into `into`, a row of a
    // list the screen saves whole later (a line window's correction):
    // leaving the window asks nothing about the typed field, as
    // not_a_change; a leaving that gives up what the screen holds (its
    // first event is the program's own, such as the release of the
    // record's locks, not only the frame's "VOLTA-JANELA"; or the close)
    // asks while `into` holds another value than it held before it was
    // first taken into, until a load, a save or a clear. Answered yes,
    // `into` gets that value back. `typed` may be empty: a value the step
    // changed as it took the typing (the row's error mark).
    void kept_for_save(std::span<const char> typed, std::span<const char> into);
    // Before a step writes over fields typed in the window on screen
    // (another row shown in a line window): when one of them holds another
    // value than what is stored, asks as leaving does (kLeaveUnsavedText).
    // True when none differs, or when answered yes (the fields hold what
    // is stored again, for the step to write over); false when answered
    // no: the typing stays and the step writes nothing.
    bool typing_given_up(std::initializer_list<std::span<const char>> fields);
    // Before a step reads the record on screen anew over what the screen
    // holds (a reload of the same record): when a typed field or a value
    // kept for the save (kept_for_save) holds another value than what is
    // stored, asks as leaving does (kLeaveUnsavedText). True when none
    // differs, or when answered yes (the typed fields and the kept values
    // hold what is stored again, for the step to read over); false when
    // answered no: everything stays as it is and the step reads nothing.
    bool changes_given_up();
    // The key typed names nothing the screen may hold (its load refused):
    // the screen holds no record, and what was typed is nothing to lose.
    void mark_no_record() { record_dropped_ = true; }
    // Held at the start of a step that loads what the key typed names (a
    // record, or the next part of a key of several fields): the screen
    // holds it as stored when the step ends without a refusal, and holds
    // none when it refused.
    class LoadingStep {
    public:
        explicit LoadingStep(ScreenProgram& program) : program_(program) {}
        ~LoadingStep() {
            if (program_.ok()) program_.mark_unchanged();
            else program_.mark_no_record();
        }
        LoadingStep(const LoadingStep&) = delete;
        LoadingStep& operator=(const LoadingStep&) = delete;

    private:
        ScreenProgram& program_;
    };
    // How far a long step (or a long chain of events) got: the screen shows
    // the count with the wait indicator, and the data block as it stands,
    // at most every kProgressInterval.
    void progress(long long count);

    // Runs body and tells whether the database refused one of its
    // statements (the refusal has been reported through STDR0015 already):
    // for the routines that answer "not found" when they could not read.
    bool database_refused(const std::function<void()>& body);

    // Asks the launcher (operation "I") to start target. Empty when it
    // refuses (it has shown why); the program's RESULT-CODE is untouched.
    std::optional<Launch> launch(std::string_view target);

    // After a file-handler call: a status beginning with "3" or "9", other
    // than "9D", is reported through the file-error routine. The program
    // then ends at once (FileAbort, caught by run_frame) unless its spec
    // keeps it running; then the result is true. False for a good status.
    bool file_failed(std::string_view logical_name, const files::FileStatus& status);

    // The launcher's "E" and the release of this program's record locks:
    // the pieces of end_step(), for programs that arrange their own.
    void launcher_end();
    void release_locks();
    // The locks of this user and program on each table named, in order
    // (DA019R01 operation "2"), all with the same key (blank by default).
    void release_tables(std::initializer_list<std::string_view> tables, std::string_view key = {});

    // START-MODE, START-KEY-AREA and the three reply bytes (bytes 215-414)
    // of the caller's area into the same bytes of the program's own copy,
    // and START-MODE into the start-mode field of the data block when the
    // spec names one.
    void take_start_area(const CommonArea& caller, CommonArea& own);

    // The settings record of this user and program (CHK00194), or of this
    // user, program, company and unit (CHK00056, spec.settings_store); a
    // program without a store (SettingsStore::none) reads nothing (false,
    // RESULT-CODE as it was) and writes nothing. read: found
    // gives true and remembers operation "A"; not found sets RESULT-CODE
    // back to "00000", remembers "I" and gives false. Nothing is read while
    // RESULT-CODE is not "00000". write: the record with the remembered
    // operation; its result is not the program's.
    bool read_settings();
    void write_settings();
    Text<80> settings_;       // USER-SETTINGS-RECORD
    Text<1> settings_code_;   // "A" found at start, "I" not found

    // Opening a program: the launcher's "I" for target; RESULT-CODE then
    // "00000" whether it refused (it has shown why) or not. Started:
    // call_area becomes a copy of own (the program's COMMON-AREA) with the
    // returned path, "N", first-call "S" and START-MODE, START-KEY-AREA and
    // its tail blank; fill() sets the callee's fields, the callee is called
    // with call_area and the handles, unloaded when `unload` holds, and
    // taken() takes back what it handed over. A callee that leaves its
    // reply bytes (START-MODE, START-KEY-AREA, the tail) as they were given
    // picked nothing: taken() is not run, so the fields stay as they were. A program the launcher knows
    // but this installation cannot call is taken off the launcher's table
    // again and gives "Opção Inválida". False when nothing was called.
    bool open_program(std::string_view target, const CommonArea& own, CommonArea& call_area, bool unload,
                      const std::function<void()>& fill, const std::function<void()>& taken);
    // call_area as a copy of own for a callee at path (see open_program).
    static void prepare_call_area(CommonArea& call_area, const CommonArea& own, std::string_view path);

    const FrameSpec& spec() const { return spec_; }
    ScreenControlBlock& control() { return control_; }
    std::span<char> data() { return data_; }

    // Fields of the options dialog (action O).
    Text<1> options_request_;
    Text<1> options_answer_;
    Num<4> options_help_;

private:
    // Runs the step of the event table for this letter and the event name
    // in the data block; false when the table has none.
    virtual bool run_event(char letter) = 0;
    // Whether the event table has an entry with this letter.
    virtual bool has_letter(char letter) const = 0;

    void start_step();
    // After the start step and every action: a connection to the server
    // lost meanwhile (reported once, when it was lost) is opened again
    // (db::restore: bounded tries under the wait indicator) and the
    // session takes its row and record locks again; the data block keeps
    // what the user typed. The message line
    // says the connection is back. When the server does not answer, the
    // person is asked whether to try again; otherwise the screen stays as
    // it is and the next action tries again. Only when the session's locks
    // are another's now is the connection closed and ConnectionGone ends
    // the run.
    // True when the connection is there (never lost, or opened again).
    bool restore_connection();
    // The action of the letter on screen. When it met a lost connection
    // (C or P: a check or a save) and no commit of it went unanswered, the
    // connection is opened again, the block put back as the screen handed
    // it over and the action run once more: F5 after a server restart
    // reconnects and saves in one step. Says whether it opened the
    // connection again, or tried and the server still does not answer (the
    // person was asked already), or did not try.
    enum class Reconnect : std::uint8_t { not_tried, restored, still_lost };
    Reconnect act_once_connected();
    void settings_call(Text<1>& operation);
    // A message saying something is not registered ("Registro não
    // cadastrado", "Código ou Tabela de ... não cadastrada", ...) that the
    // action left without words of its own names what it is about: after
    // a field's check, the code typed ("99: Código ou Tabela de Situação
    // Tributária não cadastrada"), with the field's label where the text
    // does not name the register or no code was typed ("FORNECEDOR
    // 11222333000181: Registro não cadastrado"); after any other action,
    // refusal_subject(). The message number stays as it is.
    void name_refusal(char letter);
    void act();
    void database_wait(bool waiting);
    // After the screen call: the entry fields the person changed on it
    // (typed, or picked from a list: the front end's take_typed), noted
    // until the screen next holds what is stored.
    void note_typed();
    // After an action that ran a list window which handed a choice back
    // (screen::pick_noted): the entry fields the choice changed are the
    // person's, as if typed, so that what the action wrote there is not
    // taken as stored and leaving asks about it. `handed` is the block as
    // the screen handed it over.
    void note_picked(const std::vector<char>& handed);
    // After an action: a marked action (mark_unchanged), a check or read
    // that put "A" or "I" into the mode byte (a load, or a new record made
    // ready), a read, a clear and a save without a refusal make what the
    // block holds what leaving compares with, and forget what was typed;
    // after any other action, what the program wrote into a field not
    // typed since is taken as stored too (values are compared, not keys).
    // handed_mode: the mode byte as the screen handed the block back.
    void keep_program_writes(char letter, char handed_mode);
    // Whether a field the person changed holds something else than the
    // screen held as stored (typed back as it was, it is no change).
    // Only those of the window's fields, when one is named.
    bool unsaved_changes(const std::vector<screen::FieldDef>* window = nullptr);
    // The screen that holds a record, left by the person (the first event
    // of a key that closes it, Esc: most often the release of its locks, or
    // the close itself) with unsaved changes, asks once; answered no,
    // nothing of the leaving runs (the front end drops the rest of its
    // steps, the mode byte goes back to what it held when the screen was
    // shown: shown_mode) and the screen stays with what was typed. False
    // then. An Esc that goes back from a window of the form
    // (screen::leaving_back) asks when a field typed in that window
    // (screen::leaving_window) differs from what is stored, record or none;
    // answered yes, those fields get their stored values back.
    bool leave_confirmed(char shown_mode);
    // The typed fields of the window back to what the screen holds as
    // stored, none of them noted any more.
    void give_up_typing(const std::vector<screen::FieldDef>& window);
    // Before an action: what the typed fields hold as the screen handed
    // them over (keep_program_writes sees which the action wrote over).
    void note_handed_typing();

    const FrameSpec& spec_;
    std::span<char> data_;
    ScreenControlBlock control_;
    char third_[54];
    bool loaded_ = false;  // the screenset was shown once by this instance
    Text<62> wait_text_;   // the wait indicator's help text
    Num<5> own_words_for_;    // the message number own_words_ are for
    Text<62> own_words_;      // set_result's own words, Latin-1
    std::atomic<bool> waiting_{false};  // the program's wait indicator is on
    std::optional<std::chrono::steady_clock::time_point> last_progress_;
    std::vector<char> fresh_;  // the data block as the start step left it
    std::vector<char> unchanged_;  // the block as stored: what leaving compares the fields typed with
    std::vector<screen::FieldDef> changed_;  // the entry fields the person changed since
    std::vector<std::pair<screen::FieldDef, std::vector<char>>> handed_typing_;  // note_handed_typing
    bool unchanged_marked_ = false;  // the action loaded a record (mark_unchanged)
    bool holds_record_ = false;      // a record is on screen, loaded or made ready as new
    bool restarted_ = false;         // the action ran the start step
    bool cleared_ = false;           // the action cleared the screen to its start
    bool record_dropped_ = false;    // the action refused to load the key typed (mark_no_record)
    std::vector<std::pair<std::size_t, std::size_t>> shown_only_;  // not_a_change: offset, width
    bool leave_answered_ = false;    // the person said to leave: the leaving's further events ask no more
    // kept_for_save: where a typed value went (offset) and what it held before.
    std::vector<std::pair<std::size_t, std::vector<char>>> kept_;
    // Whether a value kept for the save differs from what it held before.
    bool kept_changed() const;
    // Every value kept for the save back to what it held before, none kept.
    void give_up_kept();
    // refusal_about: the field's offset and width, and the message it was
    // named for (a later, different refusal is not about it).
    struct RefusalField {
        std::size_t offset = 0, width = 0;
        Num<5> message;
        bool of_save = false;  // refusal_of_save: after a check as well
    };
    std::optional<RefusalField> refusal_field_;
    // After a save that refused: the field its refusal is about, for the
    // screen's cursor.
    void point_at_refusal(char letter);
};

// The base of every screen program: the frame with the program's event
// table, Self::events (see events()).
template <class Self>
class Screen : public ScreenProgram {
public:
    // The program's events as the screen descriptions see them.
    static std::vector<screen::EventDef> table_events() {
        std::vector<screen::EventDef> out;
        for (const auto& e : Self::events.entries) out.push_back({e.letter, std::string(e.name)});
        return out;
    }

protected:
    Screen(const FrameSpec& spec, std::span<char> data) : ScreenProgram(spec, data) {
        register_screen(spec, table_events());
    }

    // The step of the event table for this letter and the event name in
    // the data block, run; false when the table has none.
    bool run_event(char letter) override {
        const EventName& name = event();
        for (const auto& e : Self::events.entries) {
            if (e.letter == letter && name == e.name) {
                (static_cast<Self&>(*this).*e.step)();
                return true;
            }
        }
        return false;
    }

    // The checks of the fields a save needs, run again before it writes,
    // in order, each with RESULT-CODE cleared as when the field is left;
    // the event name on screen stays the save's. The first refusal stops
    // them: it stays in RESULT-CODE, named after its field, the field's
    // description is cleared and the field is returned; nullptr when all
    // passed (RESULT-CODE "00000").
    const RequiredField* recheck(std::span<const RequiredField> fields) {
        const EventName save_event = event();
        for (const RequiredField& f : fields) {
            event().set(f.event);
            set_result(0);
            run_event('C');
            event() = save_event;
            if (ok()) continue;
            refused_check(f);
            return &f;
        }
        return nullptr;
    }
    // A check of the field refused: its description cleared, the refusal
    // named after it (and about it: a refused save puts the cursor there).
    void refused_check(const RequiredField& f) {
        if (f.described_width) std::memset(data().data() + f.described_offset, ' ', f.described_width);
        name_in_message(f.label, required_value(f));
    }
    std::string_view required_value(const RequiredField& f) {
        return f.width ? std::string_view(data().data() + f.offset, f.width) : std::string_view{};
    }

private:
    bool has_letter(char letter) const override {
        for (const auto& e : Self::events.entries)
            if (e.letter == letter) return true;
        return false;
    }
};

// Registers a screen program's layout and events at start-up, so that the
// screen descriptions can be checked against them before it first runs.
template <class Self>
struct ScreenRegistrar {
    explicit ScreenRegistrar(const FrameSpec& spec) { register_screen(spec, Screen<Self>::table_events()); }
};

// A screen program: registered by call path, its layout and events at
// start-up.
// A screen program that its caller starts with the COMMON-AREA and the two
// handles (the receiving-note screen and its sub-screens): the entry keeps
// the caller's area and handles and runs the frame. session() gives the
// user, database type and handles, with the company and unit of the area;
// context() the session's database.
template <class Self>
class AreaScreen : public Screen<Self> {
public:
    std::span<const std::size_t> parameters() const override { return Params<415, 4, 4>::list(); }

    int run(Args args) override {
        area_ = &field_at<CommonArea>(args[0].bytes());
        env_ = args[1];
        conn_ = args[2];
        return this->run_frame(area_->first_call.data()[0]);
    }

protected:
    using Screen<Self>::Screen;

    SessionView session() override {
        return {arg(area_->user_id), arg(area_->database_type), env_, conn_, arg(area_->company), arg(area_->unit)};
    }
    // The session's database, for the save bracket and the program's reads.
    db::DbContext context() const {
        return db::DbContext::from_fields(area_->database_type.view(), env_, conn_);
    }

    // A lookup window of the screen's table opened with call_area: its key
    // pieces from the data block, its answer back into it.
    void open_lookup_window(const Lookup& l, CommonArea& call_area) {
        this->open_program(
            l.window, *area_, call_area, l.unload, [&] { give_key(l, this->data(), call_area); },
            [&] { take_key(l, call_area, this->data()); });
    }

    // An outside routine with the fields given and the routine tail:
    // company, unit, database type and the two handles.
    template <class... F>
    void routine(std::string_view path, F&... fields) {
        call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }
    // The same tail for a routine called through its record of named
    // arguments (pgms/common/*_call.hpp).
    pgms::SessionTail routine_tail() {
        return {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_};
    }

    // CHK00250 "1" "M" on the table with the key, for this user and
    // program: true when held. A refusal stays in RESULT-CODE, or becomes
    // `refused` when given. Nothing is asked while RESULT-CODE holds a code.
    bool take_lock(std::string_view table, std::string_view key, int refused = 0) {
        if (!this->ok()) return false;
        Text<1> one("1"), m("M");
        Text<8> id(this->spec().program_id);
        Text<8> name(table);
        Text<80> k(key);
        routine(kRecordLock, one, m, area_->user_id, id, name, k, this->result());
        if (this->ok()) return true;
        if (refused) this->set_result(refused);
        return false;
    }

    // A save: the body in one transaction; a non-zero answer of the body or
    // a failing statement rolls everything back. True when committed.
    bool post(const std::function<int()>& body) { return db::run_save(context(), body); }

    CommonArea* area_ = nullptr;  // the caller's COMMON-AREA
    ArgView env_, conn_;
};

#define ERP_REGISTER_SCREEN(Class, spec, path) \
    ERP_REGISTER_PROGRAM(Class, path);        \
    static const ::erp::frame::ScreenRegistrar<Class> ERP_CONCAT(erp_screen_registrar_, __LINE__) { spec }

}  // namespace erp::frame
