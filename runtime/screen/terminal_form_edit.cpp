// The terminal form's editing: the keys a person presses and what they
// type into a field (the rest of the form: terminal_form.cpp).
#include "runtime/screen/terminal_form.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/form_values.hpp"

namespace erp::screen {

using namespace form_values;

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

    if (k.kind == Key::Kind::Enter && !in_table && binding && field)
        if (const Table* list = pick_list(w)) return choose_from_filter(*list, *binding, data);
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

}  // namespace erp::screen
