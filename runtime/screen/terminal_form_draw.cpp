// The terminal form's drawing: a window, its fields, tables, key bar and
// message line, and the boxes over it (the rest of the form:
// terminal_form.cpp).
#include "runtime/screen/terminal_form.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "runtime/fields/edit.hpp"
#include "runtime/screen/form_values.hpp"
#include "runtime/screen/row_notes.hpp"

namespace erp::screen {

using namespace form_values;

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

// The window's fields with their labels; gives the column of the cursor in
// the focused number field (-1 when none).
int Form::draw_fields(Canvas& c, std::span<const char> data) const {
    using Style = Canvas::Style;
    const Window& w = window();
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

    return cursor_col;
}

// Table i of the window: its headings, the rows shown with the chosen one
// marked and, for a paged table, where the rows stand in the list.
void Form::draw_table(Canvas& c, std::size_t i, std::span<const char> data) const {
    using Style = Canvas::Style;
    const Window& w = window();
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

// The key bar above the message line, the message line and the help line.
void Form::draw_bars(Canvas& c, std::span<const char> data) const {
    using Style = Canvas::Style;
    const int rows = c.rows(), cols = c.cols();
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

}

void Form::draw(Canvas& c, std::span<const char> data) const {
    using Style = Canvas::Style;
    const Window& w = window();
    const int cols = c.cols();
    c.clear();

    std::string title(w.title_area.empty() ? std::string_view(w.title) : trim_right(bytes_of(data, area(w.title_area))));
    std::string bar(static_cast<std::size_t>(std::max(cols, 0)), ' ');
    const std::size_t at = title.size() < bar.size() ? (bar.size() - title.size()) / 2 : 0;
    bar.replace(at, std::min(title.size(), bar.size() - at), title.substr(0, bar.size() - at));
    c.text(0, 0, bar, Style::Title);

    for (const Label& l : w.labels) c.text(1 + l.row, l.col, l.text, Style::Label);

    const int cursor_col = draw_fields(c, data);
    for (std::size_t i = 0; i < w.tables.size(); ++i) draw_table(c, i, data);
    draw_bars(c, data);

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
