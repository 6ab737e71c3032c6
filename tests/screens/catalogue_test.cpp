// Every screen description under screens/ loads against its program: the
// layout the program registers, the field map it builds from its records
// and, once it registers them, its events. A description naming anything the
// program lacks fails here, not at a person's terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/screen/field_map.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/terminal_keys.hpp"
#include "tests/screens/catalogue.hpp"

namespace erp::screen::testing {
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

// Every field's key that opens a window, on every window of every screen:
// the window closed without a pick (Esc, Enter on a window that is not
// available here) hands nothing back, and the frame then takes nothing
// back, so the key leaves every entry field of the window as it was, and
// the field's own check runs on the value it had ("C 00140" stays, never
// "C 00000"). The program's steps stand in as the frame's lookup closed
// without a pick: they change nothing.
TEST(Catalogue, ALookupClosedWithoutAPickLeavesEveryField) {
    int keys_tried = 0;
    for (const auto& file : all_descriptions()) {
        const Description loaded = load_description(file);
        Description checked = loaded;
        check_against_program(checked);
        const ScreenLayout& layout = *find_layout(loaded.screenset);
        const std::vector<FieldDef>& fields = *find_fields(loaded.screenset);
        for (std::size_t w = 0; w < loaded.windows.size(); ++w) {
            // The window first, so that the form shows it when it starts.
            Description d = loaded;
            std::rotate(d.windows.begin(), d.windows.begin() + static_cast<std::ptrdiff_t>(w), d.windows.end());
            const Window& shown = checked.windows[w];
            for (const Field& target : shown.fields) {
                if (target.entry != Entry::Entry) continue;
                for (const KeyBinding& key : target.keys) {
                    const bool shifted = key.key.rfind("S-F", 0) == 0;
                    if (!opens_a_window(key) || (!shifted && key.key.rfind("F", 0) != 0)) continue;
                    SCOPED_TRACE(loaded.screenset + " " + shown.name + " " + target.name + " " + key.key);
                    ScreenRun run(d, layout, fields, find_events(loaded.screenset));
                    for (const Field& f : shown.fields)
                        if (f.entry == Entry::Entry) run.put(f.area.offset, test_value(f));
                    for (const FieldDef& f : fields)
                        if (f.name == "RESULT" && f.width == 5) run.put(f.offset, "00000");
                    const auto nothing = [](const std::string&) {};
                    run.run(nothing, true);
                    // The cursor to the field (fields shown only in some
                    // states are left out when the form does not reach them).
                    const std::size_t fields_count = shown.fields.size() + shown.tables.size() + 1;
                    for (std::size_t i = 0; i < fields_count && run.form.focus_name() != target.name; ++i) {
                        run.keys.add(Key::Kind::Tab);
                        run.run(nothing);
                    }
                    if (run.form.focus_name() != target.name) continue;
                    const std::string before = run.data;
                    const auto fn = shifted ? Key::shift_f(std::stoi(key.key.substr(3)))
                                                                : Key::f(std::stoi(key.key.substr(1)));
                    run.keys.add(fn);
                    run.run(nothing);
                    ++keys_tried;
                    for (const Field& f : shown.fields) {
                        if (f.entry != Entry::Entry) continue;
                        EXPECT_EQ(run.data.substr(f.area.offset, f.area.width), before.substr(f.area.offset, f.area.width))
                            << f.name;
                    }
                }
            }
        }
    }
    EXPECT_GT(keys_tried, 50);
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
                       "key Enter\n  raise P GRAVA if RESULT = \"00000\"\nkey F1\n  raise A W\n";
    Description good = parse_description(base);
    EXPECT_NO_THROW(check_against_program(good));
    for (const char* extra : {"key F3\n  raise C SOBRA\n", "key F3\n  raise C GRAVA\n",
                              "key F3\n  repeat\n    raise P GRAVAR\n  until RESULT = \"00000\"\n"}) {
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
