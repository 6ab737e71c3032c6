// Every register screen of the catalogue, on the demo database of both back
// ends: a stored record loaded by its key (typed into the fields the
// screen's description names), then, for each field the screen's save
// needs (as the screen publishes them), the field cleared and F5: the save
// is refused whenever the field's own check refuses that blank, a refusal
// names the field (or, for a field of the key, the register and that the
// key is missing) and the screen comes back with the cursor on it, the
// screen keeps the record locks of its load, and the field typed back as
// loaded saves with the next F5 without a new read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pgms/frame/screen_frame.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_form.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/screens/register_cases.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing::register_screens_test {
namespace register_screens_detail {
namespace {

// The scripted front end, noting the screen's record locks at every screen
// call: lock_notes[n] holds them as step n (from 1) left them.
class LockNotingFrontEnd final : public FrontEnd {
public:
    LockNotingFrontEnd(ScriptedFrontEnd& inner, std::function<std::string()> locks)
        : inner_(inner), locks_(std::move(locks)) {}
    void screen(ScreenCall& call) override {
        lock_notes.push_back(locks_());
        inner_.screen(call);
    }
    void message_box(std::string_view text, std::string_view caption) override { inner_.message_box(text, caption); }
    void wait_indicator(bool on, std::string_view help) override { inner_.wait_indicator(on, help); }
    char options_question(char request, std::string_view help) override {
        return inner_.options_question(request, help);
    }
    void about_box(std::string_view v, std::string_view d, std::string_view id) override { inner_.about_box(v, d, id); }
    void help_viewer(char op, std::string_view key, std::string_view id) override { inner_.help_viewer(op, key, id); }

    std::vector<std::string> lock_notes;

private:
    ScriptedFrontEnd& inner_;
    std::function<std::string()> locks_;
};

class RegisterScreens : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }

    // The locks of one program, "table key;" each.
    std::string locks_of(std::string_view program) {
        std::string out;
        char table[8], key[80];
        db::SqlBuilder sql;
        sql << "SELECT ABLOQ_TABELA, ABLOQ_CHAVE FROM GRLABLOQ WHERE ABLOQ_PROGRAMA = ";
        sql.text(program) << " ORDER BY ABLOQ_TABELA, ABLOQ_CHAVE";
        db::for_each_row(ctx(), sql.str(), {db::text(table), db::text(key)}, [&] {
            out += std::string(table, 8) + " " + std::string(key, 80) + ";";
            return true;
        });
        return out;
    }
};

// A field of the screen's description by name, its area resolved.
const Field* described(const Description& d, std::string_view name) {
    for (const Window& w : d.windows)
        for (const Field& f : w.fields)
            if (f.name == name) return &f;
    return nullptr;
}
// What a person leaves in a field they clear at the terminal: zeros in a
// field of digits (the form keeps them right-aligned and zero-filled), zero
// in one that shows a number, blanks in any other.
std::string cleared(const Description& d, std::size_t offset, std::size_t width) {
    std::string v(width, ' ');
    for (const Window& w : d.windows)
        for (const Field& f : w.fields) {
            if (f.area.offset != offset) continue;
            if (f.kind == FieldKind::Number)
                display_store(std::span<char>(v.data(), v.size()), f.scale, f.is_signed, Decimal(0));
            else if (f.kind == FieldKind::Digits || f.kind == FieldKind::Cnpj || f.kind == FieldKind::Cpf)
                v.assign(width, '0');
        }
    return v;
}

// Whether a message (UTF-8) names a field: its label, in capitals or not
// ("MATRÍCULA" in "Operador (matrícula) não cadastrado").
bool names_field(std::string_view message, std::string_view label) {
    const auto folded = [](std::string_view utf8) {
        std::string t = utf8_to_latin1(utf8);
        for (char& ch : t) {
            const auto u = static_cast<unsigned char>(ch);
            if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) ch = static_cast<char>(u + 0x20);
        }
        return t;
    };
    return folded(message).find(folded(label)) != std::string::npos;
}

// Whether every lock of `before` ("table key;" each) is among `after`.
bool still_held(const std::string& before, const std::string& after) {
    for (std::size_t at = 0, end; (end = before.find(';', at)) != std::string::npos; at = end + 1)
        if (after.find(before.substr(at, end - at + 1)) == std::string::npos) return false;
    return true;
}

// The form of the screen's description on the block a refused save
// showed, the cursor where the terminal puts it: on the field the frame
// handed over with that screen call.
std::string cursor_after(const Description& d, const ScreenLayout& layout, const std::string& screenset,
                         const ShownScreen& shown) {
    Form form(d, layout, *find_fields(screenset), find_events(screenset));
    std::string block = shown.data;
    const std::span<char> data(block.data(), block.size());
    form.start(data);
    if (!shown.refused_field) return "(nenhum campo indicado)";
    if (!form.point_at(shown.refused_field->offset, shown.refused_field->width, data))
        return "(campo indicado fora da janela)";
    return form.focus_name();
}
bool cursor_on(const Description& d, const ScreenLayout& layout, const std::string& screenset,
               const ShownScreen& shown, const frame::RequiredField& f) {
    const Field* at = described(d, cursor_after(d, layout, screenset, shown));
    return at && at->area.offset <= f.offset && f.offset < at->area.offset + at->area.width;
}

TEST_P(RegisterScreens, AClearedRequiredFieldRefusesTheSaveNamingItAndKeepsTheLoadAndTheLocks) {
    int refusing = 0;  // fields whose blank the save refused, over every screen
    for (const RegisterScreenCase& c : register_screens()) {
        SCOPED_TRACE(c.screenset);
        Description d = load_description(description_path(screens_dir(), c.screenset));
        check_against_program(d);
        const ScreenLayout& layout = *find_layout(c.screenset);
        std::size_t result_at = 0;
        for (const FieldDef& f : *find_fields(c.screenset))
            if (f.name == "RESULT" && f.width == 5) result_at = f.offset;
        ASSERT_NE(result_at, 0u);
        const SaveKey save = save_key(d, layout, *find_fields(c.screenset));
        ASSERT_FALSE(save.event.empty()) << "no F5 save in the description";
        const std::string path = c.screenset + std::string(".DLL");
        const std::string program = std::string(c.screenset).substr(std::string(c.screenset).rfind('\\') + 1);
        if (*c.fixture) {
            ASSERT_EQ(db->exec(c.fixture), "");
        }

        std::vector<FieldSetting> key;  // what the load steps type
        std::vector<std::size_t> key_at;  // where the record's key stands
        for (const LoadStep& s : c.load)
            for (const Typed& t : s.typed) {
                // A field the description shows, or an area it names (a
                // table's chosen row).
                std::size_t offset = 0, width = 0;
                if (const Field* f = described(d, t.field)) {
                    offset = f->area.offset;
                    width = f->area.width;
                }
                for (const FieldDef& f : *find_fields(c.screenset))
                    if (width == 0 && f.name == t.field) {
                        offset = f.offset;
                        width = f.width;
                    }
                ASSERT_NE(width, 0u) << t.field;
                std::string v(t.value);
                v.resize(width, ' ');
                key.push_back({offset, v});
                if (s.of_key) key_at.push_back(offset);
            }

        CommonArea area = demo_admin_area(path);
        char env[4], conn[4];
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
        ScriptedFrontEnd fe;
        LockNotingFrontEnd watch(fe, [&] { return locks_of(program); });
        ScopedFrontEnd scoped(watch);
        const auto step = [&](char letter, std::string_view event, std::vector<FieldSetting> fields) {
            fields.insert(fields.begin(), {result_at, "00000"});
            fe.step(letter, event, std::move(fields));
        };
        const auto f5 = [&](FieldSetting typed) {
            std::vector<FieldSetting> fields = save.sets;
            fields.push_back(std::move(typed));
            step('P', save.event, std::move(fields));
        };
        std::size_t steps = 0;
        const auto load = [&] {
            std::size_t k = 0;
            for (const LoadStep& s : c.load) {
                std::vector<FieldSetting> typed(key.begin() + static_cast<std::ptrdiff_t>(k),
                                                key.begin() + static_cast<std::ptrdiff_t>(k + s.typed.size()));
                k += s.typed.size();
                step('C', s.event, typed);
                ++steps;
            }
            return steps;
        };
        const auto run = [&] {
            fe.step(' ', "", {{layout.mode_offset, "F"}});
            call(path, area, env, conn);
            cancel(path);
            area.first_call.set("S");
        };

        // The record as loaded, and what the screen publishes its save needs.
        const std::size_t loaded_at = load();
        run();
        ASSERT_EQ(fe.screen_at(loaded_at).data.substr(result_at, 5), "00000")
            << latin1_to_utf8(fe.screen_at(loaded_at).data.substr(2, 62));
        const std::string loaded = fe.screen_at(loaded_at).data;
        const std::span<const frame::RequiredField> required = frame::published_required_fields(c.screenset);
        if (required.empty()) continue;

        fe = ScriptedFrontEnd{};
        watch.lock_notes.clear();
        steps = 0;
        // Each field cleared after a load: left blank (its own check runs,
        // as when the person leaves it), then F5, then typed back as loaded
        // and F5 again. A field of the key is not checked on leaving (the
        // reader runs there); cleared, the save names the register and asks
        // for the key, and, the load no longer being of the key on screen,
        // lets the load and its locks go.
        struct Tried {
            const frame::RequiredField* field;
            std::size_t loaded_at, checked_at, saved_blank_at;
            bool of_key;
        };
        std::vector<Tried> tried;
        for (const frame::RequiredField& f : required) {
            const bool of_key = std::find(key_at.begin(), key_at.end(), f.offset) != key_at.end();
            const std::size_t at = load();
            const std::string blank = cleared(d, f.offset, f.width);
            if (!of_key) {
                step('C', f.event, {{f.offset, blank}});
                ++steps;
            }
            f5({f.offset, blank});
            f5({f.offset, loaded.substr(f.offset, f.width)});
            steps += 2;
            tried.push_back({&f, at, of_key ? 0 : at + 1, steps - 1, of_key});
        }
        run();
        for (const Tried& t : tried) {
            SCOPED_TRACE(std::string(t.field->label));
            const std::string& blank_save = fe.screen_at(t.saved_blank_at).data;
            const std::string message = latin1_to_utf8(blank_save.substr(2, 62));
            const bool check_refuses =
                t.of_key || fe.screen_at(t.checked_at).data.substr(result_at, 5) != "00000";
            if (t.of_key) {
                EXPECT_NE(blank_save.substr(result_at, 5), "00000");
                EXPECT_NE(message.find("INFORME A CHAVE"), std::string::npos) << message;
                continue;
            }
            // A blank its check accepts (an optional code) may save; one the
            // check refuses never does.
            const bool refused = blank_save.substr(result_at, 5) != "00000";
            if (check_refuses) {
                EXPECT_TRUE(refused) << message;
            }
            if (!refused) continue;
            ++refusing;
            EXPECT_TRUE(names_field(message, t.field->label)) << message;
            // The screen comes back with the cursor on the field named.
            EXPECT_TRUE(cursor_on(d, layout, c.screenset, fe.screen_at(t.saved_blank_at), *t.field))
                << "the cursor stands on " << cursor_after(d, layout, c.screenset, fe.screen_at(t.saved_blank_at));
            EXPECT_TRUE(still_held(watch.lock_notes.at(t.loaded_at), watch.lock_notes.at(t.saved_blank_at)))
                << "the locks of the load: " << watch.lock_notes.at(t.loaded_at);
            // Typed back as loaded, it saves without a new read.
            const std::string& saved = fe.screen_at(t.saved_blank_at + 1).data;
            EXPECT_EQ(saved.substr(result_at, 5), "00000") << latin1_to_utf8(saved.substr(2, 62));
        }
    }
    EXPECT_GT(refusing, 5) << "the table reached too few fields whose blank a save refuses";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RegisterScreens);

}  // namespace
}  // namespace register_screens_detail
}  // namespace erp::screen::testing
