// Screenset descriptions: what a screen program's windows show and which
// events a person's keys raise. One text file per screenset, read at run
// time by the terminal front end (screens/<DIR>/<PROGRAM>.scr).
//
// The format is line-oriented; "#" starts a comment; texts are in double
// quotes (UTF-8 in the file, Latin-1 once read). A description names the
// fields of its program's field map (runtime/screen/field_map.hpp), never an
// offset. See screens/README.md for every construct.
//
//   screenset PGMS\GEN\GENP0001
//   window WIN-GENP0001 title "Troca de Senha"
//   label 2,2 "Usuário:"
//   field NEW-PASSWORD 4,20 entry secret label "Senha nova" help 123
//     raise C NOVA-SENHA                   steps run when the field is left changed
//   table MENU 3,2 lines 12 width 93 select CHOSEN-ROW pick START-PROGRAM 0
//   column 2 40 "Opção"
//   key Enter "Confirmar"
//     raise C FINALIZA-SENHA
//     raise P WIN-GENP0001 if RESULT = "00000"
//     close if RESULT = "00000"
//
// Step lines belong to the key, field, menu action, paged table, `open` or
// `before` line above them.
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

// An area of the data block: a field of the program's map, a part of one
// (NAME(from:length)), or a built-in name of the head (MESSAGE, HELP-NUMBER,
// HELP-TEXT) or of the layout (MODE).
struct Area {
    std::size_t offset = 0;
    std::size_t width = 0;
    bool operator==(const Area&) const = default;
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
    enum class Kind { Raise, Set, Copy, Show, Dialog, Back, Close, Repeat, Move };
    Kind kind = Kind::Raise;
    char letter = ' ';       // Raise
    std::string event;       // Raise: the event name; Show, Dialog: the window
    std::string name;        // Set, Copy: the area written; Move: the table the row goes to
    std::string from;        // Copy: the area read; Move: the table the chosen row leaves
    std::size_t mark = 0;    // Move: where the row's mark "X" stands in the row
    std::string value;       // Set: Latin-1, blank-padded to the area
    std::vector<Test> when;  // all must hold
    std::vector<Step> body;  // Repeat: run, then again until `until` holds
    std::vector<Test> until; // Repeat
};

enum class Entry { Show, Entry };
// Cnpj and Cpf: typed and kept as digits (right-aligned, zero-filled, a
// CNPJ field may hold a zero before its 14 digits), shown as a person reads
// them, 11.222.333/0001-81 and 123.456.789-09.
enum class FieldKind { Text, Digits, Secret, Number, Date, Time, Cnpj, Cpf };

struct KeyBinding;

// An action of a key's menu: a label and its steps.
struct MenuAction {
    std::string label;  // Latin-1
    std::vector<Step> steps;
};

// A key a window or a field answers: Enter, Esc, F1 to F12, S-F1 to S-F12.
// A key with menu actions opens a menu of them instead of running steps.
struct KeyBinding {
    std::string key;    // "Enter", "Esc", "F2", "S-F5"
    std::string label;  // Latin-1, shown in the key bar
    std::vector<Step> steps;
    std::vector<MenuAction> menu;
};

struct Field {
    std::string name;            // the program's field, "USER-NAME" or "USER-NAME(1:50)"
    int row = 0, col = 0;        // of the value; the label goes to its left
    Area area;                   // resolved by check_description
    Entry entry = Entry::Show;
    FieldKind kind = FieldKind::Text;
    std::string picture;         // Number: the edit picture (Latin-1)
    int scale = 0;               // Number: decimals the field holds
    bool is_signed = false;      // Number: the field holds a sign
    bool upper = false;          // letters typed go in as capitals
    bool clock = false;          // Date, Time: keeps the current date or time
    std::string label;           // Latin-1
    int help = 0;                // help number shown while the field has the cursor
    std::vector<Test> when;      // the field exists only while these hold
    std::vector<Step> on_leave;  // run when the person leaves it changed
    std::vector<KeyBinding> keys;  // keys of this field, live while it has the cursor

    const KeyBinding* key(std::string_view k) const;
    // The name without a part: "USER-NAME" for "USER-NAME(1:50)".
    std::string base_name() const;
};

// How a table column shows its bytes: as they are (text, or a code of
// digits such as an item number), through an edit picture (amounts,
// quantities, rates), or as a date (dd/mm/aaaa) or a time (hh:mm:ss). A
// note column holds no bytes of the row: it shows the description the list
// filler gave for the row's entry (runtime/screen/row_notes.hpp).
enum class ColumnKind { Text, Code, Number, Date, Time, Note };

struct Column {
    std::size_t offset = 0;  // within the row
    std::size_t width = 0;
    std::string heading;     // Latin-1
    ColumnKind kind = ColumnKind::Text;
    bool declared = false;   // the description named the kind (text, code, number, date, time, note)
    std::string picture;     // Number: the edit picture (Latin-1)
    int scale = 0;           // Number: decimals the bytes hold
    bool is_signed = false;  // Number: the bytes hold a sign
    bool blank_zero = false; // a zero value (an empty row's) shows blank; dates and times always do

    // The text shown for the column's bytes, as wide as shown_width().
    std::string shown(std::string_view bytes) const;
    std::size_t shown_width() const;
};

// Fixed-width rows in a field of the data block. Shown are `count` rows when
// a count area is named, else the rows up to the first whose columns are
// all blank; never more than `max` (by default as many as the field holds).
//
// A paged table holds one group of a longer list, kept by a list reader: the
// three counters are the list position of the group's last row, the smallest
// group end and the list's row count. Moving past the group's rows (arrows,
// PgUp, PgDn, Home, End) sets the group end and runs the table's steps,
// which ask the program for the group.
struct Table {
    std::string name;
    int row = 0, col = 0, lines = 1;
    std::string rows;    // the field holding the rows
    std::size_t rows_offset = 0, row_width = 0, max = 0;  // rows_offset resolved by check_description
    std::string count;   // area name, optional
    std::string select;  // area that holds the chosen row (1 = first), optional
    // Areas that take bytes of the chosen row, from an offset in the row, as
    // wide as the area: how a screen hands the program a chosen key.
    std::vector<std::pair<std::string, std::size_t>> picks;
    std::vector<Column> columns;
    std::string group_end, first_end, list_count;  // paged: the three counters
    std::vector<Step> on_page;                     // paged: run after the group end moved

    bool paged() const { return !group_end.empty(); }
};

struct Label {
    int row = 0, col = 0;
    std::string text;  // Latin-1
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
    std::vector<Step> before;   // run before each key the window waits for

    const KeyBinding* key(std::string_view k) const;
};

struct Description {
    std::string screenset;
    std::vector<Window> windows;  // the first is shown first

    const Window* window(std::string_view name) const;
    // The first table of any window showing the rows of that field.
    const Table* table(std::string_view rows) const;
};

// The area of a name: a field of the map, NAME(from:length) for part of one,
// or a built-in name resolved through the layout. Empty when the name is
// unknown or the part lies outside the field.
std::optional<Area> resolve_area(std::string_view name, const ScreenLayout& layout,
                                 const std::vector<FieldDef>& fields);

// Reads a description. Throws DescriptionError naming the line for anything
// it does not understand, so a mistake shows when the screen is loaded.
Description parse_description(std::string_view text);

// Checks a description against its program: every name used by a field, a
// step, a test, a title or a table must be a field of the map (or a built-in
// name) lying inside the block; number, date and time fields must fit their
// fields; and, when the program registered its events, every event raised
// must be one of them (an event with an empty name admits any name of its
// letter). Fills each field's area and each table's rows offset. Throws
// DescriptionError.
void check_description(Description& d, const ScreenLayout& layout, const std::vector<FieldDef>& fields,
                       const std::vector<EventDef>* events = nullptr);

// The file of a screenset under dir: "PGMS\GEN\GENP0001" gives
// dir/GEN/GENP0001.scr. The name's parts may hold only capital letters and
// digits, so a screenset name never leads outside dir.
std::filesystem::path description_path(const std::filesystem::path& dir, std::string_view screenset);

// Reads and parses a file; DescriptionError when it is missing.
Description load_description(const std::filesystem::path& file);

// The picture's decimals (digits after the comma) and whether it prints a
// sign: what a number field holds unless the description says otherwise.
// Throws DescriptionError for a picture the edit does not take.
void picture_shape(std::string_view picture, int& decimals, bool& has_sign);

}  // namespace erp::screen
