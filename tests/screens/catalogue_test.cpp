// Every screen description under screens/ loads against its program: the
// layout the program registers, the field map it builds from its records
// and, once it registers them, its events. A description naming anything the
// program lacks fails here, not at a person's terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "runtime/screen/field_map.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/terminal_keys.hpp"
#include "tests/screens/catalogue.hpp"

namespace erp::screen::testing::catalogue_test {
namespace {

std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Catalogue, EveryDescriptionFitsItsProgram) {
    const auto files = all_descriptions();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        Description d = load_description(file);
        EXPECT_EQ(description_path(screens_dir(), d.screenset), file);  // each file is named after its screenset
        EXPECT_NO_THROW(check_against_program(d));
        EXPECT_NO_THROW(check_columns(d));
    }
}

// A column holding an amount with no picture would show raw digits
// ("000000027500"): the catalogue refuses a column that does not say how it
// shows, and a picture that drops digits of the column.
TEST(Catalogue, AColumnWithoutAPictureFails) {
    const std::string text = read_all(screens_dir() / "SLS" / "SLSP0008.scr");
    const std::string priced = "\"Valor linha\" number \"Z.ZZZ.ZZZ.ZZ9,99\"";
    ASSERT_NE(text.find(priced), std::string::npos);
    std::string bare = text;
    bare.replace(bare.find(priced), priced.size(), "\"Valor linha\"");
    Description d = parse_description(bare);
    EXPECT_THROW(check_columns(d), DescriptionError);
    std::string short_picture = text;
    short_picture.replace(short_picture.find(priced), priced.size(), "\"Valor linha\" number \"ZZZ.ZZ9,99\"");
    EXPECT_THROW(parse_description(short_picture), DescriptionError);
}

// Every lookup window built on the window frame has its description, so a
// window never reaches a person's terminal without one. Windows of the wider
// suite (placeholders) register no screen.
TEST(Catalogue, EveryLookupWindowHasADescription) {
    int windows = 0;
    for (const std::string& path : Registry::instance().paths()) {
        if (path.rfind("PGMS\\LKP\\LKPW", 0) != 0) continue;
        const std::string screenset = path.substr(0, path.size() - 4);
        if (!find_layout(screenset)) continue;
        ++windows;
        const auto file = description_path(screens_dir(), screenset);
        ASSERT_TRUE(std::filesystem::exists(file)) << screenset;
        Description d = load_description(file);
        EXPECT_NO_THROW(check_against_program(d)) << screenset;
    }
    EXPECT_GT(windows, 0);
}

// A field's key that opens a window of its own (a lookup, a consult): its
// steps raise a C event "WIN-...".
bool opens_a_window(const KeyBinding& k) {
    return std::any_of(k.steps.begin(), k.steps.end(), [](const Step& st) {
        return st.kind == Step::Kind::Raise && st.letter == 'C' && st.event.rfind("WIN-", 0) == 0;
    });
}

// A value each entry field holds before the key: digits such as a code
// ("...0140"), a date, a time, a text.
std::string test_value(const Field& f) {
    const std::size_t w = f.area.width;
    switch (f.kind) {
    case FieldKind::Digits:
    case FieldKind::Cnpj:
    case FieldKind::Cpf: {
        std::string v(w, '0');
        const std::string tail = "140";
        v.replace(w > tail.size() ? w - tail.size() : 0, std::min(w, tail.size()), tail.substr(0, std::min(w, tail.size())));
        return v;
    }
    case FieldKind::Date: return std::string("01022026").substr(0, w) + std::string(w > 8 ? w - 8 : 0, '0');
    case FieldKind::Time: return std::string(w, '1');
    case FieldKind::Number: {
        std::string v(w, ' ');
        display_store(std::span<char>(v.data(), v.size()), f.scale, f.is_signed, Decimal(7));
        return v;
    }
    default: {
        std::string v(w, ' ');
        v.replace(0, std::min<std::size_t>(w, 2), std::string("C1").substr(0, std::min<std::size_t>(w, 2)));
        return v;
    }
    }
}

// Each window of each screen description: the description with that window
// first (so that the form shows it when it starts), the window as checked
// against its program (areas resolved), and the program's layout and
// field map.
struct ShownWindow {
    const Description& description;
    const Description& checked;
    const Window& window;
    const ScreenLayout& layout;
    const std::vector<FieldDef>& fields;
};
void for_each_window(const std::function<void(const ShownWindow&)>& body) {
    for (const auto& file : all_descriptions()) {
        const Description loaded = load_description(file);
        Description checked = loaded;
        check_against_program(checked);
        const ScreenLayout& layout = *find_layout(loaded.screenset);
        const std::vector<FieldDef>& fields = *find_fields(loaded.screenset);
        for (std::size_t w = 0; w < loaded.windows.size(); ++w) {
            Description d = loaded;
            std::rotate(d.windows.begin(), d.windows.begin() + static_cast<std::ptrdiff_t>(w), d.windows.end());
            body({d, checked, checked.windows[w], layout, fields});
        }
    }
}

// A field's key that opens a list of the form's own (F4 on a field with a
// short list of codes).
bool opens_a_list(const KeyBinding& k) {
    return std::any_of(k.steps.begin(), k.steps.end(), [](const Step& st) { return st.kind == Step::Kind::Dialog; });
}

// Another value of the same kind as test_value's, as a list hands back.
std::string picked_value(const Field& f) {
    std::string v = test_value(f);
    if (f.kind == FieldKind::Digits || f.kind == FieldKind::Cnpj || f.kind == FieldKind::Cpf) {
        v.back() = v.back() == '9' ? '8' : '9';
    } else if (f.kind == FieldKind::Text) {
        v[0] = 'D';
    } else {
        return {};
    }
    return v;
}

// The raises of a field's leave steps that hold whatever the block holds
// (no "if"), and all of them.
std::vector<std::string> leave_events(const Field& f, bool unconditional) {
    std::vector<std::string> out;
    for (const Step& st : f.on_leave)
        if (st.kind == Step::Kind::Raise && (!unconditional || st.when.empty()))
            out.push_back(std::string(1, st.letter) + " " + st.event);
    return out;
}

// Every field's key that opens a list, on every window of every screen
// description, with the program's window step standing in for the list:
// - closed without a pick (Esc): every entry field of the window stays as
//   it was ("C 00140" stays, never "C 00000") and none of the field's
//   checks runs, so a list opened on an empty field says nothing;
// - a pick (the list hands back a code, into the field or into the area
//   the key copies into it; another code or the one the field held): the
//   field holds it and its leave steps run after the key once, as when the
//   code is typed and the field left.
// A list of the form's own (F4) closed with Esc puts back what its chosen
// row wrote into the field.
TEST(Catalogue, AListClosedLeavesTheFieldAndAPickReadsAsTyped) {
    int closed = 0, picked = 0;
    for_each_window([&](const ShownWindow& sw) {
        const Description& d = sw.description;
        const Description& checked = sw.checked;
        const Window& shown = sw.window;
        const ScreenLayout& layout = sw.layout;
        const std::vector<FieldDef>& fields = sw.fields;
        for (const Field& target : shown.fields) {
            if (target.entry != Entry::Entry) continue;
            for (const KeyBinding& key : target.keys) {
                const bool shifted = key.key.rfind("S-F", 0) == 0;
                const bool window_key = opens_a_window(key), list_key = opens_a_list(key);
                if ((!window_key && !list_key) || (!shifted && key.key.rfind("F", 0) != 0)) continue;
                const auto fn = shifted ? Key::shift_f(std::stoi(key.key.substr(3)))
                                        : Key::f(std::stoi(key.key.substr(1)));
                for (const int mode : {0, 1, 2}) {  // closed, another code picked, the same code picked
                    const bool pick = mode != 0, same = mode == 2;
                    if (pick && (list_key || picked_value(target).empty())) continue;
                    SCOPED_TRACE(d.screenset + " " + shown.name + " " + target.name + " " + key.key +
                                 (!pick ? " closed" : same ? " same code picked" : " pick"));
                    ScreenRun run(d, layout, fields, find_events(d.screenset));
                    for (const Field& f : shown.fields)
                        if (f.entry == Entry::Entry) run.put(f.area.offset, test_value(f));
                    std::size_t result_at = 0;
                    for (const FieldDef& f : fields)
                        if (f.name == "RESULT" && f.width == 5) result_at = f.offset, run.put(f.offset, "00000");
                    const auto nothing = [](const std::string&) {};
                    run.run(nothing, true);
                    // The cursor to the field (fields shown only in some
                    // states are left out when the form does not reach them).
                    const std::size_t items = shown.fields.size() + shown.tables.size() + 1;
                    for (std::size_t i = 0; i < items && run.form.focus_name() != target.name; ++i) {
                        run.keys.add(Key::Kind::Tab);
                        run.run(nothing);
                    }
                    if (run.form.focus_name() != target.name) continue;
                    const std::string before = run.data;
                    // Where the list's answer lands: the field, or the
                    // areas the key copies into it after the list.
                    std::vector<Area> answer_to{target.area};
                    bool after_window = false;
                    for (const Step& st : key.steps) {
                        if (st.kind == Step::Kind::Raise && st.event.rfind("WIN-", 0) == 0) after_window = true;
                        if (after_window && st.kind == Step::Kind::Copy && st.name == target.name)
                            answer_to.push_back(*resolve_area(st.from, layout, fields));
                    }
                    const std::string value = same ? test_value(target) : picked_value(target);
                    const auto program = [&](const std::string& event) {
                        if (result_at) run.put(result_at, "00000");
                        if (!pick || event.rfind("C WIN-", 0) != 0) return;
                        for (const Area& a : answer_to) run.put(a.offset, value.substr(0, a.width));
                        note_pick();  // as the list window does when it hands a row back
                    };
                    run.keys.add(fn);
                    if (list_key) {
                        // Two rows in the list, the second chosen (its
                        // picks written into the fields), then Esc.
                        for (const Step& st : key.steps) {
                            if (st.kind != Step::Kind::Dialog) continue;
                            for (const Table& t : checked.window(st.event)->tables) {
                                if (t.picks.empty()) continue;
                                run.put(t.rows_offset, std::string(t.row_width * 2, 'Z'));
                                if (t.count.empty()) continue;
                                const Area count = *resolve_area(t.count, layout, fields);
                                run.put(count.offset, std::string(count.width - 1, '0') + "2");
                            }
                        }
                        run.keys.add(Key::Kind::Down).add(Key::Kind::Esc);
                    }
                    const auto events = run.run(program);
                    const auto checks = leave_events(target, false);
                    if (!pick) {
                        ++closed;
                        for (const Field& f : shown.fields) {
                            if (f.entry != Entry::Entry) continue;
                            EXPECT_EQ(run.at(f.area.offset, f.area.width), before.substr(f.area.offset, f.area.width))
                                << f.name;
                        }
                        for (const std::string& c : checks)
                            EXPECT_EQ(std::count(events.begin(), events.end(), c), 0) << c;
                        continue;
                    }
                    ++picked;
                    EXPECT_EQ(run.at(target.area.offset, target.area.width), value);
                    const auto window_at = std::find_if(events.begin(), events.end(), [](const std::string& e) {
                        return e.rfind("C WIN-", 0) == 0;
                    });
                    ASSERT_NE(window_at, events.end());
                    for (const std::string& c : leave_events(target, true))
                        EXPECT_EQ(std::count(window_at, events.end(), c), 1) << c;
                    for (const std::string& c : checks)
                        EXPECT_LE(std::count(window_at, events.end(), c), 1) << c;
                }
            }
        }
    });
    EXPECT_GT(closed, 100);
    EXPECT_GT(picked, 50);
}

// Every pick list (a window whose Enter key chooses from a paged list with
// picks: the register lists, the classifications, activities and natures),
// with the program standing in for its reader: Enter in any of its filter
// fields chooses at once, as Enter in the list does. With nothing typed the
// row shown chosen is picked; with a filter typed, the filter's steps narrow
// the list first and its first row is picked; a filter that leaves the
// list empty hands nothing back. One Enter each time.
TEST(Catalogue, EnterInAPickListsFilterChoosesTheRowShown) {
    int lists = 0;
    for_each_window([&](const ShownWindow& sw) {
        const Window& shown = sw.window;
        const KeyBinding* enter = shown.key("Enter");
        const auto list = std::find_if(shown.tables.begin(), shown.tables.end(),
                                       [](const Table& t) { return t.paged() && !t.picks.empty(); });
        if (!enter || list == shown.tables.end()) return;
        ++lists;
        std::vector<std::string> chooses;  // the raises of the Enter key
        for (const Step& st : enter->steps)
            if (st.kind == Step::Kind::Raise) chooses.push_back(std::string(1, st.letter) + " " + st.event);
        ASSERT_FALSE(chooses.empty()) << shown.name;
        const Area count = *resolve_area(list->list_count, sw.layout, sw.fields);
        std::vector<std::pair<Area, std::size_t>> picks;
        for (const auto& [name, at] : list->picks) picks.push_back({*resolve_area(name, sw.layout, sw.fields), at});
        for (const Field& filter : shown.fields) {
            if (filter.entry != Entry::Entry) continue;
            for (const int mode : {0, 1, 2}) {  // nothing typed; a filter typed; a filter that matches nothing
                const bool typed = mode != 0, empty = mode == 2;
                SCOPED_TRACE(sw.description.screenset + " " + shown.name + " " + filter.name +
                             (!typed ? " nothing typed" : empty ? " no row matches" : " filter typed"));
                ScreenRun run(sw.description, sw.layout, sw.fields, find_events(sw.description.screenset));
                std::size_t result_at = 0;
                for (const FieldDef& f : sw.fields)
                    if (f.name == "RESULT" && f.width == 5) result_at = f.offset, run.put(f.offset, "00000");
                // Each load of the list: two rows, of letters of their own
                // ("A", "B"; the next load "C", "D"), or none once a filter
                // matches nothing.
                int loads = 0;
                std::vector<std::string> events_at_choice;
                std::vector<std::string> picked;
                std::vector<std::string> events;
                const auto program = [&](const std::string& event) {
                    if (result_at) run.put(result_at, "00000");
                    if (std::find(chooses.begin(), chooses.end(), event) != chooses.end()) {
                        if (picked.empty())
                            for (const auto& [a, at] : picks) picked.push_back(run.at(a.offset, a.width));
                        return;
                    }
                    const bool none = empty && loads > 0;
                    for (std::size_t r = 0; r < 2; ++r)
                        run.put(list->rows_offset + r * list->row_width,
                                std::string(list->row_width, none ? ' ' : static_cast<char>('A' + 2 * loads + r)));
                    run.put(count.offset, std::string(count.width - 1, '0') + (none ? "0" : "2"));
                    ++loads;
                };
                const auto nothing = [](const std::string&) {};
                const auto opening = run.run(program, true);
                const std::size_t items = shown.fields.size() + shown.tables.size() + 1;
                for (std::size_t i = 0; i < items && run.form.focus_name() != filter.name; ++i) {
                    run.keys.add(Key::Kind::Tab);
                    run.run(nothing);
                }
                if (run.form.focus_name() != filter.name) continue;
                const int loads_before = loads;
                if (typed) run.keys.add(Key::chr(filter.kind == FieldKind::Text ? 'T' : '1'));
                run.keys.add(Key::Kind::Enter);
                events = run.run(program);
                EXPECT_TRUE(run.keys.empty());
                const auto choice = std::find(events.begin(), events.end(), chooses.front());
                if (empty) {
                    EXPECT_EQ(choice, events.end()) << "a list left empty hands nothing back";
                    EXPECT_GT(loads, loads_before) << "the filter narrowed the list";
                    continue;
                }
                ASSERT_NE(choice, events.end()) << "one Enter chooses";
                EXPECT_EQ(loads > loads_before, typed) << "only a filter typed loads the list again";
                // The first row of the rows the list showed at the choice.
                const char first = static_cast<char>('A' + 2 * (loads - 1));
                ASSERT_EQ(picked.size(), picks.size());
                for (std::size_t i = 0; i < picks.size(); ++i)
                    EXPECT_EQ(picked[i], std::string(picks[i].first.width, first)) << list->picks[i].first;
            }
        }
    });
    EXPECT_GE(lists, 4);
}

// Every key a window answers is on its key bar: on every window of every
// screen description, with the cursor on each item in turn, the bar names
// the window's keys and those of the field with the cursor, each with its
// label (a key without a label would work unseen).
TEST(Catalogue, TheKeyBarNamesEveryKeyTheWindowAnswers) {
    int windows = 0;
    for_each_window([&](const ShownWindow& sw) {
        const Window& shown = sw.window;
        ScreenRun run(sw.description, sw.layout, sw.fields, find_events(sw.description.screenset));
        const auto nothing = [](const std::string&) {};
        run.run(nothing, true);
        ++windows;
        const std::size_t items = shown.fields.size() + shown.tables.size() + 1;
        for (std::size_t i = 0; i < items; ++i) {
            const std::string focus = run.form.focus_name();
            SCOPED_TRACE(sw.description.screenset + " " + shown.name + " " + focus);
            std::vector<const KeyBinding*> answered;
            for (const Field& f : shown.fields)
                if (f.name == focus)
                    for (const KeyBinding& k : f.keys) answered.push_back(&k);
            for (const KeyBinding& k : shown.keys)
                if (std::none_of(answered.begin(), answered.end(), [&](const KeyBinding* o) { return o->key == k.key; }))
                    answered.push_back(&k);
            const Grid& grid = run.shown();
            const std::string bar = grid.all();
            for (const KeyBinding* k : answered) {
                EXPECT_FALSE(k->label.empty()) << k->key;
                EXPECT_NE(bar.find(k->key + "=" + latin1_to_utf8(k->label)), std::string::npos)
                    << k->key << " " << latin1_to_utf8(k->label) << "\n" << grid.all();
            }
            run.keys.add(Key::Kind::Tab);
            run.run(nothing);
        }
    });
    EXPECT_GT(windows, 100);
}

// A key's label says what the key does, never a program's code
// ("F8=GENP0015"): on every window of every screen description, no label of
// a window's key or a field's key holds four letters and four digits.
TEST(Catalogue, AKeysLabelSaysWhatItDoesNotAProgramCode) {
    const auto names_a_program = [](const std::string& label) {
        const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        for (std::size_t i = 0; i + 8 <= label.size(); ++i)
            if (std::all_of(label.begin() + i, label.begin() + i + 4, letter) &&
                std::all_of(label.begin() + i + 4, label.begin() + i + 8, digit))
                return true;
        return false;
    };
    int keys = 0;
    for_each_window([&](const ShownWindow& sw) {
        std::vector<const KeyBinding*> all;
        for (const KeyBinding& k : sw.window.keys) all.push_back(&k);
        for (const Field& f : sw.window.fields)
            for (const KeyBinding& k : f.keys) all.push_back(&k);
        for (const KeyBinding* k : all) {
            ++keys;
            EXPECT_FALSE(names_a_program(k->label))
                << sw.description.screenset << " " << sw.window.name << " " << k->key << "=" << latin1_to_utf8(k->label);
        }
    });
    EXPECT_GT(keys, 300);
}

// The register pick list: Enter on a list with no rows (a filter typed
// that matches nothing) hands nothing back and leaves the list open; on a
// list with rows it hands the chosen code back and closes.
TEST(Catalogue, EnterOnAnEmptyPickListHandsNothingBack) {
    Description d = load_description(screens_dir() / "LKP" / "LKPWLIST.scr");
    check_against_program(d);
    const ScreenLayout& layout = *find_layout(d.screenset);
    const std::vector<FieldDef>& fields = *find_fields(d.screenset);
    auto offset_of = [&](std::string_view name) {
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const FieldDef& x) { return x.name == name; });
        return f->offset;
    };
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "one row");
        ScreenRun run(d, layout, fields, find_events(d.screenset));
        for (const char* counter : {"POSITION", "GROUP-SIZE", "LOADED"})
            run.put(offset_of(counter), empty ? "000000000" : "000000001");
        run.put(offset_of("CURRENT-ROW"), "000000001");
        if (!empty) run.put(offset_of("ROWS"), "00140");
        const auto nothing = [](const std::string&) {};
        run.run(nothing, true);
        run.keys.add(Key::Kind::Tab).add(Key::Kind::Tab).add(Key::Kind::Enter);  // past the two filters, Enter
        const auto events = run.run(nothing);
        EXPECT_EQ(std::count(events.begin(), events.end(), "C DEVOLVE"), empty ? 0 : 1);
        EXPECT_EQ(run.data[layout.mode_offset] == 'F', !empty);
    }
}

// A real description with one name its program does not have.
TEST(Catalogue, ANameTheProgramLacksFails) {
    const std::string text = read_all(screens_dir() / "GEN" / "GENP0001.scr");
    for (const auto& [from, to] : {std::pair{"NEW-PASSWORD ", "NEW-PASSWD "}, std::pair{"START-MODE =", "START ="},
                                   std::pair{"USER-NAME(1:50)", "USER-NAME(1:81)"}}) {
        SCOPED_TRACE(to);
        std::string changed = text;
        ASSERT_NE(changed.find(from), std::string::npos);
        changed.replace(changed.find(from), std::string_view(from).size(), to);
        Description d = parse_description(changed);
        EXPECT_THROW(check_against_program(d), DescriptionError);
    }
}

// A move of a chosen row between two lists needs both tables with their
// counts, a chosen row where it starts, rows of one width and the mark
// inside them.
TEST(Catalogue, AMoveBetweenTablesThatDoNotFitFails) {
    const std::string text = read_all(screens_dir() / "PRD" / "PRDP0005.scr");
    Description d = parse_description(text);
    EXPECT_NO_THROW(check_against_program(d));
    for (const auto& [from, to] :
         {std::pair{"move AVAILABLE HELD mark 82", "move AVAILABLE HELD mark 83"},
          std::pair{"move AVAILABLE HELD mark 82", "move AVAILABLE FILTER mark 82"},
          std::pair{" select AVAILABLE-ROW", ""}, std::pair{"width 83 count HELD-COUNT", "width 83"}}) {
        SCOPED_TRACE(to);
        std::string changed = text;
        ASSERT_NE(changed.find(from), std::string::npos);
        changed.replace(changed.find(from), std::string_view(from).size(), to);
        Description bad = parse_description(changed);
        EXPECT_THROW(check_against_program(bad), DescriptionError);
    }
}

// A test program's screen with its events registered: an event it does not
// answer fails, one it answers passes.
struct TestRecord {
    char head[130];
    char action[20];
    char result[5];
    char amount[9];
};

const ScreenLayout kTestLayout{"PGMS\\TST\\TSTP0009", sizeof(TestRecord), 0, offsetof(TestRecord, action)};
const LayoutRegistrar kTestLayoutRegistrar{kTestLayout};
const FieldMapRegistrar kTestFields{kTestLayout.screenset,
                                    {ERP_SCREEN_FIELD(TestRecord, result), ERP_SCREEN_FIELD(TestRecord, amount)}};
struct EventsRegistrar {
    EventsRegistrar() { register_events(kTestLayout.screenset, {{'C', "SOBRE"}, {'P', "GRAVA"}, {'A', ""}}); }
} const kTestEvents;

TEST(Catalogue, AnEventTheProgramLacksFails) {
    const char* base = "screenset PGMS\\TST\\TSTP0009\nwindow W\nfield AMOUNT 1,1 entry number \"-Z.ZZZ.ZZ9,99\"\n"
                       "key Enter \"Gravar\"\n  raise P GRAVA if RESULT = \"00000\"\nkey F1 \"Ajuda\"\n  raise A W\n";
    Description good = parse_description(base);
    EXPECT_NO_THROW(check_against_program(good));
    for (const char* extra : {"key F3 \"Outra\"\n  raise C SOBRA\n", "key F3 \"Outra\"\n  raise C GRAVA\n",
                              "key F3 \"Outra\"\n  repeat\n    raise P GRAVAR\n  until RESULT = \"00000\"\n"}) {
        SCOPED_TRACE(extra);
        Description d = parse_description(std::string(base) + extra);
        EXPECT_THROW(check_against_program(d), DescriptionError);
    }
}

// The field names are those of the records' members.
TEST(Catalogue, FieldMapsNameTheRecordsMembers) {
    EXPECT_EQ(field_name_of("new_password"), "NEW-PASSWORD");
    EXPECT_EQ(field_name_of("properties.kind"), "PROPERTIES-KIND");
    const auto* map = find_fields(kTestLayout.screenset);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(*map, (std::vector<FieldDef>{{"RESULT", 150, 5}, {"AMOUNT", 155, 9}}));
}

}  // namespace
}  // namespace erp::screen::testing
