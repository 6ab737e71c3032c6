// Pick lists of one register each, standing in for the wider suite's list
// windows that a screen opens with F2 on a code field (customers, suppliers
// and carriers, items, fiscal codes, payment terms, locations, receiving
// notes and their lines, lots, purchase orders, ...). One
// window class and one reader serve every list; the table below says, per
// window, which register it lists and where the caller's key lies.
//
// The tax situations and the origin of goods are lists of the fixed code
// tables their check routines hold, with the same window and reader. A
// register may be a constant derived table: the documents a receiving
// note refers to are the invoices and the receiving notes, one list.
//
// A list opens on the whole register (narrowed only by what the caller
// passes: the company and unit, a partner type, the entry or output side,
// the document, item, revision or supplier its key names);
// the code and description fields narrow it ("%" and "_" as patterns in the
// code; the description is matched anywhere, in any case). A row chosen puts
// its code in the code field; Enter hands the code back in the caller's key
// positions, as the suite's window would (Enter in a filter takes the row
// shown, the first of the list the filter narrowed); Esc closes without
// touching the caller's key.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace erp::outside {

// A condition that applies when the caller opens the list with a START-MODE.
struct ListMode {
    char mode = 0;                 // 0: none
    std::string_view condition{};  // constant SQL text over the register's columns
};

// A column (or an expression over the register's columns) compared with a
// piece of the caller's START-KEY-AREA (from 1). A piece in blanks narrows
// nothing (the caller has not chosen the parent yet), nor does one in
// zeros unless zeros are a code of their own (an item's first revision
// "00"); for a register of what exists only under its parent (a note's
// lines, an item's lots, a supplier's orders) such a piece lists nothing.
struct ParentKey {
    std::string_view column;
    std::size_t position;
    std::size_t width;
    bool zeros_are_a_code = false;
    bool required = false;
};

struct RegisterListDef {
    std::string_view window;       // "LKPW0050"
    std::string_view title;        // Latin-1
    std::string_view table{};      // the register (empty for a code table)
    std::string_view code;         // code column
    std::size_t code_width;        // its width, as the caller's key holds it
    std::string_view description;  // description column
    std::size_t key_position;      // where the code lies in START-KEY-AREA (from 1)
    std::string_view company{};    // company and unit columns, for a register kept per unit
    std::string_view unit{};
    std::string_view kind{};       // a column compared with the caller's key byte at kind_position
    std::size_t kind_position = 0;
    ListMode modes[2]{};
    bool grouped = false;          // one row per code (a register of lines)
    // A fixed public code table (the tax situations, the origin of goods)
    // is held by the routine that checks its codes, not by a register of
    // the database: for such a list `table` is empty and the rows are the
    // codes of code_width digits the routine accepts, with the description
    // it answers. Some routines take a function code "1" before the code,
    // some the company and unit before the database type.
    std::string_view check{};
    bool check_function = false;
    bool check_company = false;
    // The parent's key in the caller's area (a document's lines or lots,
    // an item's references or revisions, a supplier's item codes or
    // purchase orders).
    std::span<const ParentKey> parents{};
    // A condition that always holds for the list's rows (constant SQL text).
    std::string_view condition{};
    // The caller's field, when wider than the rows show the code (their
    // code_width characters): Enter reads the chosen row's code whole and
    // hands it back over the whole field.
    std::size_t hand_back_width = 0;
    // The rows' order, when not the code's (constant SQL text).
    std::string_view order{};
    // Where Enter also puts "S" in the caller's key, for a caller that takes
    // the choice back only when the window says one was made (0: none).
    std::size_t chosen_position = 0;
};

// Every register list, in window order.
std::span<const RegisterListDef> register_lists();
// The list of a window id, or nullptr.
const RegisterListDef* register_list(std::string_view window);

}  // namespace erp::outside
