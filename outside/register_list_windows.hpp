// Pick lists of one register each, standing in for the wider suite's list
// windows that a screen opens with F2 on a code field (customers, suppliers
// and carriers, items, fiscal codes, payment terms, locations, receiving
// notes and their lines, lots, purchase orders, ...). One
// window class and one reader serve every list; the table below says, per
// window, which register it lists and where the caller's key lies.
//
// The tax situations and the origin of goods are lists of the fixed code
// tables their check routines hold, with the same window and reader.
//
// A list opens on the whole register (narrowed only by what the caller
// passes: the company and unit, a partner type, the entry or output side,
// the document whose lines it lists, the item whose lots, the supplier
// whose purchase orders);
// the code and description fields narrow it ("%" and "_" as patterns in the
// code; the description is matched anywhere, in any case). A row chosen puts
// its code in the code field; Enter hands the code back in the caller's key
// positions, as the suite's window would; Esc closes without touching the
// caller's key.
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
    // A register of a document's lines, or of one partner's documents, is
    // narrowed by the caller's key: `parent` (a column, or an expression
    // over the register's columns) equals the parent_width bytes of
    // START-KEY-AREA from parent_position, trailing blanks aside. A blank
    // key lists nothing: the lines of no document.
    std::string_view parent{};
    std::size_t parent_position = 0;
    std::size_t parent_width = 0;
    // Where Enter also puts "S" in the caller's key, for a caller that takes
    // the choice back only when the window says one was made (0: none).
    std::size_t chosen_position = 0;
    // A constant SQL condition over the register's columns that always
    // applies (a register shared by several check routines).
    std::string_view condition{};
};

// Every register list, in window order.
std::span<const RegisterListDef> register_lists();
// The list of a window id, or nullptr.
const RegisterListDef* register_list(std::string_view window);

}  // namespace erp::outside
