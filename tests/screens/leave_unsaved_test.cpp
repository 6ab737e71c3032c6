// Leaving a screen with changes not saved asks once, on the screens of the
// catalogue that save, run as their programs on the demo database of both
// back ends with the scripted front end playing their descriptions:
// - every such screen, shown and left untouched, or with a field typed
//   while it holds no record (nothing loaded nor made ready as new: a
//   list, a consult, a report's parameters): no question;
// - on the screens whose records the table below loads: a record loaded by
//   its key, then Esc: no question (the key typed is no change); loaded, a
//   field typed, Esc: the question, "N" keeps the screen with what was
//   typed; the same saved with F5, then Esc: no question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/frame/screen_frame.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/scripted.hpp"
#include "runtime/screen/terminal_front_end.hpp"
#include "tests/screens/catalogue.hpp"
#include "tests/screens/register_cases.hpp"
#include "tests/support/caller_area.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::screen::testing::leave_unsaved_test {
namespace leave_unsaved_detail {
namespace {

class LeaveUnsaved : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_installation_sql(); }

    // Runs the screenset's program once with the script of `fe`.
    void run(const std::string& screenset, ScriptedFrontEnd& fe) {
        run_as_demo_admin(screenset, *db, fe);
    }
};

const std::string& question() {
    static const std::string text = latin1_to_utf8(frame::kLeaveUnsavedText);
    return text;
}

// How many times the screen asked before it was left.
long asked(const ScriptedFrontEnd& fe) {
    return std::count_if(fe.dialogs().begin(), fe.dialogs().end(), [](const ShownDialog& d) {
        return d.kind == DialogKind::Options && d.texts.size() > 1 && d.texts[1] == question();
    });
}

// A value for an entry field other than the one it holds.
std::string other_value(std::string_view held, std::size_t width) {
    std::string v(width, ' ');
    v[0] = held.substr(0, 1) == "7" ? '8' : '7';
    return v;
}

// Every screen of the catalogue that saves and that its caller starts with
// the COMMON-AREA and the two handles.
TEST_P(LeaveUnsaved, AScreenHoldingNoRecordLeavesWithoutAsking) {
    int screens = 0;
    std::vector<std::string> not_shown, holding;
    for (const auto& file : all_descriptions()) {
        Description d = load_description(file);
        if (!starts_alone(d.screenset)) continue;
        check_against_program(d);
        ScriptedFrontEnd probe;
        probe.use_descriptions(described_keys(screens_dir()));
        const std::vector<FieldDef> typed = probe.entry_fields(d.screenset);
        if (typed.empty()) continue;  // a screen that saves nothing
        SCOPED_TRACE(d.screenset);
        const ScreenLayout& layout = *find_layout(d.screenset);
        for (const bool typing : {false, true}) {
            ScriptedFrontEnd fe;
            fe.use_descriptions(described_keys(screens_dir()));
            std::vector<FieldSetting> close{{layout.mode_offset, "F"}};
            // The last entry field typed (the first is most often the key).
            const FieldDef& field = typed.back();
            const std::string value = other_value("", field.width);
            if (typing) close.push_back({field.offset, value});
            // Asked (a screen that holds its record from the start): "N"
            // stays with the typing, the next Esc asks again, "S" leaves.
            fe.step(' ', "", close).step(' ', "", {{layout.mode_offset, "F"}}).answer('N').answer('S');
            run(d.screenset, fe);
            if (fe.screens().empty()) {
                not_shown.push_back(d.screenset);
                break;
            }
            if (!typing) {
                EXPECT_EQ(asked(fe), 0);
                EXPECT_EQ(fe.screens().size(), 1u);
                continue;
            }
            if (asked(fe) == 0) {
                ++screens;
                EXPECT_EQ(fe.screens().size(), 1u);
                continue;
            }
            holding.push_back(d.screenset);
            EXPECT_EQ(asked(fe), 2);
            ASSERT_EQ(fe.screens().size(), 2u);
            EXPECT_EQ(fe.screen_at(1).data.substr(field.offset, field.width), value) << field.name;
        }
    }
    // The screens of one record, loaded when they start.
    EXPECT_EQ(holding, std::vector<std::string>{"PGMS\\GEN\\GENP0007"});
    EXPECT_GT(screens, 30) << "screens not shown: " << ::testing::PrintToString(not_shown);
}

// A field of the screen by its name: as the description places it, else as
// the data block holds it.
// The field a load case types after the load: the one named, or the last
// entry field of the screen outside the key.
struct Typing {
    FieldDef field;
    std::string value;
};

// The register screens, and the invoice of the scenario (S 7300,
// "TEXTO DOIS" typed in "Obs. transp.").
TEST_P(LeaveUnsaved, ALoadedOrSavedRecordLeavesWithoutAskingATypedOneAsks) {
    std::vector<RegisterScreenCase> cases = register_screens();
    cases.push_back({"PGMS\\SLS\\SLSP0005", {{"NUMERO-NFF", {{"INVOICE-TYPE", "S"}, {"INVOICE-NUMBER", "0000007300"}}}}});
    // A key of several fields, each part loaded in turn: the demo's return
    // note 70, its line, the sales invoice S/70 and its line.
    cases.push_back({"PGMS\\MTL\\MTLP0005",
                     {{"NUMERO-NRM", {{"NRM-NUMBER", "0000000070"}}},
                      {"LINHA-NRM", {{"NRM-LINE", "001"}}},
                      {"NUMERO-NFF", {{"INVOICE-NUMBER", "0000000070"}}},
                      {"LINHA-NFF", {{"INVOICE-LINE", "01"}}},
                      {"MONTA-DEV-NFF", {}}}});
    // A second record loaded over the first, the mode staying "A": the
    // key typed for it is no change either. The demo company's mail groups
    // and addresses, then a supplier's; an item's accounts by fiscal code,
    // then by another; two receiving notes.
    const std::vector<Typed> company{{"C-COMPANY-TYPE", "E"}, {"C-COMPANY-CODE", "00001"}};
    const std::vector<Typed> supplier{{"C-COMPANY-TYPE", "F"}, {"C-COMPANY-CODE", "00792"}};
    cases.push_back({"PGMS\\PUR\\PURP0005", {{"COD-EMPRESA", company}, {"COD-EMPRESA", supplier}}});
    cases.push_back({"PGMS\\PUR\\PURP0007",
                     {{"COD-EMPRESA", company}, {"CARREGA-TELA", {}}, {"COD-EMPRESA", supplier}, {"CARREGA-TELA", {}}}});
    cases.push_back({"PGMS\\SLS\\SLSP0004",
                     {{"CODIGO-ITEM", {{"ITEM", "PARAFUSO-M8X30"}}},
                      {"COD-FISCAL", {{"FISCAL-CODE", "5102"}}},
                      {"COD-FISCAL", {{"FISCAL-CODE", "6102"}}}}});
    cases.push_back({"PGMS\\MTL\\MTLP0006",
                     {{"NUMERO-NRM", {{"NOTE-NRM-NUMBER", "0000000001"}}},
                      {"NUMERO-NRM1", {}},
                      {"NUMERO-NRM", {{"NOTE-NRM-NUMBER", "0000000070"}}},
                      {"NUMERO-NRM1", {}}}});
    int saved = 0;
    for (const RegisterScreenCase& c : cases) {
        SCOPED_TRACE(c.screenset);
        Description d = load_description(description_path(screens_dir(), c.screenset));
        check_against_program(d);
        const ScreenLayout& layout = *find_layout(c.screenset);
        const std::vector<FieldDef>& fields = *find_fields(c.screenset);
        if (*c.fixture) {
            ASSERT_EQ(db->exec(c.fixture), "");
        }
        const std::size_t result_at = described(d, fields, "RESULT").offset;
        const auto area_of = [&](std::string_view name) { return described(d, fields, name); };
        // The steps that type the key (a value of the record typed after
        // the load is a change).
        std::vector<LoadStep> steps;
        for (const LoadStep& s : c.load)
            if (s.of_key) steps.push_back(s);
        std::vector<std::vector<FieldSetting>> load;
        std::vector<std::size_t> key_at;
        for (const LoadStep& s : steps) {
            load.emplace_back();
            load.back().push_back({result_at, "00000"});
            for (const Typed& t : s.typed) {
                const FieldDef f = area_of(t.field);
                ASSERT_NE(f.width, 0u) << t.field;
                std::string v(t.value);
                v.resize(f.width, ' ');
                load.back().push_back({f.offset, v});
                key_at.push_back(f.offset);
            }
        }
        ScriptedFrontEnd probe;
        probe.use_descriptions(described_keys(screens_dir()));
        const std::vector<FieldDef> entries = probe.entry_fields(c.screenset);
        Typing typing;
        if (std::string_view(c.screenset).ends_with("SLSP0005")) {
            typing = {area_of("TRANSPORT-REMARK"), "TEXTO DOIS"};
        } else {
            for (const FieldDef& f : entries)
                if (std::find(key_at.begin(), key_at.end(), f.offset) == key_at.end()) typing.field = f;
        }
        ASSERT_NE(typing.field.width, 0u);
        const std::vector<FieldSetting> close{{layout.mode_offset, "F"}, {result_at, "00000"}};
        const auto script = [&](ScriptedFrontEnd& fe) {
            fe.use_descriptions(described_keys(screens_dir()));
            for (std::size_t i = 0; i < steps.size(); ++i) fe.step('C', steps[i].event, load[i]);
        };

        // Loaded, then left.
        ScriptedFrontEnd loaded;
        script(loaded);
        loaded.step(' ', "", close);
        run(c.screenset, loaded);
        ASSERT_EQ(loaded.screens().size(), steps.size() + 1);
        const std::string shown = loaded.screens().back().data;
        ASSERT_EQ(shown.substr(result_at, 5), "00000") << latin1_to_utf8(shown.substr(2, 62));
        EXPECT_EQ(asked(loaded), 0);

        // Loaded, a field typed, Esc: asked; "N", then F5, then Esc: saved,
        // so not asked again.
        std::string value = typing.value.empty() ? other_value(shown.substr(typing.field.offset, typing.field.width),
                                                               typing.field.width)
                                                 : typing.value;
        value.resize(typing.field.width, ' ');
        const SaveKey save = save_key(d, layout, fields);
        ASSERT_FALSE(save.event.empty());
        ScriptedFrontEnd typed;
        script(typed);
        std::vector<FieldSetting> typed_close = close;
        typed_close.push_back({typing.field.offset, value});
        std::vector<FieldSetting> f5 = save.sets;
        f5.push_back({result_at, "00000"});
        typed.step(' ', "", typed_close).step('P', save.event, f5).step(' ', "", close).answer('N').answer('S');
        run(c.screenset, typed);
        ASSERT_GE(typed.screens().size(), steps.size() + 2) << typing.field.name;
        EXPECT_EQ(typed.screen_at(steps.size() + 1).data.substr(typing.field.offset, typing.field.width), value);
        const std::string after_save = typed.screens().back().data;
        const bool stored = typed.screens().size() == steps.size() + 3 && after_save.substr(result_at, 5) == "00000";
        if (!typing.value.empty()) {
            EXPECT_TRUE(stored) << latin1_to_utf8(after_save.substr(2, 62));
        }
        if (stored) {
            ++saved;
            EXPECT_EQ(asked(typed), 1) << typing.field.name;  // asked before the save only
        } else {
            // The save refused what was typed: still unsaved, asked again.
            EXPECT_EQ(asked(typed), 2) << typing.field.name << ": " << latin1_to_utf8(after_save.substr(2, 62));
        }
    }
    EXPECT_GE(saved, 5);
}

// The sales invoice's lines save on their own window, not on the first: a
// second invoice loaded there over the first (the mode staying "A") is left
// without a question; a field typed after it asks.
TEST_P(LeaveUnsaved, ASecondInvoiceLoadedForItsLinesLeavesWithoutAsking) {
    const char* screenset = "PGMS\\SLS\\SLSP0008";
    Description d = load_description(description_path(screens_dir(), screenset));
    check_against_program(d);
    const ScreenLayout& layout = *find_layout(screenset);
    const std::vector<FieldDef>& fields = *find_fields(screenset);
    const std::size_t result_at = described(d, fields, "RESULT").offset;
    const FieldDef type = described(d, fields, "INVOICE-TYPE"), number = described(d, fields, "INVOICE-NUMBER"),
                   origin = described(d, fields, "NEW-LINE-ORIGIN");
    ASSERT_NE(origin.width, 0u);
    // A second invoice of the demo's, the header of S 7300 under another
    // number.
    for (const char* sql : {"CREATE TEMP TABLE SECOND_INVOICE AS SELECT * FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' "
                            "AND ANFCD_NUM_NOTA = '0000007300'",
                            "UPDATE SECOND_INVOICE SET ANFCD_NUM_NOTA = '0000007301'",
                            "INSERT INTO VNDANFCD SELECT * FROM SECOND_INVOICE"})
        ASSERT_EQ(db->exec(sql), "") << sql;
    const auto load = [&](ScriptedFrontEnd& fe, const char* invoice) {
        fe.step('C', "NUMERO-NFF", {{result_at, "00000"}, {type.offset, "S"}, {number.offset, invoice}})
            .step('C', "WIN-SLSP0008", {{result_at, "00000"}});
    };
    for (const bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "typed" : "loaded");
        ScriptedFrontEnd fe;
        fe.use_descriptions(described_keys(screens_dir()));
        load(fe, "0000007300");
        load(fe, "0000007301");
        std::vector<FieldSetting> close{{layout.mode_offset, "F"}, {result_at, "00000"}};
        if (typing) close.push_back({origin.offset, "I"});
        fe.step(' ', "", close).answer('S');
        run(screenset, fe);
        ASSERT_GE(fe.screens().size(), 5u);
        EXPECT_EQ(fe.screen_at(4).data.substr(number.offset, number.width), "0000007301");
        EXPECT_EQ(fe.screen_at(4).data.substr(result_at, 5), "00000");
        EXPECT_EQ(asked(fe), typing ? 1 : 0);
    }
}

// A line window of the invoice lines (F6, a new line) left with Esc asks
// when the line holds a value not saved: "N" stays on the line with what
// was typed, "S" goes back to the list with the typing given up, so that
// leaving the screen then asks nothing more. A line left as it was shown,
// or with a value typed and typed back, asks nothing.
TEST_P(LeaveUnsaved, ALineWindowLeftWithAValueNotSavedAsks) {
    const char* screenset = "PGMS\\SLS\\SLSP0008";
    Description d = load_description(description_path(screens_dir(), screenset));
    check_against_program(d);
    const ScreenLayout& layout = *find_layout(screenset);
    const std::vector<FieldDef>& fields = *find_fields(screenset);
    const std::size_t result_at = described(d, fields, "RESULT").offset;
    const FieldDef type = described(d, fields, "INVOICE-TYPE"), number = described(d, fields, "INVOICE-NUMBER"),
                   item = described(d, fields, "LINE-ANFLN-PRODUTO"),
                   origin = described(d, fields, "NEW-LINE-ORIGIN(1:1)");
    ASSERT_NE(item.width, 0u);
    ASSERT_NE(origin.width, 0u);
    const auto padded = [](std::string v, std::size_t width) {
        v.resize(width, ' ');
        return v;
    };
    struct Case {
        const char* name;
        std::vector<std::string> items;  // typed in turn on the new line
        char answer;                     // to the question on the line, if asked
        long asked;                      // questions in all, the screen's close included
        bool stays;                      // the line window stays after Esc
    } cases[] = {
        {"nothing typed", {}, 'S', 0, false},
        {"an item typed, stay", {"EST-ARRUELA"}, 'N', 2, true},
        {"an item typed, leave", {"EST-ARRUELA"}, 'S', 1, false},
        {"an item typed and typed back", {"EST-ARRUELA", ""}, 'S', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFrontEnd fe;
        fe.use_descriptions(described_keys(screens_dir()));
        fe.step('C', "NUMERO-NFF", {{result_at, "00000"}, {type.offset, "S"}, {number.offset, "0000007300"}})
            .step('C', "WIN-SLSP0008", {{result_at, "00000"}});
        fe.key("F6");
        for (const std::string& v : c.items) fe.step(' ', "", {{item.offset, padded(v, item.width)}});
        fe.key("Esc");
        fe.answer(c.answer);
        // The screen closed: asked again only when the line was kept.
        fe.step(' ', "", {{layout.mode_offset, "F"}, {result_at, "00000"}}).answer('S');
        run(screenset, fe);
        EXPECT_EQ(asked(fe), c.asked);
        const std::string before_close = fe.screens().back().data;
        EXPECT_EQ(before_close.substr(item.offset, item.width),
                  padded(c.stays ? c.items.back() : std::string(), item.width));
        EXPECT_EQ(before_close.substr(result_at, 5), "00000");
    }
    // The origin of new lines typed S (the list puts P back) and P again:
    // no change, no question.
    ScriptedFrontEnd fe;
    fe.use_descriptions(described_keys(screens_dir()));
    fe.step('C', "NUMERO-NFF", {{result_at, "00000"}, {type.offset, "S"}, {number.offset, "0000007300"}})
        .step('C', "WIN-SLSP0008", {{result_at, "00000"}})
        .step(' ', "", {{origin.offset, "S"}})
        .step(' ', "", {{origin.offset, "P"}})
        .step(' ', "", {{layout.mode_offset, "F"}, {result_at, "00000"}})
        .answer('S');
    run(screenset, fe);
    EXPECT_EQ(asked(fe), 0);
}

// A sub-form left with Esc asks when a value typed there differs from
// what the program showed: "N" stays on it with the typing, "S" goes back
// with the typing given up (so that closing the screen then asks nothing
// more). Nothing typed, or a value typed and typed back: no question. The
// referenced-documents screen's detail window, opened on a new reference
// of the demo's receiving note 1.
TEST_P(LeaveUnsaved, ASubFormLeftWithAValueNotSavedAsks) {
    const char* screenset = "PGMS\\MTL\\MTLP0009";
    Description d = load_description(description_path(screens_dir(), screenset));
    check_against_program(d);
    const ScreenLayout& layout = *find_layout(screenset);
    const std::vector<FieldDef>& fields = *find_fields(screenset);
    const std::size_t result_at = described(d, fields, "RESULT").offset;
    const FieldDef note = described(d, fields, "NRM-NUMBER"), number = described(d, fields, "DETAIL-NUMBER");
    ASSERT_NE(number.width, 0u);
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // in turn, in the window's number
        char answer;                     // to the question on the window, if asked
        long asked;                      // questions in all, the screen's close included
        bool stays;                      // the window stays after Esc, with the typing
    } cases[] = {
        {"nothing typed", {}, 'S', 0, false},
        {"a number typed, stay", {"0000000045"}, 'N', 2, true},
        {"a number typed, leave", {"0000000045"}, 'S', 1, false},
        {"a number typed and typed back", {"0000000045", ""}, 'S', 0, false},
    };
    std::string shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedFrontEnd fe;
        fe.use_descriptions(described_keys(screens_dir()));
        fe.step('C', "NUMERO-NRM", {{result_at, "00000"}, {note.offset, "0000000001"}})
            .step('C', "REFERENCIADAS", {{result_at, "00000"}});
        fe.key("F4");
        // Typed back: the number as the window showed it (the first case's).
        for (const std::string& v : c.typed) fe.step(' ', "", {{number.offset, v.empty() ? shown : v}});
        fe.key("Esc");
        fe.answer(c.answer);
        fe.step(' ', "", {{layout.mode_offset, "F"}, {result_at, "00000"}}).answer('S');
        run(screenset, fe);
        EXPECT_EQ(asked(fe), c.asked);
        ASSERT_GE(fe.screens().size(), 4u);
        const std::string before_close = fe.screens().back().data;
        EXPECT_EQ(before_close.substr(result_at, 5), "00000");
        const std::string left = before_close.substr(number.offset, number.width);
        if (shown.empty()) shown = left;
        EXPECT_EQ(left, c.stays ? c.typed.back() : shown);
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(LeaveUnsaved);

bool raises_a_save(const std::vector<Step>& steps) {
    return std::any_of(steps.begin(), steps.end(), [](const Step& s) {
        return (s.kind == Step::Kind::Raise && s.letter == 'P') || raises_a_save(s.body);
    });
}

bool saves(const Window& w) {
    const auto keyed = [](const std::vector<KeyBinding>& keys) {
        return std::any_of(keys.begin(), keys.end(), [](const KeyBinding& k) {
            return raises_a_save(k.steps) || std::any_of(k.menu.begin(), k.menu.end(), [](const MenuAction& a) {
                       return raises_a_save(a.steps);
                   });
        });
    };
    return keyed(w.keys) || raises_a_save(w.on_open) ||
           std::any_of(w.fields.begin(), w.fields.end(),
                       [&](const Field& f) { return raises_a_save(f.on_leave) || keyed(f.keys); });
}

bool is_entry(const Field& f) { return f.entry == Entry::Entry && !f.clock; }

// Why a window whose Esc leaves it without saving need not ask first; empty
// when it must.
std::string leaves_nothing_typed(const Description& d, const Window& w) {
    if (std::none_of(w.fields.begin(), w.fields.end(), is_entry)) return "no entry field";
    // A larger view of values another window of the form holds as entry
    // fields (a long text in lines): what is typed is that form's own,
    // asked about when that form is left.
    const bool view = std::all_of(w.fields.begin(), w.fields.end(), [&](const Field& f) {
        return !is_entry(f) || std::any_of(d.windows.begin(), d.windows.end(), [&](const Window& o) {
                   return &o != &w && std::any_of(o.fields.begin(), o.fields.end(), [&](const Field& g) {
                              return is_entry(g) && g.base_name() == f.base_name();
                          });
               });
    });
    if (view) return "a view of another window's fields";
    // Esc is the window's only key (help and the about box aside): nothing
    // else takes what is typed there, so Esc takes it, and it stays in
    // effect (choices the program keeps for the user).
    const bool only_esc = std::all_of(w.keys.begin(), w.keys.end(), [](const KeyBinding& k) {
        return k.key == "Esc" || k.key == "F1" || k.key == "F3";
    });
    if (only_esc) return "its Esc takes its values";
    return {};
}

// Every window of every registered description whose Esc leaves it for
// another window of the form without saving (`back` or `show`, no P) on a
// screen that saves raises an event before it goes, at which the frame
// asks when a value typed there differs from what is stored; unless the
// window gives nothing typed up (leaves_nothing_typed).
TEST(LeaveUnsavedRule, EveryWindowsEscThatGivesUpTypingAsksFirst) {
    const std::vector<std::string> programs = Registry::instance().paths();
    std::vector<std::string> asking, missing;
    for (const auto& file : all_descriptions()) {
        Description d = load_description(file);
        if (std::find(programs.begin(), programs.end(), d.screenset + ".DLL") == programs.end()) continue;
        check_against_program(d);
        if (std::none_of(d.windows.begin(), d.windows.end(), saves)) continue;  // nothing typed is ever kept
        for (const Window& w : d.windows) {
            const KeyBinding* esc = w.key("Esc");
            if (!esc) continue;
            const auto leaves = std::find_if(esc->steps.begin(), esc->steps.end(), [](const Step& s) {
                return s.kind == Step::Kind::Back || s.kind == Step::Kind::Show;
            });
            if (leaves == esc->steps.end() || raises_a_save(esc->steps)) continue;
            const std::string where = d.screenset + " " + w.name;
            if (!leaves_nothing_typed(d, w).empty()) continue;
            // The first event of the leaving, raised whatever the window holds.
            const bool asks = std::any_of(esc->steps.begin(), leaves, [](const Step& s) {
                return s.kind == Step::Kind::Raise && s.when.empty();
            });
            (asks ? asking : missing).push_back(where);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "Esc goes back without raising an event first";
    EXPECT_GE(asking.size(), 15u) << ::testing::PrintToString(asking);
}

}  // namespace
}  // namespace leave_unsaved_detail
}  // namespace erp::screen::testing
