#include "runtime/screen/screen.hpp"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "runtime/call/program.hpp"

namespace erp::screen {

namespace {

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::deque<ScreenLayout>& layouts() {  // a deque: a found layout stays put
    static std::deque<ScreenLayout> all;
    return all;
}

FrontEnd*& current() {
    static FrontEnd* fe = nullptr;
    return fe;
}

}  // namespace

void register_layout(const ScreenLayout& layout) {
    const std::string_view name = trim_right(layout.screenset);
    if (name.empty() || name.size() > kScreensetWidth)
        throw ScreenError(fmt::format("nome de screenset inválido: '{}'", layout.screenset));
    if (layout.head_offset + kHeadSize > layout.block_size ||
        layout.event_offset() + kEventWidth > layout.block_size)
        throw ScreenError(fmt::format("layout de {} não cabe em {} bytes", name, layout.block_size));
    // The mode byte, the letter and the event name lie wholly before or
    // after the head (the bytes between mode byte and letter are the
    // program's, and may not hold the head either).
    const std::size_t low = std::min(layout.mode_offset, layout.letter_offset());
    const std::size_t high = std::max(layout.mode_offset + 1, layout.event_offset() + kEventWidth);
    if (layout.mode_offset + 1 > layout.block_size)
        throw ScreenError(fmt::format("layout de {} não cabe em {} bytes", name, layout.block_size));
    if (layout.letter_at && layout.mode_offset >= layout.letter_at &&
        layout.mode_offset < layout.event_offset() + kEventWidth)
        throw ScreenError(fmt::format("layout de {}: o byte de modo dentro da letra ou do evento", name));
    if (low < layout.head_offset + kHeadSize && layout.head_offset < high)
        throw ScreenError(fmt::format("layout de {}: modo, letra ou evento sobre o cabeçalho", name));
    ScreenLayout clean = layout;
    clean.screenset = std::string(name);
    if (const ScreenLayout* old = find_layout(name)) {
        if (*old == clean) return;
        throw ScreenError(fmt::format("screenset {} registrado com outro layout", name));
    }
    layouts().push_back(std::move(clean));
}

const ScreenLayout* find_layout(std::string_view screenset) {
    const std::string_view name = trim_right(screenset);
    for (const ScreenLayout& l : layouts())
        if (l.screenset == name) return &l;
    return nullptr;
}

namespace {

template <class T>
std::deque<std::pair<std::string, std::vector<T>>>& lists() {
    static std::deque<std::pair<std::string, std::vector<T>>> all;
    return all;
}

template <class T>
const std::vector<T>* find_list(std::string_view screenset) {
    const std::string_view name = trim_right(screenset);
    for (const auto& [n, list] : lists<T>())
        if (n == name) return &list;
    return nullptr;
}

template <class T>
void register_list(std::string_view screenset, std::vector<T> list) {
    const std::string_view name = trim_right(screenset);
    if (name.empty() || name.size() > kScreensetWidth)
        throw ScreenError(fmt::format("nome de screenset inválido: '{}'", screenset));
    if (const std::vector<T>* old = find_list<T>(name)) {
        if (*old == list) return;
        throw ScreenError(fmt::format("screenset {} registrado com outra lista", name));
    }
    lists<T>().emplace_back(std::string(name), std::move(list));
}

}  // namespace

void register_fields(std::string_view screenset, std::vector<FieldDef> fields) {
    register_list(screenset, std::move(fields));
}
void register_events(std::string_view screenset, std::vector<EventDef> events) {
    register_list(screenset, std::move(events));
}
const std::vector<FieldDef>* find_fields(std::string_view screenset) { return find_list<FieldDef>(screenset); }
const std::vector<EventDef>* find_events(std::string_view screenset) { return find_list<EventDef>(screenset); }

namespace {

struct Labels {
    std::mutex lock;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>, std::less<>> by_screenset;
};
Labels& labels_store() {
    static Labels l;
    return l;
}

}  // namespace

namespace {
std::atomic<bool> picked{false};
}  // namespace

void note_pick() { picked = true; }
bool take_pick() { return picked.exchange(false); }
bool pick_noted() { return picked.load(); }

namespace {
std::atomic<bool> leaving_now{false}, leaving_stopped{false}, leaving_back_now{false};

struct LeftWindow {
    std::mutex lock;
    std::vector<FieldDef> fields;
};
LeftWindow& left_window() {
    static LeftWindow w;
    return w;
}
}  // namespace

void set_leaving(bool leaving, bool back, std::vector<FieldDef> window) {
    leaving_now = leaving;
    leaving_back_now = leaving && back;
    LeftWindow& w = left_window();
    const std::lock_guard guard(w.lock);
    w.fields = leaving && back ? std::move(window) : std::vector<FieldDef>{};
}
bool leaving() { return leaving_now; }
bool leaving_back() { return leaving_back_now; }
std::vector<FieldDef> leaving_window() {
    LeftWindow& w = left_window();
    const std::lock_guard guard(w.lock);
    return w.fields;
}
void stop_leaving() { leaving_stopped = true; }
bool take_stop_leaving() { return leaving_stopped.exchange(false); }

void register_labels(std::string_view screenset, std::vector<std::pair<std::string, std::string>> labels) {
    Labels& l = labels_store();
    const std::lock_guard guard(l.lock);
    l.by_screenset[std::string(trim_right(screenset))] = std::move(labels);
}

std::string field_label(std::string_view screenset, std::string_view field) {
    Labels& l = labels_store();
    const std::lock_guard guard(l.lock);
    const auto found = l.by_screenset.find(trim_right(screenset));
    if (found == l.by_screenset.end()) return {};
    for (const auto& [name, label] : found->second)
        if (name == field) return label;
    return {};
}

namespace {

struct WholeMessage {
    std::mutex lock;  // a wait box drawn from the database's watchdog thread may read it
    std::string text;
};

WholeMessage& whole_message_store() {
    static WholeMessage m;
    return m;
}

}  // namespace

void set_whole_message(std::string_view latin1) {
    WholeMessage& m = whole_message_store();
    const std::lock_guard guard(m.lock);
    m.text.assign(trim_right(latin1));
}

std::string whole_message(std::string_view line) {
    const std::string_view shown = trim_right(line.substr(0, std::min(line.size(), kLineWidth)));
    WholeMessage& m = whole_message_store();
    const std::lock_guard guard(m.lock);
    if (!shown.empty() && m.text.size() > shown.size() &&
        trim_right(std::string_view(m.text).substr(0, kLineWidth)) == shown)
        return m.text;
    return std::string(shown);
}

namespace {

struct EventFieldStore {
    std::mutex lock;
    EventField field;
};

EventFieldStore& event_field_store() {
    static EventFieldStore s;
    return s;
}

}  // namespace

void set_event_field(EventField field) {
    EventFieldStore& s = event_field_store();
    const std::lock_guard guard(s.lock);
    s.field = std::move(field);
}

EventField event_field() {
    EventFieldStore& s = event_field_store();
    const std::lock_guard guard(s.lock);
    return s.field;
}

namespace {

struct RefusedFieldStore {
    std::mutex lock;
    std::optional<RefusedField> field;
};

RefusedFieldStore& refused_field_store() {
    static RefusedFieldStore s;
    return s;
}

}  // namespace

void set_refused_field(RefusedField field) {
    field.screenset.assign(trim_right(field.screenset));
    RefusedFieldStore& s = refused_field_store();
    const std::lock_guard guard(s.lock);
    s.field = std::move(field);
}

std::optional<RefusedField> take_refused_field(std::string_view screenset) {
    RefusedFieldStore& s = refused_field_store();
    const std::lock_guard guard(s.lock);
    std::optional<RefusedField> out = std::exchange(s.field, std::nullopt);
    if (out && out->screenset != trim_right(screenset)) out.reset();
    return out;
}

std::string ScreenCall::screenset() const {
    return std::string(trim_right({control_.data() + kScreensetAt, kScreensetWidth}));
}

std::string ScreenCall::message() const {
    return whole_message({data_.data() + layout_.head_offset + kMessageAt, kLineWidth});
}

std::string ScreenCall::help_text() const {
    return std::string(trim_right({data_.data() + layout_.head_offset + kHelpTextAt, kLineWidth}));
}

std::string_view ScreenCall::help_number() const {
    return {data_.data() + layout_.head_offset + kHelpNumberAt, 4};
}

void ScreenCall::set(std::size_t offset, std::string_view bytes) {
    if (offset > data_.size() || bytes.size() > data_.size() - offset)
        throw ScreenError(fmt::format("campo em {} com {} byte(s) fora do bloco de {} bytes de {}",
                                      offset, bytes.size(), data_.size(), layout_.screenset));
    std::copy(bytes.begin(), bytes.end(), data_.begin() + static_cast<std::ptrdiff_t>(offset));
}

void ScreenCall::raise(char letter, std::string_view event) {
    if (event.size() > kEventWidth)
        throw ScreenError(fmt::format("nome de evento com mais de {} caracteres: {}", kEventWidth, event));
    std::string padded(event);
    padded.resize(kEventWidth, ' ');
    data_[layout_.letter_offset()] = letter;
    set(layout_.event_offset(), padded);
    raised_ = true;
}

FrontEnd& front_end() {
    if (!current())
        throw ScreenError("nenhuma interface de tela instalada: a tela não pode ser mostrada");
    return *current();
}

bool has_front_end() { return current() != nullptr; }

ScopedFrontEnd::ScopedFrontEnd(FrontEnd& fe) : previous_(current()) { current() = &fe; }
ScopedFrontEnd::~ScopedFrontEnd() { current() = previous_; }

int dsgrun(std::span<char> control, std::span<char> data, std::span<char> third) {
    if (control.size() < kControlSize || third.size() < kThirdSize)
        throw ScreenError(fmt::format("DSGRUN: bloco de controle ({}) ou terceiro bloco ({}) curto demais",
                                      control.size(), third.size()));
    const std::string_view name = trim_right({control.data() + kScreensetAt, kScreensetWidth});
    const ScreenLayout* layout = find_layout(name);
    if (!layout) throw ScreenError(fmt::format("DSGRUN: screenset desconhecido: '{}'", name));
    if (data.size() < layout->block_size)
        throw ScreenError(fmt::format("DSGRUN: bloco de dados de {} com {} bytes; o layout declara {}",
                                      name, data.size(), layout->block_size));
    const char letter = control[kControlLetterAt];
    if (letter != 'S' && letter != 'C')
        throw ScreenError(fmt::format("DSGRUN: letra de controle inválida '{}' em {}", letter, name));
    FrontEnd& fe = front_end();
    ScreenCall call(control.first(kControlSize), data.first(layout->block_size),
                    third.first(kThirdSize), *layout);
    fe.screen(call);
    if (!call.raised())
        throw ScreenError(fmt::format("DSGRUN: a interface voltou sem evento em {}", name));
    return 0;
}

namespace {

// "DSGRUN" by name: the data block is the program's own, of its own length,
// so the registry hands it over whole; 130 bytes (the head) is the least.
class Dsgrun final : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<kControlSize, kHeadSize, kThirdSize>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args args) override { return dsgrun(args[0].bytes(), args[1].bytes(), args[2].bytes()); }
};

ERP_REGISTER_PROGRAM(Dsgrun, "DSGRUN");

class CaptionedBox final : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args args) override {
        if (!has_front_end()) return 1;
        front_end().message_box(args[0].str(), args[1].str());
        return 0;
    }
};

static_assert(kMessageBoxCall == "MessageBox");
ERP_REGISTER_PROGRAM(CaptionedBox, "MessageBox");

}  // namespace

}  // namespace erp::screen
