#include "runtime/screen/terminal_form.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "runtime/screen/form_values.hpp"

namespace erp::screen {

using namespace form_values;

std::string key_name(const Key& k) {
    switch (k.kind) {
    case Key::Kind::Enter: return "Enter";
    case Key::Kind::Esc: return "Esc";
    case Key::Kind::Function:
        if (k.fn >= 1 && k.fn <= 12) return fmt::format("F{}", k.fn);
        if (k.fn >= 13 && k.fn <= 24) return fmt::format("S-F{}", k.fn - 12);
        return {};
    default: return {};
    }
}

// ------------------------------------------------------------------ Form


Form::Form(Description description, const ScreenLayout& layout, std::vector<FieldDef> fields,
           const std::vector<EventDef>* events)
    : d_(std::move(description)), layout_(layout), fields_(std::move(fields)) {
    check_description(d_, layout_, fields_, events);
    // The program may name a field in a message by its label.
    std::vector<std::pair<std::string, std::string>> labels;
    for (const Window& w : d_.windows)
        for (const Field& f : w.fields)
            if (!f.label.empty()) labels.emplace_back(f.base_name(), f.label);
    register_labels(d_.screenset, std::move(labels));
}

Area Form::area(const std::string& name) const { return *resolve_area(name, layout_, fields_); }  // checked when loaded

bool Form::holds(const std::vector<Test>& tests, std::span<const char> data) const {
    for (const Test& t : tests) {
        const Area a = area(t.name);
        std::string want = t.value;
        want.resize(a.width, ' ');
        if ((bytes_of(data, a) == want) != t.equal) return false;
    }
    return true;
}

std::vector<Form::Item> Form::items(const Window& w, std::span<const char> data) const {
    std::vector<Item> out;
    for (std::size_t i = 0; i < w.fields.size(); ++i)
        if (w.fields[i].entry == Entry::Entry && holds(w.fields[i].when, data)) out.push_back({false, i});
    for (std::size_t i = 0; i < w.tables.size(); ++i)
        if (!w.tables[i].select.empty() || !w.tables[i].picks.empty() || w.tables[i].paged())
            out.push_back({true, i});
    auto pos = [&](const Item& it) {
        return it.table ? std::pair{w.tables[it.index].row, w.tables[it.index].col}
                        : std::pair{w.fields[it.index].row, w.fields[it.index].col};
    };
    std::stable_sort(out.begin(), out.end(), [&](const Item& a, const Item& b) { return pos(a) < pos(b); });
    return out;
}

std::size_t Form::visible_rows(const Table& t, std::span<const char> data) const {
    if (t.paged()) {
        const std::size_t total = digits_value(bytes_of(data, area(t.list_count)));
        if (total > 0) return std::min(total, t.max);
    }
    if (!t.count.empty()) return std::min(digits_value(bytes_of(data, area(t.count))), t.max);
    std::size_t n = 0;
    for (; n < t.max; ++n) {
        const std::size_t row = t.rows_offset + n * t.row_width;
        bool blank = true;
        bool any = false;
        for (const Column& c : t.columns) {
            if (c.kind == ColumnKind::Note) continue;
            any = true;
            if (!trim_right(bytes_of(data, {row + c.offset, c.width})).empty()) blank = false;
        }
        if (blank && any) break;
    }
    return n;
}

std::size_t Form::chosen_row(const Table& t, std::span<const char> data) const {
    const std::size_t visible = visible_rows(t, data);
    if (visible == 0) return 0;
    if (t.select.empty()) {
        const auto ti = static_cast<std::size_t>(&t - window().tables.data());
        return std::clamp<std::size_t>(ti < chosen_.size() ? chosen_[ti] : 1, 1, visible);
    }
    return std::clamp<std::size_t>(digits_value(bytes_of(data, area(t.select))), 1, visible);
}

// The chosen row of one table, when it carries the mark "X", appended to
// the other marked "X" (while that one has room), its count raised, and the
// mark taken off it where it was. Nothing else moves: the program tidies
// both lists on the event the key raises next.
void Form::move_row(const Step& s, std::span<char> data) {
    const Table* from = d_.table(s.from);
    const Table* to = d_.table(s.name);
    if (!from || !to) return;
    // The row the table shows chosen (the first until the person moves).
    const std::size_t row = chosen_row(*from, data);
    if (row == 0) return;
    char* source = data.data() + from->rows_offset + (row - 1) * from->row_width;
    if (source[s.mark] != 'X') return;
    const Area to_count = area(to->count);
    const std::size_t held = digits_value(bytes_of(data, to_count));
    if (held >= to->max) return;
    const std::string counted = fmt::format("{:0{}}", held + 1, to_count.width);
    if (counted.size() != to_count.width) return;
    char* target = data.data() + to->rows_offset + held * to->row_width;
    std::memcpy(target, source, to->row_width);
    target[s.mark] = 'X';
    put(data, to_count, counted);
    source[s.mark] = ' ';
}

void Form::choose_row(const Table& t, std::span<char> data, std::size_t row, bool with_picks) {
    const std::size_t ti = static_cast<std::size_t>(&t - window().tables.data());
    if (row == 0) return;
    if (!t.select.empty()) {
        const Area a = area(t.select);
        std::string text = fmt::format("{:0{}}", row, a.width);
        if (text.size() != a.width) return;  // a row number the field cannot hold
        put(data, a, text);
    } else {
        chosen_[ti] = row;
    }
    const std::size_t start = t.rows_offset + (std::min(row, t.max) - 1) * t.row_width;
    for (const auto& [name, at] : with_picks ? t.picks : decltype(t.picks){}) {
        const Area a = area(name);
        put(data, a, bytes_of(data, {start + at, a.width}));
    }
    std::size_t& top = top_[ti];
    if (row - 1 < top) top = row - 1;
    if (row > top + static_cast<std::size_t>(t.lines)) top = row - static_cast<std::size_t>(t.lines);
}

// The keys that move a paged table's group: past the rows shown the arrows
// move it by a row, PgUp and PgDn by a group, Home and End to the ends of
// the list. The group end stays between the first group's end and the
// list's row count; the table's steps then ask the program for the rows.
bool Form::page_key(const Table& t, const Key& k, std::span<char> data) {
    const Area end_area = area(t.group_end);
    const std::size_t end = digits_value(bytes_of(data, end_area));
    const std::size_t first = digits_value(bytes_of(data, area(t.first_end)));
    const std::size_t total = digits_value(bytes_of(data, area(t.list_count)));
    if (total == 0 || end == 0) return false;  // no list loaded yet
    const std::size_t visible = visible_rows(t, data);
    const std::size_t row = chosen_row(t, data);
    std::size_t to = end;
    std::size_t choose = row;
    switch (k.kind) {
    case Key::Kind::Down:
        if (row < visible) return false;
        to = std::min(end + 1, total);
        break;
    case Key::Kind::Up:
        if (row > 1) return false;
        to = end > first ? end - 1 : first;
        break;
    case Key::Kind::PageDown:
        to = std::min(end + t.max, total);
        if (to == end) choose = visible;
        break;
    case Key::Kind::PageUp:
        to = end > first + t.max ? end - t.max : first;
        if (to == end) choose = 1;
        break;
    case Key::Kind::Home:
        to = first;
        choose = 1;
        break;
    case Key::Kind::End:
        to = total;
        choose = visible;
        break;
    default: return false;
    }
    to = std::clamp(to, std::max<std::size_t>(first, 1), total);
    choose_row(t, data, choose);
    if (to == end) return true;
    const std::string text = fmt::format("{:0{}}", to, end_area.width);
    if (text.size() != end_area.width) return true;  // a position the counter cannot hold
    put(data, end_area, text);
    queue(t.on_page);
    return true;
}

void Form::start(std::span<char> data) {
    queue_.clear();
    help_for_.reset();
    below_.clear();
    menu_.reset();
    before_done_ = false;
    show_window(0, data);
}

void Form::show_window(std::size_t index, std::span<char> data, bool open_steps) {
    window_ = index;
    top_.assign(window().tables.size(), 0);
    chosen_.assign(window().tables.size(), 1);
    focus_.reset();
    menu_.reset();
    if (open_steps) queue(window().on_open);
    const auto its = items(data);
    focus(its.empty() ? std::nullopt : std::optional<Item>(its.front()), data);
}

const Field* Form::focused_field() const {
    return focus_ && !focus_->table ? &window().fields[focus_->index] : nullptr;
}

void Form::focus(std::optional<Item> item, std::span<char> data) {
    focus_ = item;
    changed_ = false;
    fresh_ = true;
    if (item && item->table) {
        // The chosen row's picks go to their fields; while steps are still
        // to run (a filter field just left asks for new rows), the rows are
        // not yet those to pick from: the picks follow when they come.
        const Table& t = window().tables[item->index];
        choose_row(t, data, chosen_row(t, data), queue_.empty());
    }
    if (!item || item->table) return;
    const Field& f = window().fields[item->index];
    if (f.kind == FieldKind::Number) {
        const auto v = number_value(f, data);
        number_ = v ? typed_number(*v) : std::string();
    }
    cursor_ = right_aligned_digits(f.kind) ? f.area.width
              : f.kind == FieldKind::Date || f.kind == FieldKind::Time ? 0
                                                                       : trim_right(bytes_of(data, f.area)).size();
    if (f.help != 0 && help_for_ != item) {
        // The program fills the help line from its help-text table.
        Step number;
        number.kind = Step::Kind::Set;
        number.name = "HELP-NUMBER";
        number.value = fmt::format("{:04}", f.help);
        Step ask;
        ask.kind = Step::Kind::Raise;
        ask.letter = 'H';
        ask.event = f.base_name().substr(0, kEventWidth);
        queue_.push_back({std::move(number)});
        queue_.push_back({std::move(ask)});
        help_for_ = item;
    }
}

void Form::sync(std::span<char> data) {
    if (window_ >= d_.windows.size()) window_ = 0;
    top_.resize(window().tables.size(), 0);
    chosen_.resize(window().tables.size(), 1);
    const auto its = items(data);
    if (!focus_ || std::find(its.begin(), its.end(), *focus_) == its.end()) {
        focus(its.empty() ? std::nullopt : std::optional<Item>(its.front()), data);
    } else if (focus_->table) {  // the program may have refilled the rows: the picks follow the row shown as chosen
        choose_row(window().tables[focus_->index], data, chosen_row(window().tables[focus_->index], data));
    } else {
        const Field& f = window().fields[focus_->index];
        if (f.kind == FieldKind::Number) {
            // The program may have set the value: show it, unless it is what was typed.
            const auto v = number_value(f, data);
            if (!v || *v != typed_value(number_, f.scale)) number_ = v ? typed_number(*v) : std::string();
        } else if (f.kind == FieldKind::Text || f.kind == FieldKind::Secret) {
            cursor_ = std::min(cursor_, trim_right(bytes_of(data, f.area)).size());
        }
    }
    for (std::size_t i = 0; i < window().tables.size(); ++i) {
        const Table& t = window().tables[i];
        const std::size_t row = chosen_row(t, data);
        const auto lines = static_cast<std::size_t>(t.lines);
        if (row == 0) top_[i] = 0;
        else if (row - 1 < top_[i]) top_[i] = row - 1;
        else if (row > top_[i] + lines) top_[i] = row - lines;
        // Rows the program refilled are shown as many as fit: no blank
        // lines below the last row while rows above are out of sight.
        const std::size_t visible = visible_rows(t, data);
        top_[i] = std::min(top_[i], visible > lines ? visible - lines : 0);
    }
}

// A step may change the focused text (a refused password cleared): the
// cursor then stands at most at the end of what is left.
void Form::keep_cursor_in(std::span<const char> data, Area written) {
    const Field* f = focused_field();
    if (!f || (f->kind != FieldKind::Text && f->kind != FieldKind::Secret)) return;
    // Only a step that wrote the field itself: blanks typed at its end stay.
    if (written.offset >= f->area.offset + f->area.width || f->area.offset >= written.offset + written.width) return;
    cursor_ = std::min(cursor_, trim_right(bytes_of(data, f->area)).size());
}

void Form::queue(const std::vector<Step>& steps, const Field* from, bool of_key) {
    for (const Step& s : steps) queue_.push_back({s, false, from, of_key});
}

namespace {

bool asks_program(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(), [](const Step& s) {
        return s.kind == Step::Kind::Raise || (s.kind == Step::Kind::Repeat && asks_program(s.body));
    });
}

bool closes(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const Step& s) { return s.kind == Step::Kind::Close || closes(s.body); });
}

bool goes_back(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const Step& s) { return s.kind == Step::Kind::Back || goes_back(s.body); });
}

bool shows(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(),
                       [](const Step& s) { return s.kind == Step::Kind::Show || shows(s.body); });
}

bool saves(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(), [](const Step& s) {
        return (s.kind == Step::Kind::Raise && s.letter == 'P') || saves(s.body);
    });
}

}  // namespace

void Form::queue_action(const std::vector<Step>& steps, const Field* from, bool of_key, bool esc) {
    const std::size_t first = queue_.size();
    if (asks_program(steps)) {
        Step clear;
        clear.kind = Step::Kind::Set;
        clear.name = "MESSAGE";
        queue_.push_back({std::move(clear)});
    }
    queue(steps, from, of_key);
    // An action that leaves the screen, or Esc leaving a window of the form
    // without saving, for the one below (a line window back to its list) or
    // for another shown in its place: its events say so, so that the
    // program may ask before the first of them.
    const bool back = esc && ((!below_.empty() && goes_back(steps)) || shows(steps)) && !saves(steps);
    if (closes(steps) || back)
        for (std::size_t i = first; i < queue_.size(); ++i) {
            queue_[i].leaving = true;
            queue_[i].back = back && !closes(steps);
            queue_[i].left = window_;
        }
}

void Form::key_ended(const Pending& mark, std::span<char> data) {
    // A key that opened a list of the form's own or another window: the
    // list's keys decide (Enter reads the pick, Esc puts the field back).
    const bool picked = take_pick();
    if (window_ != mark.window || below_.size() != mark.dialogs || !mark.from) return;
    if (!picked && bytes_of(data, mark.from->area) == mark.before) return;
    note_typed(*mark.from);  // a pick counts as typed
    if (focused_field() == mark.from) changed_ = false;
    std::vector<Pending> leave_steps;
    if (asks_program(mark.from->on_leave)) {
        Step clear;
        clear.kind = Step::Kind::Set;
        clear.name = "MESSAGE";
        leave_steps.push_back({std::move(clear)});
    }
    for (const Step& s : mark.from->on_leave) leave_steps.push_back({s, false, mark.from});
    queue_.insert(queue_.begin(), leave_steps.begin(), leave_steps.end());
}

void Form::unpick(std::span<char> data) {
    if (below_.empty() || !below_.back().opened_by_key) return;
    const std::string& then = *below_.back().opened_by_key;
    for (const Table& t : window().tables)
        for (const auto& [name, at] : t.picks) {
            (void)at;
            const Area a = area(name);
            put(data, a, std::string_view(then).substr(a.offset, a.width));
        }
}

std::optional<Raised> Form::next_event(std::span<char> data) {
    // The program stopped a leaving: the rest of its steps go.
    if (take_stop_leaving()) std::erase_if(queue_, [](const Pending& p) { return p.leaving; });
    for (;;) {
        while (!queue_.empty()) {
            Pending p = std::move(queue_.front());
            queue_.pop_front();
            if (p.key_ended) {
                key_ended(p, data);
                continue;
            }
            if (p.pick_from) {
                pick_chosen(p, data);
                continue;
            }
            const Step& s = p.step;
            if (p.until) {
                if (holds(s.until, data)) continue;
                p.until = false;  // another round
            }
            if (!holds(s.when, data)) continue;
            switch (s.kind) {
            case Step::Kind::Set:
                put(data, area(s.name), s.value);
                keep_cursor_in(data, area(s.name));
                break;
            case Step::Kind::Copy: {
                const std::string from(bytes_of(data, area(s.from)));
                put(data, area(s.name), from);
                keep_cursor_in(data, area(s.name));
                break;
            }
            case Step::Kind::Show:
                below_.clear();
                for (std::size_t i = 0; i < d_.windows.size(); ++i)
                    if (d_.windows[i].name == s.event) show_window(i, data);
                break;
            case Step::Kind::Dialog:
                below_.push_back({p.of_key ? std::optional<std::string>(std::string(data.begin(), data.end()))
                                           : std::nullopt,
                                  window_, focus_, cursor_, top_, chosen_});
                for (std::size_t i = 0; i < d_.windows.size(); ++i)
                    if (d_.windows[i].name == s.event) show_window(i, data);
                break;
            case Step::Kind::Back:
                if (!below_.empty()) {
                    Below b = std::move(below_.back());
                    below_.pop_back();
                    window_ = b.window;
                    top_ = std::move(b.top);
                    chosen_ = std::move(b.chosen);
                    menu_.reset();
                    focus(b.focus, data);
                    cursor_ = b.cursor;
                    sync(data);
                }
                break;
            case Step::Kind::Close:
                put(data, area("MODE"), "F");
                set_leaving(true);
                return Raised{' ', ""};
            case Step::Kind::Move:
                move_row(s, data);
                break;
            case Step::Kind::Raise:
                if (p.from)
                    set_event_field({p.from->label, std::string(bytes_of(data, p.from->area)), p.from->area.offset,
                                     p.from->area.width});
                else set_event_field({});
                set_leaving(p.leaving, p.back, p.back ? window_entries(p.left) : std::vector<FieldDef>{});
                return Raised{s.letter, s.event};
            case Step::Kind::Repeat: {
                // The body, then the test that ends the repeat or runs it again.
                Pending again{s, true, p.from, p.of_key};
                again.step.when.clear();
                again.leaving = p.leaving;
                again.back = p.back;
                again.left = p.left;
                queue_.push_front(std::move(again));
                for (auto it = s.body.rbegin(); it != s.body.rend(); ++it) {
                    queue_.push_front({*it, false, p.from, p.of_key});
                    queue_.front().leaving = p.leaving;
                    queue_.front().back = p.back;
                    queue_.front().left = p.left;
                }
                break;
            }
            }
        }
        if (before_done_ || window().before.empty()) break;
        before_done_ = true;
        queue(window().before);
    }
    refresh_clocks(data);
    return std::nullopt;
}

namespace {

bool raises_a_save(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(), [](const Step& s) {
        return (s.kind == Step::Kind::Raise && s.letter == 'P') || raises_a_save(s.body);
    });
}

bool raises_a_save(const KeyBinding& k) {
    return raises_a_save(k.steps) ||
           std::any_of(k.menu.begin(), k.menu.end(), [](const MenuAction& a) { return raises_a_save(a.steps); });
}

bool raises_a_save(const Window& w) {
    const auto keyed = [](const std::vector<KeyBinding>& keys) {
        return std::any_of(keys.begin(), keys.end(), [](const KeyBinding& k) { return raises_a_save(k); });
    };
    return keyed(w.keys) || raises_a_save(w.on_open) || raises_a_save(w.before) ||
           std::any_of(w.fields.begin(), w.fields.end(),
                       [&](const Field& f) { return raises_a_save(f.on_leave) || keyed(f.keys); }) ||
           std::any_of(w.tables.begin(), w.tables.end(), [](const Table& t) { return raises_a_save(t.on_page); });
}

}  // namespace

namespace {

void add_entries(const Window& w, std::vector<FieldDef>& out) {
    for (const Field& f : w.fields) {
        if (f.entry != Entry::Entry || f.clock) continue;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const FieldDef& o) {
            return o.offset == f.area.offset && o.width == f.area.width;
        });
        if (!seen) out.push_back({f.name, f.area.offset, f.area.width});
    }
}

}  // namespace

std::vector<FieldDef> Form::entry_fields() const {
    std::vector<FieldDef> out;
    if (std::none_of(d_.windows.begin(), d_.windows.end(), [](const Window& w) { return raises_a_save(w); }))
        return out;
    for (const Window& w : d_.windows) add_entries(w, out);
    return out;
}

std::vector<FieldDef> Form::window_entries(std::size_t window) const {
    std::vector<FieldDef> out;
    if (window < d_.windows.size()) add_entries(d_.windows[window], out);
    return out;
}

bool Form::ticking() const {
    for (const Field& f : window().fields)
        if (f.clock) return true;
    return false;
}

void Form::refresh_clocks(std::span<char> data) const {
    for (const Field& f : window().fields)
        if (f.clock) put(data, f.area, clock_value(f.kind));
}

void Form::leave() {
    if (!focus_ || focus_->table || !changed_) return;
    const Field& f = window().fields[focus_->index];
    queue_action(f.on_leave, &f);
    changed_ = false;
}

void Form::move(int delta, std::span<char> data) {
    const auto its = items(data);
    if (its.empty()) return;
    const auto at = focus_ ? std::find(its.begin(), its.end(), *focus_) : its.end();
    const auto n = static_cast<std::ptrdiff_t>(its.size());
    std::ptrdiff_t i = at == its.end() ? (delta > 0 ? -1 : 0) : at - its.begin();
    i = ((i + delta) % n + n) % n;
    leave();
    focus(its[static_cast<std::size_t>(i)], data);
}

// A field's own key keeps the cursor in the field: its steps run with the
// field unleft, and a value they put into it (a lookup's pick) counts as
// typed: the field's leave steps run after them. A value typed before the
// key and not replaced is still checked when the field is left.
void Form::run_binding(const KeyBinding& b, std::span<char> data, bool of_field) {
    if (!b.menu.empty()) {
        menu_ = OpenMenu{&b, 0};
        return;
    }
    if (!of_field) {
        leave();
        return queue_action(b.steps, nullptr, false, b.key == "Esc");
    }
    const Field* field = focused_field();
    take_pick();  // a pick of an earlier key is not this one's
    queue_action(b.steps, field, true);
    Pending mark(Step{}, false, field, true);
    mark.key_ended = true;
    mark.before = std::string(bytes_of(data, field->area));
    mark.window = window_;
    mark.dialogs = below_.size();
    queue_.push_back(std::move(mark));
}

const Table* Form::pick_list(const Window& w) const {
    for (const Table& t : w.tables)
        if (t.paged() && !t.picks.empty()) return &t;
    return nullptr;
}

void Form::choose_from_filter(const Table& list, const KeyBinding& enter, std::span<char> data) {
    const bool narrowed = changed_;
    leave();
    Pending mark(Step{});
    mark.pick_from = &list;
    mark.first_row = narrowed;
    queue_.push_back(std::move(mark));
    queue_action(enter.steps);
}

// The rows the filter left are there now: the chosen one's picks go to
// their fields, as when the cursor enters the list (no pick from a list
// left empty, nor from a window the steps have left).
void Form::pick_chosen(const Pending& mark, std::span<char> data) {
    const Table& t = *mark.pick_from;
    const auto& tables = window().tables;
    if (tables.empty() || &t < tables.data() || &t >= tables.data() + tables.size()) return;
    if (visible_rows(t, data) == 0) return;
    choose_row(t, data, mark.first_row ? 1 : chosen_row(t, data));
}

std::optional<Form::Item> Form::entry_at(const Window& w, std::size_t offset, std::size_t width,
                                         std::span<const char> data) const {
    std::optional<Item> found;
    for (const Item& it : items(w, data)) {
        if (it.table) continue;
        const Area a = w.fields[it.index].area;
        if (a.offset == offset && a.width == width) return it;
        if (!found && a.offset <= offset && offset < a.offset + a.width) found = it;
    }
    return found;
}

bool Form::point_at(std::size_t offset, std::size_t width, std::span<char> data) {
    if (const std::optional<Item> found = entry_at(window(), offset, width, data)) {
        focus(found, data);
        return true;
    }
    // A window a key of the shown one opens as a dialog without asking the
    // program first, as the key opens it but without the key's other steps
    // (which choose a row of their own) nor its opening steps (which show a
    // row afresh): the block holds the row the refusal is about.
    for (const KeyBinding& k : window().keys)
        for (const Step& s : k.steps) {
            if (s.kind == Step::Kind::Raise || s.kind == Step::Kind::Repeat) break;
            if (s.kind != Step::Kind::Dialog) continue;
            for (std::size_t i = 0; i < d_.windows.size(); ++i) {
                if (d_.windows[i].name != s.event || i == window_) continue;
                const std::optional<Item> found = entry_at(d_.windows[i], offset, width, data);
                if (!found) continue;
                below_.push_back({std::nullopt, window_, focus_, cursor_, top_, chosen_});
                show_window(i, data, false);
                focus(found, data);
                sync(data);
                return true;
            }
        }
    return false;
}

std::string Form::focus_name() const {
    if (!focus_) return {};
    return focus_->table ? window().tables[focus_->index].name : window().fields[focus_->index].name;
}

}  // namespace erp::screen
