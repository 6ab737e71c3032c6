// LKPW0105 natures of operation: the data block of its screen
// "PGMS\LKP\LKPW0105".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0105, 1763 characters.
struct NatureWindow : RecordBytes<NatureWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    Text<8> nature;            //  193 the filter, from the key's positions 1-8; the chosen nature goes back there
    Text<1562> rows;           //  201 22 rows of 71: nature as shown (8), description (55), nature as kept (8)
};
static_assert(sizeof(NatureWindow) == 1763);
static_assert(offsetof(NatureWindow, nature) == 193);
static_assert(offsetof(NatureWindow, rows) == 201);

inline constexpr std::string_view kNatureScreenset = "PGMS\\LKP\\LKPW0105";

}  // namespace erp::lkp
