// LKPW0026 codes of a non-conformity record: the data block of its screen
// "PGMS\LKP\LKPW0026".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0026.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0026, 1996 characters. The eight key parts are
// the key of the non-conformity record the opener edits, taken from
// positions 1-59 (part 2, position 16, sits after part 3 in the block).
struct NonConformityWindow : RecordBytes<NonConformityWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    Text<15> key1;             //  193 positions 1-15, the record key
    Num<10> key3;              //  208 positions 17-26
    Text<1> key2;              //  218 position 16, a flag
    Num<5> key4;               //  219 positions 27-31
    Num<8> key5;               //  224 positions 32-39
    Num<10> key6;              //  232 positions 40-49
    Text<2> key7;              //  242 positions 50-51
    Text<20> name;             //  244 passed to the reader, not taken from the key
    Num<8> key8;               //  264 positions 52-59
    Num<8> chosen;             //  272 the code handed back in 60-67
    Text<1716> rows;           //  280 22 rows of 78: code (8), a field (15), description (55)
};
static_assert(sizeof(NonConformityWindow) == 1996);
static_assert(offsetof(NonConformityWindow, current_row) == 191);
static_assert(offsetof(NonConformityWindow, key1) == 193);
static_assert(offsetof(NonConformityWindow, name) == 244);
static_assert(offsetof(NonConformityWindow, chosen) == 272);
static_assert(offsetof(NonConformityWindow, rows) == 280);

inline constexpr std::string_view kNonConformityScreenset = "PGMS\\LKP\\LKPW0026";
inline constexpr std::string_view kNonConformityPath = routines::LKPW0026;

}  // namespace erp::lkp
