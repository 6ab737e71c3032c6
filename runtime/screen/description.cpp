#include "runtime/screen/description.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "runtime/fields/charset.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/edit.hpp"
#include "runtime/fields/field.hpp"

namespace erp::screen {

namespace {

constexpr std::size_t kMaxOffset = 1 << 20;  // no data block is near a megabyte
constexpr int kMaxPosition = 500;
constexpr std::size_t kMaxRows = 999;

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; "#" outside quotes ends it.
std::vector<Token> tokenize(std::string_view line, int number) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos)
                throw DescriptionError(fmt::format("linha {}: texto sem aspas de fechamento", number));
            out.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                   line[end] != '"')
                ++end;
            out.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return out;
}

// Reads the tokens of one line from left to right.
class Line {
public:
    Line(std::vector<Token> tokens, int number) : t_(std::move(tokens)), number_(number) {}

    [[noreturn]] void fail(std::string_view what) const {
        throw DescriptionError(fmt::format("linha {}: {}", number_, what));
    }
    bool done() const { return i_ == t_.size(); }
    bool next_is(std::string_view word) const { return i_ < t_.size() && !t_[i_].quoted && t_[i_].text == word; }
    bool next_quoted() const { return i_ < t_.size() && t_[i_].quoted; }

    std::string word(std::string_view what) {
        if (done() || t_[i_].quoted) fail(fmt::format("falta {}", what));
        return t_[i_++].text;
    }
    void expect(std::string_view w) {
        if (!next_is(w)) fail(fmt::format("esperado '{}'", w));
        ++i_;
    }
    // A quoted text, converted to the Latin-1 of the data block.
    std::string text(std::string_view what) {
        if (!next_quoted()) fail(fmt::format("falta {} entre aspas", what));
        return utf8_to_latin1(t_[i_++].text);
    }
    std::size_t number(std::string_view what, std::size_t max) {
        const std::string w = word(what);
        std::size_t v = 0;
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || p != w.data() + w.size() || v > max)
            fail(fmt::format("{} inválido: '{}'", what, w));
        return v;
    }
    // "row,col"
    std::pair<int, int> position() {
        const std::string w = word("posição linha,coluna");
        const auto comma = w.find(',');
        int r = -1, c = -1;
        if (comma != std::string::npos) {
            std::from_chars(w.data(), w.data() + comma, r);
            std::from_chars(w.data() + comma + 1, w.data() + w.size(), c);
        }
        if (r < 0 || c < 0 || r > kMaxPosition || c > kMaxPosition) fail(fmt::format("posição inválida: '{}'", w));
        return {r, c};
    }
    // NAME = "v" [and NAME != "v" ...]
    std::vector<Test> tests() {
        std::vector<Test> out;
        do {
            Test t;
            t.name = word("nome do teste");
            const std::string op = word("'=' ou '!='");
            if (op != "=" && op != "!=") fail(fmt::format("operador inválido: '{}'", op));
            t.equal = op == "=";
            t.value = text("valor do teste");
            out.push_back(std::move(t));
        } while (next_is("and") && (++i_, true));
        return out;
    }
    void end() const {
        if (!done()) fail(fmt::format("sobra '{}'", t_[i_].text));
    }

private:
    std::vector<Token> t_;
    std::size_t i_ = 0;
    int number_;
};

std::string event_name(Line& l) {
    std::string e = l.word("nome do evento");
    if (e.size() > kEventWidth) l.fail(fmt::format("evento '{}' com mais de {} caracteres", e, kEventWidth));
    return e;
}

bool contains_raise(const std::vector<Step>& steps) {
    for (const Step& s : steps)
        if (s.kind == Step::Kind::Raise || (s.kind == Step::Kind::Repeat && contains_raise(s.body))) return true;
    return false;
}

Step parse_step(Line& l, const std::string& verb) {
    Step s;
    if (verb == "raise") {
        s.kind = Step::Kind::Raise;
        const std::string letter = l.word("letra de ação");
        if (letter.size() != 1) l.fail(fmt::format("letra de ação inválida: '{}'", letter));
        s.letter = letter[0];
        s.event = event_name(l);
    } else if (verb == "set") {
        s.kind = Step::Kind::Set;
        s.name = l.word("nome do campo");
        s.value = l.text("valor");
    } else if (verb == "copy") {
        s.kind = Step::Kind::Copy;
        s.from = l.word("campo de origem");
        s.name = l.word("campo de destino");
    } else if (verb == "show" || verb == "dialog") {
        s.kind = verb == "show" ? Step::Kind::Show : Step::Kind::Dialog;
        s.event = l.word("nome da janela");
    } else if (verb == "move") {
        s.kind = Step::Kind::Move;
        s.from = l.word("tabela de origem");
        s.name = l.word("tabela de destino");
        l.expect("mark");
        s.mark = l.number("deslocamento da marca na linha", kMaxOffset);
    } else if (verb == "back") {
        s.kind = Step::Kind::Back;
    } else if (verb == "repeat") {
        s.kind = Step::Kind::Repeat;
    } else {
        s.kind = Step::Kind::Close;
    }
    if (l.next_is("if")) {
        l.expect("if");
        s.when = l.tests();
    }
    l.end();
    return s;
}

bool known_key(std::string_view k) {
    if (k == "Enter" || k == "Esc") return true;
    if (k.substr(0, 2) == "S-") k.remove_prefix(2);
    if (k.size() < 2 || k.size() > 3 || k[0] != 'F') return false;
    int n = 0;
    const auto [p, ec] = std::from_chars(k.data() + 1, k.data() + k.size(), n);
    return ec == std::errc() && p == k.data() + k.size() && n >= 1 && n <= 12;
}

// Expands "X(n)" repetitions of an edit picture.
std::string expand_picture(std::string_view picture) {
    std::string out;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] == '(' && !out.empty()) {
            const std::size_t close = picture.find(')', i);
            if (close == std::string_view::npos) throw DescriptionError(fmt::format("máscara inválida: '{}'", picture));
            std::size_t n = 0;
            const auto [p, ec] = std::from_chars(picture.data() + i + 1, picture.data() + close, n);
            if (ec != std::errc() || p != picture.data() + close || n == 0 || n > 64)
                throw DescriptionError(fmt::format("máscara inválida: '{}'", picture));
            out.append(n - 1, out.back());
            i = close;
        } else {
            out += picture[i];
        }
    }
    return out;
}

}  // namespace

void picture_shape(std::string_view picture, int& decimals, bool& has_sign) {
    try {
        (void)edit(Decimal(), picture);
    } catch (const std::invalid_argument&) {
        throw DescriptionError(fmt::format("máscara de edição inválida: '{}'", picture));
    }
    const std::string p = expand_picture(picture);
    const std::size_t comma = p.find(',');
    decimals = 0;
    if (comma != std::string::npos)
        for (std::size_t i = comma + 1; i < p.size(); ++i)
            if (p[i] == '9' || p[i] == 'Z' || p[i] == '*') ++decimals;
    has_sign = p.find_first_of("+-") != std::string::npos || p.find("CR") != std::string::npos ||
               p.find("DB") != std::string::npos;
}

std::size_t Column::shown_width() const {
    switch (kind) {
    case ColumnKind::Number: return edit(Decimal(), picture).size();
    case ColumnKind::Date: return 10;
    case ColumnKind::Time: return 8;
    default: return width;
    }
}

std::string Column::shown(std::string_view bytes) const {
    const std::size_t w = shown_width();
    const bool zeros = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '0' || c == ' '; });
    switch (kind) {
    case ColumnKind::Text: return std::string(bytes);
    case ColumnKind::Note: {
        std::string out(bytes.substr(0, w));
        out.resize(w, ' ');
        return out;
    }
    case ColumnKind::Code: return blank_zero && zeros ? std::string(w, ' ') : std::string(bytes);
    case ColumnKind::Date:
    case ColumnKind::Time: {
        if (zeros) return std::string(w, ' ');
        const char sep = kind == ColumnKind::Date ? '/' : ':';
        std::string out;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i == 2 || i == 4) out += sep;
            out += bytes[i];
        }
        return out;
    }
    case ColumnKind::Number: {
        const bool blank = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' '; });
        if (blank || (blank_zero && zeros)) return std::string(w, ' ');
        try {
            const Decimal v = display_value(std::span<const char>(bytes.data(), bytes.size()), scale, is_signed);
            if (blank_zero && v.is_zero()) return std::string(w, ' ');
            return edit(v, picture);
        } catch (const std::exception&) {
            return std::string(w, ' ');  // bytes that are no number (a blank row) show nothing
        }
    }
    }
    return std::string(bytes);
}

const KeyBinding* Window::key(std::string_view k) const {
    for (const KeyBinding& b : keys)
        if (b.key == k) return &b;
    return nullptr;
}

const KeyBinding* Field::key(std::string_view k) const {
    for (const KeyBinding& b : keys)
        if (b.key == k) return &b;
    return nullptr;
}

std::string Field::base_name() const { return name.substr(0, name.find('(')); }

const Table* Description::table(std::string_view rows) const {
    for (const Window& w : windows)
        for (const Table& t : w.tables)
            if (t.rows == rows) return &t;
    return nullptr;
}

const Window* Description::window(std::string_view name) const {
    for (const Window& w : windows)
        if (w.name == name) return &w;
    return nullptr;
}

std::optional<Area> resolve_area(std::string_view name, const ScreenLayout& layout,
                                 const std::vector<FieldDef>& fields) {
    std::string_view base = name;
    std::size_t from = 0, length = 0;
    bool part = false;
    if (const auto open = name.find('('); open != std::string_view::npos) {
        // NAME(from:length), from 1
        const auto colon = name.find(':', open);
        if (colon == std::string_view::npos || name.back() != ')') return std::nullopt;
        const auto [p1, e1] = std::from_chars(name.data() + open + 1, name.data() + colon, from);
        const auto [p2, e2] = std::from_chars(name.data() + colon + 1, name.data() + name.size() - 1, length);
        if (e1 != std::errc() || p1 != name.data() + colon || e2 != std::errc() ||
            p2 != name.data() + name.size() - 1 || from == 0 || length == 0)
            return std::nullopt;
        base = name.substr(0, open);
        part = true;
    }
    std::optional<Area> whole;
    const std::size_t head = layout.head_offset;
    if (base == "MESSAGE") whole = Area{head + kMessageAt, kLineWidth};
    else if (base == "HELP-NUMBER") whole = Area{head + kHelpNumberAt, 4};
    else if (base == "HELP-TEXT") whole = Area{head + kHelpTextAt, kLineWidth};
    else if (base == "MODE") whole = Area{layout.mode_offset, 1};
    else
        for (const FieldDef& f : fields)
            if (f.name == base) whole = Area{f.offset, f.width};
    if (!whole || !part) return whole;
    if (from - 1 >= whole->width || length > whole->width - (from - 1)) return std::nullopt;
    return Area{whole->offset + from - 1, length};
}

namespace {

// A picture's decimals and sign, or the line's error naming what is wrong.
void picture_on_line(Line& l, std::string_view picture, int& decimals, bool& has_sign) {
    try {
        picture_shape(picture, decimals, has_sign);
    } catch (const DescriptionError& err) {
        l.fail(err.what());
    }
}

// The state of a description being read: what the lines read so far have
// built, and where the next step, key or action line goes. Each starting
// word of a line has its handler (kVerbs).
struct DescriptionReader {
    Description d;
    std::vector<Step>* steps = nullptr;      // where step lines go
    std::vector<Step*> repeats;              // open repeat steps, innermost last
    std::vector<std::vector<Step>*> outer;   // the lists the open repeats stand in
    Field* last_field = nullptr;             // the field a key line binds to
    KeyBinding* last_menu = nullptr;         // the menu an action line adds to

    Window& current(Line& l) {
        if (d.windows.empty()) l.fail("falta a linha 'window' antes desta");
        return d.windows.back();
    }
    // A new item ends the steps of the one before; a repeat must be closed.
    void new_item(Line& l) {
        if (!repeats.empty()) l.fail("falta 'until' do 'repeat' aberto");
        steps = nullptr;
        last_field = nullptr;
        last_menu = nullptr;
    }
    KeyBinding& new_key(Line& l, std::vector<KeyBinding>& keys, const Window& w, bool of_field) {
        KeyBinding k;
        k.key = l.word("tecla");
        if (!known_key(k.key))
            l.fail(fmt::format("tecla desconhecida: '{}' (Enter, Esc, F1 a F12, S-F1 a S-F12)", k.key));
        const bool taken = of_field ? std::any_of(keys.begin(), keys.end(), [&](const KeyBinding& b) { return b.key == k.key; })
                                    : w.key(k.key) != nullptr;
        if (taken) l.fail(fmt::format("tecla {} repetida", k.key));
        if (l.next_quoted()) k.label = l.text("rótulo");
        l.end();
        keys.push_back(std::move(k));
        return keys.back();
    }

    // screenset NAME
    void screenset(Line& l, const std::string& /*verb*/) {
        new_item(l);
        d.screenset = l.word("nome do screenset");
        if (d.screenset.size() > kScreensetWidth) l.fail("nome de screenset longo demais");
        l.end();
    }

    // window NAME [title "text" | title AREA]
    void window(Line& l, const std::string& /*verb*/) {
        new_item(l);
        Window w;
        w.name = l.word("nome da janela");
        if (l.next_is("title")) {
            l.expect("title");
            if (l.next_quoted())
                w.title = l.text("título");
            else
                w.title_area = l.word("campo do título");
        }
        l.end();
        d.windows.push_back(std::move(w));
    }

    // label ROW,COL "text"
    void label(Line& l, const std::string& /*verb*/) {
        Window& w = current(l);
        const auto [r, c] = l.position();
        w.labels.push_back({r, c, l.text("texto")});
        l.end();
    }

    // field NAME ROW,COL entry|show [options]: its leave steps follow
    void field(Line& l, const std::string& /*verb*/) {
        Window& w = current(l);
        new_item(l);
        Field f;
        f.name = l.word("nome do campo");
        std::tie(f.row, f.col) = l.position();
        const std::string e = l.word("'entry' ou 'show'");
        if (e != "entry" && e != "show") l.fail(fmt::format("esperado 'entry' ou 'show', não '{}'", e));
        f.entry = e == "entry" ? Entry::Entry : Entry::Show;
        int scale = -1;
        while (!l.done()) {
            const std::string opt = l.word("opção");
            if (opt == "text") f.kind = FieldKind::Text;
            else if (opt == "digits") f.kind = FieldKind::Digits;
            else if (opt == "cnpj") f.kind = FieldKind::Cnpj;
            else if (opt == "cpf") f.kind = FieldKind::Cpf;
            else if (opt == "secret") f.kind = FieldKind::Secret;
            else if (opt == "date") f.kind = FieldKind::Date;
            else if (opt == "time") f.kind = FieldKind::Time;
            else if (opt == "number") {
                f.kind = FieldKind::Number;
                f.picture = l.text("máscara de edição");
            } else if (opt == "scale") scale = static_cast<int>(l.number("casas decimais", 37));
            else if (opt == "clock") f.clock = true;
            else if (opt == "upper") f.upper = true;
            else if (opt == "label") f.label = l.text("rótulo");
            else if (opt == "help") f.help = static_cast<int>(l.number("número de ajuda", 9999));
            else if (opt == "when") f.when = l.tests();
            else l.fail(fmt::format("opção de campo desconhecida: '{}'", opt));
        }
        if (f.kind == FieldKind::Number) {
            picture_on_line(l, f.picture, f.scale, f.is_signed);
            if (scale >= 0) f.scale = scale;
        } else if (scale >= 0) {
            l.fail("'scale' só vale para campos 'number'");
        }
        if (f.clock && f.kind != FieldKind::Date && f.kind != FieldKind::Time)
            l.fail("'clock' só vale para campos 'date' ou 'time'");
        // The label stands left of the value with one blank between them: a
        // longer one would run into the value it names.
        if (!f.label.empty() && static_cast<int>(f.label.size()) + 1 > f.col)
            l.fail(fmt::format("o rótulo \"{}\" não cabe à esquerda da coluna {}", f.label, f.col));
        w.fields.push_back(std::move(f));
        last_field = &w.fields.back();
        steps = &last_field->on_leave;
    }

    // on KEY ["label"]: a key of the field above, its steps follow
    void on(Line& l, const std::string& /*verb*/) {
        Window& w = current(l);
        if (!last_field || !repeats.empty()) l.fail("'on' sem campo acima");
        Field* f = last_field;
        KeyBinding& k = new_key(l, f->keys, w, true);
        steps = &k.steps;
    }

    // table ROWS ROW,COL [options]: a paged table's steps follow
    void table(Line& l, const std::string& /*verb*/) {
        Window& w = current(l);
        new_item(l);
        Table t;
        t.name = t.rows = l.word("campo das linhas da tabela");
        std::tie(t.row, t.col) = l.position();
        while (!l.done()) {
            const std::string opt = l.word("opção");
            if (opt == "lines") t.lines = static_cast<int>(l.number("linhas", kMaxPosition));
            else if (opt == "width") t.row_width = l.number("largura da linha", kMaxOffset);
            else if (opt == "max") t.max = l.number("máximo de linhas", kMaxRows);
            else if (opt == "count") t.count = l.word("campo do contador");
            else if (opt == "select") t.select = l.word("campo da linha escolhida");
            else if (opt == "pick") {
                std::string name = l.word("campo que recebe a linha escolhida");
                t.picks.emplace_back(std::move(name), l.number("deslocamento na linha", kMaxOffset));
            } else if (opt == "paged") {
                t.group_end = l.word("contador do fim do grupo");
                t.first_end = l.word("contador do primeiro fim de grupo");
                t.list_count = l.word("contador de linhas da lista");
            } else l.fail(fmt::format("opção de tabela desconhecida: '{}'", opt));
        }
        if (t.lines < 1 || t.row_width == 0) l.fail("tabela precisa de lines e width");
        w.tables.push_back(std::move(t));
        if (w.tables.back().paged()) steps = &w.tables.back().on_page;
    }

    // column OFFSET WIDTH ["heading"] [kind]: of the table above
    void column(Line& l, const std::string& /*verb*/) {
        Window& w = current(l);
        if (w.tables.empty()) l.fail("coluna sem tabela");
        Table& t = w.tables.back();
        Column c;
        c.offset = l.number("deslocamento na linha", kMaxOffset);
        c.width = l.number("largura", kMaxOffset);
        if (l.next_quoted()) c.heading = l.text("cabeçalho");
        int scale = -1;
        while (!l.done()) {
            const std::string opt = l.word("opção");
            if (opt == "text" || opt == "code" || opt == "date" || opt == "time" || opt == "note") {
                c.kind = opt == "text" ? ColumnKind::Text
                         : opt == "code" ? ColumnKind::Code
                         : opt == "date" ? ColumnKind::Date
                         : opt == "time" ? ColumnKind::Time
                                         : ColumnKind::Note;
                c.declared = true;
            } else if (opt == "number") {
                c.kind = ColumnKind::Number;
                c.declared = true;
                c.picture = l.text("máscara de edição");
            } else if (opt == "scale") scale = static_cast<int>(l.number("casas decimais", 37));
            else if (opt == "blank-zero") c.blank_zero = true;
            else l.fail(fmt::format("opção de coluna desconhecida: '{}'", opt));
        }
        if (c.kind == ColumnKind::Number) {
            picture_on_line(l, c.picture, c.scale, c.is_signed);
            if (scale >= 0) c.scale = scale;
            // The picture shows every digit the column holds: its largest value keeps them all.
            if (c.width > 38 || static_cast<std::size_t>(c.scale) > c.width)
                l.fail(fmt::format("coluna de {} dígitos e {} decimais", c.width, c.scale));
            const std::string shown = edit(Decimal::from_digits(std::string(c.width, '9'), c.scale, false), c.picture);
            if (static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '9')) != c.width)
                l.fail(fmt::format("a máscara da coluna não mostra os seus {} dígitos", c.width));
        } else if (scale >= 0) {
            l.fail("'scale' só vale para colunas 'number'");
        }
        if (c.kind == ColumnKind::Date && c.width != 8) l.fail("coluna de data precisa de 8 dígitos");
        if (c.kind == ColumnKind::Time && c.width != 6) l.fail("coluna de hora precisa de 6 dígitos");
        if (c.kind == ColumnKind::Note && c.offset != 0) l.fail("coluna 'note' não tem deslocamento na linha");
        if (c.kind != ColumnKind::Note && c.offset + c.width > t.row_width)
            l.fail("coluna fora da linha da tabela");
        t.columns.push_back(std::move(c));
    }

    // key KEY ["label"] (its steps follow), menu KEY "label" (its actions follow)
    void key(Line& l, const std::string& verb) {
        Window& w = current(l);
        new_item(l);
        KeyBinding& k = new_key(l, w.keys, w, false);
        if (verb == "menu") {
            if (k.label.empty()) l.fail("menu sem rótulo");
            last_menu = &k;
        } else {
            steps = &k.steps;
        }
    }

    // action "label": of the menu above, its steps follow
    void action(Line& l, const std::string& /*verb*/) {
        if (!last_menu || !repeats.empty()) l.fail("'action' fora de um 'menu'");
        MenuAction a;
        a.label = l.text("rótulo da ação");
        l.end();
        last_menu->menu.push_back(std::move(a));
        steps = &last_menu->menu.back().steps;
    }

    // open, before: the window's steps follow
    void open(Line& l, const std::string& verb) {
        Window& w = current(l);
        new_item(l);
        l.end();
        steps = verb == "open" ? &w.on_open : &w.before;
    }

    // raise, set, copy, show, dialog, back, close, repeat, move: a step
    void step(Line& l, const std::string& verb) {
        if (!steps) l.fail("passo fora de uma tecla, de um campo ou de uma tabela paginada");
        steps->push_back(parse_step(l, verb));
        if (verb == "repeat") {
            outer.push_back(steps);
            repeats.push_back(&steps->back());
            steps = &repeats.back()->body;
        }
    }

    // until TESTS: the end of the open repeat
    void until(Line& l, const std::string& /*verb*/) {
        if (repeats.empty()) l.fail("'until' sem 'repeat'");
        Step* r = repeats.back();
        r->until = l.tests();
        l.end();
        if (!contains_raise(r->body)) l.fail("'repeat' sem 'raise': nada mudaria o teste do 'until'");
        repeats.pop_back();
        steps = outer.back();
        outer.pop_back();
    }
};

using VerbHandler = void (DescriptionReader::*)(Line&, const std::string&);
constexpr std::pair<std::string_view, VerbHandler> kVerbs[] = {
    {"screenset", &DescriptionReader::screenset}, {"window", &DescriptionReader::window},
    {"label", &DescriptionReader::label},         {"field", &DescriptionReader::field},
    {"on", &DescriptionReader::on},               {"table", &DescriptionReader::table},
    {"column", &DescriptionReader::column},       {"key", &DescriptionReader::key},
    {"menu", &DescriptionReader::key},            {"action", &DescriptionReader::action},
    {"open", &DescriptionReader::open},           {"before", &DescriptionReader::open},
    {"raise", &DescriptionReader::step},          {"set", &DescriptionReader::step},
    {"copy", &DescriptionReader::step},           {"show", &DescriptionReader::step},
    {"dialog", &DescriptionReader::step},         {"back", &DescriptionReader::step},
    {"close", &DescriptionReader::step},          {"repeat", &DescriptionReader::step},
    {"move", &DescriptionReader::step},           {"until", &DescriptionReader::until},
};

}  // namespace

Description parse_description(std::string_view text) {
    DescriptionReader reader;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        auto tokens = tokenize(raw, number);
        if (tokens.empty()) continue;
        Line l(std::move(tokens), number);
        const std::string verb = l.word("palavra inicial");
        const auto* handler = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                           [&](const auto& v) { return v.first == verb; });
        if (handler == std::end(kVerbs)) l.fail(fmt::format("palavra desconhecida: '{}'", verb));
        (reader.*(handler->second))(l, verb);
    }
    if (!reader.repeats.empty()) throw DescriptionError("falta 'until' do último 'repeat'");
    if (reader.d.screenset.empty()) throw DescriptionError("descrição sem linha 'screenset'");
    if (reader.d.windows.empty())
        throw DescriptionError(fmt::format("descrição de {} sem janela", reader.d.screenset));
    return std::move(reader.d);
}

namespace {

// The columns a field's value takes on its line: a date dd/mm/aaaa, a time
// hh:mm:ss, a CNPJ or CPF with its separators, a number as its picture
// edits it, anything else its bytes.
std::size_t value_width(const Field& f) {
    switch (f.kind) {
    case FieldKind::Date: return 10;
    case FieldKind::Time: return 8;
    case FieldKind::Cnpj: return 18;
    case FieldKind::Cpf: return 14;
    case FieldKind::Number: return edit(Decimal(), f.picture).size();
    default: return f.area.width;
    }
}

}  // namespace

// A value stands before whatever comes next on its line: a field's label
// with a blank between them (as a label stands before its value), or a
// field without a label or a fixed text without overlapping it. Two fields
// shown under different conditions ("when") may share columns.
template <typename Fail>
void values_clear_the_next_label(const Window& w, const Fail& fail) {
    for (const Field& f : w.fields) {
        const int end = f.col + static_cast<int>(value_width(f));
        const auto reaches = [&](int start, bool labelled) { return labelled ? end >= start : end > start; };
        for (const Field& g : w.fields) {
            if (&g == &f || g.row != f.row || g.col <= f.col) continue;
            if (!f.when.empty() && !g.when.empty()) continue;
            const bool labelled = !g.label.empty();
            const int start = labelled ? g.col - static_cast<int>(g.label.size()) - 1 : g.col;
            if (start > f.col && reaches(start, labelled))
                fail(fmt::format("o valor de {} (coluna {}, {} de largura) alcança {} na coluna {}", f.name, f.col,
                                 value_width(f), labelled ? "o rótulo \"" + g.label + "\"" : g.name, start));
        }
        for (const Label& l : w.labels)
            if (l.row == f.row && l.col > f.col && reaches(l.col, true))
                fail(fmt::format("o valor de {} (coluna {}, {} de largura) alcança o texto \"{}\" na coluna {}", f.name,
                                 f.col, value_width(f), l.text, l.col));
    }
}

void check_description(Description& d, const ScreenLayout& layout, const std::vector<FieldDef>& fields,
                       const std::vector<EventDef>* events) {
    auto fail = [&](std::string_view what) {
        throw DescriptionError(fmt::format("descrição de {}: {}", d.screenset, what));
    };
    auto named = [&](std::string_view name) -> Area {
        const auto a = resolve_area(name, layout, fields);
        if (!a) fail(fmt::format("campo desconhecido: '{}'", name));
        if (a->offset > layout.block_size || a->width > layout.block_size - a->offset)
            fail(fmt::format("{} fora do bloco de {} bytes", name, layout.block_size));
        return *a;
    };
    auto tests = [&](const std::vector<Test>& ts) {
        for (const Test& t : ts)
            if (t.value.size() > named(t.name).width) fail(fmt::format("valor maior que {}", t.name));
    };
    std::function<void(const std::vector<Step>&)> steps = [&](const std::vector<Step>& ss) {
        for (const Step& s : ss) {
            tests(s.when);
            switch (s.kind) {
            case Step::Kind::Set:
                if (s.value.size() > named(s.name).width) fail(fmt::format("valor maior que {}", s.name));
                break;
            case Step::Kind::Copy:
                named(s.from);
                named(s.name);
                break;
            case Step::Kind::Show:
            case Step::Kind::Dialog:
                if (!d.window(s.event)) fail(fmt::format("janela desconhecida: {}", s.event));
                break;
            case Step::Kind::Raise:
                if (events && std::none_of(events->begin(), events->end(), [&](const EventDef& e) {
                        return e.letter == s.letter && (e.name.empty() || e.name == s.event);
                    }))
                    fail(fmt::format("evento desconhecido do programa: {} {}", s.letter, s.event));
                break;
            case Step::Kind::Repeat:
                steps(s.body);
                tests(s.until);
                break;
            case Step::Kind::Move: {
                const Table* from = d.table(s.from);
                const Table* to = d.table(s.name);
                if (!from || !to) fail(fmt::format("tabela desconhecida: {}", !from ? s.from : s.name));
                if (from->count.empty() || to->count.empty() || from->select.empty())
                    fail(fmt::format("move {} {}: as tabelas precisam de count e a de origem de select", s.from,
                                     s.name));
                if (from->row_width != to->row_width || s.mark >= from->row_width)
                    fail(fmt::format("move {} {}: linhas de larguras diferentes ou marca fora da linha", s.from,
                                     s.name));
                break;
            }
            default: break;
            }
        }
    };
    // The key bar is built from the keys a window answers: every one names
    // itself there, so none works unseen.
    auto keys = [&](const std::vector<KeyBinding>& ks) {
        for (const KeyBinding& k : ks) {
            if (k.label.empty()) fail(fmt::format("a tecla {} sem rótulo na barra de teclas", k.key));
            steps(k.steps);
            for (const MenuAction& a : k.menu) steps(a.steps);
        }
    };
    // A value a field's own key puts into it counts as typed: the form runs
    // the field's leave steps after the key. A key that asks for them again
    // would check the field twice after a pick, and once more after a list
    // closed without one ("Registro não cadastrado" on an empty field).
    auto own_keys_leave_checks_alone = [&](const Field& f) {
        for (const KeyBinding& k : f.keys)
            for (const Step& s : k.steps)
                if (s.kind == Step::Kind::Raise)
                    for (const Step& l : f.on_leave)
                        if (l.kind == Step::Kind::Raise && l.letter == s.letter && l.event == s.event)
                            fail(fmt::format("a tecla {} de {} pede de novo a crítica {} {} do campo: o valor que "
                                             "a tecla põe no campo já conta como digitado",
                                             k.key, f.name, s.letter, s.event));
    };
    for (Window& w : d.windows) {
        if (!w.title_area.empty()) named(w.title_area);
        for (Field& f : w.fields) {
            f.area = named(f.name);
            const auto width = f.area.width;
            if (f.kind == FieldKind::Date && width != 8) fail(fmt::format("data {} precisa de 8 dígitos", f.name));
            if (f.kind == FieldKind::Time && width != 6) fail(fmt::format("hora {} precisa de 6 dígitos", f.name));
            if (f.kind == FieldKind::Cnpj && (width < 14 || width > 15))
                fail(fmt::format("CNPJ {} precisa de 14 ou 15 dígitos", f.name));
            if (f.kind == FieldKind::Cpf && width != 11) fail(fmt::format("CPF {} precisa de 11 dígitos", f.name));
            if (f.kind == FieldKind::Number) {
                if (width > 38 || static_cast<std::size_t>(f.scale) > width)
                    fail(fmt::format("número {} com {} dígitos e {} decimais", f.name, width, f.scale));
                // The picture shows every digit the field holds: its largest value keeps them all.
                const std::string nines(width, '9');
                const std::string shown = edit(Decimal::from_digits(nines, f.scale, false), f.picture);
                if (static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '9')) != width)
                    fail(fmt::format("a máscara de {} não mostra os {} dígitos do campo", f.name, width));
            }
            tests(f.when);
            steps(f.on_leave);
            keys(f.keys);
            own_keys_leave_checks_alone(f);
        }
        values_clear_the_next_label(w, fail);
        for (Table& t : w.tables) {
            const Area rows = named(t.rows);
            t.rows_offset = rows.offset;
            if (t.max == 0) t.max = std::min(rows.width / t.row_width, kMaxRows);
            if (t.max == 0 || t.max > rows.width / t.row_width)
                fail(fmt::format("tabela {}: {} linhas de {} não cabem no campo", t.name, t.max, t.row_width));
            if (!t.count.empty()) named(t.count);
            if (!t.select.empty()) named(t.select);
            for (const auto& [name, at] : t.picks)
                if (at + named(name).width > t.row_width) fail(fmt::format("{} fora da linha de {}", name, t.name));
            if (t.paged()) {
                named(t.group_end);
                named(t.first_end);
                named(t.list_count);
                steps(t.on_page);
            }
        }
        keys(w.keys);
        steps(w.on_open);
        steps(w.before);
    }
}

std::filesystem::path description_path(const std::filesystem::path& dir, std::string_view screenset) {
    std::filesystem::path p = dir;
    std::size_t parts = 0;
    std::string_view rest = screenset;
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    auto bad = [&] { return DescriptionError(fmt::format("nome de screenset inválido: '{}'", screenset)); };
    if (rest.substr(0, 5) != "PGMS\\") throw bad();
    rest.remove_prefix(5);
    while (true) {
        const auto sep = rest.find('\\');
        const std::string_view part = rest.substr(0, sep);
        if (part.empty()) throw bad();
        for (char c : part)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) throw bad();
        if (++parts > 2) throw bad();
        if (sep == std::string_view::npos) {
            p /= std::string(part) + ".scr";
            break;
        }
        p /= std::string(part);
        rest.remove_prefix(sep + 1);
    }
    return p;
}

Description load_description(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DescriptionError(fmt::format("descrição de tela não encontrada: {}", file.string()));
    std::ostringstream all;
    all << in.rdbuf();
    try {
        return parse_description(all.str());
    } catch (const DescriptionError& e) {
        throw DescriptionError(fmt::format("{}: {}", file.string(), e.what()));
    }
}

}  // namespace erp::screen
