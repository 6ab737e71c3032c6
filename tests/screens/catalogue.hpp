// The check of the catalogue: a description against what its program
// registered when loaded (layout, field map, events).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/screen/description.hpp"

namespace erp::screen::testing {

// The descriptions under the source tree's screens/ folder.
inline std::filesystem::path screens_dir() {
    const char* source = std::getenv("ERP_SOURCE_DIR");  // set by the test runner
    if (!source) throw std::runtime_error("ERP_SOURCE_DIR is not set");
    return std::filesystem::path(source) / "screens";
}

inline std::vector<std::filesystem::path> all_descriptions() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(screens_dir()))
        if (e.is_regular_file() && e.path().extension() == ".scr") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Loads the screenset's program (by its call path, the screenset and
// ".DLL"), so that it registers its layout, and checks the description
// against the layout, the field map and, when registered, the events.
// Throws DescriptionError (or CallError for a program that is not there).
inline void check_against_program(Description& d) {
    const std::string path = d.screenset + ".DLL";
    if (!find_layout(d.screenset)) Registry::instance().declared_parameters(path);
    const ScreenLayout* layout = find_layout(d.screenset);
    if (!layout) throw DescriptionError(path + " não registrou o layout da sua tela");
    const std::vector<FieldDef>* fields = find_fields(d.screenset);
    if (!fields) throw DescriptionError(path + " não registrou o mapa de campos da sua tela");
    check_description(d, *layout, *fields, find_events(d.screenset));
}

// Whether the screenset's program is registered and its caller starts it
// with the COMMON-AREA and the two handles alone, as the menu does.
inline bool starts_alone(const std::string& screenset) {
    const std::string path = screenset + ".DLL";
    const std::vector<std::string> programs = Registry::instance().paths();
    return std::find(programs.begin(), programs.end(), path) != programs.end() &&
           Registry::instance().declared_parameters(path) == std::vector<std::size_t>{415, 4, 4};
}

// Where the field `name` stands in the screen's block: a field of the
// description's windows, else one of the program's field map; width 0 when
// neither holds it.
inline FieldDef described(const Description& d, const std::vector<FieldDef>& fields, std::string_view name) {
    for (const Window& w : d.windows)
        for (const Field& f : w.fields)
            if (f.name == name) return FieldDef{f.name, f.area.offset, f.area.width};
    for (const FieldDef& f : fields)
        if (f.name == name) return f;
    return FieldDef{};
}

// Every table column says how it shows its bytes: a number or a date is
// never left to show raw digits. Throws DescriptionError naming the column.
inline void check_columns(const Description& d) {
    for (const Window& w : d.windows)
        for (const Table& t : w.tables)
            for (const Column& c : t.columns)
                if (!c.declared)
                    throw DescriptionError(d.screenset + ": a coluna \"" + c.heading + "\" de " + t.name +
                                           " não diz como se mostra (text, code, number, date, time)");
}

// The program an event names when it opens a window of another program:
// "WIN-LKPW0187", "WIN1-LKPW0187", "WIN-LKPW0122DP" name LKPW0187 and
// LKPW0122; empty for any other event.
inline std::string opened_program(std::string_view event) {
    if (!event.starts_with("WIN")) return {};
    const std::size_t dash = event.find('-');
    if (dash == std::string_view::npos || event.size() < dash + 9) return {};
    const std::string id(event.substr(dash + 1, 8));
    const bool shaped = std::all_of(id.begin(), id.begin() + 4, [](char c) { return c >= 'A' && c <= 'Z'; }) &&
                        std::all_of(id.begin() + 4, id.end(), [](char c) { return c >= '0' && c <= '9'; });
    return shaped ? id : std::string();
}

}  // namespace erp::screen::testing
