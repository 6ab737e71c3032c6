#include "runtime/screen/description.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "runtime/fields/charset.hpp"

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
    } else if (verb == "show") {
        s.kind = Step::Kind::Show;
        s.event = l.word("nome da janela");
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
    if (k.size() < 2 || k.size() > 3 || k[0] != 'F') return false;
    int n = 0;
    const auto [p, ec] = std::from_chars(k.data() + 1, k.data() + k.size(), n);
    return ec == std::errc() && p == k.data() + k.size() && n >= 1 && n <= 12;
}

}  // namespace

const KeyBinding* Window::key(std::string_view k) const {
    for (const KeyBinding& b : keys)
        if (b.key == k) return &b;
    return nullptr;
}

const Window* Description::window(std::string_view name) const {
    for (const Window& w : windows)
        if (w.name == name) return &w;
    return nullptr;
}

std::optional<Area> Description::area(std::string_view name, const ScreenLayout& layout) const {
    const std::size_t head = layout.head_offset;
    if (name == "MESSAGE") return Area{head + kMessageAt, kLineWidth};
    if (name == "HELP-NUMBER") return Area{head + kHelpNumberAt, 4};
    if (name == "HELP-TEXT") return Area{head + kHelpTextAt, kLineWidth};
    if (name == "MODE") return Area{layout.mode_offset, 1};
    for (const auto& [n, a] : data)
        if (n == name) return a;
    for (const Window& w : windows)
        for (const Field& f : w.fields)
            if (f.name == name) return f.area;
    return std::nullopt;
}

Description parse_description(std::string_view text) {
    Description d;
    std::vector<Step>* steps = nullptr;  // where step lines go: the last key or field
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    auto current = [&](Line& l) -> Window& {
        if (d.windows.empty()) l.fail("falta a linha 'window' antes desta");
        return d.windows.back();
    };
    while (std::getline(in, raw)) {
        ++number;
        auto tokens = tokenize(raw, number);
        if (tokens.empty()) continue;
        Line l(std::move(tokens), number);
        const std::string verb = l.word("palavra inicial");
        if (verb == "screenset") {
            d.screenset = l.word("nome do screenset");
            if (d.screenset.size() > kScreensetWidth) l.fail("nome de screenset longo demais");
            l.end();
        } else if (verb == "data") {
            std::string name = l.word("nome");
            Area a{l.number("deslocamento", kMaxOffset), l.number("largura", kMaxOffset)};
            l.end();
            d.data.emplace_back(std::move(name), a);
        } else if (verb == "window") {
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
            steps = nullptr;
        } else if (verb == "label") {
            Window& w = current(l);
            const auto [r, c] = l.position();
            w.labels.push_back({r, c, l.text("texto")});
            l.end();
        } else if (verb == "field") {
            Window& w = current(l);
            Field f;
            f.name = l.word("nome do campo");
            std::tie(f.row, f.col) = l.position();
            f.area = {l.number("deslocamento", kMaxOffset), l.number("largura", kMaxOffset)};
            if (f.area.width == 0) l.fail("campo de largura zero");
            const std::string e = l.word("'entry' ou 'show'");
            if (e != "entry" && e != "show") l.fail(fmt::format("esperado 'entry' ou 'show', não '{}'", e));
            f.entry = e == "entry" ? Entry::Entry : Entry::Show;
            while (!l.done()) {
                const std::string opt = l.word("opção");
                if (opt == "text") f.kind = FieldKind::Text;
                else if (opt == "digits") f.kind = FieldKind::Digits;
                else if (opt == "secret") f.kind = FieldKind::Secret;
                else if (opt == "upper") f.upper = true;
                else if (opt == "label") f.label = l.text("rótulo");
                else if (opt == "help") f.help = static_cast<int>(l.number("número de ajuda", 9999));
                else if (opt == "when") f.when = l.tests();
                else l.fail(fmt::format("opção de campo desconhecida: '{}'", opt));
            }
            w.fields.push_back(std::move(f));
            steps = &w.fields.back().on_leave;
        } else if (verb == "table") {
            Window& w = current(l);
            Table t;
            t.name = l.word("nome da tabela");
            std::tie(t.row, t.col) = l.position();
            while (!l.done()) {
                const std::string opt = l.word("opção");
                if (opt == "lines") t.lines = static_cast<int>(l.number("linhas", kMaxPosition));
                else if (opt == "rows") t.rows_offset = l.number("deslocamento das linhas", kMaxOffset);
                else if (opt == "width") t.row_width = l.number("largura da linha", kMaxOffset);
                else if (opt == "max") t.max = l.number("máximo de linhas", kMaxRows);
                else if (opt == "count") t.count = l.word("campo do contador");
                else if (opt == "select") t.select = l.word("campo da linha escolhida");
                else if (opt == "pick") {
                    std::string name = l.word("campo que recebe a linha escolhida");
                    t.picks.emplace_back(std::move(name), l.number("deslocamento na linha", kMaxOffset));
                }
                else l.fail(fmt::format("opção de tabela desconhecida: '{}'", opt));
            }
            if (t.lines < 1 || t.row_width == 0 || t.max == 0) l.fail("tabela precisa de lines, width e max");
            w.tables.push_back(std::move(t));
            steps = nullptr;
        } else if (verb == "column") {
            Window& w = current(l);
            if (w.tables.empty()) l.fail("coluna sem tabela");
            Table& t = w.tables.back();
            Column c{l.number("deslocamento na linha", kMaxOffset), l.number("largura", kMaxOffset), {}};
            if (l.next_quoted()) c.heading = l.text("cabeçalho");
            l.end();
            if (c.offset + c.width > t.row_width) l.fail("coluna fora da linha da tabela");
            t.columns.push_back(std::move(c));
        } else if (verb == "key") {
            Window& w = current(l);
            KeyBinding k;
            k.key = l.word("tecla");
            if (!known_key(k.key)) l.fail(fmt::format("tecla desconhecida: '{}' (Enter, Esc, F1 a F12)", k.key));
            if (w.key(k.key)) l.fail(fmt::format("tecla {} repetida", k.key));
            if (l.next_quoted()) k.label = l.text("rótulo");
            l.end();
            w.keys.push_back(std::move(k));
            steps = &w.keys.back().steps;
        } else if (verb == "open") {
            Window& w = current(l);
            l.end();
            steps = &w.on_open;
        } else if (verb == "raise" || verb == "set" || verb == "show" || verb == "close") {
            if (!steps) l.fail("passo fora de uma tecla ou de um campo");
            steps->push_back(parse_step(l, verb));
        } else {
            l.fail(fmt::format("palavra desconhecida: '{}'", verb));
        }
    }
    if (d.screenset.empty()) throw DescriptionError("descrição sem linha 'screenset'");
    if (d.windows.empty()) throw DescriptionError(fmt::format("descrição de {} sem janela", d.screenset));
    return d;
}

void check_description(const Description& d, const ScreenLayout& layout) {
    auto fail = [&](std::string_view what) {
        throw DescriptionError(fmt::format("descrição de {}: {}", d.screenset, what));
    };
    auto inside = [&](Area a, std::string_view what) {
        if (a.offset > layout.block_size || a.width > layout.block_size - a.offset)
            fail(fmt::format("{} fora do bloco de {} bytes", what, layout.block_size));
    };
    auto named = [&](std::string_view name) {
        const auto a = d.area(name, layout);
        if (!a) fail(fmt::format("nome desconhecido: '{}'", name));
        inside(*a, name);
    };
    auto tests = [&](const std::vector<Test>& ts) {
        for (const Test& t : ts) {
            named(t.name);
            if (t.value.size() > d.area(t.name, layout)->width) fail(fmt::format("valor maior que {}", t.name));
        }
    };
    auto steps = [&](const std::vector<Step>& ss) {
        for (const Step& s : ss) {
            tests(s.when);
            if (s.kind == Step::Kind::Set) {
                named(s.name);
                if (s.value.size() > d.area(s.name, layout)->width) fail(fmt::format("valor maior que {}", s.name));
            }
            if (s.kind == Step::Kind::Show && !d.window(s.event)) fail(fmt::format("janela desconhecida: {}", s.event));
        }
    };
    for (const auto& [name, a] : d.data) inside(a, name);
    for (const Window& w : d.windows) {
        if (!w.title_area.empty()) named(w.title_area);
        for (const Field& f : w.fields) {
            inside(f.area, f.name);
            tests(f.when);
            steps(f.on_leave);
        }
        for (const Table& t : w.tables) {
            if (t.max > (layout.block_size - std::min(t.rows_offset, layout.block_size)) / t.row_width)
                fail(fmt::format("tabela {} fora do bloco", t.name));
            if (!t.count.empty()) named(t.count);
            if (!t.select.empty()) named(t.select);
            for (const auto& [name, at] : t.picks) {
                named(name);
                if (at + d.area(name, layout)->width > t.row_width) fail(fmt::format("{} fora da linha de {}", name, t.name));
            }
        }
        for (const KeyBinding& k : w.keys) steps(k.steps);
        steps(w.on_open);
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
