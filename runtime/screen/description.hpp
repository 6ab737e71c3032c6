// Screenset descriptions: what a screen program's windows show and which
// events a person's keys raise. One text file per screenset, read at run
// time by the terminal front end (screens/<DIR>/<PROGRAM>.scr).
//
// The format is line-oriented; "#" starts a comment; texts are in double
// quotes (UTF-8 in the file, Latin-1 once read). See screens/README.md.
//
//   screenset PGMS\GEN\GENP0001
//   data RESULT 155 5                      a named area the dialog reads or sets
//   window WIN-GENP0001 title "Troca de Senha"
//   label 2,2 "Usuário:"
//   field NEW 4,20 276 8 entry secret label "Senha nova" help 123
//     raise C NOVA-SENHA                   steps run when the field is left changed
//   table MENU 3,2 lines 12 rows 715 width 93 max 32 select ROW pick KEY 0
//   column 2 40 "Opção"
//   key Enter "Confirmar"
//     raise C FINALIZA-SENHA
//     raise P WIN-GENP0001 if RESULT = "00000"
//     close if RESULT = "00000"
//
// Step lines (raise, set, show, close) belong to the key or field above them,
// or to an `open` line: the steps run when the window is shown afresh.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen/screen.hpp"

namespace erp::screen {

// A description that cannot be read: the message names the line.
class DescriptionError : public ScreenError {
public:
    using ScreenError::ScreenError;
};

// A named area of the data block. Names declared with `data`, the fields,
// and the built-in names of the head (MESSAGE, HELP-NUMBER, HELP-TEXT) and
// of the layout (MODE) all resolve to one.
struct Area {
    std::size_t offset = 0;
    std::size_t width = 0;
};

// NAME = "value" or NAME != "value"; the value is compared with the area's
// bytes, blank-padded to its width.
struct Test {
    std::string name;
    bool equal = true;
    std::string value;  // Latin-1
};

// One thing a key or a left field does, in order. A step whose tests do not
// all hold is skipped and the next one is tried.
struct Step {
    enum class Kind { Raise, Set, Show, Close };
    Kind kind = Kind::Raise;
    char letter = ' ';      // Raise
    std::string event;      // Raise: the event name; Show: the window
    std::string name;       // Set: the area
    std::string value;      // Set: Latin-1, blank-padded to the area
    std::vector<Test> when; // all must hold
};

enum class Entry { Show, Entry };
enum class FieldKind { Text, Digits, Secret };

struct Field {
    std::string name;
    int row = 0, col = 0;        // of the value; the label goes to its left
    Area area;
    Entry entry = Entry::Show;
    FieldKind kind = FieldKind::Text;
    bool upper = false;          // letters typed go in as capitals
    std::string label;           // Latin-1
    int help = 0;                // help number shown while the field has the cursor
    std::vector<Test> when;      // the field exists only while these hold
    std::vector<Step> on_leave;  // run when the person leaves it changed
};

struct Column {
    std::size_t offset = 0;  // within the row
    std::size_t width = 0;
    std::string heading;     // Latin-1
};

// Fixed-width rows in the data block. Shown are `count` rows when a count
// area is named, else the rows up to the first whose columns are all blank;
// never more than `max`.
struct Table {
    std::string name;
    int row = 0, col = 0, lines = 1;
    std::size_t rows_offset = 0, row_width = 0, max = 0;
    std::string count;   // area name, optional
    std::string select;  // area that holds the chosen row (1 = first), optional
    // Areas that take bytes of the chosen row, from an offset in the row, as
    // wide as the area: how a screen hands the program a chosen key.
    std::vector<std::pair<std::string, std::size_t>> picks;
    std::vector<Column> columns;
};

struct Label {
    int row = 0, col = 0;
    std::string text;  // Latin-1
};

// A key a window answers: Enter, Esc or F1 to F12.
struct KeyBinding {
    std::string key;    // "Enter", "Esc", "F2"
    std::string label;  // Latin-1, shown in the key bar
    std::vector<Step> steps;
};

struct Window {
    std::string name;
    std::string title;       // Latin-1 literal, or empty when title_area is set
    std::string title_area;  // area whose text is the title
    std::vector<Label> labels;
    std::vector<Field> fields;
    std::vector<Table> tables;
    std::vector<KeyBinding> keys;
    std::vector<Step> on_open;  // run each time the window is shown afresh

    const KeyBinding* key(std::string_view k) const;
};

struct Description {
    std::string screenset;
    std::vector<std::pair<std::string, Area>> data;  // `data` lines
    std::vector<Window> windows;                     // the first is shown first

    const Window* window(std::string_view name) const;
    // The area of a name: a `data` area, a field, or a built-in name resolved
    // through the layout. Empty when the name is unknown.
    std::optional<Area> area(std::string_view name, const ScreenLayout& layout) const;
};

// Reads a description. Throws DescriptionError naming the line for anything
// it does not understand, so a mistake shows when the screen is loaded.
Description parse_description(std::string_view text);

// Every name used by a step, a test, a title, a count or a select must
// resolve, and every area must lie inside the block. Throws DescriptionError.
void check_description(const Description& d, const ScreenLayout& layout);

// The file of a screenset under dir: "PGMS\GEN\GENP0001" gives
// dir/GEN/GENP0001.scr. The name's parts may hold only capital letters and
// digits, so a screenset name never leads outside dir.
std::filesystem::path description_path(const std::filesystem::path& dir, std::string_view screenset);

// Reads and parses a file; DescriptionError when it is missing.
Description load_description(const std::filesystem::path& file);

}  // namespace erp::screen
