#include "runtime/screen/terminal_front_end.hpp"

#include <chrono>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "runtime/fields/charset.hpp"

namespace erp::screen {

namespace {

constexpr int kClockTickMs = 1000;  // a shown clock moves once a second

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string latin1(std::string_view utf8) { return utf8_to_latin1(utf8); }

}  // namespace

std::filesystem::path default_screens_dir() {
    if (const char* d = std::getenv("ERP_SCREENS_DIR"); d && *d) return d;
    return ERP_DEFAULT_SCREENS_DIR;
}

// ------------------------------------------------------- TerminalFrontEnd

std::mutex& terminal_lock() {
    static std::mutex m;  // curses is one per process
    return m;
}

TerminalFrontEnd::TerminalFrontEnd(Canvas& canvas, KeySource& keys, std::filesystem::path screens_dir)
    : canvas_(canvas), keys_(keys), dir_(std::move(screens_dir)) {}

namespace {

// A key's name as the descriptions write it, as the key.
Key key_named(std::string_view name) {
    if (name == "Enter") return Key::of(Key::Kind::Enter);
    if (name == "Esc") return Key::of(Key::Kind::Esc);
    const bool shift = name.starts_with("S-");
    if (shift) name.remove_prefix(2);
    if (name.size() >= 2 && name[0] == 'F') {
        const int n = std::atoi(std::string(name.substr(1)).c_str());
        if (n >= 1 && n <= 12) return shift ? Key::shift_f(n) : Key::f(n);
    }
    throw ScreenError(fmt::format("tecla desconhecida: {}", name));
}

class FormKeys final : public DescribedKeys {
public:
    explicit FormKeys(std::filesystem::path dir) : dir_(std::move(dir)) {}

    void press(ScreenCall& call, std::string_view key) override {
        Form& f = form_for(call);
        const std::span<char> data = call.data();
        if (call.control_letter() == 'S') f.start(data);
        else f.sync(data);
        current_ = &f;
        key_ = key_named(key);
    }

    // As at the terminal: the steps still pending (a window's opening) run
    // first, then the key is read.
    bool next(ScreenCall& call, char& letter, std::string& event) override {
        if (!current_) return false;
        const std::span<char> data = call.data();
        current_->sync(data);
        for (;;) {
            if (auto r = current_->next_event(data)) {
                letter = r->letter;
                event = r->event;
                return true;
            }
            if (!key_) break;
            current_->key(*key_, data);
            key_.reset();
        }
        current_ = nullptr;
        return false;
    }

    // The screenset's form, read now when no key was pressed on it yet (a
    // script that types by field settings); none without a description.
    std::vector<FieldDef> entry_fields(std::string_view screenset) override {
        const std::string name(trim_right(screenset));
        const ScreenLayout* layout = find_layout(name);
        if (!layout || !std::filesystem::exists(description_path(dir_, name))) return {};
        return form_for(name, *layout).entry_fields();
    }

    std::vector<FieldDef> take_typed(std::string_view screenset) override {
        const auto it = forms_.find(std::string(trim_right(screenset)));
        return it == forms_.end() ? std::vector<FieldDef>{} : it->second->take_typed();
    }

    void point_at(ScreenCall& call, const RefusedField& field) override {
        const auto it = forms_.find(call.screenset());
        if (it == forms_.end()) return;
        it->second->sync(call.data());
        it->second->point_at(field.offset, field.width, call.data());
    }

    std::string focus_name(std::string_view screenset) override {
        const auto it = forms_.find(std::string(trim_right(screenset)));
        return it == forms_.end() ? std::string() : it->second->focus_name();
    }

private:
    Form& form_for(const ScreenCall& call) { return form_for(call.screenset(), call.layout()); }
    Form& form_for(const std::string& name, const ScreenLayout& layout) {
        auto it = forms_.find(name);
        if (it == forms_.end()) {
            Description d = load_description(description_path(dir_, name));
            const std::vector<FieldDef>* fields = find_fields(name);
            if (!fields) throw DescriptionError(fmt::format("{} não registrou o mapa de campos da sua tela", name));
            it = forms_.emplace(name, std::make_unique<Form>(std::move(d), layout, *fields, find_events(name))).first;
        }
        return *it->second;
    }

    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<Form>> forms_;
    Form* current_ = nullptr;
    std::optional<Key> key_;
};

}  // namespace

std::unique_ptr<DescribedKeys> described_keys(std::filesystem::path dir) {
    return std::make_unique<FormKeys>(std::move(dir));
}

Form& TerminalFrontEnd::form_for(const ScreenCall& call) {
    const std::string name = call.screenset();
    auto it = forms_.find(name);
    if (it == forms_.end()) {
        Description d = load_description(description_path(dir_, name));
        if (d.screenset != name)
            throw DescriptionError(fmt::format("a descrição de {} declara o screenset {}", name, d.screenset));
        const std::vector<FieldDef>* fields = find_fields(name);
        if (!fields) throw DescriptionError(fmt::format("{} não registrou o mapa de campos da sua tela", name));
        it = forms_.emplace(name, std::make_unique<Form>(std::move(d), call.layout(), *fields, find_events(name)))
                 .first;
    }
    return *it->second;
}

void TerminalFrontEnd::draw_form(const Form& form, std::span<const char> data) {
    form.draw(canvas_, data);
    shown_ = &form;
    shown_data_.assign(data.begin(), data.end());
}

void TerminalFrontEnd::screen(ScreenCall& call) {
    if (progressing_) {
        // Keys typed while the run went on were meant for no field.
        progressing_ = false;
        keys_.drop_typed();
    }
    Form& f = form_for(call);
    const std::span<char> data = call.data();
    if (call.control_letter() == 'S')
        f.start(data);
    else
        f.sync(data);
    // A save refused naming a field: the cursor goes to it.
    if (const auto refused = take_refused_field(call.screenset())) f.point_at(refused->offset, refused->width, data);
    for (;;) {
        if (auto r = f.next_event(data)) {
            // A chain of events (a key's repeat) shows its progress: the
            // window is drawn as the program left it, at most every 100 ms.
            const auto now = std::chrono::steady_clock::now();
            if (now - last_drawn_ >= std::chrono::milliseconds(100)) {
                std::lock_guard lock(terminal_lock());
                draw_form(f, data);
                canvas_.flush();
                last_drawn_ = now;
            }
            call.raise(r->letter, r->event);
            return;
        }
        {
            std::lock_guard lock(terminal_lock());
            draw_form(f, data);
            canvas_.flush();
        }
        f.key(f.ticking() ? keys_.next_within(kClockTickMs) : keys_.next(), data);
    }
}

std::vector<FieldDef> TerminalFrontEnd::entry_fields(std::string_view screenset) {
    const auto it = forms_.find(std::string(trim_right(screenset)));
    return it == forms_.end() ? std::vector<FieldDef>{} : it->second->entry_fields();
}

std::vector<FieldDef> TerminalFrontEnd::take_typed(std::string_view screenset) {
    const auto it = forms_.find(std::string(trim_right(screenset)));
    return it == forms_.end() ? std::vector<FieldDef>{} : it->second->take_typed();
}

void TerminalFrontEnd::progress(const ScreenProgress& p) {
    std::vector<std::string> lines;
    if (!trim_right(p.help_text).empty()) lines.emplace_back(trim_right(p.help_text));
    lines.push_back(fmt::format("Aguarde... {}", p.count));
    std::lock_guard lock(terminal_lock());
    const auto it = forms_.find(std::string(trim_right(p.screenset)));
    if (it != forms_.end() && p.data.size() >= it->second->layout().block_size) draw_form(*it->second, p.data);
    draw_box(canvas_, latin1("Aguarde"), lines);
    canvas_.flush();
    progressing_ = true;
}

void TerminalFrontEnd::wait_close() {
    try {
        for (;;) {
            const Key k = keys_.next();
            if (k.kind == Key::Kind::Enter || k.kind == Key::Kind::Esc) return;
        }
    } catch (const TerminalClosed&) {
        // Nobody can close the box: it counts as closed.
    }
}

void TerminalFrontEnd::message_box(std::string_view text, std::string_view caption) {
    const std::string title = trim_right(caption).empty() ? latin1("Mensagem") : std::string(trim_right(caption));
    {
        std::lock_guard lock(terminal_lock());
        // One line of the box per line of the text.
        std::vector<std::string> lines;
        std::string_view rest = trim_right(text);
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
            lines.emplace_back(rest.substr(0, end));
        lines.emplace_back(rest);
        lines.emplace_back();
        lines.push_back(latin1("[Enter] OK"));
        draw_box(canvas_, title, lines);
        canvas_.flush();
    }
    wait_close();
}

void TerminalFrontEnd::wait_indicator(bool on, std::string_view help_text) {
    // Typed while nothing could take them: dropped before the window comes
    // back, so that a key typed once it shows again is kept.
    if (!on) keys_.drop_typed();
    database_wait(on, help_text);
}

void TerminalFrontEnd::database_wait(bool on, std::string_view help_text) {
    if (on) {
        // May come from the database's watchdog thread while the program's
        // thread waits in the driver: it only draws the box, under the
        // lock, touches nothing the program's thread keeps, and never throws.
        try {
            std::lock_guard lock(terminal_lock());
            draw_box(canvas_, latin1("Aguarde"), {std::string(trim_right(help_text))});
            canvas_.flush();
        } catch (...) {
            // No box: the wait goes on all the same.
        }
        return;
    }
    // The window as it was shown last comes back over the box.
    std::lock_guard lock(terminal_lock());
    if (shown_)
        shown_->draw(canvas_, shown_data_);
    else
        canvas_.clear();
    canvas_.flush();
}

char TerminalFrontEnd::options_question(char, std::string_view help_text) {
    {
        std::lock_guard lock(terminal_lock());
        draw_box(canvas_, latin1("Confirmação"), {std::string(trim_right(help_text)), "", latin1("S = Sim    N = Não")});
        canvas_.flush();
    }
    try {
        for (;;) {
            const Key k = keys_.next();
            if (k.kind == Key::Kind::Char && (k.ch == 'S' || k.ch == 's')) return 'S';
            if (k.kind == Key::Kind::Esc || (k.kind == Key::Kind::Char && (k.ch == 'N' || k.ch == 'n'))) return 'N';
        }
    } catch (const TerminalClosed&) {
        return 'N';  // nobody answered yes
    }
}

void TerminalFrontEnd::about_box(std::string_view version, std::string_view date, std::string_view program_id) {
    {
        std::lock_guard lock(terminal_lock());
        draw_box(canvas_, latin1("Sobre"),
                 {latin1("Programa ") + std::string(trim_right(program_id)),
                  latin1("Versão ") + std::string(trim_right(version)), latin1("Data ") + std::string(trim_right(date)),
                  "", latin1("[Enter] OK")});
        canvas_.flush();
    }
    wait_close();
}

void TerminalFrontEnd::help_viewer(char operation, std::string_view key, std::string_view program_id) {
    if (operation != 'A') return;  // "I" only readies the viewer after the login
    {
        std::lock_guard lock(terminal_lock());
        draw_box(canvas_, latin1("Ajuda"),
                 {latin1("Programa ") + std::string(trim_right(program_id)),
                  latin1("Assunto ") + std::string(trim_right(key)), "",
                  latin1("Tab e setas mudam de campo; Enter confirma;"),
                  latin1("as outras teclas estão na barra de baixo."), "", latin1("[Enter] OK")});
        canvas_.flush();
    }
    wait_close();
}

}  // namespace erp::screen
