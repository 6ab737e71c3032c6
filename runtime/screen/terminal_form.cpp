#include "runtime/screen/terminal_form.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "runtime/fields/charset.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/screen/row_notes.hpp"
#include "runtime/fields/field.hpp"

namespace erp::screen {

namespace {

std::string_view trim_right(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view bytes_of(std::span<const char> data, Area a) { return {data.data() + a.offset, a.width}; }

std::span<char> span_of(std::span<char> data, Area a) { return data.subspan(a.offset, a.width); }

// The value of display digits; 0 when a byte is not a digit.
std::size_t digits_value(std::string_view s) {
    std::size_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    return v;
}

// Writes text into an area, blank-padded; never past its width.
void put(std::span<char> data, Area a, std::string_view text) {
    std::span<char> out = span_of(data, a);
    const std::size_t n = std::min(text.size(), out.size());
    std::copy_n(text.begin(), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), ' ');
}

// A character a person may type into a field: printable Latin-1.
bool typeable(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

// The capital of a Latin-1 letter (a-z and the accented small letters).
char32_t capital(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    return c;
}

std::string latin1(std::string_view utf8) { return utf8_to_latin1(utf8); }


}  // namespace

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

namespace {

// The date or time of a clock field: "ddmmaaaa" or "hhmmss", local time.
std::string clock_value(FieldKind kind) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    ::localtime_r(&now, &t);
    if (kind == FieldKind::Date) return fmt::format("{:02}{:02}{:04}", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return fmt::format("{:02}{:02}{:02}", t.tm_hour, t.tm_min, t.tm_sec);
}

// Where digit p of a date (ddmmaaaa) or a time (hhmmss) is shown: a
// separator follows the second and the fourth digit.
std::size_t shown_at(std::size_t p) { return p + (p >= 2 ? 1 : 0) + (p >= 4 ? 1 : 0); }

// "13122026" as "13/12/2026", "094420" as "09:44:20".
std::string with_separators(std::string_view digits, char sep) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i == 2 || i == 4) out += sep;
        out += digits[i];
    }
    return out;
}

// Fields typed as digits that come in on the right: codes, CNPJ, CPF.
bool right_aligned_digits(FieldKind kind) {
    return kind == FieldKind::Digits || kind == FieldKind::Cnpj || kind == FieldKind::Cpf;
}

// How wide a CNPJ (11.222.333/0001-81) or a CPF (123.456.789-09) shows.
std::size_t tax_id_width(FieldKind kind) { return kind == FieldKind::Cnpj ? 18 : 14; }

// A CNPJ or CPF field's digits as a person reads them. A CNPJ kept in 15
// digits has a zero before its 14; bytes that are not such digits show as
// they are, so that nothing the program left is hidden. An empty value
// (all zeros or blank) shows blank, in an entry field as well: the field
// keeps its zeros, and the first digit typed brings the dots and slashes.
std::string tax_id_shown(FieldKind kind, std::string_view v) {
    const std::string_view mask = kind == FieldKind::Cnpj ? "99.999.999/9999-99" : "999.999.999-99";
    const std::size_t digits = kind == FieldKind::Cnpj ? 14 : 11;
    if (v.find_first_not_of("0123456789") != std::string_view::npos || v.size() < digits ||
        v.substr(0, v.size() - digits).find_first_not_of('0') != std::string_view::npos)
        return std::string(v);
    if (v.find_first_not_of('0') == std::string_view::npos) return std::string(mask.size(), ' ');
    std::string out(mask);
    std::size_t next = v.size() - digits;
    for (char& c : out)
        if (c == '9') c = v[next++];
    return out;
}

// A message in at most two lines of `width`: broken at the last blank that
// fits (a word wider than the line is split); a tail that does not fit the
// second line is cut after a whole word and ends in "...".
std::vector<std::string> message_line_parts(std::string_view text, std::size_t width) {
    std::vector<std::string> out;
    if (width < 8 || text.size() <= width) {
        out.emplace_back(text.substr(0, std::min(text.size(), std::max<std::size_t>(width, 1))));
        return out;
    }
    auto cut_at = [](std::string_view t, std::size_t w) {
        std::size_t cut = t.substr(0, w + 1).find_last_of(' ');
        return cut == std::string_view::npos || cut == 0 ? w : cut;
    };
    const std::size_t first = cut_at(text, width);
    out.emplace_back(trim_right(text.substr(0, first)));
    std::string_view rest = text.substr(first);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.size() > width) {
        const std::size_t keep = cut_at(rest, width - 3);
        out.push_back(std::string(trim_right(rest.substr(0, keep))) + "...");
    } else {
        out.emplace_back(rest);
    }
    return out;
}

// The value of a number field, or empty when its bytes are not a number.
std::optional<Decimal> number_value(const Field& f, std::span<const char> data) {
    try {
        return display_value(data.subspan(f.area.offset, f.area.width), f.scale, f.is_signed);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A value as a person types it: "-1234,5" (decimals as the field holds
// them, trailing zeros cut), empty for zero.
std::string typed_number(const Decimal& v) {
    if (v.is_zero()) return {};
    std::string s = v.str();
    if (const auto point = s.find('.'); point != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        else s[point] = ',';
    }
    return s;
}

// The value of a typed number; the text holds only what edit_number let in.
Decimal typed_value(std::string_view text, int scale) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto comma = text.find(',');
    std::string digits(text.substr(0, comma));
    std::string decimals(comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1));
    decimals.resize(static_cast<std::size_t>(scale), '0');
    digits += decimals;
    if (digits.empty()) return Decimal();
    return Decimal::from_digits(digits, scale, negative);
}

std::size_t edited_width(const Field& f) { return erp::edit(Decimal(), f.picture).size(); }

}  // namespace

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

std::vector<Form::Item> Form::items(std::span<const char> data) const {
    const Window& w = window();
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

void Form::show_window(std::size_t index, std::span<char> data) {
    window_ = index;
    top_.assign(window().tables.size(), 0);
    chosen_.assign(window().tables.size(), 1);
    focus_.reset();
    menu_.reset();
    queue(window().on_open);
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

}  // namespace

void Form::queue_action(const std::vector<Step>& steps, const Field* from, bool of_key) {
    const std::size_t first = queue_.size();
    if (asks_program(steps)) {
        Step clear;
        clear.kind = Step::Kind::Set;
        clear.name = "MESSAGE";
        queue_.push_back({std::move(clear)});
    }
    queue(steps, from, of_key);
    // An action that leaves the screen: its events say so, so that the
    // program may ask before the first of them.
    if (closes(steps))
        for (std::size_t i = first; i < queue_.size(); ++i) queue_[i].leaving = true;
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
                if (p.from) set_event_field({p.from->label, std::string(bytes_of(data, p.from->area))});
                else set_event_field({});
                set_leaving(p.leaving);
                return Raised{s.letter, s.event};
            case Step::Kind::Repeat: {
                // The body, then the test that ends the repeat or runs it again.
                Pending again{s, true, p.from, p.of_key};
                again.step.when.clear();
                again.leaving = p.leaving;
                queue_.push_front(std::move(again));
                for (auto it = s.body.rbegin(); it != s.body.rend(); ++it) {
                    queue_.push_front({*it, false, p.from, p.of_key});
                    queue_.front().leaving = p.leaving;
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

std::vector<FieldDef> Form::entry_fields() const {
    std::vector<FieldDef> out;
    if (std::none_of(d_.windows.begin(), d_.windows.end(), [](const Window& w) { return raises_a_save(w); }))
        return out;
    for (const Window& w : d_.windows)
        for (const Field& f : w.fields) {
            if (f.entry != Entry::Entry || f.clock) continue;
            const bool seen = std::any_of(out.begin(), out.end(), [&](const FieldDef& o) {
                return o.offset == f.area.offset && o.width == f.area.width;
            });
            if (!seen) out.push_back({f.name, f.area.offset, f.area.width});
        }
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
        return queue_action(b.steps);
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

void Form::edit_number(const Field& f, const Key& k, std::span<char> data) {
    const auto integers = static_cast<std::size_t>(static_cast<int>(f.area.width) - f.scale);
    std::string t = number_;
    const bool negative = !t.empty() && t.front() == '-';
    const auto comma = t.find(',');
    if (k.kind == Key::Kind::Char && k.ch >= '0' && k.ch <= '9') {
        const std::size_t before_comma = (comma == std::string::npos ? t.size() : comma) - (negative ? 1 : 0);
        if (comma == std::string::npos ? before_comma >= integers : t.size() - comma - 1 >= static_cast<std::size_t>(f.scale))
            return;  // full
        if (comma == std::string::npos && before_comma == 0 && k.ch == '0') return;  // no leading zeros
        t += static_cast<char>(k.ch);
    } else if (k.kind == Key::Kind::Char && (k.ch == ',' || k.ch == '.')) {
        if (f.scale == 0 || comma != std::string::npos) return;
        t += ',';
    } else if (k.kind == Key::Kind::Char && k.ch == '-') {
        if (!f.is_signed) return;
        t = negative ? t.substr(1) : "-" + t;
    } else if (k.kind == Key::Kind::Backspace) {
        if (t.empty()) return;
        t.pop_back();
    } else if (k.kind == Key::Kind::Delete) {
        t.clear();
    } else {
        return;
    }
    number_ = t;
    display_store(span_of(data, f.area), f.scale, f.is_signed, typed_value(t, f.scale));
    changed_ = true;
}

void Form::replace_value(const Field& f, const Key& k, std::span<char> data) {
    const char32_t c = k.ch;
    const bool digit = c >= '0' && c <= '9';
    bool takes = false;
    switch (f.kind) {
    case FieldKind::Number: takes = digit || ((c == ',' || c == '.') && f.scale > 0) || (c == '-' && f.is_signed); break;
    case FieldKind::Digits:
    case FieldKind::Cnpj:
    case FieldKind::Cpf:
    case FieldKind::Date:
    case FieldKind::Time: takes = digit; break;
    default: takes = typeable(c); break;
    }
    if (!takes) return;
    fresh_ = false;
    std::span<char> v = span_of(data, f.area);
    switch (f.kind) {
    case FieldKind::Number:
        // The value goes whatever is typed: a lone 0 leaves zero, not the old value.
        number_.clear();
        display_store(v, f.scale, f.is_signed, Decimal());
        break;
    case FieldKind::Digits:
    case FieldKind::Cnpj:
    case FieldKind::Cpf:
    case FieldKind::Date:
    case FieldKind::Time: std::fill(v.begin(), v.end(), '0'); break;
    default: std::fill(v.begin(), v.end(), ' '); break;
    }
    cursor_ = right_aligned_digits(f.kind) ? v.size() : 0;
    changed_ = true;
}

void Form::edit(const Field& f, const Key& k, std::span<char> data) {
    if (fresh_) {
        if (k.kind == Key::Kind::Char) replace_value(f, k, data);
        else if (k.kind != Key::Kind::Other) fresh_ = false;  // an editing key: the value stays to be edited
    }
    std::span<char> v = span_of(data, f.area);
    const std::size_t w = v.size();
    if (f.kind == FieldKind::Number) return edit_number(f, k, data);
    if (f.kind == FieldKind::Date || f.kind == FieldKind::Time) {
        // Digits are typed over the ones shown; the separators are the screen's.
        switch (k.kind) {
        case Key::Kind::Char:
            if (k.ch < '0' || k.ch > '9' || cursor_ >= w) return;
            v[cursor_++] = static_cast<char>(k.ch);
            changed_ = true;
            break;
        case Key::Kind::Backspace:
            if (cursor_ == 0) return;
            v[--cursor_] = '0';
            changed_ = true;
            break;
        case Key::Kind::Left: cursor_ = cursor_ > 0 ? cursor_ - 1 : 0; break;
        case Key::Kind::Right: cursor_ = std::min(cursor_ + 1, w); break;
        case Key::Kind::Home: cursor_ = 0; break;
        case Key::Kind::End: cursor_ = w; break;
        default: break;
        }
        return;
    }
    if (right_aligned_digits(f.kind)) {
        // Digits stay right-aligned and zero-filled, as the program reads them:
        // a digit comes in on the right, Backspace takes the last one out.
        if (k.kind == Key::Kind::Char && k.ch >= '0' && k.ch <= '9') {
            if (v[0] != '0' && v[0] != ' ') return;  // full
            std::rotate(v.begin(), v.begin() + 1, v.end());
            v[w - 1] = static_cast<char>(k.ch);
        } else if (k.kind == Key::Kind::Backspace) {
            std::rotate(v.begin(), v.end() - 1, v.end());
            v[0] = '0';
        } else {
            return;
        }
        std::replace(v.begin(), v.end(), ' ', '0');
        changed_ = true;
        return;
    }
    const std::size_t len = trim_right({v.data(), w}).size();
    switch (k.kind) {
    case Key::Kind::Char:
        if (!typeable(k.ch) || cursor_ >= w || v[w - 1] != ' ') return;  // never past the width
        std::copy_backward(v.begin() + static_cast<std::ptrdiff_t>(cursor_), v.end() - 1, v.end());
        v[cursor_++] = static_cast<char>(static_cast<unsigned char>(f.upper ? capital(k.ch) : k.ch));
        changed_ = true;
        break;
    case Key::Kind::Backspace:
        if (cursor_ == 0) return;
        --cursor_;
        [[fallthrough]];
    case Key::Kind::Delete:
        if (cursor_ >= w) return;
        std::copy(v.begin() + static_cast<std::ptrdiff_t>(cursor_) + 1, v.end(),
                  v.begin() + static_cast<std::ptrdiff_t>(cursor_));
        v[w - 1] = ' ';
        changed_ = true;
        break;
    case Key::Kind::Left: cursor_ = cursor_ > 0 ? cursor_ - 1 : 0; break;
    case Key::Kind::Right: cursor_ = std::min(cursor_ + 1, std::min(len + 1, w)); break;
    case Key::Kind::Home: cursor_ = 0; break;
    case Key::Kind::End: cursor_ = len; break;
    default: break;
    }
}

void Form::key(const Key& k, std::span<char> data) {
    if (k.kind == Key::Kind::Tick) return refresh_clocks(data);
    before_done_ = false;
    if (menu_) {
        const auto& actions = menu_->binding->menu;
        switch (k.kind) {
        case Key::Kind::Up: menu_->chosen = menu_->chosen > 0 ? menu_->chosen - 1 : 0; break;
        case Key::Kind::Down: menu_->chosen = std::min(menu_->chosen + 1, actions.size() - 1); break;
        case Key::Kind::Home: menu_->chosen = 0; break;
        case Key::Kind::End: menu_->chosen = actions.size() - 1; break;
        case Key::Kind::Esc: menu_.reset(); break;
        case Key::Kind::Enter: {
            const MenuAction& a = actions[menu_->chosen];
            menu_.reset();
            leave();
            queue_action(a.steps);
            break;
        }
        default: break;
        }
        return;
    }
    const Window& w = window();
    const std::string name = key_name(k);
    if (k.kind == Key::Kind::Esc) unpick(data);
    const Field* field = focused_field();
    const KeyBinding* own = name.empty() || !field ? nullptr : field->key(name);
    if (own) return run_binding(*own, data, true);
    const KeyBinding* binding = name.empty() ? nullptr : w.key(name);
    const auto its = items(data);
    const bool on_last = focus_ && !its.empty() && its.back() == *focus_;
    const bool in_table = focus_ && focus_->table;

    if (k.kind == Key::Kind::Enter && !in_table && !on_last && its.size() > 1) return move(1, data);
    if (binding) return run_binding(*binding, data, false);
    if (k.kind == Key::Kind::Enter && !in_table) return move(1, data);

    switch (k.kind) {
    case Key::Kind::Tab: return move(1, data);
    case Key::Kind::BackTab: return move(-1, data);
    default: break;
    }
    if (in_table) {
        const Table& t = w.tables[focus_->index];
        if (t.paged() && page_key(t, k, data)) return;
        const std::size_t visible = visible_rows(t, data);
        const std::size_t row = chosen_row(t, data);
        if (visible == 0) return;
        const auto page = static_cast<std::size_t>(t.lines);
        switch (k.kind) {
        case Key::Kind::Up: return choose_row(t, data, row > 1 ? row - 1 : 1);
        case Key::Kind::Down: return choose_row(t, data, std::min(row + 1, visible));
        case Key::Kind::PageUp: return choose_row(t, data, row > page ? row - page : 1);
        case Key::Kind::PageDown: return choose_row(t, data, std::min(row + page, visible));
        case Key::Kind::Home: return choose_row(t, data, 1);
        case Key::Kind::End: return choose_row(t, data, visible);
        default: return;
        }
    }
    if (k.kind == Key::Kind::Up) return move(-1, data);
    if (k.kind == Key::Kind::Down) return move(1, data);
    if (!field) return;
    const std::string before(bytes_of(data, field->area));
    edit(*field, k, data);
    if (bytes_of(data, field->area) != before) note_typed(*field);
}

void Form::note_typed(const Field& f) {
    const bool noted = std::any_of(typed_.begin(), typed_.end(), [&](const FieldDef& t) {
        return t.offset == f.area.offset && t.width == f.area.width;
    });
    if (!noted) typed_.push_back({f.name, f.area.offset, f.area.width});
}

std::vector<FieldDef> Form::take_typed() { return std::exchange(typed_, {}); }

std::string Form::focus_name() const {
    if (!focus_) return {};
    return focus_->table ? window().tables[focus_->index].name : window().fields[focus_->index].name;
}

// The focused field's own keys first, then the window's; a field's key
// hides the window's key of the same name.
std::vector<const KeyBinding*> Form::live_keys() const {
    std::vector<const KeyBinding*> out;
    if (const Field* f = focused_field())
        for (const KeyBinding& k : f->keys) out.push_back(&k);
    for (const KeyBinding& k : window().keys)
        if (std::none_of(out.begin(), out.end(), [&](const KeyBinding* o) { return o->key == k.key; }))
            out.push_back(&k);
    return out;
}

void Form::draw(Canvas& c, std::span<const char> data) const {
    using Style = Canvas::Style;
    const Window& w = window();
    const int rows = c.rows(), cols = c.cols();
    c.clear();

    std::string title(w.title_area.empty() ? std::string_view(w.title) : trim_right(bytes_of(data, area(w.title_area))));
    std::string bar(static_cast<std::size_t>(std::max(cols, 0)), ' ');
    const std::size_t at = title.size() < bar.size() ? (bar.size() - title.size()) / 2 : 0;
    bar.replace(at, std::min(title.size(), bar.size() - at), title.substr(0, bar.size() - at));
    c.text(0, 0, bar, Style::Title);

    for (const Label& l : w.labels) c.text(1 + l.row, l.col, l.text, Style::Label);

    int cursor_col = -1;
    for (std::size_t i = 0; i < w.fields.size(); ++i) {
        const Field& f = w.fields[i];
        if (!holds(f.when, data)) continue;
        if (!f.label.empty()) {
            const int lc = std::max(0, f.col - static_cast<int>(f.label.size()) - 1);
            c.text(1 + f.row, lc, f.label, Style::Label);
        }
        const bool focused = focus_ && !focus_->table && focus_->index == i;
        std::string v(bytes_of(data, f.area));
        switch (f.kind) {
        case FieldKind::Secret:
            std::replace_if(v.begin(), v.end(), [](char ch) { return ch != ' '; }, '*');
            break;
        case FieldKind::Date:
            // A date only shown and never set (all zeros) shows blank, as
            // in a table column; a field the user types keeps 00/00/0000.
            if (f.entry == Entry::Show && v.find_first_not_of("0 ") == std::string::npos) v.assign(10, ' ');
            else v = with_separators(v, '/');
            break;
        case FieldKind::Time: v = with_separators(v, ':'); break;
        case FieldKind::Cnpj:
        case FieldKind::Cpf: v = tax_id_shown(f.kind, v); break;
        case FieldKind::Number: {
            const std::size_t width = edited_width(f);
            if (focused) {
                v = number_.size() < width ? std::string(width - number_.size(), ' ') + number_ : number_;
                cursor_col = f.col + static_cast<int>(v.size()) - (number_.empty() ? 1 : 0);
                if (cursor_col >= f.col + static_cast<int>(width)) cursor_col = f.col + static_cast<int>(width) - 1;
            } else if (const auto value = number_value(f, data)) {
                v = erp::edit(*value, f.picture);
            }
            break;
        }
        default: break;
        }
        c.text(1 + f.row, f.col, v, focused ? Style::Focus : f.entry == Entry::Entry ? Style::Entry : Style::Value);
    }

    for (std::size_t i = 0; i < w.tables.size(); ++i) {
        const Table& t = w.tables[i];
        // A column is as wide as its shown value or its heading; amounts
        // stand on the right, texts on the left.
        std::vector<std::size_t> widths;
        std::string heading;
        for (const Column& col : t.columns) {
            const std::size_t cw = std::max(col.shown_width(), col.heading.size());
            widths.push_back(cw);
            std::string h = col.heading;
            if (col.kind == ColumnKind::Number && h.size() < cw) h.insert(0, cw - h.size(), ' ');
            h.resize(cw, ' ');
            heading += h + ' ';
        }
        c.text(1 + t.row, t.col, heading, Style::Label);
        const std::size_t visible = visible_rows(t, data);
        const std::size_t chosen = chosen_row(t, data);
        const bool focused = focus_ && focus_->table && focus_->index == i;
        const auto lines = static_cast<std::size_t>(t.lines);
        const std::size_t top = std::min(i < top_.size() ? top_[i] : 0, visible > lines ? visible - lines : 0);
        // The descriptions the list filler left beside the codes of this list.
        std::vector<std::string> notes;
        if (std::any_of(t.columns.begin(), t.columns.end(), [](const Column& col) { return col.kind == ColumnKind::Note; }))
            notes = row_notes(bytes_of(data, area(t.rows)));
        std::size_t shown = 0;
        for (int line = 0; line < t.lines; ++line) {
            const std::size_t r = top + static_cast<std::size_t>(line);
            if (r >= visible) break;
            ++shown;
            std::string text;
            for (std::size_t ci = 0; ci < t.columns.size(); ++ci) {
                const Column& col = t.columns[ci];
                std::string v = col.kind == ColumnKind::Note
                                    ? col.shown(r < notes.size() ? std::string_view(notes[r]) : std::string_view())
                                    : col.shown(bytes_of(data, {t.rows_offset + r * t.row_width + col.offset, col.width}));
                if (v.size() < widths[ci])
                    v.insert(col.kind == ColumnKind::Number ? std::size_t{0} : v.size(), widths[ci] - v.size(), ' ');
                text += v + ' ';
            }
            const Style s = r + 1 == chosen ? (focused ? Style::Focus : Style::Selected) : Style::Value;
            c.text(2 + t.row + line, t.col, text, s);
        }
        if (t.paged()) {
            // Where the rows shown stand in the list: "rows 23-34 of 500".
            const std::size_t end = digits_value(bytes_of(data, area(t.group_end)));
            const std::size_t total = digits_value(bytes_of(data, area(t.list_count)));
            if (total > 0 && end >= visible && shown > 0) {
                const std::size_t first = end - visible + 1 + top;
                c.text(2 + t.row + t.lines, t.col, fmt::format("{}-{} de {}", first, first + shown - 1, total),
                       Style::Label);
            }
        }
    }

    // The key bar above the message line; keys that do not fit one line go
    // on the lines above it, so every named key stays in sight. A menu key
    // ends in "..." (once, when its label ends so already).
    const auto width = static_cast<std::size_t>(std::max(cols, 0));
    std::vector<std::string> bar_lines(1);
    for (const KeyBinding* k : live_keys()) {
        const bool dotted = k->label.ends_with("...");
        const std::string item = k->key + "=" + k->label + (k->menu.empty() || dotted ? "" : "...");
        if (!bar_lines.back().empty() && bar_lines.back().size() + 2 + item.size() > width) bar_lines.emplace_back();
        if (!bar_lines.back().empty()) bar_lines.back() += "  ";
        bar_lines.back() += item;
    }
    const int first_bar = rows - 2 - static_cast<int>(bar_lines.size());
    for (std::size_t i = 0; i < bar_lines.size(); ++i) {
        bar_lines[i].resize(width, ' ');
        c.text(first_bar + static_cast<int>(i), 0, bar_lines[i], Style::Keys);
    }
    // A message longer than the line goes on over the help line, broken at
    // a blank; what still does not fit ends in "..." after a whole word.
    const std::string message = whole_message(bytes_of(data, {layout_.head_offset + kMessageAt, kLineWidth}));
    const auto message_lines = message_line_parts(message, width);
    c.text(rows - 2, 0, message_lines[0], Style::Message);
    if (message_lines.size() > 1) c.text(rows - 1, 0, message_lines[1], Style::Message);
    else c.text(rows - 1, 0, trim_right(bytes_of(data, {layout_.head_offset + kHelpTextAt, kLineWidth})), Style::Help);

    if (menu_) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < menu_->binding->menu.size(); ++i)
            lines.push_back((i == menu_->chosen ? "> " : "  ") + menu_->binding->menu[i].label);
        lines.emplace_back();
        lines.push_back(latin1("[Enter] escolhe  [Esc] volta"));
        draw_box(c, menu_->binding->label, lines, static_cast<int>(menu_->chosen));
        return;
    }
    if (const Field* f = focused_field()) {
        int col = f->col + static_cast<int>(std::min(cursor_, f->area.width - 1));
        if (f->kind == FieldKind::Number) col = cursor_col;
        else if (f->kind == FieldKind::Cnpj || f->kind == FieldKind::Cpf)
            col = f->col + static_cast<int>(tax_id_width(f->kind)) - 1;  // digits come in on the right
        else if (f->kind == FieldKind::Date || f->kind == FieldKind::Time)
            col = f->col + static_cast<int>(shown_at(std::min(cursor_, f->area.width - 1)));
        c.cursor(1 + f->row, col);
    } else {
        c.cursor(-1, -1);
    }
}

void draw_box(Canvas& c, std::string_view title, const std::vector<std::string>& given, int chosen) {
    std::size_t inner = title.size() + 4;
    for (const std::string& l : given) inner = std::max(inner, l.size());
    inner = std::min<std::size_t>(inner, static_cast<std::size_t>(std::max(c.cols() - 4, 1)));
    // A line wider than the screen is wrapped at its blanks (a word wider
    // than the box is split), never cut: a database's message is read whole.
    std::vector<std::string> lines;
    std::size_t chosen_at = lines.max_size();  // where the chosen given line starts among the lines shown
    for (const std::string& l : given) {
        if (chosen >= 0 && static_cast<std::size_t>(chosen) == static_cast<std::size_t>(&l - given.data()))
            chosen_at = lines.size();
        std::string_view rest = l;
        while (rest.size() > inner) {
            std::size_t cut = rest.substr(0, inner + 1).find_last_of(' ');
            if (cut == std::string_view::npos || cut == 0) cut = inner;
            lines.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        }
        lines.emplace_back(rest);
    }
    const int width = static_cast<int>(inner) + 4;
    const int height = static_cast<int>(lines.size()) + 2;
    const int top = std::max(0, (c.rows() - height) / 2);
    const int left = std::max(0, (c.cols() - width) / 2);
    std::string border = "+" + std::string(inner + 2, '-') + "+";
    if (!title.empty()) border.replace(2, std::min(title.size() + 2, inner), " " + std::string(title.substr(0, inner - 2)) + " ");
    c.text(top, left, border, Canvas::Style::Box);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string l = lines[i].substr(0, inner);
        l.resize(inner, ' ');
        c.text(top + 1 + static_cast<int>(i), left, "| " + l + " |", Canvas::Style::Box);
        if (i == chosen_at) c.text(top + 1 + static_cast<int>(i), left + 2, l, Canvas::Style::Focus);
    }
    c.text(top + height - 1, left, "+" + std::string(inner + 2, '-') + "+", Canvas::Style::Box);
    c.cursor(-1, -1);
}

}  // namespace erp::screen
