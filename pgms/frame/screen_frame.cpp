#include "pgms/frame/screen_frame.hpp"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "messages/0200.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/frame/print_submit.hpp"
#include "routines/CHK/CHK00056.hpp"
#include "routines/CHK/CHK00194.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/STDR/STDR0001.hpp"
#include "routines/STDR/STDR0021.hpp"
#include "routines/STDR/STDR0023.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0030.hpp"
#include "routines/STDR/STDR0034.hpp"
#include "routines/STDR/STDR0035.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "routines/STDR/STDR0038.hpp"
#include "routines/STDR/STDR0043.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/restore_progress.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/db/wait_hook.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::frame {

constinit const std::string_view kLauncher = routines::STDR0038;
constinit const std::string_view kMessageText = routines::STDR0029;
constinit const std::string_view kHelpText = routines::STDR0023;
constinit const std::string_view kMessageBox = routines::STDR0030;
constinit const std::string_view kWaitIndicator = routines::STDR0043;
constinit const std::string_view kHelpViewer = routines::STDR0001;
constinit const std::string_view kOptions = routines::STDR0034;
constinit const std::string_view kAbout = routines::STDR0035;
constinit const std::string_view kFileError = routines::STDR0028;
constinit const std::string_view kLockRelease = routines::DA019R01;
constinit const std::string_view kSettingsStore = routines::CHK00194;
constinit const std::string_view kUnitSettingsStore = routines::CHK00056;
constinit const std::string_view kRecordLock = routines::CHK00250;
constinit const std::string_view kParameterFilePath = routines::STDR0037;
constinit const std::string_view kBatchSubmit = routines::STDR0036;

namespace screen_frame_detail {
namespace {
// START-MODE, START-KEY-AREA and the three reply bytes of a called window's
// area: what a window that picks hands back.
constexpr std::size_t kReplyAt = offsetof(CommonArea, start_mode);
constexpr std::size_t kReplyBytes = offsetof(CommonArea, key_tail) + 3 - kReplyAt;
}  // namespace
}  // namespace screen_frame_detail

namespace {
// While a lost connection is opened again, the wait box shows the tries,
// not the database's plain wait (the watchdog thread reads this).
std::atomic<bool> restoring_connection{false};
struct RestoringConnection {
    RestoringConnection() { restoring_connection = true; }
    ~RestoringConnection() { restoring_connection = false; }
    RestoringConnection(const RestoringConnection&) = delete;
    RestoringConnection& operator=(const RestoringConnection&) = delete;
};
}  // namespace

void ScreenControlBlock::clear() {
    std::memset(data(), ' ', sizeof(ScreenControlBlock));
    data_version.set(std::int32_t{0});
    interface_version = 0;
    first_call = 0;
}

namespace screen_frame_detail {
namespace {
std::mutex published_lock;
std::map<std::string, std::span<const RequiredField>, std::less<>>& published() {
    static std::map<std::string, std::span<const RequiredField>, std::less<>> fields;
    return fields;
}
}  // namespace
}  // namespace screen_frame_detail

void publish_required_fields(std::string_view screenset, std::span<const RequiredField> fields) {
    const std::lock_guard guard(screen_frame_detail::published_lock);
    screen_frame_detail::published()[std::string(screenset)] = fields;
}

std::span<const RequiredField> published_required_fields(std::string_view screenset) {
    const std::lock_guard guard(screen_frame_detail::published_lock);
    const auto& all = screen_frame_detail::published();
    const auto found = all.find(screenset);
    return found == all.end() ? std::span<const RequiredField>{} : found->second;
}

void register_screen(const FrameSpec& spec, std::vector<screen::EventDef> table) {
    if (spec.letter_offset == spec.mode_offset)
        throw std::logic_error("a letra de ação de " + std::string(spec.program_id) + " sobre o byte de modo");
    // The letter follows the mode byte, possibly with bytes of the program's
    // own between, or stands before it (PRDP0005: the mode at 173, the
    // letter at 140).
    const bool after = spec.letter_offset > spec.mode_offset;
    screen::register_layout({std::string(spec.screenset), spec.block_size, spec.head_offset, spec.mode_offset,
                             after ? spec.letter_offset - spec.mode_offset - 1 : 0,
                             after ? 0 : spec.letter_offset});
    std::vector<screen::EventDef> all;
    const bool named_releases =
        std::any_of(table.begin(), table.end(), [](const screen::EventDef& e) { return e.letter == 'B'; });
    for (const char letter : spec.letters) {
        // The table's names only, and the frame's own going back from a
        // window.
        if (letter == 'C') all.push_back({'C', std::string(kWindowBackEvent)});
        if (letter == 'C' || letter == 'P') continue;
        if (letter == 'B' && named_releases) continue;
        if (letter == 'R')
            all.push_back({'R', spec.any_read_restarts ? "" : "PRINCIPAL"});
        else
            all.push_back({letter, ""});
    }
    for (screen::EventDef& e : table) {
        if (spec.letters.find(e.letter) == std::string_view::npos)
            throw std::logic_error(std::string("evento ") + e.letter + " " + e.name + " de " +
                                   std::string(spec.program_id) + " com letra que o programa não trata");
        all.push_back(std::move(e));
    }
    screen::register_events(spec.screenset, std::move(all));
}

ScreenProgram::ScreenProgram(const FrameSpec& spec, std::span<char> data) : spec_(spec), data_(data) {
    if (data.size() != spec.block_size) throw std::logic_error("bloco de dados fora do tamanho declarado");
    if (spec.result_offset + 5 > spec.block_size) throw std::logic_error("RESULT-CODE fora do bloco de dados");
    std::memset(third_, ' ', sizeof third_);
}

ScreenHead& ScreenProgram::head() { return field_at<ScreenHead>(data_, spec_.head_offset); }
Text<1>& ScreenProgram::mode() { return field_at<Text<1>>(data_, spec_.mode_offset); }
Text<1>& ScreenProgram::letter() { return field_at<Text<1>>(data_, spec_.letter_offset); }
EventName& ScreenProgram::event() { return field_at<EventName>(data_, spec_.letter_offset + 1); }
Num<5>& ScreenProgram::result() { return field_at<Num<5>>(data_, spec_.result_offset); }
void ScreenProgram::set_result(int message) { result().set(Decimal(message)); }

void ScreenProgram::set_result(int message, std::string_view own_words) {
    set_result(message);
    own_words_for_ = result();
    own_words_.set(utf8_to_latin1(own_words));
    // The message line holds 62 bytes; the screen shows the rest.
    screen::set_whole_message(utf8_to_latin1(own_words));
}

void ScreenProgram::refusal_about(std::string_view field) {
    // Only a field of the block: a value of the program's own names none.
    const std::less<const char*> before;
    if (ok() || field.empty() || before(field.data(), data_.data()) ||
        before(data_.data() + data_.size(), field.data() + field.size()))
        return;
    refusal_field_ = RefusalField{static_cast<std::size_t>(field.data() - data_.data()), field.size(), result()};
}

void ScreenProgram::refusal_of_save() {
    if (refusal_field_ && !ok() && refusal_field_->message.view() == result().view()) refusal_field_->of_save = true;
}

void ScreenProgram::point_at_refusal(char letter) {
    const std::optional<RefusalField> f = std::exchange(refusal_field_, std::nullopt);
    if (ok() || !f || f->message.view() != result().view()) return;
    if (letter != 'P' && !(letter == 'C' && f->of_save)) return;
    screen::set_refused_field({std::string(spec_.screenset), f->offset, f->width});
}

void ScreenProgram::name_in_message(std::string_view label, std::string_view value) {
    // A value read from the data block is the field the refusal is about.
    refusal_about(value);
    if (ok() || (!own_words_.trimmed().empty() && own_words_for_.view() == result().view())) return;
    Text<62> text;
    call(kMessageText, result(), text);
    std::string words(label);
    const auto first = value.find_first_not_of(' ');
    if (first != std::string_view::npos) {
        if (!words.empty()) words += ' ';
        words += latin1_to_utf8(value.substr(first, value.find_last_not_of(' ') + 1 - first));
    }
    words += ": " + latin1_to_utf8(text.trimmed());
    own_words_for_ = result();
    own_words_.set(utf8_to_latin1(words));
    screen::set_whole_message(utf8_to_latin1(words));
}

namespace screen_frame_detail {
namespace {

// A field's label as a register's name: capitals (Latin-1), without the
// colon or dots that end it on screen.
std::string label_as_name(std::string_view latin1) {
    std::string out(latin1);
    while (!out.empty() && (out.back() == ' ' || out.back() == ':' || out.back() == '.')) out.pop_back();
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
    }
    return out;
}

// A message text (Latin-1) in small letters, accents included.
std::string lower_latin1(std::string_view latin1) {
    std::string out(latin1);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
    }
    return out;
}

// Whether a message says that what was typed is not registered: "Registro
// não cadastrado", "Código de Item não cadastrado", "Código ou Tabela de
// Situação Tributária não Cadastrada", "Aplicação Inexistente", "Empresa
// inexistente no cadastro", and a code or a location said to be invalid
// ("Código Representante Inválido", "Localização inválida").
bool says_not_registered(std::string_view latin1) {
    const std::string text = lower_latin1(latin1);
    if (text.find("n\xE3o cadastrad") != std::string::npos || text.find("inexistente") != std::string::npos)
        return true;
    return (text.starts_with("c\xF3\x64igo ") || text.starts_with("localiza\xE7\xE3o ")) &&
           text.find("inv\xE1lid") != std::string::npos;
}

// Whether such a message names the register itself; only the plain
// "Registro não cadastrado" does not.
bool names_its_register(std::string_view latin1) { return !lower_latin1(latin1).starts_with("registro "); }

}  // namespace
}  // namespace screen_frame_detail

void ScreenProgram::name_refusal(char letter) {
    if (ok() || (!own_words_.trimmed().empty() && own_words_for_.view() == result().view())) return;
    Text<62> text;
    call(kMessageText, result(), text);
    if (!screen_frame_detail::says_not_registered(text.view())) return;
    if (letter == 'C') {
        const screen::EventField f = screen::event_field();
        const std::string label = screen_frame_detail::label_as_name(f.label);
        const bool typed = f.value.find_first_not_of(' ') != std::string::npos;
        // A text that names its register needs only the code typed; the
        // plain one, or a blank code, the field's label as well (a field
        // without a label of its own: the code alone).
        if (typed && (label.empty() || screen_frame_detail::names_its_register(text.view())))
            name_in_message({}, f.value);
        else if (!label.empty()) name_in_message(latin1_to_utf8(label), f.value);
        return;
    }
    if (const std::string about = refusal_subject(letter); !about.empty()) name_in_message(about, {});
}

int ScreenProgram::run_frame(char& first_call) {
    if (wait_text_.trimmed().empty()) {
        Num<4> help{Decimal(kWaitHelp)};
        call(kHelpText, help, wait_text_);
    }
    // A statement that waits on the database shows the wait indicator.
    const db::ScopedWaitHook wait_hook([this](bool waiting) { database_wait(waiting); });
    try {
        reset();
        blank_field_flags();
        head().code.set("00");
        mode().clear();
        result().clear();
        event().set("PRINCIPAL");
        start_step();
        restore_connection();
        if (!ok()) {
            message_box(result());
            end_screen();
        } else if (first_call == 'S' || !loaded_) {
            first_call = 'N';
            control_.clear();
            control_.data_version.set(spec_.data_version);
            control_.interface_version = 2;
            control_.screenset.set(spec_.screenset);
            control_.first_call = 3;
            control_.control_letter.set("S");
            loaded_ = true;
        } else {
            continue_screen();
        }
        while (!screen_ended()) {
            const char shown_mode = data_[spec_.mode_offset];
            call("DSGRUN", control_, data_, third_);
            // Whatever the screen did, the next call continues it.
            control_.control_letter.set("C");
            note_typed();
            if (!leave_confirmed(shown_mode)) continue;
            const char handed_mode = data_[spec_.mode_offset];
            const char acted = letter().view()[0];
            own_words_.clear();
            unchanged_marked_ = restarted_ = cleared_ = record_dropped_ = false;
            shown_only_.clear();
            refusal_field_.reset();
            note_handed_typing();
            const std::vector<char> handed(data_.begin(), data_.end());
            const Reconnect reconnect = act_once_connected();
            note_picked(handed);
            keep_program_writes(acted, handed_mode);
            after_action(letter().view()[0]);
            if (!ok()) {
                name_refusal(letter().view()[0]);
                show_result();
            }
            point_at_refusal(acted);
            if (reconnect == Reconnect::still_lost) head().message.set(kConnectionStillLostText);
            else if (reconnect == Reconnect::not_tried) restore_connection();
        }
        end_step();
    } catch (const FileAbort&) {
        // Ended at once by a file error (reported already): the end step
        // still runs, so the user's settings are kept, the launcher does not
        // keep the program recorded as running and its record locks are
        // released. A second file error inside it ends only the end step.
        try {
            end_step();
        } catch (const FileAbort&) {
            if (spec_.launcher_started) launcher_end();
        }
    } catch (const screen::ScreenError&) {
        // The screen cannot go on (the terminal was closed, the run was
        // interrupted): the program ends as if its window had been closed,
        // so its session ends in order, and the error goes on to the caller.
        // A second screen failure inside the end step does not stop it.
        try {
            end_step();
        } catch (const screen::ScreenError&) {
        }
        throw;
    }
    return 0;
}

void ScreenProgram::start_step() {
    const bool with_help = spec_.wait_form == WaitForm::with_help;
    unchanged_marked_ = false;
    if (spec_.wait_at_start) wait_indicator(true, with_help);
    start();
    if (spec_.wait_at_start) wait_indicator(false, with_help);
    fresh_.assign(data_.begin(), data_.end());
    unchanged_ = fresh_;
    changed_.clear();
    kept_.clear();
    // A start that loaded the record its caller named holds it.
    holds_record_ = std::exchange(unchanged_marked_, false);
    restarted_ = true;
}

void ScreenProgram::note_typed() {
    if (!screen::has_front_end()) return;
    const std::vector<screen::FieldDef> typed = screen::front_end().take_typed(spec_.screenset);
    if (typed.empty()) return;
    for (const screen::FieldDef& f : screen::front_end().entry_fields(spec_.screenset)) {
        const bool touched = std::any_of(typed.begin(), typed.end(), [&](const screen::FieldDef& t) {
            return t.offset < f.offset + f.width && f.offset < t.offset + t.width;
        });
        const bool noted = std::any_of(changed_.begin(), changed_.end(), [&](const screen::FieldDef& c) {
            return c.offset == f.offset && c.width == f.width;
        });
        if (touched && !noted && f.offset + f.width <= data_.size()) changed_.push_back(f);
    }
}

void ScreenProgram::note_picked(const std::vector<char>& handed) {
    if (!screen::has_front_end() || !screen::pick_noted() || handed.size() != data_.size()) return;
    for (const screen::FieldDef& f : screen::front_end().entry_fields(spec_.screenset)) {
        if (f.offset + f.width > data_.size()) continue;
        const auto at = static_cast<std::ptrdiff_t>(f.offset);
        if (std::equal(handed.begin() + at, handed.begin() + at + static_cast<std::ptrdiff_t>(f.width),
                       data_.begin() + at))
            continue;
        const bool noted = std::any_of(changed_.begin(), changed_.end(), [&](const screen::FieldDef& c) {
            return c.offset == f.offset && c.width == f.width;
        });
        if (!noted) changed_.push_back(f);
    }
}

namespace {
// Mode "A" (a stored record being changed) or "I" (a new one being typed):
// a record is on screen.
bool record_mode(char mode) { return mode == 'A' || mode == 'I'; }
// Mode "E": the record on screen is being deleted.
bool delete_mode(char mode) { return mode == 'E'; }
}  // namespace

void ScreenProgram::note_handed_typing() {
    handed_typing_.clear();
    for (const screen::FieldDef& f : changed_) {
        if (f.offset + f.width > data_.size()) continue;
        const auto at = data_.begin() + static_cast<std::ptrdiff_t>(f.offset);
        handed_typing_.emplace_back(f, std::vector<char>(at, at + static_cast<std::ptrdiff_t>(f.width)));
    }
}

void ScreenProgram::keep_program_writes(char letter, char handed_mode) {
    if (restarted_) return;  // the start step took the block
    // A check or read that put "A" or "I" into the mode byte loaded the
    // record of the key typed, or made a new one ready; so did any other
    // read that passed.
    const char mode_now = data_[spec_.mode_offset];
    const bool loaded = unchanged_marked_ || (letter == 'R' && ok()) ||
                        ((letter == 'C' || letter == 'R') && mode_now != handed_mode && record_mode(mode_now));
    if (loaded) holds_record_ = true;
    // A typed field the action wrote something else into (another row
    // shown in the window, a value proposed over it) no longer holds what
    // the person typed: what the program put there is what it holds as
    // stored.
    for (const auto& [f, typed] : std::exchange(handed_typing_, {}))
        if (!std::equal(typed.begin(), typed.end(), data_.begin() + static_cast<std::ptrdiff_t>(f.offset)))
            shown_only_.emplace_back(f.offset, f.width);
    // What was typed into a field that only chooses what is shown is taken
    // as stored.
    for (const auto& [at, width] : std::exchange(shown_only_, {})) {
        if (at + width > data_.size() || unchanged_.size() != data_.size()) continue;
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(at), width,
                    unchanged_.begin() + static_cast<std::ptrdiff_t>(at));
        std::erase_if(changed_, [&](const screen::FieldDef& f) { return f.offset == at && f.width == width; });
    }
    // A clear, a refused load or a delete that passed (a save in mode "E")
    // leaves no record on screen.
    const bool none = cleared_ || record_dropped_ || (letter == 'P' && ok() && delete_mode(handed_mode));
    if (none) holds_record_ = false;
    if (loaded || none || (letter == 'P' && ok())) {
        unchanged_.assign(data_.begin(), data_.end());
        changed_.clear();
        kept_.clear();
        return;
    }
    // Whatever the program itself put into a field the person has not
    // typed since (a line it read, a default, a description) is what the
    // screen holds as stored: a value typed there later is compared with it,
    // so a value typed and then typed back is no change.
    if (unchanged_.size() != data_.size()) return;
    std::vector<std::pair<std::size_t, std::vector<char>>> stored;
    for (const screen::FieldDef& f : changed_) {
        const auto at = unchanged_.begin() + static_cast<std::ptrdiff_t>(f.offset);
        stored.emplace_back(f.offset, std::vector<char>(at, at + static_cast<std::ptrdiff_t>(f.width)));
    }
    unchanged_.assign(data_.begin(), data_.end());
    for (const auto& [at, bytes] : stored) std::copy(bytes.begin(), bytes.end(), unchanged_.begin() + static_cast<std::ptrdiff_t>(at));
}

namespace {
// Whether a field lies within the window's fields (every field when no
// window is named).
bool of_window(const screen::FieldDef& f, const std::vector<screen::FieldDef>* window) {
    if (!window) return true;
    return std::any_of(window->begin(), window->end(), [&](const screen::FieldDef& w) {
        return f.offset < w.offset + w.width && w.offset < f.offset + f.width;
    });
}
}  // namespace

bool ScreenProgram::unsaved_changes(const std::vector<screen::FieldDef>* window) {
    if (unchanged_.size() != data_.size()) return false;
    return std::any_of(changed_.begin(), changed_.end(), [&](const screen::FieldDef& f) {
        return of_window(f, window) &&
               !std::equal(data_.begin() + static_cast<std::ptrdiff_t>(f.offset),
                           data_.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width),
                           unchanged_.begin() + static_cast<std::ptrdiff_t>(f.offset));
    });
}

void ScreenProgram::give_up_typing(const std::vector<screen::FieldDef>& window) {
    if (unchanged_.size() != data_.size()) return;
    for (const screen::FieldDef& f : changed_)
        if (of_window(f, &window))
            std::copy_n(unchanged_.begin() + static_cast<std::ptrdiff_t>(f.offset), f.width,
                        data_.begin() + static_cast<std::ptrdiff_t>(f.offset));
    std::erase_if(changed_, [&](const screen::FieldDef& f) { return of_window(f, &window); });
}

void ScreenProgram::kept_for_save(std::span<const char> typed, std::span<const char> into) {
    if (!typed.empty()) not_a_change(typed);
    const auto at = static_cast<std::size_t>(into.data() - data_.data());
    if (at + into.size() > data_.size()) return;
    if (std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == at; })) return;
    // What the screen held there at the end of the last action: the value
    // before this step took the typing into it.
    const std::vector<char>& before = unchanged_.size() == data_.size() ? unchanged_ : fresh_;
    if (before.size() != data_.size()) return;
    const auto from = before.begin() + static_cast<std::ptrdiff_t>(at);
    kept_.emplace_back(at, std::vector<char>(from, from + static_cast<std::ptrdiff_t>(into.size())));
}

bool ScreenProgram::kept_changed() const {
    return std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) {
        return !std::equal(k.second.begin(), k.second.end(), data_.begin() + static_cast<std::ptrdiff_t>(k.first));
    });
}

void ScreenProgram::give_up_kept() {
    for (const auto& [at, before] : kept_)
        std::copy(before.begin(), before.end(), data_.begin() + static_cast<std::ptrdiff_t>(at));
    kept_.clear();
}

bool ScreenProgram::changes_given_up() {
    if (!unsaved_changes() && !kept_changed()) return true;
    if (!screen::has_front_end() || screen::front_end().options_question('S', kLeaveUnsavedText) != 'S')
        return false;
    // Every field typed since the load, wherever it is, holds what is
    // stored again.
    give_up_typing(std::vector<screen::FieldDef>(changed_));
    give_up_kept();
    return true;
}

bool ScreenProgram::typing_given_up(std::initializer_list<std::span<const char>> fields) {
    std::vector<screen::FieldDef> window;
    for (const std::span<const char> f : fields)
        window.push_back({"", static_cast<std::size_t>(f.data() - data_.data()), f.size()});
    if (!unsaved_changes(&window)) return true;
    if (!screen::has_front_end() || screen::front_end().options_question('S', kLeaveUnsavedText) != 'S')
        return false;
    give_up_typing(window);
    return true;
}

bool ScreenProgram::leave_confirmed(char shown_mode) {
    // The user closed the window: the screen ends with no action letter.
    const bool closed = screen_ended() && letter() == " ";
    if (!closed && !screen::leaving()) {
        leave_answered_ = false;
        return true;
    }
    // Going back from a window of the form (a line window to its list, a
    // sub-form to the form that opened it): what is at stake is what was
    // typed in that window, compared with what the program showed there,
    // whether or not the screen holds a record of its own.
    const bool back = !closed && screen::leaving_back();
    const std::vector<screen::FieldDef> window = back ? screen::leaving_window() : std::vector<screen::FieldDef>{};
    if (leave_answered_) return true;
    // A window the frame alone takes back hands what was kept for the save
    // to the form below it; any other leaving gives it up.
    const bool gives_up_kept = !back || !event_is(kWindowBackEvent);
    const bool kept = gives_up_kept && kept_changed();
    const bool typed = (back || holds_record_) && unsaved_changes(back ? &window : nullptr);
    if (!typed && !kept) {
        if (gives_up_kept) kept_.clear();
        return true;
    }
    if (screen::front_end().options_question('S', kLeaveUnsavedText) == 'S') {
        leave_answered_ = true;  // the rest of the leaving's steps run without asking again
        // What was typed in the window left is given up, and its fields
        // hold again what is stored, so that no later save writes it; so
        // is what was kept for the save.
        if (back) give_up_typing(window);
        if (gives_up_kept) give_up_kept();
        return true;
    }
    if (closed) mode().data()[0] = shown_mode;  // the screen's mode as it was before the close
    screen::stop_leaving();
    return false;
}

std::vector<std::string> ScreenProgram::merge_other_change(std::span<const char> loaded, std::span<const char> now) {
    if (loaded.size() != data_.size() || now.size() != data_.size())
        throw std::logic_error("registro relido fora do tamanho do bloco de " + std::string(spec_.program_id));
    std::vector<bool> kept(data_.size(), false);
    const auto keep = [&](std::size_t at, std::size_t width) {
        for (std::size_t i = at; i < at + width && i < kept.size(); ++i) kept[i] = true;
    };
    keep(spec_.head_offset, sizeof(ScreenHead));
    keep(spec_.mode_offset, 1);
    keep(spec_.letter_offset, 1 + kEventWidth);
    keep(spec_.result_offset, 5);
    const auto differ = [](std::span<const char> a, std::span<const char> b, std::size_t at, std::size_t width) {
        return !std::equal(a.begin() + static_cast<std::ptrdiff_t>(at), a.begin() + static_cast<std::ptrdiff_t>(at + width),
                           b.begin() + static_cast<std::ptrdiff_t>(at));
    };
    std::vector<std::string> both;
    std::vector<bool> mapped(data_.size(), false);
    if (const std::vector<screen::FieldDef>* fields = screen::find_fields(spec_.screenset)) {
        for (const screen::FieldDef& f : *fields) {
            if (f.offset + f.width > data_.size()) continue;
            // A field that holds others (a group) is merged by its parts.
            const bool group = std::any_of(fields->begin(), fields->end(), [&](const screen::FieldDef& g) {
                return &g != &f && g.offset >= f.offset && g.offset + g.width <= f.offset + f.width &&
                       g.width < f.width;
            });
            if (group) continue;
            for (std::size_t i = f.offset; i < f.offset + f.width; ++i) mapped[i] = true;
            if (kept[f.offset] || !differ(loaded, now, f.offset, f.width)) continue;
            const std::span<const char> typed(data_.data(), data_.size());
            if (differ(typed, loaded, f.offset, f.width) && differ(typed, now, f.offset, f.width)) {
                const std::string label = screen::field_label(spec_.screenset, f.name);
                both.push_back(label.empty() ? f.name : latin1_to_utf8(label));
            }
            std::copy_n(now.begin() + static_cast<std::ptrdiff_t>(f.offset), f.width,
                        data_.begin() + static_cast<std::ptrdiff_t>(f.offset));
        }
    }
    // Bytes no field names (the program's own): the other user's where the
    // screen still holds them as loaded.
    for (std::size_t i = 0; i < data_.size(); ++i)
        if (!mapped[i] && !kept[i] && data_[i] == loaded[i]) data_[i] = now[i];
    return both;
}

bool ScreenProgram::confirm_delete(std::string_view declined_words) {
    Text<1> request("B"), answer("N");
    Num<4> help{Decimal(kHelpConfirmDelete)};
    const SessionView s = session();
    call(kOptions, request, answer, help, s.user, s.database_type);
    continue_screen();
    if (answer == "S") return true;
    set_result(messages::kRecordNotFound, declined_words);
    return false;
}

void ScreenProgram::say(std::string_view words) {
    const std::string latin1 = utf8_to_latin1(words);
    head().message.set(latin1);
    screen::set_whole_message(latin1);  // the line holds 62 bytes; the screen shows the rest
}

void ScreenProgram::clear_to_start() {
    if (fresh_.size() != data_.size()) return;
    const std::vector<char> now(data_.begin(), data_.end());
    std::copy(fresh_.begin(), fresh_.end(), data_.begin());
    const auto keep = [&](std::size_t at, std::size_t width) {
        std::copy_n(now.begin() + static_cast<std::ptrdiff_t>(at), width, data_.begin() + static_cast<std::ptrdiff_t>(at));
    };
    keep(spec_.head_offset, sizeof(ScreenHead));
    keep(spec_.mode_offset, 1);
    keep(spec_.letter_offset, 1 + kEventWidth);
    keep(spec_.result_offset, 5);
    cleared_ = true;
}

void ScreenProgram::on_other(char letter) {
    if (letter == 'T' || letter == 'D') wait_indicator(letter == 'T', spec_.wait_form == WaitForm::with_help);
}

void ScreenProgram::take_start_area(const CommonArea& caller, CommonArea& own) {
    own.start_mode = caller.start_mode;
    own.start_key = caller.start_key;
    own.key_tail = caller.key_tail;
    if (spec_.start_mode_offset != 0) field_at<Text<1>>(data_, spec_.start_mode_offset) = caller.start_mode;
}

void ScreenProgram::act() {
    const char letter = this->letter().view()[0];
    if (letter == ' ' || spec_.letters.find(letter) == std::string_view::npos) return;
    SessionView s;
    switch (letter) {
    case 'R':
        if (event_is("PRINCIPAL") || spec_.any_read_restarts) {
            start_step();
        } else if (spec_.load_step_waits) {
            const bool with_help = spec_.wait_form == WaitForm::with_help;
            wait_indicator(true, with_help);
            run_event(letter);
            wait_indicator(false, with_help);
        } else {
            run_event(letter);
        }
        break;
    case 'C':
        // Going back from a window: the leave check above did the work.
        if (!event_is(kWindowBackEvent)) run_event(letter);
        break;
    case 'P':
        run_event(letter);
        break;
    case 'H':
        call(kHelpText, head().help_number, head().help_text);
        break;
    case 'A': {
        if (!help_viewer_allowed()) break;
        s = session();
        Text<1> op("A");
        Text<8> id(spec_.program_id);
        call(kHelpViewer, op, event(), id, s.user, s.database_type, s.env, s.conn);
        continue_screen();
        break;
    }
    case 'B': {
        if (has_letter('B')) {
            run_event(letter);
            break;
        }
        s = session();
        Text<1> op("2");
        Text<8> id(spec_.program_id);
        Text<8> table(event().view());
        Text<80> key(lock_key());
        call(kLockRelease, op, s.user, id, table, key, s.database_type, s.env, s.conn);
        break;
    }
    case 'O':
        on_options();
        break;
    case 'E':
        show_result();
        break;
    default:
        on_other(letter);
        break;
    }
}

void ScreenProgram::about() {
    Text<5> version(spec_.version);
    Text<8> date(spec_.version_date);
    Text<8> id(spec_.program_id);
    call(kAbout, version, date, id);
    continue_screen();
}

void ScreenProgram::on_options() {
    const SessionView s = session();
    call(kOptions, options_request_, options_answer_, options_help_, s.user, s.database_type);
    continue_screen();
}

void ScreenProgram::continue_screen() {
    control_.screenset.set(spec_.screenset);
    control_.control_letter.set("C");
}

void ScreenProgram::wait_indicator(bool on, bool with_help_number) {
    waiting_ = on;
    Text<1> op(on ? "S" : "N");
    if (with_help_number) {
        Num<4> help{Decimal(kWaitHelp)};
        if (spec_.load_step_waits && on) head().help_number = help;
        call(kWaitIndicator, op, spec_.load_step_waits ? head().help_number : help);
        if (!on) cancel(kWaitIndicator);
    } else {
        call(kWaitIndicator, op);
    }
    continue_screen();
}

// Called by the database's watchdog while the program's thread waits in the
// driver: only the front end is called, never a program by name. Nothing
// when the program shows its own wait indicator already.
void ScreenProgram::database_wait(bool waiting) {
    if (waiting_ || restoring_connection || !screen::has_front_end()) return;
    screen::front_end().database_wait(waiting, waiting ? wait_text_.view() : std::string_view{});
}

void ScreenProgram::progress(long long count) {
    const auto now = std::chrono::steady_clock::now();
    if (last_progress_ && now - *last_progress_ < kProgressInterval) return;
    last_progress_ = now;
    if (!screen::has_front_end()) return;
    screen::front_end().progress({spec_.screenset, data_, count, wait_text_.view()});
}

void ScreenProgram::show_result() {
    if (!own_words_.trimmed().empty() && own_words_for_.view() == result().view()) {
        head().message = own_words_;
        return;
    }
    call(kMessageText, result(), head().message);
}

void ScreenProgram::message_box(int message) {
    Num<5> number{Decimal(message)};
    message_box(number);
}

void ScreenProgram::message_box(Num<5>& number) {
    Text<62> text;
    call(kMessageText, number, text);
    call(kMessageBox, text);
}

void ScreenProgram::message_box(std::string_view words) {
    Text<62> text(utf8_to_latin1(words));
    call(kMessageBox, text);
}

bool ScreenProgram::database_refused(const std::function<void()>& body) {
    const db::Id conn = db::load_id(session().conn.bytes());
    db::clear_failed(conn);
    body();
    return db::has_failed(conn);
}

std::optional<Launch> ScreenProgram::launch(std::string_view target) {
    const SessionView s = session();
    Text<1> op("I");
    Text<8> caller(spec_.program_id);
    Launch l;
    l.target.set(target);
    Num<5> rc;
    call(kLauncher, op, caller, l.target, l.path, s.user, rc, s.env, s.conn);
    continue_screen();
    if (!succeeded(rc) || l.path_text().empty()) return std::nullopt;
    return l;
}

bool ScreenProgram::file_failed(std::string_view logical_name, const files::FileStatus& status) {
    if (!status.is_error()) return false;
    Text<2> st(status.str());
    const SessionView s = session();
    Text<8> name(logical_name);
    call(kFileError, name, st, s.env, s.conn);
    if (spec_.ends_on_file_error) throw FileAbort{};
    return true;
}

void ScreenProgram::launcher_end() {
    const SessionView s = launcher_session();
    Text<1> op("E");
    Text<8> caller(spec_.program_id);
    Text<8> target;
    Text<40> path;
    Num<5> rc;
    call(kLauncher, op, caller, target, path, s.user, rc, s.env, s.conn);
}

void ScreenProgram::release_locks() {
    const SessionView s = session();
    Text<1> op("1");
    Text<8> id(spec_.program_id);
    Text<8> table;
    Text<80> key;
    call(kLockRelease, op, s.user, id, table, key, s.database_type, s.env, s.conn);
}

void ScreenProgram::release_tables(std::initializer_list<std::string_view> tables, std::string_view key) {
    const SessionView s = session();
    Text<8> id(spec_.program_id);
    for (const std::string_view name : tables) {
        Text<1> op("2");
        Text<8> table(name);
        Text<80> k(key);
        call(kLockRelease, op, s.user, id, table, k, s.database_type, s.env, s.conn);
    }
}

// The settings store the program's FrameSpec names, with an operation.
void ScreenProgram::settings_call(Text<1>& operation) {
    const SessionView s = session();
    Text<8> id(spec_.program_id);
    if (spec_.settings_store == SettingsStore::user_program) {
        call(kSettingsStore, operation, s.user, id, settings_, result(), s.database_type, s.env, s.conn);
        return;
    }
    if (s.company.data == nullptr || s.unit.data == nullptr)
        throw std::logic_error("configurações por empresa e unidade sem empresa e unidade na sessão de " +
                               std::string(spec_.program_id));
    call(kUnitSettingsStore, operation, s.user, id, settings_, result(), s.company, s.unit, s.database_type, s.env,
         s.conn);
}

void ScreenProgram::blank_field_flags() {
    if (spec_.flags_count == 0) return;
    if (spec_.flags_offset + spec_.flags_count > data_.size())
        throw std::logic_error("sinais de campo fora do bloco de dados de " + std::string(spec_.program_id));
    std::memset(data_.data() + spec_.flags_offset, ' ', spec_.flags_count);
}

bool ScreenProgram::read_settings() {
    if (spec_.settings_store == SettingsStore::none) {
        settings_code_.set("I");
        return false;
    }
    if (!ok()) return false;
    Text<1> code;
    settings_call(code);
    if (ok()) {
        settings_code_.set("A");
        return true;
    }
    set_result(0);
    settings_code_.set("I");
    return false;
}

void ScreenProgram::write_settings() {
    if (spec_.settings_store != SettingsStore::none) settings_call(settings_code_);
}

void ScreenProgram::prepare_call_area(CommonArea& call_area, const CommonArea& own, std::string_view path) {
    call_area = own;
    call_area.flag.set("N");
    call_area.first_call.set("S");
    call_area.program_path.set(path);
    call_area.start_mode.clear();
    call_area.start_key.clear();
    call_area.key_tail.clear();
}

bool ScreenProgram::open_program(std::string_view target, const CommonArea& own, CommonArea& call_area, bool unload,
                                 const std::function<void()>& fill, const std::function<void()>& taken) {
    auto started = launch(target);
    set_result(0);
    if (!started) return false;
    const SessionView s = session();
    const std::string path(started->path_text());
    prepare_call_area(call_area, own, path);
    fill();
    // What the window was given back in its reply bytes: a window closed
    // without a pick (Esc, or a window of the wider suite that is not
    // available here) hands them back untouched, and then nothing is taken
    // back, so the fields it was opened for stay exactly as they were.
    const std::string given(call_area.data() + screen_frame_detail::kReplyAt, screen_frame_detail::kReplyBytes);
    try {
        call(path, call_area, s.env, s.conn);
    } catch (const CallError&) {
        // A program the launcher knows but this installation cannot call:
        // off the launcher's table again, so it can be asked for later.
        Text<1> op("E");
        Text<40> no_path;
        Num<5> rc;
        Text<8> none;
        call(kLauncher, op, started->target, none, no_path, s.user, rc, s.env, s.conn);
        set_result(messages::kInvalidOption);
    }
    if (unload) cancel(path);
    if (std::string_view(call_area.data() + screen_frame_detail::kReplyAt, screen_frame_detail::kReplyBytes) != given) taken();
    continue_screen();
    return true;
}

ScreenProgram::Reconnect ScreenProgram::act_once_connected() {
    const SessionView s = session();
    const bool has_conn = s.conn.data != nullptr && s.conn.size >= 4;
    const db::Id conn = has_conn ? db::load_id(s.conn.bytes()) : 0;
    const std::uint64_t unanswered = has_conn ? db::unanswered_commits(conn) : 0;
    const std::vector<char> typed(data_.begin(), data_.end());
    act();
    const char letter = this->letter().view()[0];
    if (!has_conn || (letter != 'C' && letter != 'P') || !db::connection_lost(conn)) return Reconnect::not_tried;
    // A commit asked and never answered may have written the action's
    // work: it is not run again (the message line says the connection is
    // back and the person looks before saving again).
    if (db::unanswered_commits(conn) != unanswered) return Reconnect::not_tried;
    if (!restore_connection()) return Reconnect::still_lost;
    // The server rolled back whatever the action began: the block goes
    // back to what the person handed over (the message line says the
    // connection is back) and the action runs once more.
    const ScreenHead said = head();
    std::copy(typed.begin(), typed.end(), data_.begin());
    head() = said;
    own_words_.clear();
    act();
    return Reconnect::restored;
}

bool ScreenProgram::restore_connection() {
    const SessionView s = session();
    if (s.conn.data == nullptr || s.conn.size < 4) return true;
    const db::Id conn = db::load_id(s.conn.bytes());
    if (!db::connection_lost(conn)) return true;
    for (;;) {
        // A sign of life while the server is asked again: the wait box says
        // which try it is ("Reconectando ao banco de dados: tentativa 2 de
        // 10"), in place of the database's plain wait.
        db::Restored restored;
        {
            const RestoringConnection restoring;
            const db::ScopedRestoreProgress tries([](int attempt, int of) {
                if (!screen::has_front_end()) return;
                screen::front_end().database_wait(true, "Reconectando ao banco de dados: tentativa " +
                                                            std::to_string(attempt) + " de " + std::to_string(of));
            });
            restored = db::restore(conn);
        }
        if (screen::has_front_end()) screen::front_end().database_wait(false, {});
        switch (restored) {
        case db::Restored::not_lost: return true;
        case db::Restored::reconnected: head().message.set(kConnectionRestoredText); return true;
        case db::Restored::unreachable:
            // The server did not answer on any try: the screen stays, with
            // what was typed, and the person may try again now or with the
            // next action (which meets the lost connection and comes here).
            if (screen::has_front_end() && screen::front_end().options_question('S', kConnectionRetryText) == 'S')
                continue;
            head().message.set(kConnectionStillLostText);
            return false;
        case db::Restored::refused: break;
        }
        break;
    }
    // The session's locks are another's now (its rows were removed then):
    // the session cannot go on. Nothing more can run on the connection, so
    // no end step runs: the person is told, the connection is closed and
    // the run ends.
    if (screen::has_front_end()) screen::front_end().message_box(db::kConnectionLostText);
    call(routines::STDR0021, s.env, s.conn);
    throw ConnectionGone(latin1_to_utf8(db::kConnectionLostText));
}

void ScreenProgram::end_step() {
    save_settings();
    if (spec_.launcher_started) launcher_end();
    if (spec_.releases_locks) release_locks();
}

}  // namespace erp::frame
