#include "pgms/frame/screen_frame.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "runtime/screen/screen.hpp"

namespace erp::frame {

void ScreenControlBlock::clear() {
    std::memset(data(), ' ', sizeof(ScreenControlBlock));
    data_version.set(std::int32_t{0});
    interface_version = 0;
    first_call = 0;
}

EventTable::EventTable(std::initializer_list<std::string_view> names) {
    if (names.size() > kMaxEntries) throw std::length_error("tabela de eventos cheia");
    for (std::string_view n : names) {
        if (n.size() > 18) throw std::length_error("nome de evento com mais de 18 caracteres");
        auto& slot = slots_[count_++];
        slot.fill(' ');
        std::copy(n.begin(), n.end(), slot.begin());
    }
}

int EventTable::find(std::string_view event) const {
    char name[18];
    text_store(name, event);
    for (std::size_t i = 0; i < count_; ++i)
        if (std::memcmp(slots_[i].data(), name, sizeof name) == 0) return static_cast<int>(i);
    return -1;
}

namespace {
const EventTable& about_only() {
    static const EventTable t{"SOBRE"};
    return t;
}
const EventTable& no_events() {
    static const EventTable t{};
    return t;
}
}  // namespace

ScreenProgram::ScreenProgram(const FrameSpec& spec, std::span<char> data) : spec_(spec), data_(data) {
    if (data.size() != spec.block_size) throw std::logic_error("bloco de dados fora do tamanho declarado");
    screen::register_layout({std::string(spec.screenset), spec.block_size, spec.head_offset, spec.mode_offset});
    std::memset(third_, ' ', sizeof third_);
}

const EventTable& ScreenProgram::callbacks() const { return about_only(); }
const EventTable& ScreenProgram::saves() const { return no_events(); }

ScreenHead& ScreenProgram::head() { return field_at<ScreenHead>(data_, spec_.head_offset); }
ScreenAction& ScreenProgram::action() { return field_at<ScreenAction>(data_, spec_.mode_offset); }
Num<5>& ScreenProgram::result() { return field_at<Num<5>>(data_, spec_.result_offset); }
void ScreenProgram::set_result(int message) { result().set(Decimal(message)); }

int ScreenProgram::run_frame(char& first_call) {
    try {
        reset();
        head().code.set("00");
        action().mode.clear();
        result().clear();
        action().event.set("PRINCIPAL");
        start_step();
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
        while (action().mode.view() != "F") {
            call("DSGRUN", control_, data_, third_);
            // Whatever the screen did, the next call continues it.
            control_.control_letter.set("C");
            act();
            if (!ok()) show_result();
        }
        end_step();
    } catch (const FileAbort&) {
        // Ended at once by a file error: no end step, but the launcher must
        // not keep the program recorded as running.
        if (spec_.launcher_started) launcher_end();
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
    if (spec_.wait_at_start) wait_indicator(true);
    start();
    if (spec_.wait_at_start) wait_indicator(false);
}

void ScreenProgram::act() {
    const char letter = action().letter.view()[0];
    if (letter == ' ' || spec_.letters.find(letter) == std::string_view::npos) return;
    SessionView s;
    switch (letter) {
    case 'R':
        if (event_is("PRINCIPAL"))
            start_step();
        else
            on_read();
        break;
    case 'H':
        call(kHelpText, head().help_number, head().help_text);
        break;
    case 'A': {
        if (!help_viewer_allowed()) break;
        s = session();
        Text<1> op("A");
        Text<8> id(spec_.program_id);
        call(kHelpViewer, op, action().event, id, s.user, s.database_type, s.env, s.conn);
        continue_screen();
        break;
    }
    case 'C': {
        const int i = callbacks().find(action().event.view());
        if (i == 0 && callbacks().name(0).substr(0, 5) == "SOBRE")
            about();
        else if (i >= 0)
            on_callback(i);
        break;
    }
    case 'P': {
        const int i = saves().find(action().event.view());
        if (i >= 0) on_save(i);
        break;
    }
    case 'B': {
        s = session();
        Text<1> op("2");
        Text<8> id(spec_.program_id);
        Text<8> table(action().event.view().substr(0, 8));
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

void ScreenProgram::wait_indicator(bool on) {
    Text<1> op(on ? "S" : "N");
    Num<4> help{Decimal(kWaitHelp)};
    call(kWaitIndicator, op, help);
    if (!on) cancel(kWaitIndicator);
    continue_screen();
}

void ScreenProgram::show_result() { call(kMessageText, result(), head().message); }

void ScreenProgram::message_box(int message) {
    Num<5> number{Decimal(message)};
    message_box(number);
}

void ScreenProgram::message_box(Num<5>& number) {
    Text<62> text;
    call(kMessageText, number, text);
    call(kMessageBox, text);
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
    if (rc.view() != "00000" || l.path_text().empty()) return std::nullopt;
    return l;
}

bool ScreenProgram::file_failed(std::string_view logical_name, std::string_view status) {
    Text<2> st(status);
    if ((st.view()[0] != '3' && st.view()[0] != '9') || st.view() == "9D") return false;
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

void ScreenProgram::end_step() {
    save_settings();
    if (spec_.launcher_started) launcher_end();
    if (spec_.releases_locks) release_locks();
}

}  // namespace erp::frame
